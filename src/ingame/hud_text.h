#pragma once
#include <initializer_list>
#include <string>

#include "foundation/data_manager.h"

namespace cardstead {

// The text of a game-text key in the current language; the key itself when it has none.
inline std::string HudText(const std::string& key) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetGameText(key).value_or(key) : key;
}

// Fills "{0}", "{1}", ... of a composite format with the arguments in order.
inline std::string FormatArgs(std::string fmt, std::initializer_list<std::string> args) {
  size_t i = 0;
  for (const std::string& arg : args) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    for (size_t at = fmt.find(mark); at != std::string::npos; at = fmt.find(mark, at + arg.size()))
      fmt.replace(at, mark.size(), arg);
  }
  return fmt;
}

// A card rank as the HUD writes it: A, J, Q, K, else the number.
inline std::string RankText(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
  }
}

}  // namespace cardstead

#pragma once
#include <initializer_list>
#include <string>

#include "foundation/data_manager.h"

namespace cardstead::hud_text {

// The current language's text of a key; the key itself when the table lacks it.
inline std::string Text(const std::string& key) { return DataManager::Instance()->GetGameText(key).value_or(key); }

// `format` with "{0}", "{1}" ... replaced by the arguments in order.
inline std::string Fill(std::string format, std::initializer_list<std::string> args) {
  int i = 0;
  for (const std::string& arg : args) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + arg.size()))
      format.replace(at, mark.size(), arg);
  }
  return format;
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

}  // namespace cardstead::hud_text

#pragma once
#include <initializer_list>
#include <string>

#include "app/popup/counter_flight.h"
#include "foundation/data_manager.h"

namespace cardstead {

// The text of a game-text key in the current language; the key itself when it has none.
inline std::string HudText(const std::string& key) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetGameText(key).value_or(key) : key;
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

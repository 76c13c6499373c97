#pragma once
#include <cstdint>
#include <vector>

namespace cardstead {

// The remote challenge settings the card engine reads; the online configuration fills them, these
// are the built-in defaults.
struct CChallengeBaseData {
  std::vector<int32_t> dailyWinRate = {20, 40, 60, 80, 100};   // upper bounds of the daily windows
  std::vector<int32_t> dailyGameRate = {20, 20, 20, 20, 20};   // window weights in percent
  std::vector<int32_t> specialStagePoins = {50, 40, 30, 20, 10};  // points per window
  int32_t specialStage3cardbonus = 10;
  int32_t refreshPrice = 5;  // stars to renew a challenge deal
};

}  // namespace cardstead

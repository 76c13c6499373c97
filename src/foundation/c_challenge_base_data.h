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
  // The weekly settlement on the UTC+9 clock: day of week (Sunday 0) and hours [start, end).
  int32_t calcday = 1, calcStartTime = 0, calcEndTime = 6;
  // Last round's reward: the first rank bound at or above the rank pays, then the first percent
  // bound at or above the rank's share of the board.
  std::vector<int32_t> rewardTypeRank = {10, 50, 100, 200}, rankTypeReward = {600, 300, 200, 150};
  std::vector<int32_t> rewardTypePercent = {10, 25, 50, 100}, percentTypeReward = {100, 50, 25, 10};
  int32_t refreshPrice = 5;  // stars to renew a challenge deal
};

}  // namespace cardstead

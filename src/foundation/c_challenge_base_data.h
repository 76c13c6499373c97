#pragma once
#include <cstdint>
#include <vector>

namespace cardstead {

// The challenge tuning: the online configuration replaces it whole. Members hold plain defaults
// (0, empty) because a key missing from the remote object reads so; `Init` lays in the built-in
// values before any configuration is read.
struct CChallengeBaseData {
  std::vector<int32_t> dailyWinRate;       // upper bounds of the daily windows
  std::vector<int32_t> dailyGameRate;      // window weights in percent
  std::vector<int32_t> specialStagePoins;  // points per window
  int32_t specialStage3cardbonus = 0;
  // The weekly settlement on the UTC+9 clock: day of week (Sunday 0) and hours [start, end).
  int32_t calcday = 0, calcStartTime = 0, calcEndTime = 0;
  int32_t refreshPrice = 0;  // stars to renew a challenge deal
  // Last round's reward: the first rank bound at or above the rank pays, then the first percent
  // bound at or above the rank's share of the board.
  std::vector<int32_t> rewardTypeRank, rankTypeReward;
  std::vector<int32_t> rewardTypePercent, percentTypeReward;
  int32_t freePointCount = 0;  // rewarded ads a day that pay points in the challenge shop
  int32_t adsPoint = 0;        // points of one such ad

  void Init() {
    dailyWinRate = {20, 40, 60, 80, 100};
    dailyGameRate = {20, 20, 20, 20, 20};
    specialStagePoins = {50, 40, 30, 20, 10};
    specialStage3cardbonus = 10;
    calcday = 1, calcStartTime = 0, calcEndTime = 6;
    refreshPrice = 5;
    rewardTypeRank = {10, 50, 100, 200}, rankTypeReward = {600, 300, 200, 150};
    rewardTypePercent = {10, 25, 50, 100}, percentTypeReward = {100, 50, 25, 10};
    freePointCount = 5;
    adsPoint = 2;
  }
  static CChallengeBaseData Defaults() {
    CChallengeBaseData d;
    d.Init();
    return d;
  }
};

}  // namespace cardstead

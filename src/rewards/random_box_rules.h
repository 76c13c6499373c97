#pragma once
#include <array>
#include <cstdint>

#include "foundation/game_enums.h"
#include "foundation/records_rewards.h"

namespace cardstead {

class AppManager;

// The random box's gift table and draws. The threshold of the due rule comes from a source of
// its own: the lobby checks it at every refresh, and a seeded deal must not move with that.
struct RandomBoxRules {
  static constexpr int kRows = 7;
  static constexpr int kCoinRows = 3;
  static constexpr std::array<int, kRows> kBaseRate = {40, 15, 3, 0, 30, 10, 2};
  static constexpr std::array<int, kRows> kBaseAmount = {500, 1000, 1500, 2, 10, 15, 30};
  static constexpr std::array<double, kCoinRows> kCoinBonus = {1.2, 2.5, 5.0};
  // Once every building stands, the coin rows' share goes to the 2-star row.
  static constexpr int kFinishedStarRow = 3;

  struct Gift {
    ITEM_TYPE type = ITEM_TYPE::STAR;
    int amount = 0;
    int row = 0;
  };

  // A fresh threshold of 5 to 10 won deals.
  static int DrawThreshold();
  static std::array<int, kRows> Rates(bool farmFinished);
  // The row at which `r` (0 to 99) falls below 0 walking the rates; the last row past the end.
  static int RowOf(int r, bool farmFinished);
  // A row's gift: coins take base + ceil(factor x collect bonus).
  static Gift GiftOf(int row, int collectBonus);
  // The third gift ever is always the last row; otherwise `r` picks by the rates.
  static Gift Pick(int r, bool farmFinished, int collectBonus, int giftsTaken);

  // The due rule as the lobby asks it, with the player's records, the ad and a fresh threshold.
  static bool IsDue(AppManager& app);
  // The player's progress on the GET_RANDOMBOX achievement; -1 without such an achievement.
  static int GiftsTaken(AppManager& app);
  static bool FarmFinished();
};

}  // namespace cardstead

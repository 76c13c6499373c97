/*
 * Checks two streak rules read from the remote settings: the star price of keeping a winning
 * streak, and the reward row that a streak earns. Each test puts a streak into the play data, asks
 * the remote object for the answer, then edits the configured values in place to try prices and
 * rows at or below 0.
 */
#include <gtest/gtest.h>

#include "cardgame/control/control_scene.h"

namespace cardstead::testing_win {
namespace {

using testing_control::ControlScene;

TEST(WinsInaRowKeep, TheStreakBandGivesTheBaseAndEachKeepMultipliesUpToTheCap) {
  ControlScene s;
  auto price = [&](int streak, int keeps) {
    s.app().Play().CustomSetWinningStreak(GAME_MODE::SPIDER, streak);
    s.app().UserPlay().winsinarowKeepCount = keeps;
    return s.remote().GetWinsinarowKeepStarCount(GAME_MODE::SPIDER);
  };
  struct Case {
    int streak, keeps, price;
  };
  // Streak 12 lies in the 50 band and each keep doubles it: 100, 200, 400, 800. The cap of 800
  // holds for the price, not for the number of keeps: 101 with 3 keeps would be 125 * 8 = 1000. A
  // keep count of -1 counts as none.
  for (const Case c : {Case{10, 0, 25}, Case{11, 0, 50}, Case{30, 0, 50}, Case{31, 0, 75}, Case{100, 0, 100},
                       Case{101, 0, 125}, Case{12, 1, 100}, Case{12, 2, 200}, Case{12, 3, 400}, Case{12, 4, 800},
                       Case{12, 5, 800}, Case{101, 3, 800}, Case{12, -1, 50}})
    EXPECT_EQ(price(c.streak, c.keeps), c.price) << c.streak << " kept " << c.keeps;
  EXPECT_EQ(s.remote().GetWinsinarowKeepStarCount(GAME_MODE::NONE), 25) << "no mode: the first band";

  // A configured price below 0 must not turn a keep into a star grant.
  s.remote()._winsInaRowKeep.two = -40;
  EXPECT_EQ(price(12, 0), 0);
  EXPECT_EQ(price(12, 2), 0);
}

TEST(WinsInaRowKeep, RewardRowsMatchTheirStreakAndTheLastEveryMultipleButNeverAtZeroOrBelow) {
  ControlScene s;
  auto rewardRow = [&](int streak) {
    s.app().Play().CustomSetWinningStreak(GAME_MODE::KLONDIKE, streak);
    const WinsinarowRewardPopupInfo info = s.remote().GetWinsinarowReward(GAME_MODE::KLONDIKE);
    // -1 means no reward; -2 means a reward whose Win and Star match no row, so a wrong answer
    // can't pass for "none".
    if (!info.data) return -1;
    EXPECT_EQ(info.winsInaRow, streak);
    const auto& rows = s.remote()._winsinarowReward;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].Win == info.data->Win && rows[i].Star == info.data->Star) return int(i);
    return -2;
  };
  for (const auto& [streak, row] : {std::pair{25, 0}, std::pair{50, 1}, std::pair{100, 2}, std::pair{200, 2},
                                    std::pair{150, -1}, std::pair{0, -1}})
    EXPECT_EQ(rewardRow(streak), row) << streak;

  auto& rows = s.remote()._winsinarowReward;
  rows[2].Win = 5;
  // 25 and 50 are multiples of 5 too, yet rows 0 and 1 win: an exact match goes before the
  // repeating last row.
  for (const auto& [streak, row] : {std::pair{5, 2}, std::pair{10, 2}, std::pair{25, 0}, std::pair{50, 1},
                                    std::pair{55, 2}, std::pair{7, -1}})
    EXPECT_EQ(rewardRow(streak), row) << "row 2 every 5: " << streak;
  rows[2].Win = 0;
  EXPECT_EQ(rewardRow(100), -1);
  // 10 % -5 is 0, so a bare remainder test would match here.
  rows[2].Win = -5;
  EXPECT_EQ(rewardRow(10), -1);
  rows[0].Win = 0;
  rows[1].Win = -3;
  EXPECT_EQ(rewardRow(0), -1) << "a row for no streak never matches";
  EXPECT_EQ(rewardRow(-3), -1);
}

}  // namespace
}  // namespace cardstead::testing_win

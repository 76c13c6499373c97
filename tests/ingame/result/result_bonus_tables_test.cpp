/*
 * Pins the bonus tables of the result screen by value: coins for a play time per game mode, the
 * percentage for a winning streak, and the rounding and clamping that turn a percentage into whole
 * coins. The boundary tests probe both sides of a step, while the full-column test walks through
 * all of them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/hub/play_records.h"
#include "ingame/result/result_bonus_tables.h"

using namespace cardstead;

namespace {

// One expected row: the mode picks the column, the play time in seconds picks the step.
struct TimeCase {
  GAME_MODE mode;
  float seconds;
  int bonus;
};

// The upper edge of a step belongs to it: 10 s still pays 1000 and 10.01 s drops to 850. Past the
// last edge, 360 s for KLONDIKE and 500 s for SPIDER, nothing is paid, and NONE has no column.
TEST(ResultTimeBonus, ColumnsAtTheirBoundaries) {
  const ResultBonusTables t;
  for (const TimeCase& c : {TimeCase{GAME_MODE::KLONDIKE, 0.0f, 1000}, TimeCase{GAME_MODE::KLONDIKE, 10.0f, 1000},
                            TimeCase{GAME_MODE::KLONDIKE, 10.01f, 850}, TimeCase{GAME_MODE::KLONDIKE, 45.0f, 521},
                            TimeCase{GAME_MODE::KLONDIKE, 60.0f, 442}, TimeCase{GAME_MODE::KLONDIKE, 61.0f, 400},
                            TimeCase{GAME_MODE::KLONDIKE, 300.0f, 7}, TimeCase{GAME_MODE::KLONDIKE, 301.0f, 10},
                            TimeCase{GAME_MODE::KLONDIKE, 360.0f, 3}, TimeCase{GAME_MODE::KLONDIKE, 360.01f, 0},
                            TimeCase{GAME_MODE::PYRAMID, 45.0f, 521}, TimeCase{GAME_MODE::SPIDER, 20.0f, 500},
                            TimeCase{GAME_MODE::SPIDER, 20.01f, 425}, TimeCase{GAME_MODE::SPIDER, 240.0f, 81},
                            TimeCase{GAME_MODE::SPIDER, 241.0f, 73}, TimeCase{GAME_MODE::SPIDER, 500.0f, 9},
                            TimeCase{GAME_MODE::SPIDER, 500.01f, 0}, TimeCase{GAME_MODE::FREECELL, 241.0f, 73},
                            TimeCase{GAME_MODE::NONE, 5.0f, 0}})
    EXPECT_EQ(t.GetTimeBonus(c.mode, c.seconds), c.bonus) << static_cast<int>(c.mode) << " " << c.seconds;
}

TEST(ResultTimeBonus, EveryStepOfBothColumns) {
  const ResultBonusTables t;
  // Every sixth entry starts a new run (1000, 400, 160, 60, 20, 10), and within a run each value
  // is 85 % of the one before, rounded down: 722 gives 613. That is why 7 is followed by 10, so
  // the column must not be assumed to fall steadily.
  const int kp[] = {1000, 850, 722, 613, 521, 442, 400, 340, 289, 245, 208, 176, 160, 136, 115, 97, 82, 69,
                    60,   51,  43,  36,  30,  25,  20,  17,  14,  11,  9,   7,   10,  8,   6,   5,  4,  3};
  for (int n = 0; n < 36; ++n) EXPECT_EQ(t.GetTimeBonus(GAME_MODE::KLONDIKE, 10.0f + 10.0f * n), kp[n]) << n;
  // The same 85 % chain in 20 s steps, but with runs of twelve: new starts at 500, 73 and 9.
  const int sf[] = {500, 425, 361, 306, 260, 221, 187, 158, 134, 113, 96, 81, 73,
                    62,  52,  44,  37,  31,  26,  22,  18,  15,  12,  10, 9};
  for (int n = 0; n < 25; ++n) EXPECT_EQ(t.GetTimeBonus(GAME_MODE::SPIDER, 20.0f + 20.0f * n), sf[n]) << n;
}

TEST(ResultStreakPercent, StepsOfTheTable) {
  // Upper edges are inclusive here too: 5 wins pay 10 %, 6 pay 15 %. A streak of 0 gets the lowest
  // step instead of nothing.
  const std::pair<int, int> cases[] = {{1, 10},   {5, 10},    {6, 15},     {20, 25},    {21, 30},
                                       {50, 40},  {51, 45},   {70, 45},    {71, 50},    {850, 100},
                                       {851, 105}, {1001, 110}, {10000, 195}, {10001, 200}, {0, 10}};
  for (const auto& [streak, percent] : cases)
    EXPECT_FLOAT_EQ(ResultBonusTables::GetWinningStreakPercent(streak), static_cast<float>(percent) * 0.01f) << streak;
}

TEST(ResultStreakPercent, PaidAsTheRoundedUpProduct) {
  // 10 % of 1234 is 123.4, paid as 124; below, 25 % of 37 is 9.25, paid as 10.
  EXPECT_EQ(CeilBonus(ResultBonusTables::GetWinningStreakPercent(1), 1234), 124);
  EXPECT_EQ(CeilBonus(ResultBonusTables::GetWinningStreakPercent(16), 37), 10);
  EXPECT_EQ(CeilBonus(0.3f, 100), 31);  // 0.3f x 100 is just above 30 in single precision
}

TEST(ResultBonus, LargeProductsClampInsteadOfWrapping) {
  EXPECT_EQ(CeilBonus(5.0f, INT_MAX), INT_MAX);
  // The cast comes first, so the product is formed in 64 bits and reaches the clamp without
  // overflowing int.
  EXPECT_EQ(ClampGrant(static_cast<int64_t>(INT_MAX) * 5), INT_MAX);
  EXPECT_EQ(CeilBonus(0.5f, 0), 0);
}

}  // namespace

/*
 * Drives the result screen's count-up by hand with fixed frame times and checks the amount shown,
 * the running total, the sound flag and when it is done.
 */
#include <gtest/gtest.h>

#include "ingame/result/result_tally.h"

using cardstead::ResultTally;

namespace {

TEST(ResultTally, SmallAmountsEndOnTheFirstFrame) {
  for (int amount : {1, 3, 4}) {
    ResultTally t(amount, 10);
    const ResultTally::Frame f = t.Step(1.0f / 60, false);
    EXPECT_TRUE(t.done) << amount;
    EXPECT_EQ(f.shown, amount);
    EXPECT_EQ(f.totalShown, amount + 10);
    EXPECT_TRUE(f.sound);  // the timer starts full
  }
}

TEST(ResultTally, ZeroShowsZeroWithoutCountingOrSound) {
  ResultTally t(0, 7);
  const ResultTally::Frame f = t.Step(1.0f / 60, false);
  EXPECT_TRUE(t.done);
  EXPECT_EQ(f.shown, 0);
  EXPECT_EQ(f.totalShown, 7);
  EXPECT_FALSE(f.sound);
}

TEST(ResultTally, CountsOverOneSecondWithATickEveryTenth) {
  // Twenty frames of 0.05 s make the second. The sound timer starts full, so the first frame ticks
  // and then every other one, giving 10.
  ResultTally t(1000, 0);
  int frames = 0, ticks = 0, last = -1;
  while (!t.done) {
    const ResultTally::Frame f = t.Step(0.05f, false);
    EXPECT_GE(f.shown, last);
    last = f.shown;
    ticks += f.sound ? 1 : 0;
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(last, 1000);
  EXPECT_EQ(ticks, 10);
}

TEST(ResultTally, SkipEndsAtTheFinalValue) {
  ResultTally t(500, 20);
  // Leaves the count partway, so the skip has something to jump over.
  t.Step(0.1f, false);
  const ResultTally::Frame f = t.Step(0.016f, true);
  EXPECT_TRUE(t.done);
  EXPECT_EQ(f.shown, 500);
  EXPECT_EQ(f.totalShown, 520);
}

}  // namespace

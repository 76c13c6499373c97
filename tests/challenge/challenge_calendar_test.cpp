/*
 * Checks the weekly challenge rules: when a week settles, when play and rewards fall due, what a
 * rank earns, and how the tuning record is read from a JSON node. The calendar functions take the
 * tuning and the current instant as arguments, so the tests pass fixed dates and need no clock.
 * The tuning tests then run records read from JSON through the same functions, which shows how a
 * changed or missing field moves the results.
 */
#include <gtest/gtest.h>

#include "foundation/challenge_calendar.h"
#include "foundation/date_time.h"
#include "foundation/json_helper.h"
#include "online/firebase_database_manager.h"

using namespace cardstead;
namespace cal = cardstead::challenge_calendar;

namespace {

// 2026-12-28 is a Monday; every instant here is on the UTC+9 clock.
int64_t At(int day, int hour, int minute = 0, int second = 0) { return CivilToTicks(2026, 12, day, hour, minute, second); }
// The test week crosses the year's end: 3 January 2027 is its Sunday and 4 January the Monday
// after.
int64_t AtJan(int day, int hour, int minute = 0, int second = 0) { return CivilToTicks(2027, 1, day, hour, minute, second); }

// The default window is Monday from 00:00 up to but not including 06:00, so 05:59:59 still settles
// and 06:00 does not. The same hour on another day is outside it.
TEST(ChallengeCalendar, SettlementWindowOnTheDefaults) {
  const CChallengeBaseData tuning = CChallengeBaseData::Defaults();
  struct Case {
    int64_t at;
    bool settling;
  } cases[] = {
      {At(28, 0), true},           {At(28, 5, 59, 59), true}, {At(28, 6), false},
      {At(27, 3), false},  // Sunday
      {At(29, 3), false},  // Tuesday
  };
  for (const auto& c : cases) EXPECT_EQ(cal::IsSettlementTime(tuning, c.at), c.settling) << TicksToCivil(c.at).day;
  EXPECT_EQ(cal::SettlementEnd(tuning, At(28, 5, 30)), At(28, 6));
  // Settling or past the reward time counts as the week over.
  EXPECT_TRUE(cal::IsWeekOver(tuning, At(28, 5, 59, 59), AtJan(4, 6)));
  // At 06:00 the settlement has just ended and the reward time is a week away, so this is the
  // first instant of the new week.
  EXPECT_FALSE(cal::IsWeekOver(tuning, At(28, 6), AtJan(4, 6)));
  EXPECT_TRUE(cal::IsWeekOver(tuning, AtJan(4, 6, 0, 1), AtJan(4, 6)));
}

TEST(ChallengeCalendar, RewardTimeIsTheNextMondayAndPlayEndsOnSunday) {
  const CChallengeBaseData tuning = CChallengeBaseData::Defaults();
  // The date is always a later Monday, never the same day, and the hour comes from calcEndTime,
  // which is 6 by default.
  EXPECT_EQ(cal::RewardTime(tuning, At(28, 7)), AtJan(4, 6)) << "a Monday gets the following Monday";
  EXPECT_EQ(cal::RewardTime(tuning, AtJan(3, 10)), AtJan(4, 6)) << "a Sunday gets the next day";
  EXPECT_EQ(cal::RewardTime(tuning, At(30, 12)), AtJan(4, 6));
  CChallengeBaseData tuesday = tuning;
  tuesday.calcday = 3;
  EXPECT_EQ(cal::RewardTime(tuesday, At(30, 12)), AtJan(4, 6)) << "the Monday does not follow calcday";

  EXPECT_EQ(cal::EndOfPlay(At(30, 12)), AtJan(3, 23, 59, 59)) << "from a Wednesday";
  EXPECT_EQ(cal::EndOfPlay(AtJan(3, 1)), AtJan(3, 23, 59, 59)) << "a Sunday ends that day";
  // Days are numbered from Sunday as 0, and calcday uses the same numbers.
  EXPECT_EQ(cal::DayOfWeek(At(27, 0)), 0);
  EXPECT_EQ(cal::DayOfWeek(At(28, 0)), 1);
}

TEST(ChallengeCalendar, RoundWindowComparesTheServerInstants) {
  // The round includes its start and excludes its end. A start of 0 means that none is set, and
  // the round then counts as open.
  const int64_t start = At(28, 6), end = AtJan(4, 0);
  EXPECT_FALSE(cal::IsRoundClosed(0, end, At(1, 0))) << "no start: open";
  EXPECT_TRUE(cal::IsRoundClosed(start, end, start - 1));
  EXPECT_FALSE(cal::IsRoundClosed(start, end, start));
  EXPECT_TRUE(cal::IsRoundClosed(start, end, end));
}

// The rank tiers are tried before the share of all players, so rank 10 earns 600 with 1000 users
// or with none. Rank 300 is past those tiers and needs the total. A rank of 0 or below earns
// nothing.
TEST(ChallengeCalendar, WeekRewardByRankThenShare) {
  const CChallengeBaseData tuning = CChallengeBaseData::Defaults();
  struct Case {
    int rank, total, points;
  } cases[] = {
      {10, 1000, 600}, {11, 1000, 300}, {51, 1000, 200}, {201, 1000, 50}, {1000, 1000, 10},
      {0, 1000, 0},    {-3, 1000, 0},   {10, 0, 600},  // no users: the rank tiers still pay
      {300, 0, 0},  // and the share is not divided by zero
  };
  for (const auto& c : cases) EXPECT_EQ(cal::GetChallengeReward(tuning, c.rank, c.total), c.points) << c.rank << " of " << c.total;
}

// The division comes first and in float, and the result is rounded up. 150 / 1000 is stored
// slightly above 0.15, so times 100 it lands just over 15 and becomes 16, where exact arithmetic
// would give 15. 160 / 1000 comes out at exactly 16 and stays there.
TEST(ChallengeCalendar, RankPercentRoundsUpInSinglePrecision) {
  struct Case {
    int rank, total, percent;
  } cases[] = {{1, 3, 34}, {150, 1000, 16}, {160, 1000, 16}, {151, 1000, 16}, {141, 1000, 15}, {0, 10, 0}, {5, 0, 0}, {-1, 10, 0}};
  for (const auto& c : cases) EXPECT_EQ(cal::ChallengeRankPercent(c.rank, c.total), c.percent) << c.rank << " of " << c.total;
}

TEST(ChallengeTuning, RemoteNodeReplacesTheRecordWhole) {
  CChallengeBaseData tuning = CChallengeBaseData::Defaults();
  EXPECT_EQ(tuning.freePointCount, 5);
  EXPECT_EQ(tuning.adsPoint, 2);
  EXPECT_EQ(tuning.refreshPrice, 5);

  // The node names only calcday, and the other fields do not keep their earlier values: numbers
  // become 0 and lists empty.
  ASSERT_TRUE(FirebaseDatabaseManager::ReadChallengeBase(Json{{"calcday", 2}}, tuning));
  EXPECT_EQ(tuning.calcday, 2);
  EXPECT_EQ(tuning.calcEndTime, 0);
  EXPECT_EQ(tuning.freePointCount, 0);
  EXPECT_TRUE(tuning.rewardTypeRank.empty() && tuning.percentTypeReward.empty());
  EXPECT_FALSE(cal::IsSettlementTime(tuning, At(29, 0))) << "Tuesday 00:00 to 00:00 is empty";
  // Without tiers even the first rank earns nothing, and with calcEndTime at 0 the reward falls at
  // midnight.
  EXPECT_EQ(cal::GetChallengeReward(tuning, 1, 10), 0);
  EXPECT_EQ(cal::RewardTime(tuning, At(28, 7)), AtJan(4, 0));

  CChallengeBaseData wednesday;
  ASSERT_TRUE(FirebaseDatabaseManager::ReadChallengeBase(Json{{"calcday", 3}, {"calcEndTime", 4}}, wednesday));
  EXPECT_TRUE(cal::IsSettlementTime(wednesday, At(30, 3)));
  EXPECT_FALSE(cal::IsSettlementTime(wednesday, At(28, 3)));
}

TEST(ChallengeTuning, BadNodesKeepTheRecordOrReadSafely) {
  const CChallengeBaseData before = CChallengeBaseData::Defaults();
  for (const Json& bad : {Json("not an object"), Json::array({1, 2}), Json{{"calcday", "Monday"}},
                          Json{{"rewardTypeRank", Json{{"a", 1}}}}}) {
    // Every bad node gets a fresh copy, so a field changed before the read failed would show up in
    // the checks.
    CChallengeBaseData tuning = before;
    EXPECT_FALSE(FirebaseDatabaseManager::ReadChallengeBase(bad, tuning)) << bad.dump();
    EXPECT_EQ(tuning.calcEndTime, 6);
    EXPECT_EQ(tuning.rankTypeReward, before.rankTypeReward);
  }
  CChallengeBaseData tuning;
  // Values of the right type but out of range are corrected, not refused: negative numbers become
  // 0 and the end hour 30 becomes 24. Each tier list is cut to the length of its partner, so the
  // rank limit 30, which has no reward, is dropped, and so is the second percent reward.
  const Json odd = {{"refreshPrice", -5},         {"freePointCount", -1}, {"adsPoint", -2},
                    {"calcStartTime", -3},        {"calcEndTime", 30},    {"rewardTypeRank", {10, 20, 30}},
                    {"rankTypeReward", {600, -1}}, {"rewardTypePercent", {10}}, {"percentTypeReward", {100, 50}}};
  ASSERT_TRUE(FirebaseDatabaseManager::ReadChallengeBase(odd, tuning));
  EXPECT_EQ(tuning.refreshPrice, 0);
  EXPECT_EQ(tuning.freePointCount, 0);
  EXPECT_EQ(tuning.adsPoint, 0);
  EXPECT_EQ(tuning.calcStartTime, 0);
  EXPECT_EQ(tuning.calcEndTime, 24);
  EXPECT_EQ(tuning.rewardTypeRank, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(tuning.rankTypeReward, (std::vector<int32_t>{600, 0}));
  EXPECT_EQ(tuning.rewardTypePercent.size(), 1u);
  EXPECT_EQ(tuning.percentTypeReward.size(), 1u);
}

}  // namespace

/*
 * Works out the challenge week's deadlines and states from tick counts, and turns a rank into
 * points or a percentage. Nothing is stored: each answer depends only on the arguments, so the
 * caller must pass ticks of the clock a function expects.
 */
#include "foundation/challenge_calendar.h"

#include <algorithm>
#include <cmath>

#include "foundation/date_time.h"

namespace cardstead::challenge_calendar {

namespace {
int64_t DayStart(int64_t ticks) { return ticks / kTicksPerDay * kTicksPerDay; }
}  // namespace

// Day 0 gives 1 (Monday) and day 6 gives 0 (Sunday).
int DayOfWeek(int64_t ticks) { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }  // 0001-01-01 was a Monday

bool IsRoundClosed(int64_t startTime, int64_t endTime, int64_t nowUtc) {
  // A start of 0 or less means no window, so the end is then ignored.
  return startTime > 0 && (nowUtc < startTime || nowUtc >= endTime);
}

int64_t EndOfPlay(int64_t nowKst) {
  const int day = DayOfWeek(nowKst);
  // Sunday is 0 but closes the week: Wednesday (3) adds 4 days, Sunday adds none.
  const int add = day == 0 ? 0 : 7 - day;
  return DayStart(nowKst) + add * kTicksPerDay + 23 * kTicksPerHour + 59 * kTicksPerMinute + 59 * kTicksPerSecond;
}

bool IsSettlementTime(const CChallengeBaseData& tuning, int64_t nowKst) {
  const int hour = static_cast<int>(nowKst % kTicksPerDay / kTicksPerHour);
  return DayOfWeek(nowKst) == tuning.calcday && hour >= tuning.calcStartTime && hour < tuning.calcEndTime;
}

int64_t SettlementEnd(const CChallengeBaseData& tuning, int64_t nowKst) {
  return DayStart(nowKst) + tuning.calcEndTime * kTicksPerHour;
}

int64_t RewardTime(const CChallengeBaseData& tuning, int64_t nowKst) {
  const int day = DayOfWeek(nowKst);
  // Sunday adds 1 day and Monday 7, so the result is never today.
  const int add = day == 0 ? 1 : 8 - day;
  return DayStart(nowKst) + add * kTicksPerDay + tuning.calcEndTime * kTicksPerHour;
}

bool IsWeekOver(const CChallengeBaseData& tuning, int64_t nowKst, int64_t rewardTime) {
  return IsSettlementTime(tuning, nowKst) || nowKst > rewardTime;
}

int GetChallengeReward(const CChallengeBaseData& tuning, int rank, int total) {
  if (rank <= 0) return 0;
  const size_t ranks = std::min(tuning.rewardTypeRank.size(), tuning.rankTypeReward.size());
  // The first limit that reaches the rank wins, so limits must ascend: with 1, 3, 10, rank 2 takes
  // the second reward.
  for (size_t i = 0; i < ranks; ++i)
    if (tuning.rewardTypeRank[i] >= rank) return tuning.rankTypeReward[i];
  if (total <= 0) return 0;
  // Kept unrounded, so 151 of 1000 is 15.1 and misses a 15 percent tier.
  const double percent = static_cast<double>(rank) / total * 100;
  const size_t shares = std::min(tuning.rewardTypePercent.size(), tuning.percentTypeReward.size());
  for (size_t i = 0; i < shares; ++i)
    if (tuning.rewardTypePercent[i] >= percent) return tuning.percentTypeReward[i];
  return 0;
}

int ChallengeRankPercent(int rank, int total) {
  if (rank <= 0 || total <= 0) return 0;
  const float percent = static_cast<float>(rank) / static_cast<float>(total) * 100.0f;
  return static_cast<int>(std::ceil(percent));
}

}  // namespace cardstead::challenge_calendar

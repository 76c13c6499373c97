#pragma once
#include <cstdint>

#include "foundation/c_challenge_base_data.h"

// The challenge week on its clocks: round window on UTC ticks, everything else on UTC+9 ticks.
namespace cardstead::challenge_calendar {

// Sunday 0 .. Saturday 6.
int DayOfWeek(int64_t ticks);
// The board's window: closed when it has a start and now lies before it or at or after its end.
bool IsRoundClosed(int64_t startTime, int64_t endTime, int64_t nowUtc);
// The coming Sunday (today on a Sunday) at 23:59:59.
int64_t EndOfPlay(int64_t nowKst);
// Boards are settled on `calcday` in hours [calcStartTime, calcEndTime).
bool IsSettlementTime(const CChallengeBaseData& tuning, int64_t nowKst);
// Today's end of the settlement window (calcEndTime:00:00).
int64_t SettlementEnd(const CChallengeBaseData& tuning, int64_t nowKst);
// The next Monday strictly after today at calcEndTime:00:00; the Monday does not follow calcday.
int64_t RewardTime(const CChallengeBaseData& tuning, int64_t nowKst);
// The week is over during settlement or once now has passed the stored reward time.
bool IsWeekOver(const CChallengeBaseData& tuning, int64_t nowKst, int64_t rewardTime);
// Points the week's rank pays: the rank tiers, then the percent tiers; 0 for no rank. A board
// of no users skips the percent tiers rather than divide by zero.
int GetChallengeReward(const CChallengeBaseData& tuning, int rank, int total);
// Rank share of the board in whole percent, rounded up in single precision (150 of 1000 is 16);
// 0 when either is 0 or less.
int ChallengeRankPercent(int rank, int total);

}  // namespace cardstead::challenge_calendar

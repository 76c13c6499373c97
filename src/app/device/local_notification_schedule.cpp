/*
 * Turns one snapshot of the player's state into a list of notifications, each with its delay in
 * seconds from now. It reads no clock and schedules nothing, so equal input gives an equal plan.
 */
#include "app/device/local_notification_schedule.h"

#include "foundation/date_time.h"

namespace cardstead {
namespace {

int64_t WholeSecondsBetween(int64_t from, int64_t to) { return (to - from) / kTicksPerSecond; }

}  // namespace

std::vector<PlannedNotification> PlanLocalNotifications(const NotificationScheduleInput& in) {
  std::vector<PlannedNotification> out;
  if (!in.isLocalNotiOn) return out;
  const int64_t now = in.nowLocal;
  const int64_t today = now - now % kTicksPerDay;
  const int hour = static_cast<int>((now % kTicksPerDay) / kTicksPerHour);
  // 33 hours after today's midnight is 09:00 tomorrow, or 10:00 with an hourOffset of 1.
  const int64_t tomorrowMorning = today + (33 + in.hourOffset) * kTicksPerHour;

  if (in.attendTotal == 1) {
    out.push_back({kNotiDailyId, "noti_welcom", WholeSecondsBetween(now, tomorrowMorning)});
  } else {
    // At 07:59 the reminder still goes out today at 19:00 plus the offset; from 08:00 on it waits
    // for tomorrow morning.
    const int64_t target = hour < 8 ? today + (19 + in.hourOffset) * kTicksPerHour : tomorrowMorning;
    out.push_back({kNotiDailyId, "noti_daily" + std::to_string(in.dailyText), WholeSecondsBetween(now, target)});
  }

  const int64_t comeback = today + 7 * kTicksPerDay + (9 + in.hourOffset) * kTicksPerHour;
  out.push_back({kNotiComebackId, "noti_comback", WholeSecondsBetween(now, comeback)});

  if (in.rewardFxTime >= 1) {
    // The reward time is on another clock, so only its distance from nowKorea is carried over to
    // local time.
    int64_t local = now + (in.rewardFxTime - in.nowKorea);
    const int rewardHour = static_cast<int>(((local % kTicksPerDay) + kTicksPerDay) % kTicksPerDay / kTicksPerHour);
    // Whole hours are added and the minutes stay: 03:20 becomes 12:20.
    if (rewardHour < 12) local += (12 - rewardHour) * kTicksPerHour;
    if (local - now > kTicksPerSecond)
      out.push_back({kNotiChallengeId, "noti_challenge_complete", WholeSecondsBetween(now, local)});
  }
  return out;
}

}  // namespace cardstead

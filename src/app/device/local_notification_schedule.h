#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cardstead {

// The come-back notifications planned when the app goes to the background.
struct PlannedNotification {
  int32_t id = 0;
  std::string textKey;  // a text table key; the title is always "app_name"
  int64_t afterSec = 0;
  bool operator==(const PlannedNotification&) const = default;
};

struct NotificationScheduleInput {
  bool isLocalNotiOn = false;
  int64_t nowLocal = 0;      // local ticks
  int64_t nowKorea = 0;      // server-schedule clock (UTC + 9 h) ticks
  int attendTotal = 0;       // days attended over all groups
  int64_t rewardFxTime = 0;  // weekly challenge reward time on the server-schedule clock; < 1: none
  int hourOffset = 0;        // 0 or 1, shared by notifications 1 and 2
  int dailyText = 1;         // 1 to 3
};

inline constexpr int32_t kNotiDailyId = 1;
inline constexpr int32_t kNotiComebackId = 2;
inline constexpr int32_t kNotiChallengeId = 3;

std::vector<PlannedNotification> PlanLocalNotifications(const NotificationScheduleInput& in);

}  // namespace cardstead

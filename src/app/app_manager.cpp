#include "app/app_manager.h"

#include "app/device/local_notification_schedule.h"
#include "app/device/native_manager.h"
#include "engine/core/random.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"

namespace cardstead {

int64_t AppManager::Now() { return Clock::LocalNowTicks(); }

int64_t AppManager::NowUTCtoKorea() { return Clock::UtcNowTicks() + 9 * kTicksPerHour; }

void AppManager::RegLocalNotification() {
  NotificationScheduleInput in;
  in.isLocalNotiOn = UserOption().isLocalNotiOn;
  if (!in.isLocalNotiOn) return;
  in.nowLocal = Now();
  in.nowKorea = NowUTCtoKorea();
  // Days attended over all 15-day groups.
  const UserAttendanceData& attend = UserAttendance();
  in.attendTotal = attend.attendCount + UserAttendanceData::ATTEND_COUNT_MAX * attend.attendGroupID -
                   UserAttendanceData::ATTEND_COUNT_MAX;
  in.rewardFxTime = UserChallenge().isExistRewardFxTime;
  in.hourOffset = engine::Random::Range(0, 2);
  in.dailyText = engine::Random::Range(1, 4);

  const GameTextTable& texts = FoundationTables::GameText();
  const std::string title = texts.GetGameText("app_name").value_or("");
  NativeManager* native = NativeManager::Instance();
  if (!native) return;
  for (const PlannedNotification& p : PlanLocalNotifications(in))
    native->SetLocalNotification(p.id, title, texts.GetGameText(p.textKey).value_or(""), p.afterSec);
}

}  // namespace cardstead

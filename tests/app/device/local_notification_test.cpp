/*
 * Tests the local notification planner on its own with fixed times, then the way from AppManager
 * through the planner to a fake notification service. The planner takes one input struct and
 * returns ids, text keys and delays in seconds; the last test checks that those keys become the
 * texts of the loaded table.
 */
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "app/device/local_notification_schedule.h"
#include "app/device/native_manager.h"
#include "engine/core/resources.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

constexpr int64_t H = 3600;  // seconds

// Local time in March 2026 as ticks, the unit of the planner's clocks; delays are in seconds.
int64_t At(int day, int hour, int minute = 0) { return CivilToTicks(2026, 3, day, hour, minute); }

std::optional<PlannedNotification> Find(const std::vector<PlannedNotification>& list, int id) {
  for (const auto& p : list)
    if (p.id == id) return p;
  return std::nullopt;
}

// Works back to clock times: at 7:30 a delay of 11.5 h means 19:00 the same day, while at 8:00 the
// delay of 25 h means 9:00 the next day. A player with one attendance gets the next morning even
// at 7:30. The comeback falls on 9:00 seven days later, so from 23:00 with offset 1 it is 7 days
// minus 13 h, at 10:00.
TEST(LocalNotificationPlan, DailyAndComebackTimes) {
  struct Case {
    int hour, minute, attend, offset;
    int64_t dailyAfter;
    const char* dailyKey;
    int64_t comebackAfter;
  };
  const Case cases[] = {
      {7, 30, 5, 0, 11 * H + 1800, "noti_daily2", 7 * 24 * H + H + 1800},  // before 8: this evening
      {7, 30, 5, 1, 12 * H + 1800, "noti_daily2", 7 * 24 * H + 2 * H + 1800},  // one offset for both
      {8, 0, 5, 0, 25 * H, "noti_daily2", 7 * 24 * H + H},                  // from 8: next morning
      {7, 30, 1, 0, 25 * H + 1800, "noti_welcom", 7 * 24 * H + H + 1800},   // a new player
      {23, 0, 1, 1, 11 * H, "noti_welcom", 7 * 24 * H - 13 * H},
  };
  for (const Case& c : cases) {
    NotificationScheduleInput in;
    in.isLocalNotiOn = true;
    in.nowLocal = At(4, c.hour, c.minute);
    in.nowKorea = in.nowLocal;
    in.attendTotal = c.attend;
    in.hourOffset = c.offset;
    // Picks the number at the end of the key "noti_daily2"; the welcome key does not use it.
    in.dailyText = 2;
    const auto plan = PlanLocalNotifications(in);
    EXPECT_EQ(Find(plan, 1), (PlannedNotification{1, c.dailyKey, c.dailyAfter})) << c.hour << ":" << c.minute;
    EXPECT_EQ(Find(plan, 2), (PlannedNotification{2, "noti_comback", c.comebackAfter})) << c.hour;
    // No reward time is set in this input, so id 3 must be absent.
    EXPECT_FALSE(Find(plan, 3));
  }
  EXPECT_TRUE(PlanLocalNotifications({}).empty()) << "switched off";
}

TEST(LocalNotificationPlan, ChallengeRewardWaitsForNoon) {
  struct Case {
    int nowHour;
    int64_t rewardInSec;  // from now, on the server clock
    std::optional<int64_t> after;
  };
  const Case cases[] = {
      {10, 17 * H + 1800, 26 * H + 1800},  // due 03:30 next day: announced 12:30
      {10, 5 * H + 600, 5 * H + 600},      // due 15:10: at 15:10
      {14, -H, std::nullopt},              // already due
      {14, 1, std::nullopt},               // one second is not enough
  };
  for (const Case& c : cases) {
    NotificationScheduleInput in;
    in.isLocalNotiOn = true;
    in.nowLocal = At(4, c.nowHour);
    // Time left is measured on the server clock but the hour is judged on the device. At 10:00
    // local, 17.5 h left means 03:30, which moves to 12:30 and gives 26.5 h; judged on the clock 7
    // h ahead it would be 10:30 instead.
    in.nowKorea = in.nowLocal + 7 * H * kTicksPerSecond;  // the server clock runs ahead of this device
    in.rewardFxTime = in.nowKorea + c.rewardInSec * kTicksPerSecond;
    const auto three = Find(PlanLocalNotifications(in), 3);
    // Stops here on a mismatch, since `*c.after` below must not be read when it is empty.
    ASSERT_EQ(three.has_value(), c.after.has_value()) << c.rewardInSec;
    if (three) {
      EXPECT_EQ(*three, (PlannedNotification{3, "noti_challenge_complete", *c.after}));
    }
  }
}

TEST(LocalNotificationPlan, PauseSchedulesTheTableTextsThroughTheBridge) {
  auto notifications = std::make_shared<platform::FakeNotifications>();
  platform::DevicePlatform devices;
  devices.notifications = notifications;
  devices.haptics = std::make_shared<platform::FakeHaptics>();
  devices.share = std::make_shared<platform::FakeShare>();
  devices.info = std::make_shared<platform::FakeDeviceInfo>();
  // The fakes go in before NativeManager is first used by this test; the local `notifications`
  // pointer shares the same object, so what gets scheduled can be read here.
  NativeManager::UsePlatform(devices);
  testing_support::TestEngine engine;
  FoundationTables::GameText().Load(engine::Resources::current()->LoadText("JsonData/ExportGameText")->text);

  AppManager& app = *AppManager::Instance();
  app.UserOption().isLocalNotiOn = false;  // a new player starts with them on
  // Called directly rather than by pausing the engine.
  app.RegLocalNotification();
  EXPECT_TRUE(notifications->pending.empty()) << "off: nothing scheduled";

  app.UserOption().isLocalNotiOn = true;
  app.UserAttendance().attendGroupID = 1;
  app.UserAttendance().attendCount = 1;  // first day
  app.RegLocalNotification();
  // Only the daily and comeback notices are expected, in that order, as no challenge reward is
  // pending.
  ASSERT_EQ(notifications->pending.size(), 2u);
  EXPECT_EQ(notifications->pending[0].title, "Cardstead");
  EXPECT_EQ(notifications->pending[0].text, "Welcome to the farm! How about a game of cards today?");
  EXPECT_EQ(notifications->pending[1].text, "It's been a while! Your farm is waiting for you.");

  // The tables and the chosen platform outlive this test, so both are reset for the next one.
  FoundationTables::Clear();
  NativeManager::UsePlatform(std::nullopt);
}

}  // namespace
}  // namespace cardstead

/*
 * Tests NativeManager, the app's single way to notifications, haptics, sharing and device
 * identity. The fixture swaps in fakes for all four services, so tests call the manager and then
 * read what the fakes recorded. The last two tests skip the fixture and use the default desktop
 * services with a temporary data folder.
 */
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "foundation/date_time.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// Members are built in the order declared and before the constructor body, so the fakes and the
// engine exist when UsePlatform runs. The destructor body runs before any member goes, so the
// platform and clock are reset while the engine is still alive.
class NativeTest : public ::testing::Test {
 protected:
  NativeTest() {
    devices.notifications = notifications;
    devices.haptics = haptics;
    devices.share = share;
    devices.info = info;
    NativeManager::UsePlatform(devices);
  }
  ~NativeTest() override {
    NativeManager::UsePlatform(std::nullopt);
    Clock::FreezeUtcForTests(std::nullopt);
  }
  NativeManager& native() { return *NativeManager::Instance(); }

  std::shared_ptr<platform::FakeNotifications> notifications = std::make_shared<platform::FakeNotifications>();
  std::shared_ptr<platform::FakeHaptics> haptics = std::make_shared<platform::FakeHaptics>();
  std::shared_ptr<platform::FakeShare> share = std::make_shared<platform::FakeShare>();
  std::shared_ptr<platform::FakeDeviceInfo> info = std::make_shared<platform::FakeDeviceInfo>();
  // Holds the same shared pointers as the members above, so the tests see every call the manager
  // makes on the fakes.
  platform::DevicePlatform devices;
  testing_support::TestEngine engine;
};

TEST_F(NativeTest, InitRegistersTheDefaultChannel) {
  // Fetching the instance is the whole action here: the channel is registered without any further
  // call.
  native();
  EXPECT_EQ(notifications->channels, std::vector<std::string>{"default"});
}

TEST_F(NativeTest, HapticsFollowTheVibrationOption) {
  AppManager::Instance()->UserOption().vibrate = false;
  // Walks every value from 0 up to and including None, to show that the option mutes all of them.
  for (int t = 0; t <= static_cast<int>(HapticType::None); ++t) native().HapticVibrate(static_cast<HapticType>(t));
  EXPECT_TRUE(haptics->played.empty());
  AppManager::Instance()->UserOption().vibrate = true;
  native().HapticVibrate(HapticType::HeavyImpact);
  EXPECT_EQ(haptics->played, std::vector<int>{6});
}

TEST_F(NativeTest, NotificationsReplaceBySameIdAndFireAfterTheirDelay) {
  // A frozen clock lets the fire times be compared exactly, and keeps the one-hour notification
  // from coming due during the step.
  Clock::FreezeUtcForTests(CivilToTicks(2026, 3, 4, 10, 0, 0));
  native().SetLocalNotification(1, "t", "first", 60);
  native().SetLocalNotification(1, "t", "second", 0);
  native().SetLocalNotification(2, "t", "other", 3600);
  ASSERT_EQ(notifications->pending.size(), 2u);
  const auto& one = notifications->pending[0];
  EXPECT_EQ(one.id, 1);
  EXPECT_EQ(one.text, "second");
  EXPECT_EQ(one.fireTime, AppManager::Now()) << "after 0 s fires now";
  EXPECT_EQ(notifications->pending[1].fireTime, AppManager::Now() + 3600 * kTicksPerSecond);

  // `one` refers into the pending list, which this step changes, so it must not be read after this
  // point.
  engine.Step(1);  // due ones are shown while the app runs
  ASSERT_EQ(notifications->shown.size(), 1u);
  EXPECT_EQ(notifications->shown[0].text, "second");
  native().LocalNotificationCancelAll();
  EXPECT_TRUE(notifications->pending.empty());
}

TEST_F(NativeTest, SharingToAMissingAppFailsThroughTheCallbackOnly) {
  native().ShareInstagram("hi", nullptr, nullptr);  // null callback: nothing happens
  EXPECT_TRUE(share->shared.empty());
  std::vector<CError> answers;
  auto keep = [&](CError e) { answers.push_back(e); };
  native().ShareFacebook("hi", nullptr, keep);
  // The failure comes back through the callback during the call itself; nothing has to be stepped
  // first.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
  EXPECT_EQ(answers[0].code, -1);
  EXPECT_EQ(answers[0].message, "Not installed");
  share->installed = true;
  native().ShareTwitter("hi", nullptr, keep);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[1].success);
  // Only the successful share is recorded; the Facebook attempt left no entry.
  EXPECT_EQ(share->shared, std::vector<platform::ShareTarget>{platform::ShareTarget::Twitter});
}

TEST(NativeDeviceId, IsMadeOnceAndKeptInThePreferences) {
  // Declared before both engines so that the folder outlives them. The inner block ends the first
  // engine, so the second can know the id only from what was stored in the folder.
  testing_support::TempDir dir;
  std::string first;
  {
    testing_support::TestEngine engine(dir.path());
    first = NativeManager::Instance()->GetDeviceID();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(NativeManager::Instance()->GetPlatformID(), first);
  }
  testing_support::TestEngine engine(dir.path());
  EXPECT_EQ(NativeManager::Instance()->GetDeviceID(), first);
}

TEST(NativeDesktop, KeepsTheScheduleInTheDataFolder) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine(dir.path());
  NativeManager::Instance()->SetLocalNotification(1, "t", "m", 3600);
  // The file is there right after the call, without stepping or shutting down the engine.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "local_notifications.json"));
  EXPECT_EQ(NativeManager::Instance()->devicePlatform().notifications->Pending().size(), 1u);
}

}  // namespace
}  // namespace cardstead

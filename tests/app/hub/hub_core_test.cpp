/*
 * Tests AppManager, the app's central object, as it runs on a headless engine. HubFixture boots
 * it, and the tests then drive it by calling it, stepping the engine or pausing it. Queued actions
 * and the screen check after a resume run only when the engine steps, so several tests step before
 * they look at results.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/app_manager.h"
#include "engine/render/screen.h"
#include "hub_fixture.h"

using cardstead::AppLanguage;
using cardstead::AppManager;

TEST(HubCore, InitRunsItsStepsInOrderOnAHeadlessBoot) {
  hub_test::HubFixture hub;
  const std::vector<std::string> expected = {
      "frame_rate",      "log_hook",          "super_lucky_time", "int_prefs_keys",   "tables",
      "user_info",       "screen_sleep",      "farm_apply", "system_and_season", "music_list",
      "culture",         "font_locale",         "language",       "running_time",     "screen_check",
      "default_data",    "cancel_notifications", "album"};
  // Compares the whole list, so adding, dropping or moving a start-up step means changing
  // `expected` as well.
  EXPECT_EQ(hub.app().InitSteps(), expected);
  EXPECT_TRUE(hub.app().IsInit);
  EXPECT_TRUE(hub.app().UserInfo().uid.has_value()) << "a new player's record has an id";
  EXPECT_EQ(AppManager::Instance(), &hub.app()) << "one hub";
}

TEST(HubCore, ClocksAreTicksAndKoreaIsNineHoursAhead) {
  const int64_t utc = AppManager::NowUTC();
  const int64_t korea = AppManager::NowUTCtoKorea();
  EXPECT_GT(utc, 630000000000000000LL) << "after year 2000 in ticks since 0001-01-01";
  // The tolerance is one second (1e7 ticks), because the two clocks are read one after the other.
  EXPECT_NEAR(static_cast<double>(korea - utc), 9.0 * 3600 * 1e7, 1e7);
}

TEST(HubCore, LanguageSwitchFiresOnlyOnChange) {
  hub_test::HubFixture hub;
  int fired = 0;
  AppManager::onChangeLanguage.push_back([&] { ++fired; });
  AppManager::SetLanguage(AppLanguage::JPN);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(AppManager::LanguagePrefix, "jpn");
  EXPECT_EQ(AppManager::LanguageCode, 2);
  EXPECT_EQ(AppManager::CurrentCulture(), "ja");
  AppManager::SetLanguage(AppLanguage::JPN);
  EXPECT_EQ(fired, 1) << "same value: nothing";
  AppManager::SetLanguage(AppLanguage::THA);
  EXPECT_EQ(AppManager::CurrentCulture(), "ja") << "Thai leaves the culture alone";
  // The callback refers to the local `fired`, so it is removed before the last language change and
  // before this test ends.
  AppManager::onChangeLanguage.clear();
  AppManager::SetLanguage(hub.app().UserOption().language);
}

TEST(HubCore, ActionQueueRunsInArrivalOrderWithAppendsFromOtherThreads) {
  hub_test::HubFixture hub;
  std::vector<int> ran;  // touched only on the main thread, by the drain
  constexpr int kPerThread = 500;
  auto producer = [&](int base) {
    // Values from 0 mark one thread and values from 10000 the other, so each thread's own order
    // can be checked later; how the two mix is left open.
    for (int i = 0; i < kPerThread; ++i) AppManager::ActionPush([&ran, v = base + i] { ran.push_back(v); });
  };
  std::thread a(producer, 0), b(producer, 10000);
  // Drains while the producers are still pushing. The frame limit ends the loop if actions get
  // lost, instead of letting the test hang.
  for (int frame = 0; frame < 100000 && ran.size() < 2 * kPerThread; ++frame) hub.engine().Step();
  // Both joins come before the first ASSERT, since returning early with a thread still joinable
  // would end the process. The step after them picks up anything pushed after the last drain.
  a.join();
  b.join();
  hub.engine().Step();
  ASSERT_EQ(ran.size(), 2u * kPerThread);
  std::vector<int> fromA, fromB;
  for (int v : ran) (v < 10000 ? fromA : fromB).push_back(v);
  EXPECT_TRUE(std::is_sorted(fromA.begin(), fromA.end()));
  EXPECT_TRUE(std::is_sorted(fromB.begin(), fromB.end()));

  // An action queued by an action runs in the same drain, after those already waiting; a failing
  // one is logged and dropped without stopping the rest.
  std::vector<std::string> order;
  testing_support::LogCapture log;
  AppManager::ActionPush([&] {
    order.push_back("first");
    AppManager::ActionPush([&] { order.push_back("nested"); });
  });
  AppManager::ActionPush([] { throw std::runtime_error("boom"); });
  AppManager::ActionPush([&] { order.push_back("second"); });
  hub.engine().Step();
  // "nested" is pushed while "first" runs, when the throwing action and "second" are already
  // waiting, so it comes last but still within the same step.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "nested"}));
  EXPECT_EQ(AppManager::PendingActions(), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "boom"), 1);
}

TEST(HubCore, PauseRecordsRunningTimeAndSavesResumeChecksTheScreenNextFrame) {
  hub_test::HubFixture hub;
  AppManager& app = hub.app();
  const int64_t sid = app.UserInfo().sid;
  // An impossible ratio used as a marker: it stays until the screen check overwrites it.
  app.aspectRate = -1.0f;
  hub.engine()->Pause(true);
  // The save counter `sid` rises by exactly one, so a pause saves once.
  EXPECT_EQ(app.UserInfo().sid, sid + 1) << "pause saves";
  hub.engine()->Pause(false);
  EXPECT_EQ(app.aspectRate, -1.0f) << "the screen check waits for the next drain";
  hub.engine().Step();
  EXPECT_GT(app.aspectRate, 0.0f);
}

TEST(HubCore, GetUserIdFallsBackToUidForABlankPid) {
  hub_test::HubFixture hub;
  hub.app().UserInfo().uid = "S1";
  // Spaces alone count as blank, not just an empty string.
  hub.app().UserInfo().pid = "  ";
  EXPECT_EQ(hub.app().GetUserId(), "S1");
  hub.app().UserInfo().pid = "P9";
  EXPECT_EQ(hub.app().GetUserId(), "P9");
}

TEST(HubCore, ScreenFactsAndMargins) {
  hub_test::HubFixture hub;
  AppManager& app = hub.app();
  engine::Screen::SetSize(1080, 2400);
  // The ratio flag is worked out by ScreenCheck and kept, so it has to be called again after each
  // SetSize.
  app.ScreenCheck();
  EXPECT_TRUE(app.isGalaxyFlip) << "ratio 2.22";
  app.UserItem().hasNoBanner = false;
  EXPECT_EQ(app.screenMarginTop(), 160);
  app.UserItem().hasNoBanner = true;
  EXPECT_EQ(app.screenMarginTop(), 30);
  EXPECT_EQ(app.screenMarginBottom(), 0);
  engine::Screen::SetSize(640, 1136);
  app.ScreenCheck();
  EXPECT_FALSE(app.isGalaxyFlip);

  EXPECT_FALSE(AppManager::IsDeviceTablet(1536, 2048)) << "ratio 1.33";
  EXPECT_TRUE(AppManager::IsDeviceTablet(1200, 1920)) << "ratio 1.6";
  // The diagonal of 300 by 400 is 500 pixels, which is 5 inches at 100 per inch. A density of 0
  // gives 0 rather than a division by zero.
  EXPECT_FLOAT_EQ(AppManager::DeviceDiagonalSizeInInches(300, 400, 100), 5.0f);
  EXPECT_EQ(AppManager::DeviceDiagonalSizeInInches(300, 400, 0), 0.0f);
}

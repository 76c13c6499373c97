/*
 * Checks which milestones and app events reach the attribution service, and which of them
 * analytics receives too. The fixture puts recording fakes behind the event log and the analytics
 * manager, holds the clock still and installs the sender that links the milestone records to them.
 * A record works out from its start time and counters which milestone names are due, and a name's
 * token is looked up in the game settings. Deal and tutorial milestones land in both fakes, app
 * events in attribution alone. The last test writes through the desktop layer into an events log
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_manager.h"
#include "foundation/date_time.h"
#include "foundation/test_settings.h"
#include "online/adjust_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "support/test_engine.h"

using cardstead::APP_EVENT;
using cardstead::AppEventLog;
using cardstead::AppManager;
using cardstead::AppsFlyerTutorialEvent;
using cardstead::GAME_MODE;
using cardstead::kTicksPerDay;
using cardstead::kTicksPerHour;
using cardstead::UserAppsFlyerLog;
using Names = std::vector<std::string>;

namespace {

// 2026-12-27 09:00:00 UTC.
const int64_t kNowUtc = cardstead::CivilToTicks(2026, 12, 27, 9, 0, 0);

// The hub and the attribution service on recording fakes, the clock held still; the account
// names tokens for two events.
struct AttributionFixture {
  // Declared before the engine, which is built from its path; members are initialised in this
  // order and destroyed in reverse, so the directory outlives the engine.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  std::shared_ptr<platform::FakeAttribution> attribution = std::make_shared<platform::FakeAttribution>();
  std::shared_ptr<platform::FakeAnalytics> analytics = std::make_shared<platform::FakeAnalytics>();

  AttributionFixture() {
    cardstead::GameSettings settings = FixtureSettings();
    settings.AttributionAppToken = "app-token-7";
    settings.AttributionEnvironment = "sandbox";
    settings.AttributionEventTokens["af_app_open"] = "tok-open";
    settings.AttributionEventTokens["st_farm_event"] = "tok-farm-event";
    // Has a token in the settings but is no known event name, so the lookup must still find
    // nothing for it.
    settings.AttributionEventTokens["not_an_event"] = "tok-ignored";
    cardstead::GameSettings::SetCurrent(settings);
    cardstead::Clock::FreezeUtcForTests(kNowUtc);
    // Records hold no reference to the event log; this installs the route their milestones take.
    AppEventLog::InstallMilestoneSender();
    log().SetAttribution(attribution);
    cardstead::FirebaseAnalyticsManager::Instance()->SetAnalytics(analytics);
  }
  // Clock and settings are shared by the whole process, so both are put back for the tests that
  // follow.
  ~AttributionFixture() {
    cardstead::Clock::FreezeUtcForTests(std::nullopt);
    cardstead::GameSettings::SetCurrent({});
  }
  AppEventLog& log() { return *AppEventLog::Instance(); }
  // Records keep local time, so start times in these tests are worked out from the local clock and
  // not from kNowUtc.
  static int64_t LocalNow() { return cardstead::Clock::LocalNowTicks(); }
  Names Tracked() const { return attribution->Names(); }
};

TEST(Attribution, AFirstOpenWaitsForTheStartAndGoesBeforeTheAppOpen) {
  AttributionFixture f;
  UserAppsFlyerLog record;
  // A blank record whose tutorial has not begun takes the present as its start. Its first open is
  // only remembered in isFirstOpen until the service starts.
  record.Init(/*tutorialStarted=*/false);
  EXPECT_EQ(record.startTime, AttributionFixture::LocalNow());
  EXPECT_EQ(record.dayOne, record.startTime + kTicksPerDay);
  EXPECT_EQ(record.daySeven, record.startTime + 7 * kTicksPerDay);
  EXPECT_TRUE(f.Tracked().empty()) << "nothing before the service starts";
  EXPECT_TRUE(f.log().isFirstOpen);

  // The first call releases the waiting first open and then reports the app open. The second finds
  // the service running and sends nothing.
  f.log().InitAppEvent();
  f.log().InitAppEvent();
  EXPECT_EQ(f.Tracked(), (Names{"first_open", "af_app_open"})) << "started once";
  ASSERT_EQ(f.attribution->starts.size(), 1u);
  EXPECT_EQ(f.attribution->starts[0].appToken, "app-token-7");
  EXPECT_EQ(f.attribution->starts[0].environment, "sandbox");
  EXPECT_EQ(f.attribution->tracked[1].token, "tok-open");
  EXPECT_EQ(f.attribution->tracked[0].token, "") << "a name the account gives no token";

  // The record already has a start time, so this Init does not count as a first open.
  record.Init(false);
  EXPECT_EQ(f.Tracked().size(), 2u) << "a recorded start sends no second first open";

  UserAppsFlyerLog fresh;
  fresh.Init(false);
  EXPECT_EQ(f.Tracked().back(), "first_open") << "once started, a first open goes at once";

  UserAppsFlyerLog tutorialDone;
  // A player already in the tutorial is not new: no start time is stored and the count of tracked
  // events stays at 3.
  tutorialDone.Init(/*tutorialStarted=*/true);
  EXPECT_EQ(tutorialDone.startTime, 0);
  EXPECT_EQ(f.Tracked().size(), 3u);
}

TEST(Attribution, DealCountsHoldToTheFirstDayAndTheFirstWeek) {
  struct Case {
    const char* what;
    bool clear;
    GAME_MODE mode;
    int32_t before;        // the counter before this deal
    int64_t sinceStart;    // ticks from the first start to this deal
    bool noStart = false;  // the record never recorded a start (the tutorial had begun)
    Names sent;
    // The counter after the deal. It equals the one before when the deal falls outside the week or
    // no start is known.
    int32_t after;
  };
  const int64_t day = kTicksPerDay;
  // The first day includes its last tick, so a tenth play at exactly one day still sends
  // play_count_24h_10 and one tick later does not, though the counter still goes from 9 to 10. The
  // week leaves its last tick out: at 7 * day the counter stays at 19, one tick earlier it reaches
  // 20 and sends play_count_7d_20. The name for the game mode goes out whatever the time, and a
  // mode outside the four has none but is still counted.
  const std::vector<Case> cases = {
      {"first play", false, GAME_MODE::KLONDIKE, 0, kTicksPerHour, false, {"klondike_play", "play_count_24h_01"}, 1},
      {"fifth play", false, GAME_MODE::SPIDER, 4, 2 * kTicksPerHour, false, {"spider_play", "play_count_24h_05"}, 5},
      {"tenth play at exactly day one", false, GAME_MODE::PYRAMID, 9, day, false,
       {"pyramid_play", "play_count_24h_10"}, 10},
      {"tenth play just after day one", false, GAME_MODE::PYRAMID, 9, day + 1, false, {"pyramid_play"}, 10},
      {"twentieth play on day three", false, GAME_MODE::FREECELL, 19, 2 * day + kTicksPerHour, false,
       {"freecell_play", "play_count_7d_20"}, 20},
      {"fiftieth play", false, GAME_MODE::KLONDIKE, 49, 3 * day, false, {"klondike_play", "play_count_7d_50"}, 50},
      {"seventieth play", false, GAME_MODE::KLONDIKE, 69, 6 * day, false, {"klondike_play", "play_count_7d_70"}, 70},
      {"a play at day seven", false, GAME_MODE::KLONDIKE, 19, 7 * day, false, {"klondike_play"}, 19},
      {"a play just before day seven", false, GAME_MODE::KLONDIKE, 19, 7 * day - 1, false,
       {"klondike_play", "play_count_7d_20"}, 20},
      {"no start recorded", false, GAME_MODE::SPIDER, 0, 0, true, {"spider_play"}, 0},
      {"a mode outside the four", false, GAME_MODE::MAX, 0, kTicksPerHour, false, {"play_count_24h_01"}, 1},
      {"first clear", true, GAME_MODE::KLONDIKE, 0, kTicksPerHour, false, {"klondike_clear", "stage_clear_24h_01"}, 1},
      {"third clear", true, GAME_MODE::SPIDER, 2, day, false, {"spider_clear", "stage_clear_24h_03"}, 3},
      {"fifth clear", true, GAME_MODE::FREECELL, 4, kTicksPerHour, false, {"freecell_clear", "stage_clear_24h_05"}, 5},
      {"tenth clear", true, GAME_MODE::PYRAMID, 9, 2 * day, false, {"pyramid_clear", "stage_clear_7d_10"}, 10},
      {"thirtieth clear", true, GAME_MODE::PYRAMID, 29, 5 * day, false, {"pyramid_clear", "stage_clear_7d_30"}, 30},
      {"fiftieth clear at day seven", true, GAME_MODE::PYRAMID, 49, 7 * day, false, {"pyramid_clear"}, 49},
      {"no start recorded, a clear", true, GAME_MODE::FREECELL, 0, 0, true, {"freecell_clear"}, 0},
  };
  AttributionFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fakes are shared by the cases, so they are emptied to leave only this deal's events.
    f.attribution->tracked.clear();
    f.analytics->events.clear();
    UserAppsFlyerLog record;
    // Set before Init, which then finds a start already recorded. Moving the start back stands in
    // for moving the frozen clock forward.
    if (!c.noStart) record.startTime = AttributionFixture::LocalNow() - c.sinceStart;
    record.Init(/*tutorialStarted=*/true);
    (c.clear ? record.clearCount : record.playCount) = c.before;
    if (c.clear)
      record.ClearCardGame(c.mode);
    else
      record.PlayCardGame(c.mode);
    EXPECT_EQ(f.Tracked(), c.sent);
    EXPECT_EQ(f.analytics->Names(), c.sent) << "each goes to analytics under the same name";
    EXPECT_EQ(c.clear ? record.clearCount : record.playCount, c.after);
  }
  ASSERT_FALSE(f.analytics->events.empty());
  // The fake was emptied at the start of each case, so this is an event of the last one.
  EXPECT_EQ(f.analytics->events[0].params, (platform::EventParams{{"value", 1}}));
}

TEST(Attribution, TutorialMilestonesGoOutAtEveryOccasion) {
  AttributionFixture f;
  UserAppsFlyerLog record;
  // Each round makes six calls, for the values 0 to 5, but only five of those name a milestone.
  // The second round repeats the first, because tutorial milestones are not held back once sent.
  for (int i = 0; i < 2; ++i)
    for (int v = 0; v <= 5; ++v) record.SendTutorialEvent(static_cast<AppsFlyerTutorialEvent>(v));
  const Names once = {"tutorial_01_quest1", "tutorial_02_quinn50", "tutorial_03_quinn100", "tutorial_04_clear",
                      "tutorial_05_quest2clear"};
  Names twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(f.Tracked(), twice) << "a value outside the five sends nothing";
  EXPECT_EQ(f.analytics->Names(), twice);
}

TEST(Attribution, AppEventsCarryTheirNamesParametersAndTokens) {
  AttributionFixture f;
  f.log().SendEvent(APP_EVENT::FARM_QUEST_3_COMPLETE);
  // Extra arguments become af_param_1 and af_param_2 in call order, with numbers turned into text,
  // so 12 arrives as "12".
  f.log().SendEvent(APP_EVENT::FARM_QUEST, 12);
  f.log().SendEvent(APP_EVENT::TIER_UP, "SPIDER", 7);
  f.log().SendEvent(APP_EVENT::FARM_EVENT, 3051);
  // The placement is lowered and joined to a fixed prefix, giving af_ads_treasure_box.
  f.log().SendEventAds("Treasure_Box");
  // A raw name goes out unchecked against the event table; it merely gets an empty token.
  f.log().SendEvent("not_an_event");
  ASSERT_EQ(f.attribution->tracked.size(), 6u);
  const auto& t = f.attribution->tracked;
  EXPECT_EQ(f.Tracked(), (Names{"st_farm_quest_3_complete", "st_farm_quest", "st_tier_up", "st_farm_event",
                                "af_ads_treasure_box", "not_an_event"}));
  EXPECT_TRUE(t[0].params.empty());
  EXPECT_EQ(t[1].params, (platform::AttributionParams{{"af_param_1", "12"}}));
  EXPECT_EQ(t[2].params, (platform::AttributionParams{{"af_param_1", "SPIDER"}, {"af_param_2", "7"}}));
  EXPECT_EQ(t[3].token, "tok-farm-event");
  EXPECT_EQ(t[5].token, "") << "a name outside the table has no token";
  EXPECT_FALSE(cardstead::AdjustManager::FindEventToken("not_an_event"));
  EXPECT_EQ(cardstead::AdjustManager::FindEventToken("st_farm_event"), "tok-farm-event");
  // The table holds 69 names in total, so adding or removing an event means changing this sum as
  // well.
  EXPECT_EQ(cardstead::AdjustManager::EventNames().size(), 2u + 8u + 12u + 5u + 42u);
  EXPECT_EQ(f.analytics->events.size(), 0u) << "app events go to attribution only";
}

TEST(Attribution, TheDesktopLayerWritesEventsWithTheirTokensAndKeepsTheAppTokenOut) {
  platform::EventsLog log;
  platform::DesktopAttribution attribution(log);
  attribution.Start({"secret-app-token", "production"});
  attribution.TrackEvent("st_tier_up", "tok9", {{"af_param_1", "SPIDER"}, {"af_param_2", "7"}});
  const auto lines = log.RecentLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].find("secret-app-token"), std::string::npos);
  const auto tracked = nlohmann::ordered_json::parse(lines[1]);
  EXPECT_EQ(tracked["sink"], "attribution");
  EXPECT_EQ(tracked["name"], "st_tier_up");
  EXPECT_EQ(tracked["token"], "tok9");
  EXPECT_EQ(tracked["params"].dump(), R"({"af_param_1":"SPIDER","af_param_2":"7"})");
}

}  // namespace

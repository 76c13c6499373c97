/*
 * Tests how the remote configuration turns a database tree into game values, using a fake database
 * whose answers and changes the test hands in. FirebaseDataInit asks for the whole Config tree;
 * the answer arrives on a worker thread and is applied on the main thread at the next engine step.
 * Values are taken group by group and in order, so an error keeps what was read before it, leaves
 * defaults after it and prevents the listeners. The number of listened paths therefore shows
 * whether a read went through: four or none. The fixture's values differ from the defaults, which
 * lets a check tell which of the two is in place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "app/app_manager.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/farm_gates.h"
#include "online/firebase_database_manager.h"
#include "platform/realtime_database.h"
#include "support/test_engine.h"

using cardstead::AppManager;
using cardstead::FirebaseDatabaseManager;
using cardstead::Json;
using platform::DatabaseRead;
using platform::FakeRealtimeDatabase;

namespace {

Json ConfigFixtureTree() {
  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/remote_config/Config.json");
  std::stringstream s;
  s << in.rdbuf();
  return Json::parse(s.str());
}

// The hub and the remote configuration on a fake database; answers come from another thread,
// as the real layer's do.
struct RemoteFixture {
  // Stands before the engine, which is built on its path and has to be gone before the directory
  // is removed.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  std::shared_ptr<FakeRealtimeDatabase> db = std::make_shared<FakeRealtimeDatabase>();
  // Taken while the fixture is built, on the thread that later steps the engine.
  std::thread::id mainThread = std::this_thread::get_id();
  int completions = 0;
  // Once a completion runs on another thread this stays false, whatever later ones do.
  bool completedOnMain = true;

  RemoteFixture() {
    AppManager::Instance();
    // Has to come before FirebaseDataInit, which reads through whatever database is set.
    remote().SetDatabase(db);
    remote().onCompleteConfigData = [this] {
      ++completions;
      completedOnMain = completedOnMain && std::this_thread::get_id() == mainThread;
    };
  }
  FirebaseDatabaseManager& remote() { return *FirebaseDatabaseManager::Instance(); }
  // Answers the read from a worker thread, then steps a frame so the main thread applies it.
  void Answer(DatabaseRead read) {
    // The thread is joined at once, because it refers to the read parameter of this call; the
    // answer is then waiting when the frame steps.
    std::thread([&] { EXPECT_TRUE(db->AnswerRead(std::move(read))); }).join();
    engine.Step();
  }
  // The fields are the fault flag, the error text and the value.
  void AnswerTree(const Json& tree) { Answer({false, "", tree}); }
  // Does not step the engine, so a test can look at the values between the arrival of a change and
  // its application.
  void ChangeFromWorker(const std::string& path, const std::string& key, const Json& value) {
    std::thread([&] { db->Change(path, key, value); }).join();
  }
};

// Applies the untouched fixture and samples each group, so a key that is read wrongly or not at
// all shows up as a default.
TEST(RemoteConfig, EveryGroupOfTheFixtureApplies) {
  RemoteFixture f;
  f.remote().FirebaseDataInit();
  // One read of the root covers all groups; there is no separate request for each.
  ASSERT_EQ(f.db->ReadPaths(), std::vector<std::string>{"Config"});
  EXPECT_FALSE(f.remote()._getConfigData);
  f.AnswerTree(ConfigFixtureTree());
  FirebaseDatabaseManager& r = f.remote();
  EXPECT_TRUE(r._getConfigData);
  EXPECT_TRUE(r._successGetFirebaseData);
  EXPECT_EQ(f.completions, 1);
  EXPECT_TRUE(f.completedOnMain);
  // Main group.
  EXPECT_EQ(r.Lotte_pass_season(), 12);
  EXPECT_EQ(r._randomDeckCoolTime, 4) << "digit strings parse";
  EXPECT_EQ(r._chanceModeSpacing[0], 5) << "[5, 5 + 1) leaves one choice";
  EXPECT_FLOAT_EQ(r.TreasureBoxFirstTime(), 41.5f);
  EXPECT_EQ(r.TreasureStarPrice(), 7);
  EXPECT_EQ(r.WinExp(), 110);
  EXPECT_EQ(r.ResultCoinDoubleAdsCount, 3);
  EXPECT_EQ(r.DailyMissionInitDelay(), 250);
  EXPECT_TRUE(r.AppUpdate());
  EXPECT_EQ(r.AppVersion(), "2.9.5");
  EXPECT_EQ(r._sendPlayInfo[7], 8);
  EXPECT_EQ(r._recommendDelay.three, 12);
  EXPECT_FLOAT_EQ(r._gameRate.freecell, 0.8f);
  // The list from the tree replaces the seven default entries as a whole, leaving two.
  EXPECT_EQ(r._gradeLevelReward, (std::vector<int32_t>{9, 8}));
  ASSERT_TRUE(r._mailBoxes);
  EXPECT_EQ(r._mailBoxes->size(), 1u);
  ASSERT_TRUE(r._mailRepeats);
  // A start at 10 o'clock is kept as seconds of the day, 36000.
  EXPECT_EQ(r._mailRepeats->front().TmStart, 10 * 3600);
  EXPECT_EQ(r.FreeLuckyCount, 5);
  EXPECT_EQ(r._weekendEventRate["s"], 2);
  EXPECT_EQ(r._winsInaRowKeep.max, 7);
  // Shop, event coins, star bank, season, challenge.
  ASSERT_EQ(r._shopItemInfoList.size(), 1u) << "the entry for a newer app version is skipped";
  EXPECT_EQ(r._shopItemInfoList[0].id, 1);
  AppManager& app = *AppManager::Instance();
  EXPECT_EQ(app.UserSeasonEvent().GetEventCoinPercent(cardstead::GAME_MODE::KLONDIKE), 30);
  EXPECT_EQ(app.UserSeasonEvent().GetEventCoinPercent(cardstead::GAME_MODE::SPIDER), 20) << "0 takes the default";
  EXPECT_EQ(app.UserSeasonEvent().limitEventCoinCount, 9);
  EXPECT_TRUE(r._starBankOn);
  EXPECT_EQ(app.UserStarBank().hotTimeEnd, 9);
  EXPECT_EQ(r.SeasonEventType(), 2);
  EXPECT_EQ(r.RewardEventCoin(), 3);
  // Times are in ticks, and the delay ends exactly one day after the event does.
  EXPECT_EQ(app.UserSeasonEventSystemData().delayTime - app.UserSeasonEventSystemData().endTime, cardstead::kTicksPerDay);
  ASSERT_EQ(r.SeasonEventItemList().size(), 1u);
  EXPECT_EQ(r._challengeBaseData.specialStage3cardbonus, 3);
  // The paths are Config/AOS, Config/COMMON, Config/SEASONEVENT_CONFIG and Config/CHALLENGE, and
  // they are listened to only after a read without errors.
  EXPECT_EQ(f.db->ListenedPaths().size(), 4u);
}

// Each case edits a fresh copy of the fixture tree, feeds it in as the answer and checks what was
// kept. The count passed to check is the number of listened paths: 4 means that the read went
// through to its end, 0 that an error cut it short.
TEST(RemoteConfig, EdgeCasesOfTheRead) {
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
    std::function<void(FirebaseDatabaseManager&, size_t listeners)> check;
  };
  const Case cases[] = {
      {"MailBoxCheck false: no one-time gifts, weekly ones still read",
       [](Json& t) { t["AOS"]["MailBoxCheck"] = "FALSE"; },
       [](FirebaseDatabaseManager& r, size_t) {
         EXPECT_FALSE(r._mailBoxes);
         EXPECT_TRUE(r._mailRepeats);
       }},
      {"MailBoxCheck neither true nor false ends the main group",
       [](Json& t) { t["AOS"]["MailBoxCheck"] = "yes"; },
       [](FirebaseDatabaseManager& r, size_t listeners) {
         EXPECT_FALSE(r._mailBoxes);
         // The default: the fixture's 5 is read after the mailbox check, so it is not reached.
         EXPECT_EQ(r.FreeLuckyCount, 2);
         EXPECT_EQ(listeners, 0u);
       }},
      {"SendPlayInfo keeps its first eight numbers",
       [](Json& t) { t["AOS"]["SendPlayInfo"] = "1,2,3,4,5,6,7,8,9"; },
       [](FirebaseDatabaseManager& r, size_t listeners) {
         // Nine numbers are given and the last is dropped without an error, so index 7 holds 8 and
         // the listeners still start.
         EXPECT_EQ(r._sendPlayInfo[7], 8);
         EXPECT_EQ(listeners, 4u);
       }},
      {"a SendPlayInfo piece that is no integer ends the main group there",
       [](Json& t) { t["AOS"]["SendPlayInfo"] = "1,x"; },
       [](FirebaseDatabaseManager& r, size_t listeners) {
         // The default, not the fixture's 4, because this record is read after SendPlayInfo.
         EXPECT_EQ(r._recommendDelay.one, 5);
         EXPECT_EQ(r.AppVersion(), "2.9.5") << "values before the error stay";
         // The leading 1 did parse, but nothing is stored unless the whole text reads.
         EXPECT_EQ(r._sendPlayInfo[0], 0);
         EXPECT_EQ(listeners, 0u);
         // The loading step counts as finished even though the group broke off, so the game does
         // not wait for the limit.
         EXPECT_TRUE(r._getConfigData);
       }},
      {"VERSION_COUNT 50 is not taken at start",
       [](Json& t) { t["SEASONEVENT_CONFIG"]["VERSION_COUNT"] = 50; },
       [](FirebaseDatabaseManager& r, size_t) {
         // The number itself is stored, while the season values that come with it are not. The
         // listener treats 50 differently, as ListenerChangesApplyOnTheMainThread shows.
         EXPECT_EQ(r.versionCount, 50);
         EXPECT_NE(r.RewardEventCoin(), 3);
         EXPECT_TRUE(r.SeasonEventItemList().empty());
       }},
      {"CANUPDATE false takes nothing of the season",
       [](Json& t) { t["SEASONEVENT_CONFIG"]["CANUPDATE"] = false; },
       [](FirebaseDatabaseManager& r, size_t) {
         // Not even the version number is taken, unlike the case above.
         EXPECT_EQ(r.versionCount, 0);
         EXPECT_NE(r.RewardEventCoin(), 3);
       }},
      {"a missing key ends the main group; the groups after it are skipped",
       [](Json& t) { t["AOS"].erase("LoseExp"); },
       [](FirebaseDatabaseManager& r, size_t listeners) {
         EXPECT_EQ(r.WinExp(), 110);
         // The default of 10. WinExp is read before the missing key and therefore has the
         // fixture's 110.
         EXPECT_EQ(r.LoseExp(), 10);
         EXPECT_FALSE(r._starBankOn);
         EXPECT_EQ(listeners, 0u);
       }},
      {"a wrong-typed number gives 0, a record that does not fit ends the group",
       [](Json& t) {
         t["AOS"]["WinExp"] = "ten";
         t["AOS"]["GameRate"] = Json::array({1, 2});
       },
       [](FirebaseDatabaseManager& r, size_t) {
         // A number of the wrong type becomes 0, not the default of 100, and reading goes on to
         // the next key.
         EXPECT_EQ(r.WinExp(), 0);
         EXPECT_FLOAT_EQ(r._gameRate.klondike, 0.7f);
         // The seven defaults: GameRate ended the group before this list was read.
         EXPECT_EQ(r._gradeLevelReward.size(), 7u);
       }},
      {"no shop list and an empty weekly list are no error",
       [](Json& t) {
         t["COMMON"].erase("SHOP_ITEM");
         t["MailBoxRepeat"] = "";
       },
       [](FirebaseDatabaseManager& r, size_t listeners) {
         EXPECT_TRUE(r._shopItemInfoList.empty());
         EXPECT_FALSE(r._mailRepeats);
         // Both omissions count as valid input, so all four listeners start.
         EXPECT_EQ(listeners, 4u);
       }},
      {"shop overrides: broken elements are skipped, the rest reach the table",
       [](Json& t) {
         t["COMMON"]["SHOP_ITEM"] = Json::parse(R"([
           {"id": 1, "ver": "1.0.0", "sdate": "2031-01-01 00:00:00", "sused": 0},
           {"id": 999999, "ver": "1.0.0", "sdate": "", "sused": 1},
           {"id": "three", "ver": "1.0.0", "sdate": "", "sused": 1},
           {"id": 3, "ver": "new", "sdate": "", "sused": 0},
           {"id": 5, "ver": "2.0", "sdate": "2030-01-01T00:00:00", "sused": 12}])");
       },
       [](FirebaseDatabaseManager& r, size_t) {
         // Of the five entries two are kept. An unknown id, an id that is no number and a version
         // that does not read each drop their own entry, without ending the group.
         ASSERT_EQ(r._shopItemInfoList.size(), 2u);
         const cardstead::DataManager& tables = *cardstead::DataManager::Instance();
         using Used = cardstead::ExportShopItem::STORE_USED;
         EXPECT_EQ(tables.GetShopItemById(1)->used, Used::NONE);
         EXPECT_EQ(tables.GetShopItemById(1)->sdate, "2031-01-01 00:00:00");
         EXPECT_EQ(tables.GetShopItemById(3)->used, Used::ALL) << "a version that does not read never applies";
         // The number in sused selects the use: 12 gives AOS_FORCE, just as 0 gives NONE for item
         // 1.
         EXPECT_EQ(tables.GetShopItemById(5)->used, Used::AOS_FORCE);
       }},
      {"a gift with unreadable dates is skipped",
       [](Json& t) { t["MailBox"][0]["DtEnd"] = "soon"; },
       [](FirebaseDatabaseManager& r, size_t) {
         ASSERT_TRUE(r._mailBoxes);
         // The list exists but is empty, so one bad gift is not the same as having no mailbox,
         // where _mailBoxes is unset.
         EXPECT_TRUE(r._mailBoxes->empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, so that values and table overrides set by one do not reach the
    // next.
    RemoteFixture f;
    f.remote().FirebaseDataInit();
    Json tree = ConfigFixtureTree();
    c.edit(tree);
    f.AnswerTree(tree);
    // Completion is reported exactly once, also when a group ended in an error.
    EXPECT_EQ(f.completions, 1);
    c.check(f.remote(), f.db->ListenedPaths().size());
  }
}

TEST(RemoteConfig, LimitFaultAndMissingDatabaseKeepTheDefaults) {
  {
    SCOPED_TRACE("the answer comes after 15 s of game time");
    RemoteFixture f;
    f.remote().FirebaseDataInit();
    // 840 frames are 14 seconds, one short of the limit, so the step must still be open.
    f.engine.Step(14 * 60);
    EXPECT_FALSE(f.remote()._getConfigData);
    // 65 more make 905 frames, just past the 900 of the limit.
    f.engine.Step(65);
    EXPECT_TRUE(f.remote()._getConfigData);
    // The fake still accepts the answer, but the manager no longer takes it: the defaults stay and
    // no listener starts.
    f.AnswerTree(ConfigFixtureTree());
    EXPECT_FALSE(f.remote().AppVersion());
    EXPECT_FALSE(f.remote()._successGetFirebaseData);
    EXPECT_EQ(f.remote().WinExp(), 100);
    EXPECT_TRUE(f.db->ListenedPaths().empty());
    EXPECT_EQ(f.completions, 1);
  }
  {
    SCOPED_TRACE("a faulted read");
    RemoteFixture f;
    f.remote().FirebaseDataInit();
    f.Answer({true, "HTTP 500", nullptr});
    EXPECT_FALSE(f.remote()._successGetFirebaseData);
    EXPECT_FALSE(f.remote()._getConfigData) << "the limit routine ends the step";
    // Completion is reported with the fault, while _getConfigData follows only when the 15 seconds
    // are over.
    EXPECT_EQ(f.completions, 1);
    f.engine.Step(15 * 60 + 5);
    EXPECT_TRUE(f.remote()._getConfigData);
    EXPECT_EQ(f.remote().TreasureStarPrice(), 5);
  }
  {
    SCOPED_TRACE("no database address");
    RemoteFixture f;
    f.db->hasRoot = false;
    f.remote().FirebaseDataInit();
    // Without an address there is nothing to wait for, so the step ends inside the call, before a
    // frame has run.
    EXPECT_TRUE(f.remote()._getConfigData);
    EXPECT_EQ(f.completions, 1);
    EXPECT_TRUE(f.db->ReadPaths().empty());
    f.remote().FirebaseDataInit();
    EXPECT_EQ(f.completions, 1) << "a second start does nothing";
  }
}

// Follows changes from the worker thread to the manager's fields. They are queued on arrival and
// applied at the next step, and only keys that a listener knows have an effect.
TEST(RemoteConfig, ListenerChangesApplyOnTheMainThread) {
  RemoteFixture f;
  f.remote().FirebaseDataInit();
  Json tree = ConfigFixtureTree();
  // A version the start refuses, so the season values are still untouched when the listener
  // receives the same number below.
  tree["SEASONEVENT_CONFIG"]["VERSION_COUNT"] = 50;
  f.AnswerTree(tree);
  FirebaseDatabaseManager& r = f.remote();
  // Sent as a text of digits, which a listener reads as a number just as the first read does.
  f.ChangeFromWorker("Config/AOS", "TreasureStarPrice", "9");
  EXPECT_EQ(r.TreasureStarPrice(), 7) << "nothing changes off the main thread";
  f.engine.Step();
  EXPECT_EQ(r.TreasureStarPrice(), 9);
  struct Change {
    const char *path, *key;
    Json value;
  };
  for (const Change& c : {Change{"Config/AOS", "WinExp", 1}, Change{"Config/AOS", "AppVersion", "9.9"},
                          Change{"Config/COMMON", "FreeLuckyCount", 9}})
    f.ChangeFromWorker(c.path, c.key, c.value);
  f.engine.Step();
  EXPECT_EQ(r.WinExp(), 110) << "keys the listeners do not list wait for the next start";
  EXPECT_EQ(r.AppVersion(), "2.9.5");
  EXPECT_EQ(r.FreeLuckyCount, 5);
  // The season listener takes a version of 49 or more.
  f.ChangeFromWorker("Config/SEASONEVENT_CONFIG", "VERSION_COUNT", 50);
  // The four changes wait together and are applied in one step.
  f.ChangeFromWorker("Config/SEASONEVENT_CONFIG", "REWARDEVENTCOIN", 8);
  f.ChangeFromWorker("Config/CHALLENGE", "BASEDATA", Json{{"specialStage3cardbonus", 12}});
  f.ChangeFromWorker("Config/AOS", "RecommendDelay", "not a record");
  f.engine.Step();
  EXPECT_EQ(r.versionCount, 50);
  EXPECT_EQ(r.RewardEventCoin(), 8);
  // The new value is passed on to the hub's season data, not only kept in the manager.
  EXPECT_EQ(AppManager::Instance()->UserSeasonEventSystemData().rewardEventCoin, 8);
  EXPECT_EQ(r._challengeBaseData.specialStage3cardbonus, 12);
  // Still the 4 from the first read; the bad value brings back no default.
  EXPECT_EQ(r._recommendDelay.one, 4) << "a value that does not fit leaves the field";
}

// Calls the rule functions directly, with no read, so they work on the default tables until the
// test changes one.
TEST(RemoteConfig, RuleFunctions) {
  RemoteFixture f;
  FirebaseDatabaseManager& r = f.remote();
  EXPECT_EQ(FirebaseDatabaseManager::GetChallengeOddsLevel(30), 2);
  // The levels run against the odds: 30 still gives level 2, 31 starts level 1, and 61 lies in
  // level 0.
  EXPECT_EQ(FirebaseDatabaseManager::GetChallengeOddsLevel(31), 1);
  EXPECT_EQ(FirebaseDatabaseManager::GetChallengeOddsLevel(61), 0);
  EXPECT_EQ(FirebaseDatabaseManager::GetChallengeOddsRange(0), "60 ~ 100%");
  EXPECT_EQ(FirebaseDatabaseManager::GetChallengeOddsRange(2), "1 ~ 30%");
  EXPECT_EQ(FirebaseDatabaseManager::GetChallengePoint(cardstead::CHALLENGE_GAME_LEVEL::HARD, 7), 18);

  struct Streak {
    int streak;
    int row;  // -1: none
  };
  // Streaks of 25 and 50 have rows of their own, 100, 200 and 300 share the third, and 75 and 0
  // earn nothing.
  for (const Streak& s : {Streak{25, 0}, Streak{50, 1}, Streak{100, 2}, Streak{200, 2}, Streak{300, 2}, Streak{75, -1},
                          Streak{0, -1}}) {
    auto reward = r.GetWinsinarowReward(s.streak);
    // Both sides use -1 for no reward, so one comparison covers the hits and the misses.
    EXPECT_EQ(reward ? reward->Win : -1, s.row < 0 ? -1 : r._winsinarowReward[s.row].Win) << s.streak;
  }
  // Leaves only the row for 25; a streak of 100 looks for the third row and has to cope with its
  // absence.
  r._winsinarowReward.resize(1);
  EXPECT_FALSE(r.GetWinsinarowReward(100)) << "missing rows count as absent";

  EXPECT_EQ(r.GetSuperLuckyBonus().size(), 4u);
  // The last number is the rate. The star has 0 and cannot be drawn, and a drawn prize does not
  // come again, so the result ends after the coin instead of filling up to four.
  r._superLuckyPrizeRate = {{cardstead::ITEM_TYPE::STAR, 2, 0}, {cardstead::ITEM_TYPE::COIN, 3, 5}};
  EXPECT_EQ(r.GetSuperLuckyBonus().size(), 1u) << "stops when no prize with a rate is left";

  AppManager& app = *AppManager::Instance();
  app.UserLuckyBonus()._isFirstTimeThirdSuperLucky = true;
  r._superLuckyActiveRate = {{1, 5}, {2, 0}};
  EXPECT_FALSE(r.IsSuperLucky()) << "a last rate of 0 is never super";
  // Rates of 0 and 100 settle the outcome whatever the random draw is, so no seed is needed.
  r._superLuckyActiveRate = {{1, 100}};
  EXPECT_TRUE(r.IsSuperLucky());

  // One quest short of the gate, so the banner is refused whatever the turn.
  app.UserFarm().lastBuildID = cardstead::FarmGateFirstQuest(cardstead::FarmGate::AD_TURN_COUNTED) - 1;
  EXPECT_FALSE(r.CheckFullBanner());
  app.UserFarm().lastBuildID = 3;
  std::vector<bool> seen;
  // Past the gate, the first three calls are refused and the fourth says yes.
  for (int i = 0; i < 4; ++i) seen.push_back(r.CheckFullBanner());
  EXPECT_EQ(seen, (std::vector<bool>{false, false, false, true}));
  // A reward ad just shown costs one refusal; the next call says yes at once, with no new run of
  // four.
  r._isRewardAdShow = true;
  EXPECT_FALSE(r.CheckFullBanner());
  EXPECT_TRUE(r.CheckFullBanner());
}

}  // namespace

/*
 * Drives the analytics manager against a recording fake and checks the name, parameter order and
 * values of the events it sends. The fixture gives the hub a known player, freezes UTC at one
 * instant and plugs the fake in, so user id, timestamp and quest can be compared with fixed text.
 * A test then changes the player, the deal or the option it is about, calls a send method and
 * reads the newest recorded event back. Player, options and table are reached through shared
 * instances, so a test sets what it depends on before it sends. The closing test leaves the
 * manager out and writes through the desktop sinks into an events log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/control/control_scene.h"
#include "foundation/date_time.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_crashlytics_manager.h"
#include "platform/analytics.h"

using cardstead::AppManager;
using cardstead::FirebaseAnalyticsManager;
using cardstead::GAME_LEVEL;
using cardstead::GAME_MODE;
using cardstead::GAME_TYPE;
using Funnel = cardstead::FirebaseAnalyticsManager::FUNNEL_NAMES;
using nlohmann::json;

namespace {

// 2026-12-27 13:05:00 UTC.
const int64_t kAfternoon = cardstead::CivilToTicks(2026, 12, 27, 13, 5, 0);

// The hub with a known player, a card screen, and analytics on the recording fake at a fixed time.
struct AnalyticsFixture {
  // Members are built before the constructor body runs, so the player values set there land on top
  // of whatever the scene prepares. The scene also outlives the destructor body, which releases
  // the clock first.
  cardstead::testing_control::ControlScene scene;
  // Shared with the manager through SetAnalytics; the fixture keeps its own reference so tests can
  // read the recorded events.
  std::shared_ptr<platform::FakeAnalytics> fake = std::make_shared<platform::FakeAnalytics>();

  AnalyticsFixture() {
    // Frozen before anything is sent, since the expected stamps are fixed text and a running clock
    // would never match them.
    cardstead::Clock::FreezeUtcForTests(kAfternoon);
    analytics().SetAnalytics(fake);
    auto& user = app().UserInfo();
    // Has to stay the same text as kUser below, which the expected events are compared with.
    user.uid = "S26122713050042";
    // An empty account id makes GetUserID fall back to uid.
    user.pid = "";
    user.os = "Android OS 14";
    // Events report the quest as one more than this, so 4 here is the 5 seen in the expectations.
    user.userFarm.lastBuildID = 4;
    user.item.SetCoin(1200);
    user.item.star = 35;
    user.seasonEvent.eventMoney = 100;
    user.userChallenge.challengePoint = 7;
    // Leaves the four games at the starting rank, which kBronzeRanks spells out.
    user.userGrade.Init();
  }
  // Without this the frozen time would carry over into later tests in the same process.
  ~AnalyticsFixture() { cardstead::Clock::FreezeUtcForTests(std::nullopt); }
  AppManager& app() { return *AppManager::Instance(); }
  FirebaseAnalyticsManager& analytics() { return *FirebaseAnalyticsManager::Instance(); }

  // The last event, its parameter names in order and the parameters as one JSON object.
  const platform::FakeAnalytics::Event& Last() const { return fake->events.back(); }
  // Keeps the order in which the parameters were recorded, so comparing the result with a vector
  // checks order as well as names. It reads through Last(), so at least one event must have been
  // recorded: back() on an empty container is undefined.
  std::vector<std::string> LastNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : Last().params) names.push_back(name);
    return names;
  }
  // Returns the first parameter with that name. A missing one marks the test failed but lets it
  // run on, and the JSON null returned then also differs from the text "null" that events use for
  // a field that does not apply.
  json LastValue(const std::string& name) const {
    for (const auto& [key, value] : Last().params)
      if (key == name) return value;
    ADD_FAILURE() << "no parameter " << name;
    return {};
  }

  // A deal on the table.
  void Deal(GAME_MODE mode, GAME_LEVEL level, GAME_TYPE type) {
    scene.game->SetGameMode(mode);
    scene.game->SetGameLevel(level);
    scene.game->SetGameType(type);
    auto& record = scene.game->playRecordData();
    record.gameKey = "0f8c7a52-91d4-4c33-b7f2-3c1e5a9d2b10";
    record.gameShuffleNumber = 4321;
    // Reported as TS 95: the fraction is dropped, where rounding would have given 96.
    record.playTime = 95.75f;
    record.moveCount = 58;
    record.itemMagic = 1;
    record.itemHint = 2;
    record.itemUndo = 3;
    // Comes out as Ad_gift 1 in game_end.
    record.treasureBox.treasureBoxGet = 1;
    // The manager takes the deal from currentGame. Without this line the deal fields would go out
    // blank, as the case with no current game below shows.
    scene.manager->currentGame = scene.game;
  }
};

const std::string kUser = "S26122713050042";
const std::string kStamp = "2026-12-27 13:05:00 UTC";
// One rank per game, in the order Klondike, Spider, Pyramid, FreeCell.
const std::string kBronzeRanks = "b_5, b_5, b_5, b_5";

TEST(Analytics, GameStartAndEndCarryTheirParametersInOrder) {
  AnalyticsFixture f;
  // Sent as continue_win in both events; with no current game that field is 0 instead.
  f.app().UserPlay().s_winningStreak = 6;
  // Appears as hand "L" in both events. The deals of the next test leave the layout alone and get
  // "R".
  f.app().UserOption().game_layout[1] = cardstead::TABLE_LAYOUT_POSITION::Left;
  f.Deal(GAME_MODE::SPIDER, GAME_LEVEL::HARD, GAME_TYPE::GENERAL);

  f.analytics().SendGameStart();
  EXPECT_EQ(f.Last().name, "game_start");
  EXPECT_EQ(f.LastNames(), (std::vector<std::string>{"user_id", "start_dt", "play_key", "quest", "Deck_No", "PS",
                                                     "rank", "game_type", "klondike_mode", "spider_mode",
                                                     "pyramid_mode", "freecell_mode", "challenge_mode", "coin_own",
                                                     "hand", "continue_win"}));
  // Values are collected without their names, so this comparison is by position and relies on the
  // name check just above to say which value is which.
  json values = json::array();
  for (const auto& [name, value] : f.Last().params) values.push_back(value);
  // Traced from the fixture: lastBuildID 4 gives quest 5, gameShuffleNumber 4321 is Deck_No, and a
  // HARD Spider deal fills spider_mode with "6". The other mode fields hold the text "null", not a
  // JSON null.
  EXPECT_EQ(values, json::parse(R"(["S26122713050042", "2026-12-27 13:05:00 UTC",
      "0f8c7a52-91d4-4c33-b7f2-3c1e5a9d2b10", 5, 4321, 1, "b_5, b_5, b_5, b_5", "s", "null", "6", "null", "null",
      "null", 1200, "L", 6])"));

  // The second argument is the coin balance to report: coin_own is 1000 here although the player
  // holds 1200. 150 and 4 go out as get_coin and get_star, and the last flag becomes
  // Ad_pointdouble 1.
  f.analytics().SendGameEnd(true, 1000, 150, 4, true);
  EXPECT_EQ(f.Last().name, "game_end");
  EXPECT_EQ(f.LastNames(),
            (std::vector<std::string>{"user_id", "end_dt", "play_key", "quest", "Deck_No", "PS", "TS", "rank",
                                      "complete", "game_type", "klondike_mode", "spider_mode", "pyramid_mode",
                                      "freecell_mode", "challenge_mode", "get_coin", "coin_own", "get_star",
                                      "total_action", "Item_M", "Item_H", "Item_U", "Ad_gift", "Ad_pointdouble",
                                      "hand", "continue_win"}));
  values = json::array();
  for (const auto& [name, value] : f.Last().params) values.push_back(value);
  // The counters come from the play record: moveCount 58 is total_action, and magic 1, hint 2 and
  // undo 3 keep that order as Item_M, Item_H and Item_U.
  EXPECT_EQ(values, json::parse(R"(["S26122713050042", "2026-12-27 13:05:00 UTC",
      "0f8c7a52-91d4-4c33-b7f2-3c1e5a9d2b10", 5, 4321, 1, 95, "b_5, b_5, b_5, b_5", "C", "s", "null", "6", "null",
      "null", "null", 150, 1000, 4, 58, 1, 2, 3, 1, 1, "L", 6])"));

  // With -1 as the balance the player's current 1200 coins are read instead. The two flags turn
  // into different types: the result becomes the text "C" or "F", the doubling a number 1 or 0.
  f.analytics().SendGameEnd(false, -1, 0, 0, false);
  EXPECT_EQ(f.LastValue("coin_own"), 1200) << "a negative origin reports the coins now";
  EXPECT_EQ(f.LastValue("complete"), "F");
  EXPECT_EQ(f.LastValue("Ad_pointdouble"), 0);
}

TEST(Analytics, TheDealKindFieldsFollowTheGameLevelAndChallengeGroup) {
  struct Case {
    GAME_MODE mode;
    GAME_LEVEL level;
    GAME_TYPE type;
    // Empty means the manager has no challenge group at all, which is not the same as a group with
    // an empty game list.
    std::optional<cardstead::CHALLENGE_GROUP> group;
    // Counts from zero while the reported name counts from one: CLASSIC with index 1 is sent as
    // "classic2".
    int groupIdx;
    // NONE leaves the group's game list empty, and a ROTATION group then reports "null" instead of
    // a name such as "game_p".
    GAME_MODE rotationGame;
    const char* gameType;
    std::vector<std::string> modes;  // klondike, spider, pyramid, freecell
    const char* challenge;
  };
  using G = cardstead::CHALLENGE_GROUP;
  // The same level has a different code in each game: EASY is "1" in Klondike, "3" in Pyramid and
  // "5" in Spider and FreeCell, and MASTER is "l", "c" or "h". Pyramid runs downwards, from "3"
  // for EASY to "1" for HARD. A challenge deal sends game_type "c" but still fills the mode field
  // of the game being played, and a challenge deal without a group reports "null" as its
  // challenge.
  const std::vector<Case> cases = {
      {GAME_MODE::KLONDIKE, GAME_LEVEL::EASY, GAME_TYPE::GENERAL, {}, 0, GAME_MODE::NONE, "k", {"1", "null", "null", "null"}, "null"},
      {GAME_MODE::KLONDIKE, GAME_LEVEL::MASTER, GAME_TYPE::GENERAL, {}, 0, GAME_MODE::NONE, "k", {"l", "null", "null", "null"}, "null"},
      {GAME_MODE::SPIDER, GAME_LEVEL::MASTER, GAME_TYPE::GENERAL, {}, 0, GAME_MODE::NONE, "s", {"null", "c", "null", "null"}, "null"},
      {GAME_MODE::PYRAMID, GAME_LEVEL::EASY, GAME_TYPE::GENERAL, {}, 0, GAME_MODE::NONE, "p", {"null", "null", "3", "null"}, "null"},
      {GAME_MODE::PYRAMID, GAME_LEVEL::HARD, GAME_TYPE::GENERAL, {}, 0, GAME_MODE::NONE, "p", {"null", "null", "1", "null"}, "null"},
      {GAME_MODE::FREECELL, GAME_LEVEL::MASTER, GAME_TYPE::GENERAL, {}, 0, GAME_MODE::NONE, "f", {"null", "null", "null", "h"}, "null"},
      {GAME_MODE::FREECELL, GAME_LEVEL::NONE, GAME_TYPE::GENERAL, {}, 0, GAME_MODE::NONE, "f", {"null", "null", "null", "null"}, "null"},
      {GAME_MODE::KLONDIKE, GAME_LEVEL::HARD, GAME_TYPE::CHALLENGE, G::CLASSIC, 1, GAME_MODE::NONE, "c", {"3", "null", "null", "null"}, "classic2"},
      {GAME_MODE::SPIDER, GAME_LEVEL::EASY, GAME_TYPE::CHALLENGE, G::SPECIAL, 0, GAME_MODE::NONE, "c", {"null", "5", "null", "null"}, "random"},
      {GAME_MODE::PYRAMID, GAME_LEVEL::EASY, GAME_TYPE::CHALLENGE, G::ROTATION, 0, GAME_MODE::PYRAMID, "c", {"null", "null", "3", "null"}, "game_p"},
      {GAME_MODE::PYRAMID, GAME_LEVEL::EASY, GAME_TYPE::CHALLENGE, G::ROTATION, 0, GAME_MODE::NONE, "c", {"null", "null", "3", "null"}, "null"},
      {GAME_MODE::FREECELL, GAME_LEVEL::EASY, GAME_TYPE::CHALLENGE, G::MASTER, 0, GAME_MODE::NONE, "c", {"null", "null", "null", "5"}, "master"},
      {GAME_MODE::KLONDIKE, GAME_LEVEL::EASY, GAME_TYPE::CHALLENGE, {}, 0, GAME_MODE::NONE, "c", {"1", "null", "null", "null"}, "null"},
  };
  AnalyticsFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gameType) + " " + c.challenge);
    f.Deal(c.mode, c.level, c.type);
    // The fixture is shared by the cases, so a case without a group would otherwise inherit the
    // one set by the case before it.
    f.scene.manager->challengeGroup.reset();
    if (c.group) {
      cardstead::CChallengeGroup group;
      group.group = *c.group;
      group.idx = c.groupIdx;
      if (c.rotationGame != GAME_MODE::NONE) {
        cardstead::CChallengeGameData game;
        game.gameMode = c.rotationGame;
        group.gameList.push_back(game);
      }
      f.scene.manager->challengeGroup = group;
    }
    f.analytics().SendGameStart();
    EXPECT_EQ(f.LastValue("game_type"), c.gameType);
    EXPECT_EQ(f.LastValue("klondike_mode"), c.modes[0]);
    EXPECT_EQ(f.LastValue("spider_mode"), c.modes[1]);
    EXPECT_EQ(f.LastValue("pyramid_mode"), c.modes[2]);
    EXPECT_EQ(f.LastValue("freecell_mode"), c.modes[3]);
    EXPECT_EQ(f.LastValue("challenge_mode"), c.challenge);
    EXPECT_EQ(f.LastValue("hand"), "R");
  }

  // With no current game the event still goes out, but its deal fields are empty strings and zero,
  // not the text "null" used for a mode that does not apply.
  f.scene.manager->currentGame = nullptr;
  f.analytics().SendGameStart();
  EXPECT_EQ(f.LastValue("game_type"), "");
  EXPECT_EQ(f.LastValue("hand"), "");
  EXPECT_EQ(f.LastValue("continue_win"), 0);
  EXPECT_EQ(f.LastValue("play_key"), "");
}

TEST(Analytics, CurrencyLogReportsTheBalancesAfterOrBeforeTheChange) {
  struct Case {
    // Chooses between SendCurrencyMinus and SendCurrency, which take the same arguments and differ
    // in the balances they report.
    bool minus;
    bool get;
    int coin, star, cp, cb;
    // Listed as coin, star, cb, cp, whereas the send methods take cp before cb. Mixing up the two
    // orders would swap 40 and 3 in the rows below.
    json cur;  // cur_coin, cur_star, cur_cb, cur_cp
  };
  // The plain call reports the balances as they stand. The minus call subtracts the deltas first:
  // 1200 - 200 = 1000, 35 - 5 = 30, 100 - 40 = 60 and 7 - 3 = 4. Negative deltas therefore raise
  // the figures, 1200 + 300 = 1500 and 35 + 10 = 45, and zero deltas leave 100 and 7.
  const std::vector<Case> cases = {
      {false, true, 200, 5, 3, 40, json::array({1200, 35, 100, 7})},
      {true, true, 200, 5, 3, 40, json::array({1000, 30, 60, 4})},
      {true, false, -300, -10, 0, 0, json::array({1500, 45, 100, 7})},
  };
  // One player serves the three rows: sending only reports balances and does not change them, so
  // each row starts from 1200 coins again.
  AnalyticsFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minus ? "minus" : "plain");
    if (c.minus)
      f.analytics().SendCurrencyMinus("stage", c.get, c.coin, c.star, c.cp, c.cb);
    else
      f.analytics().SendCurrency("stage", c.get, c.coin, c.star, c.cp, c.cb);
    EXPECT_EQ(f.Last().name, "currency_log");
    EXPECT_EQ(f.LastNames(), (std::vector<std::string>{"user_id", "delta_dt", "quest", "rank", "trans", "cur_coin",
                                                       "delta_coin", "cur_star", "delta_star", "cur_cb", "delta_cb",
                                                       "cur_cp", "delta_cp", "in_out"}));
    EXPECT_EQ(f.LastValue("user_id"), kUser);
    EXPECT_EQ(f.LastValue("delta_dt"), kStamp);
    EXPECT_EQ(f.LastValue("quest"), 5);
    EXPECT_EQ(f.LastValue("rank"), kBronzeRanks);
    // The flag picks the word only. The sign of the deltas does not follow from it.
    EXPECT_EQ(f.LastValue("trans"), c.get ? "get" : "use");
    EXPECT_EQ(json::array({f.LastValue("cur_coin"), f.LastValue("cur_star"), f.LastValue("cur_cb"),
                           f.LastValue("cur_cp")}),
              c.cur);
    // Deltas go out exactly as passed, so -300 stays -300 even in the minus event.
    EXPECT_EQ(json::array({f.LastValue("delta_coin"), f.LastValue("delta_star"), f.LastValue("delta_cb"),
                           f.LastValue("delta_cp")}),
              json::array({c.coin, c.star, c.cb, c.cp}));
    EXPECT_EQ(f.LastValue("in_out"), "stage");
  }
}

TEST(Analytics, EventLogAndSignUpCarryTheirParametersInOrder) {
  {
    // The inner block destroys this fixture before the loop below builds its own, so two scenes
    // never exist at once.
    AnalyticsFixture f;
    f.analytics().SendEventLog("lobby_store");
    EXPECT_EQ(f.Last().name, "EVENT_LOG");
    EXPECT_EQ(f.Last().params, (platform::EventParams{{"user_id", kUser}, {"delta_dt", kStamp}, {"quest", 5},
                                                      {"Event", "lobby_store"}}));
  }

  struct Case {
    const char* os;
    const char* method;
  };
  // Letter case does not matter for iOS, as "IOS" also gives Apple. Google is the fallback and
  // covers an empty name and "macOS", which ends in the same two letters but is not iOS.
  for (const Case& c : {Case{"Android OS 14", "Google"}, Case{"iOS 17.2", "Apple"}, Case{"IOS", "Apple"},
                        Case{"", "Google"}, Case{"macOS", "Google"}}) {
    SCOPED_TRACE(c.os);
    AnalyticsFixture g;
    // Replaces the Android name that the fixture has just set.
    g.app().UserInfo().os = c.os;
    g.analytics().SendSignup();
    EXPECT_EQ(g.Last().name, "sign_up");
    EXPECT_EQ(g.Last().params,
              (platform::EventParams{{"user_id", kUser}, {"reg_dt", kStamp}, {"method", c.method}}));
  }
}

TEST(Analytics, TimeStampsUseThe24HourClockAndTheUserIdSkipsABlankAccount) {
  struct Stamp {
    int hour, minute;
    const char* text;
  };
  // The times are picked to tell a 24-hour clock from a 12-hour one: 13:05 must not turn into
  // 01:05, half past midnight must read 00:30 and not 12:30, and noon stays 12:00.
  for (const Stamp& s : {Stamp{13, 5, "2026-12-27 13:05:00 UTC"}, Stamp{0, 30, "2026-12-27 00:30:00 UTC"},
                         Stamp{12, 0, "2026-12-27 12:00:00 UTC"}, Stamp{23, 59, "2026-12-27 23:59:00 UTC"}})
    EXPECT_EQ(FirebaseAnalyticsManager::FormatTime(cardstead::CivilToTicks(2026, 12, 27, s.hour, s.minute, 0)), s.text);

  struct Account {
    std::optional<std::string> pid;
    std::string id;
  };
  AnalyticsFixture f;
  // A missing, an empty and a whitespace-only account id count as blank, and the uid is used
  // instead. The whitespace case fails if the check is reduced to a plain test for emptiness.
  for (const Account& a : {Account{std::nullopt, kUser}, Account{"", kUser}, Account{"  \t ", kUser},
                           Account{"g1234567890", "g1234567890"}}) {
    f.app().UserInfo().pid = a.pid;
    EXPECT_EQ(f.analytics().GetUserID(), a.id);
  }
}

TEST(Analytics, RankNamesEachGameGradeAndLevel) {
  AnalyticsFixture f;
  auto& grades = f.app().UserGrade();
  grades._spiderLevelId = 8;     // silver, level 3
  grades._pyramidLevelId = 33;   // ace, level 3
  grades._freecellLevelId = 16;  // platinum, level 1
  // The number falls as the id rises within a grade, and the values fit five ids to a grade. For
  // id 8, (8 - 1) % 5 = 2 and 5 - 2 gives s_3; for id 16 the remainder is 0, which gives p_5. NONE
  // asks for the four ranks joined in one string.
  EXPECT_EQ(f.analytics().GetRank(GAME_MODE::NONE), "b_5, s_3, a_3, p_5");
  EXPECT_EQ(f.analytics().GetRank(GAME_MODE::SPIDER), "s_3");
  EXPECT_EQ(f.analytics().GetRank(GAME_MODE::PYRAMID), "a_3");
  EXPECT_EQ(f.analytics().GetRank(GAME_MODE::MAX), "b_5") << "another mode gives Klondike's";
  // Moves two games back to the first id while Spider keeps id 8, which shows that each position
  // in the string follows its own game.
  grades._pyramidLevelId = grades._freecellLevelId = 1;
  EXPECT_EQ(f.analytics().GetRank(GAME_MODE::NONE), "b_5, s_3, b_5, b_5");
}

TEST(Analytics, FunnelStepsGoOutOnceEachAndOnlyRising) {
  AnalyticsFixture f;
  struct Call {
    Funnel funnel;
    int page;
    int sentStep;  // -1: nothing sent
  };
  // The flow's page is added to its first step, so pages 0, 1 and 2 send 101, 102 and 103. Going
  // back to page 1 would be 102 again, below the stored 103, and nothing is sent. Gaps are
  // allowed: quest1_start jumps straight to 300.
  const std::vector<Call> calls = {
      {Funnel::sign_up, 0, 0},
      {Funnel::sign_up, 0, -1},
      {Funnel::bob_scenario_flow, 0, 101},
      {Funnel::bob_scenario_flow, 1, 102},
      {Funnel::bob_scenario_flow, 2, 103},
      {Funnel::bob_scenario_flow, 1, -1},
      {Funnel::bob_scenario_start, 0, -1},
      {Funnel::quest1_start, 0, 300},
  };
  const int64_t sidBefore = f.app().UserInfo().sid;
  for (const Call& c : calls) {
    // Counted before each call, since a dropped step shows only as an unchanged number of events.
    const size_t before = f.fake->events.size();
    f.analytics().SendFunnel(c.funnel, c.page);
    if (c.sentStep < 0) {
      EXPECT_EQ(f.fake->events.size(), before) << "page " << c.page;
      // The checks below read the newest event, which after a dropped step would still be an
      // earlier one.
      continue;
    }
    // Stops the test on a mismatch, because Last() would then describe the wrong event or none.
    ASSERT_EQ(f.fake->events.size(), before + 1);
    EXPECT_EQ(f.Last().name, "Onboarding");
    EXPECT_EQ(f.Last().params,
              (platform::EventParams{{"user_id", kUser}, {"reg_dt", kStamp}, {"step_num", c.sentStep},
                                     {"funnel_name", std::string(cardstead::EnumName(c.funnel).value())}}));
    // The stored step is what later calls are measured against, so it has to move with each step
    // sent.
    EXPECT_EQ(f.app().Usertutorial()._onboardingStep, c.sentStep);
  }
  // sid goes up by one for each step sent. The calls above send 0, 101, 102, 103 and 300, which
  // makes five; the three dropped ones save nothing.
  EXPECT_EQ(f.app().UserInfo().sid, sidBefore + 5) << "every step sent was saved first";
}

TEST(Analytics, StartLogsLoginOnceAndTheCrashReporterIsMarkedOnce) {
  AnalyticsFixture f;
  f.analytics().SendLog("RETRY", {{"value", 1}});
  // Only the first call switches collection on and logs the login. The second must do nothing, or
  // the login would be counted twice.
  f.analytics().FirebaseAnalyticeInit();
  f.analytics().FirebaseAnalyticeInit();
  EXPECT_EQ(f.fake->Names(), (std::vector<std::string>{"RETRY", "login"})) << "events go out before the start too";
  EXPECT_TRUE(f.fake->collectionEnabled);
  EXPECT_EQ(f.fake->collectionCalls, 1);
  EXPECT_TRUE(f.fake->events.back().params.empty());

  auto crash = std::make_shared<platform::FakeCrashReporter>();
  auto& crashlytics = *cardstead::FirebaseCrashlyticsManager::Instance();
  // The fake has to be in place before the first init, because the mark goes to whichever reporter
  // is set at that moment.
  crashlytics.SetCrashReporter(crash);
  crashlytics.FirebaseCrashlyticsInit();
  crashlytics.FirebaseCrashlyticsInit();
  EXPECT_TRUE(crashlytics._isInit);
  EXPECT_EQ(crash->initialised, 1);
}

TEST(Analytics, NamedAndVirtualCurrencyEventsCarryTheirParameters) {
  using cardstead::VIRTUALCURRENCY_PLACEMENT;
  using cardstead::VIRTUALCURRENCY_SOURCE;
  using cardstead::VIRTUALCURRENCY_SPEND_DESCRIPTION;
  struct Case {
    // Holds the call to make, so events with quite different arguments can share one loop.
    std::function<void(FirebaseAnalyticsManager&)> send;
    std::string name;
    platform::EventParams params;
  };
  // Earn events carry a placement and a source, spend events an item name, and both end with the
  // currency. Enumerators are sent under their own spelling, so renaming one changes the reported
  // value. Quest, mission and tier logs put their numbers into the event name, as in
  // SPECIAL_MISSION_3_7, and send a constant value of 1.
  const std::vector<Case> cases = {
      {[](auto& a) { a.SendEarnVirtualCurrencyStar(3, VIRTUALCURRENCY_PLACEMENT::luckybonus_result, VIRTUALCURRENCY_SOURCE::ads); },
       "earn_virtual_currency",
       {{"virtual_currency_name", "star"}, {"value", 3}, {"placement", "luckybonus_result"}, {"source", "ads"}, {"currency", "USD"}}},
      {[](auto& a) { a.SendEarnVirtualCurrencyPoint(2, VIRTUALCURRENCY_PLACEMENT::delivery_reward, VIRTUALCURRENCY_SOURCE::ingame); },
       "earn_virtual_currency",
       {{"virtual_currency_name", "point"}, {"value", 2}, {"placement", "delivery_reward"}, {"source", "ingame"}, {"currency", "USD"}}},
      {[](auto& a) { a.SendSpendVirtualCurrencyStar(5, VIRTUALCURRENCY_SPEND_DESCRIPTION::challenge_inifinity); },
       "spend_virtual_currency",
       {{"virtual_currency_name", "star"}, {"value", 5}, {"item_name", "challenge_inifinity"}, {"currency", "USD"}}},
      {[](auto& a) { a.SendSpendVirtualCurrencyPoint(9, "FRONT_Meadow"); },
       "spend_virtual_currency",
       {{"virtual_currency_name", "point"}, {"value", 9}, {"item_name", "FRONT_Meadow"}, {"currency", "USD"}}},
      {[](auto& a) { a.SendLogItemId(FirebaseAnalyticsManager::EVENT_CARDPURCHASE, 1042); }, "CARD_PURCHASE", {{"item_id", 1042}}},
      {[](auto& a) { a.SendQuestLog(12); }, "QUEST_12", {{"value", 1}}},
      {[](auto& a) { a.SendSpecialMissionLog(3, 7); }, "SPECIAL_MISSION_3_7", {{"value", 1}}},
      {[](auto& a) { a.SendTierLog("SPIDER", 11); }, "SPIDER_11", {{"value", 1}}},
      {[](auto& a) { a.SendLog("RATE", "ratio", 0.25); }, "RATE", {{"ratio", 0.25}}},
  };
  AnalyticsFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.send(f.analytics());
    EXPECT_EQ(f.Last().name, c.name);
    EXPECT_EQ(f.Last().params, c.params);
  }
}

TEST(Analytics, TheDesktopLayersWriteToTheEventsLog) {
  // Both sinks below write to this one log; the sink field of a line tells them apart.
  platform::EventsLog log;
  platform::DesktopAnalytics analytics(log);
  platform::DesktopCrashReporter crash(log);
  analytics.LogEvent("game_start", {{"user_id", "S1"}, {"Deck_No", 12}});
  crash.MarkInitialised();
  const auto lines = log.RecentLines();
  ASSERT_EQ(lines.size(), 2u);
  // Parsed as ordered_json because plain json sorts its keys, which would put Deck_No before
  // user_id and hide the order being checked.
  const auto first = nlohmann::ordered_json::parse(lines[0]);
  EXPECT_EQ(first["sink"], "analytics");
  EXPECT_EQ(first["name"], "game_start");
  EXPECT_EQ(first["params"].dump(), R"({"user_id":"S1","Deck_No":12})") << "parameters keep their order";
  EXPECT_EQ(json::parse(lines[1])["sink"], "crash");
}

}  // namespace

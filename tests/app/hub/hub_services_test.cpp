/*
 * Exercises the hub's rules that combine player records with remote values, the clock, the farm,
 * popups and other managers. The tests share one pattern: start a hub, put records and remote
 * values into a known state, call one AppManager method, then check its answer together with the
 * record, sid or probe it should have touched. Several of the queries also write, for example by
 * starting a season or storing a deadline, so the order of calls within a test matters.
 * Table-driven tests mostly build a new hub per row for this reason.
 */
#include <gtest/gtest.h>

#include "app/device/native_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "engine/core/prefs.h"
#include "engine/render/screen.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "foundation/farm_gates.h"
#include "hub_fixture.h"
#include "lobby/ui_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_touch_effect.h"

using cardstead::AppManager;
using cardstead::FirebaseDatabaseManager;
using cardstead::SEASON_EVENT_TYPE;
using cardstead::UIPopupBase;

namespace {

// Clock values in these tests are in ticks, so time offsets are multiples of this.
constexpr int64_t kHour = cardstead::kTicksPerHour;

// A review is asked for once the quest count reaches the stored threshold, and asking moves the
// threshold on by four: at quest 3 with threshold 3 it becomes 7. The other rows each break one
// condition and must leave the threshold at 3, so that a refused request does not use up the
// chance.
TEST(HubServices, StoreReviewFromTheThresholdThenEveryFourQuests) {
  struct Case {
    const char* name;
    bool done;
    int recordQuest;
    bool farmScene, nextBuilding;
    int farmQuest;
    bool asked;
    int64_t threshold;
  };
  // Taken from the farm gate table, so the case follows the gate if its quest is moved.
  constexpr int kReviewHeld = cardstead::FarmGateFirstQuest(cardstead::FarmGate::REVIEW_HELD);
  const Case cases[] = {
      {"below the threshold", false, 2, true, true, 2, false, 3},
      {"at the threshold", false, 3, true, true, 3, true, 7},
      {"quest 16 never asks", false, kReviewHeld, true, true, kReviewHeld, false, 3},
      {"review done", true, 5, true, true, 5, false, 3},
      {"every quest built", false, 5, true, false, 5, false, 3},
      {"no farm scene", false, 5, false, false, 5, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hub_test::HubFixture hub;
    AppManager& app = hub.app();
    EXPECT_EQ(app.UserPlay().nextReviewOpenQuest, 3) << "a new player's threshold";
    app.UserPlay().isReviewComplete = c.done;
    // The quest number lives both in the saved record and in the farm scene's manager; the rows
    // set the two alike.
    app.UserFarm().lastBuildID = c.recordQuest;
    if (c.farmScene) {
      cardstead::FarmManager* farm = cardstead::FarmManager::Instance();
      farm->lastBuildID = c.farmQuest;
      // Null stands for a farm with nothing left to build.
      farm->nextBuildObject =
          c.nextBuilding ? engine::GameObject::Create("next_build")->AddComponent<cardstead::AgObject>() : nullptr;
    }
    EXPECT_EQ(app.CheckOpenReview(), c.asked);
    EXPECT_EQ(app.UserPlay().nextReviewOpenQuest, c.threshold);
  }
  hub_test::HubFixture hub;
  hub.app().SetReviewComplete();
  EXPECT_TRUE(hub.app().UserPlay().isReviewComplete);
}

// A season earns event money between start and end, but its date stays valid for 24 hours more: in
// each row the tail is the end plus 24 hours, such as -1 and 23. The check itself changes data.
// While valid, it replaces the old season with the current one and saves; otherwise it clears the
// init flag, keeps the money and does not save.
TEST(HubServices, SeasonWindowAndItsOneDayTail) {
  struct Case {
    const char* name;
    int64_t startFromNow, endFromNow, delayFromNow;
    SEASON_EVENT_TYPE current;
    bool earns, valid;
  };
  const Case cases[] = {
      {"running", -kHour, kHour, 25 * kHour, SEASON_EVENT_TYPE::FESTIVAL, true, true},
      {"ended, tail running", -48 * kHour, -kHour, 23 * kHour, SEASON_EVENT_TYPE::NONE, false, true},
      {"not started", kHour, 2 * kHour, 26 * kHour, SEASON_EVENT_TYPE::NONE, false, false},
      {"tail over", -72 * kHour, -48 * kHour, -24 * kHour, SEASON_EVENT_TYPE::NONE, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hub_test::HubFixture hub;
    AppManager& app = hub.app();
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    // Read once, so the three times share a base; the nearest limit is an hour away, far more than
    // the test takes.
    const int64_t now = AppManager::Now();
    remote->SeasonStart = now + c.startFromNow;
    remote->SeasonEnd = now + c.endFromNow;
    remote->SeasonDelayTime = now + c.delayFromNow;
    // A leftover season of another type with money in it, which makes a restart of the season
    // visible in the type and the amount.
    app.UserSeasonEvent().type = SEASON_EVENT_TYPE::VALENTINES;
    app.UserSeasonEvent().eventMoney = 40;
    app.UserSeasonEvent().isEventInit = true;
    // Taken before the checks, because the date check may save.
    const int64_t sid = app.UserInfo().sid;

    EXPECT_EQ(app.CurrentSeasonEvent(), c.current);
    EXPECT_EQ(app.IsGetEventMoney(), c.earns);
    EXPECT_EQ(app.IsEventDateValidate(), c.valid);
    if (c.valid) {
      EXPECT_EQ(app.UserSeasonEvent().type, SEASON_EVENT_TYPE::FESTIVAL) << "started for this build's season";
      EXPECT_EQ(app.UserSeasonEvent().eventMoney, 0);
      EXPECT_TRUE(app.UserSeasonEvent().isEventInit);
      EXPECT_EQ(app.UserInfo().sid, sid + 1) << "and saved";
      EXPECT_TRUE(app.IsEventDateValidate());
      EXPECT_EQ(app.UserInfo().sid, sid + 1) << "a started season is not started again";
    } else {
      EXPECT_FALSE(app.UserSeasonEvent().isEventInit);
      EXPECT_EQ(app.UserSeasonEvent().eventMoney, 40);
      EXPECT_EQ(app.UserInfo().sid, sid) << "not saved";
    }
  }
}

// The offer appears when the deciding group is complete, and the first look fixes its deadline.
// That deadline is held in a field and, as text, under a read key in the system record. The field
// is lost on restart and refilled from the key, so closing the app does not extend the offer.
TEST(HubServices, LimitedChallengePackageDeadlineIsStoredAndSurvivesARestart) {
  hub_test::HubFixture hub;
  // Replaces the whole round with one group in the given state, so that the test can move between
  // states without playing.
  auto classic = [&](cardstead::CHALLENGE_GROUP_STATE state) {
    // The first group with four unplayed group games: its state decides.
    cardstead::CChallengeGroup group;
    group.state = state;
    for (int i = 0; i < 4; ++i)
      group.gameList.emplace_back(i, cardstead::GAME_MODE(i), cardstead::CHALLENGE_GAME_LEVEL::EASY, 1, true,
                                  cardstead::GAME_LEVEL::EASY, 70, 4, 0);
    hub.app().UserChallenge().firstData.version = cardstead::CChallengeData::CHALLENGE_VERSION;
    hub.app().UserChallenge().firstData.groupList = {group};
  };
  // A new player has no groups at all, which must count as not visible.
  EXPECT_FALSE(hub.app().IsChallengePackageVisible(false)) << "no round yet";
  classic(cardstead::CHALLENGE_GROUP_STATE::JOIN);
  EXPECT_FALSE(hub.app().IsChallengePackageVisible(false));
  EXPECT_FALSE(hub.app().UserSystem().HasReadKey(AppManager::ChallengeLimitedTimeKey));

  classic(cardstead::CHALLENGE_GROUP_STATE::COMPLETE);
  const int64_t before = AppManager::NowUTC();
  EXPECT_TRUE(hub.app().IsChallengePackageVisible(false));
  const int64_t deadline = hub.app().ChallengePackageLimitedTimeUTC;
  // The deadline is the clock at the moment of the call plus two hours; readings before and after
  // the call enclose it without needing an exact time.
  EXPECT_GE(deadline, before + 2 * kHour);
  EXPECT_LE(deadline, AppManager::NowUTC() + 2 * kHour);
  EXPECT_EQ(hub.app().UserSystem().GetReadKey(AppManager::ChallengeLimitedTimeKey), std::to_string(deadline));
  // Setting the read key changes memory only; without this save, the restart would not find the
  // deadline.
  hub.app().UserInfoSave();

  hub.Restart();
  EXPECT_EQ(hub.app().ChallengePackageLimitedTimeUTC, 0) << "not loaded yet";
  EXPECT_TRUE(hub.app().IsChallengePackageVisible(true));
  EXPECT_EQ(hub.app().ChallengePackageLimitedTimeUTC, deadline) << "the stored deadline, not a new 12-hour one";

  hub.app().UserSystem().SetReadKey(AppManager::ChallengeLimitedTimeKey, std::to_string(before - 1));
  // Zero means not loaded, so the next check takes the expired deadline from the key instead of
  // using the field.
  hub.app().ChallengePackageLimitedTimeUTC = 0;
  EXPECT_FALSE(hub.app().IsChallengePackageVisible(false)) << "deadline passed";

  // A purchase hides the offer whatever its deadline says.
  hub.app().UserItem().purchaseList.push_back(AppManager::CHALLENGE_PACKAGE_ID);
  EXPECT_FALSE(hub.app().IsChallengePackageVisible(true)) << "bought";

  hub.app().UserItem().purchaseList.clear();
  // A group that is not complete removes both copies of the deadline, so a later completed group
  // starts with a full one.
  classic(cardstead::CHALLENGE_GROUP_STATE::UNLOCK);
  EXPECT_FALSE(hub.app().IsChallengePackageVisible(false));
  EXPECT_FALSE(hub.app().UserSystem().HasReadKey(AppManager::ChallengeLimitedTimeKey)) << "an unfinished group clears it";
  EXPECT_EQ(hub.app().ChallengePackageLimitedTimeUTC, 0);
}

TEST(HubServices, CountersAndGradesFromRecordsAndRemoteValues) {
  hub_test::HubFixture hub;
  AppManager& app = hub.app();
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  EXPECT_EQ(remote->FreeLuckyCount, 2) << "built-in default";
  // What is left is free minus received, but not below zero: 3 free with 5 received leaves 0, not
  // -2.
  for (auto [free, received, left] : {std::tuple{3, 5, 0}, {2, 0, 2}, {2, 1, 1}}) {
    remote->FreeLuckyCount = free;
    app.UserLuckyBonus()._receiveCount = received;
    EXPECT_EQ(app.GetExistFreeLuckyCount(), left) << free << " free, " << received << " received";
  }

  struct Grades {
    int k, s, p, f;
    bool allSilver;
  };
  // All four modes must qualify together. Id 6 passes in each mode, while 1 for Klondike or 5 for
  // Freecell fails the whole check. There is an upper limit as well: Klondike 35 passes and 36
  // does not.
  for (const Grades& g : {Grades{6, 6, 6, 6, true}, Grades{1, 6, 6, 6, false}, Grades{6, 6, 6, 5, false},
                          Grades{35, 11, 6, 9, true}, Grades{36, 6, 6, 6, false}}) {
    app.UserGrade()._klondikeLevelId = g.k;
    app.UserGrade()._spiderLevelId = g.s;
    app.UserGrade()._pyramidLevelId = g.p;
    app.UserGrade()._freecellLevelId = g.f;
    EXPECT_EQ(app.IsGradeAllSilver(), g.allSilver) << g.k << " " << g.s << " " << g.p << " " << g.f;
  }

  EXPECT_TRUE(app.IsPackagePanelValidate());
  // Owning the season pack is enough to take the panel away.
  app.UserItem().purchaseList.push_back(AppManager::SEASON_PACK_ID);
  EXPECT_FALSE(app.IsPackagePanelValidate());
  app.UserStarBank().isOn = false;
  EXPECT_FALSE(app.IsStarBankValidate()) << "a bank switched off";
}

TEST(HubServices, PlayRecordsKeptWithTheHub) {
  hub_test::HubFixture hub;
  AppManager& app = hub.app();
  const int64_t sid = app.UserInfo().sid;
  app.SetAllClearWeekendEvent();
  EXPECT_EQ(app.UserPlay().weekend_event_complete, 1);
  EXPECT_EQ(app.UserInfo().sid, sid + 1) << "saved";

  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  // The remote values are daily allowances here, and the init calls copy them into the player's
  // record, where they count as free uses left.
  remote->ResultCoinDoubleAdsCount = 3;
  remote->TreasureBoxAdsCount = 4;
  app.InitResultCoinDoubleAdsCount();
  app.InitTreasureBoxAdsCount();
  EXPECT_EQ(app.UserPlay().resultCoinDoubleAdsCurrentCount, 3);
  EXPECT_EQ(app.UserPlay().treasureBoxAdsCurrentCount, 4);
  EXPECT_TRUE(app.IsExistFreeResultCoinDouble());
  EXPECT_TRUE(app.IsExistFreeTreasureBox());

  struct Case {
    bool seen;
    std::optional<int> petValue;
    bool shows;
  };
  // The tutorial shows if it has not been seen and pet 4 has no entry or an entry with 0. A value
  // of 2 hides it, and so does having seen it, even without the pet.
  for (const Case& c : {Case{false, std::nullopt, true}, Case{false, 0, true}, Case{false, 2, false},
                        Case{true, std::nullopt, false}}) {
    app.UserPlay().IsLuckyBonusTutorial = c.seen;
    // Emptied for each row, since the hub is shared and a pet from the previous row would remain.
    app.UserPetCollection().detailData = {};
    if (c.petValue) app.UserPetCollection().detailData.Set(4, {4, *c.petValue, false});
    EXPECT_EQ(app.IsLuckyBonusTutorialShow(), c.shows) << c.seen << " " << c.petValue.value_or(-1);
  }
}

// Each call returns only what is newly complete and remembers what it has announced, so repeating
// it without progress gives nothing.
TEST(HubServices, DailyMissionsAndAchievementsAreAnnouncedOnce) {
  hub_test::HubFixture hub;
  AppManager& app = hub.app();
  auto mission = [](int count, int goal, bool taken) {
    cardstead::DailyMissionData m;
    m.currentCount = count;
    m.descCount = goal;
    m.getReward = taken;
    return m;
  };
  // One mission for each situation: goal reached and reward open, goal not reached, and goal
  // reached with the reward already taken. Just the first, index 0, is announced.
  app.UserDailyMission().currentDailyMission = {mission(3, 3, false), mission(1, 3, false), mission(5, 5, true)};
  EXPECT_EQ(app.OpenDailyMission(), std::vector<int32_t>{0});
  EXPECT_EQ(app.OpenDailyMission(), std::vector<int32_t>{});
  app.UserDailyMission().currentDailyMission[1].currentCount = 3;
  EXPECT_EQ(app.OpenDailyMission(), std::vector<int32_t>{1});
  // NONE matches no mission, so both remembered indexes stay.
  app.RemoveDailyId(cardstead::DAILYMISSION_TYPE::NONE);
  EXPECT_EQ(app._dailyList, (std::vector<int32_t>{0, 1}));

  EXPECT_FALSE(app.OpenMissionPopup()) << "nothing completed";
  app.UserAchieve().completeData.Set(7, {7, 1, 10, true});
  // Has an entry but is not complete; it must be held back until the flag is set below.
  app.UserAchieve().completeData.Set(8, {8, 1, 2, false});
  EXPECT_TRUE(app.OpenMissionPopup());
  EXPECT_EQ(app.achieveList, std::vector<int32_t>{7});
  EXPECT_FALSE(app.OpenMissionPopup());
  app.UserAchieve().completeData.Get(8)->complete = true;
  EXPECT_TRUE(app.OpenMissionPopup());
  EXPECT_EQ(app.achieveList, (std::vector<int32_t>{7, 8}));

  // The first check with a deck counts as different and stores it; the same deck then gives false
  // until the init call forgets it.
  app.UserItem().currentFrontDeck = 1002;
  EXPECT_TRUE(app.CheckDailyMissionDifferentDeck());
  EXPECT_FALSE(app.CheckDailyMissionDifferentDeck());
  app.InitCheckDailyMissionDiffrentDeck();
  EXPECT_TRUE(app.CheckDailyMissionDifferentDeck());
}

TEST(HubServices, ConsentRegionAndLatinLetters) {
  // Codes must match exactly in upper case, so "de" and an empty country are outside. GB is
  // treated as inside the consent region, CH and NO are not.
  for (auto [country, eu] : {std::pair{"DE", true}, {"GB", true}, {"SK", true}, {"AT", true}, {"KR", false},
                             {"US", false}, {"de", false}, {"", false}, {"CH", false}, {"NO", false}})
    EXPECT_EQ(AppManager::IsGdprCountry(country), eu) << country;
  // One unaccented Latin letter anywhere is enough, as in the mixed Korean text. Digits, signs and
  // "é" do not count, yet an empty text passes.
  for (auto [text, latin] : {std::pair{"", true}, {"abc", true}, {"한글", false}, {"한글a", true}, {"123 !", false},
                             {"Z", true}, {"é", false}})
    EXPECT_EQ(AppManager::CheckEnglish(text), latin) << text;

  auto devices = platform::DevicePlatform::Desktop({});
  auto info = std::make_shared<platform::FakeDeviceInfo>();
  info->country = "FR";
  devices.info = info;
  // Installed before the hub exists, so the hub sees the French device from its start. The inner
  // block destroys the hub before the platform is put back.
  cardstead::NativeManager::UsePlatform(devices);
  {
    hub_test::HubFixture hub;
    EXPECT_TRUE(hub.app().IsOpenGdpr());
  }
  cardstead::NativeManager::UsePlatform(std::nullopt);
}

TEST(HubServices, NoAdNoticesOpenWithTheirKindAndCloseThemselves) {
  hub_test::HubFixture hub;
  // Empties the static stack, so the counts below refer to these two notices alone.
  UIPopupBase::Clear();
  cardstead::UIPopupNoads* notice = hub.app().OpenNoAds(cardstead::NOADS_CALL_FROM::TREASURE);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->popupTagName, "ui_popup_noads");
  EXPECT_EQ(notice->where, cardstead::NOADS_CALL_FROM::TREASURE);
  EXPECT_EQ(notice->type, cardstead::NOADS_MSG_TYPE::NOADS);
  cardstead::UIPopupNoads* warning =
      hub.app().OpenWarringMsg(cardstead::NOADS_CALL_FROM::CHALLENGE_STAGE_REFRESH, cardstead::NOADS_MSG_TYPE::ALL_SILVER);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->type, cardstead::NOADS_MSG_TYPE::ALL_SILVER);
  EXPECT_EQ(UIPopupBase::PopupCount(), 2);
  // Three seconds of frames without any input: the notices have to close by their own timer.
  hub.engine().Step(static_cast<int>(3.0f / testing_support::TestEngine::kDelta));
  EXPECT_EQ(UIPopupBase::PopupCount(), 0) << "both closed on their own";
}

// Counts re-anchor requests; it does not register itself, so the test has to register and
// unregister it.
struct HudProbe : cardstead::IGameUIEventHandler {
  int anchored = 0;
  void RefreshAnchor() override { ++anchored; }
};

TEST(HubServices, NoBannerRefreshReachesLobbyHudAndBanner) {
  hub_test::HubFixture hub;
  HudProbe hud;
  cardstead::EventBroadcast::RegisterEvent<cardstead::IGameUIEventHandler>(&hud);
  // Created before the refresh so that the lobby is there to count it.
  cardstead::UIManager* lobby = cardstead::UIManager::Instance();
  cardstead::CGGameManager::Instance();  // the card screen re-anchors its HUD and switches the banner
  hub.app().UserItem().hasNoBanner = true;
  hub.app().RefreshNobannerItem();
  EXPECT_EQ(lobby->refreshAnchorCount, 1);
  EXPECT_EQ(hud.anchored, 1);
  EXPECT_FALSE(cardstead::CGGameManager::Instance()->isBannerOn);
  // Running it the other way shows that the banner follows the flag and is not simply switched
  // off.
  hub.app().UserItem().hasNoBanner = false;
  hub.app().RefreshNobannerItem();
  EXPECT_TRUE(cardstead::CGGameManager::Instance()->isBannerOn);
  // The probe is a local object, and the broadcaster would otherwise keep a pointer to it after
  // the test.
  cardstead::EventBroadcast::UnregisterEvent<cardstead::IGameUIEventHandler>(&hud);
}

TEST(HubServices, AlbumFlagIsClearedUntilTheFirstGamesAreDone) {
  struct Case {
    int flag;
    bool firstGamesDone;
    int after;
  };
  // Only a flag of 1 is taken back, and only while the first games are unfinished; 0 and 2 stay as
  // they are.
  for (const Case& c : {Case{1, false, 0}, Case{1, true, 1}, Case{0, false, 0}, Case{2, false, 2}}) {
    SCOPED_TRACE(std::to_string(c.flag) + (c.firstGamesDone ? " done" : " not done"));
    hub_test::HubFixture hub;
    auto& t = hub.app().Usertutorial();
    // Three of the four modes are done in each row, so the result depends on Freecell alone and
    // shows that all four are required.
    t._kGamePlay = t._sGamePlay = t._pGamePlay = true;
    t._fGamePlay = c.firstGamesDone;
    engine::Prefs::SetInt(AppManager::OpenQuinnAlbumKey, c.flag);
    hub.app().UserAlbumDataLoad();
    EXPECT_EQ(engine::Prefs::GetInt(AppManager::OpenQuinnAlbumKey), c.after);
  }
  hub_test::HubFixture hub;
  struct SeasonStart : cardstead::IAlbumEventHandler {
    bool AlbumSeasonInit(cardstead::UserAlbumData& album) override {
      // Returning true reports that a season was started, which is what makes the hub save the
      // record once.
      album.sId = 6;
      return true;
    }
  } album;
  cardstead::EventBroadcast::RegisterEvent<cardstead::IAlbumEventHandler>(&album);
  const int64_t sid = hub.app().UserInfo().sid;
  hub.app().UserAlbumDataLoad();
  EXPECT_EQ(hub.app().UserInfo().userAlbum.sId, 6);
  EXPECT_EQ(hub.app().UserInfo().sid, sid + 1) << "a started season is saved";
  cardstead::EventBroadcast::UnregisterEvent<cardstead::IAlbumEventHandler>(&album);
}

TEST(HubServices, StartHandsTheUiKitTheTabletCheckAndTheTouchEffectNames) {
  hub_test::HubFixture hub;
  // Both are hooks that the hub fills at start; an empty one must stop the test here, before it is
  // called.
  ASSERT_TRUE(UIPopupBase::isDeviceTablet);
  ASSERT_TRUE(cardstead::UITouchEffect::effectNameOf);
  // Shape decides, not size: 1200 by 1920 is a ratio of 1.6 and counts as a tablet, 1080 by 1920
  // is about 1.78 and does not.
  engine::Screen::SetSize(1200, 1920);
  EXPECT_TRUE(UIPopupBase::isDeviceTablet());
  engine::Screen::SetSize(1080, 1920);
  EXPECT_FALSE(UIPopupBase::isDeviceTablet());
  // The screen size is static, so a phone size is put back for the tests that follow.
  engine::Screen::SetSize(640, 1136);

  cardstead::ExportTableProperty row;
  row.id = 912;
  row.effect = "touch_leaf";
  // Added after the hub has started, which shows that the hook searches the table at each call
  // instead of keeping a copy.
  cardstead::DataManager::Instance()->exportTableProperty.push_back(row);
  EXPECT_EQ(cardstead::UITouchEffect::effectNameOf(912), "touch_leaf");
  // An id without a row gives an empty name rather than an error.
  EXPECT_EQ(cardstead::UITouchEffect::effectNameOf(913), "");
}

}  // namespace

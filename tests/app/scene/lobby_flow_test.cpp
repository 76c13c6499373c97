/*
 * Drives the main scene's lobby arrival chain frame by frame and checks what it leaves behind:
 * popups, log lines, counters, camera moves and saved records. The Arrival fixture loads the
 * scene, records the popups and plays the person answering them. A test shapes the records before
 * Open(), lets RunChain() step until the chain ends, and often calls Return() for a second arrival
 * whose conditions were set in between. The table-driven tests build a fresh Arrival per case.
 * Dated features run on a clock frozen by SaturdayNoon.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "app/popup/ui_popup_app_update.h"
#include "app/popup/ui_popup_levelupreward.h"
#include "app/run_timings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/tween.h"
#include "farm/farm_manager.h"
#include "foundation/date_time.h"
#include "foundation/farm_gates.h"
#include "foundation/secure_int_prefs.h"
#include "lobby/ui_manager.h"
#include "online/firebase_database_manager.h"
#include "scene_fixture.h"

namespace cardstead {
namespace {

using scene_test::Scenes;

// The main scene with a returning player (first-start tour done) unless `firstStart`; `setUp`
// shapes the records before the scene loads. Every popup the chain opens is recorded by name
// and answered as soon as it accepts an answer; log lines are kept.
struct Arrival : Scenes {
  MainScene* scene = nullptr;
  // `popups` is filled by Frame() alone, so a popup that comes and goes while a test calls Step()
  // directly leaves no entry. `log` is filled by the sink from construction on, whichever way the
  // frames are run.
  std::vector<std::string> popups, log;
  engine::Log::Sink previousSink;
  // Cancel goes to OnPopupCancel; any other value is sent as OnPopupOk.
  UIPopupMsg answer = UIPopupMsg::Ok;
  // When false, Frame() still records a new popup but leaves it open, so a test can look at it or
  // answer it by hand.
  bool answerPopups = true;
  engine::Vector2 cameraAtOpen;

  explicit Arrival(bool firstStart = false) {
    // The sink captures `this` and writes into `log`, so it has to be taken out before the fixture
    // goes.
    previousSink = engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    // `_start` means the first tour is done, hence the negation.
    app()->Usertutorial()._start = !firstStart;
    // A returning player heard the first story in the first farm tutorial.
    if (!firstStart) app()->UserFarm().scenarioID = 1;
  }
  // Puts the earlier sink back; otherwise the next log line would be pushed into a destroyed
  // vector.
  ~Arrival() { engine::Log::SetSink(previousSink); }

  // Loads the main scene; the opening runs into the lobby and the chain starts.
  void Open() {
    LoadMain();
    scene = MainScene::Instance();
    // At unit scale the farm's space is the world's, so the camera's moves read as written.
    FarmManager::Instance()->transform().SetLocalScale({1, 1, 1});
    FarmManager::Instance()->InitCameraZoom();
    // Where the map's bounds hold the camera; the intro's flight ends there.
    cameraAtOpen = FarmManager::Instance()->GetFarmCameraZoom()->CameraPosition().xy();
    // Open() uses plain steps, so a popup that comes up here is neither recorded nor answered
    // until the first Frame() finds it on top.
    Step();
    // A returning player's lobby plays its intro before the chain starts.
    StepUntil([this] { return !scene || scene->mainFlow != MainFlow::Intro; }, 10);
  }
  UIManager* lobby() { return UIManager::Instance(); }
  FarmManager* farm() { return FarmManager::Instance(); }

  // One frame: the top popup, when new, is recorded; once it can answer it is answered.
  void Frame() {
    if (UIPopupBase* top = UIPopupBase::CurrentPopup()) {
      // The comparison is with the last popup seen on top, not with all seen before. A popup that
      // is covered and then uncovered is therefore recorded again, while one that stays on top for
      // many frames gives a single entry.
      if (top != lastTop_.get()) {
        lastTop_ = top;
        popups.push_back(top->gameObject()->name());
      }
      // While a popup is tweening it gets no answer. One that is still on top and at rest in the
      // next frame is answered again.
      if (answerPopups && !top->IsPopupTweening()) {
        if (answer == UIPopupMsg::Cancel) top->OnPopupCancel();
        else top->OnPopupOk();
      }
    }
    Step();
  }
  // Runs frames until the chain has ended; the frames it took, or -1 after `seconds`.
  int RunChain(float seconds = 20.0f) {
    // 60 frames make a second, so the default allows 1,200. The test comes before the frame, so a
    // chain that has already ended returns 0, and `>= 0` means "it ended".
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (!scene->IsLobbyFlowRunning()) return i;
      Frame();
    }
    // Covers a chain that ends in the very last frame: it returns the full frame count instead of
    // -1.
    return scene->IsLobbyFlowRunning() ? -1 : static_cast<int>(seconds * 60);
  }
  // Counts exact names over the fixture's whole life, both arrivals included, unless the test
  // clears `popups` in between.
  int Count(const std::string& popup) const { return static_cast<int>(std::ranges::count(popups, popup)); }
  bool Logged(const std::string& part) const {
    return std::ranges::any_of(log, [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  // Leaves the lobby for `from` and comes back.
  void Return(MainFlow from) {
    // No frame runs between the two changes, so the new arrival begins straight from `from` and
    // anything set before the call is already in place for it.
    scene->SetMainFlow(from);
    scene->SetMainFlow(MainFlow::Lobby);
  }

 private:
  // Compared by identity and not by name, so two popups made from one template count as two.
  engine::Ref<UIPopupBase> lastTop_;
};

TEST(LobbyFlow, AFirstStartRunsTheEarlyStepsOpensTheTourWithTouchesOnAndEnds) {
  Arrival a(true);
  // With answers on, Frame() would press Ok on the tour as soon as it came to rest.
  a.answerPopups = false;
  a.Open();
  a.RunChain();
  // On a first start the chain ends with the tour still open; the backup tour of a returning
  // player, by contrast, holds the chain.
  ASSERT_FALSE(a.scene->IsLobbyFlowRunning());
  UIPopupBase* tour = UIPopupBase::CurrentPopup();
  ASSERT_NE(tour, nullptr);
  EXPECT_EQ(tour->gameObject()->name(), "ui_popup_helpstart");
  EXPECT_TRUE(a.lobby()->isCanTouch);
  EXPECT_TRUE(a.lobby()->IsLobbyFlow) << "the early flag stays set for the tour";
  EXPECT_EQ(a.farm()->farmBuildChecks, 0) << "nothing after step 10";
  EXPECT_EQ(a.farm()->farmingIconChecks, 0);

  // The tour first runs the first farm tutorial: its story and the quest's preview are answered.
  EXPECT_TRUE(a.farm()->tutorialPlaying);
  // Gives the tutorial at most 30 seconds. Answers are switched frame by frame: whatever lies over
  // the tour is answered, the tour itself is left alone.
  for (int i = 0; i < 30 * 60 && a.farm()->tutorialPlaying; ++i) {
    UIPopupBase* top = UIPopupBase::CurrentPopup();
    a.answerPopups = top && top != tour;
    a.Frame();
  }
  a.answerPopups = false;
  EXPECT_FALSE(a.farm()->tutorialPlaying);
  // One tour gives three of the five entries: it is recorded when it opens, again when the story
  // closes above it, and again when the build preview closes.
  EXPECT_EQ(a.popups, (std::vector<std::string>{"ui_popup_helpstart", "ui_popup_scenario", "ui_popup_helpstart",
                                                 "ui_popup_farmbuild", "ui_popup_helpstart"}));
  ASSERT_EQ(UIPopupBase::CurrentPopup(), tour);
  // The farm's flight left the lobby hidden; the tour brings it back for the game cards.
  for (int i = 0; i < 30 && !a.lobby()->gameObject()->activeSelf(); ++i) a.Step();
  EXPECT_TRUE(a.lobby()->gameObject()->activeSelf());

  // The tour leads into the first deal; its answer marks the first tutorial's end.
  a.scene->SetMainFlow(MainFlow::PlayGame);
  for (int i = 0; i < 120 && UIPopupBase::PopupCount() > 0; ++i) a.Step();
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  EXPECT_TRUE(a.app()->Usertutorial()._start);
  EXPECT_EQ(a.app()->Usertutorial().startFlow, START_FLOW_STEP::FIRST_TUTORIAL_END);
}

TEST(LobbyFlow, AReturningPlayerWithNothingDueRunsToTheEndAndOpensTheLobby) {
  Arrival a;
  a.Open();
  // Any result from 0 up means that the chain ended within 20 seconds; -1 would mean that it still
  // waits.
  ASSERT_GE(a.RunChain(), 0);
  EXPECT_EQ(a.popups, std::vector<std::string>{});
  UIManager* ui = a.lobby();
  EXPECT_TRUE(ui->isCanTouch);
  EXPECT_FALSE(ui->IsLobbyFlow);
  EXPECT_FALSE(ui->IsPlayLobbyFlow);
  EXPECT_EQ(a.farm()->farmBuildChecks, 1);
  EXPECT_EQ(a.farm()->farmingIconChecks, 1);
  EXPECT_TRUE(a.farm()->lastDeliveryUiShow);
  EXPECT_EQ(a.farm()->GetFarmCameraZoom()->CameraPosition().xy(), a.cameraAtOpen) << "after the intro the camera stays";
  // The checks made on every arrival, each once, with the arguments the chain gives.
  AppManager* app = a.app();
  EXPECT_GT(app->SuperLuckyCheckTime, 0.0f) << "the arrival re-drew the super lucky flag on the running clock";
  EXPECT_EQ(app->UserPetCollection().unlockUpdates, 1);
  EXPECT_EQ(app->UserPetCollection().lastUnlock.kind, PET_UNLOCK_TYPE::ALL_GAME_GRADE);
  EXPECT_FALSE(app->UserPetCollection().lastUnlock.isSave);
  EXPECT_EQ(app->achievementRecounts, 1);
  EXPECT_EQ(app->petMissionRecounts, 1);
  EXPECT_EQ(app->petsUnlockChecks, 1);
  EXPECT_FALSE(app->lastPetsUnlock.checkMissingPets);
  EXPECT_TRUE(app->lastPetsUnlock.isSequence);
  EXPECT_EQ(app->UserInfo().holidayEvent.initCount, 1);
  // Nothing marked an attendance reward as due, so the daily reset is skipped; the new-day test
  // sets that flag and expects 1.
  EXPECT_EQ(app->UserDailyMission().initDailyMissionCount, 0) << "no new day";
  EXPECT_TRUE(a.farm()->quickBuilds.empty()) << "no road below quest 16";
}

TEST(LobbyFlow, ANothingDueArrivalSavesNothing) {
  // A save on every arrival would also mark the record for a cloud sync each time.
  Arrival a;
  a.Open();
  ASSERT_GE(a.RunChain(), 0);
  a.scene->SetMainFlow(MainFlow::PlayGame);
  // `sid` serves as a save counter. It is read after the first arrival and after leaving the
  // lobby, so saves made by those do not count against the second arrival.
  const auto saves = a.app()->UserInfo().sid;
  a.scene->SetMainFlow(MainFlow::Lobby);
  ASSERT_GE(a.RunChain(), 0);
  EXPECT_EQ(a.app()->UserInfo().sid, saves);
}

TEST(LobbyFlow, QuestFiveBuiltWithoutTheBackupRunsTheBackupTourBeforeTheFarmBuilds) {
  Arrival a;
  // Puts the player at the first quest of the backup gate while `_backup` is left unset, which is
  // what makes the tour due.
  a.app()->UserFarm().lastBuildID = FarmGateFirstQuest(FarmGate::BACKUP_TUTORIAL);
  a.answerPopups = false;
  a.Open();
  // Plain steps for up to two seconds: the tour is looked for without being recorded or answered.
  for (int i = 0; i < 120 && !UIPopupBase::CurrentPopup(); ++i) a.Step();
  UIPopupBase* tour = UIPopupBase::CurrentPopup();
  ASSERT_NE(tour, nullptr);
  EXPECT_EQ(tour->gameObject()->name(), "ui_popup_helpstart");
  EXPECT_EQ(a.farm()->farmBuildChecks, 0) << "the tour comes at step 10, before the farm's builds";
  EXPECT_TRUE(a.scene->IsLobbyFlowRunning()) << "the chain waits for the tour";
}

TEST(LobbyFlow, ANewDayResetsTheDayShowsTheAttendanceAndBuildsAgain) {
  Arrival a;
  UserInfoData& user = a.app()->UserInfo();
  // This flag makes the arrival a new day. The two values below are leftovers of the day before
  // that the reset has to clear.
  user.attendance.attendRewardDue = true;
  user.userRandomBox._nextOpenTick = 12345;
  user.starBank.openMaxStar = true;
  a.Open();
  ASSERT_GE(a.RunChain(), 0);
  EXPECT_EQ(user.dailyMission.initDailyMissionCount, 1);
  EXPECT_EQ(user.userRandomBox._nextOpenTick, -1);
  EXPECT_TRUE(user.farming._isCanReceive);
  EXPECT_EQ(user.farming._cropsType, -1);
  EXPECT_GT(user.farmDelivery.refreshTime, 0) << "the delivery's day was reset";
  EXPECT_FALSE(user.starBank.openMaxStar);
  EXPECT_TRUE(user.item.isADWinstreakKeep);
  // The attendance popup's template cannot be opened here, so the attempt is read from the log and
  // not from `popups`.
  EXPECT_TRUE(a.Logged("ui_popup_attendance is missing"));
  // One more than on an arrival with nothing due, where the count is 1.
  EXPECT_EQ(a.farm()->farmBuildChecks, 2) << "the day's reward may pay for a build";
}

TEST(LobbyFlow, TheAnimalFarmRoadIsMadeOnceAndItsStepEndsWithinElevenSeconds) {
  struct Case {
    bool cameraComesBack;
    // Counted at 60 frames a second: 1 s + 1 s is 120 frames, and 10 s + 1 s is 660. The upper
    // bounds leave 30 and 40 frames of slack.
    int minFrames, maxFrames;
  };
  // The 1 s move, then 1 s after the camera is handed back; at most 10 s waiting for it, then 1 s.
  const Case cases[] = {{true, 120, 150}, {false, 660, 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cameraComesBack ? "camera back" : "camera held");
    Arrival a;
    a.Open();
    // The first arrival runs with nothing due. The records are changed after it, so the road
    // belongs to the second arrival, whose frames are measured.
    ASSERT_GE(a.RunChain(), 0);
    a.app()->UserFarm().lastBuildID = FarmGateFirstQuest(FarmGate::DELIVERY_DEPOT);
    // Marks the backup tour as done, so that it cannot be what the chain waits for.
    a.app()->Usertutorial()._backup = true;
    a.app()->UserFarmDelivery().isAniShow = true;  // the delivery introduction is not the case here
    // 30002 is the ground the camera looks at, while the build requested later is 30001. The
    // position set below is the target the camera must reach.
    engine::GameObject* roadPiece = a.farm()->GetUnlockBackground(30002);
    ASSERT_NE(roadPiece, nullptr) << "the ground marks where the road's showing looks";
    roadPiece->transform().SetPosition({30, 40, 0});
    UICameraZoom* camera = a.farm()->GetFarmCameraZoom();
    ASSERT_NE(camera, nullptr);
    a.Return(MainFlow::PlayGame);
    // Counts from the return to the lobby to the chain's end. The loop below stops when the bounds
    // check goes off, the sign that the presentation has taken the camera; killing the move any
    // earlier would find no move to kill.
    int frames = 0;
    while (camera->isBoundsCheck && frames < 600) a.Frame(), ++frames;
    EXPECT_FALSE(camera->IsCanTouch) << "the presentation has the camera";
    // A move that never arrives: the presentation never hands the camera back.
    if (!c.cameraComesBack) engine::TweenManager::current()->Kill(camera);
    frames += a.RunChain();
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    EXPECT_TRUE(a.lobby()->isCanTouch) << "touches come back at the closing work";
    if (!c.cameraComesBack) {
      EXPECT_TRUE(a.farm()->quickBuilds.empty()) << "the build waits for the camera move";
      continue;
    }
    ASSERT_EQ(a.farm()->quickBuilds.size(), 1u);
    EXPECT_EQ(a.farm()->quickBuilds[0], (FarmManager::Request{30001, 1}));
    EXPECT_FLOAT_EQ(camera->CurrentZoom(), 1.7f);
    EXPECT_EQ(camera->CameraPosition().xy(), (engine::Vector2{30, 40})) << "on the road's background";
    EXPECT_TRUE(camera->isBoundsCheck && camera->IsCanTouch);
    // A further arrival with the same records must not ask for the road again, so the list stays
    // at one request.
    a.Return(MainFlow::PlayGame);
    a.RunChain();
    EXPECT_EQ(a.farm()->quickBuilds.size(), 1u) << "made once";
  }
}

TEST(LobbyFlow, TheAlbumIntroductionIsRecordedWhenShownAndShowsOnlyWhileTheAlbumRuns) {
  struct Case {
    bool firstPlaysDone;
    AlbumEventState state;
    bool shown;
  };
  const Case cases[] = {{true, AlbumEventState::PLAY, true},
                        {true, AlbumEventState::SETTLE, true},
                        {true, AlbumEventState::END, false},
                        {false, AlbumEventState::PLAY, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    Arrival a;
    UserTutorialInfo& tutorial = a.app()->Usertutorial();
    // The four first-play flags are set together. The last case has them all false and shows that
    // a running album alone is not enough.
    tutorial._kGamePlay = tutorial._sGamePlay = tutorial._pGamePlay = tutorial._fGamePlay = c.firstPlaysDone;
    a.app()->UserInfo().userAlbum.albumEventState = c.state;
    // A completed collection whose notice cannot open does not hold the chain.
    a.app()->UserItem().ownCollectionNoti = {7};
    a.Open();
    ASSERT_GE(a.RunChain(), 0);
    // Read from the log because the template cannot be opened here; the report of the missing
    // template stands for the showing.
    EXPECT_EQ(a.Logged("ui_popup_openQuinnAlbum is missing"), c.shown);
    // The showing is recorded, so later arrivals skip it; the check is made only when it may show.
    EXPECT_EQ(engine::Prefs::GetInt("OpenQuinnAlbum"), c.shown ? 1 : 0);
  }
}

TEST(LobbyFlow, TheThreeRewardKeysShowInOrderAndUnconfiguredOrBadKeysGoSilentlyInOneFrame) {
  {
    Arrival a;
    // Level 27 and a streak of 50 are values for which the rewards do show; the second block uses
    // level 1, which has none configured.
    a.app()->UserGrade()._klondikeLevelId = 27;
    a.app()->UserPlay().k_winningStreak = 50;
    // Each key holds the number of the game the reward belongs to, here Klondike for all three.
    for (const char* key : {MainScene::GRADE, MainScene::GRADE_LEVEL, MainScene::WINSINAROW})
      SecureIntPrefs::SetInt(key, static_cast<int>(GAME_MODE::KLONDIKE));
    std::vector<LEVELUP_REWARD_TYPE> types;
    engine::Ref<UIPopupBase> seen;
    // The loop below answers the popups itself, because it has to read each one's `_type` before
    // it closes.
    a.answerPopups = false;
    a.Open();
    for (int i = 0; i < 1200 && a.scene->IsLobbyFlowRunning(); ++i) {
      if (auto* reward = dynamic_cast<UIPopupLevelupReward*>(UIPopupBase::CurrentPopup())) {
        // All three rewards are the same popup class, so a new one is told by identity. The type
        // is noted once for each popup, however many frames it stays open.
        if (reward != seen.get()) types.push_back(reward->_type);
        seen = reward;
        if (!reward->IsPopupTweening()) reward->OnPopupOk();
      }
      a.Step();
    }
    EXPECT_EQ(types, (std::vector<LEVELUP_REWARD_TYPE>{LEVELUP_REWARD_TYPE::GRADE, LEVELUP_REWARD_TYPE::GRADE_LEVELUP,
                                                        LEVELUP_REWARD_TYPE::WINSINAROW}));
    // The keys must be gone after the showing, or the next arrival would show the rewards again.
    for (const char* key : {MainScene::GRADE, MainScene::GRADE_LEVEL, MainScene::WINSINAROW})
      EXPECT_FALSE(SecureIntPrefs::HasKey(key)) << key;
  }
  {
    // GRADE for a game of no configured grade, GRADELEVELUP naming no game, WINSINAROW tampered.
    Arrival a;
    a.app()->UserGrade()._klondikeLevelId = 1;
    a.app()->UserPlay().k_winningStreak = 50;
    SecureIntPrefs::SetInt(MainScene::GRADE, static_cast<int>(GAME_MODE::KLONDIKE));
    // 7 names no game, so the key has to be dropped with a log line instead of a popup.
    SecureIntPrefs::SetInt(MainScene::GRADE_LEVEL, 7);
    SecureIntPrefs::SetInt(MainScene::WINSINAROW, static_cast<int>(GAME_MODE::KLONDIKE));
    // Written around SecureIntPrefs after the proper write, under the same key. SPIDER is a game
    // too, so "holds no game" in the log means the mismatch was noticed, not that the number was
    // out of range.
    engine::Prefs::SetInt(MainScene::WINSINAROW, static_cast<int>(GAME_MODE::SPIDER));
    // The case depends on this: if level 1 had a reward configured, a popup would be right and the
    // test would prove nothing.
    ASSERT_FALSE(FirebaseDatabaseManager::Instance()->GetGradeReward(GAME_MODE::KLONDIKE).data);
    a.Open();
    // Steps 11 to 16 run in one frame once the update check has looked at the popups.
    for (int i = 0; i < 3; ++i) a.Step();
    for (const char* key : {MainScene::GRADE, MainScene::GRADE_LEVEL, MainScene::WINSINAROW})
      EXPECT_FALSE(SecureIntPrefs::HasKey(key)) << key;
    a.RunChain();
    EXPECT_EQ(a.Count("ui_popup_levelupreward"), 0);
    EXPECT_TRUE(a.Logged("GRADELEVELUP holds no game"));
    EXPECT_TRUE(a.Logged("WINSINAROW holds no game"));
    // This text is not found in "GRADELEVELUP holds no game", because a space must follow GRADE;
    // the two messages do not get mixed up.
    EXPECT_FALSE(a.Logged("GRADE holds no game")) << "an unconfigured reward goes without a log";
  }
}

TEST(LobbyFlow, TheCameraGoesToTheNextConstructionOnlyAfterAWonDeal) {
  struct Case {
    MainFlow from;
    int coins;  // the stand-in construction costs 3,000
    bool moves;
    // The camera is already at the site when Return() comes back, before a single frame has run.
    bool instant;
    // The chain holds on for the camera's move and for the build check that follows it.
    bool waits;
  };
  const Case cases[] = {{MainFlow::PlayGame, 0, false, false, false},
                        {MainFlow::Challenge, 0, false, false, false},
                        {MainFlow::GameResult, 3000, true, true, false},
                        {MainFlow::GameResult, 100, true, false, true}};
  const engine::Vector2 site{25, 35};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(MainFlowName(c.from)) + " " + std::to_string(c.coins));
    Arrival a;
    a.Open();
    ASSERT_GE(a.RunChain(), 0);
    // Set after the first arrival, so the coins bear on the measured one alone.
    a.app()->UserItem().coins = c.coins;
    ASSERT_TRUE(a.farm()->nextBuildObject && a.farm()->nextBuildObject->farmStepData);
    // A copy, so that the changed cost does not reach the construction's own row.
    ExportFarmStep row = *a.farm()->nextBuildObject->farmStepData;
    row.cost = 3000;
    engine::Ref<AgObject> next = engine::GameObject::Create("next construction")->AddComponent<AgObject>();
    next->transform().SetPosition({site.x, site.y, 0});
    next->farmStepData = row;
    // Replaces the farm's next construction by one whose place and cost are known, which makes
    // both camera checks exact.
    a.farm()->nextBuildObject = next;
    UICameraZoom* camera = a.farm()->GetFarmCameraZoom();
    ASSERT_NE(camera, nullptr);
    a.Return(c.from);
    EXPECT_EQ(camera->CameraPosition().xy() == site, c.instant) << "a jump is there at once";
    // Covered coins end the chain's waiting in the build's show, which moves the camera on.
    int frames = 0;
    for (; frames < 20 * 60 && a.scene->IsLobbyFlowRunning() && !a.farm()->isBuilding; ++frames) a.Frame();
    ASSERT_LT(frames, 20 * 60);
    EXPECT_EQ(a.farm()->isBuilding, c.instant) << "only covered coins build";
    EXPECT_EQ(camera->CameraPosition().xy() == site, c.moves);
    // 0.7 s of game time is 42 frames at 60 a second; coins short of the cost add the build
    // check's own half second (30 frames).
    if (c.waits) {
      EXPECT_GE(frames, 42 + 30);
    } else {
      // With 3,000 coins the build starts in under 20 frames, as the camera jumps. Without a won
      // deal there is no move to wait for, so the chain ends in under 42. With 100 coins it takes
      // at least 72.
      EXPECT_LT(frames, c.instant ? 20 : 42);
    }
  }
}

TEST(LobbyFlow, AnUpdateNoticeHasNoBackKeyAndADeclinedVersionIsNotOfferedAgain) {
  struct Case {
    const char* remote;
    bool forced;
    // The version stored when a notice was turned down. Only an equal version is held back: a
    // stored 99.0.0 silences 99.0.0, a stored 0.0.1 does not.
    std::optional<std::string> declined;
    bool shown;
  };
  const std::string installed = AppManager::AppBuildVersion();
  const Case cases[] = {{"99.0.0", true, std::nullopt, true},  {"99.0.0", false, std::nullopt, true},
                        {"99.0.0", false, "99.0.0", false},    {"99.0.0", false, "0.0.1", true},
                        {"not.a.version", false, std::nullopt, false}, {"not.a.version", true, std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.remote) + (c.forced ? " forced" : " optional"));
    Arrival a;
    a.Open();
    // The first arrival is over before the remote version is set, so the notice can only come from
    // the second.
    ASSERT_GE(a.RunChain(), 0);
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    remote->_AppVersion = c.remote;
    remote->_AppUpdate = c.forced;
    a.app()->UserSystem().updateVer = c.declined;
    a.answerPopups = false;
    a.Return(MainFlow::PlayGame);
    for (int i = 0; i < 60; ++i) a.Frame();
    auto* notice = dynamic_cast<UIPopupAppUpdate*>(UIPopupBase::CurrentPopup());
    EXPECT_EQ(notice != nullptr, c.shown);
    if (!notice) continue;
    EXPECT_FALSE(notice->isKeyBackUsed);
    EXPECT_TRUE(a.scene->IsLobbyFlowRunning()) << "the chain waits for the answer";
    // A forced notice is checked just for being shown, lacking the back key and holding the chain;
    // declining is tried with the optional one.
    if (c.forced) continue;
    notice->OnPopupCancel();
    ASSERT_GE(a.RunChain(), 0);
    EXPECT_EQ(a.app()->UserSystem().updateVer, std::optional<std::string>(c.remote));
    a.answerPopups = true;
    // Frame() recorded the notice while the test waited for it, so the list is emptied before
    // counting the next arrival.
    a.popups.clear();
    a.Return(MainFlow::PlayGame);
    a.RunChain();
    EXPECT_EQ(a.Count("ui_popup_appupdate"), 0) << "declined once";
  }
}

TEST(LobbyFlow, TheWelcomeDeckComesOnceAndTheReviewIsSavedBeforeItShows) {
  Arrival a;
  UserItemData& wallet = a.app()->UserItem();
  // With 2019 owned the wallet reports a welcome deck waiting; the arrival hands it over and
  // clears that state.
  wallet.AddCardDeckOwnID(2019, false);
  ASSERT_TRUE(wallet.IsGetWelcomeDeck());
  a.Open();
  ASSERT_GE(a.RunChain(), 0);
  EXPECT_FALSE(wallet.IsGetWelcomeDeck());
  EXPECT_EQ(a.Count("ui_popup_unlocknoti"), 1) << "the welcome front and table";

  // The review: saved before the popup even when it is dismissed at once.
  a.farm()->nextBuildObject = engine::GameObject::Create("next construction")->AddComponent<AgObject>();
  // A threshold of 0 makes the review due on the next arrival.
  a.app()->UserPlay().nextReviewOpenQuest = 0;
  const auto saves = a.app()->UserInfo().sid;
  // From here on each popup is cancelled, so a save that depended on an Ok would not happen.
  a.answer = UIPopupMsg::Cancel;
  a.log.clear();
  a.Return(MainFlow::GameResult);
  ASSERT_GE(a.RunChain(), 0);
  EXPECT_EQ(a.Count("ui_popup_review"), 1);
  EXPECT_GT(a.app()->UserInfo().sid, saves);
  // `popups` was not cleared, so the total of 1 covers both arrivals.
  EXPECT_EQ(a.Count("ui_popup_unlocknoti"), 1) << "the deck came once";
}

TEST(LobbyFlow, TheFreePlayInvitationShowsOnceWhenTheSecondQuestIsNext) {
  Arrival a;
  // With quest 1 built last, quest 2 is the next one.
  a.app()->UserFarm().lastBuildID = 1;
  a.app()->UserItem().coins = 0;
  a.Open();
  ASSERT_GE(a.RunChain(), 0);
  EXPECT_EQ(a.Count("ui_popup_freeplay"), 1);
  EXPECT_TRUE(a.app()->Usertutorial()._isShowPlayMsg);
  EXPECT_GE(a.app()->Usertutorial()._onboardingStep, 1300);
  a.Return(MainFlow::PlayGame);
  a.RunChain();
  // Still 1 over both arrivals: `_isShowPlayMsg`, set by the first, keeps the invitation from
  // coming back.
  EXPECT_EQ(a.Count("ui_popup_freeplay"), 1);
}

TEST(LobbyFlow, ASecondEntryWhileAChainWaitsLeavesOneChainAndShowsNoPopupTwice) {
  Arrival a;
  a.app()->UserGrade()._klondikeLevelId = 27;
  SecureIntPrefs::SetInt(MainScene::GRADE, static_cast<int>(GAME_MODE::KLONDIKE));
  a.answerPopups = false;
  a.Open();
  // One second with answers off: the reward opens and stays, and the chain is left waiting for it.
  for (int i = 0; i < 60; ++i) a.Frame();
  ASSERT_EQ(a.Count("ui_popup_levelupreward"), 1);
  a.Return(MainFlow::PlayGame);
  EXPECT_EQ(a.scene->lobbyFlowsReplaced, 1);
  EXPECT_TRUE(a.Logged("an earlier arrival chain still waited"));
  a.answerPopups = true;
  ASSERT_GE(a.RunChain(), 0);
  // The second chain neither opens the reward again nor drops its own work: the one recorded
  // before the return is the total.
  EXPECT_EQ(a.Count("ui_popup_levelupreward"), 1);
  EXPECT_TRUE(a.lobby()->isCanTouch);
}

TEST(LobbyFlow, ThePlayCountAboveOneEmptiesTheCacheAndStartsOver) {
  for (int plays : {1, 2}) {
    SCOPED_TRACE(plays);
    Arrival a;
    a.Open();
    ASSERT_GE(a.RunChain(), 0);
    a.scene->SetMainFlow(MainFlow::PlayGame);
    // Passing through GameResult adds a second play. With one play the count stays at 1 on return;
    // with two it is above one, so the lobby sets it back to 0.
    if (plays == 2) a.scene->SetMainFlow(MainFlow::GameResult);
    a.scene->SetMainFlow(MainFlow::Lobby);
    ASSERT_GE(a.RunChain(), 0);
    EXPECT_EQ(a.scene->playGameCount, plays == 2 ? 0 : 1);
  }
}

// The wall clock held at a Saturday noon (local time is UTC here) for the dated features.
struct SaturdayNoon {
  // `at` is declared further down but has its value already, since member initialisers run before
  // the constructor's body.
  SaturdayNoon() { Clock::FreezeUtcForTests(at); }
  // Lets the clock run again. Tests declare this before their Arrival, so the scene is destroyed
  // first, with the time still frozen.
  ~SaturdayNoon() { Clock::FreezeUtcForTests(std::nullopt); }
  const int64_t at = CivilToTicks(2026, 12, 26, 12);
};

// The popup `name` opened once and no other did; the chain's own popups whose template is not
// shipped yet are only reported, once.
bool OnlyShownOnce(const Arrival& a, const std::string& name) {
  const auto opened = std::ranges::count_if(a.popups, [&](const std::string& p) { return p.ends_with(name); });
  const auto reported = std::ranges::count_if(
      a.log, [&](const std::string& l) { return l.find("lobby arrival: popup template UIPopup/" + name + " is missing") != std::string::npos; });
  // True for one opening, or for none with one missing-template report, as long as no other popup
  // came up. An empty list with one report passes; the wanted popup followed by a review popup
  // fails.
  return (opened == 1 || (opened == 0 && reported == 1)) &&
         std::ranges::all_of(a.popups, [&](const std::string& p) { return p.ends_with(name); });
}

TEST(LobbyFlow, TheBackupTourComesAtStepTwentyWhenTheFarmsBuildsPassQuestFour) {
  Arrival a;
  a.app()->UserFarm().lastBuildID = 4;
  a.Open();
  ASSERT_GE(a.RunChain(), 0);
  EXPECT_EQ(a.Count("ui_popup_helpstart"), 0) << "quest 4: no backup tour";
  // Quest 5 is built before the next arrival.
  a.farm()->SetLastBuildID(5);
  a.answerPopups = false;
  a.Return(MainFlow::PlayGame);
  // Plain steps, so the tour is found open and unanswered.
  for (int i = 0; i < 120 && !UIPopupBase::CurrentPopup(); ++i) a.Step();
  UIPopupBase* tour = UIPopupBase::CurrentPopup();
  ASSERT_NE(tour, nullptr);
  EXPECT_EQ(tour->gameObject()->name(), "ui_popup_helpstart");
  // The 1 comes from the first arrival; the second has not reached its builds while the tour is
  // open.
  EXPECT_EQ(a.farm()->farmBuildChecks, 1) << "not at step 10: the tour comes before this arrival's builds";
  EXPECT_EQ(a.farm()->farmingIconChecks, 1) << "before the next arrival's farm steps";
  EXPECT_TRUE(a.scene->IsLobbyFlowRunning());
}

TEST(LobbyFlow, TheHolidayEventOpensByItselfOnItsFirstShowingOrClearedUnclaimedAndCountsDownWhileItRuns) {
  struct Case {
    const char* what;
    int32_t eventId;
    bool running, seen;
    int letters;  // letters 0 to letters - 1 owned, of the 13
    bool taken;
    bool opens, countdown;
  };
  const Case cases[] = {
      {"first showing", 21, true, false, 0, false, true, true},
      {"seen, not cleared", 21, true, true, 12, false, false, true},
      {"seen, cleared, reward waiting", 21, true, true, 13, false, true, true},
      {"seen, cleared, reward taken", 21, true, true, 13, true, false, true},
      {"ended, cleared, reward waiting", 21, false, true, 13, false, false, false},
      {"another event", 7, true, false, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaturdayNoon clock;
    Arrival a;
    UserHolidayEvent& holiday = a.app()->UserInfo().holidayEvent;
    holiday.eventId = c.eventId;
    holiday.startTick = clock.at - kTicksPerDay;
    // The event began a day ago in every case; it ends a day ahead when running and ended an hour
    // ago when not.
    holiday.endTick = c.running ? clock.at + kTicksPerDay : clock.at - kTicksPerHour;
    holiday.isNoti = c.seen;
    holiday.isGetReward = c.taken;
    // 12 letters fill places 0 to 11 and leave place 12 empty, one short of cleared; 13 fill them
    // all.
    for (int letter = 0; letter < 13; ++letter) holiday.ownText[letter] = letter < c.letters;
    a.Open();
    ASSERT_GE(a.RunChain(), 0);
    EXPECT_EQ(OnlyShownOnce(a, "ui_popup_stringevent_family"), c.opens);
    // OnlyShownOnce() is also false when some other popup opened, so a case that expects none
    // checks for an empty list as well.
    if (!c.opens) {
      EXPECT_EQ(a.popups, std::vector<std::string>{});
    }
    // The first showing turns the mark from false to true; the other event, which does not open,
    // leaves it false.
    EXPECT_EQ(holiday.isNoti, c.seen || c.opens) << "its first showing is marked";
    EXPECT_EQ(holiday.isGetReward, c.taken) << "opening the board claims nothing by itself";
    EXPECT_EQ(a.lobby()->holidayEventTimeProc.running(), c.countdown);
  }
}

TEST(LobbyFlow, TheWeekendEventCountsDownAndShowsTheCompletedSetsPrize) {
  struct Case {
    const char* what;
    int sevens;
    bool taken;
    bool shown;
  };
  // The third set is four sevens.
  const Case cases[] = {{"set complete", 4, false, true}, {"one short", 3, false, false}, {"prize taken", 4, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaturdayNoon clock;
    Arrival a;
    WeekendEventData& weekend = a.app()->UserInfo().weekendEvent.CurrentData();
    weekend.startTicks = clock.at - kTicksPerDay;
    weekend.endTicks = clock.at + kTicksPerDay;
    // Index 7 of the third set counts the sevens: 4 complete it, 3 do not.
    weekend.combination3[7] = c.sevens;
    weekend.getReward3 = c.taken;
    a.Open();
    ASSERT_GE(a.RunChain(), 0);
    EXPECT_EQ(OnlyShownOnce(a, "ui_popup_weekendevent"), c.shown);
    if (!c.shown) {
      EXPECT_EQ(a.popups, std::vector<std::string>{});
    }
    EXPECT_TRUE(a.lobby()->weekendEventTimeStarted) << "a running weekend counts down";
  }
}

TEST(LobbyFlow, TheStarBankOpensByItselfOnItsFirstDayElseTheDealsStarsFlyIn) {
  struct Case {
    const char* what;
    bool on, viewed;
    bool opens;
    // 5 means that the deal's stars were left as they were, 0 that they were flown in and used up.
    int32_t starsLeft;
  };
  const Case cases[] = {{"first day, not seen", true, false, true, 5},
                        {"seen: the stars fly in", true, true, false, 0},
                        {"switched off", false, false, false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaturdayNoon clock;
    Arrival a;
    UserStarBank& bank = a.app()->UserStarBank();
    bank.isOn = c.on;
    bank.isView = c.viewed;
    // One hour before noon falls on the same date, so the arrival is on the bank's first day.
    bank.startDate = clock.at - kTicksPerHour;
    bank.endDate = bank.buyEndDate = clock.at + 7 * kTicksPerDay;
    bank.resetTime = clock.at + 7 * kTicksPerDay;
    bank.lastStarAdd = 5;
    a.Open();
    a.lobby()->SwitchStarBank(false);  // the bank's sign settles into its idle
    ASSERT_GE(a.RunChain(), 0);
    EXPECT_EQ(OnlyShownOnce(a, "ui_popup_starbank"), c.opens);
    if (!c.opens) {
      EXPECT_EQ(a.popups, std::vector<std::string>{});
    }
    EXPECT_EQ(bank.lastStarAdd, c.starsLeft);
    EXPECT_TRUE(a.lobby()->isCanTouch);
  }
}

TEST(RunTimings, TheFirstInteractiveLobbyFrameIsMarkedOnceAndReportedWithTheMemory) {
  // The marks outlast a single scene, so any left by an earlier test would count as already made.
  RunTimings::Reset();
  Arrival a;
  a.Open();
  ASSERT_GE(a.RunChain(), 0);
  // One more frame after the chain's end, so that an interactive lobby frame has run before the
  // report.
  a.Step();
  // The report begins with 8 characters that are not JSON; they are cut off before parsing.
  const nlohmann::json first = nlohmann::json::parse(RunTimings::Report("lobby").substr(8));
  ASSERT_TRUE(first["marks"].contains("lobby_interactive")) << first.dump();
  // No deal has been opened yet, so neither of the table's marks may be there.
  EXPECT_FALSE(first["marks"].contains("table_open"));
  EXPECT_FALSE(first["marks"].contains("table_dealt"));
  EXPECT_EQ(first["label"], "lobby");
  EXPECT_GT(first["rss_MiB"].get<double>(), 1.0);
  EXPECT_GE(first["peak_MiB"].get<double>(), first["rss_MiB"].get<double>());
  const double at = first["marks"]["lobby_interactive"]["now"].get<double>();
  EXPECT_LE(at, first["now"].get<double>());

  a.Return(MainFlow::PlayGame);
  ASSERT_GE(a.RunChain(), 0);
  a.Step();
  const nlohmann::json again = nlohmann::json::parse(RunTimings::Report("again").substr(8));
  // Compared for exact equality: a mark made anew on the second arrival would carry a later time.
  EXPECT_EQ(again["marks"]["lobby_interactive"]["now"].get<double>(), at) << "the first arrival only";
  // Clears the marks so that tests running later start without them.
  RunTimings::Reset();
}

}  // namespace
}  // namespace cardstead

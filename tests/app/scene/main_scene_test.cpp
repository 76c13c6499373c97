/*
 * Drives the main scene on a headless engine, from loading and the farm intro through the lobby to
 * quitting or being replaced by the intro scene. `Main` writes the stored user data, loads the
 * scene and steps it until the intro has handed over; the tests then change the flow, send a back
 * key or answer a popup and read the outcome from the scene and the shared managers. Cases in a
 * loop build their own `Main`, so flow, popups and counters start fresh, except in the frame rate
 * test, which keeps one scene.
 */
#include "app/main_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/objectpool/object_pool_manager.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "events/ui_popup_season_event.h"
#include "farm/farm_manager.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/social_manager.h"
#include "scene_fixture.h"
#include "ui/ui_touch_effect.h"

namespace cardstead {
namespace {

using scene_test::Scenes;

// The main scene loaded on its own, its opening held in the farm intro until `release`.
struct Main : Scenes {
  MainScene* scene = nullptr;
  // With `release` false the scene stays in the Intro flow, for tests that look at the opening
  // itself. The user data is written before the load because the opening acts on it; `signUp`
  // reads false afterwards.
  explicit Main(bool release = true, bool signUp = false) {
    app()->UserInfo().signUp = signUp;
    // A returning player: a new one's arrival opens the first-start tour over the lobby.
    app()->Usertutorial()._start = true;
    app()->UserFarm().scenarioID = 1;  // and heard the first story there
    LoadMain();
    scene = MainScene::Instance();
    Step();
    if (release) LeaveIntro();
  }
  // The lobby's own intro plays after the farm's before the opening hands over.
  void LeaveIntro() { StepUntil([this] { return scene->mainFlow != MainFlow::Intro; }, 10); }
  // The key is down for exactly one frame, as the render layer's input phase would have it.
  void Back() {
    engine::Input::PressKey(engine::Key::Back);
    engine::Input::BeginFrame();
    Step();
    // Starts another input frame so the press is over before any later step; otherwise one `Back`
    // could act again on the popup it had just opened.
    engine::Input::BeginFrame();
  }
};

TEST(MainScene, WakesAsTheOneInstanceWithItsServicesAndOpensWithTheFarmIntroIntoTheLobby) {
  Main m(false);
  ASSERT_NE(m.scene, nullptr);
  EXPECT_TRUE(m.scene->touchEffect);
  EXPECT_EQ(m.scene->TouchEffect(), m.scene->GetComponent<UITouchEffect>());
  EXPECT_TRUE(AdsManager::Instance()->IsInitAds());
  EXPECT_TRUE(FacebookManager::Instance()->_isInit);
  EXPECT_EQ(m.app()->UserDailyMission().dataCheckCount, 1);
  // The opening's first step ran inside SetMainFlow: the farm intro plays, the back key waits.
  EXPECT_EQ(m.scene->mainFlow, MainFlow::Intro);
  EXPECT_NE(FarmManager::Instance()->IntroObject(), nullptr) << "the flight plays";
  EXPECT_FALSE(m.scene->isCanBackKey);

  // A second controller gives way.
  engine::Ref<engine::GameObject> copy(engine::GameObject::Create("copy"));
  // The newcomer is destroyed together with its game object, which the `Ref` reports by turning
  // false, while `Instance` keeps naming the first scene.
  copy->AddComponent<MainScene>();
  m.Step();
  EXPECT_EQ(MainScene::Instance(), m.scene);
  EXPECT_FALSE(copy);

  m.LeaveIntro();
  EXPECT_EQ(m.scene->mainFlow, MainFlow::Lobby);
  EXPECT_EQ(m.scene->prevFlow, MainFlow::Intro);
  EXPECT_TRUE(m.scene->isCanBackKey);
  EXPECT_EQ(engine::Time::targetFrameRate(), 45);
  EXPECT_EQ(m.scene->playGameCount, 0);
}

TEST(MainScene, TheSignUpEventGoesOutOnceForANewPlayer) {
  for (bool signUp : {true, false}) {
    SCOPED_TRACE(signUp);
    Main m(true, signUp);
    const std::vector<std::string> names = m.analytics->Names();
    EXPECT_EQ(std::ranges::count(names, "sign_up"), signUp ? 1 : 0);
    EXPECT_EQ(std::ranges::count(names, "Onboarding"), signUp ? 1 : 0);
    // The flag ends up false in both runs, so a later opening has nothing left to report.
    EXPECT_FALSE(m.app()->UserInfo().signUp);
  }
}

TEST(MainScene, SetMainFlowStartsEachStateOnceCountsPlaysAndSetsTheFrameRate) {
  struct Case {
    MainFlow to;
    int plays;
    int frameRate;  // after a lobby at 45; -1: unchanged
  };
  const Case cases[] = {{MainFlow::PlayGame, 1, 50},   {MainFlow::GameResult, 1, 45}, {MainFlow::Challenge, 1, 45},
                        {MainFlow::SeasonEvent, 0, 45}, {MainFlow::Lobby, 0, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(MainFlowName(c.to)));
    Main m;
    ASSERT_EQ(m.scene->mainFlow, MainFlow::Lobby);
    m.scene->SetMainFlow(c.to);
    EXPECT_EQ(m.scene->mainFlow, c.to);
    // Lobby is where the scene already stands, so that case is a repeat: `prevFlow` stays Intro
    // instead of becoming Lobby.
    EXPECT_EQ(m.scene->prevFlow, c.to == MainFlow::Lobby ? MainFlow::Intro : MainFlow::Lobby)
        << "the same state again changes nothing";
    EXPECT_EQ(m.scene->playGameCount, c.plays);
    EXPECT_EQ(engine::Time::targetFrameRate(), c.frameRate);
    m.scene->SetMainFlow(c.to);
    EXPECT_EQ(m.scene->playGameCount, c.plays);
  }
}

TEST(MainScene, TheFrameRateTableForTheLobbyAndForPlay) {
  struct Case {
    int w, h, lobby, play;
  };
  // Shape alone does not decide: 1080x1920 and 1440x2560 are both 9:16, yet the lobby runs at 45
  // on one and 60 on the other. A single pixel of width can matter too: 1600x2560 gives 45 and 50,
  // 1601x2560 gives 60 for both.
  const Case cases[] = {{1080, 1920, 45, 50}, {1080, 2160, 60, 60}, {1200, 1920, 45, 50}, {1440, 2560, 60, 60},
                        {1600, 2560, 45, 50}, {720, 1280, 45, 50},  {1601, 2560, 60, 60}};
  for (const Case& c : cases) {
    EXPECT_EQ(MainScene::TargetFrameFor(false, c.w, c.h), c.lobby) << c.w << "x" << c.h;
    EXPECT_EQ(MainScene::TargetFrameFor(true, c.w, c.h), c.play) << c.w << "x" << c.h;
  }
  Main m;
  for (const Case& c : cases) {
    // The rate is chosen when the flow changes, so the new size must be set first. Ending each
    // round in the Lobby makes the next PlayGame a real change; a repeated state would leave the
    // old rate standing.
    engine::Screen::SetSize(c.w, c.h);
    m.scene->SetMainFlow(MainFlow::PlayGame);
    EXPECT_EQ(engine::Time::targetFrameRate(), c.play) << c.w << "x" << c.h;
    m.scene->SetMainFlow(MainFlow::Lobby);
    EXPECT_EQ(engine::Time::targetFrameRate(), c.lobby) << c.w << "x" << c.h;
  }
}

// Returns the current popup only if it shows the quit question, and null when there is no popup or
// it has no text. The match is on the English words, so callers set the language to ENG first.
UIPopupBase* ExitQuestion() {
  UIPopupBase* top = UIPopupBase::CurrentPopup();
  return top && top->popupText && top->popupText->text() == "Do you want to quit the game?" ? top : nullptr;
}

TEST(MainScene, TheBackKeyGoesToThePopupThenTheOpenScreensThenTheExitQuestion) {
  enum class Open { None, FarmIntro, Popup, ChallengeBusy, Challenge, SeasonBusy, Season };
  struct Case {
    Open open;
    bool asks;
  };
  const Case cases[] = {{Open::None, true},           {Open::FarmIntro, false}, {Open::Popup, false},
                        {Open::ChallengeBusy, false}, {Open::Challenge, false}, {Open::SeasonBusy, false},
                        {Open::Season, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.open));
    AppManager::SetLanguage(AppLanguage::ENG);
    Main m(c.open != Open::FarmIntro);
    UIChallenge* challenge = UIChallenge::Instance();
    UIPopupSeasonEvent* season = UIPopupSeasonEvent::Instance();
    // A busy screen is open but does not accept touch. It still swallows the back key: its close
    // count stays at 0 and the exit question does not appear.
    challenge->_isOnChallenge = c.open == Open::Challenge || c.open == Open::ChallengeBusy;
    challenge->isCanTouch = c.open != Open::ChallengeBusy;
    season->isOnSeasonEvent = c.open == Open::Season || c.open == Open::SeasonBusy;
    season->IsCanTouch = c.open != Open::SeasonBusy;
    int popupAnswers = 0;
    if (c.open == Open::Popup) {
      UIPopupBase::Push(UIPopupPrefab::Ok)->onPopupMessage = [&popupAnswers](UIPopupBase* closed) {
        UIPopupBase::Pop(closed);
        ++popupAnswers;
      };
      m.Step(40);
    }
    m.Back();
    m.Step(40);
    EXPECT_EQ(ExitQuestion() != nullptr, c.asks);
    EXPECT_EQ(challenge->closeChallengeCount, c.open == Open::Challenge ? 1 : 0);
    EXPECT_EQ(season->closeSeasonEventCount, c.open == Open::Season ? 1 : 0);
    if (c.open == Open::Popup) {
      EXPECT_EQ(popupAnswers, 1) << "the popup took the key";
      EXPECT_EQ(UIPopupBase::PopupCount(), 0);
    }
  }
}

TEST(MainScene, TheExitQuestionSavesAndQuitsOnOkAndLeavesEverythingOnCancel) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    AppManager::SetLanguage(AppLanguage::ENG);
    Main m;
    m.scene->OnBackKey();
    m.Step(40);
    UIPopupBase* box = ExitQuestion();
    ASSERT_NE(box, nullptr);
    // `sid` goes up by one with a save. It is read after the question has opened, so the
    // difference measures the answer alone.
    const int saves = m.app()->UserInfo().sid;
    if (ok) box->OnPopupOk();
    else box->OnPopupCancel();
    m.Step(40);
    EXPECT_EQ(UIPopupBase::PopupCount(), 0);
    EXPECT_EQ(engine::Engine::current()->quitRequested(), ok);
    EXPECT_EQ(m.app()->UserInfo().sid, ok ? saves + 1 : saves);
    EXPECT_EQ(m.scene->mainFlow, MainFlow::Lobby);
  }
}

TEST(MainScene, ThePoolsLiveAndDieWithTheMainScene) {
  Main m;
  engine::Ref<ObjectPoolManager> pools = engine::FindObjectOfType<ObjectPoolManager>(true);
  ASSERT_TRUE(pools);
  EXPECT_EQ(ObjectPoolManager::Instance(), pools.get());
  EXPECT_NE(pools->GetObjectPoolData(PoolTypeName(PoolType::GetCoin)), nullptr);
  // `m.scene` is a raw pointer and would dangle after the scene change, so a `Ref`, which turns
  // false when its object is destroyed, is taken beforehand.
  engine::Ref<MainScene> scene(m.scene);
  m.LoadIntro();
  m.Step();
  EXPECT_FALSE(pools) << "the pools went with the main scene";
  EXPECT_FALSE(scene);
  EXPECT_EQ(MainScene::Instance(), nullptr);
}

}  // namespace
}  // namespace cardstead

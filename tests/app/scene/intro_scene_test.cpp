/*
 * Steps the intro scene through start-up and checks when each stage may begin: title, sign-in,
 * agreement, load of the main scene. Fake services answer or stay silent, and the steps are
 * watched through the scene's own state, such as its load operation and its limit flag. Each test
 * loads the intro first and changes the app's data or services before stepping, because the scene
 * reads them as it starts. The intro goes away when the main scene takes over, so checks that run
 * until then must allow for a null intro.
 */
#include "app/scene/intro_scene.h"

#include <gtest/gtest.h>

#include "app/scene/camera_resolution.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "online/app_event_log.h"
#include "online/firebase_database_manager.h"
#include "online/social_manager.h"
#include "online/ui_popup_agree.h"
#include "scene_fixture.h"

namespace cardstead {
namespace {

using scene_test::Scenes;

bool MainOpen() { return MainScene::Instance() != nullptr; }
// Looks at the top popup only, so a popup covered by another is not found; with none open the
// answer is false.
bool PopupNamed(const std::string& name) {
  UIPopupBase* top = UIPopupBase::CurrentPopup();
  return top && top->gameObject()->name() == name;
}

TEST(IntroScene, KoreanWithoutTheAgreementAsksTwoSecondsAfterTheSignInAndLoadsOnlyAfterItCloses) {
  struct Case {
    AppLanguage language;
    bool agreed;
    bool asks;
  };
  // Only Korean without a stored agreement asks. The other rows change one condition each, the
  // flag or the language.
  const Case cases[] = {{AppLanguage::KOR, false, true}, {AppLanguage::KOR, true, false}, {AppLanguage::ENG, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language) * 10 + c.agreed);
    Scenes s;
    s.LoadIntro();
    AppManager::SetLanguage(c.language);
    s.app()->Usertutorial()._agree = c.agreed;
    // Waits for the sign-in itself, since the two seconds are counted from there and not from the
    // splash.
    ASSERT_TRUE(s.StepUntil([&] { return s.SignIns() > 0; }, 5));
    const double signedAt = s.now();
    bool asked = false;
    double askedAt = 0;
    bool loadBeforeClose = false;
    ASSERT_TRUE(s.StepUntil(
        [&] {
          if (!asked && PopupNamed("ui_popup_agree")) {
            asked = true;
            askedAt = s.now();
          }
          // The player ticks both agreements, then confirms the notice that follows.
          if (auto* agree = dynamic_cast<UIPopupAgree*>(UIPopupBase::CurrentPopup())) {
            agree->OnClickAgreePrivacy();
            agree->OnClickAgreeTerms();
          } else if (asked && UIPopupBase::CurrentPopup()) {
            UIPopupBase::CurrentPopup()->OnPopupOk();
          }
          // Sampled on each step while a popup is open, because the load could start and finish
          // between two checks made by hand. The null test covers the steps after the intro has
          // been replaced.
          if (asked && UIPopupBase::PopupCount() > 0 && s.intro() && s.intro()->_op) loadBeforeClose = true;
          return MainOpen();
        },
        10));
    EXPECT_EQ(asked, c.asks);
    EXPECT_FALSE(loadBeforeClose) << "the main scene loads only once the agreement has closed";
    if (c.asks) {
      // The margin of 0.05 seconds is three frames at 60 a second.
      EXPECT_NEAR(askedAt - signedAt, 2.0, 0.05);
    }
  }
}

TEST(IntroScene, AQuickLoadIsActivatedExactlyThreeSecondsAfterTheSplashBegan) {
  Scenes s;
  s.LoadIntro();
  ASSERT_TRUE(s.StepUntil([&] { return s.intro() && s.intro()->splashStartTime() > 0; }, 1));
  const double start = s.intro()->splashStartTime();
  ASSERT_TRUE(s.StepUntil(MainOpen, 6));
  // The frame that lets it in and the one that swaps the scenes.
  EXPECT_NEAR(s.now() - start, 3.0, 2.5 / 60);
  // The check above would also accept a scene that opened up to 2.5 frames early. This one forbids
  // early entry and leaves only rounding error.
  EXPECT_GE(s.now() - start, 3.0 - 1e-6);
}

TEST(IntroScene, TheSignInNeverComesBeforeTheTitleTweenHasEnded) {
  Scenes s;
  s.LoadIntro();
  ASSERT_TRUE(s.StepUntil([&] { return s.SignIns() > 0; }, 5));
  IntroScene* intro = s.intro();
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->titleDone());
  EXPECT_GE(s.now() - intro->splashStartTime(), IntroScene::kTitleSeconds - 1e-6);
  // The title ends at a scale of 1.1, so the tween ran to its end and was not merely cut short.
  EXPECT_NEAR(intro->ui_title->transform().localScale().x, 1.1f, 1e-4f);
  EXPECT_TRUE(s.games->signInsSilent.back());
  EXPECT_EQ(s.games->activations, 1);
  EXPECT_EQ(s.social->dataOptions, std::vector<std::string>{"LDU"});
  EXPECT_EQ(s.attribution->starts.size(), 1u);
  // Shows that the title finished by itself and no waiting limit had to push the start-up on.
  EXPECT_FALSE(intro->limitReached());
}

TEST(IntroScene, AnOnlineDatabaseAlreadyStartedKeepsItsCallbackAndAFreshOneGetsTheIntros) {
  for (bool started : {true, false}) {
    SCOPED_TRACE(started);
    Scenes s;
    s.LoadIntro();
    FirebaseDatabaseManager* database = FirebaseDatabaseManager::Instance();
    // Set between loading the scene and its first step, so the intro finds the database in this
    // state when it starts.
    database->IsInitFireBase = started;
    bool theirs = false;
    database->onCompleteConfigData = [&theirs] { theirs = true; };
    s.Step(3);
    ASSERT_TRUE(database->onCompleteConfigData);
    // Calling whatever callback is installed reveals its owner: the test's own sets `theirs`, the
    // intro's sets is_version_check. Just one of them may react.
    database->onCompleteConfigData();
    EXPECT_EQ(theirs, started);
    EXPECT_EQ(s.intro()->is_version_check, !started);
    EXPECT_TRUE(database->IsInitFireBase);
  }
}

TEST(IntroScene, TheSeasonWindowIncludesItsStartAndEndsAtItsEnd) {
  struct Case {
    int64_t start, end, now;
    bool season;
  };
  const int64_t t = 638000000000000000;
  // The start counts and the end does not: t and t + 99 are inside, t + 100 is outside. A window
  // of 0 to 0 and one that ends before it starts hold no moment at all.
  const Case cases[] = {{t, t + 100, t - 1, false}, {t, t + 100, t, true},  {t, t + 100, t + 99, true},
                        {t, t + 100, t + 100, false}, {0, 0, t, false},     {t + 100, t, t + 50, false}};
  for (const Case& c : cases) EXPECT_EQ(IntroScene::InSeason(c.start, c.end, c.now), c.season) << c.now - c.start;

  for (bool season : {true, false}) {
    SCOPED_TRACE(season);
    Scenes s;
    s.LoadIntro();
    auto& system = s.app()->UserSeasonEventSystemData();
    const int64_t now = AppManager::Now();
    // In season the window opened an hour ago; otherwise it opens in an hour. Both end in two
    // hours, so only the start decides.
    system.startTime = season ? now - kTicksPerSecond * 3600 : now + kTicksPerSecond * 3600;
    system.endTime = now + kTicksPerSecond * 7200;
    s.Step();
    IntroScene* intro = s.intro();
    engine::Transform& loading = intro->loading_root->transform();
    EXPECT_FALSE(intro->loading_root->activeSelf()) << "start-up keeps the loading group hidden";
    EXPECT_EQ(loading.Find("BG_loading_season")->gameObject()->activeSelf(), season);
    EXPECT_EQ(loading.Find("BG_loading")->gameObject()->activeSelf(), !season);
    EXPECT_EQ(loading.Find("title")->gameObject()->activeSelf(), !season);
    EXPECT_EQ(loading.Find("title_season")->gameObject()->activeSelf(), season);
    // The scene keeps the matching title in one field for each language variant, so later code can
    // switch titles without asking about the season again.
    EXPECT_EQ(intro->loading_title->name(), season ? "title_season" : "title");
    EXPECT_EQ(intro->loading_title_jp->name(), season ? "title_jp_season" : "title_jp");
    ASSERT_TRUE(intro->ui_progress);
    ASSERT_TRUE(intro->ui_progress_text);
    ASSERT_TRUE(intro->ui_bg);
  }
}

// Each outside wait has a real-time limit: the social SDK and the title go on, the tables and the
// main scene's load end in the "data_load_fail" box whose OK quits without saving.
TEST(IntroScene, EachWaitEndsAtItsLimitWhenItsServiceNeverAnswers) {
  enum class Stall { Social, Title, Tables, MainLoad };
  struct Case {
    Stall stall;
    double limitFromStart;  // seconds after the splash start (the load: after its own start)
    bool goesOn;
  };
  const Case cases[] = {{Stall::Social, 5.0, true}, {Stall::Title, 3.5, true}, {Stall::Tables, 10.0, false},
                        {Stall::MainLoad, 20.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stall));
    Scenes s;
    testing_support::LogCapture log;
    s.LoadIntro();
    std::shared_ptr<engine::AsyncOperation> blocker;
    // The fake SDK then never reports that it is ready, so only the 5 second limit can move the
    // splash on.
    if (c.stall == Stall::Social) s.social->answersInit = false;
    if (c.stall == Stall::MainLoad) {
      // A held load ahead of it keeps the main scene's load from ever getting ready.
      blocker = engine::SceneManager::LoadSceneAddAsync(game::Intro);
      blocker->SetAllowSceneActivation(false);
    }
    // The tables have loaded at the scene's start; the splash has not begun to wait for them yet.
    s.Step();
    if (c.stall == Stall::Tables) DataManager::Instance()->IsLoadedData = false;
    ASSERT_TRUE(s.StepUntil([&] { return s.intro() && s.intro()->splashStartTime() > 0; }, 1));
    IntroScene* intro = s.intro();
    // The test uses sid as a save counter: if it is the same at the end, quitting wrote nothing.
    const int savesBefore = s.app()->UserInfo().sid;
    // Removes the title's tween before it has ended, so its end never comes and the 3.5 second
    // limit has to take over.
    if (c.stall == Stall::Title) engine::Tweens::KillAll(false);
    double loadStart = 0;
    const bool ended = s.StepUntil(
        [&] {
          // Keeps the first moment a load operation is seen; zero means none yet. The load's 20
          // seconds count from here, the other limits from the splash start.
          if (intro->_op && loadStart == 0) loadStart = s.now();
          return intro->limitReached();
        },
        25);
    ASSERT_TRUE(ended);
    const double from = c.stall == Stall::MainLoad ? loadStart : intro->splashStartTime();
    // One and a half frames at 60 a second, 0.025 seconds, is all the limit may be off by.
    EXPECT_NEAR(s.now() - from, c.limitFromStart, 1.5 / 60);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "start-up:"), 1);
    if (c.goesOn) {
      s.Step();
      EXPECT_EQ(s.SignIns(), 1) << "the splash went on in the same frame";
      EXPECT_TRUE(s.StepUntil(MainOpen, 5));
      // The checks below are for the two waits that end in the failure box, and this case has
      // already reached the main scene.
      continue;
    }
    s.Step(30);
    UIPopupBase* box = UIPopupBase::CurrentPopup();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->gameObject()->name().find("ui_popup_common"), std::string::npos);
    // The box alone must not quit; the request may come only after OK is pressed.
    EXPECT_FALSE(engine::Engine::current()->quitRequested());
    box->OnPopupOk();
    s.Step(30);
    EXPECT_TRUE(engine::Engine::current()->quitRequested());
    EXPECT_EQ(s.app()->UserInfo().sid, savesBefore) << "nothing is saved on the way out";
    EXPECT_FALSE(MainOpen());
  }
}

TEST(IntroScene, TheDownloadStepShowsTheLoadingGroupAsksFirstAndNamesEachBundleInItsLabel) {
  Scenes s;
  s.LoadIntro();
  s.Step();
  IntroScene* intro = s.intro();
  // Chosen before the download routine starts, so that the Japanese title is the one it shows.
  AppManager::SetLanguage(AppLanguage::JPN);
  // Ends the normal start-up routines, so the download step runs alone and the one popup counted
  // below must be its own.
  intro->StopAllRoutines();
  intro->StartRoutine(intro->AssetDownloadProc());
  s.Step(40);
  EXPECT_TRUE(intro->loading_root->activeSelf());
  EXPECT_TRUE(intro->loading_title_jp->activeSelf());
  EXPECT_FALSE(intro->loading_title->activeSelf());
  EXPECT_FALSE(intro->ui_title->enabled());
  EXPECT_FALSE(intro->ui_progress->gameObject()->activeSelf());
  ASSERT_EQ(UIPopupBase::PopupCount(), 1) << "the download question";

  intro->SetProgressMessage(true, 2, 5);
  const std::string text = intro->ui_progress_text->text();
  EXPECT_NE(text.find("  (2/5)"), std::string::npos) << text;
  intro->SetProgressMessage(false, 3, 5);
  // The call passes 3 of 5 while hiding the label, yet the text still reads (2/5): the numbers are
  // used only when the label is shown.
  EXPECT_EQ(intro->ui_progress_text->text(), text) << "disabling keeps the text";
  EXPECT_FALSE(intro->ui_progress_text->gameObject()->activeSelf());
  intro->SetProgressValue(0.25f);
  EXPECT_FLOAT_EQ(intro->ui_progress->fillAmount, 0.25f);
  EXPECT_FALSE(intro->IsNewDownloadAssetbundle()) << "nothing fills the bundle list";
}

}  // namespace
}  // namespace cardstead

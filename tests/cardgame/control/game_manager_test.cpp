/*
 * Takes deals through the card screen's manager from start to finish, exit, focus loss and resume,
 * and checks the side effects: uploads, result screens, saves, the advert counter, the banner and
 * the main flow. A test starts a deal with PlayGame and then pushes the game through CONTROL_STATE
 * values by hand, and the manager reacts to those changes through the game's onChangeState
 * listener. Timed effects such as the tutorial question and the slide need s.Run to let time pass
 * before they can be checked. Saves and the advert count live in storage, so tests that depend on
 * them set or delete them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "app/main_scene.h"
#include "control_scene.h"
#include "engine/ui/ui_panel.h"
#include "foundation/secure_int_prefs.h"
#include "cardgame/popup/ui_popup_tutorial_ask.h"
#include "lobby/ui_manager.h"

namespace cardstead::testing_control {
namespace {

// The main scene's controller, switched off before its opening, so it only keeps the flow
// states the card screen sets.
MainScene* Flow() {
  // Hands back the live instance if there is one, so repeated calls within a test read and write
  // the same mainFlow.
  if (MainScene* live = MainScene::Instance()) return live;
  auto* scene = engine::GameObject::Create("MainScene")->AddComponent<MainScene>();
  scene->SetEnabled(false);
  return scene;
}

TEST(GameManagerStart, OnlyTheFirstFreePlayDealOfAModeAsksTheTutorialQuestion) {
  ControlScene s;
  // Presses OK on the number-helper hint and lets a second pass for what follows it. The name is
  // compared by prefix, so a suffix on the object's name does no harm. A failed ASSERT leaves this
  // lambda but not the test.
  auto CloseSupportHint = [&s] {
    UIPopupBase* hint = UIPopupBase::CurrentPopup();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->gameObject()->name().rfind("ui_popup_support", 0), 0u) << hint->gameObject()->name();
    hint->OnPopupOk();
    s.Run(1.0f);
  };
  // Starts with the mode unmarked, so the challenge deal below would reveal itself if it marked
  // it.
  s.app().Usertutorial()._kGamePlay = false;
  ASSERT_TRUE(s.manager->PlayGame(CChallengeGameData{}, GAME_TYPE::CHALLENGE, GAME_MODE::KLONDIKE,
                                  CONTROL_STATE::TAPTOPLAY, false));
  s.Run(1.0f);
  EXPECT_FALSE(s.app().Usertutorial()._kGamePlay) << "a challenge deal marks nothing";
  EXPECT_EQ(s.hud->oneDrawClicks, 0);

  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
  EXPECT_TRUE(s.app().Usertutorial()._kGamePlay);
  EXPECT_TRUE(s.game->IsTutorialPlay());
  EXPECT_TRUE(s.game->IsTutorialReward);
  // Two runs of 0.3 s bracket the delay of 0.5 s: nothing has happened after the first, and the
  // popup is up after the second.
  s.Run(0.3f);
  EXPECT_EQ(s.hud->oneDrawClicks, 0) << "asked 0.5 s later";
  s.Run(0.3f);
  auto* ask = dynamic_cast<UIPopupTutorialAsk*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(ask, nullptr);
  s.Run(1.0f);
  // NOT_NEED: the number-helper hint first, then a plain tutorial deal starts.
  ask->OnClickBtnNo();
  s.Run(1.0f);
  EXPECT_EQ(s.hud->oneDrawClicks, 0) << "the hint is up";
  CloseSupportHint();
  EXPECT_EQ(s.hud->oneDrawClicks, 1);

  // The mode is marked by now, so this deal is an ordinary one and the click count stays at 1.
  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
  EXPECT_FALSE(s.game->IsTutorialPlay());
  s.Run(1.0f);
  EXPECT_EQ(s.hud->oneDrawClicks, 1);

  // The last argument is the tutorial flag, which brings the question back although the mode is
  // marked; answering No then raises the count to 2.
  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, true));
  s.Run(1.5f);
  ask = dynamic_cast<UIPopupTutorialAsk*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(ask, nullptr) << "the tutorial flag asks even for a marked mode";
  ask->OnClickBtnNo();
  s.Run(1.0f);
  CloseSupportHint();
  EXPECT_EQ(s.hud->oneDrawClicks, 2);
}

TEST(GameManagerStart, AnUnknownModeFailsAndAStartOverALiveDealEndsItQuietly) {
  ControlScene s;
  // MAX stands for no playable mode. The call must fail without leaving a current game behind.
  EXPECT_FALSE(s.manager->PlayGame(GAME_MODE::MAX, CONTROL_STATE::TAPTOPLAY, false));
  EXPECT_FALSE(s.manager->currentGame);

  s.app().Usertutorial()._kGamePlay = true;
  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);
  // Proves that the first deal really has cards, so the empty list after the restart means
  // something.
  ASSERT_FALSE(s.game->cardListAll.empty());
  // Sets the flow and notes the lobby switch count, because ending the old deal must not take the
  // player through the lobby on the way to the new one.
  Flow()->mainFlow = MainFlow::PlayGame;
  const int lobbySwitches = UIManager::Instance()->switchUICount;
  // Writes a save of the old deal, so that the failed load further down shows the restart removed
  // it.
  s.game->SaveUserGamePlayData();

  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
  EXPECT_EQ(CGGameManager::gameMode, GAME_MODE::KLONDIKE);
  // The new deal reuses the same game object, which is why its cards, listener and state are
  // checked again on s.game.
  EXPECT_EQ(s.manager->currentGame.get(), s.game);
  EXPECT_TRUE(s.game->cardListAll.empty());
  EXPECT_FALSE(CGGamePlaySave::LoadGamePlayData());
  EXPECT_EQ(Flow()->mainFlow, MainFlow::PlayGame);
  EXPECT_EQ(UIManager::Instance()->switchUICount, lobbySwitches);
  EXPECT_TRUE(s.game->onChangeState) << "the new deal has its listener";
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::TAPTOPLAY);
}

TEST(GameManagerFinish, UploadRulesTutorialScoreAndTheInterstitialCounter) {
  struct Case {
    const char* name;
    GAME_TYPE type;
    bool tutorial, reward, cleared;
    int score, magic;
    // Expected values start here: decks sent, result screens started, the score and shown flag
    // passed to the last result, and whether the advert counter went up.
    size_t uploads;
    int results;
    int resultScore;
    bool shown;
    bool counted;
  };
  // Read together, the rows say that a deck is sent for free play with a score above 0, no magic
  // and no tutorial, whether won or lost. The rewarded tutorial reports 500 in place of its 20
  // points, and neither tutorial row counts towards the advert.
  const Case cases[] = {
      {"won free play", GAME_TYPE::GENERAL, false, false, true, 300, 0, 1, 1, 300, true, true},
      {"won with magic", GAME_TYPE::GENERAL, false, false, true, 300, 1, 0, 1, 300, true, true},
      {"won with score 0", GAME_TYPE::GENERAL, false, false, true, 0, 0, 0, 1, 0, true, true},
      {"won challenge", GAME_TYPE::CHALLENGE, false, false, true, 300, 0, 0, 1, 300, true, true},
      {"rewarded tutorial", GAME_TYPE::GENERAL, true, true, true, 20, 0, 0, 1, 500, true, false},
      {"plain tutorial", GAME_TYPE::GENERAL, true, false, true, 20, 0, 0, 1, 20, false, false},
      {"lost", GAME_TYPE::GENERAL, false, false, false, 300, 0, 1, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    ControlScene s;
    // Empties the list so that the size checked below counts this case's uploads alone.
    s.remote().sentDecks.clear();
    s.app().UserChallenge().isExistRewardFxTime = INT64_MAX;  // the challenge period runs
    SecureIntPrefs::SetInt(CGGameManager::kFinishGameAdsCountKey, 0);
    s.app().Usertutorial()._kGamePlay = true;
    ASSERT_TRUE(s.manager->PlayGame(CChallengeGameData{}, c.type, GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY,
                                    false));
    // The manager took its count when it woke, before the stored value was reset above, so the
    // check uses the difference and not an absolute number.
    const int before = s.manager->finishGameAdsCount();
    s.game->SetState(CONTROL_STATE::CHANCE_MODE);
    s.game->SetState(CONTROL_STATE::PLAY);
    s.game->SetTutorialPlay(c.tutorial);
    s.game->IsTutorialReward = c.reward;
    // The record is filled in while the deal is in PLAY, so the values are in place before
    // COMPLETE and FINISH act on them.
    auto& rec = s.game->playRecordData();
    rec.score = c.score;
    rec.itemMagic = c.magic;
    rec.isGameClear = c.cleared;
    s.game->SetState(CONTROL_STATE::COMPLETE);
    s.game->SetState(CONTROL_STATE::FINISH);
    EXPECT_EQ(s.remote().sentDecks.size(), c.uploads) << c.name;
    EXPECT_EQ(s.hud->resultsStarted, c.results) << c.name;
    // The last result is compared only if one was started; a lost deal starts none.
    if (c.results) {
      EXPECT_EQ(s.hud->lastResultScore, c.resultScore) << c.name;
      EXPECT_EQ(s.hud->lastResultShown, c.shown) << c.name;
    }
    EXPECT_EQ(s.manager->finishGameAdsCount() - before, c.counted ? 1 : 0) << c.name;
    if (!c.cleared) {
      EXPECT_FALSE(s.manager->currentGame) << "a lost deal goes straight to EXIT";
    }
  }
}

TEST(GameManagerFinish, TheCounterStopsAtFiveRaisesTheFlagAndTheLobbyResetsIt) {
  // The manager reads the stored count when it wakes.
  ControlScene t([] { SecureIntPrefs::SetInt(CGGameManager::kFinishGameAdsCountKey, 4); });
  // Plays one won deal through to EXIT, so the next call starts with no live deal to end first.
  auto win = [&] {
    ASSERT_TRUE(t.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
    t.game->SetState(CONTROL_STATE::CHANCE_MODE);
    t.game->SetState(CONTROL_STATE::PLAY);
    t.game->playRecordData().isGameClear = true;
    t.game->SetState(CONTROL_STATE::FINISH);
    t.game->SetState(CONTROL_STATE::EXIT);
  };
  t.app().Usertutorial()._kGamePlay = true;
  ASSERT_EQ(t.manager->finishGameAdsCount(), 4);
  // From 4, the first win brings the count to 5 without raising the flag. The second finds it at
  // 5, leaves it there and raises the flag, so the advert becomes due one win after the limit is
  // reached.
  win();
  EXPECT_EQ(SecureIntPrefs::GetInt(CGGameManager::kFinishGameAdsCountKey), 5);
  EXPECT_FALSE(t.manager->showInterstitialAds());
  win();
  EXPECT_EQ(SecureIntPrefs::GetInt(CGGameManager::kFinishGameAdsCountKey), 5);
  EXPECT_TRUE(t.manager->showInterstitialAds());
  // Clears both the stored count and the flag, so counting begins again from 0.
  t.manager->ShowFinishGameInterstitialAds();
  EXPECT_EQ(SecureIntPrefs::GetInt(CGGameManager::kFinishGameAdsCountKey), 0);
  EXPECT_FALSE(t.manager->showInterstitialAds());
}

TEST(GameManagerExit, FreePlayReturnsToTheLobbyFlowAndAChallengeLeavesTheFlow) {
  for (GAME_TYPE type : {GAME_TYPE::GENERAL, GAME_TYPE::CHALLENGE}) {
    ControlScene s;
    s.app().Usertutorial()._kGamePlay = true;
    // Starting from PlayGame makes the two outcomes distinct: free play has to change it to Lobby,
    // while a challenge has to leave it alone.
    Flow()->mainFlow = MainFlow::PlayGame;
    ASSERT_TRUE(s.manager->PlayGame(CChallengeGameData{}, type, GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
    s.game->SetState(CONTROL_STATE::EXIT);
    EXPECT_FALSE(s.manager->currentGame);
    EXPECT_EQ(CGGameManager::gameMode, GAME_MODE::NONE);
    // Both types end with the listener gone and the game object off, so later state changes of
    // this game no longer go through it.
    EXPECT_FALSE(s.game->onChangeState);
    EXPECT_FALSE(s.game->gameObject()->activeSelf());
    EXPECT_EQ(Flow()->mainFlow, type == GAME_TYPE::GENERAL ? MainFlow::Lobby : MainFlow::PlayGame);
  }
}

TEST(GameManagerFocus, FocusLossSavesAndPausesByStateTutorialAndAdvert) {
  struct Case {
    CONTROL_STATE state;
    bool tutorial, adShowing;
    // Either 0 or 1: whether a save exists after the focus loss. The last field is the state once
    // a pause popup has been answered.
    int saves;
    CONTROL_STATE after;
  };
  const Case cases[] = {
      {CONTROL_STATE::PLAY, false, false, 1, CONTROL_STATE::PLAY},  // the pause popup is missing: resumed
      {CONTROL_STATE::PLAY, false, true, 1, CONTROL_STATE::PLAY},
      {CONTROL_STATE::READY, true, false, 0, CONTROL_STATE::READY},  // a tutorial deal is never saved
      {CONTROL_STATE::POPUP, false, false, 1, CONTROL_STATE::POPUP},
      {CONTROL_STATE::TAPTOPLAY, false, false, 0, CONTROL_STATE::TAPTOPLAY},
  };
  for (const Case& c : cases) {
    ControlScene s;
    s.app().Usertutorial()._kGamePlay = true;
    ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
    // Turns the preview deal off and deals by hand, so the row's state can be set directly on a
    // table that already has cards.
    s.game->dealOnPreview = false;
    s.game->Deal();
    s.game->SetState(c.state);
    s.game->SetTutorialPlay(c.tutorial);
    s.UseFakeAds();
    s.ads().rewardInfoList.at(0).SetState(c.adShowing ? ADS_STATE::SHOW : ADS_STATE::NONE);
    // Deletes what the steps above may have saved, READY for example, so a save found later comes
    // from the focus loss.
    CGGamePlaySave::DeleteGamePlayData();
    s.engine->Focus(false);
    s.engine.Step();
    // Closing the settings popup a pause opens resumes the deal and leaves PAUSE as the last state.
    s.AnswerPausePopup();
    // The current state can't tell, since a resumed deal is back in PLAY; the last state still
    // shows that it went through PAUSE.
    const bool paused = s.game->lastState() == CONTROL_STATE::PAUSE;
    EXPECT_EQ(CGGamePlaySave::LoadGamePlayData().has_value(), c.saves == 1) << static_cast<int>(c.state);
    // Of the five rows only the first pauses. An advert on screen stops the pause but not the
    // save, and so does an open popup, while a tutorial deal or one still at TAPTOPLAY gets
    // neither.
    EXPECT_EQ(paused, !c.tutorial && !c.adShowing && c.state != CONTROL_STATE::POPUP && c.state != CONTROL_STATE::TAPTOPLAY)
        << static_cast<int>(c.state);
    EXPECT_EQ(s.game->currentState(), c.after);
    s.ads().rewardInfoList.at(0).SetState(ADS_STATE::NONE);
    s.engine->Focus(true);
  }
}

TEST(GameManagerSlide, TheCardScreenSlidesInFromBelowAndOutWithThePanelFadingLate) {
  ControlScene s;
  engine::Transform& t = s.manager->transform();
  auto* panel = s.manager->gameObject()->GetComponent<engine::UIPanel>();
  auto* root = s.root->GetComponent<engine::UIRoot>();
  const float height = root->activeSize().y;
  s.manager->SwitchGame(true, false, 0.35f);
  // The slide starts 70 percent of the root's height below the resting place, and touch stays off
  // until it has ended.
  EXPECT_NEAR(t.localPosition().y, -0.7f * height, 1.0f);
  EXPECT_FALSE(s.hud->IsCanTouch);
  // 0.2 s lies inside the 0.35 s slide, so the screen must be strictly between start and rest. The
  // next 0.5 s carry it well past the end.
  s.Run(0.2f);
  EXPECT_GT(t.localPosition().y, -0.7f * height);
  EXPECT_LT(t.localPosition().y, 0.0f);
  s.Run(0.5f);
  EXPECT_NEAR(t.localPosition().y, 0.0f, 0.01f);
  EXPECT_TRUE(s.hud->IsCanTouch);

  s.manager->SwitchGame(false, false, 0.35f);
  EXPECT_FALSE(s.manager->isCanclickGameStart());
  // 30 percent of 0.35 s is 0.105 s, so at 0.08 s the panel is still opaque although it has begun
  // to move down.
  s.Run(0.08f);
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f) << "the panel stays for the first 30 percent";
  EXPECT_LT(t.localPosition().y, 0.0f);
  s.Run(0.5f);
  EXPECT_TRUE(s.manager->isCanclickGameStart());
  // After the slide out, alpha and position are back at their resting values; what hides the card
  // screen is the HUD object being off.
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
  EXPECT_FLOAT_EQ(t.localPosition().y, 0.0f);
  EXPECT_FALSE(s.hud->gameObject()->activeSelf());
}

TEST(GameManagerKeys, BackKeyAtTapToPlayReturnsToTheLobbyElseTheGameHandlesIt) {
  ControlScene s;
  // With no deal the key is reported as unhandled.
  EXPECT_FALSE(s.manager->OnKeyBack());
  s.app().Usertutorial()._kGamePlay = true;
  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
  MainScene* flow = Flow();
  EXPECT_TRUE(s.manager->OnKeyBack());
  EXPECT_EQ(flow->MainFlowState(), MainFlow::Lobby);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::EXIT);
  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);
  s.game->SetState(CONTROL_STATE::PLAY);
  s.game->SetCanTouch(true);
  // Created after the setup, so the count covers broadcasts caused by the key press alone.
  testing_support::BroadcastRecorder rec(s.game);
  EXPECT_TRUE(s.manager->OnKeyBack());
  EXPECT_EQ(rec.Count("OpenMenuPopup"), 1);
  EXPECT_NE(s.game->currentState(), CONTROL_STATE::EXIT);
}

TEST(GameManagerBanner, TheSwitchDrivesTheAdsBannerAndTheNoBannerItemKeepsItOff) {
  ControlScene s;
  auto fake = s.UseFakeAds();
  // Reports a banner as loaded before the first switch, so that showing it can take effect at
  // once.
  fake->listener->OnAdLoaded(platform::AdFormat::Banner, s.ads().bannerInfo.adsId);
  s.manager->SwitchBanner(true);
  EXPECT_TRUE(s.ads().IsShowBanner());
  s.manager->SwitchBanner(false);
  EXPECT_TRUE(s.ads().IsCloseBanner());
  s.manager->SwitchBanner(true);
  s.app().UserItem().hasNoBanner = true;
  // Asks for the banner while it is on and the item is owned: the request to show turns into a
  // hide. That makes two shows (first and third call) and two hides (second and fourth).
  s.manager->SwitchBanner(true);
  EXPECT_FALSE(s.manager->isBannerOn);
  EXPECT_TRUE(s.ads().IsCloseBanner());
  EXPECT_EQ(fake->Count("ShowBanner"), 2);
  EXPECT_EQ(fake->Count("HideBanner"), 2);
  s.app().UserItem().hasNoBanner = false;
}

}  // namespace
}  // namespace cardstead::testing_control

namespace cardstead::testing_control {
namespace {

TEST(GameManagerResume, ASavedDealResumesAtLoadWithItsLevelAndNoneGivesFalse) {
  ControlScene s;
  // Without a save both entry points must return false, the manager's own and the one the lobby
  // uses.
  CGGamePlaySave::DeleteGamePlayData();
  EXPECT_FALSE(s.manager->PlayLoadGame());
  EXPECT_FALSE(UIManager::Instance()->LoadPlayGame());

  s.app().Usertutorial()._kGamePlay = true;
  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
  s.game->SetGameLevel(GAME_LEVEL::MASTER);
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);  // deals, READY saves
  s.game->SetGameLevel(GAME_LEVEL::MASTER);      // CHANCE_MODE kept the HUD's level
  s.game->SaveUserGamePlayData();
  ASSERT_TRUE(CGGamePlaySave::LoadGamePlayData());

  // Resumes through the lobby's entry point while the first deal is still live, so the saved deal
  // has to take its place.
  ASSERT_TRUE(UIManager::Instance()->LoadPlayGame());
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::LOAD);
  EXPECT_EQ(s.game->gameLevel(), GAME_LEVEL::MASTER);
  // The HUD must follow the level from the save: master mode is on and the support button is
  // hidden.
  EXPECT_TRUE(s.hud->masterMode);
  EXPECT_FALSE(s.hud->supportBtnShown);
  EXPECT_EQ(CGGameManager::gameMode, GAME_MODE::KLONDIKE);
}

}  // namespace
}  // namespace cardstead::testing_control

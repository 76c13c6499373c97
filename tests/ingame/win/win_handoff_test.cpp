/*
 * Follows the HUD from the end of a deal to whatever comes next: the result popup, the challenge
 * fail popup, a notice or the lobby. A win is held open by a jingle and by the banner's exit
 * animation, and a tap may cut it short; a failed challenge drops the cards and opens its popup on
 * a fixed schedule. The tests advance time in seconds and look just before and just after each
 * expected moment, so the numbers passed to Run are tied to the show's own durations.
 */
#include <gtest/gtest.h>

#include <set>

#include "challenge/screen/ui_challenge.h"
#include "challenge/popups/ui_popup_challenge_result.h"
#include "challenge/popups/ui_popup_challenge_fail.h"
#include "engine/core/random.h"
#include "win_scene.h"

namespace cardstead::testing_win {
namespace {

TEST(WinHandoff, ATapIsArmedOnlyFromOnePointThreeSecondsAndThenEndsTheShowAtOnce) {
  struct Case {
    float tapAt;
    bool skips;
  };
  // Two taps fall before the 1.3 s threshold, one of them close to it, and one falls after it. An
  // early tap is ignored, not remembered for later.
  for (const Case c : {Case{0.2f, false}, Case{1.2f, false}, Case{1.45f, true}}) {
    WinScene s;
    s.StartWin(true);
    s.Run(c.tapAt);
    s.Tap();
    EXPECT_EQ(s.hud->_isWinningSkip, c.skips) << c.tapAt;
    // The jingle runs 3.4 s: only a skip brings the result before it ends.
    s.Run(2.2f - c.tapAt);
    UIPopupResult* popup = WinScene::ResultPopup();
    ASSERT_EQ(popup != nullptr, c.skips) << c.tapAt;
    if (!popup) continue;
    EXPECT_FALSE(popup->isKeyBackUsed);
    EXPECT_EQ(popup->_RecordData.score, 321) << "the popup is given the deal's record";
    EXPECT_EQ(Flow()->mainFlow, MainFlow::GameResult);
    EXPECT_FALSE(s.win->activeSelf()) << "the banner is hidden once its exit has ended";
    for (auto& card : s.game->cardListAll) EXPECT_FLOAT_EQ(card->cardAlpha(), 1) << "ANI gives the cards back";
  }
}

// At 3.3 s the 3.4 s jingle is still playing, so the show must be up; by 6.3 s both the jingle and
// the exit are over.
TEST(WinHandoff, WithoutATapTheResultWaitsForTheJingleAndTheBannerExit) {
  WinScene s;
  s.StartWin(true);
  s.Run(3.3f);
  EXPECT_EQ(WinScene::ResultPopup(), nullptr);
  EXPECT_TRUE(s.win->activeSelf());
  s.Run(3.0f);
  EXPECT_NE(WinScene::ResultPopup(), nullptr);
}

TEST(WinHandoff, PyramidAndCompletedMissionsAlwaysShowTheBannerTheOthersDrawAllFour) {
  {
  // The inner block destroys this scene before the loop further down builds its own, so two scenes
  // never exist together.
  WinScene s;
  std::set<WIN_DIRECTION_KIND> klondike;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    // Seeding makes the draws repeatable. Over 60 seeds KLONDIKE has to yield all four kinds,
    // while PYRAMID and NONE must give ANI for every seed.
    engine::Random::InitState(seed);
    CGGameManager::gameMode = GAME_MODE::PYRAMID;
    EXPECT_EQ(s.hud->GetDirectionKind(), WIN_DIRECTION_KIND::ANI);
    CGGameManager::gameMode = GAME_MODE::NONE;
    EXPECT_EQ(s.hud->GetDirectionKind(), WIN_DIRECTION_KIND::ANI);
    CGGameManager::gameMode = GAME_MODE::KLONDIKE;
    klondike.insert(s.hud->GetDirectionKind());
  }
  // A set holds each kind once, so four entries without COUNT are four real kinds.
  EXPECT_EQ(klondike.size(), 4u);
  EXPECT_FALSE(klondike.count(WIN_DIRECTION_KIND::COUNT));
  }

  // Eight seeds because one ANI could be luck: with an even draw among four kinds, eight in a row
  // would come up about once in 65,536.
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    WinScene t;
    engine::Random::InitState(seed);
    t.StartWin(true);
    t.Run(0.1f);
    EXPECT_EQ(t.hud->_directionKind, WIN_DIRECTION_KIND::ANI) << seed;
  }
}

// The false passed to StartWin is what makes the win unrewarded. The banner still runs and a tap
// at 1.4 s, past the threshold, still skips it, but no popup may follow and the game is gone.
TEST(WinHandoff, AnUnrewardedTutorialShowsTheWinThenLeavesWithoutAResult) {
  WinScene s;
  // The first-start tour led into this deal; back in the lobby it is not shown again.
  s.app().Usertutorial()._start = true;
  s.app().UserFarm().scenarioID = 1;  // the tour's farm tutorial told the first story
  s.StartWin(true, false);
  s.Run(1.4f);
  EXPECT_TRUE(s.win->activeSelf());
  s.Tap();
  s.Run(1.0f);
  EXPECT_EQ(WinScene::ResultPopup(), nullptr);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0) << (UIPopupBase::CurrentPopup() ? UIPopupBase::CurrentPopup()->gameObject()->name() : "");
  EXPECT_NE(Flow()->mainFlow, MainFlow::GameResult);
  EXPECT_FALSE(s.manager->currentGame) << "the deal was sent to EXIT";
}

TEST(WinHandoff, TheStreakLabelShowsTheStreakThisWinReaches) {
  // The label is the stored streak plus one, with a thousands separator: 1233 is shown as "1,234".
  // The stored value must stay as it was, or the result would count this win twice.
  for (const auto& [stored, shown] : {std::pair{0, "1"}, std::pair{4, "5"}, std::pair{1233, "1,234"}}) {
    WinScene s;
    s.app().Play().CustomSetWinningStreak(GAME_MODE::KLONDIKE, stored);
    s.StartWin(true);
    s.Run(1.4f);
    ASSERT_TRUE(s.hud->_winsInaRowLabel);
    EXPECT_EQ(s.hud->_winsInaRowLabel->text(), shown) << stored;
    EXPECT_EQ(s.app().Play().WinningStreak(GAME_MODE::KLONDIKE), stored) << "the result raises the record";
  }
}

TEST(WinHandoff, AJingleThatCannotPlayCountsAsEndedAndAStuckBannerIsLeftAfterThreeSeconds) {
  {
    WinScene s;
    engine::Destroy(SoundManager::Instance()->ShortBgmSource());
    s.engine.Step(1);
    s.StartWin(true);
    // Nobody taps here, yet the result is there at 2 s; with a working source it would still be
    // missing at 3.3 s.
    s.Run(2.0f);
    EXPECT_NE(WinScene::ResultPopup(), nullptr) << "no source: the show ends at its minimum time";
  }
  {
    WinScene s;
    s.StartWin(true);
    s.Run(1.4f);
    s.animator()->SetEnabled(false);  // never leaves "out"
    s.Tap();
    // The exit begins with the tap. After 2.5 s the three-second limit has not been reached, after
    // 3.5 s it has.
    s.Run(2.5f);
    EXPECT_EQ(WinScene::ResultPopup(), nullptr);
    EXPECT_TRUE(s.win->activeSelf()) << "still waiting for the banner's end";
    s.Run(1.0f);
    EXPECT_NE(WinScene::ResultPopup(), nullptr);
  }
}

// A challenge deal whose score target was missed.
struct FailScene : WinScene {
  // The period is set to run before the challenge screen is loaded and dealt; the time-over test
  // overrides it afterwards.
  FailScene() {
    app().UserChallenge().isExistRewardFxTime = INT64_MAX;  // the challenge period runs
    Load(GAME_TYPE::CHALLENGE);
    Deal(GAME_LEVEL::EASY, GAME_TYPE::CHALLENGE);
    manager->_challengeData = CChallengeGameData{};
  }
  // Number of cards in motion; before the drop starts it has to be 0.
  int Falling() {
    int n = 0;
    for (auto& c : game->cardListAll) n += c->isEffectRunning();
    return n;
  }
  // Null while the fail popup is not open, which the tests use to check both that it has come and
  // that it has gone.
  UIPopupChallengeFail* FailPopup() {
    return dynamic_cast<UIPopupChallengeFail*>(UIPopupBase::GetPopupTagName("ui_popup_challenge_fail"));
  }
};

TEST(WinFail, CardsFallFromHalfASecondThePopupComesAtTwoAndNoExitIsAwaited) {
  FailScene s;
  s.hud->StartFailResult();
  // The looks fall at 0.45 s, 0.55 s, 2.05 s and 4.05 s, on either side of the drop at 0.5 s and
  // after the popup at 2 s.
  s.Run(0.45f);
  EXPECT_EQ(s.Falling(), 0);
  s.Run(0.1f);
  EXPECT_GT(s.Falling(), 0);
  EXPECT_EQ(s.hud->_directionKind, WIN_DIRECTION_KIND::FAIL_DROP);
  EXPECT_EQ(s.FailPopup(), nullptr);
  s.Run(1.5f);
  ASSERT_NE(s.FailPopup(), nullptr);
  EXPECT_FALSE(s.FailPopup()->isKeyBackUsed);
  // The jingle (a second's music fade, then 2.8 s) ends: the routine is over without any banner exit.
  s.Run(2.0f);
  // The jingle is over at 1 + 2.8 = 3.8 s, so at 4.05 s the routine must have stopped although the
  // animator never reached "end".
  EXPECT_FALSE(s.hud->_winAniProc.running());
  EXPECT_NE(s.animator()->CurrentStateName(), "end");
}

TEST(WinFail, TheFailPopupsAnswers) {
  struct Case {
    const char* name;
    int param;
    bool exits, toLobby, reshuffled;
  };
  // The answer travels as a number: -1 ends the deal and closes to the lobby, 1 keeps the deal and
  // starts it afresh, 0 ends the deal without the lobby.
  const Case cases[] = {
      {"back to the lobby", -1, true, true, false},
      {"retry", 1, false, false, true},
      {"other", 0, true, false, false},
  };
  for (const Case& c : cases) {
    FailScene s;
    // Values other than zero, so that the zeros expected after a retry show a real reset.
    s.game->playRecordData().score = 140;
    s.game->playRecordData().playTime = 75;
    // The counter is read first and compared as a difference, so closes from earlier cases do not
    // matter.
    const int closes = UIChallenge::Instance()->closeToLobbyCount;
    s.hud->StartFailResult();
    s.Run(2.1f);
    UIPopupChallengeFail* popup = s.FailPopup();
    ASSERT_NE(popup, nullptr) << c.name;
    // Stands in for pressing a button: the answer is stored in the popup's parameters before its
    // message callback is called.
    popup->popupParam.param = c.param;
    popup->onPopupMessage(popup);
    s.engine.Step(2);
    EXPECT_EQ(s.FailPopup(), nullptr) << c.name;
    EXPECT_EQ(!s.manager->currentGame, c.exits) << c.name;
    EXPECT_EQ(UIChallenge::Instance()->closeToLobbyCount - closes, c.toLobby ? 1 : 0) << c.name;
    if (c.reshuffled) {
      EXPECT_EQ(s.manager->currentGame.get(), s.game) << "the same challenge deal again";
      EXPECT_EQ(s.game->playRecordData().score, 0);
      EXPECT_EQ(s.game->playRecordData().playTime, 0);
    }
  }
}

TEST(WinFail, ChallengeTimeOverReplacesTheOutcomeAndItsCloseGoesToTheLobby) {
  FailScene s;
  // Has to be set before the fail routine starts, replacing the endless period given by the
  // constructor.
  s.app().UserChallenge().isExistRewardFxTime = 0;  // the period is over
  const int closes = UIChallenge::Instance()->closeToLobbyCount;
  s.hud->StartFailResult();
  s.Run(2.1f);
  EXPECT_EQ(s.FailPopup(), nullptr);
  UIPopupBase* notice = UIPopupBase::GetPopupTagName("ui_popup_challenge_timeover");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->isKeyBackUsed);
  // Called without setting an answer: closing the notice is enough to end the deal and go to the
  // lobby once.
  notice->onPopupMessage(notice);
  s.engine.Step(2);
  EXPECT_FALSE(s.manager->currentGame);
  EXPECT_EQ(UIChallenge::Instance()->closeToLobbyCount - closes, 1);
}

}  // namespace
}  // namespace cardstead::testing_win

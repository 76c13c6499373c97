/*
 * Tests the question put to a new player at the first Klondike deal: how much of a tutorial is
 * wanted. AskScene clears the tutorial marks, starts the game through the manager and stops while
 * the popup is still opening, because its buttons must do nothing until that is over. Tests then
 * run on for a second before they answer.
 */
#include <gtest/gtest.h>

#include "cardgame/klondike/klondike_scene.h"
#include "cardgame/popup/ui_popup_ingame_help.h"
#include "cardgame/popup/ui_popup_tutorial_ask.h"
#include "ui/ui_popup_base.h"

namespace cardstead::testing_tutorial {
namespace {

using Mode = UIPopupTutorialAsk::SELECT_MODE;

// The first Klondike deal of a new player, up to its question.
struct AskScene : testing_klondike::KlondikeScene {
  UIPopupTutorialAsk* ask = nullptr;
  explicit AskScene(int playedGames = 0) {
    app().Usertutorial()._kGamePlay = false;
    app().Usertutorial()._onboardingStep = -1;
    app().UserPlay().s_totalGameCount = playedGames;
    EXPECT_TRUE(manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
    // Long enough for the popup to be up, but short enough that its opening still plays.
    Run(0.55f);
    ask = dynamic_cast<UIPopupTutorialAsk*>(UIPopupBase::CurrentPopup());
  }
  ~AskScene() { UIPopupBase::Clear(); }
};

TEST(TutorialAsk, TheQuestionNamesTheGameAndItsButtonsWaitForTheOpening) {
  AskScene s;
  ASSERT_NE(s.ask, nullptr);
  s.engine.Step(1);
  ASSERT_TRUE(s.ask->ui_title);
  EXPECT_EQ(s.ask->ui_title->text(), "Klondike");
  EXPECT_EQ(s.ask->ui_logo->spriteName(), "k_1");
  ASSERT_TRUE(s.ask->IsPopupTweening());
  s.ask->OnClickBtnDetail();
  // NOT_NEED is also the value before any answer, so the next check, that the popup is still
  // current, is needed as well.
  EXPECT_EQ(s.ask->selectMode, Mode::NOT_NEED) << "inert while opening";
  EXPECT_EQ(UIPopupBase::CurrentPopup(), s.ask);
  s.Run(1.0f);
  s.ask->OnClickBtnSimple();
  EXPECT_EQ(s.ask->selectMode, Mode::SIMPLE);
  s.Run(1.0f);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_tutorial_ask"), nullptr) << "answered and closed";
  // The simple answer goes on to the game's rules help.
  EXPECT_NE(dynamic_cast<UIPopupIngameHelp*>(UIPopupBase::CurrentPopup()), nullptr);
}

TEST(TutorialAsk, TheOnboardingStepIsSentOnlyBeforeAnyGameWasPlayed) {
  // The scene sets the step to -1, so -1 after three played games means that nothing was written.
  for (const auto& [played, step] : {std::pair{0, 600}, std::pair{3, -1}}) {
    AskScene s(played);
    ASSERT_NE(s.ask, nullptr);
    s.Run(1.0f);
    s.ask->OnClickBtnNo();
    EXPECT_EQ(s.app().Usertutorial()._onboardingStep, step) << played;
  }
}

TEST(TutorialAsk, TheBackKeyAnswersNoNeedOnceOpenAndIsTheFramesBeforeThat) {
  AskScene s;
  ASSERT_NE(s.ask, nullptr);
  s.Run(1.0f);
  EXPECT_TRUE(s.ask->OnKeyBack());
  EXPECT_EQ(s.ask->selectMode, Mode::NOT_NEED);
  EXPECT_EQ(s.ask->popupParam.msg, UIPopupMsg::Ok);
}

}  // namespace
}  // namespace cardstead::testing_tutorial

/*
 * Checks the HUD's message bar, centred warning, master counter and help bubbles by calling the
 * HUD as the game would and reading the widgets afterwards. Time is stepped by hand: Frames counts
 * single frames, sixty to the second, and Run takes seconds, so a check can land just before or
 * after a fade ends. Tests of item help go through the game state instead, since entering PLAY is
 * what starts the wait. Popups are shared between scenes, so the master help test clears them
 * before each deal.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_manager.h"
#include "cardgame/driver/cg_script_commands.h"
#include "engine/input/input.h"
#include "foundation/data_manager.h"
#include "hud_tree.h"
#include "ingame/hud_text.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

// The accessors read the live widgets at the moment of the call, so the same one can be asked
// before and after a step. The language is fixed to English before a test body runs, which keeps
// the looked-up texts the same whatever the machine is set to.
struct MessageScene : HudScene {
  MessageScene() { DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG)); }
  engine::GameObject* Bar() const { return hud->_messageObj.get(); }
  float BarAlpha() const { return hud->_messageWidget->alpha(); }
  bool Cancel() const { return hud->_cancelBtn->activeSelf(); }
  float CenterAlpha() const { return hud->_centerMessageWidget->alpha(); }
  bool CenterShown() const { return hud->_centerMessageWidget->gameObject()->activeSelf(); }
  bool HelpShown() const { return hud->_helpWidget->gameObject()->activeSelf(); }
};

TEST(HudMessage, ItemAimingBarFadesInWithCancelAndOutInAThirdOfASecond) {
  const struct {
    GAME_MODE mode;
    bool cancel;
  } cases[] = {{GAME_MODE::PYRAMID, true}, {GAME_MODE::KLONDIKE, false}};
  for (const auto& c : cases) {
    MessageScene h;
    h.s.game->SetGameMode(c.mode);
    h.hud->SwitchMessage(true, "aim", c.cancel);
    EXPECT_TRUE(h.Bar()->activeSelf());
    EXPECT_EQ(h.Cancel(), c.cancel);
    // The label gives way to the cancel button by moving 52 units left; without the button it sits
    // in the centre.
    EXPECT_FLOAT_EQ(h.hud->_messageLabel->transform().localPosition().x, c.cancel ? -52.0f : 0.0f);
    EXPECT_EQ(h.hud->_messageLabel->text(), "aim");
    // Three frames now and four after the repeated call make 7/60, about 0.117 s, just past the
    // tenth of a second. Had the second call begun the fade anew, only 4/60, about 0.067 s, would
    // have run and the bar would still be part transparent.
    h.Frames(3);
    h.hud->SwitchMessage(true, "", c.cancel);  // on again: the running fade goes on, no second one
    EXPECT_EQ(h.hud->_messageLabel->text(), "aim") << "an empty text keeps the last one";
    h.Frames(4);
    EXPECT_FLOAT_EQ(h.BarAlpha(), 1.0f) << "a tenth of a second";
    EXPECT_FALSE(h.hud->messageFading());
    h.hud->SwitchMessage(false, "", false);
    // Twelve frames are 0.2 s, so the bar is still fading; the ten that follow bring it to about
    // 0.37 s, past the third of a second. The object is switched off at the end of the fade, not
    // when the call is made.
    h.Frames(12);
    EXPECT_GT(h.BarAlpha(), 0.0f);
    EXPECT_TRUE(h.Bar()->activeSelf());
    h.Frames(10);
    EXPECT_FLOAT_EQ(h.BarAlpha(), 0.0f);
    EXPECT_FALSE(h.Bar()->activeSelf());
  }
}

TEST(HudMessage, TheAimingBarOutlivesAShortNoticeThatWasShowing) {
  MessageScene h;
  h.s.game->SetGameMode(GAME_MODE::PYRAMID);
  h.hud->PopupMessage("notice", nullptr);
  h.Frames(30);
  // The notice is still on its way out here. Its routine has to be dropped by this call, or its
  // later fade would take the aiming bar and its cancel button away. Bar and label have separate
  // alphas, so both are checked.
  h.hud->SwitchMessage(true, "aim", true);
  h.Frames(60 * 3);  // past the notice's hold and fade
  EXPECT_TRUE(h.Bar()->activeSelf());
  EXPECT_FLOAT_EQ(h.BarAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(h.hud->_messageLabel->alpha(), 1.0f);
  EXPECT_TRUE(h.Cancel());
  EXPECT_EQ(h.hud->_messageLabel->text(), "aim");
}

TEST(HudMessage, ResetHidesTheBarAndTheNextSwitchFadesInAgain) {
  MessageScene h;
  h.hud->SwitchMessage(true, "aim", true);
  h.Frames(10);
  // The reset works within the call: no frame passes before the checks. Alpha has to go back to
  // zero with it, so that the next switch has something to fade in from.
  h.hud->InitMessageObj();
  EXPECT_FALSE(h.Bar()->activeSelf());
  EXPECT_FALSE(h.Cancel());
  EXPECT_FLOAT_EQ(h.BarAlpha(), 0.0f);
  h.hud->SwitchMessage(true, "again", false);
  h.Frames(10);
  EXPECT_FLOAT_EQ(h.BarAlpha(), 1.0f);
}

TEST(HudMessage, ASecondWarningHalfASecondLaterKeepsItShownAFurtherSecond) {
  MessageScene h;
  h.hud->SetMasterWarringMsg("first");
  h.s.Run(0.5f);
  h.hud->SetMasterWarringMsg("second");
  EXPECT_EQ(h.hud->_centerMessageLabel->text(), "second");
  // Counted from the second warning, 0.95 s is inside its full second, although 1.45 s have passed
  // since the first. At 1.45 s after the second it is fading but still active, and at 2.15 s it is
  // gone.
  h.s.Run(0.95f);
  EXPECT_FLOAT_EQ(h.CenterAlpha(), 1.0f);
  h.s.Run(0.5f);
  EXPECT_LT(h.CenterAlpha(), 1.0f);
  EXPECT_TRUE(h.CenterShown());
  h.s.Run(0.7f);
  EXPECT_FALSE(h.CenterShown());
}

TEST(HudMessage, MasterCounterTexts) {
  // A count of -1 means that no number is known yet; the text then keeps blanks where the digits
  // would go.
  EXPECT_EQ(UIGameControl::MasterCountText("M", -1), "M :   ");
  const struct {
    GAME_MODE mode;
    int count;  // sent before the refresh; -1 sends nothing
    const char* key;
    const char* tail;  // after the master text
  } cases[] = {
      {GAME_MODE::KLONDIKE, -1, "klondike_master", " :   "}, {GAME_MODE::KLONDIKE, 2, "klondike_master", " : 2"},
      {GAME_MODE::PYRAMID, 0, "klondike_master", " : 0"},     {GAME_MODE::SPIDER, -1, "spider_master", ""},
      {GAME_MODE::FREECELL, 3, "freecell_master", ""},
  };
  for (const auto& c : cases) {
    MessageScene h;
    h.s.game->SetGameMode(c.mode);
    h.s.game->SetGameLevel(GAME_LEVEL::MASTER);
    h.hud->OnReset();
    // The count arrives before the counter is switched on, so it has to survive the switch.
    if (c.count >= 0) h.hud->OnChangeRefreshCount(c.count);
    h.hud->SwtichMasterMode(true);
    EXPECT_TRUE(h.hud->_masterCountObj->gameObject()->activeSelf());
    EXPECT_EQ(h.hud->_masterCountLabel->text(), HudText(c.key) + c.tail) << static_cast<int>(c.mode) << " " << c.count;
  }
}

TEST(HudMessage, MasterCounterIsLeftAloneInPreview) {
  MessageScene h;
  h.s.game->SetGameLevel(GAME_LEVEL::MASTER);
  h.hud->SwtichMasterMode(true);
  h.s.game->dealOnPreview = false;
  h.s.game->SetState(CONTROL_STATE::PREVIEW);
  // In PREVIEW a request to switch off is ignored, so the counter keeps the state it got from the
  // first call.
  h.hud->SwtichMasterMode(false);
  EXPECT_TRUE(h.hud->_masterCountObj->gameObject()->activeSelf());
}

TEST(HudMessage, ItemHelpAfterTenQuietSecondsOfPlayAndATouchRestartsThem) {
  MessageScene h;
  // The flag has to be clear before OnReset, which arms the item help for a player who has not
  // seen it.
  h.s.app().Usertutorial()._useItem = false;
  h.hud->OnReset();
  ASSERT_TRUE(h.hud->_openItemHelp);
  h.s.game->SetState(CONTROL_STATE::PLAY);  // the engine asks for the watcher on entering PLAY
  EXPECT_TRUE(h.hud->itemHelpWatching());
  h.s.Run(6.0f);
  engine::Input::PressTouch(0, {10, 10});
  // The finger stays down for two frames, so that a running frame sees the press before it is
  // lifted.
  h.Frames(2);
  engine::Input::ReleaseTouch(0, {10, 10});
  // Over fifteen seconds of play have passed by now but only nine since the touch; a wait that had
  // not restarted would have ended at ten. The next 1.5 s bring the quiet time to 10.5 s.
  h.s.Run(9.0f);
  EXPECT_FALSE(h.HelpShown()) << "the touch restarted the ten seconds";
  h.s.Run(1.5f);
  EXPECT_TRUE(h.HelpShown());
  EXPECT_TRUE(h.hud->_itemHelp->activeSelf());
  EXPECT_FALSE(h.hud->_winStreakHelp->activeSelf());
  EXPECT_EQ(h.hud->_helpLabel->text(), HudText("item_help"));
  // Showing the help both marks it as seen for the player and disarms it for this deal.
  EXPECT_TRUE(h.s.app().Usertutorial()._useItem);
  EXPECT_FALSE(h.hud->_openItemHelp);
  h.s.Run(0.6f);
  EXPECT_FLOAT_EQ(h.hud->_helpWidget->alpha(), 1.0f);
  // The close button is pressed through its place in the tree, which also checks that it is wired
  // to the HUD.
  h.hud->transform().Find("Anchor/BotButtons/HelpObj/close")->gameObject()->GetComponent<UIButtonEvent>()->onClick();
  h.s.Run(0.2f);
  EXPECT_FALSE(h.HelpShown());
}

// The script driver plays its moves on the table without a finger on the screen; each one still
// restarts the quiet seconds, as the player's touch would.
TEST(HudMessage, AMoveTheScriptDriverPlaysCountsAsATouch) {
  MessageScene h;
  h.s.app().Usertutorial()._useItem = false;
  h.hud->OnReset();
  h.s.game->SetState(CONTROL_STATE::PLAY);
  h.s.game->SetCanTouch(true);
  h.s.Run(6.0f);
  LineCommand({"D"});  // this table has no words of its own: the move is refused, the touch counted
  h.s.Run(9.0f);
  EXPECT_FALSE(h.HelpShown()) << "the move restarted the ten seconds";
  h.s.Run(1.5f);
  EXPECT_TRUE(h.HelpShown());
}

TEST(HudMessage, NoItemHelpWhileTheStreakHelpIsPending) {
  MessageScene h;
  h.s.app().Usertutorial()._useItem = false;
  h.hud->OnReset();
  // Set before PLAY is entered, because that is the moment the watcher decides whether to start.
  // Both helps use the same widget, so one has to wait for the other.
  h.hud->_openWinStreakHelp = true;
  h.s.game->SetState(CONTROL_STATE::PLAY);
  EXPECT_FALSE(h.hud->itemHelpWatching());
  h.hud->ShowWinStreakHelp();
  EXPECT_TRUE(h.HelpShown());
  EXPECT_TRUE(h.hud->_winStreakHelp->activeSelf());
  EXPECT_FALSE(h.hud->_openWinStreakHelp);
}

TEST(HudMessage, AMasterHelpHoldsTheDealUntilItClosesAndOneThatCannotOpenGivesItBack) {
  const struct {
    GAME_MODE mode;
    const char* popup;
  } cases[] = {{GAME_MODE::KLONDIKE, "ui_popup_master_help_klondike"}, {GAME_MODE::SPIDER, "ui_popup_master_help_spider"},
               {GAME_MODE::PYRAMID, "ui_popup_master_help_pyramid"}, {GAME_MODE::FREECELL, "ui_popup_master_help_freecell"}};
  for (const auto& c : cases) {
    MessageScene h;
    // The popup list outlives a scene; a popup left from an earlier deal would spoil CurrentPopup
    // and the count at the end.
    UIPopupBase::Clear();
    h.s.game->SetGameMode(c.mode);
    h.s.game->SetState(CONTROL_STATE::PLAY);
    h.hud->OnClickMasterHelpGame();
    EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::POPUP) << c.popup;
    UIPopupBase* help = UIPopupBase::CurrentPopup();
    ASSERT_NE(help, nullptr) << c.popup;
    // A match at position 0 means that the name begins with the popup's name, so a suffix on the
    // created object does no harm.
    EXPECT_EQ(help->gameObject()->name().rfind(c.popup, 0), 0u) << help->gameObject()->name();
    h.s.Run(0.6f);  // opened
    // Closing is what hands the deal back: the state is still POPUP until then, and PLAY returns
    // once the closing has run.
    help->OnPopupOk();
    h.s.Run(0.6f);
    EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::PLAY) << c.popup;
    EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  }
  MessageScene h;
  // With no popup there is nothing whose closing could restore the state, so the click itself has
  // to leave the deal in PLAY.
  h.s.game->SetGameMode(GAME_MODE::NONE);
  h.s.game->SetState(CONTROL_STATE::PLAY);
  h.hud->OnClickMasterHelpGame();
  EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::PLAY) << "no help for this mode";
  h.s.game->SetState(CONTROL_STATE::TAPTOPLAY);
  h.hud->OnClickMasterHelpGame();
  EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::TAPTOPLAY) << "outside READY and PLAY";
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

}  // namespace

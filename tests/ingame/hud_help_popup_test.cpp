// The paged rules help on its shipped template: dots, page turns with their wrap, the last page's
// confirm and the single-page form.
#include <gtest/gtest.h>

#include <string>

#include "foundation/data_manager.h"
#include "hud_tree.h"
#include "cardgame/popup/ui_popup_ingame_help.h"
#include "ui/ui_button_event.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

// Yields the key itself when the table has no text for it.
std::string Text(const std::string& key) { return DataManager::Instance()->GetGameText(key).value_or(key); }

// The message starts at Cancel, the opposite of the Ok the tests expect, so only a real confirm
// can satisfy them. Popups are cleared on both ends, as the handler captures the scene.
struct HelpScene : HudScene {
  UIPopupIngameHelp* help = nullptr;
  int answers = 0;
  UIPopupMsg msg = UIPopupMsg::Cancel;
  HelpScene(GAME_MODE mode, std::vector<int> pages, bool onText = true) {
    DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    UIPopupBase::Clear();
    help = dynamic_cast<UIPopupIngameHelp*>(UIPopupBase::Push("ui_popup_ingamehelp"));
    if (!help) return;
    // The page list is moved into the popup, so the constructor must not read it after this call.
    help->Init(mode, Text("howtogame"), onText, std::move(pages));
    help->onPopupMessage = [this](UIPopupBase* p) {
      ++answers;
      msg = p->popupParam.msg;
      UIPopupBase::Pop(p);
    };
    // Frames run at sixty a second, so this is about two thirds of a second for the popup to open.
    Frames(40);
  }
  ~HelpScene() { UIPopupBase::Clear(); }
  void Tap(const char* button) {
    help->transform().Find(button)->gameObject()->GetComponent<UIButtonEvent>()->onClick();
  }
  std::string Button() const { return help->_btnLabel->text(); }
};

// The first dot sits at minus ten times one less than the page count: five pages give -40, four
// give -30 and a single page gives 0. Stepping by 20 from -30 ends at 30, which keeps the row
// centred.
TEST(HudHelpPopup, DotsSitCentredTwentyApart) {
  EXPECT_FLOAT_EQ(UIPopupIngameHelp::FirstDotX(5), -40);
  EXPECT_FLOAT_EQ(UIPopupIngameHelp::FirstDotX(4), -30);
  EXPECT_FLOAT_EQ(UIPopupIngameHelp::FirstDotX(1), 0);
  HelpScene h(GAME_MODE::SPIDER, {1, 2, 3, 4});
  // A mode without help has no text key and yields an empty string.
  EXPECT_EQ(UIPopupIngameHelp::PageTextKey(GAME_MODE::NONE, 3), "");
  ASSERT_NE(h.help, nullptr);
  const float xs[] = {-30, -10, 10, 30};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(h.help->_dots[i]->transform().localPosition().x, xs[i]);
    EXPECT_TRUE(h.help->_dots[i]->gameObject()->activeSelf());
  }
  EXPECT_FALSE(h.help->_dots[4]->gameObject()->activeSelf()) << "no fifth page";
  // Sprites are named by page number, not by index: index 2 shows page 3.
  EXPECT_EQ(h.help->_sprs[2]->spriteName(), "help_s_3");
  EXPECT_EQ(h.help->_contents->text(), Text("help_sinfo1"));
}

TEST(HudHelpPopup, PagesTurnAndWrapAndTheLastOneConfirms) {
  HelpScene h(GAME_MODE::KLONDIKE, {1, 2, 3, 4, 5});
  ASSERT_NE(h.help, nullptr);
  EXPECT_EQ(h.Button(), Text("next"));
  // Index 0 goes back to 4, the last of five pages. Arriving there this way leaves the button as a
  // page turner, so a later Ok would not confirm.
  h.Tap("Left");  // before the first page: the last
  EXPECT_EQ(h.help->_currentIndex, 4);
  EXPECT_EQ(h.help->_contents->text(), Text("help_kinfo5"));
  EXPECT_EQ(h.help->_dots[4]->color.r, UIPopupIngameHelp::kDotCurrent.r);
  EXPECT_EQ(h.help->_dots[0]->color.r, UIPopupIngameHelp::kDotOther.r);
  EXPECT_FALSE(h.help->_canClickOk) << "only Right reaching the last page arms the button";
  h.Tap("Right");  // wraps to the first
  EXPECT_EQ(h.help->_currentIndex, 0);
  // Three taps go from index 0 to 3, one short of the last page, so the label still reads as the
  // page turner.
  for (int i = 0; i < 3; ++i) h.Tap("Ok");  // the button turns pages until it confirms
  EXPECT_EQ(h.help->_currentIndex, 3);
  EXPECT_EQ(h.Button(), Text("next"));
  h.Tap("Right");
  EXPECT_EQ(h.help->_currentIndex, 4);
  EXPECT_EQ(h.Button(), Text("btn_confirm"));
  // Four seconds let the scroll settle. Its content rests at the page index times the page width,
  // here 4 widths, within one unit.
  h.Frames(240);
  EXPECT_NEAR(h.help->_scrollView->transform().localPosition().x, 4 * UIPopupIngameHelp::WIDTH_BASE, 1.0f);
  EXPECT_EQ(h.answers, 0);
  h.Tap("Ok");
  h.Frames(30);
  EXPECT_EQ(h.answers, 1);
  EXPECT_EQ(h.msg, UIPopupMsg::Ok);
}

TEST(HudHelpPopup, OnePageShowsOnlyTheConfirmAndTheBackKeyActsAsIt) {
  // One page numbered 7: it occupies index 0, yet its sprite follows the number. The false
  // argument switches the page text off.
  HelpScene h(GAME_MODE::PYRAMID, {7}, false);
  ASSERT_NE(h.help, nullptr);
  EXPECT_FALSE(h.help->indexSpr->activeSelf());
  EXPECT_FALSE(h.help->_left->activeSelf());
  EXPECT_FALSE(h.help->_right->activeSelf());
  EXPECT_EQ(h.Button(), Text("btn_confirm"));
  EXPECT_EQ(h.help->_sprs[0]->spriteName(), "help_p_7");
  for (const auto& caption : h.help->_helpInfoLabel[2]) EXPECT_FALSE(caption->activeSelf()) << "page text hidden";
  // With a single page the confirm is armed from the start, so the back key closes the popup with
  // Ok and not with Cancel.
  h.help->OnKeyBack();
  h.Frames(30);
  EXPECT_EQ(h.answers, 1);
  EXPECT_EQ(h.msg, UIPopupMsg::Ok);
}

}  // namespace

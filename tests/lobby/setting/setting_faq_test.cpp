/*
 * Drives the help tab of the settings popup the way a player does: the tests open the settings,
 * press a node found by its path in the template, step the scene so the transition can finish, and
 * then read the popup stack that UIPopupBase keeps in static state. FaqButtons finds the row of
 * questions and Press clicks a node below a given root, so a renamed node fails the test instead
 * of being passed over. The scene's answers list shows whether a popup under watch has closed, and
 * the stack shows what is left on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "shop/collection/ui_popup_card_help.h"
#include "setting_fixture.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

using setting_test::SettingScene;
using Tab = UIPopupSetting::TabMenu;

// Gives null both when the help tab is absent and when the path does not match, so callers either
// assert on the result or hand it to Press, which fails on a null root.
engine::Transform* FaqButtons(UIPopupSetting* popup) {
  UIPopupSetting::UITabControlBase* help = popup->TabControl(Tab::Help);
  return help ? help->transform().Find("ui_scroll_help/ui_faq/Buttons") : nullptr;
}

// A failed ASSERT in a helper returns from the helper alone, so the calling test goes on after a
// missing node and its own checks must catch the rest. A null root reports the same failure as an
// unknown path.
void Press(engine::Transform* root, const std::string& path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  ASSERT_NE(t, nullptr) << path;
  UIButtonEvent::Get(t->gameObject())->onClick();
}

// Each question opens its own popup class on its template; closing it leaves the settings on top.
TEST(SettingFaq, EveryQuestionOpensItsHelpAndIsPoppedOnClose) {
  // The button is the child's name in the row, popup the expected tag and type the expected
  // TypeName. Both are needed: three questions share UIPopupRewardHelp, and the tag alone tells
  // their templates apart.
  struct Case {
    const char* button;
    const char* popup;
    const char* type;
  } const cases[] = {
      {"gamegrade", "ui_popup_tier", "UIPopupTier"},
      {"seasonevent", "ui_popup_seasonevent_help", "UIPopupRewardHelp"},
      {"collectcard", "ui_popup_cardhelp", "UIPopupCardHelp"},
      {"treasurebox", "ui_popup_treasurebox_help", "UIPopupRewardHelp"},
      {"farming", "ui_popup_farming_tutorial", "UIPopupFarmingTutorial"},
      {"luckybonus", "ui_popup_luckybonus_help", "UIPopupLuckyBonusHelp"},
      // Still a stand-in: no Part lays out the coin counter's popup.
      {"starcoin", "ui_popup_starcoin", "UIPopupBase"},
      {"bobsgift", "ui_popup_randombox_help", "UIPopupRewardHelp"},
      {"delivery", "ui_popup_deliveryhelp", "UIPopupDeliveryHelp"},
  };
  SettingScene s;
  UIPopupSetting* settings = s.Open(Tab::Help);
  ASSERT_NE(settings, nullptr);
  engine::Transform* buttons = FaqButtons(settings);
  ASSERT_NE(buttons, nullptr);
  std::vector<std::string> names;
  for (int i = 0; i < buttons->childCount(); ++i) names.push_back(buttons->GetChild(i)->gameObject()->name());
  // The comparison covers order as well as names, so moving a child in the template fails here.
  // The row has ten children and the table above nine: mail is expected to be present but is not
  // pressed.
  EXPECT_EQ(names, (std::vector<std::string>{"gamegrade", "seasonevent", "collectcard", "treasurebox", "farming",
                                              "luckybonus", "starcoin", "bobsgift", "delivery", "mail"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Press(buttons, c.button);
    s.Run(0.6f);
    UIPopupBase* help = UIPopupBase::CurrentPopup();
    ASSERT_NE(help, nullptr);
    // Had the press opened nothing, the settings would still be the current popup, which the null
    // check before this one would let through.
    ASSERT_NE(help, settings) << "nothing opened";
    EXPECT_EQ(help->PopupTag(), c.popup);
    EXPECT_EQ(help->TypeName(), c.type);
    EXPECT_TRUE(help->gameObject()->activeInHierarchy());
    help->OnPopupOk();
    s.Run(0.6f);
    EXPECT_EQ(UIPopupBase::CurrentPopup(), settings) << "the help is popped when it closes";
    // A count of one means that the settings alone remain, so the next question starts from the
    // same stack as the first.
    EXPECT_EQ(UIPopupBase::PopupCount(), 1);
  }
  // Open listens to the settings, and the helps are not listened to here, so an entry in this list
  // could come only from the settings closing.
  EXPECT_TRUE(s.answers.empty()) << "the settings stay open under their helps";

  // Names outside the table, an inexact one included, open nothing.
  for (const char* name : {"nothing", "", "Collectcard", "collectcard "}) {
    // The lookup is exact: a capital first letter or a trailing space is enough to miss
    // collectcard. The count staying at one shows that the settings are still alone.
    settings->OpenFAQPopup(name);
    s.Run(0.1f);
    EXPECT_EQ(UIPopupBase::PopupCount(), 1) << '"' << name << '"';
  }
}

// The help pages new to the settings show their own title and text, not a key.
TEST(SettingFaq, NewHelpPagesShowTheirTexts) {
  SettingScene s;
  for (const char* name : {"ui_popup_seasonevent_help", "ui_popup_randombox_help"}) {
    SCOPED_TRACE(name);
    // Pushed without the settings underneath, which is why the count is expected to fall to zero
    // after the close.
    UIPopupBase* page = UIPopupBase::Push(name);
    ASSERT_NE(page, nullptr);
    s.Listen(page);
    s.Run(0.6f);
    for (const char* path : {"Back/ribbon/title", "Back/text", "Back/ok/Label"}) {
      engine::Transform* t = page->transform().Find(path);
      ASSERT_NE(t, nullptr) << path;
      const std::string text = t->gameObject()->GetComponent<engine::UILabel>()->text();
      EXPECT_FALSE(text.empty()) << path;
      // Text keys such as input_fail are joined by underscores, so an underscore in a label is
      // taken as a key that was never looked up. A real text containing one would fail here too.
      EXPECT_EQ(text.find('_'), std::string::npos) << path << " shows a key: " << text;
    }
    Press(&page->transform(), "Back/close");
    s.Run(0.6f);
    EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  }
  // One scene serves both pages, so the answers add up: one Cancel from the close button of each
  // page, in order.
  EXPECT_EQ(s.answers, (std::vector<UIPopupMsg>{UIPopupMsg::Cancel, UIPopupMsg::Cancel}));
}

// The card help's shortcuts from the settings: an open one closes the settings (Cancel) and turns
// the help into its feature's popup; locked ones leave both open, the farming one from quest 20 on
// with its notice; the help's close returns to the settings.
TEST(SettingFaq, CardHelpShortcutsFromTheSettings) {
  // Farming needs both the quest and a harvest. Quest 10 with a harvest stays on the card help,
  // quest 20 without one brings up the notice, and quest 20 with one opens the farm. Delivery at
  // quest 16 turns on the seen flag alone.
  struct Case {
    int quest;
    bool deliverySeen;
    bool harvest;
    const char* shortcut;
    const char* top;
    bool settingsClosed;
  } const cases[] = {
      {16, true, false, "Contents/Content2/delivery/nameBack", "ui_popup_farmdelivery", true},
      {16, false, false, "Contents/Content2/delivery/nameBack", "ui_popup_cardhelp", false},
      {20, false, true, "Contents/Content2/farming/nameBack", "ui_popup_farming", true},
      {10, false, true, "Contents/Content2/farming/nameBack", "ui_popup_cardhelp", false},
      {20, false, false, "Contents/Content2/farming/nameBack", "ui_popup_noads", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quest) + " " + c.shortcut);
    SettingScene s;
    // The record is filled in before the settings and the card help open, so that the help finds
    // these values when it sets itself up, as the deliveryOpen check below expects.
    s.app().UserInfo().userFarm.lastBuildID = c.quest;
    s.app().UserInfo().farmDelivery.isShowTutorial = c.deliverySeen;
    s.app().UserInfo().farming._isCanReceive = c.harvest;
    UIPopupSetting* settings = s.Open(Tab::Help);
    ASSERT_NE(settings, nullptr);
    Press(FaqButtons(settings), "collectcard");
    s.Run(0.6f);
    auto* help = dynamic_cast<UIPopupCardHelp*>(UIPopupBase::CurrentPopup());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->deliveryOpen, c.deliverySeen);
    Press(&help->transform(), c.shortcut);
    s.Run(0.8f);
    ASSERT_NE(UIPopupBase::CurrentPopup(), nullptr);
    EXPECT_EQ(UIPopupBase::CurrentPopup()->PopupTag(), c.top);
    // Looking up by tag finds the settings even when another popup covers them, which reading the
    // top of the stack could not show.
    EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_setting") == nullptr, c.settingsClosed);
    if (c.settingsClosed) {
      EXPECT_EQ(s.answers, std::vector<UIPopupMsg>{UIPopupMsg::Cancel});
      EXPECT_EQ(UIPopupBase::PopupCount(), 1) << "the help swapped in place, nothing left under it";
      continue;
    }
    EXPECT_TRUE(s.answers.empty());
    // Just the notice case has something above the help; dismissing it must bring the same help
    // object back. In the other locked cases the help is already on top and this step is skipped.
    if (UIPopupBase* top = UIPopupBase::CurrentPopup(); top != help) {
      top->OnPopupOk();
      s.Run(0.6f);
    }
    ASSERT_EQ(UIPopupBase::CurrentPopup(), help);
    Press(&help->transform(), "Top/Close");
    s.Run(0.6f);
    EXPECT_EQ(UIPopupBase::CurrentPopup(), settings);
    EXPECT_EQ(UIPopupBase::PopupCount(), 1);
  }
}

}  // namespace
}  // namespace cardstead

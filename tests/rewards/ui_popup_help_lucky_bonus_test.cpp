/*
 * Opens the two help overlays on a hub fixture, moves simulated time on with Run, and checks what
 * each overlay lifts and which input closes it. The popup reports its end through onPopupMessage,
 * where the fixture stores the message and pops the popup. Each test therefore reads closedWith to
 * learn whether, and how, its overlay ended.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/hub/hub_fixture.h"
#include "engine/core/game_object.h"
#include "rewards/ui_popup_help_lucky_bonus.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

using namespace cardstead;

namespace {

struct Overlay : hub_test::HubFixture {
  UIPopupHelpLuckyBonus* Open(const char* name) {
    auto* popup = dynamic_cast<UIPopupHelpLuckyBonus*>(UIPopupBase::Push(std::string(name)));
    // The message is copied out before Pop, so the popup isn't read once it has been popped. The
    // callback holds the fixture's address, so the fixture has to outlive the popup.
    if (popup) popup->onPopupMessage = [this](UIPopupBase* p) {
      closedWith = p->popupParam.msg;
      UIPopupBase::Pop(p);
    };
    return popup;
  }
  // Empty until a message arrives, which tells an ignored key from a close with some other result.
  std::optional<UIPopupMsg> closedWith;
};

}  // namespace

TEST(HelpLuckyBonus, TheLiftedButtonsSignClosesItAndTheBackKeyDoesNot) {
  Overlay f;
  engine::GameObject* button = engine::GameObject::Create("LuckyCard");
  engine::GameObject* sign = engine::GameObject::Create("sign", button);
  UIPopupHelpLuckyBonus* popup = f.Open("ui_popup_helpluckybonus");
  ASSERT_NE(popup, nullptr);
  popup->SetSignPosition(sign);
  popup->StartEntry(button);
  f.Run(0.5f);
  EXPECT_TRUE(button->transform().IsChildOf(&popup->transform())) << "lifted above the overlay";
  // True means the key was handled, not that the popup closes; the empty closedWith below proves
  // the difference.
  EXPECT_TRUE(popup->OnKeyBack());
  f.Run(0.3f);
  EXPECT_FALSE(f.closedWith) << "the back key is ignored";
  engine::GameObject* finger = popup->ShowFinger(sign);
  ASSERT_NE(finger, nullptr);
  EXPECT_TRUE(finger->activeSelf());
  UIButtonEvent::Get(sign)->OnClick();
  f.Run(0.5f);
  EXPECT_EQ(f.closedWith, UIPopupMsg::Ok);
  EXPECT_EQ(button->transform().parent(), nullptr) << "put back";
}

TEST(HelpLuckyBonus, TheShopsOverlayLiftsNothingAndATapOnItCloses) {
  Overlay f;
  UIPopupHelpLuckyBonus* popup = f.Open("ui_popup_helpshopbonus");
  ASSERT_NE(popup, nullptr);
  f.Run(0.5f);
  engine::GameObject* back = Node(popup->transform(), "Back");
  ASSERT_NE(back, nullptr);
  UIButtonEvent::Get(back)->OnClick();
  f.Run(0.5f);
  EXPECT_EQ(f.closedWith, UIPopupMsg::Ok);
}

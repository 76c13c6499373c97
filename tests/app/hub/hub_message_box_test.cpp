/*
 * Drives the real message box with simulated touches, from opening to the callback after it
 * closes. BoxFixture builds a UI root with an event system over a started hub; Tap turns a
 * button's world position into a screen touch, and the frames that follow let the box react. The
 * popup stack and the input state are static, so they are cleared both before and after each use.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_root.h"
#include "hub_fixture.h"
#include "ui/ui_message_box.h"
#include "ui/ui_popup_common.h"

using cardstead::UIPopupBase;
using cardstead::UIPopupCommon;

namespace {

// The hub over a phone-sized UI root that takes touches.
struct BoxFixture {
  // Declared first, so the engine exists when the constructor body creates objects, and still
  // exists when the destructor body clears the popups.
  hub_test::HubFixture hub;
  engine::UIRoot* root = nullptr;
  BoxFixture() {
    UIPopupBase::Clear();
    engine::Input::Reset();
    hub.engine()->onInput = [] { engine::Input::BeginFrame(); };
    auto* go = engine::GameObject::Create("UI Root");
    go->SetLayer(5);
    root = go->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(640, 1136);
    go->AddComponent<engine::UIEventSystem>();
  }
  ~BoxFixture() {
    UIPopupBase::Clear();
    engine::Input::Reset();
  }
  // The division is cut to whole frames; the two extra frames make sure the full time has passed.
  void Run(float seconds) { hub.engine().Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }
  // Press and release are set in separate frames so that the event system sees a finger go down
  // and then up, which makes a click. The run afterwards gives the box time to close and call
  // back.
  void Tap(engine::GameObject* button) {
    const engine::Vector2 at = root->WorldToScreen(button->transform().position());
    engine::Input::PressTouch(0, at);
    hub.engine().Step();
    engine::Input::ReleaseTouch(0, at);
    Run(0.3f);
  }
  // Null both when the stack is empty and when its top is another kind of popup, so tests assert
  // on it before use.
  UIPopupCommon* Box() { return dynamic_cast<UIPopupCommon*>(UIPopupBase::CurrentPopup()); }
};

TEST(HubMessageBox, AQuestionOpensTheRealBoxAndAnswersFromATap) {
  for (const bool tapOk : {true, false}) {
    SCOPED_TRACE(tapOk ? "OK" : "Cancel");
    BoxFixture f;
    // A list instead of a flag, so a callback that runs twice is noticed.
    std::vector<bool> answers;
    cardstead::UIMessageBox::AskOkCancel("Take the saved copy?", [&](bool ok) { answers.push_back(ok); });
    UIPopupCommon* box = f.Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->PopupText(), "Take the saved copy?");
    EXPECT_TRUE(box->trans_no->activeSelf());
    // The opening animation must finish before the box is tried with a key or a tap.
    f.Run(0.4f);
    EXPECT_FALSE(box->OnKeyBack()) << "the question must be answered";
    // Leaves time for a close to complete if the back key had started one; the empty list then
    // proves that it did not.
    f.Run(0.3f);
    EXPECT_TRUE(answers.empty());
    f.Tap(tapOk ? box->trans_ok.get() : box->trans_no.get());
    EXPECT_EQ(answers, std::vector<bool>{tapOk});
    EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  }
}

TEST(HubMessageBox, AMessageRunsItsCallbackOnceClosed) {
  BoxFixture f;
  int closed = 0;
  cardstead::UIMessageBox::ShowOk("Signed out", [&] { ++closed; });
  UIPopupCommon* box = f.Box();
  ASSERT_NE(box, nullptr);
  // A plain message has one way out, so the Cancel button is hidden.
  EXPECT_FALSE(box->trans_no->activeSelf());
  f.Run(0.4f);
  // The callback belongs to closing: an open box that waits for its tap must not have run it.
  EXPECT_EQ(closed, 0);
  f.Tap(box->trans_ok.get());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

}  // namespace

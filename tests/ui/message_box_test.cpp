/*
 * Opens the common message box in three layouts and checks the buttons shown, their texts and the
 * answer that comes back. PushBox opens a box and connects it to the scene, whose answers list the
 * tests read. The box ignores presses while it opens, so tests let time run before the press that
 * counts and again before they read the answers.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui_event_system.h"
#include "popup_fixture.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_common.h"

using cardstead::UIPopupBase;
using cardstead::UIPopupCommon;
using cardstead::UIPopupPrefab;
using engine::GameObject;
using popup_test::PopupScene;

namespace {

std::string LabelOf(GameObject* button) {
  auto* label = button->GetComponentInChildren<engine::UILabel>(true);
  return label ? label->text() : "<none>";
}

// Calls the handler directly, past all input handling, so the object must carry a UIButtonEvent.
void Click(GameObject* go) { go->GetComponent<cardstead::UIButtonEvent>()->OnClick(); }

UIPopupCommon* PushBox(PopupScene& s, UIPopupPrefab layout) {
  auto* box = dynamic_cast<UIPopupCommon*>(UIPopupBase::Push(layout));
  if (box) s.Listen(box);
  return box;
}

TEST(MessageBox, LayoutsShowTheirButtonsAndTexts) {
  struct Case {
    UIPopupPrefab layout;
    bool cancelShown, okShown;
    const char* cancelText;
    const char* okText;
  };
  const Case cases[] = {
      {UIPopupPrefab::Ok, false, true, "", "OK"},
      {UIPopupPrefab::OkCancel, true, true, "No", "Yes"},
      {UIPopupPrefab::None, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.layout));
    PopupScene s;
    UIPopupCommon* box = PushBox(s, c.layout);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->trans_ok.get(), nullptr);
    ASSERT_NE(box->trans_no.get(), nullptr);
    EXPECT_EQ(box->popupTagName, "ui_popup_common");
    s.engine.Step();
    EXPECT_EQ(box->trans_no->activeSelf(), c.cancelShown);
    EXPECT_EQ(box->trans_ok->activeSelf(), c.okShown);
    // Texts are compared only for buttons on show; the table's empty strings are not checked.
    if (c.okShown) {
      EXPECT_EQ(LabelOf(box->trans_ok.get()), c.okText);
    }
    if (c.cancelShown) {
      EXPECT_EQ(LabelOf(box->trans_no.get()), c.cancelText);
    }
  }
}

TEST(MessageBox, OkLayoutCentresTheButtonAndKeepsItsHeight) {
  PopupScene s;
  UIPopupCommon* box = PushBox(s, UIPopupPrefab::OkCancel);
  const engine::Vector3 placed = box->trans_ok->transform().localPosition();
  // The button must start off centre, or the move to x = 0 below would prove nothing.
  ASSERT_NE(placed.x, 0);
  box->SetButtonType(UIPopupPrefab::Ok);
  EXPECT_EQ(box->trans_ok->transform().localPosition(), (engine::Vector3{0, placed.y, 0}));
}

TEST(MessageBox, ButtonsBackKeyAndBackgroundAnswer) {
  struct Case {
    UIPopupPrefab layout;
    const char* action;
    std::vector<std::string> answers;
  };
  const Case cases[] = {
      {UIPopupPrefab::Ok, "ok", {"Ok"}},
      {UIPopupPrefab::OkCancel, "ok", {"Ok"}},
      {UIPopupPrefab::OkCancel, "cancel", {"Cancel"}},
      {UIPopupPrefab::Ok, "back", {"Cancel"}},
      {UIPopupPrefab::None, "back", {"Cancel"}},
      {UIPopupPrefab::None, "background", {"Cancel"}},
      {UIPopupPrefab::Ok, "background", {}},
      {UIPopupPrefab::OkCancel, "background", {}},
  };
  // The background answers only in the layout without buttons, while the back key cancels in the
  // Ok layout too.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.layout)) + " " + c.action);
    PopupScene s;
    UIPopupCommon* box = PushBox(s, c.layout);
    box->SetPopupTitle("");
    box->SetPopupText("Body");
    EXPECT_EQ(box->PopupTitle(), "");
    EXPECT_EQ(box->PopupText(), "Body");
    auto act = [&] {
      // A std::string, because == on two char pointers would compare addresses.
      const std::string a = c.action;
      if (a == "ok") Click(box->trans_ok.get());
      else if (a == "cancel") Click(box->trans_no.get());
      else if (a == "back") box->OnKeyBack();
      else Click(box->popupTouchBlcok->gameObject());
    };
    s.engine.Step();
    act();  // opening: ignored
    // Opening is over after this, so the same act now counts; a single answer shows that the first
    // one left nothing behind.
    s.Run(0.35f);
    act();
    s.Run(0.15f);
    EXPECT_EQ(s.answers, c.answers);
  }
}

TEST(MessageBox, ATapOnOkReachesTheButtonThroughTheFrame) {
  PopupScene s;
  // Input state is static and outlives the test, so it is cleared here and again at the end.
  engine::Input::Reset();
  s.engine->onInput = [] { engine::Input::BeginFrame(); };
  s.rootObject->AddComponent<engine::UIEventSystem>();
  UIPopupCommon* box = PushBox(s, UIPopupPrefab::OkCancel);
  s.Run(0.4f);
  auto* root = s.rootObject->GetComponent<engine::UIRoot>();
  // The tap goes by screen position, so the event system has to find the button by itself.
  const engine::Vector3 ok = box->trans_ok->transform().position();
  const engine::Vector2 at = root->WorldToScreen(ok);
  engine::Input::PressTouch(0, at);
  s.engine.Step();
  engine::Input::ReleaseTouch(0, at);
  s.Run(0.2f);
  EXPECT_EQ(s.answers, std::vector<std::string>{"Ok"});
  engine::Input::Reset();
}

}  // namespace

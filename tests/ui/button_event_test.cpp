/*
 * Checks how a button passes a click on: first to the one replaceable handler, then to the added
 * handlers in order, and also to a method bound by object and name. Added handlers are removed
 * through the value AddClickEvent returned. Press and drag each go to a single optional handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"

using cardstead::UIButtonEvent;
using engine::GameObject;

namespace {

struct ClickTarget : engine::Component {
  static inline int hits = 0;
  void Hit() { ++hits; }
};
// The binding finds the method through this registration, so the string "Hit" must match the
// clickMethod set below.
CARDSTEAD_REGISTER(engine::Register<ClickTarget>("ButtonTestTarget").Method("Hit", &ClickTarget::Hit));

TEST(UIButtonEvent, RunsThePrimaryHandlerThenTheAddedOnesInOrder) {
  testing_support::TestEngine engine;
  GameObject* go = GameObject::Create("btn");
  UIButtonEvent* button = UIButtonEvent::Get(go);
  // Get hands back the component already on the object instead of adding a second one.
  EXPECT_EQ(UIButtonEvent::Get(go), button);
  EXPECT_EQ(UIButtonEvent::Get(nullptr), nullptr);

  std::vector<std::string> log;
  button->onClick = [&] { log.push_back("first"); };
  button->onClick = [&] { log.push_back("primary"); };  // replaces
  auto a = button->AddClickEvent([&] { log.push_back("a"); });
  auto b = button->AddClickEvent([&] { log.push_back("b"); });
  button->OnClick();
  EXPECT_EQ(log, (std::vector<std::string>{"primary", "a", "b"}));

  EXPECT_TRUE(button->RemoveClickEvent(a));
  // A handler can be removed once; a second try, like an empty delegate, just reports false.
  EXPECT_FALSE(button->RemoveClickEvent(a));
  EXPECT_FALSE(button->RemoveClickEvent(UIButtonEvent::ClickDelegate{}));
  log.clear();
  button->OnClick();
  EXPECT_EQ(log, (std::vector<std::string>{"primary", "b"}));

  bool pressed = false;
  engine::Vector2 dragged;
  button->OnPress(true);  // no handler: nothing
  button->onPress = [&](bool p) { pressed = p; };
  button->onDrag = [&](engine::Vector2 d) { dragged = d; };
  button->OnPress(true);
  button->OnDrag({3, 4});
  EXPECT_TRUE(pressed);
  EXPECT_EQ(dragged, (engine::Vector2{3, 4}));
}

TEST(UIButtonEvent, TemplateBindingCallsTheNamedMethodAndSurvivesAHandlerThatDestroysIt) {
  testing_support::TestEngine engine;
  GameObject* target = GameObject::Create("target");
  target->AddComponent<ClickTarget>();
  GameObject* go = GameObject::Create("btn");
  UIButtonEvent* button = UIButtonEvent::Get(go);
  button->clickTarget = target;
  button->clickMethod = "Hit";
  // The counter is static and outlives each engine, so it is reset before use.
  ClickTarget::hits = 0;
  // The handler destroys the button's own object in the middle of OnClick, yet the bound method
  // must still run exactly once.
  button->onClick = [go] { engine::DestroyImmediate(go); };
  button->OnClick();
  EXPECT_EQ(ClickTarget::hits, 1);
}

}  // namespace

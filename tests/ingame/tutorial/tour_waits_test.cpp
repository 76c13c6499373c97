/*
 * Tests the helpers a guided tour uses to wait for the player and to highlight a control.
 * WaitClick and WaitPopupMessage hook into their target when constructed and stop waiting on the
 * event or when the target is destroyed, which targetLost tells apart. FocusByChangeParent moves a
 * control under the tour with Apply and hands it back with Revert.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_root.h"
#include "ingame/tour_waits.h"
#include "support/test_engine.h"

namespace cardstead::testing_tutorial {
namespace {

struct TourScene {
  testing_support::TestEngine engine;
  // Members are initialised in order of declaration, so the engine is up before the first object
  // is created.
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  TourScene() { root->AddComponent<engine::UIRoot>(); }
};

// A routine owner that records how its wait ended.
struct Waiter : engine::Component {
  int ended = 0;
};

TEST(TourWaits, AClickEndsTheWaitOnceAndTheOtherHandlersStillRun) {
  TourScene s;
  auto* button = engine::GameObject::Create("btn", s.root);
  int own = 0;
  // The button's own handler sits in onClick, while the wait adds its handler to onClickEvent, so
  // neither replaces the other.
  UIButtonEvent::Get(button)->onClick = [&] { ++own; };
  WaitClick wait(button);
  EXPECT_TRUE(wait.keepWaiting());
  UIButtonEvent::Get(button)->OnClick();
  EXPECT_FALSE(wait.keepWaiting());
  EXPECT_FALSE(wait.targetLost());
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(UIButtonEvent::Get(button)->onClickEvent.empty()) << "the wait took its handler off";
}

TEST(TourWaits, ADestroyedTargetEndsEitherWait) {
  TourScene s;
  auto* button = engine::GameObject::Create("btn", s.root);
  WaitClick click(button);
  auto* popupObj = engine::GameObject::Create("popup", s.root);
  auto* popup = popupObj->AddComponent<UIPopupBase>();
  WaitPopupMessage message(popup);
  auto* owner = engine::GameObject::Create("owner", s.root)->AddComponent<Waiter>();
  // A coroutine lambda reads its captures from the lambda object, so that object is a named local
  // that lives as long as the routine runs. The waits are awaited in turn, so the count rises only
  // after both have ended.
  auto waitBoth = [&]() -> engine::Routine {
    co_await click.Wait();
    co_await message.Wait();
    ++owner->ended;
  };
  owner->StartRoutine(waitBoth());
  s.engine.Step(3);
  EXPECT_EQ(owner->ended, 0);
  engine::Destroy(button);
  engine::Destroy(popupObj);
  s.engine.Step(3);
  EXPECT_EQ(owner->ended, 1);
  EXPECT_TRUE(click.targetLost());
  EXPECT_TRUE(message.targetLost());
}

TEST(TourWaits, APopupMessageWaitKeepsTheOpenersCallback) {
  TourScene s;
  auto* popup = engine::GameObject::Create("popup", s.root)->AddComponent<UIPopupBase>();
  int opener = 0;
  // Set before the wait is constructed, so the wait finds a callback in place and has to keep it
  // working.
  popup->onPopupMessage = [&](UIPopupBase*) { ++opener; };
  WaitPopupMessage wait(popup);
  EXPECT_TRUE(wait.keepWaiting());
  popup->onPopupMessage(popup);
  EXPECT_EQ(opener, 1);
  EXPECT_FALSE(wait.keepWaiting());
}

TEST(TourWaits, FocusLiftsTheControlAndPutsItBackWhereItWas) {
  TourScene s;
  auto* lobby = engine::GameObject::Create("lobby", s.root);
  lobby->transform().SetLocalPosition({30, 40, 0});
  auto* control = engine::GameObject::Create("control", lobby);
  control->transform().SetLocalPosition({5, 6, 0});
  auto* tour = engine::GameObject::Create("tour", s.root);
  tour->transform().SetLocalPosition({-100, 0, 0});
  // The control sits at 30 + 5 = 35 in the root's units. Under the tour at -100 its local x has to
  // become 135 for the world position to stay the same.
  const engine::Vector3 at = control->transform().position();
  FocusByChangeParent focus(control, &tour->transform());
  focus.Apply();
  EXPECT_EQ(control->transform().parent(), &tour->transform());
  EXPECT_FLOAT_EQ(control->transform().position().x, at.x);
  focus.Revert();
  EXPECT_EQ(control->transform().parent(), &lobby->transform());
  EXPECT_FLOAT_EQ(control->transform().localPosition().x, 5);
  focus.Dispose();
  EXPECT_FALSE(focus._target);
}

// The monkey closed the settings screen while the first-start tour held its social button
// lifted; putting the button back must not reach into the closed screen.
TEST(TourWaits, AControlWhoseScreenClosedWhileLiftedGoesWithItOnRevert) {
  TourScene s;
  auto* settings = engine::GameObject::Create("settings", s.root);
  auto* control = engine::GameObject::Create("control", settings);
  auto* tour = engine::GameObject::Create("tour", s.root);
  FocusByChangeParent focus(control, &tour->transform());
  focus.Apply();
  engine::Ref<engine::GameObject> lifted(control);
  engine::Destroy(settings);
  s.engine.Step();
  ASSERT_TRUE(lifted) << "the lifted control outlives its screen";
  // The old parent is gone, so Revert destroys the control instead of leaving it under the tour.
  focus.Revert();
  s.engine.Step();
  EXPECT_FALSE(lifted);
  EXPECT_EQ(tour->transform().childCount(), 0);
}

}  // namespace
}  // namespace cardstead::testing_tutorial

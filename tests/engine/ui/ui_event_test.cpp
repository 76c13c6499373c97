/*
 * Feeds simulated touches to a UI event system and checks which object is hit and which handler
 * calls follow. EventScene sets up the screen, the input state and the event system, and its
 * buttons each carry a Recorder that writes to one shared log. Touch positions are given in
 * pixels, so tests convert from UI units with Px, then step the engine to have the input handled.
 * The last test uses the same scene to check the helpers that locate and describe widgets for
 * scripts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/ui/ui_event_system.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UIScene;

namespace {

struct Recorder : Component, UIEventHandler {
  // The handlers use this pointer without a check, so it must be set before any event arrives;
  // Button does that as soon as it adds the component.
  std::vector<std::string>* log = nullptr;
  Vector2 dragged;
  void OnPress(bool p) override { log->push_back(name() + (p ? ":press" : ":release")); }
  void OnClick() override { log->push_back(name() + ":click"); }
  void OnDragStart() override { log->push_back(name() + ":dragstart"); }
  // Drags are summed and not logged, so the log does not depend on how many frames a drag takes.
  void OnDrag(Vector2 d) override { dragged += d; }
  void OnDragEnd() override { log->push_back(name() + ":dragend"); }
};

struct EventScene : UIScene {
  UIEventSystem* events;
  std::vector<std::string> log;
  EventScene() : UIScene(1280, 2272) {  // two pixels per UI unit
    // Input is reached through static calls, so it is reset before and after each scene to keep
    // touches from leaking into the next test.
    Input::Reset();
    engine->onInput = [] { Input::BeginFrame(); };
    events = rootObject->AddComponent<UIEventSystem>();
  }
  ~EventScene() { Input::Reset(); }
  // A 100 x 100 button centred at a UI point, touchable by a box collider or by its rectangle.
  UISprite* Button(const char* name, UIPanel* panel, int depth, Vector2 at, bool physics) {
    UISprite* s = Sprite(name, panel->gameObject(), depth);
    s->SetDimensions(100, 100);
    s->transform().SetLocalPosition(at);
    // A button gets exactly one of the two ways to be touched, which lets a test turn off one kind
    // and see what is left.
    if (physics) s->gameObject()->AddComponent<BoxCollider2D>()->SetSize({100, 100});
    else s->hasCollider = true;
    s->gameObject()->AddComponent<Recorder>()->log = &log;
    return s;
  }
  Vector2 Px(Vector2 ui) const { return root->UIToScreen(ui); }
};

TEST(UIEvents, HitsTheTopmostTouchableAndSkipsHiddenOnes) {
  EventScene ui;
  UIPanel* low = ui.Panel("low", 0);
  UIPanel* popup = ui.Panel("popup", 1000);
  UISprite* under = ui.Button("under", low, 500, {0, 0}, true);
  UISprite* over = ui.Button("over", popup, -10, {20, 0}, false);
  UISprite* same = ui.Button("same", low, 600, {-200, 0}, false);
  ui.Button("sameBelow", low, 100, {-200, 0}, true);
  // The point lies inside both buttons: under spans -50 to 50 in x and over spans -30 to 70. Over
  // wins with depth -10 against 500.
  EXPECT_EQ(ui.events->Raycast(ui.Px({10, 10})), over->gameObject());  // the higher panel wins over widget depth
  // Left of the edge of over at -30, so only under is there.
  EXPECT_EQ(ui.events->Raycast(ui.Px({-45, 0})), under->gameObject());
  EXPECT_EQ(ui.events->Raycast(ui.Px({-200, 0})), same->gameObject());  // same panel: widget depth
  EXPECT_EQ(ui.events->Raycast(ui.Px({300, 300})), nullptr);

  over->gameObject()->SetActive(false);
  EXPECT_EQ(ui.events->Raycast(ui.Px({10, 10})), under->gameObject());
  // Over is still inactive, so with this collider off nothing is left at the point.
  under->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(ui.events->Raycast(ui.Px({10, 10})), nullptr);
  // Switched to widget rectangles only, physics colliders stop counting.
  ui.events->usePhysicsColliders = false;
  EXPECT_EQ(ui.events->Raycast(ui.Px({-200, 0})), same->gameObject());
  // The button sameBelow is still there, but it has only a physics collider, which no longer
  // counts.
  same->hasCollider = false;
  EXPECT_EQ(ui.events->Raycast(ui.Px({-200, 0})), nullptr);

  // Scrolled out of a clipping panel: no hit even though the collider is there.
  UIPanel* list = ui.Panel("list", 2000);
  list->clipping = UIClipping::SoftClip;
  list->baseClipRegion = {0, 300, 200, 100};
  // Touchable by its rectangle, because physics colliders were switched off above.
  ui.Button("item", list, 0, {0, 450}, false);
  EXPECT_EQ(ui.events->Raycast(ui.Px({0, 450})), nullptr);
  // Moving the clip region onto the button makes the same point hit, so the miss before came from
  // the clipping alone.
  list->baseClipRegion = {0, 450, 200, 100};
  EXPECT_NE(ui.events->Raycast(ui.Px({0, 450})), nullptr);
}

TEST(UIEvents, PressClickAndDragReachTheHandlers) {
  EventScene ui;
  UIPanel* panel = ui.Panel("p", 0);
  UISprite* a = ui.Button("a", panel, 0, {0, 0}, true);
  ui.Button("b", panel, 0, {200, 0}, false);
  const Vector2 at = ui.Px({0, 0});
  // Tap: press, release, click; a wobble below the threshold is still a tap.
  Input::PressTouch(0, at);
  ui.engine.Step();
  EXPECT_EQ(ui.events->pressedObject(), a->gameObject());
  // Four pixels are two UI units on this screen.
  Input::MoveTouch(0, at + Vector2{4, 4});
  ui.engine.Step();
  Input::ReleaseTouch(0, at + Vector2{4, 4});
  ui.engine.Step(2);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"a:press", "a:release", "a:click"}));
  EXPECT_EQ(ui.events->pressedObject(), nullptr);

  // Drag: past the threshold, deltas in UI units with y up, no click.
  ui.log.clear();
  Input::PressTouch(0, at);
  ui.engine.Step();
  Input::MoveTouch(0, at + Vector2{40, 20});
  ui.engine.Step();
  EXPECT_TRUE(ui.events->isDragging());
  Input::ReleaseTouch(0, at + Vector2{40, 20});
  ui.engine.Step(2);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"a:press", "a:dragstart", "a:release", "a:dragend"}));
  // Two pixels make a unit and y is flipped, so (40, 20) becomes (20, -10). The total also shows
  // that the tap's wobble added nothing and that the distance up to the threshold is not lost.
  EXPECT_EQ(a->GetComponent<Recorder>()->dragged, Vector2(20, -10));

  // Released over another object (a jump past the threshold, so a drag): no click on either.
  ui.log.clear();
  Input::PressTouch(0, at);
  ui.engine.Step();
  // No move is sent before the release, so the drag has to be recognised from the release position
  // alone. The events still go to a, where the press began, and b gets none.
  Input::ReleaseTouch(0, ui.Px({200, 0}));
  ui.engine.Step(2);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"a:press", "a:dragstart", "a:release", "a:dragend"}));
}

}  // namespace

#include <nlohmann/json.hpp>

#include "engine/ui/ui_script_view.h"
#include "engine/ui/ui_label.h"

namespace {

TEST(UIInspect, ScriptsFindWidgetsOnScreenAndDumpsDescribeThem) {
  EventScene ui;
  UISprite* button = ui.Button("ok", ui.Panel("p", 5), 3, {50, -100}, false);
  // With the pivot at the bottom left, the 100 x 100 rectangle extends right and up from (50,
  // -100), so its centre is (100, -50).
  button->pivot = UIPivot::BottomLeft;
  const auto point = UIScreenPointOf(*button->gameObject());
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ(*point, ui.Px({100, -50}));  // the rectangle's centre
  // The reported point can be used directly as a touch position that hits the same button.
  EXPECT_EQ(ui.events->Raycast(*point), button->gameObject());
  // An object without a widget has no screen point, and describing it adds nothing to the JSON.
  GameObject* loose = GameObject::Create("loose");
  EXPECT_FALSE(UIScreenPointOf(*loose).has_value());

  auto* label = button->gameObject()->AddComponent<UILabel>();
  label->SetText("OK");
  nlohmann::json entry = nlohmann::json::object();
  DescribeUIObject(*button->gameObject(), entry);
  // The label shares the object with the sprite: the widget entry shows the size and depth given
  // to the sprite, and the text comes from the label.
  EXPECT_EQ(entry["widget"]["width"], 100);
  EXPECT_EQ(entry["widget"]["depth"], 3);
  EXPECT_EQ(entry["text"], "OK");
  nlohmann::json none = nlohmann::json::object();
  DescribeUIObject(*loose, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace

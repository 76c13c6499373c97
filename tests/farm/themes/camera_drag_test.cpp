// The drag camera: its first drag, its locked axis, its bounds and its stops.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "farm/scene/ui_camera_drag.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// A test scene: a camera over a column of widgets taller than its view (content from y 200 down
// to -1000), dragged through a touchable strip.
struct DragScene {
  // Members are built in the order they are declared and destroyed in reverse, so the directory
  // exists before the engine takes its path and outlasts the engine that uses it.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* root = engine::GameObject::Create("DragScene");
  engine::GameObject* camGo = engine::GameObject::Create("DragCamera", root);
  engine::GameObject* content = engine::GameObject::Create("content", root);
  engine::GameObject* strip = engine::GameObject::Create("strip", root);
  UICameraDraggable* draggable = nullptr;
  UICameraDrag* drag = nullptr;

  DragScene() {
    auto* cam = camGo->AddComponent<engine::Camera>();
    // The size is half the view's height: the camera sees 100 units above and 100 below its
    // position, which is where the bound 200 - 100 in the spring-back test comes from.
    cam->SetOrthographicSize(100);
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* panel = engine::GameObject::Create("block" + std::to_string(i), content);
      // Blocks 400 high stand centred at 0, -400 and -800, so they touch without overlapping; the
      // top edge is 0 + 200 and the bottom edge -800 - 200.
      panel->transform().SetPosition({0, -400.0f * i, 0});
      panel->AddComponent<engine::UIWidget>()->SetDimensions(2000, 400);
    }
    draggable = camGo->AddComponent<UICameraDraggable>();
    draggable->rootForBounds = content;
    drag = strip->AddComponent<UICameraDrag>();
    drag->cameraDraggable = draggable;
    engine.Step(1);
  }
  engine::Vector3 At() const { return camGo->transform().position(); }
};

TEST(CameraDrag, TheFirstDragAfterAPressOnlyStartsTheDrag) {
  DragScene s;
  const engine::Vector3 start = s.At();
  s.drag->OnPress(true);
  // Both drags carry the same delta, so the difference in outcome can come only from their order
  // after the press.
  s.drag->OnDrag({0, 10});
  EXPECT_EQ(s.At(), start);
  s.drag->OnDrag({0, 10});
  EXPECT_NE(s.At().y, start.y);
  s.drag->OnPress(false);
  s.drag->OnPress(true);
  // The position is read afresh because the second drag above has already moved the camera;
  // comparing with start would fail here.
  const engine::Vector3 again = s.At();
  s.drag->OnDrag({0, 10});
  EXPECT_EQ(s.At(), again) << "each press starts afresh";
}

TEST(CameraDrag, AZeroVerticalScaleLocksVerticalMotionThroughDragMomentumAndBounds) {
  DragScene s;
  s.draggable->scale = {1, 0};
  const float y = s.At().y;
  s.drag->OnPress(true);
  // The vertical part is the larger one, so any leak past the zero scale would show. The first
  // call only starts the drag, which leaves five that move the camera sideways.
  for (int i = 0; i < 6; ++i) s.drag->OnDrag({-30, 80});
  s.drag->OnPress(false);
  s.engine.Step(120);
  // The comparison is exact, with no tolerance: two seconds of frames after the release may not
  // shift y at all, whether through momentum or through the bounds.
  EXPECT_EQ(s.At().y, y);
  EXPECT_NE(s.At().x, 0.0f);
}

TEST(CameraDrag, AScrollTheOtherWayFirstCancelsTheStoredScroll) {
  DragScene s;
  s.draggable->scrollWheelFactor = 0.5f;
  s.drag->OnScroll(1);
  s.drag->OnScroll(1);
  // Scrolls the same way add up, each weighted by the factor: 2 * 0.5 = 1.
  EXPECT_FLOAT_EQ(s.draggable->mScroll, 1.0f);
  s.drag->OnScroll(-1);
  // The stored 1.0 is dropped before the new scroll counts, giving 0 - 0.5. Plain addition would
  // leave 0.5 and the view would keep moving the old way.
  EXPECT_FLOAT_EQ(s.draggable->mScroll, -0.5f);
  // The event system hands a scroll to what lies under the point.
  auto* system = engine::UIEventSystem::current();
  if (system) {
    EXPECT_FALSE(system->ProcessScroll({-5000, -5000}, 1)) << "nothing there";
  }
}

TEST(CameraDrag, ReleasedPastItsBoundsTheViewSpringsBackInside) {
  DragScene s;
  s.camGo->transform().SetPosition({0, 500, 0});  // above the top block
  // Nothing is dragged between press and release, so no momentum can account for the camera's
  // return; it has to come from the bounds.
  s.drag->OnPress(true);
  s.drag->OnPress(false);
  s.engine.Step(180);
  // The limit is the content's top at 200 less half the view's height, 100; the extra 0.5 allows
  // for a spring that has not quite settled.
  EXPECT_LE(s.At().y, 200.0f - 100.0f + 0.5f) << "the view's top comes back to the content's top";
}

TEST(CameraDrag, RecentringPicksTheNearestStopAndTheFirstOnATie) {
  DragScene s;
  engine::GameObject* stops = engine::GameObject::Create("stops", s.root);
  // The order of creation matters: -100 and 100 are equally far from the camera at 0, and the
  // earlier stop has to win.
  for (float x : {-100.0f, 100.0f, 300.0f}) {
    // The cast keeps the name short; a float passed to to_string would give "stop-100.000000", and
    // the name check below would fail.
    engine::GameObject* stop = engine::GameObject::Create("stop" + std::to_string(static_cast<int>(x)), stops);
    stop->transform().SetPosition({x, 0, 0});
  }
  auto* center = stops->AddComponent<UICameraOnCenter>();
  center->pivot = UICameraOnCenter::Pivot::Center;
  center->cameraDraggable = s.draggable;
  s.draggable->cameraOnCenter = center;
  engine::GameObject* finished = nullptr;
  // The callback writes to a local by reference, so that local has to live for as long as the
  // stepping below can still call it.
  center->onCenterFinish = [&finished](engine::GameObject* go) { finished = go; };
  s.camGo->transform().SetPosition({0, 0, 0});  // as far from -100 as from 100
  center->Recenter();
  // Recenter picks its stop at once, before a frame has passed; the camera's arrival and the
  // finish callback are checked only after the 240 frames.
  ASSERT_TRUE(center->centeredObject);
  EXPECT_EQ(center->centeredObject->name(), "stop-100");
  s.engine.Step(240);
  EXPECT_NEAR(s.At().x, -100.0f, 0.5f);
  EXPECT_EQ(finished, center->centeredObject.get());
}

}  // namespace
}  // namespace cardstead

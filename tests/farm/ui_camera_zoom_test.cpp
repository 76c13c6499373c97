/*
 * Exercises the farm camera's drag, double tap, pinch, zoom limits, map bounds and completion
 * callbacks. A rig feeds touches into the static Input, steps the engine so that a frame picks
 * them up, then reads back position and zoom; the direct setters are checked at once, without a
 * step. The expected positions follow from a view of 1080 x 1920 world units at zoom 1 that
 * shrinks as the zoom rises, so a change to the rig's screen or orthographic size shifts them too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "farm/scene/ui_camera_zoom.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// A 1080 x 1920 screen seen one pixel to a world unit at zoom 1 (1080 x 1920 world units), the
// camera at the origin inside a wide map, touches fed a frame at a time.
struct CameraRig {
  testing_support::TestEngine engine;
  engine::Camera* camera = nullptr;
  UICameraZoom* zoom = nullptr;
  int changes = 0;
  CameraRig() {
    // Input is static and outlives the rig: touches left down by one test would reach the next, so
    // the destructor resets it again.
    Input::Reset();
    engine->onInput = [] { Input::BeginFrame(); };
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject* go = engine::GameObject::Create("FarmCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height: 1920 / 2 = 960 makes one pixel one unit.
    camera->SetOrthographicSize(960);
    zoom = go->AddComponent<UICameraZoom>();
    // The starting rectangle is smaller than this view and raised the zoom; a wide map and zoom 1.
    zoom->SetViewRect({-10000, -10000, 20000, 20000});
    zoom->SetCurrentZoom(1);
    // Hooked up after the set-up zoom, so that call does not reach the counter.
    zoom->onChnageCamera = [this] { ++changes; };
    engine.Step();
  }
  ~CameraRig() { Input::Reset(); }
  Vector3 WorldAt(Vector2 screen) const { return camera->ScreenToWorldPoint({screen.x, screen.y, 0}); }
  Vector2 At() const { return zoom->CameraPosition().xy(); }
  void Tap(Vector2 at) {
    Input::PressTouch(0, at);
    engine.Step();
    Input::ReleaseTouch(0, at);
    engine.Step();
  }
};

void ExpectNear(Vector2 got, Vector2 want, float eps = 1e-2f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
}

TEST(UICameraZoom, TheMapFollowsADragAndGlidesThreeAndAHalfTimesTheLastMove) {
  CameraRig r;
  Input::PressTouch(0, {540, 960});
  r.engine.Step();
  Input::MoveTouch(0, {559, 960});
  r.engine.Step();
  EXPECT_EQ(r.At(), Vector2{}) << "19 px is not a drag";
  // The distance that starts the drag is not made up for: x counts from the last position, 600 -
  // 559 = 41, and the camera goes the opposite way to the finger.
  Input::MoveTouch(0, {600, 900});
  r.engine.Step();
  ExpectNear(r.At(), {-41, -60});  // screen y runs down, world y up
  // The release point brings a last move of 10 px, and the glide covers 3.5 * 10 = 35 units, from
  // x -41 to -76.
  Input::ReleaseTouch(0, {610, 900});
  r.engine.Step(45);
  ExpectNear(r.At(), {-41 - 3.5f * 10, -60});
}

TEST(UICameraZoom, ADoubleTapZoomsToTheMaximumThereInFourTenthsAndAgainBackToOne) {
  CameraRig r;
  const Vector2 tapped{740, 760};
  const Vector2 second = tapped + Vector2{12, 16};  // 20 px from where the first ended
  // Taken before the taps, while the zoom is still 1: screen (752, 776) is world (752 - 540, 960 -
  // 776) = (212, 184).
  const Vector2 world = r.WorldAt(second).xy();
  r.Tap(tapped);
  r.Tap(second);
  // Twelve frames land partway, which tells a gradual zoom from a jump.
  r.engine.Step(12);
  EXPECT_GT(r.zoom->CurrentZoom(), 1.2f);
  EXPECT_LT(r.zoom->CurrentZoom(), 1.8f);
  r.engine.Step(13);
  EXPECT_FLOAT_EQ(r.zoom->CurrentZoom(), 2.0f);
  ExpectNear(r.At(), world);
  r.engine.Step(30);  // well apart from the first pair
  r.Tap({100, 100});
  r.Tap({100, 100});
  r.engine.Step(25);
  EXPECT_FLOAT_EQ(r.zoom->CurrentZoom(), 1.0f);
  SCOPED_TRACE("back to 1 where the camera is");
  ExpectNear(r.At(), world);
}

TEST(UICameraZoom, APinchKeepsTheWorldUnderItsMidpoint) {
  CameraRig r;
  const Vector2 mid{800, 800};
  const Vector2 under = r.WorldAt(mid).xy();
  Input::PressTouch(0, {700, 800});
  Input::PressTouch(1, {900, 800});
  r.engine.Step();
  EXPECT_TRUE(r.zoom->IsZooming());
  for (float spread : {150.0f, 300.0f, 500.0f}) {
    // At the last spread the fingers are 1000 px apart, five times the 200 they began with and far
    // past the maximum zoom of 2; the midpoint must hold there as well.
    Input::MoveTouch(0, {mid.x - spread, 800});
    Input::MoveTouch(1, {mid.x + spread, 800});
    r.engine.Step();
    SCOPED_TRACE(r.zoom->CurrentZoom());
    EXPECT_GT(r.zoom->CurrentZoom(), 1.0f);
    ExpectNear(r.WorldAt(mid).xy(), under);
  }
  Input::ReleaseTouch(0, {300, 800});
  Input::ReleaseTouch(1, {1300, 800});
  r.engine.Step(2);
  EXPECT_FALSE(r.zoom->IsZooming());
}

TEST(UICameraZoom, OnlyARealZoomChangeIsReported) {
  CameraRig r;
  struct Case {
    float set, zoom;
    int reports;
  };
  // The cases share one rig, so their order counts: 3.0 is cut to 2 and reported as a change from
  // 1.5, then 2.5 is cut to the same 2 and reports nothing.
  for (const Case& c : {Case{1.0f, 1.0f, 0}, Case{1.5f, 1.5f, 1}, Case{3.0f, 2.0f, 1}, Case{2.5f, 2.0f, 0},
                        Case{0.1f, 0.5f, 1}}) {
    SCOPED_TRACE(c.set);
    r.changes = 0;
    r.zoom->SetCurrentZoom(c.set);
    EXPECT_FLOAT_EQ(r.zoom->CurrentZoom(), c.zoom);
    EXPECT_FLOAT_EQ(r.camera->orthographicSize(), 960 / c.zoom);
    EXPECT_EQ(r.changes, c.reports);
  }
}

TEST(UICameraZoom, ANarrowRectangleRaisesTheZoomAndOneNarrowerThanTheMaximumCentresTheView) {
  struct Case {
    engine::Rect rect;
    float zoom;
    Vector2 at;  // after asking for (5000, 5000)
  };
  // The view is 1080 x 1920 at zoom 1.
  for (const Case& c : {Case{{-1000, -2000, 2000, 4000}, 1.0f, {1000 - 540, 2000 - 960}},
                        Case{{0, 0, 720, 4000}, 1.5f, {360, 4000 - 640}},
                        Case{{100, -50, 400, 4000}, 2.0f, {300, 4000 - 50 - 480}},
                        Case{{100, -50, 400, 600}, 2.0f, {300, 250}}}) {
    SCOPED_TRACE(c.rect.width);
    CameraRig r;
    // The zoom rises to view width over rectangle width: 1080 / 720 = 1.5. For a width of 400 that
    // would be 2.7, held at 2, where the 540 units still in view do not fit and x settles at 100 +
    // 200 = 300.
    r.zoom->SetViewRect(c.rect);
    EXPECT_FLOAT_EQ(r.zoom->CurrentZoom(), c.zoom);
    // A far corner shows the limit, the edge less half the view. In the last case the height of
    // 600 is below the view's 960, so y is centred as well: -50 + 300 = 250.
    r.zoom->SetCameraWorldPosition({5000, 5000, 0});
    ExpectNear(r.At(), c.at);
    EXPECT_FLOAT_EQ(r.zoom->CameraPosition().z, -10) << "the camera keeps its depth";
  }
}

TEST(UICameraZoom, WithTheBoundsOffTheCameraLeavesTheMapAndComesBackAtTheNextMove) {
  CameraRig r;
  r.zoom->SetViewRect({-1000, -1000, 2000, 2000});
  r.zoom->isBoundsCheck = false;
  r.zoom->SetCameraWorldPosition({5000, 0, 0});
  EXPECT_EQ(r.At(), (Vector2{5000, 0}));
  r.zoom->isBoundsCheck = true;
  EXPECT_EQ(r.At(), (Vector2{5000, 0}));
  // Switching the check on moved nothing; the clamp belongs to the move, and gives 1000 - 540 =
  // 460.
  r.zoom->SetCameraWorldPosition({5000, 0, 0});
  EXPECT_EQ(r.At(), (Vector2{460, 0}));
  r.zoom->isBoundsCheck = false;
  r.zoom->SetCameraWorldPosition({3e7f, -3e7f, 0});
  EXPECT_EQ(r.At(), (Vector2{1e6f, -1e6f})) << "never past a million";
}

TEST(UICameraZoom, AForcedMoveRunsItsCallbackAtOnceAfterTheJumpAndCompletesTheRunningMoveFirst) {
  CameraRig r;
  std::vector<std::string> done;
  r.zoom->SetCameraPosition({100, 0, 0}, false, [&] { done.push_back("glide " + std::to_string(r.At().x)); }, 1.0f);
  r.engine.Step(5);
  // The jump first finishes the glide at its own target, so the first callback sees x 100 and not
  // the point reached after five frames.
  r.zoom->SetCameraPosition({300, 0, 0}, true, [&] { done.push_back("jump " + std::to_string(r.At().x)); }, 1.0f);
  EXPECT_EQ(done, (std::vector<std::string>{"glide 100.000000", "jump 300.000000"}));
  r.zoom->SetCameraZoomSize(1.5f, true, [&] { done.push_back("zoom " + std::to_string(r.zoom->CurrentZoom())); }, 1.0f);
  EXPECT_EQ(done.back(), "zoom 1.500000");
}

}  // namespace
}  // namespace cardstead

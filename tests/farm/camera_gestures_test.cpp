/*
 * Feeds scripted touch frames to CameraGestures and checks which calls reach a recording camera:
 * drag, glide, double tap and pinch. Fingers holds the clock and the over-UI flag, and hands both
 * over with each frame, so a test sets them before it sends the touches they apply to. The
 * recognizer keeps state from frame to frame, which makes the order of phases matter. Every case
 * starts from a new Fingers so that no earlier press or tap carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "farm/scene/camera_gestures.h"

namespace cardstead {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Writes down what the gestures ask of the camera.
struct Recorder : ICameraGestureTarget {
  float zoom = 1;
  std::vector<std::string> calls;
  // lastLast changes only on a drag or glide, so after a double tap or pinch it still holds an
  // older value.
  Vector2 lastCurrent, lastLast;
  float GestureZoom() const override { return zoom; }
  void GestureDrag(Vector2 c, Vector2 l) override { calls.push_back("drag"), lastCurrent = c, lastLast = l; }
  void GestureGlide(Vector2 c, Vector2 l) override { calls.push_back("glide"), lastCurrent = c, lastLast = l; }
  void GestureDoubleTap(Vector2 at) override { calls.push_back("double"), lastCurrent = at; }
  // Keeping the zoom makes GestureZoom report the pinched value from then on, as a camera that
  // obeyed would.
  void GesturePinch(float z, Vector2 mid) override { calls.push_back("pinch"), zoom = z, lastCurrent = mid; }
};

// One finger or two, fed a frame at a time on a clock the test holds.
struct Fingers {
  CameraGestures gestures;
  Recorder camera;
  // Seconds; it moves only when a test sets it, so frames fed in a row share one time.
  double now = 0;
  bool overUI = false;
  void Feed(std::vector<engine::Touch> touches) {
    gestures.Feed({touches, overUI, now, 2203.0f}, camera);
  }
  // The finger id stays 0, so successive calls are the same finger going through its phases.
  void One(TouchPhase phase, Vector2 at) { Feed({{0, at, {}, phase}}); }
  void Tap(Vector2 at, Vector2 releaseAt) {
    One(TouchPhase::Began, at);
    One(TouchPhase::Ended, releaseAt);
  }
};

TEST(CameraGestures, AFingerBecomesADragOnlyPastTwentyPixels) {
  for (float dx : {19.0f, 20.0f, 21.0f}) {
    SCOPED_TRACE(dx);
    Fingers f;
    f.One(TouchPhase::Began, {500, 500});
    f.One(TouchPhase::Moved, {500 + dx, 500});
    // The limit is exclusive: exactly 20 pixels is not yet a drag.
    const bool drag = dx > 20;
    EXPECT_EQ(f.gestures.IsDrag(), drag);
    EXPECT_EQ(f.camera.calls, drag ? std::vector<std::string>{"drag"} : std::vector<std::string>{});
  }
}

TEST(CameraGestures, ASecondTapPairsWithinFourTenthsOfASecondAndAboutTwentyTwoPixels) {
  struct Case {
    double releaseAfter;  // seconds after the first tap's press
    float away;           // pixels from where the first tap ended
    bool dragBetween;
    bool doubleTap;
  };
  // Both limits are bracketed: 0.39 s pairs and 0.4 s does not, 22 pixels pair and 23 do not. The
  // time runs from the first press at 0 to the second release, not from the second press at 0.1.
  for (const Case& c : {Case{0.3, 20, false, true}, Case{0.4, 20, false, false}, Case{0.3, 23, false, false},
                        Case{0.39, 22, false, true}, Case{0.3, 0, true, true}}) {
    SCOPED_TRACE(std::to_string(c.releaseAfter) + " s " + std::to_string(c.away) + " px");
    Fingers f;
    f.Tap({300, 300}, {300, 300});
    if (c.dragBetween) {
      // A drag between leaves the first tap as the one remembered.
      f.now = 0.05;
      // Were this drag remembered instead, the next tap would be over 500 pixels from its end and
      // could not pair.
      f.One(TouchPhase::Began, {600, 600});
      f.One(TouchPhase::Moved, {700, 700});
      f.One(TouchPhase::Ended, {700, 700});
    }
    f.now = 0.1;
    f.One(TouchPhase::Began, {300 + c.away, 300});
    f.now = c.releaseAfter;
    f.One(TouchPhase::Ended, {300 + c.away, 300});
    // Only the last call counts, because the case with a drag between records other calls first.
    EXPECT_EQ(!f.camera.calls.empty() && f.camera.calls.back() == "double", c.doubleTap);
  }
}

TEST(CameraGestures, APressOverTheUIIsIgnoredButADragEndingThereStillGlides) {
  Fingers f;
  f.overUI = true;
  f.One(TouchPhase::Began, {100, 100});
  f.One(TouchPhase::Moved, {200, 100});
  f.One(TouchPhase::Ended, {210, 100});
  EXPECT_TRUE(f.camera.calls.empty());
  f.overUI = false;
  f.One(TouchPhase::Began, {100, 100});
  f.One(TouchPhase::Moved, {200, 100});
  f.overUI = true;
  f.One(TouchPhase::Ended, {210, 100});
  EXPECT_EQ(f.camera.calls, (std::vector<std::string>{"drag", "glide"}));
  // From 200 to 210, not the 110 pixels since the press.
  EXPECT_EQ(f.camera.lastCurrent - f.camera.lastLast, (Vector2{10, 0})) << "the last frame's movement";
}

TEST(CameraGestures, APinchZoomsByTheSpreadOverTheDiagonalAndEndsWhenTheFingersLift) {
  Fingers f;
  f.overUI = true;
  f.Feed({{0, {400, 900}, {}, TouchPhase::Began}, {1, {600, 900}, {}, TouchPhase::Began}});
  EXPECT_FALSE(f.gestures.IsZooming()) << "a pinch starting over the UI is ignored";
  f.overUI = false;
  f.Feed({{0, {400, 900}, {}, TouchPhase::Began}, {1, {600, 900}, {}, TouchPhase::Began}});
  EXPECT_TRUE(f.gestures.IsZooming());
  EXPECT_TRUE(f.camera.calls.empty()) << "the first frame only takes the start";
  f.overUI = true;  // once started it goes on over the UI
  // The spread grows from 200 to 420.3 pixels; 220.3 / 2203 is 0.1, counted twice, so the zoom
  // goes from 1 to 1.2. The midpoint is (400 + 820.3) / 2 = 610.15.
  f.Feed({{0, {400, 900}, {}, TouchPhase::Stationary}, {1, {820.3f, 900}, {}, TouchPhase::Moved}});
  ASSERT_EQ(f.camera.calls, std::vector<std::string>{"pinch"});
  EXPECT_NEAR(f.camera.zoom, 1 + 220.3f / 2203.0f * 2, 1e-5);
  EXPECT_NEAR(f.camera.lastCurrent.x, 610.15f, 1e-3);
  EXPECT_EQ(f.camera.lastCurrent.y, 900);
  // The second finger simply drops out of the frame, with no Ended phase.
  f.Feed({{0, {400, 900}, {}, TouchPhase::Moved}});
  EXPECT_TRUE(f.gestures.IsZooming()) << "one finger still down";
  f.Feed({{0, {400, 900}, {}, TouchPhase::Ended}});
  EXPECT_FALSE(f.gestures.IsZooming());
  EXPECT_EQ(f.camera.calls.size(), 1u) << "the last finger does not drag or tap";
}

TEST(CameraGestures, PositionsAreClampedToAMillion) {
  Fingers f;
  f.One(TouchPhase::Began, {3e7f, -3e7f});
  // Each axis is clamped on its own and keeps its sign.
  EXPECT_EQ(f.gestures.Touch(0).curPos, (Vector2{1e6f, -1e6f}));
}

}  // namespace
}  // namespace cardstead

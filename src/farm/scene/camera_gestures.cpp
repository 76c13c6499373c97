/*
 * Turns touch frames into calls on the gesture target. Feed sorts each frame into pinch or single
 * finger, Record updates the finger's state, and the thresholds then decide between drag, glide
 * and double tap. Frames must arrive in order, since each is judged against the state the last one
 * left.
 */
#include "farm/scene/camera_gestures.h"

#include <cmath>

namespace cardstead {
namespace {
bool Down(engine::TouchPhase p) { return p != engine::TouchPhase::Ended && p != engine::TouchPhase::Canceled; }
float SqrDistance(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}
}  // namespace

engine::Vector2 CameraGestures::ClampScreen(engine::Vector2 p) {
  return {engine::Mathf::Clamp(p.x, -kPositionLimit, kPositionLimit),
          engine::Mathf::Clamp(p.y, -kPositionLimit, kPositionLimit)};
}

// With `pressed` off, Feed ignores the finger until its next Began.
void CameraGestures::Reset() {
  touchData_[0].pressed = false;
  dragging_ = false;
}

void CameraGestures::Record(int index, bool press, engine::Vector2 position, double now) {
  CameraTouchData& t = touchData_[index];
  position = ClampScreen(position);
  if (!press) {
    t.pressed = false;
    t.lastPos = t.curPos;
    t.curPos = position;
  } else if (t.pressed) {
    t.lastPos = t.curPos;
    t.curPos = position;
    // Once set, `drag` lasts until the next press. Moving (12, 16) gives exactly 400 and is still
    // a tap; (13, 16) gives 425 and drags.
    if (!t.drag && SqrDistance(t.startPos, t.curPos) > kDragSqrDistance) t.drag = true;
  } else {
    t.startPos = t.lastPos = t.curPos = position;
    t.pressed = true;
    t.drag = false;
    t.pressTime = now;
  }
}

void CameraGestures::Feed(const Frame& frame, ICameraGestureTarget& target) {
  const auto& touches = frame.touches;
  if (touches.size() >= 2) {
    // Only the start of a pinch is refused over the UI; one under way carries on.
    if (!zooming_ && frame.overUI) return;
    for (int i = 0; i < 2; ++i) {
      const engine::TouchPhase phase = touches[i].phase;
      if (phase == engine::TouchPhase::Stationary) continue;
      Record(i, Down(phase), touches[i].position, frame.now);
    }
    Pinch(frame, target);
    return;
  }
  if (zooming_) {
    // The finger left after a pinch is ignored until it lifts, so it causes no drag or tap.
    if (touches.empty() || !Down(touches[0].phase)) zooming_ = false;
    return;
  }
  if (touches.empty()) return;
  const engine::Touch& primary = touches[0];
  CameraTouchData& t0 = touchData_[0];
  if (primary.phase == engine::TouchPhase::Began) {
    if (frame.overUI) return;
    // A drag in between leaves the tap before it as the one a second tap pairs with.
    if (!t0.drag) {
      // Saved before Record overwrites them with the new press.
      lastTapPressTime_ = t0.pressTime;
      lastTapPos_ = t0.curPos;
    }
    dragging_ = false;
    t0.pressed = false;
    Record(0, true, primary.position, frame.now);
    return;
  }
  if (!t0.pressed) return;
  if (Down(primary.phase)) {
    Record(0, true, primary.position, frame.now);
    if (t0.drag) {
      dragging_ = true;
      target.GestureDrag(t0.curPos, t0.lastPos);
    }
    return;
  }
  Record(0, false, primary.position, frame.now);
  if (t0.drag) {
    target.GestureGlide(t0.curPos, t0.lastPos);
  } else if (frame.now < lastTapPressTime_ + kDoubleTapSeconds &&
             SqrDistance(t0.curPos, lastTapPos_) < kDoubleTapSqrDistance) {
    target.GestureDoubleTap(t0.curPos);
  }
}

void CameraGestures::Pinch(const Frame& frame, ICameraGestureTarget& target) {
  CameraTouchData& a = touchData_[0];
  CameraTouchData& b = touchData_[1];
  // The first frame only stores the baseline, so the zoom doesn't jump.
  if (!zooming_) {
    zooming_ = true;
    pinchStartZoom_ = target.GestureZoom();
    a.startPos = a.curPos;
    b.startPos = b.curPos;
    pinchStartDistance_ = std::sqrt(SqrDistance(a.startPos, b.startPos));
    pinchScreenDistance_ = frame.screenDiagonal > 0 ? frame.screenDiagonal : 1;
    return;
  }
  const float distance = std::sqrt(SqrDistance(a.curPos, b.curPos));
  // From zoom 1, spreading from 200 to 700 pixels on a 1000-pixel diagonal gives 1 + 0.5 * 2 = 2.
  // No limit is applied here.
  const float zoom = pinchStartZoom_ + (distance - pinchStartDistance_) / pinchScreenDistance_ * zoomPinchRate;
  if (zoom != target.GestureZoom()) target.GesturePinch(zoom, (a.curPos + b.curPos) * 0.5f);
}

}  // namespace cardstead

#pragma once
#include <array>
#include <limits>
#include <span>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace cardstead {

// One finger as the farm camera follows it; screen pixels, each clamped to +-1,000,000.
struct CameraTouchData {
  bool pressed = false;
  bool drag = false;
  engine::Vector2 curPos, startPos, lastPos;
  // Unscaled seconds of the press; far in the past until the first one, so no tap pairs with it.
  double pressTime = -std::numeric_limits<double>::infinity();
  engine::Vector2 delta() const { return curPos - lastPos; }
  engine::Vector2 deltaStart() const { return curPos - startPos; }
};

// What the gestures move. Points are in screen pixels; the target converts them.
class ICameraGestureTarget {
 public:
  virtual float GestureZoom() const = 0;
  // The finger moved from `last` to `current` while dragging.
  virtual void GestureDrag(engine::Vector2 current, engine::Vector2 last) = 0;
  // A drag let go; its last frame moved from `last` to `current`.
  virtual void GestureGlide(engine::Vector2 current, engine::Vector2 last) = 0;
  virtual void GestureDoubleTap(engine::Vector2 at) = 0;
  virtual void GesturePinch(float zoom, engine::Vector2 midpoint) = 0;

 protected:
  ~ICameraGestureTarget() = default;
};

// Turns one frame of touches at a time into drags, glides, double taps and pinches.
class CameraGestures {
 public:
  static constexpr float kDragSqrDistance = 400;       // 20 px
  static constexpr float kDoubleTapSqrDistance = 512;  // about 22.6 px
  static constexpr double kDoubleTapSeconds = 0.4;
  static constexpr float kPositionLimit = 1000000;

  struct Frame {
    std::span<const engine::Touch> touches;
    bool overUI = false;      // the first touch is over the UI
    double now = 0;           // unscaled seconds
    float screenDiagonal = 1;  // pixels
  };

  float zoomPinchRate = 2;  // zoom change for a pinch as long as the screen diagonal

  void Feed(const Frame& frame, ICameraGestureTarget& target);
  // Forgets the held finger (a popup took the touch).
  void Reset();

  bool IsZooming() const { return zooming_; }
  bool IsDrag() const { return dragging_; }
  const CameraTouchData& Touch(int index) const { return touchData_[index == 1 ? 1 : 0]; }

  static engine::Vector2 ClampScreen(engine::Vector2 p);

 private:
  void Record(int index, bool press, engine::Vector2 position, double now);
  void Pinch(const Frame& frame, ICameraGestureTarget& target);

  std::array<CameraTouchData, 2> touchData_;
  bool zooming_ = false, dragging_ = false;
  double lastTapPressTime_ = -std::numeric_limits<double>::infinity();
  engine::Vector2 lastTapPos_;
  float pinchStartZoom_ = 1, pinchStartDistance_ = 0, pinchScreenDistance_ = 1;
};

}  // namespace cardstead

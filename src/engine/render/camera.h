#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// The game lays out its 640 x 1136 design area in UI units, 100 to a world unit.
inline constexpr float kUIUnitsPerWorldUnit = 100;

// An orthographic view of the world (y up), looking from its position. Screen points are in
// pixels, origin at the top left, y down; z carries the distance from the camera.
class Camera : public Component {
 public:
  // Half the visible height in world units (5.68 shows the 1136-unit design height).
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size > 0 ? size : orthographicSize_; }
  // Cameras draw in ascending depth, later ones over earlier ones.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Layers drawn: bit n for layer n.
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask_) >> layer) & 1u; }
  // Viewport as fractions of the screen, origin at the bottom left.
  Rect rect() const { return rect_; }
  void SetRect(Rect rect) { rect_ = rect; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // The viewport in screen pixels (origin top left).
  Rect pixelRect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // The first camera named "Main Camera", else the first in depth order; null without cameras.
  static Camera* main();
  // Active and enabled cameras in depth order (equal depths in the order they were enabled).
  static std::vector<Camera*> allCameras();

  ~Camera() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5.68f;
  float depth_ = 0;
  int cullingMask_ = -1;
  Rect rect_{0, 0, 1, 1};
  Color backgroundColor_{0, 0, 0, 1};
};

}  // namespace engine

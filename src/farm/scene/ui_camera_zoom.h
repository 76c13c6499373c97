#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "farm/scene/camera_gestures.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace cardstead {

// The farm camera's controller: moves and zooms one orthographic camera from touches and from
// scripted moves, keeps the view inside a world rectangle and reports every change. Zoom z shows
// the starting orthographic size divided by z.
class UICameraZoom : public engine::Component, private ICameraGestureTarget {
 public:
  engine::Ref<engine::Camera> targetCamera;  // else the camera on this object
  float defaultCameraSize = 5.68f;
  bool IsCanTouch = true;
  bool isBoundsCheck = true;
  engine::Vector2 zoomMinMax{0.5f, 2.0f};
  std::function<void()> onChnageCamera;

  // Once: takes the camera, its size as zoom 1, and fits the view.
  void Init();
  engine::Camera* TargetCamera() const { return targetCamera.get(); }

  float CurrentZoom() const { return currentZoom_; }
  // Clamped to `zoomMinMax`; a zoom equal to the current one changes nothing and reports nothing.
  void SetCurrentZoom(float zoom);
  // Raises the zoom until the view fits `ViewRect`; true when it already did.
  bool SetViewSizeChange();
  engine::Rect ViewRect() const { return viewRect_; }
  void SetViewRect(engine::Rect rect);
  // Visible width and height in world units at the current zoom.
  engine::Vector2 ZoomSize() const { return zoomSize_; }
  engine::Vector2 GetBoundsZoomSize(float zoom) const;
  // The zoom raised just enough for the view at `zoom` to fit inside the view rectangle.
  float FittedZoom(float zoom) const;
  // The view centre nearest `center` that keeps a view of `camSize` inside `ViewRect`, per axis;
  // centred on the rectangle along an axis where the view is as large or larger. z is 0.
  engine::Vector3 GetBoundsPosition(engine::Vector3 center, engine::Vector2 camSize) const;

  engine::Vector3 CameraPosition() const;
  // At once, kept in bounds while the check is on; the camera keeps its own depth (z).
  void SetCameraWorldPosition(engine::Vector3 position);
  static engine::Vector3 ScreenOffPostion(engine::Vector3 pos);

  // The UI under the first finger (or the hovered UI without touches), or none.
  engine::GameObject* uiHoveredObject() const;
  bool IsOverUI() const { return uiHoveredObject() != nullptr; }
  bool IsZooming() const { return gestures_.IsZooming(); }
  bool IsDrag() const { return gestures_.IsDrag(); }
  void ResetCameraState() { gestures_.Reset(); }
  CameraTouchData GetTouchData(int index) const { return gestures_.Touch(index); }
  CameraGestures& gestures() { return gestures_; }

  // A running move of the same kind is completed first. A forced move jumps at once and then runs
  // `onComplete`; otherwise it runs when the tween ends.
  void SetCameraZoomSize(float zoom, bool is_force, std::function<void()> onComplete, float duration,
                         engine::Ease ease = engine::Ease::InOutQuad);
  void SetCameraPosition(engine::Vector3 move_pos, bool is_force, std::function<void()> onComplete, float duration,
                         engine::Ease ease = engine::Ease::OutCirc);
  // Zoom and move together, the zoom fitted and the target kept in bounds for the final view;
  // `onComplete` belongs to the move.
  void SetCameraMoveZoom(float zoom, engine::Vector3 move_pos, std::function<void()> onComplete, float duration,
                         engine::Ease ease);
  // Zooms keeping the world point `pinch_center` where it is on screen.
  void SetPinchZoom(float zoom_scale, engine::Vector3 pinch_center);

  engine::Tween tweenPosition, tweenZoom;

 protected:
  void Awake() override { Init(); }
  void Update() override;

 private:
  float GestureZoom() const override { return currentZoom_; }
  void GestureDrag(engine::Vector2 current, engine::Vector2 last) override;
  void GestureGlide(engine::Vector2 current, engine::Vector2 last) override;
  void GestureDoubleTap(engine::Vector2 at) override;
  void GesturePinch(float zoom, engine::Vector2 midpoint) override;
  engine::Vector3 ScreenToWorld(engine::Vector2 screen) const;
  void Changed() {
    if (onChnageCamera) onChnageCamera();
  }

  bool init_ = false;
  float currentZoom_ = 1;
  engine::Vector2 zoomSize_;
  engine::Rect viewRect_{-500, -500, 1000, 1000};
  CameraGestures gestures_;
};

}  // namespace cardstead

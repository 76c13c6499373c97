/*
 * Moves and zooms one camera while keeping its view inside a world rectangle. Update packs the
 * touches into a frame for the gesture recogniser, which gets this object as its target; the
 * gesture overrides turn finger positions into world positions and use the same setters as
 * scripted moves. Changes end in SetCurrentZoom or SetCameraWorldPosition, at once or through a
 * tween. The position is bounded with the view size stored by the last zoom change, so zoom comes
 * first where both change.
 */
#include "farm/scene/ui_camera_zoom.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_event_system.h"

namespace cardstead {
namespace {
constexpr float kLimit = CameraGestures::kPositionLimit;
float ClampLimit(float v) { return engine::Mathf::Clamp(v, -kLimit, kLimit); }

// Along one axis: the view's low edge raised to the rectangle's, else lowered so its high edge
// stays inside; a view as large as the rectangle or larger is centred on it.
float BoundAxis(float center, float size, float low, float length) {
  if (size >= length) return low + length / 2;
  float edge = center - size / 2;
  // Low -500, length 1000, size 100, centre 480: the edge starts at 430, its high side at 530 is
  // past 500, so it drops to 400 and the centre returned is 450.
  if (edge < low) edge = low;
  else if (edge + size > low + length) edge = low + length - size;
  return edge + size / 2;
}
}  // namespace

void UICameraZoom::Init() {
  if (init_) return;
  init_ = true;
  if (!targetCamera) targetCamera = gameObject()->GetComponent<engine::Camera>();
  if (engine::Camera* cam = targetCamera.get()) defaultCameraSize = cam->orthographicSize();
  SetViewSizeChange();
}

void UICameraZoom::SetCurrentZoom(float zoom) {
  // NaN compares unequal to everything, so it could pass the equality test below and end up as the
  // divisor of the camera size.
  if (std::isnan(zoom)) return;
  const float z = engine::Mathf::Clamp(zoom, zoomMinMax.x, zoomMinMax.y);
  if (z == currentZoom_) return;
  currentZoom_ = z;
  if (engine::Camera* cam = targetCamera.get()) cam->SetOrthographicSize(defaultCameraSize / z);
  // SetViewSizeChange may call back here with a larger zoom. That ends once the view fits or the
  // clamp gives the zoom already set, which the equality test catches. A nested change reports
  // before this one, so one call can report more than once.
  SetViewSizeChange();
  Changed();
}

bool UICameraZoom::SetViewSizeChange() {
  zoomSize_ = GetBoundsZoomSize(currentZoom_);
  const float fitted = FittedZoom(currentZoom_);
  if (fitted == currentZoom_) return true;
  SetCurrentZoom(fitted);
  return false;
}

float UICameraZoom::FittedZoom(float zoom) const {
  const engine::Vector2 size = GetBoundsZoomSize(zoom);
  // Height is looked at first; a width still too large is met on the next pass through
  // SetViewSizeChange. With default size 5.68 and zoom 0.5 the view is 22.72 high; for a rectangle
  // 20 high the zoom becomes 0.568, and 11.36 / 0.568 is 20.
  if (size.y > viewRect_.height) return zoom * (size.y / viewRect_.height);
  if (size.x > viewRect_.width) return zoom * (size.x / viewRect_.width);
  return zoom;
}

void UICameraZoom::SetViewRect(engine::Rect rect) {
  // A rectangle given corner to corner the wrong way round is the same area.
  if (rect.width < 0) rect.x += rect.width, rect.width = -rect.width;
  // With y 10 and height -30 the area becomes y -20 and height 30.
  if (rect.height < 0) rect.y += rect.height, rect.height = -rect.height;
  viewRect_ = rect;
  SetViewSizeChange();
}

engine::Vector2 UICameraZoom::GetBoundsZoomSize(float zoom) const {
  // An orthographic size is half the visible height, hence the 2: size 5.68 at zoom 2 shows 5.68
  // units. The zoom must not be 0.
  const float height = 2 * defaultCameraSize / zoom;
  float aspect = 1;
  if (engine::Camera* cam = targetCamera.get()) {
    const engine::Rect px = cam->pixelRect();
    if (px.height > 0) aspect = px.width / px.height;
  }
  return {height * aspect, height};
}

engine::Vector3 UICameraZoom::GetBoundsPosition(engine::Vector3 center, engine::Vector2 camSize) const {
  return {BoundAxis(center.x, camSize.x, viewRect_.x, viewRect_.width),
          BoundAxis(center.y, camSize.y, viewRect_.y, viewRect_.height), 0};
}

engine::Vector3 UICameraZoom::CameraPosition() const {
  const engine::Camera* cam = targetCamera.get();
  return cam ? cam->transform().position() : transform().position();
}

void UICameraZoom::SetCameraWorldPosition(engine::Vector3 position) {
  engine::Transform& moved = targetCamera ? targetCamera->transform() : transform();
  // zoomSize_ belongs to the current zoom, so a caller that changes both at once sets the zoom
  // first.
  if (isBoundsCheck) position = GetBoundsPosition(position, zoomSize_);
  const engine::Vector3 old = moved.position();
  const engine::Vector3 next{ClampLimit(position.x), ClampLimit(position.y), old.z};
  // A drag against the edge of the rectangle ends here and reports nothing.
  if (next == old) return;
  moved.SetPosition(next);
  Changed();
}

engine::Vector3 UICameraZoom::ScreenOffPostion(engine::Vector3 pos) { return {ClampLimit(pos.x), ClampLimit(pos.y), pos.z}; }

engine::GameObject* UICameraZoom::uiHoveredObject() const {
  engine::UIEventSystem* events = engine::UIEventSystem::current();
  if (!events) return nullptr;
  const auto& touches = engine::Input::touches();
  return touches.empty() ? events->hoveredObject() : events->Raycast(touches.front().position);
}

void UICameraZoom::SetCameraZoomSize(float zoom, bool is_force, std::function<void()> onComplete, float duration,
                                     engine::Ease ease) {
  tweenZoom.Kill(true);
  if (is_force) {
    SetCurrentZoom(zoom);
    if (onComplete) onComplete();
    return;
  }
  tweenZoom = engine::Tweens::To([this] { return currentZoom_; }, [this](float z) { SetCurrentZoom(z); }, zoom, duration)
                  .SetEase(ease)
                  .SetTarget(this);
  if (onComplete) tweenZoom.OnComplete(std::move(onComplete));
}

void UICameraZoom::SetCameraPosition(engine::Vector3 move_pos, bool is_force, std::function<void()> onComplete,
                                     float duration, engine::Ease ease) {
  tweenPosition.Kill(true);
  if (is_force) {
    SetCameraWorldPosition(move_pos);
    if (onComplete) onComplete();
    return;
  }
  tweenPosition = engine::Tweens::To([this] { return CameraPosition(); },
                                     [this](engine::Vector3 p) { SetCameraWorldPosition(p); }, move_pos, duration)
                      .SetEase(ease)
                      .SetTarget(this);
  if (onComplete) tweenPosition.OnComplete(std::move(onComplete));
}

void UICameraZoom::SetCameraMoveZoom(float zoom, engine::Vector3 move_pos, std::function<void()> onComplete,
                                     float duration, engine::Ease ease) {
  float z = std::isnan(zoom) ? currentZoom_ : engine::Mathf::Clamp(zoom, zoomMinMax.x, zoomMinMax.y);
  const engine::Vector2 size = GetBoundsZoomSize(z);
  z = FittedZoom(z);
  if (isBoundsCheck) move_pos = GetBoundsPosition(move_pos, size);
  SetCameraZoomSize(z, false, {}, duration, ease);
  SetCameraPosition(move_pos, false, std::move(onComplete), duration, ease);
}

void UICameraZoom::SetPinchZoom(float zoom_scale, engine::Vector3 pinch_center) {
  const float before = currentZoom_;
  SetCurrentZoom(zoom_scale);
  // Compares the zoom reached, not the one asked for: at a limit of the range the pinch must not
  // shift the camera.
  if (currentZoom_ == before) return;
  // The world point under the fingers stays under them: its offset from the centre shrinks with
  // the visible size.
  const engine::Vector3 pos = CameraPosition();
  // Zoom 1 to 2 gives 0.5. With the fingers at x 10 and the camera at 4, the offset of 6 becomes 3
  // and the camera goes to 7.
  const float keep = before / currentZoom_;
  SetCameraPosition({pinch_center.x - (pinch_center.x - pos.x) * keep, pinch_center.y - (pinch_center.y - pos.y) * keep,
                     pos.z},
                    true, {}, 0);
}

engine::Vector3 UICameraZoom::ScreenToWorld(engine::Vector2 screen) const {
  const engine::Camera* cam = targetCamera.get();
  return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : CameraPosition();
}

void UICameraZoom::GestureDrag(engine::Vector2 current, engine::Vector2 last) {
  // Both points are converted with the camera where it stands, so its own position cancels out.
  // The step is subtracted because the camera must move against the finger for the world to follow
  // it.
  const engine::Vector3 step = ScreenToWorld(current) - ScreenToWorld(last);
  SetCameraPosition(CameraPosition() - step, true, {}, 0);
}

void UICameraZoom::GestureGlide(engine::Vector2 current, engine::Vector2 last) {
  const engine::Vector3 step = ScreenToWorld(current) - ScreenToWorld(last);
  SetCameraPosition(CameraPosition() - step * 3.5f, false, {}, 0.7f, engine::Ease::OutCirc);
}

void UICameraZoom::GestureDoubleTap(engine::Vector2 at) {
  // The exact comparison works because SetCurrentZoom clamps to this very value. At full zoom a
  // double tap goes back to zoom 1 about the current centre.
  if (currentZoom_ != zoomMinMax.y) SetCameraMoveZoom(zoomMinMax.y, ScreenToWorld(at), {}, 0.4f, engine::Ease::Linear);
  else SetCameraMoveZoom(1, CameraPosition(), {}, 0.4f, engine::Ease::Linear);
}

void UICameraZoom::GesturePinch(float zoom, engine::Vector2 midpoint) { SetPinchZoom(zoom, ScreenToWorld(midpoint)); }

void UICameraZoom::Update() {
  if (!IsCanTouch) return;
  const auto& touches = engine::Input::touches();
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  CameraGestures::Frame frame;
  frame.touches = touches;
  frame.overUI = !touches.empty() && IsOverUI();
  frame.now = engine::Time::unscaledTimeAsDouble();
  frame.screenDiagonal = std::sqrt(w * w + h * h);
  gestures_.Feed(frame, *this);
}

CARDSTEAD_REGISTER(engine::Register<UICameraZoom>("UICameraZoom")
                       .Field("zoomMinMax",
                              [](UICameraZoom& z, const nlohmann::json& j) {
                                // The lower limit must be above zero because the zoom is a
                                // divisor, and it may not exceed the upper one. Data that fails
                                // this leaves the default range.
                                if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number() &&
                                    j[0].get<float>() > 0 && j[0].get<float>() <= j[1].get<float>())
                                  z.zoomMinMax = {j[0].get<float>(), j[1].get<float>()};
                              })
                       .Field("isBoundsCheck", [](UICameraZoom& z, const nlohmann::json& j) {
                         if (j.is_boolean()) z.isBoundsCheck = j.get<bool>();
                       }));

}  // namespace cardstead

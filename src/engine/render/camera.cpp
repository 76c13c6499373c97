/*
 * Tracks the enabled cameras and the screen size, and converts points between world units and
 * screen pixels. A camera joins a shared list when enabled and leaves it when disabled or
 * destroyed; the static lookups read a depth-sorted copy of that list. The viewport fractions
 * become a pixel rectangle from the current screen size, that rectangle's height gives the scale,
 * and both point conversions build on the two. The registration at the end maps JSON fields to the
 * setters.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
// Raw pointers that own nothing, so a camera must be taken out before it dies. The function-local
// static is built on first use, whatever order other statics are initialised in.
std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> live;
  return live;
}

int& ScreenW() {
  static int w = 640;
  return w;
}
int& ScreenH() {
  static int h = 1136;
  return h;
}

// [x, y, w, h] or {"x", "y", "width", "height"}.
Rect RectFromJson(const nlohmann::json& j, Rect fallback) {
  // An array must hold exactly four numbers or the whole fallback is used, while an object may be
  // partial: keys it lacks keep the fallback's values.
  if (j.is_array() && j.size() == 4 && std::all_of(j.begin(), j.end(), [](const auto& v) { return v.is_number(); }))
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  if (j.is_object())
    return {j.value("x", fallback.x), j.value("y", fallback.y), j.value("width", fallback.width), j.value("height", fallback.height)};
  return fallback;
}
}  // namespace

int Screen::width() { return ScreenW(); }
int Screen::height() { return ScreenH(); }
void Screen::SetSize(int width, int height) {
  // Both sides must be positive, otherwise the old size stays whole.
  if (width > 0 && height > 0) ScreenW() = width, ScreenH() = height;
}

// Erasing does nothing if OnDisable already removed the pointer.
Camera::~Camera() { std::erase(LiveCameras(), this); }

void Camera::OnEnable() {
  // Enabling twice must not list a camera twice, or callers walking the list would meet it twice.
  if (std::find(LiveCameras().begin(), LiveCameras().end(), this) == LiveCameras().end()) LiveCameras().push_back(this);
}

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = LiveCameras();
  // Sorts the copy, so the live list keeps its enabling order, which decides between equal depths.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

Camera* Camera::main() {
  auto cameras = allCameras();
  for (Camera* c : cameras)
    if (c->name() == "Main Camera") return c;
  return cameras.empty() ? nullptr : cameras.front();
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Clamps the edges and not the width, so a viewport hanging over the screen is cut: x 0.5 with
  // width 1 covers the right half.
  const float x0 = Mathf::Clamp01(rect_.x), x1 = Mathf::Clamp01(rect_.x + rect_.width);
  const float y0 = Mathf::Clamp01(rect_.y), y1 = Mathf::Clamp01(rect_.y + rect_.height);
  // Flips y, as the fractions count from the bottom. On a screen 1136 high, y 0 with height 0.25
  // gives top 852 and height 284.
  return {x0 * w, (1 - y1) * h, (x1 - x0) * w, (y1 - y0) * h};
}

// At height 1136 and half height 5.68 this is 1136 / 11.36 = 100.
float Camera::pixelsPerUnit() const { return pixelRect().height / (2 * orthographicSize_); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Rect view = pixelRect();
  const float ppu = pixelsPerUnit();
  const Vector3 eye = transform().position();
  // On a full 640 x 1136 screen at 100 pixels a unit, a point one unit above the eye lands at
  // (320, 468).
  return {view.x + view.width / 2 + (world.x - eye.x) * ppu, view.y + view.height / 2 - (world.y - eye.y) * ppu,
          world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect view = pixelRect();
  const float ppu = pixelsPerUnit();
  const Vector3 eye = transform().position();
  // A viewport of no height has scale 0; the camera's own x and y are returned instead of dividing
  // by it.
  if (ppu <= 0) return {eye.x, eye.y, eye.z + screen.z};
  return {eye.x + (screen.x - view.x - view.width / 2) / ppu, eye.y - (screen.y - view.y - view.height / 2) / ppu,
          eye.z + screen.z};
}

CARDSTEAD_REGISTER(Register<Camera>("Camera")
                       .Field("orthographicSize", [](Camera& c, const nlohmann::json& j) {
                         if (j.is_number()) c.SetOrthographicSize(j.get<float>());
                       })
                       .Field("depth", [](Camera& c, const nlohmann::json& j) {
                         if (j.is_number()) c.SetDepth(j.get<float>());
                       })
                       .Field("cullingMask", [](Camera& c, const nlohmann::json& j) {
                         // Read as 64 bits first, so a mask written as 4294967295 narrows to -1,
                         // all layers.
                         if (j.is_number_integer()) c.SetCullingMask(static_cast<int>(j.get<int64_t>()));
                       })
                       .Field("rect", [](Camera& c, const nlohmann::json& j) { c.SetRect(RectFromJson(j, c.rect())); })
                       .Field("backgroundColor", [](Camera& c, const nlohmann::json& j) {
                         // The conversion can throw on a value that is no colour; the camera then
                         // keeps the colour it had.
                         try {
                           c.SetBackgroundColor(j.get<Color>());
                         } catch (const std::exception&) {
                         }
                       }));

}  // namespace engine

/*
 * Fits a camera's viewport to the design proportions and repeats the fit when the screen size
 * changes. Start applies it once and launches CheckScreenSize, which polls the size for as long as
 * the routine lives. Both go through SetResolutionCamera, which takes the rectangle from
 * ViewportFor.
 */
#include "app/scene/camera_resolution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace cardstead {
namespace {

// The tolerance grows with the values: near 5.68 it is about 0.0000057. The tiny fixed floor lets
// two zeros compare as equal.
bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8);
}

}  // namespace

void CameraResolution::Awake() {
  myCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
  // Zero matches no real screen size, so the first pass of CheckScreenSize always fits the camera.
  lastScreenWidth = 0;
  lastScreenHeight = 0;
  devAspect = 0.5633803f;
  devOrthographic = 5.68f;
}

void CameraResolution::Start() {
  SetResolutionCamera();
  StartRoutine(CheckScreenSize());
}

engine::Rect CameraResolution::ViewportFor(int width, int height, float aspect) {
  const float current = static_cast<float>(width) / static_cast<float>(height);
  const float scale = aspect / current;
  // A 1136 x 1136 screen has aspect 1, so scale is 0.563 and the band starts at 0.218. Height must
  // not be zero; SetResolutionCamera returns before calling with such a size.
  if (scale < 1) return {(1 - scale) / 2, 0, scale, 1};
  return {0, 0, 1, 1};
}

void CameraResolution::SetResolutionCamera() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (w <= 0 || h <= 0) return;
  targetOrthographic = devOrthographic;
  currentAspect = static_cast<float>(w) / static_cast<float>(h);
  engine::Camera* camera = myCamera.get();
  if (!camera) return;
  camera->SetRect(ViewportFor(w, h, devAspect));
  if (!Approximately(camera->orthographicSize(), targetOrthographic)) camera->SetOrthographicSize(targetOrthographic);
}

engine::Routine CameraResolution::CheckScreenSize() {
  while (true) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w != lastScreenWidth || h != lastScreenHeight) {
      lastScreenWidth = w;
      lastScreenHeight = h;
      SetResolutionCamera();
    }
    co_await engine::Seconds(0.1f);
  }
}

float CameraResolution::GetAspectScreen() {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  if (w <= 0 || h <= 0) return 1;
  // A 640 x 1280 screen has aspect 0.5 and gives about 1.127; screens wider than the design give
  // 1.
  return std::max(0.5633803f / (w / h), 1.0f);
}

CARDSTEAD_REGISTER(engine::Register<CameraResolution>("CameraResolution"));

}  // namespace cardstead

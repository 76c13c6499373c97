/*
 * Turns a set of cameras into one picture. The coroutine waits for the end of the frame, drops
 * cameras destroyed in the meantime and passes the rest to CaptureCameras. That gathers what they
 * draw into one list, sorts it, draws it off screen and reads the pixels back. A failed stage
 * yields a null picture, which the callback receives just like a good one.
 */
#include "foundation/screen_capture.h"

#include "foundation/utility_tools.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_root.h"

namespace cardstead {
using namespace engine;

namespace {
constexpr int kUILayer = 5;
}  // namespace

// The sort decides what covers what: each camera starts one kCameraSpan above the one before it,
// and a null entry uses up no span.
std::shared_ptr<Texture> CaptureCameras(const std::vector<Camera*>& cameras, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto target = RenderDevice::CreateHeadless(width, height);
  if (!target) {
    Log::Error("screen capture: no render target could be made");
    return nullptr;
  }
  DrawList list;
  int64_t base = SortBand::World;
  for (const Camera* camera : cameras) {
    if (!camera) continue;
    RenderSystem::AppendCamera(*camera, base, list);
    if (camera->Sees(kUILayer)) UIRoot::CollectAll(list, width, height);
    base += RenderSystem::kCameraSpan;
  }
  list.Sort();
  target->Present(list, Color::black());
  // The picture is opaque RGB; the frame is read in one pass, not pixel by pixel.
  const std::vector<uint8_t> rgba = target->ReadPixels(true);
  // FromRGBA gets a bare pointer, so the length must be right first: 100 x 50 needs 20000 bytes.
  // The cast makes the product 64-bit on 64-bit platforms instead of int.
  if (rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::Error("screen capture: the frame could not be read");
    return nullptr;
  }
  return Texture::FromRGBA(width, height, rgba.data());
}

// The list is taken by value because the coroutine goes on after the caller's own vector may be
// gone.
Routine UtilityTools::ScreenCaptureCamera(std::vector<Camera*> cameraList, int targetWidth, int targetHeight,
                                          CaptureCallback onComplete) {
  // A camera may go while the frame finishes; only live ones are drawn.
  std::vector<Ref<Camera>> cameras(cameraList.begin(), cameraList.end());
  co_await EndOfFrame();
  std::vector<Camera*> live;
  for (auto& camera : cameras)
    if (camera) live.push_back(camera.get());
  auto picture = CaptureCameras(live, targetWidth, targetHeight);
  if (onComplete) onComplete(std::move(picture));
}

Routine UtilityTools::ScreenCaptureCamera(Camera* targetCamera, int targetWidth, int targetHeight,
                                          CaptureCallback onComplete) {
  return ScreenCaptureCamera(std::vector<Camera*>{targetCamera}, targetWidth, targetHeight, std::move(onComplete));
}

}  // namespace cardstead

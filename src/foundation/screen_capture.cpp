#include "foundation/screen_capture.h"

#include "foundation/utility_tools.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_root.h"

namespace cardstead {
using namespace engine;

namespace {
constexpr int kUILayer = 5;
constexpr int64_t kCameraSpan = int64_t{1} << 40;

void AddCamera(const Camera& camera, int64_t base, DrawList& list, int width, int height) {
  struct Item {
    const SpriteRenderer* sprite;
    float z;
  };
  std::vector<Item> items;
  for (const SpriteRenderer* sprite : SpriteRenderer::active())
    if (camera.Sees(sprite->gameObject()->layer())) items.push_back({sprite, sprite->transform().position().z});
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.sprite->sortingOrder() != b.sprite->sortingOrder()) return a.sprite->sortingOrder() < b.sprite->sortingOrder();
    return a.z > b.z;
  });
  std::vector<Vertex> triangles;
  int64_t key = base;
  for (const Item& item : items) {
    triangles.clear();
    item.sprite->AppendGeometry(camera, triangles);
    if (!triangles.empty()) list.AddTriangles(item.sprite->sprite()->texture.get(), triangles, key++);
  }
  if (camera.Sees(kUILayer)) UIRoot::CollectAll(list, width, height);
}
}  // namespace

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
    AddCamera(*camera, base, list, width, height);
    base += kCameraSpan;
  }
  list.Sort();
  target->Present(list, Color::black());
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Color c = target->ReadPixel(x, y);
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
      p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
      p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
      p[3] = 255;  // the picture is opaque RGB
    }
  return Texture::FromRGBA(width, height, rgba.data());
}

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

#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// RGBA bytes in memory order, rows `pitch` bytes apart.
struct PixelRect {
  uint8_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
};

struct TexturePixels {
  const uint8_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
  const void* id = nullptr;  // the image, and its version: keys of the shrunk copies
  uint64_t version = 0;
};

// The headless device's own rasteriser. Vertices are snapped to whole pixels (neighbouring
// quads share edges exactly); a pixel is drawn when its centre is inside (top-left rule).
// Texels are tinted by the vertex colour and blended with straight alpha. Upright rectangles
// take a fast path; everything else is drawn as triangles with attributes interpolated across.
// Shrunk textures sample bilinearly (clamped at the edges); others take the nearest texel.
//
// An upright rectangle showing a shrunk image is filtered once into a copy of its on-screen size
// and then drawn texel for texel while it keeps that size: a card table redraws the same cards
// at the same sizes frame after frame.
class SoftwareRasterizer {
 public:
  void Clear(const PixelRect& target, Color clear);
  void Draw(const PixelRect& target, const TexturePixels* texture, std::span<const Vertex> triangles,
            BlendMode blend = BlendMode::Alpha);
  // Drops the copies of an image that is going away.
  void Forget(const void* textureId);
  // Drops copies not drawn for a while, and the oldest beyond the memory budget.
  void EndFrame();
  size_t cachedCopies() const { return copies_.size(); }

  // Bilinear copy of a rectangle's image, `width` x `height`, rows `width` * 4 bytes: what the
  // direct path would sample there. Keyed by the sampling that made it (16.16 texels).
  using CopyKey = std::tuple<const void*, uint64_t, int, int, int32_t, int32_t, int32_t, int32_t>;
  const TexturePixels* ShrunkCopy(const TexturePixels& texture, const CopyKey& key);

 private:
  struct Copy {
    std::vector<uint8_t> pixels;
    TexturePixels view;
    uint64_t lastUsed = 0;
  };
  std::map<CopyKey, Copy> copies_;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <tuple>
#include <utility>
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
//
// DrawAll draws a frame band by band, every command clipped to a band's rows before the next
// band (its pixels stay in the cache meanwhile), several bands at once on a few threads. Each row
// is drawn as a whole-frame Draw would draw it, so the pixels are the same.
class RowWorkers;

class SoftwareRasterizer {
 public:
  SoftwareRasterizer();
  ~SoftwareRasterizer();
  SoftwareRasterizer(const SoftwareRasterizer&) = delete;
  SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

  void Clear(const PixelRect& target, Color clear);
  void Draw(const PixelRect& target, const TexturePixels* texture, std::span<const Vertex> triangles,
            BlendMode blend = BlendMode::Alpha);

  struct Command {
    TexturePixels texture;
    bool textured = false;
    std::span<const Vertex> triangles;
    BlendMode blend = BlendMode::Alpha;
  };
  // Clears to `clear` when given, then draws the commands in order, as Draw one after another.
  void DrawAll(const PixelRect& target, const Color* clear, std::span<const Command> commands);
  // Threads DrawAll may use, the caller's included (1 draws on the caller's alone); 0 lets the
  // machine decide.
  void SetThreads(int threads);
  // Every pixel through the plain per-pixel loop, without the copies of shrunk images: what the
  // faster paths must draw exactly (for tests).
  void SetPlainPathOnly(bool plain) { plainOnly_ = plain; }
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
  // Draw for the rows [from, to) alone.
  void DrawRows(const PixelRect& target, int from, int to, std::vector<uint32_t>& scratch,
                const TexturePixels* texture, std::span<const Vertex> triangles, BlendMode blend);
  struct Copy {
    std::vector<uint8_t> pixels;
    TexturePixels view;
    uint64_t lastUsed = 0;
  };
  std::mutex copiesLock_;  // bands drawn at once share the copies
  std::map<CopyKey, Copy> copies_;
  std::vector<uint32_t> rowTexels_;  // an enlarged rectangle's row of texels, kept for its next rows
  std::vector<std::vector<uint32_t>> bandTexels_;  // the same, a band's own
  std::vector<std::pair<float, float>> rowsReached_;  // each command's top and bottom, snapped
  std::unique_ptr<RowWorkers> workers_;
  int threads_ = 0;
  bool plainOnly_ = false;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine

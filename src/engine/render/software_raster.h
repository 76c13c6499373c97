#pragma once
#include <cstdint>
#include <span>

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
};

// The headless device's own rasteriser. Vertices are snapped to whole pixels (neighbouring
// quads share edges exactly); a pixel is drawn when its centre is inside (top-left rule).
// Texels are tinted by the vertex colour and blended with straight alpha. Upright rectangles
// take a fast path; everything else is drawn as triangles with attributes interpolated across.
// Shrunk textures sample bilinearly (clamped at the edges); others take the nearest texel.
void ClearPixels(const PixelRect& target, Color clear);
void DrawTriangles(const PixelRect& target, const TexturePixels* texture, std::span<const Vertex> triangles);

}  // namespace engine

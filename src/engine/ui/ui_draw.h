#pragma once
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// An axis-aligned clip rectangle in screen pixels with a soft alpha falloff inside its edges.
struct ScreenClip {
  float xMin = -1e9f, yMin = -1e9f, xMax = 1e9f, yMax = 1e9f;
  float softX = 0, softY = 0;
  ScreenClip Intersect(const ScreenClip& o) const;
  bool empty() const { return xMin >= xMax || yMin >= yMax; }
};

// Clips triangles to the rectangle, fading alpha across the soft band, and appends the result.
void ClipTriangles(const std::vector<Vertex>& triangles, const ScreenClip& clip, std::vector<Vertex>& out);

}  // namespace engine

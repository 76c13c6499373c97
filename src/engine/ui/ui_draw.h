#pragma once
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Transform;

// While one lives, widgets remember the alpha each parent object hands down (alpha does not
// change while the root collects), so siblings do not each walk up to the root.
class UIAlphaMemo {
 public:
  UIAlphaMemo();
  ~UIAlphaMemo();
  UIAlphaMemo(const UIAlphaMemo&) = delete;
  UIAlphaMemo& operator=(const UIAlphaMemo&) = delete;
  std::unordered_map<const Transform*, float> inherited;

 private:
  UIAlphaMemo* outer_;
};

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

/*
 * Clips triangle lists to a soft-edged screen rectangle and recycles the vertex buffers that hold
 * them. ClipTriangles skips or copies a triangle whole where it can; the rest are cut to the
 * rectangle, split along the soft band's inner edges, faded per vertex and fanned back into
 * triangles. Buffers travel from RecycleGeometry through a pool to TakeVertexBuffer, keeping their
 * capacity.
 */
#include "engine/ui/ui_draw.h"

#include <algorithm>

#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
// One pool per thread, so no lock is needed; a buffer joins the pool of the thread that recycles
// it.
std::vector<std::vector<Vertex>>& VertexPool() {
  thread_local std::vector<std::vector<Vertex>> pool;
  return pool;
}
}  // namespace

std::vector<Vertex> TakeVertexBuffer() {
  auto& pool = VertexPool();
  if (pool.empty()) return {};
  std::vector<Vertex> v = std::move(pool.back());
  pool.pop_back();
  return v;
}

void RecycleGeometry(UIGeometry& g) {
  auto& pool = VertexPool();
  for (auto& b : g.batches)
    if (b.triangles.capacity() > 0 && pool.size() < 256) {
      // Clearing keeps the capacity, which is what makes the buffer worth pooling, and ensures
      // TakeVertexBuffer hands out empty ones.
      b.triangles.clear();
      pool.push_back(std::move(b.triangles));
    }
  g.Clear();
}

ScreenClip ScreenClip::Intersect(const ScreenClip& o) const {
  ScreenClip r;
  // Rectangles that do not overlap give a minimum at or above the maximum, which empty() reports.
  r.xMin = std::max(xMin, o.xMin);
  r.yMin = std::max(yMin, o.yMin);
  r.xMax = std::min(xMax, o.xMax);
  r.yMax = std::min(yMax, o.yMax);
  // The inner clip's falloff wins; it is the one the widget sits in.
  r.softX = o.softX > 0 ? o.softX : softX;
  r.softY = o.softY > 0 ? o.softY : softY;
  return r;
}

namespace {
using Polygon = std::vector<Vertex>;

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t,
          LerpUnclamped(a.color, b.color, t)};
}

float Coord(const Vertex& v, bool yAxis) { return yAxis ? v.y : v.x; }

// Keeps the part of the polygon on one side of the line axis = value.
Polygon Cut(const Polygon& in, bool yAxis, float value, bool keepAbove) {
  Polygon out;
  const size_t n = in.size();
  for (size_t i = 0; i < n; ++i) {
    const Vertex& a = in[i];
    const Vertex& b = in[(i + 1) % n];
    const float da = keepAbove ? Coord(a, yAxis) - value : value - Coord(a, yAxis);
    const float db = keepAbove ? Coord(b, yAxis) - value : value - Coord(b, yAxis);
    if (da >= 0) out.push_back(a);
    // The edge crosses the line, so the crossing point is added with its colour and texture
    // coordinates interpolated. From x = 0 to x = 10 with value 4 and keepAbove, da = -4 and db =
    // 6, so t = 0.4 and the new x is 4.
    if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
  }
  return out.size() >= 3 ? out : Polygon{};
}

void SplitAll(std::vector<Polygon>& pieces, bool yAxis, float value) {
  std::vector<Polygon> next;
  for (const Polygon& p : pieces) {
    Polygon lo = Cut(p, yAxis, value, false);
    Polygon hi = Cut(p, yAxis, value, true);
    if (!lo.empty()) next.push_back(std::move(lo));
    if (!hi.empty()) next.push_back(std::move(hi));
  }
  pieces = std::move(next);
}

float Ramp(float from, float to, float pos, float soft) {
  if (soft <= 0) return 1;
  // Distance to the nearer edge over the band width: from 0 to 100 with soft 10, position 5 gives
  // 0.5 and position 50 is clamped to 1.
  return std::clamp(std::min(pos - from, to - pos) / soft, 0.0f, 1.0f);
}
}  // namespace

void ClipTriangles(const std::vector<Vertex>& tris, const ScreenClip& clip, std::vector<Vertex>& out) {
  if (clip.empty()) return;
  // No clipping panel: nothing to cut or fade.
  const ScreenClip none;
  if (clip.xMin <= none.xMin && clip.yMin <= none.yMin && clip.xMax >= none.xMax && clip.yMax >= none.yMax) {
    out.insert(out.end(), tris.begin(), tris.begin() + static_cast<ptrdiff_t>(tris.size() - tris.size() % 3));
    return;
  }
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vertex* t = &tris[i];
    float minX = std::min({t[0].x, t[1].x, t[2].x}), maxX = std::max({t[0].x, t[1].x, t[2].x});
    float minY = std::min({t[0].y, t[1].y, t[2].y}), maxY = std::max({t[0].y, t[1].y, t[2].y});
    if (maxX <= clip.xMin || minX >= clip.xMax || maxY <= clip.yMin || minY >= clip.yMax) continue;
    const bool inside = minX >= clip.xMin && maxX <= clip.xMax && minY >= clip.yMin && maxY <= clip.yMax;
    const bool inHardZone = minX >= clip.xMin + clip.softX && maxX <= clip.xMax - clip.softX &&
                            minY >= clip.yMin + clip.softY && maxY <= clip.yMax - clip.softY;
    // Fully inside and clear of the fade band, so every vertex would keep its alpha; no cutting is
    // needed.
    if (inside && inHardZone) {
      out.insert(out.end(), t, t + 3);
      continue;
    }
    Polygon p{t[0], t[1], t[2]};
    p = Cut(p, false, clip.xMin, true);
    if (!p.empty()) p = Cut(p, false, clip.xMax, false);
    if (!p.empty()) p = Cut(p, true, clip.yMin, true);
    if (!p.empty()) p = Cut(p, true, clip.yMax, false);
    if (p.empty()) continue;
    std::vector<Polygon> pieces{std::move(p)};
    // Split along the inner edges of the soft band so alpha stays linear within each piece.
    if (clip.softX > 0) {
      // Without these cuts a quad spanning the whole clip would have alpha 0 at all its corners
      // and vanish in the middle too.
      SplitAll(pieces, false, clip.xMin + clip.softX);
      SplitAll(pieces, false, clip.xMax - clip.softX);
    }
    if (clip.softY > 0) {
      SplitAll(pieces, true, clip.yMin + clip.softY);
      SplitAll(pieces, true, clip.yMax - clip.softY);
    }
    for (Polygon& piece : pieces) {
      for (Vertex& v : piece)
        v.color.a *= Ramp(clip.xMin, clip.xMax, v.x, clip.softX) * Ramp(clip.yMin, clip.yMax, v.y, clip.softY);
      // A triangle cut by straight lines stays convex, so a fan from its first vertex covers it: 5
      // vertices give 3 triangles.
      for (size_t k = 1; k + 1 < piece.size(); ++k) out.insert(out.end(), {piece[0], piece[k], piece[k + 1]});
    }
  }
}

}  // namespace engine

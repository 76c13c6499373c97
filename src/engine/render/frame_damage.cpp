#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Beyond this share of the screen a partial redraw saves little over a whole one.
constexpr double kMostOfTheScreen = 0.6;
// Pixels around a change: a vertex snaps to the nearest pixel and filtering reaches one further.
constexpr int kMargin = 2;

bool SameDamageVertex(const Vertex& a, const Vertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color.r == b.color.r && a.color.g == b.color.g &&
         a.color.b == b.color.b && a.color.a == b.color.a;
}

bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Boxes closer than this are joined: drawing the gap costs less than walking the list again.
constexpr int kJoinGap = 24;
// Beyond this many separate changes the frame is drawn in one box around them all.
constexpr size_t kMostBoxes = 12;

PixelBox BoxOf(std::span<const Vertex> vertices) {
  float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
  for (const Vertex& v : vertices) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  return {static_cast<int>(std::floor(x0)) - kMargin, static_cast<int>(std::floor(y0)) - kMargin,
          static_cast<int>(std::ceil(x1)) + kMargin, static_cast<int>(std::ceil(y1)) + kMargin};
}

bool Near(const PixelBox& a, const PixelBox& b) {
  return a.x0 <= b.x1 + kJoinGap && b.x0 <= a.x1 + kJoinGap && a.y0 <= b.y1 + kJoinGap && b.y0 <= a.y1 + kJoinGap;
}

PixelBox Join(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

void AddDamage(std::vector<PixelBox>& boxes, PixelBox box) {
  // A joined box may now near others: join until it stands apart.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < boxes.size(); ++i)
      if (Near(boxes[i], box)) {
        box = Join(boxes[i], box);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        joined = true;
        break;
      }
  }
  boxes.push_back(box);
  if (boxes.size() > kMostBoxes) {
    PixelBox all = boxes[0];
    for (const PixelBox& b : boxes) all = Join(all, b);
    boxes.assign(1, all);
  }
}

namespace {

// Runs of six vertices (a quad) where the list has them, else single triangles.
size_t GroupOf(uint32_t vertexCount) { return vertexCount % 6 == 0 ? 6 : 3; }

}  // namespace

std::optional<std::vector<PixelBox>> FrameDamage::Compare(const DrawList& next, Color clear, int width,
                                                          int height) const {
  if (!valid_ || width != width_ || height != height_ || !SameColor(clear, clear_)) return std::nullopt;
  if (next.backdropBlur.active() || next.commands.size() != commands_.size() || next.vertices.size() != vertices_.size())
    return std::nullopt;
  std::vector<PixelBox> boxes;
  for (size_t i = 0; i < next.commands.size(); ++i) {
    const DrawCommand& now = next.commands[i];
    const DrawCommand& was = commands_[i];
    if (now.texture != was.texture || now.firstVertex != was.firstVertex || now.vertexCount != was.vertexCount ||
        now.sortKey != was.sortKey || now.blend != was.blend)
      return std::nullopt;
    if (now.vertexCount == 0) continue;
    if (now.firstVertex + static_cast<size_t>(now.vertexCount) > next.vertices.size()) return std::nullopt;
    const std::span<const Vertex> nowV(next.vertices.data() + now.firstVertex, now.vertexCount);
    const std::span<const Vertex> wasV(vertices_.data() + was.firstVertex, was.vertexCount);
    if ((now.texture ? now.texture->version() : 0) != versions_[i]) {
      AddDamage(boxes, BoxOf(nowV));
      continue;
    }
    const size_t group = GroupOf(now.vertexCount);
    for (size_t at = 0; at + group <= nowV.size(); at += group) {
      if (std::equal(nowV.begin() + at, nowV.begin() + at + group, wasV.begin() + at, SameDamageVertex)) continue;
      AddDamage(boxes, Join(BoxOf(nowV.subspan(at, group)), BoxOf(wasV.subspan(at, group))));
    }
  }
  double area = 0;
  std::vector<PixelBox> inside;
  for (PixelBox box : boxes) {
    box.x0 = std::clamp(box.x0, 0, width), box.x1 = std::clamp(box.x1, 0, width);
    box.y0 = std::clamp(box.y0, 0, height), box.y1 = std::clamp(box.y1, 0, height);
    if (box.empty()) continue;
    area += box.area();
    inside.push_back(box);
  }
  if (area > kMostOfTheScreen * width * height) return std::nullopt;
  return inside;
}

void FrameDamage::Remember(const DrawList& shown, Color clear, int width, int height) {
  valid_ = true;
  width_ = width, height_ = height;
  clear_ = clear;
  vertices_ = shown.vertices;
  commands_ = shown.commands;
  versions_.resize(commands_.size());
  for (size_t i = 0; i < commands_.size(); ++i) versions_[i] = commands_[i].texture ? commands_[i].texture->version() : 0;
}

void TrianglesInBox(std::span<const Vertex> triangles, const PixelBox& box, std::vector<Vertex>& out) {
  out.clear();
  // A run that is not all quads is kept whole, so no quad is split from its other half.
  const size_t group = triangles.size() % 6 == 0 ? 6 : triangles.size();
  if (group == 0) return;
  const float dx = static_cast<float>(box.x0), dy = static_cast<float>(box.y0);
  for (size_t at = 0; at + group <= triangles.size(); at += group) {
    float x0 = triangles[at].x, x1 = x0, y0 = triangles[at].y, y1 = y0;
    for (size_t k = 1; k < group; ++k) {
      const Vertex& v = triangles[at + k];
      x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    if (x1 < box.x0 - kMargin || x0 > box.x1 + kMargin || y1 < box.y0 - kMargin || y0 > box.y1 + kMargin) continue;
    for (size_t k = 0; k < group; ++k) {
      Vertex v = triangles[at + k];
      v.x -= dx, v.y -= dy;
      out.push_back(v);
    }
  }
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// A box of whole pixels, [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
};

// Adds `box` to `boxes`, joining it with any box it touches or nears, so the boxes stay apart.
void AddDamage(std::vector<PixelBox>& boxes, PixelBox box);

// What changed on screen between the last drawn frame and the next, so a rasteriser that keeps
// its pixels redraws only that part: a lobby whose cards pulse need not repaint the whole screen.
// The whole frame is asked for whenever the two lists differ in shape (a sprite came or went),
// a blur is on, the size or clear colour changed, or the change covers most of the screen.
class FrameDamage {
 public:
  // The boxes to redraw for `next`, apart from each other (empty: nothing changed), or none for
  // the whole frame.
  std::optional<std::vector<PixelBox>> Compare(const DrawList& next, Color clear, int width, int height) const;
  // `shown` is on screen now.
  void Remember(const DrawList& shown, Color clear, int width, int height);
  void Forget() { valid_ = false; }

 private:
  bool valid_ = false;
  int width_ = 0, height_ = 0;
  Color clear_;
  std::vector<Vertex> vertices_;
  std::vector<DrawCommand> commands_;
  std::vector<uint64_t> versions_;
};

// A command's triangles that reach into `box`, moved so the box's corner is the origin: what a
// rasteriser drawing into that part alone is handed. A run of quads (six vertices each) is
// picked quad by quad; any other run is kept or left out whole.
void TrianglesInBox(std::span<const Vertex> triangles, const PixelBox& box, std::vector<Vertex>& out);

}  // namespace engine

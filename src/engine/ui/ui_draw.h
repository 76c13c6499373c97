#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Transform;
struct UIGeometry;

// A label handing out a kept fill again can name it instead of copying it. While a producer
// fills a widget, KeptFillPlaced answers whether it still holds that fill placed as it would
// place it now (the label then adds nothing); NoteKeptFill names the kept fill that is the
// widget's whole geometry. Outside a producer both do nothing. Ids are never reused.
bool KeptFillPlaced(uint64_t id);
void NoteKeptFill(uint64_t id);
uint64_t NextKeptFillId();

// Vertex buffers handed back by finished geometry and reused by the next batch, so a frame's
// fills allocate nothing once the pool holds enough.
std::vector<Vertex> TakeVertexBuffer();
void RecycleGeometry(UIGeometry& g);

// While one lives, widgets remember the alpha each parent object hands down (alpha does not
// change while the root collects), so siblings do not each walk up to the root.
class UIAlphaMemo {
 public:
  UIAlphaMemo();
  ~UIAlphaMemo();
  UIAlphaMemo(const UIAlphaMemo&) = delete;
  UIAlphaMemo& operator=(const UIAlphaMemo&) = delete;
  // The alpha remembered for `t`, or none.
  const float* Find(const Transform* t) const;
  void Remember(const Transform* t, float alpha);

 private:
  // Open addressing over slots kept from memo to memo, so a frame's collection allocates
  // nothing once the table has grown to the tree; a slot counts only when it carries this
  // memo's stamp.
  struct Slot {
    const Transform* key = nullptr;
    float alpha = 0;
    uint64_t stamp = 0;
  };
  size_t SlotOf(const Transform* t) const;
  static std::vector<Slot>& Spare();
  std::vector<Slot> slots_;
  size_t used_ = 0;
  uint64_t stamp_;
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

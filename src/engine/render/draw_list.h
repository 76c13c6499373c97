#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

// Sort key bands: the world draws below the UI.
namespace SortBand {
inline constexpr int64_t World = 0;
inline constexpr int64_t UI = int64_t{1} << 60;
}  // namespace SortBand

// Everything drawn with keys below `sharpFrom` is blurred as one picture, and the rest is drawn
// over it sharp: the backdrop of a modal layer. Strength 0 draws the frame as if it were unset.
struct BackdropBlur {
  float strength = 0;  // 0 sharp .. 1 the widest blur
  int passes = 1;      // blurs repeated: a softer, wider falloff
  int64_t sharpFrom = SortBand::UI;
  bool active() const { return strength > 0; }
  bool blurs(int64_t sortKey) const { return active() && sortKey < sharpFrom; }
};

// One vertex in screen pixels (origin top left, y down), texture coordinates in 0..1 and a
// straight (not premultiplied) colour that multiplies the texel.
struct Vertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  Color color;
};

// How a command's pixels meet what lies below: straight alpha over it, or light added to it
// (glows and sparks: the colour times its alpha is added, the alpha below stays).
enum class BlendMode : uint8_t { Alpha, Additive };

// A run of triangles with one texture (null draws flat colour). Commands draw in ascending
// sort key; equal keys keep the order they were added in.
struct DrawCommand {
  const Texture* texture = nullptr;
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;  // a multiple of 3
  int64_t sortKey = 0;
  BlendMode blend = BlendMode::Alpha;
};

// What one frame draws. Producers (sprites, the UI toolkit) add geometry already clipped and
// placed in screen pixels; the render device sorts and batches it by texture.
class DrawList {
 public:
  void Clear() {
    vertices.clear();
    commands.clear();
    backdropBlur = {};
  }
  // Corners in order top-left, top-right, bottom-right, bottom-left.
  void AddQuad(const Texture* texture, const Vertex (&corners)[4], int64_t sortKey, BlendMode blend = BlendMode::Alpha);
  void AddTriangles(const Texture* texture, std::span<const Vertex> triangles, int64_t sortKey,
                    BlendMode blend = BlendMode::Alpha);
  // Stable sort by key, then merges neighbours that share a texture and a blend (never across the blur's
  // split, so set the blur first).
  void Sort();

  std::vector<Vertex> vertices;
  std::vector<DrawCommand> commands;
  BackdropBlur backdropBlur;
};

}  // namespace engine

#pragma once
#include "engine/render/draw_list.h"

namespace testing_support {

// An upright textured rectangle in screen pixels, the full texture stretched over it.
inline void Quad(engine::DrawList& list, const engine::Texture* texture, engine::Rect r, engine::Color c, int64_t key) {
  const engine::Vertex corners[4] = {{r.x, r.y, 0, 0, c},
                                     {r.x + r.width, r.y, 1, 0, c},
                                     {r.x + r.width, r.y + r.height, 1, 1, c},
                                     {r.x, r.y + r.height, 0, 1, c}};
  list.AddQuad(texture, corners, key);
}

}  // namespace testing_support

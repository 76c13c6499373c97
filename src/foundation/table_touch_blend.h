#pragma once
#include "engine/render/draw_list.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

// A table's touch picture is light, added to what lies below it; 52's and 56's are solid petals
// and a flake, drawn with plain alpha.
inline bool IsTableTouchAdditive(int tableId) { return tableId != 52 && tableId != 56; }

inline void SetTableTouchBlend(engine::UIImageMaterial& image, int tableId) {
  image.SetBlend(IsTableTouchAdditive(tableId) ? engine::BlendMode::Additive : engine::BlendMode::Alpha);
}

}  // namespace cardstead

/*
 * Finds named sprites in a page, turns their pixel rectangles into texture coordinates, and passes
 * load requests to one replaceable loader shared by the whole program.
 */
#include "engine/ui/ui_atlas.h"

#include "engine/render/texture.h"

namespace engine {

namespace {
UIAtlas::Loader& TheLoader() {
  static UIAtlas::Loader loader;
  return loader;
}
}  // namespace

// The first match wins, and the pointer aims into `sprites`, so it lasts only while that vector is
// unchanged.
const UISpriteData* UIAtlas::GetSprite(std::string_view spriteName) const {
  for (const auto& s : sprites)
    if (s.name == spriteName) return &s;
  return nullptr;
}

int UIAtlas::pageWidth() const { return texture ? texture->width() : textureWidth; }
int UIAtlas::pageHeight() const { return texture ? texture->height() : textureHeight; }

Rect UIAtlas::UVRect(const UISpriteData& s) const {
  // An empty page counts as 1 pixel to avoid dividing by zero.
  const float w = static_cast<float>(std::max(pageWidth(), 1)), h = static_cast<float>(std::max(pageHeight(), 1));
  return {s.outer.x / w, s.outer.y / h, s.outer.width / w, s.outer.height / h};
}

void UIAtlas::SetLoader(Loader loader) { TheLoader() = std::move(loader); }

std::shared_ptr<const UIAtlas> UIAtlas::Load(std::string_view path) {
  return TheLoader() ? TheLoader()(path) : nullptr;
}

}  // namespace engine

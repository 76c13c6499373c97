#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

// One sprite of an atlas: where it lies in the page (pixels, y down from the top) and the
// 9-slice borders (pixels) that stay unscaled when the sprite is sliced.
struct UISpriteData {
  std::string name;
  Rect outer;
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

// A texture page with named sprites, as the UI sprites see it.
class UIAtlas {
 public:
  std::string name;
  std::shared_ptr<const Texture> texture;
  int textureWidth = 0, textureHeight = 0;  // used when there is no texture (tests, placeholders)
  std::vector<UISpriteData> sprites;

  const UISpriteData* GetSprite(std::string_view spriteName) const;
  bool HasSprite(std::string_view spriteName) const { return GetSprite(spriteName) != nullptr; }
  int pageWidth() const;
  int pageHeight() const;
  // A sprite's rectangle as texture coordinates 0..1 (v down).
  Rect UVRect(const UISpriteData& s) const;

  // The render layer's atlases reach the UI through this loader ("Cards/Card1001").
  using Loader = std::function<std::shared_ptr<const UIAtlas>(std::string_view path)>;
  static void SetLoader(Loader loader);
  // Null when there is no loader or no such atlas.
  static std::shared_ptr<const UIAtlas> Load(std::string_view path);
};

}  // namespace engine

#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Resources;
class Texture;

// Nine-slice insets in pixels of the sprite.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  bool operator==(const SpriteBorder&) const = default;
};

// One sprite of an atlas: a rectangle of the atlas image and how it is placed and sliced.
// A copy keeps the image alive.
struct AtlasSprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect rect;                    // pixels in the image, origin top left, y down
  SpriteBorder border;          // empty: drawn simple
  Vector2 pivot{0.5f, 0.5f};    // 0..1 of the size from the left and bottom edges
  float pixelsPerUnit = 1;      // image pixels per UI unit

  bool sliced() const { return !border.empty(); }
  // Native size in UI units.
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

// A sprite sheet: one image and its named sprites, as the art generator writes them
// (docs of the format: the art generator's atlas-format.md). "Cards/Card1001" is
// Cards/Card1001.json next to the image it names.
class Atlas {
 public:
  static std::shared_ptr<Atlas> LoadResource(Resources& resources, std::string_view path);
  // From an atlas description and its already loaded image; null when the description is unusable.
  static std::shared_ptr<Atlas> FromJson(const nlohmann::json& json, std::shared_ptr<const Texture> texture,
                                         std::string name = {});

  // Null when the atlas has no sprite of that name.
  const AtlasSprite* Find(std::string_view spriteName) const;
  const std::map<std::string, AtlasSprite, std::less<>>& sprites() const { return sprites_; }
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::shared_ptr<const Texture> texture_;
  float pixelsPerUnit_ = 1;
  std::map<std::string, AtlasSprite, std::less<>> sprites_;
};

}  // namespace engine

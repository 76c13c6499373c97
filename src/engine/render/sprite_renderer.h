#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws one atlas sprite in the world at its object's transform, tinted, optionally mirrored,
// whole (simple), nine-sliced or tiled to a size. World size is the sprite's UI size / 100.
// Colour and fade tweens drive its colour.
class SpriteRenderer : public Component, public TweenColorTarget {
 public:
  ~SpriteRenderer() override;

  // Copies the sprite (and keeps its atlas image alive); null draws nothing.
  void SetSprite(const AtlasSprite* sprite);
  // A sprite by atlas resource path and name; false (and nothing drawn) when either is missing.
  bool SetSprite(std::string_view atlasPath, std::string_view spriteName);
  const AtlasSprite* sprite() const { return sprite_ ? &*sprite_ : nullptr; }

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  // Higher orders draw over lower ones seen by the same camera.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // World size drawn in sliced and tiled modes; simple mode draws the native size.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  // The sprite's own size in world units (zero without a sprite).
  Vector2 nativeSize() const;
  // The drawn rectangle in local space (pivot at the origin, y up), before mirroring.
  Rect localBounds() const;

  Color TweenColor() const override { return color_; }
  void SetTweenColor(Color color) override { color_ = color; }

  // Triangles in the camera's screen pixels; nothing when there is no sprite or it is out of view.
  void AppendGeometry(const Camera& camera, std::vector<Vertex>& out) const;

  // Enabled renderers on active objects, in the order they were enabled.
  static const std::vector<SpriteRenderer*>& active();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct SpriteRendererFields;
  void ResolveNamedSprite();

  std::optional<AtlasSprite> sprite_;
  std::string atlasPath_, spriteName_;  // set by templates, resolved once both are known
  Color color_ = Color::white();
  bool flipX_ = false, flipY_ = false;
  int sortingOrder_ = 0;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_;
};

}  // namespace engine

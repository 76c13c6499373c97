#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace cardstead {

// Shifts the drawing order of every sprite below its object by one offset, keeping their order
// among themselves.
class SortingOrderRenderer : public engine::Component {
 public:
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) {
    if (value != sortingOrder) AddSortingOrder(value - sortingOrder);
  }
  void AddSortingOrder(int add_order);

 protected:
  void Awake() override { Collect(); }

 private:
  void Collect();
  bool collected_ = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> childsRenderer;
  int sortingOrder = 0;
};

enum class AspectType { Free = 0, BasedWidth = 1, BasedHeight = 2 };

// Sizes a plain (non-widget) sprite in world units or in the sprite's pixels.
class SpriteRendererHelper : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // the object's own unless assigned
  AspectType aspectType = AspectType::Free;

  bool hasSprite() const;
  // The size drawn: the set size in sliced and tiled modes, the sprite's own size when none is set.
  engine::Vector2 renderSize() const;
  // World pixels per unit of the sprite; 1 without a sprite.
  float pixelsPerUnit() const;
  engine::Vector2 spriteSize() const;

  void MakePixelPerfect();
  void SetRendererSize(engine::Vector2 renderer_size, AspectType aspect_type);
  void SetSpriteSize(engine::Vector2 sprite_size, AspectType aspect_type) {
    SetRendererSize({sprite_size.x / pixelsPerUnit(), sprite_size.y / pixelsPerUnit()}, aspect_type);
  }
  void SetSpritePixelSize(float width, float height, AspectType aspect_type) { SetSpriteSize({width, height}, aspect_type); }

 protected:
  void Awake() override;

 private:
  engine::SpriteRenderer* Renderer() const;
};

}  // namespace cardstead

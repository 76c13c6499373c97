/*
 * Two components work on sprite renderers: one shifts the sorting order of a whole object tree,
 * the other measures and resizes a single sprite. Both hold references that can go dead, so they
 * check for a live renderer before using it. The resizing side depends on the draw mode: a Simple
 * sprite also gets its size through the transform's scale, the other modes through the renderer's
 * size alone.
 */
#include "foundation/sprite_helpers.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"

namespace cardstead {

// Gathers the renderers once, at the first shift. One added to the tree later is not in the list
// and keeps its order.
void SortingOrderRenderer::Collect() {
  if (collected_) return;
  collected_ = true;
  for (auto* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) childsRenderer.emplace_back(r);
}

void SortingOrderRenderer::AddSortingOrder(int add_order) {
  Collect();
  // Keeps the running total of the shifts, while each renderer moves from its own order: orders 1
  // and 4 shifted by 10 become 11 and 14, so their layering stays.
  sortingOrder += add_order;
  for (auto& ref : childsRenderer)
    if (auto* r = ref.get()) r->SetSortingOrder(r->sortingOrder() + add_order);
}

void SpriteRendererHelper::Awake() {
  // A renderer assigned before waking is kept.
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

engine::SpriteRenderer* SpriteRendererHelper::Renderer() const { return spriteRenderer.get(); }

bool SpriteRendererHelper::hasSprite() const {
  auto* r = Renderer();
  return r && r->sprite();
}

engine::Vector2 SpriteRendererHelper::renderSize() const {
  auto* r = Renderer();
  if (!r) return {};
  const engine::Vector2 set = r->size();
  // A size of 0 by 0 counts as not set; one non-zero side is enough for the set size to be used.
  return set.x != 0 || set.y != 0 ? set : r->nativeSize();
}

float SpriteRendererHelper::pixelsPerUnit() const {
  if (!hasSprite()) return 1;
  // The renderer draws a sprite's UI size / 100 in world units.
  return Renderer()->sprite()->pixelsPerUnit * 100.0f;
}

engine::Vector2 SpriteRendererHelper::spriteSize() const {
  if (!hasSprite()) return {};
  auto* r = Renderer();
  // Outside Simple mode the renderer's size sets the extent and the transform's scale is left out;
  // in Simple mode the sprite's own rect is multiplied by that scale.
  if (r->drawMode() != engine::SpriteDrawMode::Simple) {
    const engine::Vector2 size = renderSize();
    return {size.x * pixelsPerUnit(), size.y * pixelsPerUnit()};
  }
  const engine::Vector3 scale = transform().localScale();
  return {r->sprite()->rect.width * scale.x, r->sprite()->rect.height * scale.y};
}

void SpriteRendererHelper::SetRendererSize(engine::Vector2 renderer_size, AspectType aspect_type) {
  if (!hasSprite()) return;
  auto* r = Renderer();
  const engine::Vector2 current = renderSize();
  engine::Vector2 target = renderer_size;
  // The width decides and the height follows in proportion: from 2 x 1, a request of 4 x 9 gives 4
  // x 2. BasedHeight does the reverse, and a zero side falls back to the requested size, avoiding
  // a division by zero.
  if (aspect_type == AspectType::BasedWidth && current.x != 0)
    target = {current.x * (renderer_size.x / current.x), current.y * (renderer_size.x / current.x)};
  else if (aspect_type == AspectType::BasedHeight && current.y != 0)
    target = {current.x * (renderer_size.y / current.y), current.y * (renderer_size.y / current.y)};
  r->SetSize(target);
  if (r->drawMode() == engine::SpriteDrawMode::Simple) {
    const engine::Vector2 bounds = r->nativeSize();
    // The scale is measured against the native size, so a 4 x 2 target on a 2 x 1 sprite gives 2
    // on both axes. An empty native size leaves the scale alone.
    if (bounds.x != 0 && bounds.y != 0) transform().SetLocalScale({target.x / bounds.x, target.y / bounds.y, 0});
  }
}

void SpriteRendererHelper::MakePixelPerfect() {
  // Without a sprite this reset is all that happens.
  transform().SetLocalScale(engine::Vector3::one());
  if (auto* r = Renderer(); r && r->sprite()) SetRendererSize(r->nativeSize(), aspectType);
}

CARDSTEAD_REGISTER(engine::Register<SortingOrderRenderer>("SortingOrderRenderer"));
CARDSTEAD_REGISTER(engine::Register<SpriteRendererHelper>("SpriteRendererHelper")
                       .Field("aspectType", [](SpriteRendererHelper& h, const nlohmann::json& j) {
                         // A value that is not an integer leaves aspectType as it was.
                         if (j.is_number_integer()) h.aspectType = static_cast<AspectType>(j.get<int>());
                       }));

}  // namespace cardstead

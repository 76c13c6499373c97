/*
 * Offers two ways to fade sprites, both applied in LateUpdate: one multiplies its alpha with those
 * of its ancestors, the other writes a single alpha to a list of renderers gathered on enable.
 * Both skip the write when nothing has changed.
 */
#include "ui/sprite_render_alpha.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace cardstead {

void SpriteRenderAlpha::Awake() {
  renderer_ = gameObject()->GetComponent<engine::SpriteRenderer>();
  // The renderer's own alpha replaces the field's value here, so `alpha` only keeps its set value
  // on objects without a renderer.
  if (renderer_) alpha = renderer_->color().a;
  finalAlpha_ = alpha;
}

void SpriteRenderAlpha::OnEnable() { FindParent(); }

void SpriteRenderAlpha::FindParent() {
  parent_.Reset();
  // Starts above this object, so it can't find itself, and stops at the nearest match; objects
  // without the component are passed over.
  for (engine::Transform* t = transform().parent(); t && !parent_; t = t->parent())
    parent_ = t->gameObject()->GetComponent<SpriteRenderAlpha>();
}

void SpriteRenderAlpha::ChildChangeParent() {
  for (SpriteRenderAlpha* child : gameObject()->GetComponentsInChildren<SpriteRenderAlpha>(true)) child->FindParent();
}

float SpriteRenderAlpha::ComputeFinalAlpha() const {
  // Multiplies the `alpha` fields and not the cached results, so update order doesn't matter: 0.5
  // under 0.5 under 1 gives 0.25.
  return parent_ ? alpha * parent_->ComputeFinalAlpha() : alpha;
}

void SpriteRenderAlpha::LateUpdate() {
  finalAlpha_ = ComputeFinalAlpha();
  if (!renderer_) return;
  engine::Color c = renderer_->color();
  if (c.a == finalAlpha_) return;
  c.a = finalAlpha_;
  renderer_->SetColor(c);
}

void SpriteRenderAlphaGroup::OnEnable() {
  renderers_.clear();
  for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    renderers_.emplace_back(r);
  // Differs from any normal alpha, so the next LateUpdate writes to the newly gathered renderers.
  finalAlpha_ = -1;
}

void SpriteRenderAlphaGroup::LateUpdate() {
  if (alpha == finalAlpha_) return;
  finalAlpha_ = alpha;
  for (auto& r : renderers_)
    if (r) {
      engine::Color c = r->color();
      c.a = alpha;
      r->SetColor(c);
    }
}

CARDSTEAD_REGISTER(engine::Register<SpriteRenderAlpha>("SpriteRenderAlpha")
                       .Field("alpha", &SpriteRenderAlpha::alpha)
                       .Method("ChildChangeParent", &SpriteRenderAlpha::ChildChangeParent));
CARDSTEAD_REGISTER(engine::Register<SpriteRenderAlphaGroup>("SpriteRenderAlphaGroup")
                       .Field("alpha", &SpriteRenderAlphaGroup::alpha));

}  // namespace cardstead

/*
 * Places, sizes and layers one shadow sprite and slides it with a single tween at a time. The
 * sprite setters run Init first, so they work before Awake, and they do nothing when the ui_shadow
 * child is absent. SetPosition records a resting place; a slide leaves that record alone, which is
 * how ShadowMoveBack knows where to return.
 */
#include "cardgame/card/cg_card_shadow.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace cardstead {

void CGCardShadow::Init() {
  if (initDone_) return;
  initDone_ = true;
  if (engine::Transform* t = transform().Find("ui_shadow")) ui_shadow = t->gameObject()->GetComponent<engine::UISprite>();
}

void CGCardShadow::SetPosition(engine::Vector2 pos) {
  localPosition = pos;
  transform().SetLocalPosition({pos.x, pos.y, 0});
}

void CGCardShadow::SetSize(engine::Vector2 size) {
  Init();
  if (ui_shadow) ui_shadow->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
}

void CGCardShadow::SetEnable(bool is_enable) {
  Init();
  if (ui_shadow) ui_shadow->SetEnabled(is_enable);
}

void CGCardShadow::SetOrderDepth(int depth) {
  Init();
  if (ui_shadow) ui_shadow->depth = depth;
}

void CGCardShadow::ShadowMoveMargin(engine::Vector2 margin, float duration) {
  StopMoveTween();
  engine::Ref<CGCardShadow> self(this);
  // The callback holds a Ref instead of a bare this and tests it, so a shadow destroyed during the
  // slide is not touched.
  tweener = engine::Tweens::DOLocalMove(transform(), {margin.x, margin.y, 0}, duration).OnComplete([self] {
    if (CGCardShadow* me = self.get()) me->MoveComplete();
  });
}

void CGCardShadow::ShadowMoveBack(float duration) { ShadowMoveMargin(localPosition, duration); }

void CGCardShadow::StopMoveTween() {
  if (tweener.IsActive()) tweener.Kill(false);
  tweener = engine::Tween();
}

void CGCardShadow::MoveComplete() {
  tweener = engine::Tween();
  if (onMoveComplete) {
    // The callback may hand the shadow back and clear itself.
    auto done = onMoveComplete;
    done();
  }
}

CARDSTEAD_REGISTER(engine::Register<CGCardShadow>("CGCardShadow"));

}  // namespace cardstead

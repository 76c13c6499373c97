/*
 * Declares a shadow that its owner places, slides out by a margin and slides back, with one
 * callback for the end of either move.
 */
#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

// The drop shadow under a lifted card or run; pooled under its type name.
class CGCardShadow : public engine::Component {
 public:
  void Init();
  void SetPosition(engine::Vector2 pos);
  void SetSize(engine::Vector2 size);
  void SetSize(float width, float height) { SetSize(engine::Vector2{width, height}); }
  void SetEnable(bool is_enable);
  void SetOrderDepth(int depth);
  void ShadowMoveMargin(engine::Vector2 margin, float duration);
  void ShadowMoveBack(float duration);
  void StopMoveTween();
  void MoveComplete();

  engine::Ref<engine::UISprite> ui_shadow;
  // The resting place in the parent's space; slides do not update it.
  engine::Vector2 localPosition;
  engine::Tween tweener;
  // Stays set after it runs, so it fires for later slides too until it is replaced or cleared.
  std::function<void()> onMoveComplete;

 protected:
  void Awake() override { Init(); }

 private:
  bool initDone_ = false;
};

}  // namespace cardstead

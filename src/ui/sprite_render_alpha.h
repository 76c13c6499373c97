#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace cardstead {

// Gives a scene sprite an alpha that multiplies down through SpriteRenderAlpha parents.
class SpriteRenderAlpha : public engine::Component {
 public:
  float alpha = 1;
  float finalAlpha() const { return finalAlpha_; }
  SpriteRenderAlpha* parentSpriteAlpha() const { return parent_.get(); }

  // Re-finds the parent of every SpriteRenderAlpha below (after re-parenting).
  void ChildChangeParent();
  // Own alpha times the parents', as of now.
  float ComputeFinalAlpha() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void FindParent();
  engine::Ref<engine::SpriteRenderer> renderer_;
  engine::Ref<SpriteRenderAlpha> parent_;
  float finalAlpha_ = 1;
};

// One alpha for every sprite renderer below it (pets, unlock backgrounds fading as a whole).
class SpriteRenderAlphaGroup : public engine::Component {
 public:
  float alpha = 1;
  float finalAlpha() const { return finalAlpha_; }
  void SetFinalAlpha(float a) { finalAlpha_ = a; }  // -1 forces the next application

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  std::vector<engine::Ref<engine::SpriteRenderer>> renderers_;
  float finalAlpha_ = -1;
};

}  // namespace cardstead

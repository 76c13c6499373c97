#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class ParticleSystem;
}

namespace cardstead {

// The pooled confetti burst of the auto-completion: one particle system on itself, back to its
// pool as soon as the system has stopped.
class Cfx_Winconfetti : public engine::Component {
 public:
  // With isPosRandom the burst lands somewhere near the screen's centre, else on its parent.
  void Init(bool isPosRandom);
  void ObjectOff();
  // The auto-completion's burst: one taken from the pool under the card screen's HUD.
  static Cfx_Winconfetti* ShotAutocompleteEffect();
  engine::ParticleSystem* particle() const { return _particle.get(); }

 private:
  engine::Routine WaitEnd();
  engine::Ref<engine::ParticleSystem> _particle;
};

// Snaps its object back onto its parent one frame after it starts (the parent may still be
// moving it into place in its own first frame).
class CDecoParticleAnchor : public engine::Component {
 protected:
  void Start() override;

 private:
  engine::Routine Snap();
};

}  // namespace cardstead

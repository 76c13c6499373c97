/*
 * Plays a pooled confetti burst and returns it to the pool once its particle system stops; a
 * second small component recentres an object on its parent. ShotAutocompleteEffect takes a burst
 * from the pool under the HUD, activates it and calls Init, which places it, plays it and starts
 * WaitEnd, and that ends in ObjectOff.
 */
#include "cardgame/fx/cfx_winconfetti.h"

#include "app/objectpool/object_pool_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_root.h"

namespace cardstead {

namespace {
// The centred screen unit the in-game flights use too: half the design height.
constexpr float kFlyUnit = engine::UIRoot::kDesignHeight / 2.0f;
}  // namespace

void Cfx_Winconfetti::Init(bool isPosRandom) {
  if (!_particle) _particle = gameObject()->GetComponent<engine::ParticleSystem>();
  if (isPosRandom) {
    // Tenths of the centred screen unit (half the design height) around the middle.
    const float a = engine::Random::Range(-4.0f, 4.0f) * 0.1f, b = engine::Random::Range(-3.0f, 3.0f) * 0.1f;
    // a stays within 0.4 and b within 0.3 of the unit: a draw of 2.0 for a gives x = 0.2 *
    // kFlyUnit.
    transform().SetPosition({a * kFlyUnit, b * kFlyUnit, 0});
  } else {
    transform().SetLocalPosition({});
  }
  if (engine::ParticleSystem* p = _particle.get()) p->Play(false);
  StartRoutine(WaitEnd());
}

engine::Routine Cfx_Winconfetti::WaitEnd() {
  engine::Ref<engine::ParticleSystem> ref = _particle;
  // The first look at isPlaying comes a frame after Play. With no particle system the loop is
  // skipped, and the object goes back after this one frame.
  co_await engine::NextFrame();
  while (ref && ref->isPlaying()) co_await engine::NextFrame();
  ObjectOff();
}

Cfx_Winconfetti* Cfx_Winconfetti::ShotAutocompleteEffect() {
  CGGameManager* manager = CGGameManager::Existing();
  engine::GameObject* hud = manager ? manager->HudObject() : nullptr;
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  if (!hud || !pools) return nullptr;
  Cfx_Winconfetti* confetti = pools->GetObject<Cfx_Winconfetti>(&hud->transform());
  if (!confetti) return nullptr;
  confetti->gameObject()->SetActive(true);
  confetti->Init(true);
  return confetti;
}

void Cfx_Winconfetti::ObjectOff() {
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(this);
}

void CDecoParticleAnchor::Start() { StartRoutine(Snap()); }

engine::Routine CDecoParticleAnchor::Snap() {
  co_await engine::NextFrame();
  transform().SetLocalPosition({});
}

CARDSTEAD_REGISTER(engine::Register<Cfx_Winconfetti>("Cfx_Winconfetti"));
CARDSTEAD_REGISTER(engine::Register<CDecoParticleAnchor>("CDecoParticleAnchor"));

}  // namespace cardstead

/*
 * Plays one firework burst built from five particle systems and then hands the object back to its
 * pool. SetPosition drives it all: it finds the systems through Bind, places the object, draws a
 * colour row and a size, plays the systems and starts Burst, which waits for the first system to
 * stop. typeFront must be right before the burst ends, because it picks the pool name.
 */
#include "ingame/card_dir_eff.h"

#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "engine/render/particles.h"

namespace cardstead {

namespace {
constexpr std::array<const char*, 5> kPaths{"fireworks", "fireworks/glow", "fireworks/flare", "fireworks/flare/flare1",
                                            "fireworks/flare/flare2"};
// Runs parallel to kPaths and gives each system's z scale, which the drawn size does not affect:
// at size 2 the third system is scaled {2, 2, 0.3}.
constexpr std::array<float, 5> kDepthScale{1, 1, 0.3f, 0.3f, 0.1f};
}  // namespace

// The flag is set before the lookup, so a child that is missing stays null and is not searched for
// again.
void CardDirEff::Bind() {
  if (bound_) return;
  bound_ = true;
  for (size_t i = 0; i < kPaths.size(); ++i)
    if (engine::Transform* t = transform().Find(kPaths[i])) _particle[i] = t->gameObject()->GetComponent<engine::ParticleSystem>();
}

void CardDirEff::SetPosition(engine::Vector3 position) {
  Bind();
  transform().SetLocalScale(engine::Vector3::one());
  transform().SetPosition(position);
  transform().SetParent(nullptr, true);
  colorIndex = engine::Random::Range(0, 3);
  // Whole tenths are drawn: 5 gives 0.5 and 12 gives 1.2.
  size = float(engine::Random::Range(5, 31)) * 0.1f;
  const size_t c = size_t(colorIndex);
  if (engine::ParticleSystem* p = _particle[0].get()) {
    // One start colour per burst, drawn between the table's two ends.
    const float k = engine::Random::value();
    const engine::Color lo = fx1_min[c], hi = fx1_max[c];
    p->startColor = engine::Color{lo.r + (hi.r - lo.r) * k, lo.g + (hi.g - lo.g) * k, lo.b + (hi.b - lo.b) * k,
                                  lo.a + (hi.a - lo.a) * k};
  }
  if (engine::ParticleSystem* p = _particle[1].get()) p->startColor = fx2_col[c];
  for (size_t i = 0; i < _particle.size(); ++i)
    if (engine::ParticleSystem* p = _particle[i].get()) p->transform().SetLocalScale({size, size, kDepthScale[i]});
  for (auto& p : _particle)
    if (p) p->Play(false);
  StartRoutine(Burst());
}

void CardDirEff::SetOrder(int order) {
  Bind();
  for (auto& p : _particle)
    if (p) p->sortingOrder = order;
}

engine::Routine CardDirEff::Burst() {
  if (engine::ParticleSystem* main = _particle[0].get()) {
    // The reference is tested again after each frame, so a system that disappears ends the wait.
    engine::Ref<engine::ParticleSystem> ref(main);
    while (ref && ref->isPlaying()) co_await engine::NextFrame();
  } else {
    // Without a first system there is nothing to watch, so a fixed time stands in.
    co_await engine::Seconds(kLifeSeconds);
  }
  ObjectOff();
}

void CardDirEff::ObjectOff() {
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
    pools->ReturnObject(typeFront ? std::string("CardDirEff_Top") : std::string("CardDirEff"), gameObject());
}

CARDSTEAD_REGISTER(engine::Register<CardDirEff>("CardDirEff"));

}  // namespace cardstead

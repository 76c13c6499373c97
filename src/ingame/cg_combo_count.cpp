/*
 * Shows a combo number just above a given point, plays its animation and reports back when that
 * stops. SetComboCount sets everything up and leaves the waiting to the WaitAnimation coroutine.
 */
#include "ingame/cg_combo_count.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "ingame/cg_flying_element.h"

namespace cardstead {

void CGComboCount::Awake() {
  _transform = &transform();
  _ani = gameObject()->GetComponent<engine::Animation>();
  if (engine::Transform* t = transform().Find("Count")) _comboCountSpr = t->gameObject()->GetComponent<engine::UISprite>();
}

void CGComboCount::SetComboCount(engine::Vector3 position, int comboCount, std::function<void()> onComplete) {
  transform().SetPosition({position.x, position.y + kRise * kFlyUnit, position.z});
  // Keeps n - 1 inside the five sprite names: 0 and 7 both show 5, while -2 shows 1.
  const int n = comboCount == 0 ? 5 : std::clamp(comboCount, 1, 5);
  if (engine::UISprite* s = _comboCountSpr.get()) {
    s->SetSprite(_comboSprName[static_cast<size_t>(n - 1)]);
    s->MakePixelPerfect();
  }
  if (engine::Animation* a = _ani.get()) a->Play();
  StartRoutine(WaitAnimation(std::move(onComplete)));
}

engine::Routine CGComboCount::WaitAnimation(std::function<void()> onComplete) {
  // Even with no animation, onComplete therefore waits at least one frame.
  co_await engine::NextFrame();
  while (engine::Animation* a = _ani.get()) {
    if (!a->isPlaying()) break;
    co_await engine::NextFrame();
  }
  if (onComplete) onComplete();
}

CARDSTEAD_REGISTER(engine::Register<CGComboCount>("CGComboCount"));

}  // namespace cardstead

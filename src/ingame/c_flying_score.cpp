/*
 * Flies a pooled score label in a straight line: StartFlying sets its text, depth and position,
 * and Fly moves it frame by frame before handing it back.
 */
#include "ingame/c_flying_score.h"

#include <algorithm>

#include "app/objectpool/object_pool_manager.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "ui/ui_flying_count.h"

namespace cardstead {

void CFlyingScoreBase::Awake() {
  if (engine::Transform* t = transform().Find("Label")) label_ = t->gameObject()->GetComponent<engine::UILabel>();
}

void CFlyingScoreBase::StartFlying(engine::Vector3 from, engine::Vector3 to, int value, int depth) {
  shownValue = value;
  if (engine::UILabel* label = label_.get()) {
    label->SetText(CFlyingCount::CountText(value));
    label->depth = depth;
  }
  transform().SetPosition(from);
  flying_ = true;
  StartRoutine(Fly(from, to));
}

// Progress runs from 0 to 1, so a 0.06 s frame adds 0.1. The cap at 1 puts the last step exactly
// on `to`, and PoolName lets each subclass return to its own pool.
engine::Routine CFlyingScoreBase::Fly(engine::Vector3 from, engine::Vector3 to) {
  float t = 0;
  while (t < 1) {
    co_await engine::NextFrame();
    t = std::min(1.0f, t + engine::Time::deltaTime() / kFlightSeconds);
    transform().SetPosition(from + (to - from) * t);
  }
  flying_ = false;
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(PoolName(), gameObject());
}

CARDSTEAD_REGISTER(engine::Register<CFlyingScorePlus>("CFlyingScorePlus"));
CARDSTEAD_REGISTER(engine::Register<CFlyingScoreMinus>("CFlyingScoreMinus"));

}  // namespace cardstead

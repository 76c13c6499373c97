/*
 * Switches components between live and resting, and ties their routines to their lifetime.
 * SetEnabled and GameObject's activation code both end in Enable and Disable, which use live_ to
 * keep world registration and the OnEnable and OnDisable hooks in pairs. Routines are handed to
 * the current scheduler with the component as owner, and the destructor stops those still counted.
 */
#include "engine/core/component.h"

#include "engine/core/hook_guard.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() {
  if (routineCount_ > 0)
    if (auto* routines = RoutineScheduler::current()) routines->StopAll(this);
}

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const {
  static const std::string none;
  return owner_ ? owner_->name() : none;
}

std::string Component::TypeName() const { return ComponentRegistry::Instance().NameOf(*this); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or on an inactive object, only the flag changes; GameObject::Activate reads it
  // later.
  if (!awoken_ || !owner_ || !owner_->activeInHierarchy()) return;
  if (enabled)
    Enable();
  else
    Disable();
}

void Component::Enable() {
  if (live_ || destroyHookRan_) return;
  live_ = true;
  owner_->world_->Register(this);
  CARDSTEAD_GUARDED("OnEnable", this, OnEnable());
}

void Component::Disable() {
  if (!live_) return;
  // Cleared before the hook, so an OnDisable that calls back into Disable returns at once.
  live_ = false;
  owner_->world_->Unregister(this);
  CARDSTEAD_GUARDED("OnDisable", this, OnDisable());
}

RoutineHandle Component::StartRoutine(Routine routine) {
  auto* routines = RoutineScheduler::current();
  if (!routines || !owner_ || !owner_->activeInHierarchy()) {
    Log::Warning("routine not started: '" + name() + "' is inactive");
    return {};
  }
  return routines->Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() {
  if (auto* routines = RoutineScheduler::current()) routines->StopAll(this);
}

}  // namespace engine

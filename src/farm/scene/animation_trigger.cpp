/*
 * Passes clip events on to lists of callbacks, with the running trigger readable in `current`. The
 * three event methods all go through Run, and the registration at the end makes them callable by
 * name.
 */
#include "farm/scene/animation_trigger.h"

#include "engine/core/registry.h"

namespace cardstead {

AnimationTrigger* AnimationTrigger::current = nullptr;

void AnimationTrigger::Run(std::vector<AnimationCallback>& list) {
  AnimationTrigger* const outer = current;
  current = this;
  // A callback may change the list it is in.
  const std::vector<AnimationCallback> snapshot = list;
  // `current` must be restored even when a callback throws, or it would keep naming a trigger that
  // is no longer running.
  try {
    for (const AnimationCallback& callback : snapshot) callback.Execute();
  } catch (...) {
    current = outer;
    throw;
  }
  // Back to none, or to the trigger whose callback made this one run.
  current = outer;
}

void AnimationTrigger::OnAnimationStart() { Run(onAnimationStart); }

void AnimationTrigger::OnAnimationTrriger(const std::string& val) {
  for (AnimationCallback& callback : onAnimationTrriger) {
    // front() on an empty vector is undefined, so a slot is added first. The value is written
    // before Run copies the list, so the copies carry it.
    if (callback.parameters.empty()) callback.parameters.emplace_back();
    callback.parameters.front() = val;
  }
  Run(onAnimationTrriger);
}

void AnimationTrigger::OnAnimationEnd() { Run(onAnimationEnd); }

namespace {
struct Methods {
  static void Trigger(AnimationTrigger& t) { t.OnAnimationTrriger({}); }
};
bool RegisterAnimationTrigger() {
  engine::Register<AnimationTrigger>("AnimationTrigger")
      .Method("OnAnimationStart", &AnimationTrigger::OnAnimationStart)
      .Method("OnAnimationEnd", &AnimationTrigger::OnAnimationEnd);
  auto& info = engine::ComponentRegistry::Instance().Add("AnimationTrigger", typeid(AnimationTrigger),
                                                          [] { return std::make_unique<AnimationTrigger>(); });
  // Added by hand because the method takes a text argument; the wrapper supplies an empty string.
  info.methods["OnAnimationTrriger"] = [](engine::Component& c) { Methods::Trigger(static_cast<AnimationTrigger&>(c)); };
  return true;
}
}  // namespace

CARDSTEAD_REGISTER(RegisterAnimationTrigger());

}  // namespace cardstead

#pragma once
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/component.h"

namespace cardstead {

class AgAnimator;

// A subscriber to an AgAnimator's state changes. Bound to an object's method it equals every
// other binding of that object and method; made from a plain function it equals its own copies.
class EventState {
 public:
  EventState() = default;
  template <class T>
  EventState(T* target, void (T::*method)(AgAnimator&))
      : call_(target ? std::function<void(AgAnimator&)>([target, method](AgAnimator& a) { (target->*method)(a); })
                     : std::function<void(AgAnimator&)>()),
        target_(target) {
    static_assert(sizeof(method) <= sizeof(method_));
    std::memcpy(method_, &method, sizeof(method));
  }
  explicit EventState(std::function<void(AgAnimator&)> call);

  explicit operator bool() const { return static_cast<bool>(call_); }
  bool operator==(const EventState& o) const {
    return target_ == o.target_ && std::memcmp(method_, o.method_, sizeof(method_)) == 0;
  }
  void operator()(AgAnimator& animator) const { call_(animator); }

 private:
  std::function<void(AgAnimator&)> call_;
  const void* target_ = nullptr;
  unsigned char method_[2 * sizeof(void*)] = {};
};

// Loops a state-machine animator between an idle of random length and a randomly chosen
// action, telling subscribers of every change. Its controller is expected to have an integer
// "actionid" (0 idle), a trigger "action" and a state named "action".
class AgAnimator : public engine::Component {
 public:
  enum class AniState { None = 0, Idle = 1, Action = 2 };

  engine::Ref<engine::Animator> animator;
  float idleTimeBase = 0;
  float idleTimeRange = 0;
  int actionIdBase = 0;
  int actionIdRange = 0;
  AniState state = AniState::None;
  float normalizedTime = 0;
  float runIdleTime = 0;
  int runActionId = 0;
  std::vector<EventState> eventStateList;
  float fs = 0;

  AniState State() const { return state; }
  void SetState(AniState _state);  // the change of state (the plain setter is SetStateField)
  void SetStateField(AniState _state) { state = _state; }

  void AddEventState(EventState callback);
  void RemoveEventState(const EventState& callback);
  void ExecuteEventState();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Step(engine::Animator& stepped);
  void Listen();

  engine::Ref<engine::Animator> listened_;
  int listenId_ = 0;
};

}  // namespace cardstead

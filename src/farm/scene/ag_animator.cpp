/*
 * Alternates an animator between idling and a random action. Awake finds the animator and enters
 * Idle if it has a controller; from then on a callback after each animator step drives Step, which
 * decides when SetState switches over. SetState resets the clock, sets the controller's parameters
 * and notifies subscribers last, so they see the finished change. Listen keeps the callback on the
 * current animator.
 */
#include "farm/scene/ag_animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace cardstead {
namespace {
// The state a subscriber watches for, and the names the controllers use.
constexpr const char* kActionId = "actionid";
constexpr const char* kActionTrigger = "action";
constexpr const char* kActionState = "action";
constexpr float kActionEnd = 0.9f;
}  // namespace

EventState::EventState(std::function<void(AgAnimator&)> call) : call_(std::move(call)) {
  // A serial of its own in place of a method: only its copies compare equal.
  static unsigned long long next = 0;
  const unsigned long long id = ++next;
  std::memcpy(method_, &id, sizeof(id));
}

void AgAnimator::Awake() {
  if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>();
  Listen();
  if (!animator) {
    SetState(AniState::None);
    return;
  }
  if (animator->hasController()) SetState(AniState::Idle);
}

// Does nothing while the animator is unchanged; SetState calls it too, so an animator assigned
// after Awake moves the callback over at the next state change.
void AgAnimator::Listen() {
  if (listened_ == animator) return;
  if (listened_) listened_->RemoveStepCallback(listenId_);
  listened_ = animator;
  listenId_ = 0;
  if (!listened_) return;
  engine::Ref<AgAnimator> self(this);
  // After the animator's own step, as the state it reads must be this frame's.
  listenId_ = listened_->AddStepCallback([self](engine::Animator& stepped) {
    if (self) self->Step(stepped);
  });
}

void AgAnimator::OnDestroy() {
  if (listened_) listened_->RemoveStepCallback(listenId_);
  listened_ = nullptr;
}

void AgAnimator::SetState(AniState _state) {
  if (!animator) {
    SetEnabled(false);
    return;
  }
  Listen();
  // Setting the current state again neither restarts its clock nor notifies anyone.
  if (_state == state) return;
  fs = 0;
  state = _state;
  normalizedTime = 0;
  if (state == AniState::Action) {
    runActionId = actionIdBase + engine::Random::Range(0, actionIdRange);
    animator->SetInteger(kActionId, runActionId);
    animator->SetTrigger(kActionTrigger);
  } else if (state == AniState::Idle) {
    runIdleTime = idleTimeBase;
    // The idle length varies in tenths of the range: with base 2, range 3 and a draw of 4 it is 2
    // + 3 * 0.4 = 3.2 seconds.
    if (idleTimeRange > 0) runIdleTime += idleTimeRange * static_cast<float>(engine::Random::Range(0, 10)) / 10.0f;
    animator->SetInteger(kActionId, 0);
  }
  SetEnabled(state != AniState::None);
  ExecuteEventState();
}

void AgAnimator::Step(engine::Animator& stepped) {
  // A step is ignored while the component is off, or when it comes from an animator that has since
  // been replaced.
  if (!isActiveAndEnabled() || animator != &stepped) return;
  fs += engine::Time::deltaTime();
  switch (state) {
    case AniState::Action: {
      const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
      normalizedTime = info.normalizedTime;
      // The action ends once past 90% of its motion, or earlier if the controller has left the
      // action state.
      if (!info.IsName(kActionState) || normalizedTime > kActionEnd) SetState(AniState::Idle);
      break;
    }
    case AniState::Idle:
      if (fs >= runIdleTime) SetState(AniState::Action);
      break;
    default:
      SetState(AniState::None);
      break;
  }
}

void AgAnimator::OnEnable() {
  if (!animator) return;
  if (state == AniState::Action && normalizedTime > 0) {
    // The animator starts over when its object comes back, its parameters too: the action
    // resumes with the motion it had.
    animator->SetInteger(kActionId, runActionId);
    animator->Play(kActionState, 0, normalizedTime);
  } else if (state == AniState::Idle) {
    // fs is kept while the component is off, so an idle interrupted after 1 of 3 seconds has 2
    // left.
    animator->SetInteger(kActionId, 0);
  }
}

void AgAnimator::AddEventState(EventState callback) {
  if (callback) eventStateList.push_back(std::move(callback));
}

// Removes one match, so a subscriber added twice stays on once. For a plain function, pass a copy
// of the EventState that was added; a newly made one has another serial and matches nothing.
void AgAnimator::RemoveEventState(const EventState& callback) {
  auto it = std::find(eventStateList.begin(), eventStateList.end(), callback);
  if (it != eventStateList.end()) eventStateList.erase(it);
}

void AgAnimator::ExecuteEventState() {
  engine::Ref<AgAnimator> self(this);
  // Iterating a copy lets subscribers add or remove entries during the round; one removed
  // meanwhile is still called this time. The reference check ends the round if a subscriber
  // destroys the component.
  const auto subscribers = eventStateList;
  for (const EventState& callback : subscribers) {
    if (!self) return;
    callback(*this);
  }
}

CARDSTEAD_REGISTER(engine::Register<AgAnimator>("AgAnimator")
                       .Field("animator", &AgAnimator::animator)
                       .Field("idleTimeBase", &AgAnimator::idleTimeBase)
                       .Field("idleTimeRange", &AgAnimator::idleTimeRange)
                       .Field("actionIdBase", &AgAnimator::actionIdBase)
                       .Field("actionIdRange", &AgAnimator::actionIdRange));

}  // namespace cardstead

/*
 * Runs coroutines step by step on behalf of components. Start moves a coroutine frame into a
 * shared RoutineState and runs it to its first suspension; the awaiters record what it waits for,
 * and the two phase calls resume those whose wait is met. A routine that waits on another is woken
 * by End instead. Resume is the one place that steps a frame, and End releases it once the routine
 * is over. Ended states stay in the list until Sweep.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

struct RoutineState {
  enum class Wait { None, NextFrame, EndOfFrame, Scaled, Real, Predicate, Routine };

  Routine::Handle handle;
  Component* owner = nullptr;
  // Shared so that alive can still be read after the owner is gone; owner must not be followed
  // before that check.
  std::shared_ptr<Life> ownerLife;
  RoutineState* parent = nullptr;  // a child routine ends with the routine that waits on it
  Wait wait = Wait::None;
  double until = 0;
  int64_t frame = 0;
  std::function<bool()> predicate;
  std::vector<std::weak_ptr<RoutineState>> waiters;
  // Lets End skip the scan of all states for routines that never awaited a child.
  bool hasChild = false;
  bool running = false;
  bool finished = false;
  bool stopped = false;

  bool over() const { return finished || stopped; }
  void Suspend(Wait w) {
    wait = w;
    // The frame number keeps a wait begun in frame 10 from being met before frame 11, even for
    // zero seconds. End-of-frame waits ignore it and can be met in the same frame.
    frame = Time::frameCount();
  }
};

namespace {
RoutineScheduler*& CurrentRoutineScheduler() {
  static RoutineScheduler* current = nullptr;
  return current;
}
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
}  // namespace

// Staying suspended at the end keeps the frame alive, so Resume can ask done() and End can destroy
// it.
std::suspend_always Routine::promise_type::final_suspend() noexcept { return {}; }

// The error is logged and goes no further: the routine then counts as finished and its waiters go
// on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an error: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown error");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle waiting) {
  RoutineScheduler* scheduler = RoutineScheduler::current();
  auto& parent = waiting.promise().state;
  if (!scheduler || !handle_) return false;
  // Release hands the frame to the scheduler, so this Routine no longer destroys it.
  auto child = scheduler->Adopt(parent->owner, Release(), parent.get());
  child->waiters.push_back(parent);
  parent->Suspend(RoutineState::Wait::Routine);
  // The child takes its first step at once. The parent is still marked running, so a child that
  // ends in that step does not resume it through End; returning false lets the parent continue
  // instead.
  scheduler->Resume(child);
  if (child->over()) {
    parent->wait = RoutineState::Wait::None;
    return false;
  }
  return true;
}

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && !s->over();
}

void RoutineHandle::Stop() const {
  auto s = state_.lock();
  if (s && RoutineScheduler::current()) RoutineScheduler::current()->Stop(*s);
}

void RoutineHandle::await_suspend(Routine::Handle waiting) const {
  auto& me = waiting.promise().state;
  // Joins as a waiter without becoming a parent, so stopping the waiting routine leaves the
  // awaited one running.
  if (auto s = state_.lock()) s->waiters.push_back(me);
  me->Suspend(RoutineState::Wait::Routine);
}

void NextFrame::await_suspend(Routine::Handle h) const { StateOf(h).Suspend(RoutineState::Wait::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle h) const { StateOf(h).Suspend(RoutineState::Wait::EndOfFrame); }
void Seconds::await_suspend(Routine::Handle h) const {
  auto& s = StateOf(h);
  s.Suspend(RoutineState::Wait::Scaled);
  s.until = Time::timeAsDouble() + seconds;
}
void RealSeconds::await_suspend(Routine::Handle h) const {
  auto& s = StateOf(h);
  s.Suspend(RoutineState::Wait::Real);
  s.until = Time::realtimeAsDouble() + seconds;
}
void Until::await_suspend(Routine::Handle h) const {
  auto& s = StateOf(h);
  s.Suspend(RoutineState::Wait::Predicate);
  s.predicate = predicate;
}

RoutineScheduler::RoutineScheduler() : previous_(CurrentRoutineScheduler()) { CurrentRoutineScheduler() = this; }

RoutineScheduler::~RoutineScheduler() {
  // Frames are destroyed directly and not through End, so no waiter is resumed during shutdown.
  for (auto& s : states_)
    if (s->handle) s->handle.destroy();
  if (CurrentRoutineScheduler() == this) CurrentRoutineScheduler() = previous_;
}

RoutineScheduler* RoutineScheduler::current() { return CurrentRoutineScheduler(); }

std::shared_ptr<RoutineState> RoutineScheduler::Adopt(Component* owner, Routine::Handle h, RoutineState* parent) {
  auto state = std::make_shared<RoutineState>();
  state->handle = h;
  state->owner = owner;
  state->ownerLife = owner ? owner->life() : nullptr;
  state->parent = parent;
  if (parent) parent->hasChild = true;
  h.promise().state = state;
  if (owner) ++owner->routineCount_;
  states_.push_back(state);
  return state;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto state = Adopt(owner, h, nullptr);
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->over() || state->running) return;
  state->wait = RoutineState::Wait::None;
  // The mark blocks nested resumes and makes Stop leave the frame alone while it executes; the
  // check after the step then ends it.
  state->running = true;
  state->handle.resume();
  state->running = false;
  if (state->handle.done()) state->finished = true;
  if (!state->over()) return;
  End(*state);
}

// Releases the frame of a routine that finished or was stopped, ends its children and wakes
// whoever waits on it.
void RoutineScheduler::End(RoutineState& state) {
  state.handle.destroy();
  state.handle = {};
  if (state.ownerLife && state.ownerLife->alive) --state.owner->routineCount_;
  // Goes by index and copies the pointer, since stopping a child may wake routines that add states
  // and move the vector's storage.
  for (size_t i = 0; state.hasChild && i < states_.size(); ++i) {
    auto child = states_[i];
    if (child->parent == &state && !child->over()) Stop(*child);
  }
  auto waiters = std::move(state.waiters);
  // A parent stopped before its child is still among the child's waiters, but Resume turns it away
  // because it is over.
  for (auto& weak : waiters)
    if (auto w = weak.lock(); w && !w->running && w->wait == RoutineState::Wait::Routine) Resume(w);
}

void RoutineScheduler::Stop(RoutineState& state) {
  if (state.over()) return;
  // Set before End, so a second Stop reached while the frame's locals are destroyed returns at
  // once.
  state.stopped = true;
  if (!state.running) End(state);  // a running one ends when its current step suspends
}

void RoutineScheduler::StopAll(const Component* owner) {
  if (!owner || owner->routineCount_ == 0) return;
  // The size is read anew each turn, so routines the owner starts while others are being stopped
  // are stopped too.
  for (size_t i = 0; i < states_.size(); ++i) {
    auto s = states_[i];
    if (s->owner == owner && !s->over()) Stop(*s);
  }
}

void RoutineScheduler::RunPhase(bool endOfFrame) {
  using Wait = RoutineState::Wait;
  const int64_t now = Time::frameCount();
  // Fixed before the loop: a routine started during this phase has already had its first step from
  // Start.
  const size_t count = states_.size();
  for (size_t i = 0; i < count; ++i) {
    auto s = states_[i];
    if (s->over() || s->running) continue;
    // A routine without an owner is treated like one whose owner has died.
    if (!s->ownerLife || !s->ownerLife->alive) {
      Stop(*s);
      continue;
    }
    bool ready = false;
    const bool later = s->frame < now;
    switch (s->wait) {
      case Wait::EndOfFrame: ready = endOfFrame; break;
      case Wait::NextFrame: ready = !endOfFrame && later; break;
      case Wait::Scaled: ready = !endOfFrame && later && Time::timeAsDouble() >= s->until; break;
      case Wait::Real: ready = !endOfFrame && later && Time::realtimeAsDouble() >= s->until; break;
      case Wait::Predicate:
        if (!endOfFrame && later) {
          try {
            ready = s->predicate();
          } catch (const std::exception& e) {
            Log::Error(std::string("routine wait failed: ") + e.what());
            // Stopping it wakes its waiters, and ready stays false, so it is not resumed below.
            Stop(*s);
          }
        }
        break;
      case Wait::None:
      case Wait::Routine: break;
    }
    if (ready) Resume(s);
  }
  Sweep();
}

void RoutineScheduler::RunFramePhase() { RunPhase(false); }
void RoutineScheduler::RunEndOfFramePhase() { RunPhase(true); }

void RoutineScheduler::Sweep() {
  // States are erased only here, after the phase loop, so the indexes used there and in End and
  // StopAll stay valid.
  std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->over() && !s->running; });
}

size_t RoutineScheduler::pending() const {
  return static_cast<size_t>(std::count_if(states_.begin(), states_.end(), [](auto& s) { return !s->over(); }));
}

}  // namespace engine

/*
 * Passes handle calls on to shared tween states and steps those states once per frame. Handles
 * keep weak references, so a call on a killed or freed tween falls through, while the manager's
 * lists keep top-level tweens alive. New tweens wait in added_, move to active_ at the next Update
 * and leave both lists in Sweep once they are killed or taken over by a sequence. depth_ counts
 * the passes under way, so entries are not erased while a loop is still indexing them.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/tween_core.h"

namespace engine {
namespace {

// Returns a reference so that the manager's constructor and destructor can assign through it. The
// local static is set up on first use, whatever the order of static initialisation.
TweenManager*& CurrentTweenManager() {
  static TweenManager* current = nullptr;
  return current;
}

// Holds the tween for the length of one operation, so callbacks that kill it cannot free it.
std::shared_ptr<TweenCore> Lock(const std::weak_ptr<TweenCore>& weak) {
  auto core = weak.lock();
  // A killed tween can stay in the manager's lists until the next Sweep, so a successful lock
  // alone does not mean it is alive.
  if (core && core->killed()) core.reset();
  return core;
}

}  // namespace

// --- Tween handle -------------------------------------------------------------------------

TweenCore* Tween::Live() const {
  TweenCore* core = Core();
  return core && !core->killed() ? core : nullptr;
}
// The temporary share ends here, so the pointer keeps nothing alive. Killed tweens are still
// returned, because handle equality compares identity, not liveness.
TweenCore* Tween::Core() const { return core_.lock().get(); }

// Returns the handle even when the tween is dead, so a chain of setters needs no checks in
// between. The other setters follow the same pattern.
Tween& Tween::SetEase(Ease ease) {
  if (auto c = Lock(core_)) c->SetEase(ease);
  return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
  if (auto c = Lock(core_)) c->SetEase(std::move(curve));
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (auto c = Lock(core_)) c->SetDelay(seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = Lock(core_)) c->SetLoops(loops, type);
  return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
  if (auto c = Lock(core_)) c->SetUnscaled(unscaled);
  return *this;
}
Tween& Tween::SetTarget(const Object* target) {
  if (auto c = Lock(core_)) c->SetTarget(target);
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto c = Lock(core_)) c->SetAutoKill(autoKill);
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (auto c = Lock(core_)) c->SetRelative(relative);
  return *this;
}
Tween& Tween::From() {
  if (auto c = Lock(core_)) c->SetFrom();
  return *this;
}
// Each event has one slot, so a second call replaces the earlier callback.
Tween& Tween::OnStart(TweenCallback callback) {
  if (auto c = Lock(core_)) c->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(TweenCallback callback) {
  if (auto c = Lock(core_)) c->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(TweenCallback callback) {
  if (auto c = Lock(core_)) c->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(TweenCallback callback) {
  if (auto c = Lock(core_)) c->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(TweenCallback callback) {
  if (auto c = Lock(core_)) c->onKill = std::move(callback);
  return *this;
}

void Tween::Pause() const {
  if (auto c = Lock(core_)) c->Pause();
}
void Tween::Play() const {
  if (auto c = Lock(core_)) c->Play();
}
void Tween::Restart() const {
  if (auto c = Lock(core_)) c->Restart();
}
void Tween::Complete() const {
  if (auto c = Lock(core_)) c->Complete();
}
// The locked share matters here: onKill may call the manager, whose Sweep would otherwise free
// this tween while its own callback is running.
void Tween::Kill(bool complete) const {
  if (auto c = Lock(core_)) c->Kill(complete);
}
void Tween::Goto(float time) const {
  if (auto c = Lock(core_)) c->Goto(time);
}

bool Tween::IsActive() const { return Lock(core_) != nullptr; }
bool Tween::IsPlaying() const {
  auto c = Lock(core_);
  return c && c->playing();
}
bool Tween::IsComplete() const {
  auto c = Lock(core_);
  return c && c->complete();
}
float Tween::Duration(bool includeLoops) const {
  auto c = Lock(core_);
  if (!c) return 0;
  return static_cast<float>(includeLoops ? c->fullDuration() : c->duration());
}
float Tween::Elapsed(bool includeLoops) const {
  auto c = Lock(core_);
  return c ? static_cast<float>(c->elapsed(includeLoops)) : 0;
}
// With 3 loops of 2 s, 1.5 s in gives 0.25 over all loops and 0.75 of the current one. An endless
// tween has no whole length, so it answers for its current loop.
float Tween::ElapsedPercentage(bool includeLoops) const {
  auto c = Lock(core_);
  if (!c) return 0;
  const bool whole = includeLoops && !c->infinite();
  const double length = whole ? c->fullDuration() : c->duration();
  // A zero length cannot be divided by, so progress is 0 until the tween completes and 1 after.
  if (length <= 0) return c->complete() ? 1 : 0;
  return static_cast<float>(std::clamp(c->elapsed(whole) / length, 0.0, 1.0));
}

// --- Sequence handle ----------------------------------------------------------------------

SequenceCore* Sequence::LiveSequence() const { return static_cast<SequenceCore*>(Live()); }

// Both tweens are held for the call, and nothing is added unless both are alive. The child starts
// at the present end of the timeline.
Sequence& Sequence::Append(Tween tween) {
  auto self = Lock(core_);
  auto child = Lock(tween.core_);
  if (self && child) {
    auto* seq = static_cast<SequenceCore*>(self.get());
    seq->Add(seq->end(), child, true);
  }
  return *this;
}
// On an empty sequence lastAppendAt is 0, so the child starts with the sequence.
Sequence& Sequence::Join(Tween tween) {
  auto self = Lock(core_);
  auto child = Lock(tween.core_);
  if (self && child) {
    auto* seq = static_cast<SequenceCore*>(self.get());
    seq->Add(seq->lastAppendAt(), child, false);
  }
  return *this;
}
Sequence& Sequence::Insert(float atTime, Tween tween) {
  auto self = Lock(core_);
  auto child = Lock(tween.core_);
  if (self && child) static_cast<SequenceCore*>(self.get())->Add(atTime, child, false);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* seq = LiveSequence()) seq->AddInterval(seconds);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* seq = LiveSequence()) seq->Prepend(seconds);
  return *this;
}
// Intervals count towards the end: after 2 s of tweens and a 0.5 s interval, the callback sits at
// 2.5 s.
Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (auto* seq = LiveSequence()) seq->AddCallback(seq->end(), std::move(callback));
  return *this;
}
Sequence& Sequence::InsertCallback(float atTime, TweenCallback callback) {
  if (auto* seq = LiveSequence()) seq->AddCallback(atTime, std::move(callback));
  return *this;
}

// --- Manager ------------------------------------------------------------------------------

TweenManager::TweenManager() : previous_(CurrentTweenManager()) { CurrentTweenManager() = this; }

// previous_ is a plain pointer, so nested managers must be destroyed in reverse order of
// construction.
TweenManager::~TweenManager() {
  if (CurrentTweenManager() == this) CurrentTweenManager() = previous_;
}

TweenManager* TweenManager::current() { return CurrentTweenManager(); }

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
  if (!core) return {};
  // The handle is made before the move below empties core.
  Tween handle(core);
  added_.push_back(std::move(core));
  return handle;
}

Sequence TweenManager::AddSequence() {
  auto core = std::make_shared<SequenceCore>();
  Sequence handle(core);
  added_.push_back(std::move(core));
  return handle;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  // Raised so that a KillAll or Kill made from a callback cannot sweep active_ while the loop
  // holds a raw pointer into it.
  ++depth_;
  // Moved before stepping, so a new tween advances by this frame's full delta.
  for (auto& core : added_) active_.push_back(std::move(core));
  added_.clear();
  // Callbacks may add tweens (to added_) and kill them (a flag), never reshape active_.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* core = active_[i].get();
    // A child moves only through its sequence; stepping it here as well would advance it twice.
    if (core->killed() || core->parent()) continue;
    try {
      // Endless tweens step normally even in instant mode, since Complete would cut them off at
      // their current loop.
      if (instant_ && !core->infinite())
        core->Complete();
      else
        core->Step(core->unscaled() ? unscaledDelta : scaledDelta);
    } catch (const std::exception& e) {
      // Callback errors are caught in Invoke, so this mainly concerns getters and setters. The
      // failing tween dies without onKill and the rest of the list still runs.
      Log::Error(std::string("tween stopped by an error: ") + e.what());
      core->KillSilently();
    } catch (...) {
      Log::Error("tween stopped by an unknown error");
      core->KillSilently();
    }
  }
  // Must come before Sweep, which does nothing while depth_ is above 0.
  --depth_;
  Sweep();
}

// Paused tweens count too, as do completed ones kept by SetAutoKill(false) and new ones still
// waiting for their first Update.
size_t TweenManager::pending() const {
  auto live = [](const std::shared_ptr<TweenCore>& c) { return c && !c->killed() && !c->parent(); };
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), live) +
                             std::count_if(added_.begin(), added_.end(), live));
}

template <class F>
void TweenManager::ForEachTopLevel(F&& f) {
  ++depth_;
  // Only the tweens there now; ones made by callbacks meanwhile are left alone.
  const size_t active = active_.size(), added = added_.size();
  for (size_t i = 0; i < active + added; ++i) {
    // The two lists are indexed as one: with 2 active and 3 added, i = 3 reads added_[1]. The
    // copied share keeps the tween valid even if a callback makes added_ grow and reallocate.
    std::shared_ptr<TweenCore> core = i < active ? active_[i] : added_[i - active];
    if (core && !core->killed() && !core->parent()) f(*core);
  }
  --depth_;
  Sweep();
}

void TweenManager::KillAll(bool complete) {
  ForEachTopLevel([&](TweenCore& core) { core.Kill(complete); });
}

// Goes through KillTarget rather than Kill, so a sequence that is not tagged itself can still look
// for the target among its children.
void TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return;
  ForEachTopLevel([&](TweenCore& core) { core.KillTarget(target, complete); });
}

// In nested passes only the outermost one, back at depth 0, erases anything. Adopted tweens can be
// dropped because the sequence's items hold their own shares.
void TweenManager::Sweep() {
  if (depth_ > 0) return;
  auto gone = [](const std::shared_ptr<TweenCore>& c) { return !c || c->killed() || c->parent(); };
  std::erase_if(active_, gone);
  std::erase_if(added_, gone);
}

}  // namespace engine

/*
 * Moves one tween's playhead and turns its position into loops, shown values and callbacks. Step,
 * Goto and Complete go through MoveTo, which clamps the position and picks Forward or Backward;
 * Forward waits out the delay, reads the start values once and lets Walk play loop by loop until
 * Finish. While busy_ is set, Complete and a completing Kill are noted for later, but Restart and
 * Goto are refused. Callbacks and setters can kill the tween midway, so killed_ is checked again
 * after them.
 */
#include "engine/core/tween_core.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
// Marks a tween as inside MoveTo for the duration of a scope, exceptions included.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
  // Clearing to false rather than to an earlier value works because MoveTo refuses to nest.
  ~BusyScope() { flag_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
};
}  // namespace

void TweenCore::SetLoops(int loops, LoopType type) {
  if (started_) return;
  // Any negative count means endless, and 0 becomes 1, so a tween plays at least once.
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
}

void TweenCore::SetTarget(const Object* target) {
  target_ = target;
  // The shared life record outlasts the object, so TargetDead never has to read through target_.
  targetLife_ = target ? target->life() : nullptr;
}

void TweenCore::Bind(const Object* owner) {
  if (!owner) return;
  ownerLife_ = owner->life();
  // A target set earlier is kept. ownerLife_ is separate, so retagging later does not undo the
  // binding.
  if (!target_) SetTarget(owner);
}

float TweenCore::EasedProgress(int loop, double loopTime) const {
  // A zero-length tween counts as fully played. Yoyo flips progress before easing, so the way back
  // retraces the same curve: 0.5 s into a 2 s loop is 0.25 on even loops and 0.75 on odd ones.
  float p = duration_ > 0 ? static_cast<float>(loopTime / duration_) : 1.0f;
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
  return useCurve_ ? curve_.Evaluate(p) : Evaluate(ease_, p);
}

double TweenCore::elapsed(bool includeLoops) const {
  if (!started_) return 0;
  if (!includeLoops) return loopTime_;
  // After a restart the playhead can be inside the delay again with started_ still set; the floor
  // keeps that at 0.
  return std::max(0.0, position_ - delay_);
}

// A throwing callback is reported and does not stop the tween. The callback is moved out while
// it runs, so it may safely replace itself.
void TweenCore::Invoke(TweenCallback& callback) {
  if (!callback) return;
  TweenCallback running = std::move(callback);
  // A moved-from std::function has an unspecified state, so it is emptied for the test below to
  // show whether the callback set a new one.
  callback = nullptr;
  try {
    running();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween callback failed: ") + e.what());
  } catch (...) {
    Log::Error("tween callback failed with an unknown error");
  }
  if (!callback) callback = std::move(running);
}

void TweenCore::Step(double dt) {
  if (killed_) return;
  // Checked before the pause test, so a paused tween also dies with its target.
  if (TargetDead()) return KillSilently();
  if (!playing_ || complete_) return;
  MoveTo(position_ + dt, TweenFire::All);
}

void TweenCore::MoveTo(double position, TweenFire fire) {
  if (killed_ || busy_) return;
  if (TargetDead()) return KillSilently();
  position = std::clamp(position, 0.0, EndPosition());
  {
    BusyScope busy(busy_);
    // Equality counts as forward, so a zero delta can still start a tween that has no delay.
    if (position >= position_)
      Forward(position, fire);
    else
      Backward(position, fire);
  }
  if (killed_) return;
  // Handled after the busy scope ends, or Kill and Complete would only postpone themselves again.
  // Kill(true) completes as well, so it covers both requests.
  if (killRequested_) {
    killRequested_ = completeRequested_ = false;
    Kill(true);
  } else if (completeRequested_) {
    completeRequested_ = false;
    Complete();
  }
}

void TweenCore::Forward(double position, TweenFire fire) {
  if (complete_ || (started_ && position <= position_)) return;
  const double from = position_;
  position_ = position;
  if (position + kEpsilon < delay_) return;
  // started_ survives a restart, so start values are read and onStart fires only once; passBegun_
  // is what lets the first pass begin again.
  if (!started_) {
    started_ = true;
    Begin();
    if (fire == TweenFire::All) Invoke(onStart);
    if (killed_) return;
  }
  if (!passBegun_) {
    passBegun_ = true;
    loop_ = 0;
    loopTime_ = 0;
    BeginPass(0);
    if (killed_) return;
  }
  // Only time past the delay is played: with a 1 s delay, moving from 0.9 to 1.1 plays 0.1 s.
  Walk(std::max(0.0, position - std::max(from, delay_)), fire);
}

// Plays `dt` seconds on from the current loop, one loop end at a time, so every loop's
// callbacks fire even when one frame spans several.
void TweenCore::Walk(double dt, TweenFire fire) {
  while (true) {
    const double remaining = duration_ - loopTime_;
    if (dt + kEpsilon < remaining) {
      loopTime_ += dt;
      Apply(loop_, loopTime_, fire);
      if (!killed_ && fire == TweenFire::All) Invoke(onUpdate);
      return;
    }
    // In a 1 s loop at 0.8, a step of 0.5 uses 0.2 to end the loop and carries 0.3 into the next.
    dt = std::max(0.0, dt - remaining);
    loopTime_ = duration_;
    Apply(loop_, loopTime_, fire);
    if (killed_) return;
    if (fire == TweenFire::All) Invoke(onUpdate);
    if (killed_) return;
    ++loop_;
    if (fire == TweenFire::All) Invoke(onStepComplete);
    if (killed_) return;
    if (!infinite() && loop_ >= loops_) return Finish(fire);
    loopTime_ = 0;
    BeginPass(loop_);
    if (killed_) return;
    // A zero-length loop that repeats forever advances one loop per move.
    if (duration_ <= kEpsilon && infinite()) return;
  }
}

void TweenCore::Finish(TweenFire fire) {
  // Set before onComplete, so the callback already sees a completed tween.
  complete_ = true;
  position_ = EndPosition();
  if (fire != TweenFire::None) Invoke(onComplete);
  // Sequence children are kept, since the sequence may rewind and play them again.
  if (!killed_ && autoKill_ && !parent_) Kill(false);
}

void TweenCore::Backward(double position, TweenFire fire) {
  position_ = position;
  if (!started_) return;
  // A finished tween rests at the end of its last loop.
  const int current = complete_ ? loop_ - 1 : loop_;
  complete_ = false;
  const double t = std::max(0.0, position - delay_);
  int loop = 0;
  double loopTime = 0;
  if (duration_ > kEpsilon) {
    loop = static_cast<int>(std::floor(t / duration_));
    // Rounding in the division could reach one loop too many.
    if (!infinite() && loop >= loops_) loop = loops_ - 1;
    loopTime = std::clamp(t - loop * duration_, 0.0, duration_);
  }
  passBegun_ = true;
  // The loops in between are skipped rather than played, so no callback fires for them.
  if (loop != current) {
    Reseek();
    fire = TweenFire::None;
  }
  loop_ = loop;
  loopTime_ = loopTime;
  Apply(loop, loopTime, fire);
  if (!killed_ && fire == TweenFire::All) Invoke(onUpdate);
}

void TweenCore::Complete() {
  if (killed_) return;
  if (busy_) {
    completeRequested_ = true;
    return;
  }
  if (complete_) return;
  if (TargetDead()) return KillSilently();
  // EndPosition must be finite to be a destination: at loop index 3, loops_ becomes 4 and stays
  // so.
  if (infinite()) loops_ = loop_ + 1;  // ends the loop under way
  MoveTo(EndPosition(), TweenFire::All);
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (TargetDead()) return KillSilently();
  if (complete && !complete_) {
    // Only a completing kill waits for the move to end; a plain one takes effect at once.
    if (busy_) {
      killRequested_ = true;
      return;
    }
    Complete();
    // Completing may already have killed the tween through autoKill_, and onKill must not fire
    // twice.
    if (killed_) return;
  }
  // Marked first, so a Kill from inside onKill returns at once.
  MarkKilled(false);
  Invoke(onKill);
}

void TweenCore::KillSilently() {
  if (!killed_) MarkKilled(true);
}

void TweenCore::MarkKilled(bool silently) {
  killed_ = true;
  playing_ = false;
  KillChildren(silently);
}

void TweenCore::KillTarget(const Object* target, bool complete) {
  // Without the null test, a null target would match every untagged tween.
  if (target && target_ == target) Kill(complete);
}

void TweenCore::ResetToStart() {
  if (TargetDead()) return KillSilently();
  // A tween that never started has no start value to show.
  if (started_) ShowStart();
  position_ = 0;
  loopTime_ = 0;
  loop_ = 0;
  complete_ = false;
  passBegun_ = false;
}

void TweenCore::Restart() {
  if (killed_) return;
  if (busy_) {
    Log::Warning("a tween cannot restart itself from its own callback");
    return;
  }
  ResetToStart();
  // Showing the start may have found the target dead, and a killed tween must not play.
  playing_ = !killed_;
}

void TweenCore::Goto(double time) {
  if (killed_) return;
  if (busy_) {
    Log::Warning("a tween cannot seek itself from its own callback");
    return;
  }
  MoveTo(delay_ + std::max(0.0, time), TweenFire::CompleteOnly);
}

}  // namespace engine

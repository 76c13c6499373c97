#pragma once
// The state behind Tween handles; only the tween files include this.
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/tween.h"

namespace engine {

// Which callbacks a move may fire: all of them, OnComplete only (seeking), or none.
enum class TweenFire { All, CompleteOnly, None };

class TweenCore {
 public:
  // Loop ends this close are reached: float frame deltas must add up to whole durations.
  static constexpr double kEpsilon = 1e-5;
  static constexpr double kInfinity = std::numeric_limits<double>::infinity();

  explicit TweenCore(double duration) : duration_(duration > 0 ? duration : 0) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings.
  void SetEase(Ease ease) { ease_ = ease, useCurve_ = false; }
  void SetEase(AnimationCurve curve) { curve_ = std::move(curve), useCurve_ = true; }
  void SetDelay(double seconds) { if (!started_) delay_ = seconds > 0 ? seconds : 0; }
  void SetLoops(int loops, LoopType type);
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
  void SetTarget(const Object* target);
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  void SetRelative(bool relative) { relative_ = relative; }
  void SetFrom() { from_ = true; }
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // Binds the tween to an object it reads and writes: it dies silently with it.
  void Bind(const Object* owner);

  // One frame of the manager's clock.
  void Step(double dt);
  // Moves the playhead to `position` seconds, delay included, firing what `fire` allows.
  void MoveTo(double position, TweenFire fire);
  void Complete();
  void Kill(bool complete);
  void KillSilently();
  void Restart();
  void Goto(double time);
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }
  // Kills this tween, or its children of a sequence, when tagged with `target`.
  virtual void KillTarget(const Object* target, bool complete);

  bool killed() const { return killed_; }
  bool started() const { return started_; }
  bool playing() const { return playing_ && !complete_ && !killed_; }
  bool complete() const { return complete_; }
  bool unscaled() const { return unscaled_; }
  bool infinite() const { return loops_ < 0; }
  const SequenceCore* parent() const { return parent_; }
  double delay() const { return delay_; }
  double duration() const { return duration_; }
  double fullDuration() const { return infinite() ? kInfinity : duration_ * loops_; }
  // The time a sequence gives this tween: delay and every loop (forever counts once).
  double span() const { return delay_ + duration_ * (loops_ > 0 ? loops_ : 1); }
  double elapsed(bool includeLoops) const;
  bool TargetDead() const {
    return (ownerLife_ && !ownerLife_->alive) || (targetLife_ && !targetLife_->alive);
  }

 protected:
  friend class SequenceCore;

  // Reads the start values, when the delay is over.
  virtual void Begin() {}
  // Shows loop `loop` at `loopTime` seconds into it.
  virtual void Apply(int loop, double loopTime, TweenFire fire) = 0;
  // A new loop begins (0 for the first).
  virtual void BeginPass(int /*loop*/) {}
  // The playhead jumps to another loop without playing through.
  virtual void Reseek() {}
  // Shows the start again, for Restart.
  virtual void ShowStart() = 0;
  virtual void KillChildren(bool /*silently*/) {}

  // Eased progress of loop `loop` at `loopTime`, played backwards on odd Yoyo loops.
  float EasedProgress(int loop, double loopTime) const;
  bool UsesLinearTime() const { return !useCurve_ && ease_ == Ease::Linear; }
  void Invoke(TweenCallback& callback);
  void ResetToStart();

  double duration_;
  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  AnimationCurve curve_;
  bool useCurve_ = false;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool relative_ = false;
  bool from_ = false;
  const Object* target_ = nullptr;
  std::shared_ptr<Life> ownerLife_;
  std::shared_ptr<Life> targetLife_;
  SequenceCore* parent_ = nullptr;

 private:
  double EndPosition() const { return infinite() ? kInfinity : delay_ + duration_ * loops_; }
  void Forward(double position, TweenFire fire);
  void Backward(double position, TweenFire fire);
  void Walk(double dt, TweenFire fire);
  void Finish(TweenFire fire);
  void MarkKilled(bool silently);

  double position_ = 0;  // seconds since the tween began, delay included
  double loopTime_ = 0;
  int loop_ = 0;         // loops completed; the current loop's index while playing
  bool started_ = false;
  bool passBegun_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  bool busy_ = false;  // inside MoveTo: re-entrant seeks wait or are refused
  bool completeRequested_ = false;
  bool killRequested_ = false;
};

// A tween of one value read and written through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration)
      : TweenCore(duration), get_(std::move(getter)), set_(std::move(setter)), param_(endValue) {}

 protected:
  void Begin() override {
    if (!get_) return;
    start_ = get_();
    end_ = relative_ ? start_ + param_ : param_;
    if (from_) std::swap(start_, end_);
  }
  void Apply(int loop, double loopTime, TweenFire) override { Show(loop, EasedProgress(loop, loopTime)); }
  void ShowStart() override { Show(0, EasedProgress(0, 0)); }

 private:
  void Show(int loop, float eased) {
    if (TargetDead()) return KillSilently();
    if (!set_) return;
    T a = start_, b = end_;
    if (loopType_ == LoopType::Incremental && loop > 0) {
      const T step = (end_ - start_) * static_cast<float>(loop);
      a = a + step;
      b = b + step;
    }
    set_(eased == 1 ? b : eased == 0 ? a : LerpUnclamped(a, b, eased));
  }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T param_;
  T start_{};
  T end_{};
};

// A timeline of child tweens and callbacks.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() : TweenCore(0) { ease_ = Ease::Linear; }

  // Adds a child at `at` seconds; false (and nothing changes) when it cannot be adopted.
  bool Add(double at, const std::shared_ptr<TweenCore>& child, bool isAppend);
  void AddCallback(double at, TweenCallback callback);
  void AddInterval(double seconds) { duration_ += seconds > 0 ? seconds : 0; }
  void Prepend(double seconds);
  double end() const { return duration_; }
  double lastAppendAt() const { return lastAppendAt_; }
  void KillTarget(const Object* target, bool complete) override;

 protected:
  void Apply(int loop, double loopTime, TweenFire fire) override;
  void BeginPass(int loop) override;
  void Reseek() override { Rewind(); }
  void ShowStart() override { Rewind(); }
  void KillChildren(bool silently) override;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    TweenCallback callback;
  };
  void Insert(Item item);
  void Drive(double from, double to, TweenFire fire);
  // Every started child back to its start, latest first so the earliest start value shows.
  void Rewind();

  std::vector<Item> items_;  // by time; fixed once the sequence starts
  double lastAppendAt_ = 0;
  double playhead_ = -kInfinity;  // sequence time last shown; -infinity before a pass begins
};

}  // namespace engine

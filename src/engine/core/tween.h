#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Transform;
class TweenCore;
class SequenceCore;

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop starts where the last one ended
};

using TweenCallback = std::function<void()>;

// What colour and fade tweens drive; renderers and widgets implement it.
class TweenColorTarget {
 public:
  virtual Color TweenColor() const = 0;
  virtual void SetTweenColor(Color color) = 0;

 protected:
  ~TweenColorTarget() = default;
};

// What size tweens drive.
class TweenSizeTarget {
 public:
  virtual Vector2 TweenSize() const = 0;
  virtual void SetTweenSize(Vector2 size) = 0;

 protected:
  ~TweenSizeTarget() = default;
};

// A handle to a running tween. Copies refer to the same tween; once the tween is killed every
// operation is a harmless no-op and the queries answer as for a dead tween.
// Setters are meant for a tween before it starts (the frame after it is made).
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // loops: how many times to play; -1 plays forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // With unscaled, the tween runs on unscaled time (through a time scale of 0).
  Tween& SetUpdate(bool unscaled);
  // Tags the tween for TweenManager::Kill; it is also killed silently when the target dies.
  Tween& SetTarget(const Object* target);
  // With autoKill (the default), a completed tween is removed; without, it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  // The end value becomes an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the end value to the value found at the start.
  Tween& From();

  Tween& OnStart(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnStepComplete(TweenCallback callback);
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);

  void Pause() const;
  void Play() const;
  // Back to the start (delay included) and playing.
  void Restart() const;
  // Jumps to the end and fires OnComplete; a tween that loops forever ends its current loop.
  void Complete() const;
  // With complete, first jumps to the end and fires OnComplete. OnKill fires either way.
  void Kill(bool complete = false) const;
  // Seeks to `time` seconds after the delay (loops included) without firing callbacks other
  // than OnComplete when it lands on the end.
  void Goto(float time) const;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds, delay excluded; infinity with loops included for a tween that loops forever.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;

  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return Core() == o.Core(); }

 protected:
  friend class TweenManager;
  friend class Sequence;
  explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}
  // The tween while it is alive, else null.
  TweenCore* Live() const;
  TweenCore* Core() const;

  std::weak_ptr<TweenCore> core_;
};

// Tweens played one after another or side by side on one timeline. Its children are driven by
// it alone; a child captures its start value when the playhead first reaches it. Children are
// added before the sequence starts; their delay, duration and loops are read when added, and
// one that loops forever plays once. Incremental loops of a sequence replay like Restart.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything so far.
  Sequence& Append(Tween tween);
  // At the start of the last appended tween.
  Sequence& Join(Tween tween);
  Sequence& Insert(float atTime, Tween tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float atTime, TweenCallback callback);

  Sequence& SetEase(Ease ease) { return Same(Tween::SetEase(ease)); }
  Sequence& SetEase(AnimationCurve curve) { return Same(Tween::SetEase(std::move(curve))); }
  Sequence& SetDelay(float seconds) { return Same(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Same(Tween::SetLoops(loops, type)); }
  Sequence& SetUpdate(bool unscaled) { return Same(Tween::SetUpdate(unscaled)); }
  Sequence& SetTarget(const Object* target) { return Same(Tween::SetTarget(target)); }
  Sequence& SetAutoKill(bool autoKill) { return Same(Tween::SetAutoKill(autoKill)); }
  Sequence& OnStart(TweenCallback c) { return Same(Tween::OnStart(std::move(c))); }
  Sequence& OnUpdate(TweenCallback c) { return Same(Tween::OnUpdate(std::move(c))); }
  Sequence& OnStepComplete(TweenCallback c) { return Same(Tween::OnStepComplete(std::move(c))); }
  Sequence& OnComplete(TweenCallback c) { return Same(Tween::OnComplete(std::move(c))); }
  Sequence& OnKill(TweenCallback c) { return Same(Tween::OnKill(std::move(c))); }

 private:
  friend class TweenManager;
  explicit Sequence(const std::shared_ptr<TweenCore>& core) : Tween(core) {}
  SequenceCore* LiveSequence() const;
  Sequence& Same(Tween&) { return *this; }
};

// Runs every tween of one engine; the frame loop calls Update once per frame.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager* current();

  // Tweens made since the last call start here; then every playing tween moves on.
  void Update(float scaledDelta, float unscaledDelta);
  // Live tweens not driven by a sequence.
  size_t pending() const;
  void KillAll(bool complete = false);
  // Kills every tween (or sequence child) tagged with or bound to `target`.
  void Kill(const Object* target, bool complete = false);

  // Takes a new tween; it starts with the next Update.
  Tween Add(std::shared_ptr<TweenCore> core);

  // Every tween that does not loop for ever completes at its first Update, callbacks and all:
  // for tests that look only at where things end up.
  static void SetInstant(bool instant) { instant_ = instant; }
  static bool instant() { return instant_; }
  Sequence AddSequence();

 private:
  template <class F>
  void ForEachTopLevel(F&& f);
  // Drops killed tweens and those a sequence took over, unless a pass over the lists is under way.
  void Sweep();

  std::vector<std::shared_ptr<TweenCore>> active_;
  std::vector<std::shared_ptr<TweenCore>> added_;  // made since the last Update
  int depth_ = 0;
  TweenManager* previous_;
  static inline bool instant_ = false;
};

// Making tweens on the current manager. With no manager they answer dead handles.
namespace Tweens {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);

// Transform tweens are bound to the transform's object: it is their target and they die
// silently with it.
Tween DOMove(Transform& transform, Vector3 endValue, float duration);
Tween DOMoveX(Transform& transform, float endValue, float duration);
Tween DOMoveY(Transform& transform, float endValue, float duration);
Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration);
Tween DOLocalMoveX(Transform& transform, float endValue, float duration);
Tween DOLocalMoveY(Transform& transform, float endValue, float duration);
Tween DOScale(Transform& transform, Vector3 endValue, float duration);
Tween DOScale(Transform& transform, float endValue, float duration);
// Euler angles in degrees, interpolated as numbers (no wrapping to the short way round).
Tween DORotate(Transform& transform, Vector3 endValue, float duration);
Tween DOLocalRotate(Transform& transform, Vector3 endValue, float duration);

// When the target is also an Object, the tween is bound to it.
Tween DOFade(TweenColorTarget& target, float endAlpha, float duration);
Tween DOColor(TweenColorTarget& target, Color endValue, float duration);
Tween DOSize(TweenSizeTarget& target, Vector2 endValue, float duration);

engine::Sequence Sequence();

// The current manager's Kill and KillAll; nothing without a manager.
void Kill(const Object* target, bool complete = false);
void KillAll(bool complete = false);

}  // namespace Tweens

}  // namespace engine

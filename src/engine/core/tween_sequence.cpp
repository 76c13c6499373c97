/*
 * Keeps child tweens and callbacks in one list sorted by time and plays them from a single
 * playhead. Add, AddCallback and Prepend fill the list and stretch duration_, and change nothing
 * once the sequence has started. BeginPass readies the playhead for a loop, Apply turns loop time
 * into local time, and Drive walks the list from the old playhead to the new one.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/tween_core.h"

namespace engine {

bool SequenceCore::Add(double at, const std::shared_ptr<TweenCore>& child, bool isAppend) {
  if (started()) {
    Log::Warning("a sequence takes no more tweens once it has started");
    return false;
  }
  if (!child || child->killed_ || child->parent_ || child->started_ || child.get() == this) return false;
  // Refusing an ancestor keeps the parent links a tree, so no sequence can end up driving itself.
  for (const SequenceCore* p = parent_; p; p = p->parent_)
    if (p == child.get()) return false;
  child->parent_ = this;
  if (child->loops_ < 0) {
    Log::Warning("a tween that loops forever plays once inside a sequence");
    child->loops_ = 1;
  }
  at = std::max(0.0, at);
  Insert({at, child, {}});
  // A child of span 2 added at 3 stretches a 4 second sequence to 5; one that ends sooner leaves
  // the length alone.
  duration_ = std::max(duration_, at + child->span());
  if (isAppend) lastAppendAt_ = at;
  return true;
}

void SequenceCore::AddCallback(double at, TweenCallback callback) {
  if (started()) {
    Log::Warning("a sequence takes no more callbacks once it has started");
    return;
  }
  if (!callback) return;
  at = std::max(0.0, at);
  Insert({at, nullptr, std::move(callback)});
  duration_ = std::max(duration_, at);
}

void SequenceCore::Prepend(double seconds) {
  if (started() || seconds <= 0) return;
  for (Item& item : items_) item.at += seconds;
  lastAppendAt_ += seconds;
  duration_ += seconds;
}

void SequenceCore::Insert(Item item) {
  // An equal time goes after those already there, so items of one moment keep the order they were
  // added in: a 1 put into 0, 1, 2 lands at index 2.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.at,
                             [](double t, const Item& i) { return t < i.at; });
  items_.insert(at, std::move(item));
}

void SequenceCore::Apply(int loop, double loopTime, TweenFire fire) {
  // With duration 4 and loopTime 1, an odd Yoyo loop gives 3.
  double local = loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - loopTime : loopTime;
  if (!UsesLinearTime() && duration_ > 0) local = EasedProgress(loop, loopTime) * duration_;
  const double from = playhead_;
  // Stored before Drive, whose callbacks may set the playhead anew; storing it afterwards would
  // undo that.
  playhead_ = local;
  Drive(from, local, fire);
}

void SequenceCore::BeginPass(int loop) {
  // Yoyo turns round where the last pass ended; other loops replay from a rewound start.
  if (loop > 0 && loopType_ == LoopType::Yoyo) return;
  if (loop > 0) Rewind();
  // Below any item's time, so an item at 0 passes from < item.at on the first step.
  playhead_ = -kInfinity;
}

// Callbacks fire when the playhead crosses them: (from, to] going forward, [to, from) going
// back, so one at a turning point fires once. Children go in time order (reversed going back),
// so a later child reads its start value after the earlier ones have ended.
void SequenceCore::Drive(double from, double to, TweenFire fire) {
  const TweenFire childFire = fire == TweenFire::All ? TweenFire::All : TweenFire::None;
  const bool callbacks = fire == TweenFire::All;
  if (to > from) {
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      if (!item.tween) {
        if (callbacks && from < item.at && item.at <= to) Invoke(item.callback);
      } else if (to >= item.at && !item.tween->killed_) {
        item.tween->MoveTo(to - item.at, childFire);
      }
      if (killed_) return;
    }
  } else if (to < from) {
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      if (!item.tween) {
        if (callbacks && to <= item.at && item.at < from) Invoke(item.callback);
      } else if (from > item.at && item.tween->started_ && !item.tween->killed_) {
        // A child that starts after the new time goes back to its own 0: moving to 1 with the
        // child at 3 gives 0, not -2.
        item.tween->MoveTo(std::max(0.0, to - item.at), childFire);
      }
      if (killed_) return;
    }
  }
}

void SequenceCore::Rewind() {
  // Last first, so where two children drive one property the earlier one is reset last and its
  // start value stays.
  for (size_t i = items_.size(); i-- > 0;) {
    TweenCore* child = items_[i].tween.get();
    if (child && !child->killed_ && child->started_) child->ResetToStart();
  }
  playhead_ = -kInfinity;
}

void SequenceCore::KillChildren(bool silently) {
  for (Item& item : items_) {
    TweenCore* child = item.tween.get();
    if (!child || child->killed_) continue;
    if (silently)
      child->KillSilently();
    else
      child->Kill(false);
  }
}

void SequenceCore::KillTarget(const Object* target, bool complete) {
  if (!target) return;
  if (target_ == target) return Kill(complete);
  for (Item& item : items_)
    if (item.tween && !item.tween->killed_) item.tween->KillTarget(target, complete);
}

}  // namespace engine

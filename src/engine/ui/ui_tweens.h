#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/easing.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

// A tween as a component: while enabled it moves its factor 0 -> 1 (forward) or 1 -> 0
// (reverse) over `duration` after `delay`, shaped by the curve or the ease, and applies it.
// A Once tween switches itself off at the end and tells onFinished.
class UITweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  float duration = 1;
  float delay = 0;
  Style style = Style::Once;
  Ease ease = Ease::Linear;
  std::optional<AnimationCurve> curve;  // wins over the ease when set
  bool ignoreTimeScale = true;
  int tweenGroup = 0;
  std::vector<std::function<void()>> onFinished;

  float tweenFactor() const { return factor_; }
  bool forward() const { return amountPerDelta_ >= 0; }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Plays from where it stands towards the end of that direction.
  void Play(bool forward);
  void Toggle() { Play(!forward()); }
  // Back to the start of the current direction, delay included; nothing is applied yet.
  void ResetToBeginning();
  // Applies the shaped value of a factor at once.
  void Sample(float factor, bool isFinished);

  // Adds (or reuses) a tween of type T on the object and plays it forward from the start.
  template <class T>
  static T* Begin(GameObject* go, float duration) {
    T* t = go->GetComponent<T>();
    if (!t) t = go->AddComponent<T>();
    t->duration = duration;
    t->style = Style::Once;
    t->amountPerDelta_ = 1;
    t->ResetToBeginning();
    t->SetEnabled(true);
    return t;
  }

 protected:
  // The shaped factor, 0 = from, 1 = to.
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  void Update() override;

 private:
  float factor_ = 0;
  float amountPerDelta_ = 1;  // direction only; the speed comes from the duration
  float delayLeft_ = -1;      // < 0: the delay of this play is not armed yet
  bool started_ = false;
};

// Fades the widget (or else the panel) on the same object.
class TweenAlpha : public UITweener {
 public:
  float from = 1, to = 1;
  float value() const;
  void SetValue(float a);
  static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

 protected:
  void OnUpdate(float f, bool) override { SetValue(Mathf::LerpUnclamped(from, to, f)); }
};

// Tints the widget on the same object.
class TweenColor : public UITweener {
 public:
  Color from = Color::white(), to = Color::white();
  Color value() const;
  void SetValue(Color c);
  static TweenColor* Begin(GameObject* go, float duration, Color color);

 protected:
  void OnUpdate(float f, bool) override { SetValue(LerpUnclamped(from, to, f)); }
};

// Scales the object.
class TweenScale : public UITweener {
 public:
  Vector3 from = Vector3::one(), to = Vector3::one();
  static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);

 protected:
  void OnUpdate(float f, bool) override { transform().SetLocalScale(LerpUnclamped(from, to, f)); }
};

// Moves the object, in its parent's space or in world space.
class TweenPosition : public UITweener {
 public:
  Vector3 from, to;
  bool worldSpace = false;
  Vector3 value() const { return worldSpace ? transform().position() : transform().localPosition(); }
  void SetValue(Vector3 p);
  static TweenPosition* Begin(GameObject* go, float duration, Vector3 position, bool worldSpace = false);

 protected:
  void OnUpdate(float f, bool) override { SetValue(LerpUnclamped(from, to, f)); }
};

}  // namespace engine

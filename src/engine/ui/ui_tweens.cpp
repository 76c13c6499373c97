/*
 * Moves a value between two ends over time and applies it to the game object's components. Update
 * advances factor_ in the direction held by amountPerDelta_, Sample shapes it with the curve or
 * ease, and OnUpdate receives the result. Play enables the component; a Once tween that reaches
 * its end disables itself and then calls its listeners. The Begin functions start from the value
 * the object has now, and the registrations at the end expose fields and methods by name.
 */
#include "engine/ui/ui_tweens.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/ui_json.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace engine {

// Leaves factor_ alone, so a tween turned round at 0.3 runs back from 0.3. If it had already
// started, the delay is not waited out again.
void UITweener::Play(bool forwardDirection) {
  amountPerDelta_ = forwardDirection ? 1.0f : -1.0f;
  if (!started_) delayLeft_ = -1;
  SetEnabled(true);
}

// Rewinds to the end the current direction starts from and makes the delay apply again. Nothing is
// sampled, so this call does not itself move the target, nor does it enable the tween.
void UITweener::ResetToBeginning() {
  started_ = false;
  delayLeft_ = -1;
  factor_ = forward() ? 0.0f : 1.0f;
}

// A non-empty curve takes precedence over `ease`. Only the input is clamped; the shaped value is
// passed on as it comes.
void UITweener::Sample(float factor, bool isFinished) {
  const float t = Mathf::Clamp01(factor);
  const float shaped = curve && !curve->empty() ? curve->Evaluate(t) : Evaluate(ease, t);
  OnUpdate(shaped, isFinished);
}

// Applies the final value at once, skipping the delay. Unlike the finish in Update, it does not
// call the onFinished listeners.
void UITweener::JumpToEnd() {
  factor_ = forward() ? 1.0f : 0.0f;
  Sample(factor_, true);
  started_ = false;
  SetEnabled(false);
}

namespace {
// A widget wins over other targets. Panels are passed over, so TweenColor leaves them alone, while
// TweenAlpha handles a panel itself through its alpha. Returns null if nothing on the object
// qualifies.
TweenColorTarget* ColorTargetOn(const GameObject* go) {
  if (auto* w = go->GetComponent<UIWidget>()) return w;
  for (auto& c : go->components())
    if (auto* t = dynamic_cast<TweenColorTarget*>(c.get()); t && !dynamic_cast<UIPanel*>(c.get())) return t;
  return nullptr;
}
}  // namespace

void UITweener::Update() {
  const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Runs during the delay too, since it comes before the early return. Loop and PingPong have no
  // end of their own and are left out.
  if (style == Style::Once) Time::MarkBusy();
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
  }
  // At duration 0.5 and dt 0.1 each update adds 0.2. A duration of zero or less takes a step big
  // enough to pass the end in one update.
  const float step = duration > 0 ? dt / duration : 1e9f;
  factor_ += amountPerDelta_ * step;
  if (style == Style::Loop) {
    // Keeps the overshoot: 1.25 becomes 0.25, and running backwards -0.25 becomes 0.75.
    if (factor_ > 1) factor_ -= std::floor(factor_);
    if (factor_ < 0) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1) {
      // Reflects the overshoot and turns round: 1.2 becomes 0.8 heading down, and below zero -0.2
      // becomes 0.2 heading up.
      factor_ = 1 - (factor_ - std::floor(factor_));
      amountPerDelta_ = -amountPerDelta_;
    } else if (factor_ < 0) {
      factor_ = -factor_ - std::floor(-factor_);
      amountPerDelta_ = -amountPerDelta_;
    }
  }
  const bool done = style == Style::Once && (duration <= 0 || (forward() ? factor_ >= 1 : factor_ <= 0));
  if (!done) {
    Sample(factor_, false);
    return;
  }
  // Drops the overshoot, so a later reverse play starts exactly from the end.
  factor_ = Mathf::Clamp01(factor_);
  Sample(factor_, true);
  started_ = false;
  // Must come before the listeners run; afterwards it would switch off a tween that a listener had
  // just restarted.
  SetEnabled(false);
  auto listeners = onFinished;  // a listener may start this tween again or add listeners
  for (auto& f : listeners)
    if (f) f();
}

float TweenAlpha::value() const {
  if (auto* w = GetComponent<UIWidget>()) return w->alpha();
  if (auto* p = GetComponent<UIPanel>()) return p->alpha;
  if (auto* t = ColorTargetOn(gameObject())) return t->TweenColor().a;
  return 1;
}

// Looks for its target in the same order as value(), widget, panel, then other colour targets, so
// reading and writing reach the same component. With none of them it does nothing.
void TweenAlpha::SetValue(float a) {
  if (auto* w = GetComponent<UIWidget>()) {
    w->SetAlpha(a);
  } else if (auto* p = GetComponent<UIPanel>()) {
    p->alpha = a;
  } else if (auto* t = ColorTargetOn(gameObject())) {
    Color c = t->TweenColor();
    c.a = a;
    t->SetTweenColor(c);
  }
}

// `from` is the alpha at this moment, so a fade begun halfway through another continues without a
// jump.
TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
  auto* t = UITweener::Begin<TweenAlpha>(go, duration);
  t->from = t->value();
  t->to = alpha;
  if (duration <= 0) t->JumpToEnd();
  return t;
}

Color TweenColor::value() const {
  auto* t = ColorTargetOn(gameObject());
  return t ? t->TweenColor() : Color::white();
}

void TweenColor::SetValue(Color c) {
  if (auto* t = ColorTargetOn(gameObject())) t->SetTweenColor(c);
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
  auto* t = UITweener::Begin<TweenColor>(go, duration);
  t->from = t->value();
  t->to = color;
  if (duration <= 0) t->JumpToEnd();
  return t;
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
  auto* t = UITweener::Begin<TweenScale>(go, duration);
  t->from = go->transform().localScale();
  t->to = scale;
  if (duration <= 0) t->JumpToEnd();
  return t;
}

void TweenPosition::SetValue(Vector3 p) {
  if (worldSpace) transform().SetPosition(p);
  else transform().SetLocalPosition(p);
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 position, bool worldSpace) {
  auto* t = UITweener::Begin<TweenPosition>(go, duration);
  // SetValue picks the space by this flag, so it is set before the start value is read.
  t->worldSpace = worldSpace;
  t->from = t->value();
  t->to = position;
  if (duration <= 0) t->JumpToEnd();
  return t;
}

namespace {
// Registers T with the fields and methods common to tweeners, then lets `more` add its own. JSON
// of the wrong type is skipped and the field keeps its value.
template <class T>
void RegisterTweener(const char* name, std::function<void(TypeRegistration<T>&)> more) {
  auto r = Register<T>(name);
  // Fields of the base go through code: a member pointer of the base does not name T's.
  r.Field("duration", [](T& t, const nlohmann::json& j) { if (j.is_number()) t.duration = j.get<float>(); })
      .Field("delay", [](T& t, const nlohmann::json& j) { if (j.is_number()) t.delay = j.get<float>(); })
      .Field("ignoreTimeScale", [](T& t, const nlohmann::json& j) { if (j.is_boolean()) t.ignoreTimeScale = j.get<bool>(); })
      .Field("tweenGroup", [](T& t, const nlohmann::json& j) { if (j.is_number_integer()) t.tweenGroup = j.get<int>(); })
      .Field("style", [](T& t, const nlohmann::json& j) { ui_json::ReadEnum(j, t.style, {"Once", "Loop", "PingPong"}); })
      .Field("ease", [](T& t, const nlohmann::json& j) {
        // An unknown ease name yields no value and leaves `ease` unchanged.
        if (auto e = j.is_string() ? ParseEase(j.get<std::string>()) : std::nullopt) t.ease = *e;
      })
      .Field("curve", [](T& t, const nlohmann::json& j) {
        // A failed conversion throws before the assignment, so the earlier curve survives and
        // loading goes on.
        try {
          t.curve = j.get<AnimationCurve>();
        } catch (const std::exception&) {
          Log::Warning("tween curve keeps its default");
        }
      })
      .Method("PlayForward", &T::PlayForward)
      .Method("PlayReverse", &T::PlayReverse)
      .Method("ResetToBeginning", &T::ResetToBeginning)
      .Method("Toggle", &T::Toggle);
  more(r);
}
}  // namespace

// `from` and `to` are registered per type because their own type differs: a float here, a colour
// or a vector in the others.
CARDSTEAD_REGISTER(RegisterTweener<TweenAlpha>("TweenAlpha", [](auto& r) {
  r.Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
}));
CARDSTEAD_REGISTER(RegisterTweener<TweenColor>("TweenColor", [](auto& r) {
  r.Field("from", &TweenColor::from).Field("to", &TweenColor::to);
}));
CARDSTEAD_REGISTER(RegisterTweener<TweenScale>("TweenScale", [](auto& r) {
  r.Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}));
CARDSTEAD_REGISTER(RegisterTweener<TweenPosition>("TweenPosition", [](auto& r) {
  r.Field("from", &TweenPosition::from).Field("to", &TweenPosition::to).Field("worldSpace", &TweenPosition::worldSpace);
}));

}  // namespace engine

namespace engine {
// Referenced from the root so this file's registrations are linked wherever the UI is.
void LinkUiTweens() {}
}  // namespace engine

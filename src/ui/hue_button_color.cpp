/*
 * Keeps two colours for a button, a resting one read from the object on waking and a held one
 * derived from it, and tweens the target to one or the other on press and release. SetDefaultColor
 * is where the pair is recomputed: waking and setColorMode both end there, and it snaps the target
 * to the resting colour without a visible tween.
 */
#include "ui/hue_button_color.h"

#include "engine/core/registry.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_tweens.h"

namespace cardstead {

void HueButtonColor::Awake() {
  // The target has to be settled first, because reading the colour ends in UpdateColor, which does
  // nothing without one.
  OnInit();
  SetCurrentDefaultColor();
}

void HueButtonColor::OnInit() {
  if (!tweenTarget) tweenTarget = gameObject();
}

engine::UIWidget* HueButtonColor::widget() {
  if (!widget_) widget_ = gameObject()->GetComponent<engine::UIWidget>();
  return widget_.get();
}

void HueButtonColor::SetCurrentDefaultColor() {
  // A widget on this object wins even when tweenTarget is another object; otherwise the target's
  // first tweenable component supplies the colour.
  if (engine::UIWidget* w = widget()) {
    SetDefaultColor(w->color);
    return;
  }
  if (!tweenTarget) return;
  for (auto& c : tweenTarget->components())
    if (auto* target = dynamic_cast<engine::TweenColorTarget*>(c.get())) {
      SetDefaultColor(target->TweenColor());
      return;
    }
}

void HueButtonColor::SetDefaultColor(engine::Color c) {
  defaultColor_ = c;
  // With `to` at 0.85, opaque white becomes (0.85, 0.85, 0.85, 1) in ColorRGB and (1, 1, 1, 0.85)
  // in ColorAlpha.
  pressColor_ = color_mode == ColorMode::ColorRGB ? engine::Color{c.r * to, c.g * to, c.b * to, c.a}
                                                  : engine::Color{c.r, c.g, c.b, c.a * to};
  UpdateColor(c, true);
}

void HueButtonColor::setColorMode(ColorMode mode) {
  color_mode = mode;
  SetDefaultColor(defaultColor_);
}

void HueButtonColor::OnPress(bool is_press) { UpdateColor(is_press ? pressColor_ : defaultColor_); }

void HueButtonColor::UpdateColor(engine::Color c, bool instant) {
  engine::GameObject* target = tweenTarget.get();
  if (!target) return;
  engine::TweenColor* tween = engine::TweenColor::Begin(target, duration, c);
  if (instant) {
    tween->JumpToEnd();
    tween->SetEnabled(false);
  }
}

namespace {
void ReadMode(HueButtonColor& h, const nlohmann::json& j) {
  // Takes the mode by name or by number; any other value leaves it as it was.
  if (j == "ColorAlpha" || j == 1) h.color_mode = HueButtonColor::ColorMode::ColorAlpha;
  else if (j == "ColorRGB" || j == 0) h.color_mode = HueButtonColor::ColorMode::ColorRGB;
}
}  // namespace

CARDSTEAD_REGISTER(engine::Register<HueButtonColor>("HueButtonColor")
                       .Field("duration", &HueButtonColor::duration)
                       .Field("to", &HueButtonColor::to)
                       .Field("tweenTarget", &HueButtonColor::tweenTarget)
                       .Field("color_mode", ReadMode));

}  // namespace cardstead

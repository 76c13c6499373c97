#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_widget.h"

namespace cardstead {

// Darkens (or fades) a button while it is held, by tweening the colour of `tweenTarget`.
class HueButtonColor : public engine::Component, public engine::UIEventHandler {
 public:
  enum class ColorMode { ColorRGB = 0, ColorAlpha = 1 };

  float duration = 0.15f;
  float to = 0.85f;
  ColorMode color_mode = ColorMode::ColorRGB;
  engine::Ref<engine::GameObject> tweenTarget;

  engine::Color defaultColor() const { return defaultColor_; }
  void setDefaultColor(engine::Color c) { defaultColor_ = c; }
  engine::Color pressColor() const { return pressColor_; }
  void setPressColor(engine::Color c) { pressColor_ = c; }
  ColorMode colorMode() const { return color_mode; }
  // Re-derives the held colour for the new mode.
  void setColorMode(ColorMode mode);

  void OnInit();
  void SetCurrentDefaultColor();
  void SetDefaultColor(engine::Color c);
  void UpdateColor(engine::Color c, bool instant = false);
  void OnPress(bool is_press) override;

 protected:
  void Awake() override;

 private:
  engine::UIWidget* widget();
  engine::Ref<engine::UIWidget> widget_;
  engine::Color defaultColor_ = engine::Color::white();
  engine::Color pressColor_ = engine::Color::white();
};

}  // namespace cardstead

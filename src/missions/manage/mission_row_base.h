#pragma once
#include <array>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

// What the DAILY and ACHIEVE rows share: one row template ("btn_reward", "btn_label",
// "ui_subject", "progress_label", "ui_progress"; the row's own sprite is its background), its
// colours, and the claim button's look. The button calls the row's own claim.
class UIMissionRowBase : public engine::Component {
 public:
  static const std::array<engine::Color, 2> bgColor;   // even rows, odd rows
  static const std::array<engine::Color, 2> btnColor;  // claimable, not

  engine::Ref<engine::UISprite> background, button, progress;
  engine::Ref<engine::Animation> buttonAni;
  engine::Ref<engine::UILabel> pointLabel, subject, progressLabel;

  virtual void OnClickRewardBtn() = 0;

 protected:
  // Finds the template's parts once and binds the button.
  void Find();
  void SetRowColor(int index);
  // Touch area on or off, the pulse stopped, the colour and its press tint.
  void SetButtonActive(bool active);
  // The bar at `shown` of `target` (full without a target) and the progress label's text.
  void SetProgress(int shown, int target, const std::string& text);

 private:
  bool found_ = false;
};

}  // namespace cardstead

#pragma once
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// What the challenge is, before the first entry (with the join button) and from the screen's
// help button. The answer is in popupParam.param, whatever the message: -1 signed out with a
// network, 0 may join, 1 closed or not every game at silver.
class UIPopupChallengeHelp : public UIPopupBase {
 public:
  static constexpr engine::Vector2 kJoinSize{580, 1100}, kHelpSize{580, 1056};

  engine::Ref<engine::GameObject> root, joinBtn, joinFx, require, logo, star, card, point, page5;
  engine::Ref<engine::UISprite> back;
  engine::Ref<engine::UILabel> label;
  bool joinActive = false;

  void Init(bool isHelpClick);
  void OnClickJoin();
  void OnClickClose();
  bool OnKeyBack() override;
  // Every game above bronze.
  static bool AllGamesSilver();

 protected:
  void OnAwake() override;
};

}  // namespace cardstead

#pragma once
#include "engine/ui/ui_scroll_view.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The information shown once the Korean terms are agreed to; it stays until the player
// confirms it.
class UIPopupAgree_kor : public UIPopupBase {
 public:
  static constexpr const char* kTemplate = "ui_popup_agree_kor";

  engine::Ref<engine::GameObject> _transform;
  engine::Ref<engine::UIScrollView> ui_privacy_scroll;

  void OnClickOk();
  bool OnKeyBack() override { return true; }

 protected:
  void OnAwake() override;
  void OnStart() override;
};

}  // namespace cardstead

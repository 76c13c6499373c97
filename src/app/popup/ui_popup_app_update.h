#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The new-version notice. OK opens the store page and leaves the notice open, so a forced update
// cannot be passed by; Cancel (not offered when forced) answers Cancel.
class UIPopupAppUpdate : public UIPopupBase {
 public:
  engine::Ref<engine::GameObject> btn_ok;
  engine::Ref<engine::GameObject> btn_cancel;
  engine::Ref<engine::UILabel> label_message;

  // The message is the text of `textKey` when it has one, else "app_newupdate". Forced: Cancel
  // is hidden and OK moves to the horizontal centre.
  void SetUpdateForce(bool is_force, const std::string& textKey);

  void OnAwake() override;
  void OnClickOk();
  void OnClickCancel();
};

}  // namespace cardstead

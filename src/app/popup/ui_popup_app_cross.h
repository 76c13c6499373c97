#pragma once
#include "engine/core/game_object.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The notice for another game of ours. OK opens that game's store page through its attribution
// link (a setting) and closes; Cancel closes only while the back key is allowed.
class UIPopupAppCross : public UIPopupBase {
 public:
  engine::Ref<engine::GameObject> btn_ok;
  engine::Ref<engine::GameObject> btn_cancel;

  void OnAwake() override;
  void OnClickOk();
  void OnClickCancel();
};

}  // namespace cardstead

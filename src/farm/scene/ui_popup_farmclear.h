#pragma once
#include "engine/core/game_object.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The thanks for a finished farm, shown once the last construction is built; OK (the button or
// the back key) answers Ok.
class UIPopupFarmClear : public UIPopupBase {
 public:
  void OnClickBtnOK();
  bool OnKeyBack() override;

  engine::Ref<engine::GameObject> btn_ok;

 protected:
  void OnAwake() override;
};

}  // namespace cardstead

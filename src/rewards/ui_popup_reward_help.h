#pragma once
#include "ui/ui_popup_base.h"

namespace cardstead {

// A help page of the reward boxes: a picture and a text; its close and Ok buttons, a tap on the
// background and the back key close it.
class UIPopupRewardHelp : public UIPopupBase {
 public:
  void OnClickClose();

 protected:
  void OnAwake() override;
};

}  // namespace cardstead

#pragma once
#include "ui/ui_popup_base.h"

namespace cardstead {

// The challenge-point shop. least body until it is built: it sells nothing; a purchase would
// close it with param 1 (a farm construction, its quest step in boughtStepId) or 2 (a pet).
class UIPopupChallengeShop : public UIPopupBase {
 public:
  int boughtStepId = 0;
  bool petTab = false;
  void OpenPetTab() { petTab = true; }
};

}  // namespace cardstead

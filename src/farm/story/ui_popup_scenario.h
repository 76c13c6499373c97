#pragma once
#include "ui/ui_popup_base.h"
namespace cardstead {
class UIPopupScenario : public UIPopupBase {
 public:
  static constexpr int BOB_TUTORIAL_ID = 1;
  void SetScenarioID(int, bool) {}
};
}

#pragma once
#include <cstdint>

#include "ui/ui_popup_base.h"

namespace cardstead {

// Explains the game grades; its hidden test button schedules a sample notification on every
// eleventh press.
class UIPopupTier : public UIPopupBase {
 public:
  static constexpr int kTestPresses = 11;
  static constexpr int kTestNotificationId = 9;

  void OnClickClose();
  void OnClickTest();
  bool OnKeyBack() override;

  int32_t test_count = 0;

 protected:
  void OnAwake() override;
};

}  // namespace cardstead

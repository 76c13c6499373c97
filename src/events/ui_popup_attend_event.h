#pragma once
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_attendevent", the anniversary attend event; the attend event will fill it. Until then
// the event never runs.
class UIPopupAttendEvent : public UIPopupBase {
 public:
  static bool IsAttendEventValidDate() { return false; }
  static bool HasRewardAttend() { return false; }
  void RewardNoti() {}
};

}  // namespace cardstead

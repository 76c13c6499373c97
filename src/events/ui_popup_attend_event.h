#pragma once
#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until the attend event is built (features): the anniversary popup
// ("ui_popup_attendevent"); no attend event runs, so its dates are never valid.
class UIPopupAttendEvent : public UIPopupBase {
 public:
  void RewardNoti() { ++rewardNotices; }
  static bool IsAttendEventValidDate() { return attendEventValid; }
  static inline bool attendEventValid = false;
  static bool HasRewardAttend() { return false; }
  int rewardNotices = 0;
};

}  // namespace cardstead

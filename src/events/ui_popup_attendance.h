#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until attendance is built (arrival): the daily attendance popup
// ("ui_popup_attendance"); the attendance feature fills the designs its reward unlocked.
class UIPopupAttendance : public UIPopupBase {
 public:
  std::optional<std::vector<int32_t>> notiItems;
  bool HasNotiItem() const { return notiItems && !notiItems->empty(); }
};

}  // namespace cardstead

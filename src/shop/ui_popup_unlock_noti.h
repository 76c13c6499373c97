#pragma once
#include <cstdint>
#include <vector>

#include "shop/unlock_item_info.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_unlocknoti", the newly obtained designs; the card collection will fill its pages.
// Until then it keeps the looks it was given.
class UIPopupUnlockNoti : public UIPopupBase {
 public:
  void Init(std::vector<UnlockItemInfo> items) { unlockItems = std::move(items); }
  std::vector<UnlockItemInfo> unlockItems;
};

}  // namespace cardstead

#pragma once
#include <vector>

#include "shop/unlock_item_info.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until the shop is built (features): the item shop ("ui_popup_shop") and the designs
// it granted during one visit.
class UIPopupShop : public UIPopupBase {
 public:
  const std::vector<UnlockItemInfo>& GetPurchaseUnlockList() const { return purchaseUnlockList; }
  std::vector<UnlockItemInfo> purchaseUnlockList;
};

}  // namespace cardstead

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

  // least body until the shop is built (tutorial): the tab and the highlighted item an opener
  // asks for right after the push.
  enum class TabMenu { NONE = -1, PACKAGE = 0, STAR = 1, GOODS = 2 };
  enum class FocusItem { None = 0, Stars = 1, Magic = 2, Undo = 3, Hint = 4 };
  TabMenu currentTab = TabMenu::PACKAGE;
  FocusItem focusItem = FocusItem::None;
};

}  // namespace cardstead

#pragma once
#include <vector>

#include "foundation/unlock_item_info.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until the card shop is built (features): the card and table designs' shop
// ("ui_popup_cardshop"), opened by the lobby's Cards button and the garden; its stand-in names
// the card shop.
class UIPopupCardShop : public UIPopupBase {
 public:
  // least body: the unlock notice's Go asks for a look; the shop will move to it.
  void OpenUnlockItem(UnlockItemInfo item) { openedUnlockItems.push_back(item); }
  std::vector<UnlockItemInfo> openedUnlockItems;
};

}  // namespace cardstead

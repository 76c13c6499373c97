#include "shop/ui_popup_shop.h"

#include "ui/ui_popup_push.h"
#include "engine/core/registry.h"
#include "ingame/shop_opener.h"

namespace cardstead {
namespace {

// The shop has no scene service of its own yet: its opener is there from start-up.
class ShopOpener final : public IShopOpener {
 public:
  UIPopupBase* OpenShopOnStars() override {
    UIPopupShop* shop = PushAppPopup<UIPopupShop>("ui_popup_shop");
    if (shop) shop->focusItem = UIPopupShop::FocusItem::Stars;
    return shop;
  }
};

ShopOpener opener;

}  // namespace

CARDSTEAD_REGISTER(EventBroadcast::RegisterEvent<IShopOpener>(&opener));

}  // namespace cardstead

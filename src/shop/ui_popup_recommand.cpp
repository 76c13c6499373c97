/*
 * Shows one fixed shop item and reacts to the outcome of buying it. OnAwake finds the nodes,
 * copies the item and price rows and subscribes to purchase results; OnStart then fills the labels
 * from those copies. The base class confirms a purchase with a message box and closes on its Ok,
 * while the special variant gates its buttons on touch and starts an offer flight instead.
 * Teardown unsubscribes and requests a limited offer for the same item.
 */
#include "shop/ui_popup_recommand.h"

#include <memory>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "shop/in_app_manager.h"
#include "shop/limited_offers.h"
#include "shop/offer_flights.h"
#include "ui/ui_button_event.h"
#include "ui/ui_message_box.h"
#include "ui/child_find.h"
#include "shop/shop_basics.h"

namespace cardstead {

using shop_parts::Text;

namespace {

// Gives null both when the path is missing and when the node has no label, so callers need one
// test.
engine::UILabel* LabelAt(engine::Transform& root, const char* path) {
  engine::GameObject* go = Node(root, path);
  return go ? go->GetComponent<engine::UILabel>() : nullptr;
}

}  // namespace

void UIPopupRecommand::OnAwake() {
  engine::Transform& t = transform();
  ui_title = LabelAt(t, "ui_anchor/ui_product/ui_title");
  ui_info = LabelAt(t, "ui_anchor/ui_product/ui_info");
  ui_price = LabelAt(t, "ui_anchor/ui_product/btn_price/value");
  btn_price = Node(t, "ui_anchor/ui_product/btn_price");
  btn_cancel = Node(t, "btn_cancel");
  btn_help = Node(t, "ui_bg/ui_help");
  engine::Ref<UIPopupRecommand> self(this);
  if (btn_price) UIButtonEvent::Get(btn_price.get())->AddClickEvent([self] {
      if (self) self->OnClickBtnPrice();
    });
  if (btn_cancel) UIButtonEvent::Get(btn_cancel.get())->AddClickEvent([self] {
      if (self) self->OnClickBtnCancel();
    });
  if (btn_help) UIButtonEvent::Get(btn_help.get())->AddClickEvent([self] {
      if (self) self->OnClickPurchaseBonus();
    });
  // The id was fixed by the constructor: 101 for the base popup, 107 and 130 for the specials. The
  // price is looked up through the item's iabid, so without the item there is no price either.
  if (DataManager* tables = DataManager::Instance()) {
    if (const ExportShopItem* item = tables->GetShopItemById(shop_id_)) {
      exportShopItem = *item;
      if (const ExportIAB* price = tables->GetIABById(item->iabid)) exportIAB = *price;
    }
  }
  // OnPurchaseResult is virtual, so this one subscription also serves the specials with their own
  // override.
  InAppManager::onPurchaseResult.Add(this, [self](bool ok, int code, const std::string& message, int shopId) {
    if (self) self->OnPurchaseResult(ok, code, message, shopId);
  });
}

void UIPopupRecommand::OnStart() { RefreshProduct(); }

void UIPopupRecommand::RefreshProduct() {
  if (!exportShopItem || !exportIAB) {
    // The offer cannot be shown without its row and price: the labels stay as they are.
    engine::Log::Warning("recommend popup: shop item " + std::to_string(shop_id_) + " or its price is missing");
    return;
  }
  if (ui_title) ui_title->SetText(exportShopItem->Title().value_or(""));
  if (ui_info) ui_info->SetText(exportShopItem->Info().value_or(""));
  if (ui_price) ui_price->SetText(exportIAB->PriceString(AppManager::GetSystemLanguage()));
}

void UIPopupRecommand::OnClickPurchaseBonus() {
  // GatesOnTouch is false in the base class, so the touch state matters here only for variants
  // that override it, such as the specials.
  if (GatesOnTouch() && !IsCanTouch()) return;
  if (UIPopupBase* help = UIPopupBase::Push("ui_popup_purchase_bonus")) {
    help->SetButtonType(UIPopupPrefab::Ok);
    help->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  }
}

void UIPopupRecommand::OnClickBtnCancel() {
  if (GatesOnTouch() && !IsCanTouch()) return;
  PlaySoundBtnClick();
  // The message is set before the popup is cancelled, so it is in place when the close is handled.
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

void UIPopupRecommand::OnClickBtnPrice() {
  PlaySoundBtnClick();
  // Without its row there is no id to buy, so the click only makes its sound.
  if (!exportShopItem) return;
  if (InAppManager* iap = InAppManager::Instance()) iap->BuyShopItem(exportShopItem->id);
}

void UIPopupRecommand::OnPurchaseResult(bool success, int, const std::string&, int shopId) {
  // Only the outcome of this popup's own item: another screen's purchase is not this one's.
  if (shopId != shop_id_ || !success) return;
  // Here only successes are counted; the special override counts failures of its own item too.
  ++heardOwnOutcomes;
  engine::Ref<UIPopupRecommand> self(this);
  // The popup stays open under the message and closes with Ok only when the player confirms. The
  // Ref is tested because the popup may be gone by then.
  UIMessageBox::ShowOk(Text("iab_complete"), [self] {
    if (!self) return;
    self->popupParam.msg = UIPopupMsg::Ok;
    self->OnPopupOk();
  });
}

void UIPopupRecommand::OnDestoryPopup() {
  InAppManager::onPurchaseResult.Remove(this);
  // The offer is requested at teardown rather than in the cancel handler, so it does not depend on
  // which button closed the popup.
  if (AppManager* app = AppManager::Instance())
    limited_offer::Create(app->UserItem(), shop_id_, limited_offer::kClosedPopupHours, AppManager::Now());
}

// Unlike the base version this one respects the touch state, and it turns the count animation off
// before buying.
void UIPopupRecommandSpecial::OnClickBtnPrice() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  InAppManager* iap = InAppManager::Instance();
  if (!iap || !exportShopItem) return;
  iap->SetIsCountAnimation(false);
  iap->BuyShopItem(exportShopItem->id);
}

void UIPopupRecommandSpecial::OnPurchaseResult(bool success, int, const std::string&, int shopId) {
  if (shopId != shop_id()) return;
  ++heardOwnOutcomes;
  // This comes before the success test, so a failed purchase also gets the count animation back.
  if (InAppManager* iap = InAppManager::Instance()) iap->SetIsCountAnimation(true);
  if (!success) {
    SetIsCanTouch(true);
    return;
  }
  // A second success for the same item must not start another flight.
  if (flying_) return;
  flying_ = true;
  StartRoutine(offer_flight::FlyOfferHome(*this, {btn_price, "ui_anchor/ui_product/ui_item", shop_id(), true}));
}

CARDSTEAD_REGISTER(engine::Register<UIPopupRecommand>("UIPopupRecommand").Inherits<UIPopupBase>());
// The inheritance chain given here follows the C++ one, so each variant is also known as its
// parent type.
CARDSTEAD_REGISTER(engine::Register<UIPopupRecommandSpecial>("UIPopupRecommandSpecial").Inherits<UIPopupRecommand>());
CARDSTEAD_REGISTER(
    engine::Register<UIPopupRecommandSpecialTwo>("UIPopupRecommandSpecialTwo").Inherits<UIPopupRecommandSpecial>());

}  // namespace cardstead

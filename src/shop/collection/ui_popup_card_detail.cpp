/*
 * Shows one card look in the shared detail popup and carries out its purchase. Init stores the row
 * and hands the look to ShowLook, Buy charges the price and records the card as owned, and
 * ShowAgain reads the player's state afresh and goes back through Init. Buy and ShowAgain work
 * from the stored row, so Init has to run before them.
 */
#include "shop/collection/ui_popup_card_detail.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "foundation/data_manager.h"
#include "online/firebase_analytics_manager.h"
#include "shop/collection/collection_basics.h"

namespace cardstead {

using collection_parts::PaidInMoons;

void UIPopupCardDetail::Init(const ExportCardProperty& cardProp, std::shared_ptr<const engine::Texture> texture, bool isOwn,
                             bool isEquip, bool isUnlock, std::function<void()> onChange) {
  _cardProp = cardProp;
  // Ids below 2000 are fronts and the rest backs: 1999 opens as a front, 2000 as a back. Buy and
  // ShowAgain test the same boundary, so it has to change in all of them together.
  _isCardFront = cardProp.id < 2000;
  ShowLook(LookOf(cardProp, _isCardFront ? LookSide::Front : LookSide::Back), std::move(texture), isOwn, isEquip, isUnlock,
           std::move(onChange), "Back/Texture", true);
}

void UIPopupCardDetail::Buy() {
  AppManager* app = AppManager::Instance();
  const int id = _cardProp.id, price = _cardProp.price;
  ShowState(ButtonState::Owned);
  PurchaseEffects();
  Haptic();
  auto* analytics = FirebaseAnalyticsManager::Instance();
  if (analytics) analytics->SendLogItemId("CARD_PURCHASE", id);
  // The ledger names the look and reports the price as stars, moons included.
  const std::string what = (id > 1999 ? "card_back_" : "card_front_") + std::to_string(id);
  if (analytics) analytics->SendCurrency(what, false, 0, -price, 0, 0);
  app->AddItem(PaidInMoons(_cardProp.pricekind) ? ITEM_TYPE::MOON : ITEM_TYPE::STAR, -price, true);
  if (_cardProp.pricekind == CARD_PRICE_KIND::STAR && analytics) {
    DataManager* tables = DataManager::Instance();
    const std::string name = tables ? tables->GetCardNameEn(id).value_or("") : "";
    analytics->SendSpendVirtualCurrencyStar(price, std::string(_isCardFront ? "FRONT" : "BACK") + "_" + name);
  }
  // Ownership is added before the save, so that this save holds both the charge and the card.
  app->UserItem().AddCardDeckOwnID(id, true);
  app->UserInfoSave();
  Reread();
  ShowState(ButtonState::Owned);
  AfterGrant();
}

void UIPopupCardDetail::ShowAgain() {
  DataManager* tables = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  const int id = _cardProp.id;
  const bool own = app->UserItem().IsCardDeckOwn(id);
  const bool equip = id < 2000 ? app->UserItem().HasUsedCardDeckList(id) : app->UserItem().IsUsedCardDeckBack(id);
  // Init takes the texture and the callback by value, so its moves empty copies and leave the
  // members usable.
  Init(_cardProp, texture_, own, equip, tables->IsCardUnlock(id), _onChange);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupCardDetail>("UIPopupCardDetail").Inherits<UIPopupBase>());

}  // namespace cardstead

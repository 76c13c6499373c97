/*
 * Shows one table design in the shared detail popup, with its touch effect previewed over the
 * picture, and carries out its purchase. Init stores the row, shows the look and starts the
 * preview; the pause, resume and destroy hooks stop and restart it through the main scene's
 * handlers. Buy charges, records ownership, saves and shows the new state. The other methods rely
 * on the row Init stored, so it has to run first.
 */
#include "shop/collection/ui_popup_table_detail.h"

#include "app/app_manager.h"
#include "cardgame/main_scene_event_handler.h"
#include "engine/core/registry.h"
#include "foundation/data_manager.h"
#include "online/firebase_analytics_manager.h"
#include "shop/collection/collection_basics.h"

namespace cardstead {

using collection_parts::PaidInMoons;

void UIPopupTableDetail::Init(const ExportTableProperty& tableProp, std::shared_ptr<const engine::Texture> texture, bool isOwn,
                              bool isEquip, bool isUnlock, std::function<void()> onChange) {
  _tableProp = tableProp;
  // Unlike the card popup, a FREE table keeps the touch its button state gave it.
  ShowLook(LookOf(tableProp, LookSide::Table), std::move(texture), isOwn, isEquip, isUnlock, std::move(onChange), "Back/Table",
           false);
  // Started after ShowLook on each Init, so showing the popup again also renews the effect for the
  // stored table.
  StartPreview();
}

void UIPopupTableDetail::StartPreview() {
  engine::Transform* picture = transform().Find("Back/Table");
  // Without a picture in the layout the effect plays at the popup's own position.
  const engine::Vector3 at = picture ? picture->position() : transform().position();
  const int id = _tableProp.id;
  previewOn = true;
  EventBroadcast::Execute<IMainSceneEventHandler>(
      [&](IMainSceneEventHandler& h) { h.SetPreviewTouchEffect(id, at, kPreviewInterval); });
}

void UIPopupTableDetail::StopPreview() {
  // A stop is sent only while a preview is on, so a pause followed by the popup's destruction
  // tells the scene once, not twice.
  if (!previewOn) return;
  previewOn = false;
  EventBroadcast::Execute<IMainSceneEventHandler>([](IMainSceneEventHandler& h) { h.StopPreviewTouchEffect(); });
}

// The scene's own touch effect follows the table now on.
void UIPopupTableDetail::OnRotationChanged() {
  AppManager* app = AppManager::Instance();
  // Read from the player's data at the time of the call, so it has to run after the rotation has
  // changed; 0 stands in when there is no app.
  const int current = app ? app->UserItem().currentTable : 0;
  EventBroadcast::Execute<IMainSceneEventHandler>([current](IMainSceneEventHandler& h) { h.SetTouchEffect(current); });
}

void UIPopupTableDetail::Buy() {
  AppManager* app = AppManager::Instance();
  const int id = _tableProp.id, price = _tableProp.price;
  ShowState(ButtonState::Owned);
  PurchaseEffects();
  auto* analytics = FirebaseAnalyticsManager::Instance();
  if (analytics) analytics->SendLogItemId("TABLE_PURCHASE", id);
  // The ledger reports the price as stars, moons included.
  if (analytics) analytics->SendCurrency("table_" + std::to_string(id), false, 0, -price, 0, 0);
  // The price is taken off as a negative amount: a table at 300 stars adds -300 stars, one priced
  // in moons -300 moons.
  app->AddItem(PaidInMoons(_tableProp.pricekind) ? ITEM_TYPE::MOON : ITEM_TYPE::STAR, -price, true);
  if (_tableProp.pricekind == CARD_PRICE_KIND::STAR && analytics) {
    DataManager* tables = DataManager::Instance();
    // A table without an English name is still reported, as "TABLE_" alone.
    analytics->SendSpendVirtualCurrencyStar(price, "TABLE_" + (tables ? tables->GetTableNameEn(id).value_or("") : ""));
  }
  // Ownership is added before the save, so that the charge and the table are stored together.
  app->UserItem().AddTableOwnID(id);
  app->UserInfoSave();
  // The table popup's haptic comes after the save.
  Haptic();
  Reread();
  ShowState(ButtonState::Owned);
  AfterGrant();
}

// Init restarts the preview.
void UIPopupTableDetail::ShowAgain() {
  DataManager* tables = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  const int id = _tableProp.id;
  // Owned, in use and unlocked are asked again here, since a purchase or a return from the shop
  // may have changed them.
  Init(_tableProp, texture_, app->UserItem().IsTableOwnID(id), app->UserItem().HasUsedTableList(id), tables->IsTableUnlock(id),
       _onChange);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupTableDetail>("UIPopupTableDetail").Inherits<UIPopupBase>());

}  // namespace cardstead

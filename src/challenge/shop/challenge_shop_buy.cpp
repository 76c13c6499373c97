// A challenge-shop entry's purchase: the confirmation, the price, the grant by kind, the reward
// popup, and the free points a rewarded ad pays with their flight to the wallet.
#include <memory>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "challenge/screen/ui_challenge.h"
#include "challenge/shop/challenge_shop_rules.h"
#include "challenge/shop/ui_challenge_shop_item.h"
#include "challenge/shop/ui_popup_challenge_item_buy.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/user_info_data.h"
#include "online/ads_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_flying_object.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_popup_common.h"
#include "ui/ui_popup_push.h"
#include "challenge/shop/shop_text.h"

namespace cardstead {

using challenge_shop_text::GameText;

namespace {

// Carries a shop entry from the tap to the granted goods. A tap opens a confirmation whose Ok runs
// BuyItem, which records the spend, takes the price, grants by kind, refreshes the shop, saves,
// and opens the reward popup. Free points leave that path: the ad's callback leads to
// OnAdsComplete and then FlyingPoint, which credits the wallet and animates the counter. The
// popup's touch flag is the shared lock that holds off further taps while icons are in flight.
// Callbacks hold Refs and test them, because the entry or the shop may be gone when they run.
FirebaseAnalyticsManager* Analytics() { return FirebaseAnalyticsManager::Instance(); }

}  // namespace

// The tap only counts while the shop accepts touch and SetButton last left the entry touchable.
// For a priced entry that flag is also the affordability test, since BuyItem deducts without
// comparing price and wallet.
void UIChallengeShopItem::OnClickOk() {
  if (!popup || !popup->IsCanTouch() || !_itemData || !touchable) return;
  auto* confirm = PushAppPopup<UIPopupCommon>("ui_popup_challenge_common");
  if (!confirm) return;
  confirm->SetButtonType(UIPopupPrefab::OkCancel);
  confirm->SetPopupText("[" + GetName() + "]\n\n" + GameText("buy_item"));
  engine::Ref<UIChallengeShopItem> self(this);
  confirm->onPopupMessage = [self](UIPopupBase* closed) {
    // The answer is copied out before Pop, so nothing is read from the confirmation after it has
    // been handed back.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (ok && self) self->BuyItem();
  };
}

// The order matters: price and grant come first, then the refreshes that display them, then the
// save that stores both, and the reward popup last. The early return comes before any change, so a
// missing manager, row or shop costs nothing.
void UIChallengeShopItem::BuyItem() {
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  if (!app || !tables || !_itemData || !popup) return;
  Row& row = *_itemData;
  const ITEM_TYPE kind = row.kind;
  const bool freePoints = kind == ITEM_TYPE::CHALLENGE_POINT;
  // 1. the ledger of a spend
  const char* place = nullptr;
  // Only these kinds write this ledger line; coins, stars, tables, cards and farm skins leave
  // place null. The price goes in negated, so an entry of 30 points is logged as -30.
  if (kind == ITEM_TYPE::ITEM_SET || kind == ITEM_TYPE::HINT || kind == ITEM_TYPE::UNDO || kind == ITEM_TYPE::MAGIC)
    place = "challenge_item";
  else if (kind == ITEM_TYPE::FARM_CONSTRUCT) place = "challenge_building";
  else if (kind == ITEM_TYPE::PET) place = "challenge_pet";
  if (place)
    if (auto* a = Analytics()) a->SendCurrency(place, false, 0, 0, -row.price, 0);
  // 2. the price; free points are paid by the ad alone, so an ad that never plays costs nothing.
  if (!freePoints) app->AddChallengePoint(-row.price, CHALLENGE_POINT_EARN::NONE, true);
  // 3. the grant
  bool ownedAfter = false;
  UIChallenge* screen = UIChallenge::Instance();
  switch (kind) {
    case ITEM_TYPE::COIN:
    case ITEM_TYPE::STAR:
    case ITEM_TYPE::SUPERLUCKYTICKET: app->AddItem(kind, row.count, true); break;
    case ITEM_TYPE::TABLE:
      app->UserItem().AddTableOwnID(row.itemid);
      ownedAfter = true;
      break;
    case ITEM_TYPE::FRONT_CARD:
    case ITEM_TYPE::BACK_CARD:
      app->UserItem().AddCardDeckOwnID(row.itemid, true);
      ownedAfter = true;
      break;
    // A set gives row.count of each of the three helpers, so a count of 2 adds six in total. Touch
    // is locked here and released by the reward popup's close handler.
    case ITEM_TYPE::ITEM_SET:
      popup->SetIsCanTouch(false);
      app->AddItem(ITEM_TYPE::HINT, row.count, true);
      app->AddItem(ITEM_TYPE::UNDO, row.count, true);
      app->AddItem(ITEM_TYPE::MAGIC, row.count, true);
      break;
    case ITEM_TYPE::HINT:
    case ITEM_TYPE::UNDO:
    case ITEM_TYPE::MAGIC: {
      app->AddItem(kind, row.count, true);
      const auto what = kind == ITEM_TYPE::HINT   ? VIRTUALCURRENCY_SPEND_DESCRIPTION::challenge_shop_hint
                        : kind == ITEM_TYPE::UNDO ? VIRTUALCURRENCY_SPEND_DESCRIPTION::challenge_shop_undo
                                                  : VIRTUALCURRENCY_SPEND_DESCRIPTION::challenge_shop_magic;
      if (auto* a = Analytics()) a->SendSpendVirtualCurrencyPoint(row.price, what);
      break;
    }
    case ITEM_TYPE::FARM_SKIN:
      // The skin it shows is what it sells.
      app->AddFarmSkinItem(row.id);
      ownedAfter = true;
      break;
    case ITEM_TYPE::FARM_CONSTRUCT:
      if (screen) screen->itemBuyId = row.itemid;
      // The row's itemid names a farm step, and the step's oid names the object to be marked as
      // built by setting its step to 1.
      if (const ExportFarmStep* step = tables->GetFarmStepById(row.itemid)) {
        if (UserObjectInfo* info = app->UserFarm().GetObjectData(step->oid, true)) info->step = 1;
        if (auto* a = Analytics()) a->SendSpendVirtualCurrencyPoint(row.price, step->NameEn().value_or("obj_" + std::to_string(row.itemid)));
      }
      ownedAfter = true;
      break;
    case ITEM_TYPE::PET:
      // This writes to the row itself, so the newitem == 1 test in Init and RefreshBtn fails from
      // now on and the new mark stays off.
      row.newitem = 0;
      app->UserPetCollection().ForceComplete(row.itemid, true);
      if (screen) screen->itemBuyId = row.itemid;
      if (auto* a = Analytics()) a->SendSpendVirtualCurrencyPoint(row.price, "pet_" + std::to_string(row.itemid));
      ownedAfter = true;
      break;
    // Nothing is credited in this case. The points are added in OnAdsComplete, and only when the
    // ad reports completion; the rest of BuyItem still refreshes and saves, then returns before
    // the reward popup.
    case ITEM_TYPE::CHALLENGE_POINT: {
      AdsManager* ads = AdsManager::Instance();
      if (ads && ads->GetAdReady()) {
        engine::Ref<UIChallengeShopItem> self(this);
        ads->ShowAds([self](bool completed) {
          if (self) self->OnAdsComplete(completed);
        });
      } else {
        app->OpenNoAds(NOADS_CALL_FROM::DAILYMISSION);
      }
      break;
    }
    default: break;
  }
  // 4.
  if (!freePoints) app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::CHALLENGE_SHOP_BUY, 1);
  // 5.
  popup->Refresh(!freePoints);
  // Uses the result of the grant: kinds that can be owned turn to the completed state, while
  // consumables pass false and are priced again against the reduced wallet.
  RefreshBtn(ownedAfter);
  app->UserInfoSave();
  if (freePoints) return;
  // 6.
  auto* reward = PushAppPopup<UIPopupChallengeItemBuy>("ui_popup_challenge_itembuy");
  if (!reward) return;
  reward->Init(row, popup.get());
  engine::Ref<UIPopupChallengeShop> shop = popup;
  // Captures the shop rather than the entry, as the shop is what must be unlocked or closed once
  // the reward has been seen.
  reward->onPopupMessage = [shop](UIPopupBase* closed) {
    const int param = closed->popupParam.param;
    UIPopupBase::Pop(closed);
    if (!shop) return;
    shop->SetIsCanTouch(true);
    // A positive param from the reward popup is passed up through the shop's own popupParam, which
    // is set before ClosePopup so that it is in place when the shop closes.
    if (param > 0) {
      shop->popupParam.param = param;
      shop->ClosePopup();
    }
    // A completed card collection is announced after the reward.
    AppManager* a = AppManager::Instance();
    if (!a || !a->UserItem().IsNewCollection()) return;
    if (UIPopupBase* noti = UIPopupBase::Push("ui_popup_card_collection_reward"))
      noti->onPopupMessage = [](UIPopupBase* done) { UIPopupBase::Pop(done); };
  };
}

// ResultShowAds has to run before RefreshBtn, because the button's state and the remaining count
// are read from that record. An ad that was not completed changes nothing.
void UIChallengeShopItem::OnAdsComplete(bool completed) {
  if (!completed) return;
  if (AppManager* app = AppManager::Instance()) app->UserChallenge().ResultShowAds();
  RefreshBtn();
  FlyingPoint();
  if (auto* a = Analytics()) a->SendLog("FREE_CHALLENGE_POINT", "value", 1);
  if (AppEventLog* log = AppEventLog::Instance()) log->SendEvent(APP_EVENT::ADS_CHALLENGE_SHOP);
}

// The wallet is credited and saved before any icon moves, so the flight is display only and losing
// it loses no points.
void UIChallengeShopItem::FlyingPoint() {
  AppManager* app = AppManager::Instance();
  if (!app || !popup) return;
  popup->SetIsCanTouch(false);
  const auto* db = FirebaseDatabaseManager::Instance();
  const int gain = (db ? db->_challengeBaseData : CChallengeBaseData::Defaults()).adsPoint;
  if (auto* a = Analytics()) a->SendCurrency("challenge_ad", true, 0, 0, gain, 0);
  app->AddChallengePoint(gain, CHALLENGE_POINT_EARN::ADS, true);
  if (auto* a = Analytics())
    a->SendEarnVirtualCurrencyPoint(gain, VIRTUALCURRENCY_PLACEMENT::challenge_shop_ads, VIRTUALCURRENCY_SOURCE::ads);
  app->UserInfoSave();
  UIChallenge* screen = UIChallenge::Instance();
  // prePoint is the counter's displayed value and final the wallet after the credit, so the flight
  // also covers any gap that was already there.
  const int shown = screen ? screen->prePoint : 0;
  const int final = app->UserChallenge().challengePoint;
  const int n = challenge_shop::FreePointFlightCount(shown, final);
  // With no gap or no challenge screen there will be no landing to release the lock, so it is
  // released here. This also keeps n above zero for the division in arrive.
  if (n <= 0 || !screen) {
    popup->SetIsCanTouch(true);
    return;
  }
  struct Flight {
    int shown, final, n, arrived = 0;
  };
  // The landing callbacks share one counter, so the state is on the heap and lives until the last
  // of them is dropped.
  auto flight = std::make_shared<Flight>(Flight{shown, final, n, 0});
  engine::Ref<UIChallengeShopItem> self(this);
  engine::Ref<UIPopupChallengeShop> shop = popup;
  engine::Ref<UIChallenge> target(screen);
  auto arrive = [self, shop, target, flight](CFlyingObject* landed) {
    if (landed)
      if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(landed);
    ++flight->arrived;
    if (target) {
      target->PlayEffectPoint();
      // Multiplying before dividing, in 64 bits, keeps the steps exact. From 100 to 103 with n =
      // 3, the landings show 101, 102 and 103, and the last one sets final directly.
      const int64_t step = int64_t{flight->final - flight->shown} * flight->arrived / flight->n;
      target->OnChangePointCount(flight->arrived >= flight->n ? flight->final : static_cast<int>(flight->shown + step), true);
    }
    // The unlock depends on the count alone, so it still happens when the screen has gone in the
    // meantime.
    if (flight->arrived >= flight->n && shop) shop->SetIsCanTouch(true);
  };
  const engine::Vector3 from = icon ? icon->transform().position() : transform().position();
  const engine::Vector3 to = screen->pointIcon ? screen->pointIcon->transform().position() : from;
  engine::UIRoot* root = UIPopupBase::cacheUIRoot();
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  for (int i = 0; i < n; ++i) {
    CFlyingObject* fly = pool ? pool->GetObject<CFlyingObject>(root ? &root->transform() : nullptr) : nullptr;
    if (!fly) {
      // An icon the pool cannot supply counts as landed at once; otherwise arrived would never
      // reach n and the shop would stay locked.
      arrive(nullptr);
      continue;
    }
    flyingIcons.emplace_back(fly);
    // Each icon starts 0.1 after the previous one, so the fourth has a delay of 0.3.
    fly->Flying(from, to, "icon_point", Dimension(70, 70), Dimension(30, 30), 0.1f * static_cast<float>(i), arrive, false,
                true, 0.5f, true);
  }
}

}  // namespace cardstead

/*
 * Runs the popup of a time-limited offer from filling its labels to the flight that ends it. The
 * opener calls SetPackageInfo, which copies the shop row and the user's record and starts the
 * countdown routine. A click on the buy button only sends the request to InAppManager; the answer
 * comes back through the static onPurchaseResult event and is matched by shop id. Success hands
 * over to the offer flight, while failure gives touch back.
 */
#include "shop/ui_popup_limited_package.h"

#include <memory>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "shop/in_app_manager.h"
#include "shop/limited_offers.h"
#include "shop/offer_flights.h"
#include "ui/ui_button_event.h"
#include "ui/child_find.h"
#include "shop/shop_basics.h"

namespace cardstead {

using shop_parts::Text;

namespace {

constexpr const char* kCharaIn = "limitedpack_delivery_chara_in";
constexpr const char* kCharaIdle = "limitedpack_delivery_chara_idle";

}  // namespace

void UIPopupLimitedPackage::OnAwake() {
  engine::Transform& t = transform();
  timeLabel = Child<engine::UILabel>(t, "Back/Time/Time");
  timeAni = Child<engine::Animation>(t, "Back/Time/Time/IngameTimer");
  priceLabel = Child<engine::UILabel>(t, "Back/Ok/onReward");
  charAnimation = Child<engine::Animation>(t, "Back/chara");
  buyBtnObject = Node(t, "Back/Ok");
  // The handlers capture a Ref and test it when the click arrives, so they do nothing once the
  // popup is gone.
  engine::Ref<UIPopupLimitedPackage> self(this);
  if (engine::GameObject* close = Node(t, "Back/header/Title/close"))
    UIButtonEvent::Get(close)->AddClickEvent([self] {
      if (self) self->OnClickCloseBtn();
    });
  if (buyBtnObject)
    UIButtonEvent::Get(buyBtnObject.get())->AddClickEvent([self] {
      if (self) self->OnClickBuyButton();
    });
  StartRoutine(PlayIdleAnimation());
}

void UIPopupLimitedPackage::OnStart() {
  engine::Ref<UIPopupLimitedPackage> self(this);
  // The subscription is keyed by this, and OnDestoryPopup removes it with the same key.
  InAppManager::onPurchaseResult.Add(this, [self](bool ok, int code, const std::string& message, int shopId) {
    if (self) self->OnPurchaseResult(ok, code, message, shopId);
  });
}

void UIPopupLimitedPackage::OnDestoryPopup() { InAppManager::onPurchaseResult.Remove(this); }

// Plays the entry clip once and then the idle clip in a loop. The animation is tested again after
// the waits, because it may disappear between frames.
engine::Routine UIPopupLimitedPackage::PlayIdleAnimation() {
  if (!charAnimation) co_return;
  charAnimation->Play(kCharaIn);
  co_await engine::EndOfFrame();
  while (charAnimation && charAnimation->isPlaying()) co_await engine::NextFrame();
  if (!charAnimation) co_return;
  charAnimation->Play(kCharaIdle);
  if (engine::AnimationState* idle = charAnimation->GetState(kCharaIdle)) idle->wrapMode = engine::WrapMode::Loop;
}

// An id without a shop row returns before anything changes, so an earlier offer and its countdown
// stay as they were. A row without a price still shows, with an empty price label.
void UIPopupLimitedPackage::SetPackageInfo(int id) {
  DataManager* tables = DataManager::Instance();
  const ExportShopItem* row = tables ? tables->GetShopItemById(id) : nullptr;
  if (!row) return;
  item = *row;
  if (AppManager* app = AppManager::Instance())
    if (const UserLimitPackageData* record = app->UserItem().GetLimitpackageData(id)) package = *record;
  const ExportIAB* price = tables->GetIABById(row->iabid);
  if (priceLabel) priceLabel->SetText(price ? price->PriceString(AppManager::GetSystemLanguage()) : "");
  // The old countdown has to stop first, or two routines would write to the same label.
  timeLabelProc.Stop();
  timeLabelProc = StartRoutine(TimeLabelProc());
}

// Writes the remaining time at once, then about once a second until the end has passed. The end is
// fixed when the routine starts, so a changed record needs another SetPackageInfo call.
engine::Routine UIPopupLimitedPackage::TimeLabelProc() {
  const limited_offer::Units units{Text("day"), Text("hour"), Text("min"), Text("sec")};
  // Without its record the offer has no end to count to: it reads as ended.
  const int64_t end = package ? package->endTime : 0;
  int64_t remaining = end - AppManager::Now();
  // Only a negative remainder counts as ended; at exactly 0 the countdown still runs.
  if (remaining < 0) {
    if (timeAni) {
      timeAni->Stop();
      timeAni->playAutomatically = false;
    }
    if (timeLabel) timeLabel->SetText(limited_offer::ZeroTimeText(units));
    co_return;
  }
  timeRunning_ = true;
  if (timeLabel) timeLabel->SetText(limited_offer::TimeText(remaining, units));
  float acc = 0;
  while (true) {
    co_await engine::NextFrame();
    acc += engine::Time::deltaTime();
    // Frame times add up and the fraction is carried over: frames of 0.4 s reach 1.2 on the third,
    // which updates the label and leaves 0.2. The remainder is read from the clock each time, so a
    // slow frame causes no drift.
    while (acc > 1) {
      acc -= 1;
      remaining = end - AppManager::Now();
      if (remaining < 0) {
        if (timeLabel) timeLabel->SetText(limited_offer::ZeroTimeText(units));
        timeRunning_ = false;
        co_return;
      }
      if (timeLabel) timeLabel->SetText(limited_offer::TimeText(remaining, units));
    }
  }
}

void UIPopupLimitedPackage::OnClickCloseBtn() {
  if (!IsCanTouch() || !IsKeyBackUsed()) return;
  PlaySoundBtnClick();
  OnKeyBack();
}

void UIPopupLimitedPackage::OnClickBuyButton() {
  // An ended offer is still obtainable here: the button stays live.
  if (!IsCanTouch() || !item) return;
  PlaySoundBtnClick();
  InAppManager* iap = InAppManager::Instance();
  if (!iap) return;
  // The count animation is off from here until OnPurchaseResult hears this item's outcome and
  // turns it on again.
  iap->SetIsCountAnimation(false);
  iap->BuyShopItem(item->id);
}

void UIPopupLimitedPackage::OnPurchaseResult(bool success, int, const std::string&, int shopId) {
  // Only this popup's item: the shop hears every outcome, this popup only its own.
  if (!item || shopId != item->id) return;
  if (InAppManager* iap = InAppManager::Instance()) iap->SetIsCountAnimation(true);
  if (!success) {
    SetIsCanTouch(true);
    return;
  }
  // A repeated success for the same item must not start a second flight, and the flag is not
  // cleared again.
  if (flying_) return;
  flying_ = true;
  // The buy button, the star path from the constructor and the item id describe the flight to the
  // lobby.
  StartRoutine(offer_flight::FlyOfferHome(*this, {buyBtnObject, starPath_, item->id, false}));
}

CARDSTEAD_REGISTER(engine::Register<UIPopupDeliveryPackage>("UIPopupDeliveryPackage").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(
    engine::Register<UIPopupSmartChallengePackage>("UIPopupSmartChallengePackage").Inherits<UIPopupBase>());

}  // namespace cardstead

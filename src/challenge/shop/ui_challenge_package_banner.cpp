// The package banner of the week's group view: contents, countdown and the offer popup.
#include "challenge/shop/ui_challenge_package_banner.h"

#include "app/app_manager.h"
#include "challenge/screen/ui_challenge.h"
#include "challenge/shop/challenge_shop_rules.h"
#include "challenge/shop/ui_popup_challenge_package.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

// Shows the limited package offer, counts down to its deadline and opens the offer popup on a tap.
// Each enable binds the labels once, fills in the contents and starts the countdown, which
// disabling stops. A tap pauses the countdown, and closing the popup starts it afresh, so
// visibility is checked again after a possible purchase. When the offer is over, isCompleteCheck
// blocks taps and onBannerComplete tells the owner.
void UIChallengePackageBanner::OnInit() {
  CChallengeWeeklyItem::OnInit();
  if (bound_) return;
  bound_ = true;
  engine::Transform& t = transform();
  subjectLabel = Child<engine::UILabel>(t, "root/ui_subject");
  starLabel = Child<engine::UILabel>(t, "root/ui_star");
  pointLabel = Child<engine::UILabel>(t, "root/ui_point");
  timeLabel = Child<engine::UILabel>(t, "root/ui_time/Label");
  engine::Ref<UIChallengePackageBanner> self(this);
  UIButtonEvent::Get(gameObject())->onClick = [self] {
    if (self) self->OnClick();
  };
}

void UIChallengePackageBanner::SetPackageInfo() {
  DataManager* tables = DataManager::Instance();
  if (!tables) return;
  const ExportShopItem* item = tables->GetShopItemById(PACKAGE_ITEM_ID);
  if (subjectLabel) subjectLabel->SetText(item ? item->Title().value_or("") : "");
  // Only point and star rows have a label. A label with no matching row keeps its earlier text.
  for (const ExportShopPackage& row : tables->GetShopPackageList(PACKAGE_ITEM_ID)) {
    if (row.type == ITEM_TYPE::CHALLENGE_POINT && pointLabel) pointLabel->SetText(FormatN0(row.val));
    if (row.type == ITEM_TYPE::STAR && starLabel) starLabel->SetText(FormatN0(row.val));
  }
}

void UIChallengePackageBanner::OnEnable() {
  OnInit();
  // The flag keeps repeated enables from adding the hook again.
  if (!languageHooked_) {
    // The hook outlives the banner; its reference reads null once the banner is gone.
    engine::Ref<UIChallengePackageBanner> self(this);
    AppManager::onChangeLanguage.push_back([self] {
      if (self && self->gameObject()->activeInHierarchy()) self->SetPackageInfo();
    });
    languageHooked_ = true;
  }
  SetPackageInfo();
  StartCountdown();
}

void UIChallengePackageBanner::OnDisable() { countdown_.Stop(); }

void UIChallengePackageBanner::StartCountdown() {
  countdown_.Stop();
  countdown_ = StartRoutine(Countdown());
}

engine::Routine UIChallengePackageBanner::Countdown() {
  isCompleteCheck = false;
  AppManager* app = AppManager::Instance();
  // An offer that is not visible skips the loop and goes straight to the zero text and the
  // completion call.
  if (app && app->IsChallengePackageVisible(false)) {
    while (true) {
      app = AppManager::Instance();
      if (!app) co_return;
      const int64_t remaining = app->ChallengePackageLimitedTimeUTC - AppManager::NowUTC();
      if (remaining <= 0) break;
      if (timeLabel) timeLabel->SetText(challenge_shop::BannerCountdownText(remaining));
      co_await engine::Seconds(1);
    }
  }
  if (timeLabel) timeLabel->SetText(challenge_shop::BannerCountdownText(0));
  // The handle is emptied before the callback, so a Stop made from within it, for instance through
  // OnDisable, does not act on the routine still running.
  countdown_ = {};
  isCompleteCheck = true;
  if (onBannerComplete) onBannerComplete();
}

void UIChallengePackageBanner::OnClick() {
  if (isCompleteCheck) return;
  // Stopped so that the banner cannot complete underneath the open popup.
  countdown_.Stop();
  ++popupOpens;
  auto* popup = PushAppPopup<UIPopupChallengePackage>("ui_popup_challenge_package");
  if (!popup) {
    StartCountdown();
    return;
  }
  engine::Ref<UIChallengePackageBanner> self(this);
  popup->onPopupMessage = [self](UIPopupBase* closed) {
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (ok)
      if (UIChallenge* screen = UIChallenge::Instance()) {
        screen->RefreshStar(true);
        screen->RefreshPoint(true, 8);
      }
    // A banner hidden in the meantime is left alone, as OnEnable starts the countdown when it
    // returns.
    if (self && self->gameObject()->activeInHierarchy()) self->StartCountdown();
  };
}

}  // namespace cardstead

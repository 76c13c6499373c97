// The limited challenge package's offer popup.
#include "challenge/shop/ui_popup_challenge_package.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "challenge/shop/challenge_shop_rules.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {

void UIPopupChallengePackage::OnAwake() {
  isCanTouch = false;  // from the end of the opening animation
  engine::Transform& t = transform();
  obj = Node(t, "ui_content/ui_obj");
  textbox = Node(t, "ui_content/ui_textbox");
  titleLabel = Child<engine::UILabel>(t, "ui_bg/ui_title");
  starLabel = Child<engine::UILabel>(t, "ui_content/ui_star");
  pointLabel = Child<engine::UILabel>(t, "ui_content/ui_point");
  timeLabel = Child<engine::UILabel>(t, "ui_content/ui_timebox/ui_time");
  priceButton = Node(t, "btn_price");
  closeButton = Node(t, "ui_bg/btn_close");
  // Inactive children are included, so effects that start switched off are collected too. The list
  // lets the price button turn them all off later.
  if (obj)
    for (engine::ParticleSystem* fx : obj->GetComponentsInChildren<engine::ParticleSystem>(true)) particles.emplace_back(fx);
  // Both parts start hidden: ShowProc shows the first once the opening animation is over and the
  // second about a second later.
  if (obj) obj->SetActive(false);
  if (textbox) textbox->SetActive(false);
  engine::Ref<UIPopupChallengePackage> self(this);
  if (closeButton)
    UIButtonEvent::Get(closeButton.get())->onClick = [self] {
      if (self) self->OnClickBackgroundPopup();
    };
  if (priceButton)
    UIButtonEvent::Get(priceButton.get())->onClick = [self] {
      if (self) self->OnClickBtnPrice();
    };
  SetOnClickBackground([self] {
    if (self) self->OnClickBackgroundPopup();
  });
  EventBroadcast::RegisterEvent<IShopOfferListener>(this);
  // Records that the registration took place, so OnDestoryPopup unregisters exactly when there is
  // something to undo.
  listening_ = true;
  DataManager* tables = DataManager::Instance();
  const ExportShopItem* item = tables ? tables->GetShopItemById(PACKAGE_ITEM_ID) : nullptr;
  if (titleLabel) titleLabel->SetText(item ? item->Title().value_or("") : "");
}

// Writes the point and star amounts from the package's rows and ignores other kinds. It runs at
// start and again after opening; repeating it is harmless because it only sets text. If two rows
// had the same kind, the later one would show.
void UIPopupChallengePackage::SetPackageInfo() {
  DataManager* tables = DataManager::Instance();
  if (!tables) return;
  for (const ExportShopPackage& row : tables->GetShopPackageList(PACKAGE_ITEM_ID)) {
    if (row.type == ITEM_TYPE::CHALLENGE_POINT && pointLabel) pointLabel->SetText("      " + FormatN0(row.val));
    if (row.type == ITEM_TYPE::STAR && starLabel) starLabel->SetText("      " + FormatN0(row.val));
  }
}

void UIPopupChallengePackage::OnStart() {
  SetPackageInfo();
  StartRoutine(Countdown());
}

void UIPopupChallengePackage::OnOpenComplete() {
  isCanTouch = true;
  SetPackageInfo();
  StartRoutine(ShowProc());
}

// Adds up frame times until they reach 1. With frames of 0.4 seconds the sum goes 0.4, 0.8, 1.2,
// so the text box appears after the third frame.
engine::Routine UIPopupChallengePackage::ShowProc() {
  if (obj) obj->SetActive(true);
  float t = 0;
  while (t < 1) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
  if (textbox) textbox->SetActive(true);
}

engine::Routine UIPopupChallengePackage::Countdown() {
  while (true) {
    AppManager* app = AppManager::Instance();
    // Computed from the clock on each pass instead of counted down, so a late or long frame adds
    // no drift. Without an app manager it is 0, which draws the end text once and stops.
    const int64_t remaining = app ? app->ChallengePackageLimitedTimeUTC - AppManager::NowUTC() : 0;
    if (timeLabel) timeLabel->SetText(challenge_shop::PackageCountdownText(remaining));
    // At the end the offer stays open showing "00m 00s"; its button follows the shop's rules.
    if (remaining < 1) co_return;
    co_await engine::Seconds(1);
  }
}

// Only asks for the purchase. The popup stays open and touchable until OnShopOfferResult reports
// success.
void UIPopupChallengePackage::OnClickBtnPrice() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  ++priceTaps;
  for (auto& fx : particles)
    if (fx) fx->gameObject()->SetActive(false);
  if (IShopOfferHandler* shop = FirstHandler<IShopOfferHandler>()) shop->BuyShopOffer(PACKAGE_ITEM_ID);
  else engine::Log::Warning("challenge package: no shop to obtain the offer");
}

// Results for other shop items are ignored, and a failed one leaves the offer open for another
// try.
void UIPopupChallengePackage::OnShopOfferResult(bool result, int /*code*/, int shopId) {
  if (shopId != PACKAGE_ITEM_ID || !result) return;
  // Touch goes off before Ok is sent, so a tap in the meantime cannot send Cancel as well.
  isCanTouch = false;
  OnMessageParam(UIPopupMsg::Ok, 0, {});
}

void UIPopupChallengePackage::OnClickBackgroundPopup() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnMessageParam(UIPopupMsg::Cancel, 0, {});
}

// Unlike the background tap, this also asks IsKeyBackUsed and plays no click.
bool UIPopupChallengePackage::OnKeyBack() {
  if (!IsCanTouch() || !IsKeyBackUsed()) return false;
  OnMessageParam(UIPopupMsg::Cancel, 0, {});
  return true;
}

void UIPopupChallengePackage::OnDestoryPopup() {
  if (listening_) EventBroadcast::UnregisterEvent<IShopOfferListener>(this);
  listening_ = false;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengePackage>("UIPopupChallengePackage").Inherits<UIPopupBase>());

}  // namespace cardstead

/*
 * Asks how an order should be served and reports the answer through the popup's message. Init
 * picks one of three layouts from the order's state: sending it out, hurrying it along, or opening
 * a new order. Paying with stars takes and saves the payment here before answering, whereas the ad
 * path answers once the ad reports that it was completed. After an answer the three choice buttons
 * ignore further taps; too few stars or no ready ad leaves the dialog open and unanswered.
 */
#include "farm/delivery/ui_popup_delivery_confirm.h"

#include <string>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "farm/delivery/delivery_card_match.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"
#include "ui/ui_number_format.h"

namespace cardstead {

namespace {

using ui_kit::Text;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Same idea as the order card's row but wider for three: one material sits at -7, two at -50 and
// 50, three at -110, 0 and 110.
float UIPopupDeliveryConfirm::MaterialX(int count, int i) {
  switch (count) {
    case 1: return -7.0f + 80.0f * static_cast<float>(i);
    case 2: return -50.0f + 100.0f * static_cast<float>(i);
    default: return -110.0f + 110.0f * static_cast<float>(i);
  }
}

void UIPopupDeliveryConfirm::OnAwake() { Wake(); }

void UIPopupDeliveryConfirm::Wake() {
  // Init may arrive before or after OnAwake, and both need the nodes found; the flag keeps the
  // buttons from being bound twice.
  if (isInit) return;
  isInit = true;
  AppManager* app = AppManager::Instance();
  farmDelivery = app ? &app->UserFarmDelivery() : nullptr;
  isKeyBackUsed = true;
  engine::Transform& t = transform();
  auto node = [&](std::string_view path) { return engine::Ref<engine::GameObject>(Node(t, path)); };
  auto lbl = [&](std::string_view path) { return engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, path)); };
  auto spr = [&](std::string_view path) { return engine::Ref<engine::UISprite>(Child<engine::UISprite>(t, path)); };
  orderBack = node("ui_bg/ui_orderBack");
  rewardBack = node("ui_bg/ui_rewardBack");
  seasonMark = node("ui_bg/ui_rewardBack/ui_season");
  bigDealMark = node("ui_bg/ui_rewardBack/ui_bigdeal");
  icon = spr("ui_bg/ui_rewardBack/ui_icon");
  amount = lbl("ui_bg/ui_rewardBack/ui_amount");
  charSpr = spr("ui_bg/ui_rewardBack/ui_char");
  for (size_t i = 0; i < 3; ++i) {
    const std::string slot = "ui_bg/ui_rewardBack/materialBack/material_" + std::to_string(i);
    materialInfo[i] = node(slot);
    materialIcon[i] = spr(slot + "/icon");
    materialAmount[i] = lbl(slot + "/amount");
  }
  title = lbl("ui_bg/ui_title");
  guide = node("ui_bg/ui_guide");
  guideLabel = lbl("ui_bg/ui_guide");
  // Hidden here because only the speed-up layout turns the guide on.
  Show(guide, false);
  quinnButton = node("ui_bg/btn_quinn");
  starButton = node("ui_bg/btn_star");
  adsButton = node("ui_bg/btn_ads");
  starTitle = lbl("ui_bg/btn_star/ui_btnTitle");
  starCount = lbl("ui_bg/btn_star/starCount");
  adsTitle = lbl("ui_bg/btn_ads/ui_btnTitle");
  riderGuide = node("ui_bg/btn_ads/ui_guide");
  engine::Ref<UIPopupDeliveryConfirm> self(this);
  auto bind = [&](const char* path, void (UIPopupDeliveryConfirm::*fn)()) {
    if (engine::GameObject* go = Node(t, path))
      UIButtonEvent::Get(go)->AddClickEvent([self, fn] {
        if (self) (self.get()->*fn)();
      });
  };
  bind("ui_bg/btn_quinn", &UIPopupDeliveryConfirm::OnClickUseQuinn);
  bind("ui_bg/btn_star", &UIPopupDeliveryConfirm::OnClickUseStarRider);
  bind("ui_bg/btn_ads", &UIPopupDeliveryConfirm::OnClickUseAdsRider);
  if (engine::GameObject* close = Node(t, "ui_bg/btn_close"))
    UIButtonEvent::Get(close)->AddClickEvent([self] {
      // Closing sends Cancel with 0, which no choice button uses.
      if (self && self->IsCanTouch()) self->OnMessageParam(UIPopupMsg::Cancel, 0, {});
    });
  Show(orderBack, false);
  Show(rewardBack, false);
  // Until a button says otherwise the popup's result reads as a cancel.
  popupParam = PopupParameter(UIPopupMsg::Cancel, 0);
}

void UIPopupDeliveryConfirm::RefreshStarCount() {
  AppManager* app = AppManager::Instance();
  SetText(starCount, FormatN0(app ? app->UserItem().star : 0));
}

// Fills the dialog from a copy of the order, so later changes to the stored order do not show
// here.
void UIPopupDeliveryConfirm::Init(const FarmDeliveryRewardData& rewardData) {
  Wake();
  data = rewardData;
  if (data.rewardData) {
    if (charSpr) charSpr->SetSprite(DataManager::GetDeliveryCharSprName(data.rewardData->npcid.value_or("")));
    if (icon) {
      icon->SetSprite(DataManager::GetDeliveryCropsSprName(data.rewardData->itemtype));
      icon->MakePixelPerfect();
    }
  }
  Show(seasonMark, false);
  Show(bigDealMark, false);
  // An order without reward data takes ALL, which shows no season mark.
  const auto season = data.rewardData ? data.rewardData->seasontype : DELIVERY_REWARD_SEASON::ALL;
  if (data.isBigDealItem)
    Show(bigDealMark, true);
  else if (season == DELIVERY_REWARD_SEASON::SEASON || season == DELIVERY_REWARD_SEASON::NONE_SEASON)
    Show(seasonMark, true);
  // An index of -1 means the bike is not out on an order.
  const bool quinnHome = farmDelivery && farmDelivery->quinnDeliveryIndex == -1;
  switch (data.curState) {
    case DeliveryRewardState::ADD_ORDER:
      layout = Layout::NewOrder;
      Show(orderBack, true);
      Show(quinnButton, false);
      Show(starButton, true);
      Show(adsButton, true);
      RefreshStarCount();
      SetText(title, Text("delivery_add_order_title"));
      SetText(starTitle, Text("delivery_add_order_title"));
      SetText(adsTitle, Text("delivery_add_order_title"));
      Show(riderGuide, false);
      // A new order has no reward or materials to show yet, so this leaves before they are filled
      // in and the reward panel stays hidden.
      return;
    case DeliveryRewardState::IN_DELIVERY:
      layout = Layout::Fast;
      Show(rewardBack, true);
      Show(quinnButton, false);
      Show(starButton, true);
      Show(adsButton, true);
      RefreshStarCount();
      SetText(starTitle, Text("delivery_fast_order_btn"));
      SetText(adsTitle, Text("delivery_fast_order_btn"));
      SetText(title, Text("delivery_fast_order_title"));
      Show(guide, true);
      SetText(guideLabel, Text("delivery_fast_order_guide"));
      Show(riderGuide, false);
      break;
    // The send layout offers either the bike alone or, while it is out, the star and ad riders;
    // the two groups are never shown together.
    default:
      layout = Layout::Send;
      Show(rewardBack, true);
      Show(quinnButton, quinnHome);
      Show(starButton, !quinnHome);
      Show(adsButton, !quinnHome);
      if (quinnHome) {
        SetText(title, Text("delivery_quinn_title"));
      } else {
        SetText(title, Text("delivery_rider_title"));
        RefreshStarCount();
        SetText(starTitle, Text("delivery_add_rider"));
        SetText(adsTitle, Text("delivery_add_rider"));
        Show(riderGuide, true);
      }
      break;
  }
  ShowAmountAndMaterials();
}

void UIPopupDeliveryConfirm::ShowAmountAndMaterials() {
  SetText(amount, FormatN0(data.amount));
  // The shorter of the two lists decides how many materials appear, and the unused slots are
  // hidden.
  const int n = static_cast<int>(std::min(data.materialIDs.size(), data.materialAmount.size()));
  for (int i = 0; i < 3; ++i) {
    const auto slot = static_cast<size_t>(i);
    Show(materialInfo[slot], i < n);
    if (i >= n || !materialInfo[slot]) continue;
    engine::Transform& mt = materialInfo[slot]->transform();
    engine::Vector3 p = mt.localPosition();
    p.x = MaterialX(n, i);
    mt.SetLocalPosition(p);
    SetText(materialAmount[slot], FormatN0(data.materialAmount[slot]));
    if (materialIcon[slot]) {
      materialIcon[slot]->SetSprite(DataManager::GetDeliveryCropsSprName(data.materialIDs[slot]));
      materialIcon[slot]->MakePixelPerfect();
    }
  }
}

void UIPopupDeliveryConfirm::Answer(int param) {
  // Set before the message goes out, so a tap or ad result arriving while the message is handled
  // cannot answer a second time.
  answered = true;
  OnMessageParam(UIPopupMsg::Ok, param, {});
}

void UIPopupDeliveryConfirm::OnClickUseQuinn() {
  // The bike can only carry an order out; it neither hurries one nor opens a new slot.
  if (!IsCanTouch() || answered || layout != Layout::Send) return;
  Answer(1);
}

void UIPopupDeliveryConfirm::OnClickUseAdsRider() {
  if (!IsCanTouch() || answered) return;
  AdsManager* ads = AdsManager::Instance();
  // With no ad ready the player gets a notice, and the choice remains open.
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::RANDOM_BOX);
    return;
  }
  engine::Ref<UIPopupDeliveryConfirm> self(this);
  ads->ShowAds([self](bool done) {
    // The result comes after the ad, when the dialog may be gone or already answered by another
    // button, so both are checked again.
    if (!done || !self || self->answered) return;  // a skipped ad leaves the dialog open
    // Copied out first because answering may close the dialog, and the logging below still needs
    // the state.
    const DeliveryRewardState state = self->data.curState;
    self->Answer(2);
    auto* analytics = FirebaseAnalyticsManager::Instance();
    if (!analytics) return;
    if (state == DeliveryRewardState::NONE) analytics->SendLog("DELIVERY_ADD_RIDER", "value", 1);
    if (state == DeliveryRewardState::ADD_ORDER) analytics->SendLog("DELIVERY_ADD_ORDER", "value", 1);
  });
}

void UIPopupDeliveryConfirm::OnClickUseStarRider() {
  AppManager* app = AppManager::Instance();
  if (!app || !IsCanTouch() || answered) return;
  // A local copy for the price check; the player's real balance goes down in AddItem below.
  int stars = app->UserItem().star;
  if (delivery_game::PayStars(stars, kStarPrice)) {
    auto* analytics = FirebaseAnalyticsManager::Instance();
    if (analytics) analytics->SendCurrency("rider", false, 0, -kStarPrice, 0, 0);
    app->AddItem(ITEM_TYPE::STAR, -kStarPrice);
    // The payment is saved before the answer goes out, so the stars are already spent when the
    // caller acts on it.
    app->UserInfoSave();
    if (analytics) {
      using D = VIRTUALCURRENCY_SPEND_DESCRIPTION;
      switch (data.curState) {
        case DeliveryRewardState::IN_DELIVERY:
          analytics->SendSpendVirtualCurrencyStar(kStarPrice, D::delivery_fast_order);
          analytics->SendLog("delivery_fast_ads");
          break;
        case DeliveryRewardState::NONE: analytics->SendSpendVirtualCurrencyStar(kStarPrice, D::delivery_add_rider); break;
        case DeliveryRewardState::ADD_ORDER: analytics->SendSpendVirtualCurrencyStar(kStarPrice, D::delivery_add_order); break;
        default: break;
      }
    }
    // Comes last because the logging above still reads the order's state, and the message may
    // close the dialog.
    Answer(3);
    return;
  }
  // Too few stars: nothing is paid and answered stays false, so the player can still pick the ad
  // or try again after visiting the shop.
  lackOfStarsShown = true;
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) return;
  box->SetPopupTitle(Text("notice"));
  box->SetPopupText(Text("lackofstars"));
  engine::Ref<UIPopupDeliveryConfirm> self(this);
  box->onPopupMessage = [self](UIPopupBase* closed) {
    // The result is read before the box is popped, since the box may not outlive that call.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    // The shop opens only on Ok, and only if the confirm dialog is still there to return to.
    if (!ok || !self) return;
    UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop"));
    if (!shop) return;
    shop->onPopupMessage = [self](UIPopupBase* s) {
      UIPopupBase::Pop(s);
      // The balance may have changed in the shop, so the star count is redrawn if the dialog is
      // still there.
      if (self) self->RefreshStarCount();
    };
  };
}

CARDSTEAD_REGISTER(engine::Register<UIPopupDeliveryConfirm>("UIPopupDeliveryConfirm").Inherits<UIPopupBase>());

}  // namespace cardstead

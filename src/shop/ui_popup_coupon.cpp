/*
 * Takes a typed coupon code, sends it with the player's id and play time, and turns the reply into
 * a single gift. Editing the field switches the submit button between its two looks, and
 * submitting checks the account link and the text before it sends. While a request is out,
 * waiting_ and the touch lock block both another submit and closing. Every reply, including a
 * missing network manager, ends in the same handler, which either shows an error and keeps the
 * popup open or closes it and pushes the reward popup.
 */
#include "shop/ui_popup_coupon.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/app_manager.h"
#include "app/popup/ui_popup_reward_item.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "foundation/foundation_tables.h"
#include "online/firebase_analytics_manager.h"
#include "online/network_manager.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_message_box.h"
#include "ui/ui_popup_push.h"
#include "ui/child_find.h"
#include "shop/shop_basics.h"

namespace cardstead {

using shop_parts::Text;

void UIPopupCoupon::OnAwake() {
  engine::Transform& t = transform();
  if (engine::GameObject* field = Node(t, "coupon/value")) {
    input = field->GetComponent<engine::UIInput>();
    if (input) {
      input->defaultText = Text("coupon_input");
      input->characterLimit = kMaxCodeLength;
    }
  }
  // The callbacks below hold this reference and test it, so one that fires after the popup is gone
  // does nothing.
  engine::Ref<UIPopupCoupon> self(this);
  if (engine::GameObject* ok = Node(t, "btn_ok")) {
    btnSpr = ok->GetComponent<engine::UISprite>();
    btnCollider = ok->GetComponent<engine::UIWidget>();
    btnStk = ok->GetComponent<HueButtonColor>();
    UIButtonEvent::Get(ok)->AddClickEvent([self] {
      if (self) self->OnClickSubmit();
    });
  }
  if (engine::GameObject* close = Node(t, "btn_close"))
    UIButtonEvent::Get(close)->AddClickEvent([self] {
      if (self) self->OnClickClose();
    });
  // Disabled until the code first changes; the touch area stays on so an unlinked player hears why.
  Paint(1);
  if (input) {
    // The handler already on the input is kept and called first; plain assignment would drop it.
    auto previous = input->onChange;
    input->onChange = [self, previous] {
      if (previous) previous();
      if (self) self->OnChangeInput();
    };
  }
}

void UIPopupCoupon::OnStart() {
  if (input) input->defaultText = Text("coupon_input");
}

// Index into btnColor: 0 for a code that can be sent, 1 for the grey look. HueButtonColor's
// default is set too, so it agrees with the sprite.
void UIPopupCoupon::Paint(int colour) {
  const engine::Color c = btnColor[static_cast<size_t>(colour)];
  if (btnSpr) btnSpr->color = c;
  if (btnStk) btnStk->SetDefaultColor(c);
}

void UIPopupCoupon::OnChangeInput() {
  const bool empty = !input || input->value().empty();
  // With an empty field the button stops taking touches as well as turning grey; a missing input
  // counts as empty.
  if (btnCollider) btnCollider->hasCollider = !empty;
  Paint(empty ? 1 : 0);
}

void UIPopupCoupon::OnClickSubmit() {
  if (!IsCanTouch() || waiting_) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  engine::Ref<UIPopupCoupon> self(this);
  // Tested before the empty check, so an unlinked player gets the message even with no code typed.
  // Confirming it closes this popup too.
  if (app->UserSystem().syncPlatform == PLATFORM_KIND::NONE) {
    UIMessageBox::ShowOk(Text("need_connect"), [self] {
      if (!self) return;
      self->popupParam.msg = UIPopupMsg::Cancel;
      self->OnPopupCancel();
    });
    return;
  }
  if (!input || input->value().empty()) return;
  PlaySoundBtnClick();
  ApiCouponRewardRequest request;
  const UserInfoData& user = app->UserInfo();
  // The pid is used when it is present and not empty, otherwise the uid.
  request.uid = user.pid && !user.pid->empty() ? user.pid : user.uid;
  request.cpno = input->value();
  request.key = "playtime";
  // Whole units only: 125.9 is sent as 125.
  request.val = static_cast<int32_t>(std::floor(app->UserRecord().appRunningTime));
  SetIsCanTouch(false);
  // Set before the request goes out, because the reply handler clears it; set afterwards, it could
  // stay true for good if the reply came during the call.
  waiting_ = true;
  NetworkManager* network = NetworkManager::Instance();
  if (!network) {
    // Code 1 makes ErrorTextKey choose the connection message, and the handler releases the lock
    // taken above.
    CouponRewardNofify(ApiResult(1, std::string("no network")), std::nullopt);
    return;
  }
  network->ApiCouponReward(request, [self](const ApiResult& result, const std::optional<ApiCouponRewardNotify>& notify) {
    if (self) self->CouponRewardNofify(result, notify);
  });
}

void UIPopupCoupon::OnClickClose() {
  if (!IsCanTouch() || waiting_) return;
  PlaySoundBtnClick();
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

// Codes other than these three share the general text, so 2004 gives "coupon_err_fail".
const char* UIPopupCoupon::ErrorTextKey(int code) {
  if (code == 1) return "coupon_err_connect";
  if (code == 2003 || code == 2005) return "coupon_err_conf";
  return "coupon_err_fail";
}

UIPopupCoupon::Gift UIPopupCoupon::BuildReward(const std::vector<CouponRewardItem>& rewards) {
  Gift gift;
  gift.bundle.rewardKind = REWARD_KIND::PRESENT;
  FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance();
  for (const CouponRewardItem& r : rewards) {
    // The field has two meanings: an amount for currencies and items, but a design id for tables
    // and cards. A FRONT_CARD reward with 12 here adds card 12, not twelve cards. Zero or less is
    // skipped for either meaning.
    const int n = r.ItemCount;
    if (n <= 0) {
      engine::Log::Warning("coupon: a reward of kind " + std::to_string(r.ItemType) + " with count " + std::to_string(n) +
                           " is skipped");
      continue;
    }
    switch (static_cast<ITEM_TYPE>(r.ItemType)) {
      case ITEM_TYPE::COIN: gift.bundle.SetCoin(n); break;
      case ITEM_TYPE::STAR:
        gift.bundle.SetStar(n);
        if (analytics) analytics->SendCurrency("mkt_reward", true, 0, n, 0, 0);
        break;
      case ITEM_TYPE::MOON: gift.bundle.SetMoon(n); break;
      // Every design of the bundle is kept, not only the last of its kind.
      case ITEM_TYPE::TABLE: gift.bundle.AddTableID(n); break;
      case ITEM_TYPE::FRONT_CARD:
      case ITEM_TYPE::BACK_CARD: gift.bundle.AddCardID(n); break;
      case ITEM_TYPE::HINT: gift.bundle.SetHint(n); break;
      case ITEM_TYPE::UNDO: gift.bundle.SetUndo(n); break;
      case ITEM_TYPE::MAGIC: gift.bundle.SetMagic(n); break;
      case ITEM_TYPE::SUPERLUCKYTICKET: gift.bundle.SetSuperLucky(n); break;
      case ITEM_TYPE::EVENTCOIN: gift.bundle.SetEventCoint(n); break;
      default: engine::Log::Warning("coupon: reward kind " + std::to_string(r.ItemType) + " is not known; skipped"); break;
    }
  }
  return gift;
}

void UIPopupCoupon::CouponRewardNofify(const ApiResult& result, const std::optional<ApiCouponRewardNotify>& notify) {
  // Cleared before the result is looked at, so a failed code can be corrected and sent again.
  waiting_ = false;
  SetIsCanTouch(true);
  if (!result.success) {
    // Locked again while the error box is up; its OK button gives touch back.
    SetIsCanTouch(false);
    engine::Ref<UIPopupCoupon> self(this);
    UIMessageBox::ShowOk(Text(ErrorTextKey(result.code)), [self] {
      if (self) self->SetIsCanTouch(true);
    });
    return;
  }
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
  // A success without a reward list yields an empty bundle, and the reward popup still opens.
  // BuildReward is static and reads only the reply, so it does not depend on the popup just
  // closed.
  const Gift gift = BuildReward(notify && notify->reward ? *notify->reward : std::vector<CouponRewardItem>{});
  auto* reward = PushAppPopup<UIPopupRewardItem>("ui_popup_reward_item");
  if (!reward) return;
  reward->pushReward = false;
  // The reward popup removes itself on its first message; this popup takes no further part.
  reward->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  reward->Init(gift.bundle);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupCoupon>("UIPopupCoupon").Inherits<UIPopupBase>());

}  // namespace cardstead

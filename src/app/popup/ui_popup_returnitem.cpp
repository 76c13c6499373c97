/*
 * Wires the offer's buttons, shows the offered item and reports the player's choice through
 * OnMessageParam. Init must run after OnAwake, because it writes to the icon and labels looked up
 * there. Receiving passes a network check and an ad check, and the items are granted only from the
 * ad's callback. Either failed check leaves this popup open, so the player can try again.
 */
#include "app/popup/ui_popup_returnitem.h"

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "engine/core/registry.h"
#include "foundation/event_broadcast.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {
void UIPopupReturnitem::OnAwake() {
  engine::Transform& t = transform();
  auto child = [&](std::string_view path) -> engine::GameObject* {
    engine::Transform* c = t.Find(path);
    return c ? c->gameObject() : nullptr;
  };
  auto label = [&](std::string_view path) -> engine::UILabel* {
    engine::GameObject* go = child(path);
    return go ? go->GetComponent<engine::UILabel>() : nullptr;
  };
  okBtn = child("Back/Ok");
  myStar = child("Back/MyStar");
  itemIcon = child("Back/Item/icon");
  content = label("Back/Content");
  countLabel = label("Back/Item/CountBg/Label");
  nameLabel = label("Back/Item/Name");
  myStarLabel = label("Back/MyStar/InBg/Label");
  if (myStar) myStar->SetActive(false);
  engine::Ref<UIPopupReturnitem> self(this);
  // One table drives all three buttons; a button absent from the template is skipped.
  const struct { const char* path; void (UIPopupReturnitem::*handler)(); } buttons[] = {
      {"Back/Ok", &UIPopupReturnitem::OnClickReceive},
      {"Back/Retry", &UIPopupReturnitem::OnClickRetry},
      {"Back/Close", &UIPopupReturnitem::OnClickClose}};
  for (const auto& b : buttons)
    if (engine::GameObject* go = child(b.path))
      UIButtonEvent::Get(go)->onClick = [self, handler = b.handler] {
        // The closure outlives this call, so it tests the weak reference before using the popup.
        // IsCanTouch is checked only here, so direct calls to the handlers bypass it.
        if (self && self->IsCanTouch()) (self.get()->*handler)();
      };
}

void UIPopupReturnitem::Init(ITEM_TYPE type, int count) {
  _type = type;
  _count = count;
  // Any type other than MAGIC or UNDO is shown as a hint, both here and in the name below.
  const char* icon = type == ITEM_TYPE::MAGIC ? "item_magic_b" : type == ITEM_TYPE::UNDO ? "item_undo_b" : "item_hint_b";
  const char* name = type == ITEM_TYPE::MAGIC ? "magic" : type == ITEM_TYPE::UNDO ? "undo" : "hint";
  if (itemIcon)
    if (auto* sprite = itemIcon->GetComponent<engine::UISprite>()) sprite->SetSprite(icon);
  if (nameLabel) nameLabel->SetText(FoundationTables::GameText().TextOrKey(name));
  if (countLabel) countLabel->SetText(FormatN0(count));
}

void UIPopupReturnitem::RefreshMyStarLabel() {
  AppManager* app = AppManager::Instance();
  if (myStarLabel && app) myStarLabel->SetText(FormatN0(app->UserItem().star));
}

void UIPopupReturnitem::OnClickReceive() {
  PlaySoundBtnClick();
  if (!AppManager::CheckNetowrkConnect()) {
    if (UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok)) {
      box->SetPopupTitle(FoundationTables::GameText().TextOrKey("notice"));
      box->SetPopupText(FoundationTables::GameText().TextOrKey("checknetworkconnect"));
      box->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
    }
    return;
  }
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::RETRY);
    return;
  }
  engine::Ref<UIPopupReturnitem> self(this);
  ads->ShowAds([self](bool watched) {
    // The answer comes later, when the popup may be gone; then, or when the ad was not watched,
    // nothing is granted or logged.
    if (!self || !watched) return;
    self->Grant();
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog("RETURN_ITEM_ADS", {{"value", 1}});
    if (auto* events = AppEventLog::Instance()) events->SendEvent(APP_EVENT::ADS_ITEM_RETURN);
  });
}

// The handlers are told first, with the icon's world position (zero without an icon), then the
// items are added and saved. The save has to follow AddItem to include them.
void UIPopupReturnitem::Grant() {
  const engine::Vector3 at = itemIcon ? itemIcon->transform().position() : engine::Vector3{};
  const ITEM_TYPE type = _type;
  const int count = _count;
  EventBroadcast::Execute<IReturnItemEventHandler>(
      [&](IReturnItemEventHandler& hud) { hud.OnReturnItem(type, count, at); });
  if (AppManager* app = AppManager::Instance()) {
    app->AddItem(type, count, false);
    app->UserInfoSave();
  }
  // Cleared before the answer goes out, so whatever the answer sets off already finds no tween.
  popupTween = UIPopupTween::None;
  OnMessageParam(UIPopupMsg::Ok, 1, {});
}

void UIPopupReturnitem::OnClickRetry() {
  PlaySoundBtnClick();
  // Retry and Close both answer Cancel, so the opener has to read the param to tell them apart.
  OnMessageParam(UIPopupMsg::Cancel, 2, {});
}

void UIPopupReturnitem::OnClickClose() {
  PlaySoundBtnClick();
  OnMessageParam(UIPopupMsg::Cancel, 0, {});
}

CARDSTEAD_REGISTER(engine::Register<UIPopupReturnitem>("UIPopupReturnitem").Inherits<UIPopupBase>());

}  // namespace cardstead

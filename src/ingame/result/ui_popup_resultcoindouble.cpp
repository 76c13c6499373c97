/*
 * Offers a second payment of coins and reports the player's choice through OnMessageParam; no
 * balance is changed here. OnAwake binds the children and hides the event coins, so it must run
 * before Init, which fills in the amounts and places the rows. Taps on the three buttons pass one
 * shared guard before reaching their handlers, which either send an answer or open a further
 * popup. Price is read once for the label and again when stars are spent.
 */
#include "ingame/result/ui_popup_resultcoindouble.h"

#include <algorithm>

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/counter_flight.h"
#include "engine/core/registry.h"
#include "ingame/result/result_widgets.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {

using result_widgets::SetX;

}  // namespace

// A negative price from the database counts as 0, which makes the offer free; 5 applies only when
// there is no database manager at all.
int UIPopupResultCoinDouble::Price() {
  FirebaseDatabaseManager* db = FirebaseDatabaseManager::Instance();
  return db ? std::max(0, db->TreasureStarPrice()) : 5;
}

void UIPopupResultCoinDouble::OnAwake() {
  engine::Transform& t = transform();
  // A path the template lacks gives null, and the code below skips what was not found instead of
  // failing.
  auto child = [&](std::string_view path) -> engine::GameObject* {
    engine::Transform* c = t.Find(path);
    return c ? c->gameObject() : nullptr;
  };
  auto label = [&](std::string_view path) -> engine::UILabel* {
    engine::GameObject* go = child(path);
    return go ? go->GetComponent<engine::UILabel>() : nullptr;
  };
  _ok = child("Back/Ok");
  _okBtnLabel = label("Back/Ok/Label");
  _dayFreeLabel = label("Back/Ok/dayfree");
  _star = child("Back/Star");
  _price = label("Back/Star/price");
  _close = child("Back/Close");
  _myStar = child("Back/MyStar");
  _starLabel = label("Back/MyStar/InBg/Label");
  _coinTr = child("Back/CoinTr");
  _doubleCoinLabel = label("Back/CoinTr/doubleCoin");
  _eventCoinTr = child("Back/EventCoinTr");
  _eventDoubleCoinLabel = label("Back/EventCoinTr/doubleEventCoin");
  if (engine::GameObject* icon = child("Back/EventCoinTr/icon")) _eventCoinIconSpr = icon->GetComponent<engine::UISprite>();
  _nextDayFreeLabel = label("Back/nextdayfree");
  // Hidden until Init finds event money in play, since Init returns early otherwise and leaves
  // this as it is.
  if (_eventCoinTr) _eventCoinTr->SetActive(false);
  if (_price) _price->SetText(FormatN0(Price()));
  // The click handlers hold a handle, not a bare pointer, so a click arriving after the popup is
  // destroyed does nothing. Touch permission is asked at the moment of the click, not at binding.
  engine::Ref<UIPopupResultCoinDouble> self(this);
  const struct { engine::GameObject* go; void (UIPopupResultCoinDouble::*handler)(); } buttons[] = {
      {_ok.get(), &UIPopupResultCoinDouble::OnClickOk},
      {_star.get(), &UIPopupResultCoinDouble::OnClickStar},
      {_close.get(), &UIPopupResultCoinDouble::OnClickClose}};
  for (const auto& b : buttons)
    if (b.go)
      UIButtonEvent::Get(b.go)->onClick = [self, handler = b.handler] {
        if (self && self->IsCanTouch()) (self.get()->*handler)();
      };
  RefreshMyStarLabel();
  if (_okBtnLabel) _okBtnLabel->SetText(FoundationTables::GameText().TextOrKey("adshowforget"));
  if (_nextDayFreeLabel) _nextDayFreeLabel->gameObject()->SetActive(false);
  // An ad needs the network, so offline the ad button goes and the star button moves to x 0 to
  // stand alone.
  if (!AppManager::CheckNetowrkConnect()) {
    if (_ok) _ok->SetActive(false);
    SetX(_star.get(), 0.0f);
    SetX(_myStar.get(), 14.2f);
  }
}

void UIPopupResultCoinDouble::Init(int coinCount, int eventCoinCount, bool isAllQuestClear) {
  if (_doubleCoinLabel) _doubleCoinLabel->SetText(FillArgs("+ {0:N0}", {FormatN0(coinCount)}));
  AppManager* app = AppManager::Instance();
  if (!app || !app->IsGetEventMoney()) return;
  // With all quests cleared only the event coins are offered, centred at x 0. Otherwise both rows
  // show, and the plain coins move to -110 to make room.
  if (isAllQuestClear) {
    if (_coinTr) _coinTr->SetActive(false);
    SetX(_eventCoinTr.get(), 0.0f);
  } else {
    SetX(_coinTr.get(), -110.0f);
  }
  if (_eventCoinTr) _eventCoinTr->SetActive(true);
  if (_eventCoinIconSpr) {
    _eventCoinIconSpr->SetSprite(AppManager::GetSeasonEventCoinSprname());
    _eventCoinIconSpr->MakePixelPerfect();
  }
  if (_eventDoubleCoinLabel) _eventDoubleCoinLabel->SetText(FillArgs("+ {0:N0}", {FormatN0(eventCoinCount)}));
}

void UIPopupResultCoinDouble::RefreshMyStarLabel() {
  AppManager* app = AppManager::Instance();
  if (_starLabel && app) _starLabel->SetText(FormatN0(app->UserItem().star));
}

void UIPopupResultCoinDouble::StopWatchers() {
  _timeCheckProc.Stop();
  _getAdReadyCheck.Stop();
}

void UIPopupResultCoinDouble::OnClickStar() {
  PlaySoundBtnClick();
  AppManager* app = AppManager::Instance();
  const int price = Price();
  // Having exactly the price is enough: at a price of 5, 5 stars pay and 4 lead to the
  // lack-of-stars box. Without an AppManager the box opens too.
  if (app && app->UserItem().star >= price) {
    // The stars are taken by the result in the same save as the second payment, so a stop
    // between the two loses nothing.
    _getAdReadyCheck.Stop();
    popupTween = UIPopupTween::None;
    OnMessageParam(UIPopupMsg::Ok, 2, {});
    return;
  }
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) return;
  box->SetPopupTitle(FoundationTables::GameText().TextOrKey("notice"));
  box->SetPopupText(FoundationTables::GameText().TextOrKey("lackofstars"));
  engine::Ref<UIPopupResultCoinDouble> self(this);
  box->onPopupMessage = [self](UIPopupBase* closed) {
    // The answer is read before Pop, so nothing is taken from the box once it has been closed.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!ok || !self) return;
    self->shopOpened = true;
    // The shop is built elsewhere; its template opens by name when it lands.
    UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop"));
    if (!shop) return;
    // Stars may have been bought in the shop, so the count is read again when it closes. This
    // popup may be gone by then, hence the second check of the handle.
    shop->onPopupMessage = [self](UIPopupBase* s) {
      UIPopupBase::Pop(s);
      if (self) self->RefreshMyStarLabel();
    };
  };
}

void UIPopupResultCoinDouble::OnClickOk() {
  PlaySoundBtnClick();
  AdsManager* ads = AdsManager::Instance();
  // With no ad ready the popup stays open and sends no answer, so the player can still try again,
  // pay with stars or close.
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::DOUBLECOIN);
    return;
  }
  popupTween = UIPopupTween::None;
  OnMessageParam(UIPopupMsg::Ok, 1, {});
}

void UIPopupResultCoinDouble::OnClickClose() {
  PlaySoundBtnClick();
  StopWatchers();
  OnMessageParam(UIPopupMsg::Cancel, 0, {});
}

bool UIPopupResultCoinDouble::OnKeyBack() {
  OnClickClose();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupResultCoinDouble>("UIPopupResultCoinDouble").Inherits<UIPopupBase>());

}  // namespace cardstead

/*
 * Lets the player collect a finished game's coins or event coins a second time, for stars or for a
 * watched ad. A click goes through OpenDoubling, whose popup callback collects the price and then
 * runs the grant it was handed. GrantDouble pays the coins and any event coins, saves, and replays
 * the mission bar; the event coin button pays event coins alone. Both grants read the settlement
 * values in `s` and leave them unchanged, so they add the same amounts again and the count-ups can
 * start from them.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "engine/core/time.h"
#include "foundation/foundation_tables.h"
#include "ingame/result/result_tally.h"
#include "ingame/result/result_widgets.h"
#include "ingame/result/ui_popup_result.h"
#include "ingame/result/ui_popup_resultcoindouble.h"
#include "online/ads_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {

using result_widgets::ButtonAnimating;
using result_widgets::Find;
using result_widgets::SetX;
using result_widgets::Show;

void SetLabel(engine::GameObject* root, std::string_view path, const std::string& text) {
  if (engine::GameObject* go = Find(root, path))
    if (auto* l = go->GetComponent<engine::UILabel>()) l->SetText(text);
}
// Takes the star price from the player, with its analytics, just before the second payment.
void PayStars(AppManager* app) {
  const int price = UIPopupResultCoinDouble::Price();
  if (FirebaseAnalyticsManager* a = FirebaseAnalyticsManager::Instance()) {
    // The two logs take opposite signs: this one gets the change in balance, the next one the
    // amount spent. A price of 10 goes out as -10 here and as 10 below.
    a->SendCurrency("double_coin", false, 0, -price, 0, 0);
    a->SendSpendVirtualCurrencyStar(price, VIRTUALCURRENCY_SPEND_DESCRIPTION::double_coin);
  }
  app->AddItem(ITEM_TYPE::STAR, -price, false);
}

}  // namespace

engine::Routine UIPopupResult::AlphaProcDouble() {
  // Labels are filled before the fade, so the button comes in with this game's numbers.
  SetLabel(coinDouble.get(), "btn/Label", FormatN0(s._coinDoubleValue));
  SetLabel(coinDouble.get(), "btn/eventCoin/Bubble/value", FormatN0(s._totalEventCoinValue));
  Show(Find(coinDouble.get(), "btn/eventCoin"), s._totalEventCoinValue > 0);
  co_await result_widgets::FadeInButton(coinDouble.get());
}

engine::Routine UIPopupResult::AlphaProcEventCoinDouble() {
  // If the text is missing, the template falls back to "{0}" and the button shows the bare coin
  // name.
  SetLabel(eventCoinDouble.get(), "btn/Info",
           FillArgs(FoundationTables::GameText().GetGameText("getdoubleeventcoin").value_or("{0}"),
                    {AppManager::GetSeasonEventCoinName()}));
  SetLabel(eventCoinDouble.get(), "btn/Label", FormatN0(s._totalEventCoinValue));
  co_await result_widgets::FadeInButton(eventCoinDouble.get());
}

// Adds the event coin total to the item balance and to the season event's own count, then replays
// the total. It returns at once when event money is off, so GrantDouble can call it without
// checking.
void UIPopupResult::GrantEventCoinAgain() {
  AppManager* app = AppManager::Instance();
  if (!app || !app->IsGetEventMoney()) return;
  app->AddItem(ITEM_TYPE::EVENTCOIN, s._totalEventCoinValue, false);
  app->UserInfo().seasonEvent.AddGameEventCoin(s._totalEventCoinValue);
  // The earlier count-up is stopped first; otherwise two routines would write the same label in
  // turn.
  seasonCountUp.Stop();
  seasonCountUp = StartRoutine(DoubleSeasonCoinProc());
}

void UIPopupResult::GrantDouble(bool ad) {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  Show(coinDouble.get(), false);
  Show(next02.get(), false);
  // Read before AddCoin, because the mission bar runs from this balance to the one after the
  // grant: 700 to 900 for a grant of 200.
  const int before = app->UserItem().coins;
  if (s._coinDoubleValue > 0)
    if (FirebaseAnalyticsManager* a = FirebaseAnalyticsManager::Instance())
      a->SendCurrency("stage_bonus_ads", true, s._coinDoubleValue, 0, 0, 0);
  app->AddCoin(s._coinDoubleValue, false, false);
  app->Play().AddTotalCoinPerGame(gameMode, s._coinDoubleValue);
  GrantEventCoinAgain();
  app->PetMissionUpdate(gameMode, PET_MISSION::GAME_ADD_COIN, s._coinDoubleValue);
  if (ad) {
    app->Play().SetResultCoinDoubleAdsCount();
    isAdDoubleCoin = true;
  }
  isDoubleCoin = true;
  // The save follows the balance, mission and ad count changes above, so one save covers them
  // together.
  SaveUser(app);
  if (ad) {
    if (FirebaseAnalyticsManager* a = FirebaseAnalyticsManager::Instance())
      a->SendLog(FirebaseAnalyticsManager::EVENT_COIN_DOUBLE, "value", 1);
    if (AppEventLog* ev = AppEventLog::Instance()) ev->SendEvent(APP_EVENT::ADS_DOUBLE_COIN);
  }
  // Count 1 tells MssionObjProc that doubling is used up: it centres next02, makes no new offer,
  // and fades in the next02 hidden above.
  StartRoutine(MssionObjProc(1, before, app->UserItem().coins));
}

namespace {

// Opens the doubling popup and, on its answer, takes the stars or shows the ad before `grant`.
void OpenDoubling(UIPopupResult* result, int coins, int eventCoins, bool isAllQuestClear,
                  std::function<void(UIPopupResult*, bool ad)> grant) {
  auto* popup = PushAppPopup<UIPopupResultCoinDouble>(UIPopupResultCoinDouble::kTemplate);
  if (!popup) return;
  popup->Init(coins, eventCoins, isAllQuestClear);
  // The answer and the ad result arrive later, so the callbacks hold a Ref and test it before
  // touching the result popup.
  engine::Ref<UIPopupResult> self(result);
  popup->onPopupMessage = [self, grant](UIPopupBase* closed) {
    // The answer is copied out before Pop, and `closed` is not used after it.
    const int answer = closed->popupParam.param;
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!self || !ok) return;
    AppManager* app = AppManager::Instance();
    if (answer == 2 && app) {
      // Checked before any payment: with fewer stars than the price nothing is taken or granted,
      // while exactly the price is enough.
      if (app->UserItem().star < UIPopupResultCoinDouble::Price()) return;
      PayStars(app);
      grant(self.get(), false);
    } else if (answer == 1) {
      AdsManager* ads = AdsManager::Instance();
      if (!ads || !ads->GetAdReady()) return;
      ads->ShowAds([self, grant](bool watched) {
        // An ad that was not watched through grants nothing, and the offer stays on screen.
        if (self && watched) grant(self.get(), true);
      });
    }
  };
}

}  // namespace

void UIPopupResult::OnClickDouble() {
  if (ButtonAnimating(coinDouble.get()) || isPopupClose) return;
  OpenDoubling(this, s._coinDoubleValue, s._totalEventCoinValue, false,
               [](UIPopupResult* r, bool ad) { r->GrantDouble(ad); });
}

void UIPopupResult::OnClickEventCoinDouble() {
  if (ButtonAnimating(eventCoinDouble.get()) || isPopupClose) return;
  // The popup shows the event coins before the package bonus; the grant is the total.
  OpenDoubling(this, s._coinDoubleValue, s._eventCoinValue, true, [](UIPopupResult* r, bool ad) {
    AppManager* app = AppManager::Instance();
    // The doubling button beside it goes away, so next01 returns to the centre.
    SetX(r->next01.get(), 0.0f);
    Show(r->eventCoinDouble.get(), false);
    Show(r->next02.get(), false);
    if (ad) {
      r->isDoubleCoin = true;
      if (app) app->Play().SetResultCoinDoubleAdsCount();
    }
    r->GrantEventCoinAgain();
    r->SaveUser(app);
    if (ad)
      if (AppEventLog* ev = AppEventLog::Instance()) ev->SendEvent(APP_EVENT::ADS_DOUBLE_COIN);
  });
}

// Counts the event coin total up to twice its value. A total of 30 gives a tally of 30 that starts
// at 30 and ends on 60.
engine::Routine UIPopupResult::DoubleSeasonCoinProc() {
  const int32_t start = s._totalEventCoinValue;
  // Widened to 64 bits before multiplying, so doubling a large total cannot overflow ahead of the
  // clamp.
  const int32_t end = ClampGrant(static_cast<int64_t>(start) * 2);
  ResultTally tally(end - start, start);
  if (auto* a = _mainSeasonCoinTr ? _mainSeasonCoinTr->GetComponent<engine::Animation>() : nullptr) a->Play("progressPop");
  while (!tally.done && tally.amount > 0) {
    const ResultTally::Frame f = tally.Step(engine::Time::deltaTime(), false);
    if (_mainSeasonCoin) _mainSeasonCoin->SetText(FormatN0(f.totalShown));
    if (f.sound)
      if (SoundManager* sm = SoundManager::Instance()) sm->PlayOneShot(EFFECT::RESULT_COIN, AUDIO_MIXER_CHILD::Effect);
    if (!tally.done) co_await engine::NextFrame();
  }
  // Stopping the clip midway could leave the icon enlarged, so its scale is put back by hand.
  if (_mainSeasonCoinTr) {
    if (auto* a = _mainSeasonCoinTr->GetComponent<engine::Animation>()) a->Stop();
    _mainSeasonCoinTr->transform().SetLocalScale(engine::Vector3::one());
  }
  if (_mainSeasonCoin) _mainSeasonCoin->SetText(FormatN0(end));
}

}  // namespace cardstead

/*
 * Marks the running coin-buff event on the HUD: level buttons, a notice on the start screen and an
 * in-game countdown. HookCoinBuff registers for the event's start and end, draws the marks if the
 * event is already on and finds the timer widgets. From then on the start event redraws the marks,
 * while the timer reacts to start and end only as long as SubscribeCoinBuffTimer has it switched
 * on. The window service is fetched anew on each use and may be null.
 */
#include <string>

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_widget.h"
#include "ingame/coin_buff.h"
#include "ingame/ui_game_control.h"

namespace cardstead {

namespace {

// The position in this array is the level number handed to the window, so the order must stay as
// it is.
constexpr const char* kLevelButtons[] = {"Taptostart/Other/Only_Klondike/One", "Taptostart/Other/Only_Klondike/Three",
                                         "Taptostart/Other/Only_Klondike/Master"};

}  // namespace

void UIGameControl::HookCoinBuff() {
  if (!coinBuffHooked_) {
    // The marks follow every window start for the HUD's whole life.
    EventBroadcast::RegisterEvent<ICoinBuffEventHandler>(this);
    coinBuffHooked_ = true;
  }
  if (ICoinBuffWindow* window = CoinBuffWindow(); window && window->IsEventTime()) SetCoinBuffUI();
  InitCoinBuffTimer();
}

void UIGameControl::OnStartCoinBuffEvent() {
  SetCoinBuffUI();
  if (coinBuffTimerSubscribed_) StartInGameTimer();
}

void UIGameControl::OnEndCoinBuffEvent() {
  if (coinBuffTimerSubscribed_) HideInGameTimer();
}

void UIGameControl::OnDestroy() { EventBroadcast::UnregisterEvent<ICoinBuffEventHandler>(this); }

void UIGameControl::SetCoinBuffUI() {
  ICoinBuffWindow* events = CoinBuffWindow();
  if (!events) return;
  for (int level = 0; level < 3; ++level)
    if (engine::Transform* btn = transform().Find(kLevelButtons[level]))
      events->SetLevelButtonCoinBuffUI(btn->gameObject(), level);
  engine::Transform* other = transform().Find("Taptostart/Other");
  if (!other) return;
  // A repeated start would otherwise stack a second notice on the first.
  if (engine::GameObject* old = coinBuffNotice.get()) engine::Destroy(old);
  engine::GameObject* notice = events->GetCoinBuffNotice();
  coinBuffNotice = notice;
  if (!notice) return;
  notice->transform().SetParent(other, false);
  notice->transform().SetLocalScale({1, 1, 1});
  notice->transform().SetLocalPosition({0, 170, 0});
  for (engine::UIWidget* w : notice->GetComponentsInChildren<engine::UIWidget>(true)) w->ParentHasChanged();
}

void UIGameControl::InitCoinBuffTimer() {
  if (engine::Transform* t = transform().Find("Anchor/TopButtons/CoinBuffObj/CoinBuff_IngameTimer")) {
    ingameTimerUI = t->gameObject();
    if (engine::Transform* l = t->Find("ui_timerText")) ingameTimerText = l->gameObject()->GetComponent<engine::UILabel>();
  }
}

void UIGameControl::StartInGameTimer() {
  engine::GameObject* timer = ingameTimerUI.get();
  if (!timer) return;
  timer->SetActive(true);
  // Only one countdown may write to the label, so a running one is stopped before the next starts.
  if (_coinBuffTimerProc.running()) StopRoutine(_coinBuffTimerProc);
  if (ICoinBuffWindow* window = CoinBuffWindow())
    _coinBuffTimerProc = StartRoutine(window->CoinBuffTimer(false, ingameTimerText, nullptr));
}

void UIGameControl::HideInGameTimer() {
  if (_coinBuffTimerProc.running()) StopRoutine(_coinBuffTimerProc);
  if (engine::GameObject* timer = ingameTimerUI.get()) timer->SetActive(false);
}

void UIGameControl::SubscribeCoinBuffTimer(bool on) {
  // The start and end handlers read this flag. Switching on checks the event again, which catches
  // up with a start or end that came while it was off.
  coinBuffTimerSubscribed_ = on;
  if (!on) return;
  // With no events service there is no window: the timer stays hidden.
  if (ICoinBuffWindow* window = CoinBuffWindow(); window && window->IsEventTime()) StartInGameTimer();
  else HideInGameTimer();
}

}  // namespace cardstead

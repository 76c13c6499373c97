#include <string>

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_widget.h"
#include "events/event_manager.h"
#include "ingame/ui_game_control.h"

namespace cardstead {

namespace {

constexpr const char* kLevelButtons[] = {"Taptostart/Other/Only_Klondike/One", "Taptostart/Other/Only_Klondike/Three",
                                         "Taptostart/Other/Only_Klondike/Master"};

}  // namespace

void UIGameControl::HookCoinBuff() {
  EventManager* events = EventManager::Instance();
  if (!events) return;
  if (!coinBuffHooked_) {
    // The marks follow every window start for the HUD's whole life.
    events->StartCoinBuffEvent.Add([ref = engine::Ref<UIGameControl>(this)] {
      if (UIGameControl* h = ref.get()) h->SetCoinBuffUI();
    });
    coinBuffHooked_ = true;
  }
  if (events->IsEventTime()) SetCoinBuffUI();
  InitCoinBuffTimer();
}

void UIGameControl::SetCoinBuffUI() {
  EventManager* events = EventManager::Instance();
  if (!events) return;
  for (int level = 0; level < 3; ++level)
    if (engine::Transform* btn = transform().Find(kLevelButtons[level]))
      events->SetLevelButtonCoinBuffUI(btn->gameObject(), level);
  engine::Transform* other = transform().Find("Taptostart/Other");
  if (!other) return;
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
  if (_coinBuffTimerProc.running()) StopRoutine(_coinBuffTimerProc);
  _coinBuffTimerProc = StartRoutine(EventManager::CoinBuffTimerCoro(false, ingameTimerText, nullptr));
}

void UIGameControl::HideInGameTimer() {
  if (_coinBuffTimerProc.running()) StopRoutine(_coinBuffTimerProc);
  if (engine::GameObject* timer = ingameTimerUI.get()) timer->SetActive(false);
}

void UIGameControl::SubscribeCoinBuffTimer(bool on) {
  // Hiding makes no service: at scene teardown there may be none left.
  EventManager* events = on ? EventManager::Instance() : engine::FindObjectOfType<EventManager>();
  if (!events) return;
  events->StartCoinBuffEvent.Remove(timerStartId_);
  events->EndCoinBuffEvent.Remove(timerEndId_);
  timerStartId_ = timerEndId_ = 0;
  if (!on) return;
  if (events->IsEventTime()) StartInGameTimer();
  else HideInGameTimer();
  engine::Ref<UIGameControl> ref(this);
  timerStartId_ = events->StartCoinBuffEvent.Add([ref] {
    if (UIGameControl* h = ref.get()) h->StartInGameTimer();
  });
  timerEndId_ = events->EndCoinBuffEvent.Add([ref] {
    if (UIGameControl* h = ref.get()) h->HideInGameTimer();
  });
}

}  // namespace cardstead

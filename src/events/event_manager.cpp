/*
 * Runs the coin-buff window: opening and closing it, marking level buttons, creating notices and
 * counting down. The open flag and end time are shared state that the countdown reads afresh on
 * each pass, while coinBuffObjects collects marks and notices for CloseCoinBuffWindow to destroy.
 * Reaching the end time does not itself close the window.
 */
#include "events/event_manager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_number_format.h"

namespace cardstead {

void EventManager::OpenCoinBuffWindow(double seconds) {
  // Flag and end time are set before the events, so a handler that asks IsEventTime gets true.
  coinBuffWindowOpen = true;
  coinBuffWindowEnd = engine::Time::realtimeAsDouble() + seconds;
  StartCoinBuffEvent.Raise();
  EventBroadcast::Execute<ICoinBuffEventHandler>([](ICoinBuffEventHandler& h) { h.OnStartCoinBuffEvent(); });
}

void EventManager::CloseCoinBuffWindow() {
  coinBuffWindowOpen = false;
  for (auto& obj : coinBuffObjects)
    if (engine::GameObject* go = obj.get()) engine::Destroy(go);
  coinBuffObjects.clear();
  EndCoinBuffEvent.Raise();
  EventBroadcast::Execute<ICoinBuffEventHandler>([](ICoinBuffEventHandler& h) { h.OnEndCoinBuffEvent(); });
}

void EventManager::SetLevelButtonCoinBuffUI(engine::GameObject* levelBtn, int level) {
  if (!levelBtn) return;
  if (engine::Transform* old = levelBtn->transform().Find("CoinBuffMark")) engine::Destroy(old->gameObject());
  engine::GameObject* mark = engine::Instantiate("CardGame/Hud/CoinBuffMark", levelBtn);
  if (!mark) return;
  mark->SetName("CoinBuffMark");
  mark->transform().SetLocalScale({1, 1, 1});
  mark->transform().SetLocalPosition({-280, 0, 0});
  const GAME_LEVEL levels[] = {GAME_LEVEL::EASY, GAME_LEVEL::HARD, GAME_LEVEL::MASTER};
  // Out-of-range levels are clamped: -1 gives EASY, 5 gives MASTER.
  const GAME_LEVEL lv = levels[level < 0 ? 0 : level > 2 ? 2 : level];
  if (engine::Transform* l = mark->transform().Find("Tag/Label"))
    if (auto* label = l->gameObject()->GetComponent<engine::UILabel>()) {
      char text[16];
      std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(GetCoinBuffBonusValue(lv)));
      label->SetText(text);
    }
  for (engine::UIWidget* w : mark->GetComponentsInChildren<engine::UIWidget>(true)) w->ParentHasChanged();
  coinBuffObjects.emplace_back(mark);
}

engine::GameObject* EventManager::GetCoinBuffNotice() {
  engine::GameObject* notice = engine::Instantiate("CardGame/Hud/CoinBuffNotice");
  if (notice) coinBuffObjects.emplace_back(notice);
  return notice;
}

std::string EventManager::TimeLeftText(double seconds) {
  // Rounds up, so 0.2 seconds left still shows 00:01 and 125.3 shows 02:06; zero or less shows
  // 00:00.
  const long total = seconds <= 0 ? 0 : static_cast<long>(std::ceil(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
  return text;
}

engine::Routine EventManager::CoinBuffTimerCoro(bool /*showMS*/, engine::Ref<engine::UILabel> timerText,
                                                std::function<void()> endEvent) {
  while (true) {
    EventManager* events = EventManager::Instance();
    // Checked on every pass because the manager may go or the window close during the wait;
    // endEvent is then not called.
    if (!events || !events->coinBuffWindowOpen) co_return;
    const double left = events->coinBuffWindowEnd - engine::Time::realtimeAsDouble();
    // A vanished label does not stop the countdown, and endEvent still runs.
    if (engine::UILabel* l = timerText.get()) l->SetText(TimeLeftText(left));
    if (left <= 0) {
      if (endEvent) endEvent();
      co_return;
    }
    co_await engine::RealSeconds(1.0f);
  }
}

}  // namespace cardstead

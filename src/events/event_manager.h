#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cardgame/weekend_gold_card_handler.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "foundation/record_enums.h"
#include "foundation/singleton.h"
#include "ingame/coin_buff.h"

namespace cardstead {

// The timed events' scene service; the coin-buff event will fill it. Until then no coin-buff
// window is ever on. It answers the in-game screen's and the result's questions about the window,
// and rolls the weekend gold card, while it lives.
class EventManager : public SingletonBase<EventManager>, public IWeekendGoldCardHandler, public ICoinBuffWindow {
 public:
  // least body until the weekend event is built (its roll): no gold card appears.
  int CheckAppearGoldCard(WeekendEvent& /*weekendEvent*/, GAME_MODE /*mode*/) override { return -1; }

  void StartCheckCoinBuffEvent() { ++coinBuffChecks; }
  bool IsEventTime() const override { return coinBuffWindowOpen; }
  void OpenFirstCoinBuffUI() {}
  int coinBuffChecks = 0;

  // least body until the coin-buff event is built (result): the level's coin multiplier.
  float GetCoinBuffBonusValue(GAME_LEVEL level) const override {
    return level == GAME_LEVEL::MASTER ? 2.0f : level == GAME_LEVEL::HARD ? 1.7f : 1.3f;
  }

  // least body until the coin-buff event is built (table): a window opened and closed by hand
  // (never by the clock yet), its start and end events, the level-button marks, the notices
  // and the countdown label.
  bool coinBuffWindowOpen = false;
  double coinBuffWindowEnd = 0;  // realtime seconds
  struct Handlers {
    std::vector<std::pair<int, std::function<void()>>> list;
    int nextId = 1;
    int Add(std::function<void()> f) {
      list.emplace_back(nextId, std::move(f));
      return nextId++;
    }
    void Remove(int id) { std::erase_if(list, [id](const auto& h) { return h.first == id; }); }
    void Raise() const {
      const auto copy = list;
      for (const auto& h : copy)
        if (h.second) h.second();
    }
  };
  Handlers StartCoinBuffEvent, EndCoinBuffEvent;
  // Opens a window lasting `seconds` and raises the start event, to the registered screens too.
  void OpenCoinBuffWindow(double seconds);
  // Closes the window: its marks and notices go, then the end event is raised, to the registered
  // screens too.
  void CloseCoinBuffWindow();
  // The level's bonus mark on a level button (0 one draw, 1 three draw, 2 master), at scale 1 and
  // (-280, 0, 0); one mark per button, renewed.
  void SetLevelButtonCoinBuffUI(engine::GameObject* levelBtn, int level) override;
  // A new notice, removed when the window ends.
  engine::GameObject* GetCoinBuffNotice() override;
  // While the window is open: the time left as "{0:D2}:{1:D2}" once a second; `endEvent` when up.
  static engine::Routine CoinBuffTimerCoro(bool showMS, engine::Ref<engine::UILabel> timerText,
                                           std::function<void()> endEvent);
  engine::Routine CoinBuffTimer(bool showMS, engine::Ref<engine::UILabel> timerText,
                                std::function<void()> endEvent) override {
    return CoinBuffTimerCoro(showMS, std::move(timerText), std::move(endEvent));
  }
  static std::string TimeLeftText(double seconds);
  std::vector<engine::Ref<engine::GameObject>> coinBuffObjects;

 protected:
  void OnInit() override {
    EventBroadcast::RegisterEvent<IWeekendGoldCardHandler>(this);
    EventBroadcast::RegisterEvent<ICoinBuffWindow>(this);
  }
  void OnDestroy() override {
    EventBroadcast::UnregisterEvent<IWeekendGoldCardHandler>(this);
    EventBroadcast::UnregisterEvent<ICoinBuffWindow>(this);
  }
};

}  // namespace cardstead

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

namespace cardstead {

// The timed events' scene service; the coin-buff event will fill it. Until then no coin-buff
// window is ever on.
class EventManager : public SingletonBase<EventManager>, public IWeekendGoldCardHandler {
 public:
  // least body until the weekend event is built (its roll): no gold card appears.
  int CheckAppearGoldCard(WeekendEvent& /*weekendEvent*/, GAME_MODE /*mode*/) override { return -1; }

  void StartCheckCoinBuffEvent() { ++coinBuffChecks; }
  bool IsEventTime() const { return coinBuffWindowOpen; }
  void OpenFirstCoinBuffUI() {}
  int coinBuffChecks = 0;

  // least body until the coin-buff event is built (result): the level's coin multiplier.
  float GetCoinBuffBonusValue(GAME_LEVEL level) const {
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
  // Opens a window lasting `seconds` and raises the start event.
  void OpenCoinBuffWindow(double seconds);
  // Closes the window: its marks and notices go, then the end event is raised.
  void CloseCoinBuffWindow();
  // The level's bonus mark on a level button (0 one draw, 1 three draw, 2 master), at scale 1 and
  // (-280, 0, 0); one mark per button, renewed.
  void SetLevelButtonCoinBuffUI(engine::GameObject* levelBtn, int level);
  // A new notice, removed when the window ends.
  engine::GameObject* GetCoinBuffNotice();
  // While the window is open: the time left as "{0:D2}:{1:D2}" once a second; `endEvent` when up.
  static engine::Routine CoinBuffTimerCoro(bool showMS, engine::Ref<engine::UILabel> timerText,
                                           std::function<void()> endEvent);
  static std::string TimeLeftText(double seconds);
  std::vector<engine::Ref<engine::GameObject>> coinBuffObjects;

 protected:
  void OnInit() override {}
  void Awake() override {
    SingletonBase<EventManager>::Awake();
    EventBroadcast::RegisterEvent<IWeekendGoldCardHandler>(this);
  }
  void OnDestroy() override { EventBroadcast::UnregisterEvent<IWeekendGoldCardHandler>(this); }
};

}  // namespace cardstead

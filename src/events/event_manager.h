#pragma once
#include "foundation/record_enums.h"
#include "foundation/singleton.h"

namespace cardstead {

// The timed events' scene service; the coin-buff event will fill it. Until then no coin-buff
// window is ever on.
class EventManager : public SingletonBase<EventManager> {
 public:
  void StartCheckCoinBuffEvent() { ++coinBuffChecks; }
  bool IsEventTime() const { return isEventTime; }
  void OpenFirstCoinBuffUI() {}
  int coinBuffChecks = 0;

  // least body until the coin-buff event is built (result): the level's coin multiplier.
  float GetCoinBuffBonusValue(GAME_LEVEL level) const {
    return level == GAME_LEVEL::MASTER ? 2.0f : level == GAME_LEVEL::HARD ? 1.7f : 1.3f;
  }

  // least body until the coin-buff event is built (features): whether a window is open; the
  // event's schedule will set it.
  bool isEventTime = false;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead

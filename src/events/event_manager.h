#pragma once
#include "foundation/singleton.h"

namespace cardstead {

// The timed events' scene service; the coin-buff event will fill it. Until then no coin-buff
// window is ever on.
class EventManager : public SingletonBase<EventManager> {
 public:
  void StartCheckCoinBuffEvent() { ++coinBuffChecks; }
  bool IsEventTime() const { return false; }
  void OpenFirstCoinBuffUI() {}
  int coinBuffChecks = 0;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead

#pragma once
#include "foundation/singleton.h"

namespace cardstead {

// The season-event screen. Only what the main scene's back key asks of it is here until the
// season event is built: the screen is never open.
class UIPopupSeasonEvent : public SingletonBase<UIPopupSeasonEvent> {
 public:
  bool IsOnSeasonEvent() const { return isOnSeasonEvent; }
  void CloseSeasonEvent() {
    ++closeSeasonEventCount;
    isOnSeasonEvent = false;
  }
  bool isOnSeasonEvent = false;
  bool IsCanTouch = true;
  int closeSeasonEventCount = 0;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead

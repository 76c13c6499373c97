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

  // least body until the season event is built (features): opening is counted and marks the
  // screen open; what the player bought there is read by the lobby when it closes.
  void OpenSeasonEvent() {
    ++openSeasonEventCount;
    isOnSeasonEvent = true;
  }
  int openSeasonEventCount = 0;
  int BuyFarmSkinId = 0, BuyCard = 0, BuyTable = 0, BuyPet = 0;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead

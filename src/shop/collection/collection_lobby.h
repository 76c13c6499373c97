#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

class UIPopupBase;

// What the look collection asks of the lobby: its notice of newly buyable looks, a refresh of
// its counters and badges, and the farm's shortcuts of the card help. The lobby side registers it.
class ICollectionLobby : public IEventHandler {
 public:
  // Opens the unlock notice when there are looks to announce; answers whether it did.
  virtual bool CheckUnlockItem() = 0;
  virtual void RefreshItemCount() = 0;
  virtual void CheckNoti() {}
  // Whether today's garden harvest can be taken (the farm knows its next construction).
  virtual bool IsFarmingOpen() { return false; }
  // The lobby takes over the delivery popup the help turned into.
  virtual void SetDeliveryPopup(UIPopupBase* /*popup*/) {}
  // The farm builds its next step when the coins cover it.
  virtual void CheckFarmBuild() {}
};

}  // namespace cardstead

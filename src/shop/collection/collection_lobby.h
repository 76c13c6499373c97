#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

// What the look collection asks of the lobby: its notice of newly buyable looks and a refresh of
// its counters. The lobby side registers it.
class ICollectionLobby : public IEventHandler {
 public:
  // Opens the unlock notice when there are looks to announce; answers whether it did.
  virtual bool CheckUnlockItem() = 0;
  virtual void RefreshItemCount() = 0;
};

}  // namespace cardstead

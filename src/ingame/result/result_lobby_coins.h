#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

// What the result's coin count-up asks of the lobby: its coin label written as the count runs,
// the lobby's shown value left for its own count-up. The lobby registers while it lives, shown or
// not.
class IResultLobbyCoins : public IEventHandler {
 public:
  virtual void CustomChangeCoin(int finalCoin) = 0;
};

}  // namespace cardstead

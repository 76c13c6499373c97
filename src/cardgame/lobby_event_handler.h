#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

// What the card screen asks of the lobby when a deal leaves: slide the lobby's bars back in. The
// lobby registers itself from Awake to OnDestroy; with none, nothing happens.
class ILobbyEventHandler : public IEventHandler {
 public:
  virtual void SwitchUI(bool /*value*/, bool /*is_instant*/, float /*duration*/) {}
};

}  // namespace cardstead

#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

// What the card engine tells the in-game screen. Only the operations the app hub broadcasts are
// here until the card engine is built.
class IGameUIEventHandler : public IEventHandler {
 public:
  // Re-anchor the button bars to the current screen margins and recentre the table.
  virtual void RefreshAnchor() = 0;
};

}  // namespace cardstead

#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

// What the result tells the main scene: a deal's result has opened, so the lobby's arrival after
// it knows a game was played. The main scene registers while it is the live one.
class IResultEventHandler : public IEventHandler {
 public:
  virtual void OnResultOpened() {}
};

}  // namespace cardstead

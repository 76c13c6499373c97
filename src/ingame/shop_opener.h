#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

class UIPopupBase;

// What the in-game screen asks of the shop: the item shop opened on its stars, for a player short
// of them; its answer comes through popupParam. The shop registers itself at start.
class IShopOpener : public IEventHandler {
 public:
  virtual UIPopupBase* OpenShopOnStars() = 0;
};

}  // namespace cardstead

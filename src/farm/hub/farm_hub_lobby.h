#pragma once
#include <cstdint>

#include "farm/feature_popups.h"
#include "foundation/event_broadcast.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"

namespace cardstead {

class UIPopupFarmDelivery;

// What the farm's hub and skin ring ask of the lobby: the popups it opens and closes, its
// New-Year button, the collection book and the season check. The lobby registers while it lives.
class IFarmHubLobby : public IEventHandler {
 public:
  // The lobby's own close handlers for popups the hub put on the stack in its place.
  virtual void SetDeliveryPopup(UIPopupFarmDelivery* popup) = 0;
  virtual void SetAnimalPopup(UIPopupZoo* popup) = 0;
  virtual void OnClickAnimalFarm(AnimalType animal, ZOO_STATE openingState) = 0;
  virtual void SetPlayManageTutorial(bool playing) = 0;
  virtual void OnClickNewYear() = 0;
  // The collection book opened on one entry of a season.
  virtual void OnShowDirectCollection(int season, int id) = 0;
  virtual void SeaonEventOffCheck() = 0;
};

// The registered lobby, or null.
inline IFarmHubLobby* FarmHubLobby() { return FirstHandler<IFarmHubLobby>(); }

}  // namespace cardstead

#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/event_broadcast.h"
#include "foundation/farm_table_rows.h"

namespace cardstead {

// What the hub's pet unlock check asks of the layers above it: the notice, the main scene's
// back-key switch and the farm's arrival show. The pets feature registers it at start; with none
// the check still owns and saves the pets, and shows nothing.
class IPetUnlockHandler : public IEventHandler {
 public:
  // Opens "ui_popup_petunlocknoti" with `pets`; `onClosed` runs once the notice is removed.
  virtual void OpenPetUnlockNoti(const std::vector<ExportFarmPets>& pets, std::function<void()> onClosed) = 0;
  virtual bool IsCanBackKey() const = 0;
  virtual void SetIsCanBackKey(bool value) = 0;
  // The farm's arrival of these pets, in order; ends when they are home.
  virtual engine::Routine ExecutePetHomeRoutine(std::vector<int32_t> ids) = 0;
};

}  // namespace cardstead

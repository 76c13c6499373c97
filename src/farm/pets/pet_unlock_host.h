#pragma once
#include "app/hub/pet_unlock_handler.h"

namespace cardstead {

// The hub's pet unlock check as the pets feature answers it: the notice opens on the popup
// stack, the back key is the main scene's, the arrival is the farm's. The main scene registers it.
class PetUnlockHost final : public IPetUnlockHandler {
 public:
  void OpenPetUnlockNoti(const std::vector<ExportFarmPets>& pets, std::function<void()> onClosed) override;
  bool IsCanBackKey() const override;
  void SetIsCanBackKey(bool value) override;
  engine::Routine ExecutePetHomeRoutine(std::vector<int32_t> ids) override;
};

}  // namespace cardstead

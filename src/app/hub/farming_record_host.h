#pragma once
#include "foundation/records_farm.h"

namespace cardstead {

class AppManager;

// Answers the garden record's questions from the hub's own records while the hub holds them.
class FarmingRecordHost : public IFarmingRecordHandler {
 public:
  // Registers for `app`, or (off) unregisters when `app` is the one it answers for.
  static void Use(AppManager* app, bool on);

  float FarmingCardPercent() override;
  float FarmingPetPercent() override;
  void FarmingSave() override;

 private:
  AppManager* app_ = nullptr;
};

}  // namespace cardstead

#pragma once
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "foundation/singleton.h"

namespace cardstead {

// The farm scene controller. Only what the app hub reads of it is here until the farm is built.
class FarmManager : public SingletonBase<FarmManager> {
 public:
  int32_t lastBuildID = 0;                      // the quest number
  engine::Ref<engine::GameObject> nextBuildObject;  // none when every quest is built
  int32_t NextBuildID() const { return lastBuildID + 1; }

  // least body until the farm is built: the intro object, the delivery icon and the opening
  // flight are counted; the flight ends at once unless `holdIntro` keeps it playing.
  void DestroyIntroObject() { ++destroyIntroObjectCount; }
  void DeliveryIconCheck(bool uiShow) {
    ++deliveryIconCheckCount;
    lastDeliveryUiShow = uiShow;
  }
  engine::Routine IntroRoutine();
  bool holdIntro = false;
  int destroyIntroObjectCount = 0, deliveryIconCheckCount = 0, introRoutineCount = 0;
  bool lastDeliveryUiShow = true;
  // least body until the farm's harvest is built: harvests nothing and answers `harvestAnswer`.
  bool ExecuteHarvestAll(int32_t rate_reward, bool /*ui_event*/) {
    lastHarvestRate = rate_reward;
    return harvestAnswer;
  }
  bool harvestAnswer = false;
  int32_t lastHarvestRate = 0;

 protected:
  void OnInit() override;
};

}  // namespace cardstead

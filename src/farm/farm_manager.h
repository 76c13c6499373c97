#pragma once
#include <cstdint>
#include <optional>
#include <string>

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

  // least body until the farm's quest table is built: the next construction is one stand-in quest
  // row (its cost, texts and art) until `questLineFinished` says every quest is built.
  struct FarmStepData {
    int32_t cost = 3000;
    std::string Title = "farm_standin_build_title";
    std::string Descript = "farm_standin_build_desc";
    std::string res_plant = "res_plant_standin";
  };
  struct AgObject {
    FarmStepData farmStepData;
  };
  std::optional<AgObject> NextBuildStep() const {
    if (questLineFinished) return std::nullopt;
    return AgObject{standInStep};
  }
  bool questLineFinished = false;
  FarmStepData standInStep;

  // least body until the farm's camera, builds and garden are built (arrival): the build
  // progress is the coins over the next construction's cost; the camera moves, builds and bubble
  // checks are counted and end at once, and nothing is ever building.
  float GetBuildProgress() const;
  void SetCameraCurrentObject(bool is_instant) {
    ++cameraMoves;
    lastCameraInstant = is_instant;
  }
  engine::Routine CheckFarmBuildRoutine();
  void FarmingIconCheck() { ++farmingIconChecks; }
  bool isBuilding = false;
  bool lastCameraInstant = false;
  int cameraMoves = 0, buildRoutines = 0, farmingIconChecks = 0;

 protected:
  void OnInit() override;
};

}  // namespace cardstead

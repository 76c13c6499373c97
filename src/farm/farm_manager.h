#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

  // least body until the farm's first-start intro is built (tutorial): the intro ends at once;
  // `tutorialPlaying` holds it for as long as a caller sets it.
  void TutorialStart() { ++tutorialStarts; }
  void TutorialEnd() { ++tutorialEnds; }
  bool tutorialPlaying = false;
  int tutorialStarts = 0, tutorialEnds = 0;
  // least body until the farm's story viewer is built (lobby): no story has a script yet, so the
  // viewer ends at once; the stories asked for are kept.
  void ShowScenarioPopupView(int32_t scenario_id, bool /*useSkip*/, bool /*is_enable_bg*/,
                             std::function<void()> onComplete) {
    shownScenarios.push_back(scenario_id);
    if (onComplete) onComplete();
  }
  std::vector<int32_t> shownScenarios;
  // Nothing is built yet, so the check ends at once; the checks asked for are counted.
  engine::Routine CheckFarmBuildRoutine() {
    ++farmBuildChecks;
    co_return;
  }
  int farmBuildChecks = 0;

 protected:
  void OnInit() override;
};

}  // namespace cardstead

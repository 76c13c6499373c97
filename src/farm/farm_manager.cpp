#include "farm/farm_manager.h"

#include "app/app_manager.h"

namespace cardstead {

void FarmManager::OnInit() {
  if (AppManager* app = AppManager::Instance()) lastBuildID = app->UserFarm().lastBuildID;
}

engine::Routine FarmManager::IntroRoutine() {
  ++introRoutineCount;
  while (holdIntro) co_await engine::NextFrame();
}

engine::Routine FarmManager::CheckFarmBuildRoutine() {
  ++farmBuildChecks;
  co_return;
}

}  // namespace cardstead

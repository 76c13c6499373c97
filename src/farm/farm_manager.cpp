#include "farm/farm_manager.h"

#include "app/app_manager.h"

namespace cardstead {

void FarmManager::OnInit() {
  if (AppManager* app = AppManager::Instance()) lastBuildID = app->UserFarm().lastBuildID;
}

}  // namespace cardstead

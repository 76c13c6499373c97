#include "online/firebase_database_manager.h"

#include "app/app_manager.h"

namespace cardstead {

void FirebaseDatabaseManager::Init() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const auto& season = app->UserSeasonEventSystemData();
  SeasonStart = season.startTime;
  SeasonEnd = season.endTime;
  SeasonDelayTime = season.delayTime;
}

}  // namespace cardstead

/*
 * Pays out a garden harvest and reports the ad that doubles it, through the app, analytics and
 * attribution singletons, each skipped when absent.
 */
#include "farm/garden/farming_harvest.h"

#include "app/app_manager.h"
#include "farm/farm_manager.h"
#include "foundation/records_farm.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {

void FarmingHarvest::Take(UserFarmingData& record, int32_t coins) {
  if (auto* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendCurrency(kCurrencySource, true, coins, 0, 0, 0);
  AppManager* app = AppManager::Instance();
  if (app) app->AddItem(ITEM_TYPE::COIN, coins, false);
  record.ResetFarmingCoin(true, false);  // the save below covers it
  // Must follow the reset, because the bubble decides from the same farming record whether to
  // show.
  if (FarmManager* farm = FarmManager::Instance()) farm->FarmingIconCheck();
  if (!app) return;
  app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::QUINN_GARDEN_REWARD_COUNT, 1);
  app->PassMissionUpdate(PASS_MISSION::SECRET_GARDEN_RECIEVE, 0);
  // Comes last so that one save holds the coins, the cleared record and both mission updates.
  app->UserInfoSave();
}

// Only reports: the doubled coins are granted through Take, and nothing is saved here.
void FarmingHarvest::ReportAdDouble() {
  if (AppManager* app = AppManager::Instance()) app->PassMissionUpdate(PASS_MISSION::SECRET_GARDEN_STEVE, 0);
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog(kAdDoubleEvent, "value", 1);
  if (auto* attribution = AppEventLog::Instance()) attribution->SendEvent(APP_EVENT::ADS_FARMING_DOUBLE);
}

}  // namespace cardstead

// The event-coin bubble an NPC raises during a season event: its tap is paid by the farm.
#include "app/app_manager.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_npc_object.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {

void FarmManager::OnSelectNpcObject(AgNpcObject* npc) {
  if (!npc || npc->npcAction != AgNpcObject::NPC_ACTION::COIN) return;
  const AgProduct* bubble = npc->agProduct.get();
  AppManager* app = AppManager::Instance();
  if (!bubble || !app) return;
  const int coins = engine::Random::Range(1, 3);
  const engine::Vector3 at = bubble->transform().position();

  app->AddItem(ITEM_TYPE::EVENTCOIN, coins);
  // After the grant, so the ledger's balance is the one after it.
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendCurrency("building_tap", true, 0, 0, 0, coins);
  app->UserSeasonEvent().UpdateGiftMission(SEASON_GIFT_MISSION_TYPE::GET_FARM_PRODUCT);
  app->UserInfoSave();

  PlayProductEffects(at, coins, true);
  if (GetBuildProgress() >= 1.0f) StartRoutine(CheckFarmBuildRoutine());
}

}  // namespace cardstead

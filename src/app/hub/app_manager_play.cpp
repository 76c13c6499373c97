// Play-record operations that need more than the play record: the remote ad counts, the pets and
// the save.
#include "app/app_manager.h"
#include "online/firebase_database_manager.h"

namespace cardstead {

void AppManager::SetAllClearWeekendEvent() {
  ++UserPlay().weekend_event_complete;
  UserInfoSave();
}

void AppManager::InitResultCoinDoubleAdsCount() {
  const FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  UserPlay().resultCoinDoubleAdsCurrentCount = remote ? remote->ResultCoinDoubleAdsCount : 0;
}

void AppManager::InitTreasureBoxAdsCount() {
  const FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  UserPlay().treasureBoxAdsCurrentCount = remote ? remote->TreasureBoxAdsCount : 0;
}

bool AppManager::IsLuckyBonusTutorialShow() const {
  if (userInfo.playData.IsLuckyBonusTutorial) return false;
  // The lucky-bonus pet's progress entry: a missing one reads as no progress.
  const UserPetCollectionDetail* pet = userInfo.petCollection.detailData.Get(4);
  return !pet || pet->val == 0;
}

}  // namespace cardstead

/*
 * Keeps one shared host registered as the garden record's handler and answers from the app manager
 * it currently holds; while it holds none, the percentages are 0 and a save does nothing.
 */
#include "app/hub/farming_record_host.h"

#include "app/app_manager.h"

namespace cardstead {

namespace {
FarmingRecordHost& Shared() {
  static FarmingRecordHost host;
  return host;
}
}  // namespace

void FarmingRecordHost::Use(AppManager* app, bool on) {
  FarmingRecordHost& host = Shared();
  if (on && app) {
    host.app_ = app;
    EventBroadcast::RegisterEvent<IFarmingRecordHandler>(&host);
  } else if (host.app_ == app) {
    // The held manager must match, so a replaced one that switches off late leaves its successor
    // registered.
    host.app_ = nullptr;
    EventBroadcast::UnregisterEvent<IFarmingRecordHandler>(&host);
  }
}

float FarmingRecordHost::FarmingCardPercent() { return app_ ? app_->UserInfo().item.GetCardCollectPercent() : 0.0f; }

float FarmingRecordHost::FarmingPetPercent() {
  return app_ ? app_->UserInfo().petCollection.GetPetCollectPercent() : 0.0f;
}

void FarmingRecordHost::FarmingSave() {
  if (app_) app_->UserInfoSave();
}

}  // namespace cardstead

// The hub's side of the daily missions and achievements: their host and the achievement hook.
#include <algorithm>
#include <array>

#include "app/app_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "foundation/achievement_rules.h"
#include "foundation/data_manager.h"
#include "foundation/missions_host.h"

namespace cardstead {

namespace {

// The adapter holds no state: its methods look up the hub or the tables at the moment of the call,
// so it stays usable while either is missing and after the hub is replaced.
class HubMissionsHost final : public IMissionsHost {
 public:
  int64_t Now() override { return AppManager::Now(); }
  bool IsNetworkConnected() override { return AppManager::CheckNetowrkConnect(); }
  bool AnyGradeAboveBronze() override {
    AppManager* app = AppManager::Instance();
    if (!app) return false;
    const auto& g = app->userInfo.userGrade;
    // The test is for any grade other than BRONZE in at least one of the four games; one such
    // level id is enough.
    return std::ranges::any_of(std::array{g._klondikeLevelId, g._spiderLevelId, g._pyramidLevelId, g._freecellLevelId},
                               [](int id) { return DataManager::CalcGrade(id) != Grade::BRONZE; });
  }
  int LastBuildID() override {
    AppManager* app = AppManager::Instance();
    return app ? app->userInfo.userFarm.lastBuildID : 0;
  }
  bool HasNextBuild() override {
    const IFarmEventHandler* farm = FirstHandler<IFarmEventHandler>();
    // With no farm handler present the answer is yes, unlike LastBuildID, which falls back to 0
    // when its source is missing.
    return !farm || farm->HasNextBuild();
  }
  int CoinCollectBonus() override {
    DataManager* tables = DataManager::Instance();
    // Adds the current collection bonus to the separate card collection bonus; without tables the
    // sum is 0.
    return tables ? tables->GetCurrentCollectBonus().currentBonus + tables->GetCardCollectionBonus() : 0;
  }
  bool IsEventDateValidate() override {
    AppManager* app = AppManager::Instance();
    return app && app->IsEventDateValidate();
  }
  bool IsChallengeTutorialClear() override {
    AppManager* app = AppManager::Instance();
    return app && app->userInfo.userChallenge.isTutorialClear;
  }
  void PassMissionUpdate(PASS_MISSION kind, int target) override {
    if (AppManager* app = AppManager::Instance()) app->PassMissionUpdate(kind, target);
  }
  void InitCheckDailyMissionDiffrentDeck() override {
    if (AppManager* app = AppManager::Instance()) app->InitCheckDailyMissionDiffrentDeck();
  }
};

}  // namespace

void AppManager::InstallMissionsHost() {
  // The host is registered by address, so it is static: it outlives this call, and repeated calls
  // register the same object.
  static HubMissionsHost host;
  SetMissionsHost(&host);
}

bool AppManager::AchievementUpdate(ACHIEVE_TYPE type, int amount, int target) {
  // The last call and the counter are recorded before the tables are checked, so they also show
  // updates that had no effect because no tables were there.
  lastAchievement = {type, amount, target};
  ++achievementUpdates;
  DataManager* tables = DataManager::Instance();
  return tables && achievements::Update(userInfo.achieve, *tables, type, amount, target);
}

bool AppManager::AchievementComplete(const ExportAchieveMain& row) { return achievements::Complete(userInfo.achieve, row); }

// Finds the table row by type and target, then the player's entry by that row's aid. The pointer
// leads into userInfo, so it must not be kept across a load or a sync that replaces the record.
// Null means no tables or no matching row.
UserAchieveDetail* AppManager::GetAchieveDetail(ACHIEVE_TYPE type, int target) {
  DataManager* tables = DataManager::Instance();
  const ExportAchieveMain* row = tables ? tables->GetAchieveMainByType(type, target) : nullptr;
  return row ? &userInfo.achieve.GetDetail(row->aid) : nullptr;
}

// Counts the request even when there are no tables and the recount is skipped.
void AppManager::AchievementUpdateAll() {
  ++achievementRecounts;
  if (DataManager* tables = DataManager::Instance()) achievements::UpdateAll(userInfo, *tables);
}

}  // namespace cardstead

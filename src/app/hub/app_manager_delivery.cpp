// The hub's side of the delivery record: clock, quest, wallet, missions, analytics, save.
#include "app/app_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "engine/core/time.h"
#include "foundation/data_manager.h"
#include "foundation/delivery_host.h"
#include "foundation/reward_box_rules.h"
#include "foundation/zoo_host.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"

namespace cardstead {

void InstallHubPetHost();  // app_manager_pets.cpp

namespace {

// Carries out the delivery record's requests through the app's singletons. Apart from Now, each
// call looks its singleton up again and checks it for null, so the host can stay registered while
// one is absent: questions then give 0 or false, and actions do nothing.
class HubDeliveryHost final : public IDeliveryHost {
 public:
  int64_t Now() override { return AppManager::Now(); }
  int LastBuildID() override {
    AppManager* app = AppManager::Instance();
    return app ? app->userInfo.userFarm.lastBuildID : 0;
  }
  bool IsGetEventMoney() override {
    AppManager* app = AppManager::Instance();
    return app && app->IsGetEventMoney();
  }
  int OwnedDesignCount() override {
    DataManager* tables = DataManager::Instance();
    return tables ? tables->GetCurrentCollectBonus().current : 0;
  }
  void Save(const UserFarmDelivery& record) override {
    AppManager* app = AppManager::Instance();
    // The addresses are compared, not the contents. Only the record inside userInfo leads to a
    // save; a copy with equal values is ignored, because saving the hub would not store that copy.
    if (app && &app->userInfo.farmDelivery == &record) app->UserInfoSave();
  }
  void AddItem(ITEM_TYPE type, int value) override {
    if (AppManager* app = AppManager::Instance()) app->AddItem(type, value, false);
  }
  void AddCardDeckOwnID(int id) override {
    if (AppManager* app = AppManager::Instance()) app->AddCardDeckOwnID(id);
  }
  void AddTableOwnID(int id) override {
    if (AppManager* app = AppManager::Instance()) app->AddTableOwnID(id);
  }
  void PetMissionUpdate(PET_MISSION type, int value) override {
    if (AppManager* app = AppManager::Instance()) app->PetMissionUpdate(GAME_MODE::NONE, type, value);
  }
  void AchievementUpdate(ACHIEVE_TYPE type, int amount, int target) override {
    if (AppManager* app = AppManager::Instance()) app->AchievementUpdate(type, amount, target);
  }
  void UpdateGiftMission() override {
    if (AppManager* app = AppManager::Instance()) app->UserSeasonEvent().UpdateGiftMission(SEASON_GIFT_MISSION_TYPE::DELIVERY);
  }
  void SendEventLog(const std::string& name) override {
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog(name);
  }
  void SendValueEvent(const std::string& name) override {
    // The value is fixed at 1, so each call adds one to the event's total.
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog(name, "value", 1);
  }
  void SendCurrency(const std::string& label, int stars, int eventCoins) override {
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendCurrency(label, true, 0, stars, 0, eventCoins);
  }
  void SendEarnStar(int value) override {
    if (auto* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendEarnVirtualCurrencyStar(value, VIRTUALCURRENCY_PLACEMENT::delivery_reward, VIRTUALCURRENCY_SOURCE::free);
  }
};

// The star bank's cycle checks save the root record the hub holds.
class HubStarBankHost final : public IStarBankHost {
 public:
  void Save(const UserStarBank& bank) override {
    AppManager* app = AppManager::Instance();
    // As with deliveries, only the bank inside userInfo is saved.
    if (app && &app->userInfo.starBank == &bank) app->UserInfoSave();
  }
};

// The animal farms save the root record the hub holds; a copy being repaired is left alone.
class HubZooHost final : public IZooHost {
 public:
  void Save(const UserFarmZoo& record) override {
    AppManager* app = AppManager::Instance();
    if (app && &app->userInfo.farmZoo == &record) app->UserInfoSave();
  }
  // A single farm has no save of its own. It is looked up by address among the held farms, and a
  // match saves the whole user record; a farm from outside the list changes nothing.
  void Save(const ZooData& farm) override {
    AppManager* app = AppManager::Instance();
    if (!app) return;
    // The loop variable has to stay a reference. A copy would have its own address and never
    // match.
    for (const ZooData& held : app->userInfo.farmZoo.zooDataList)
      if (&held == &farm) {
        app->UserInfoSave();
        return;
      }
  }
};

// The lucky bonus's remote draws, wallet, farm, clock and save through the hub.
class HubLuckyBonusHost final : public ILuckyBonusHost {
 public:
  bool IsSuperLucky() override {
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    return remote && remote->IsSuperLucky();
  }
  std::vector<SuperLuckyPrizeRate> GetSuperLuckyBonus() override {
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    // Without the remote object the prize list is empty, in step with IsSuperLucky answering
    // false.
    return remote ? remote->GetSuperLuckyBonus() : std::vector<SuperLuckyPrizeRate>{};
  }
  bool ExistSuperLuckyTicket() const override {
    AppManager* app = AppManager::Instance();
    return app && app->ExistSuperLuckyTicket();
  }
  int FreeLuckyCount() const override {
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    // Two free draws apply while there is no remote object to give the count.
    return remote ? remote->FreeLuckyCount : 2;
  }
  bool HasNextBuild() const override {
    const IFarmEventHandler* farm = FirstHandler<IFarmEventHandler>();
    // A missing farm handler counts as having more to build. Only a farm that is present and
    // reports no next build gives false.
    return !farm || farm->HasNextBuild();
  }
  float RunningTime() const override { return engine::Time::time(); }
  // Hands out a reference, so the caller can both read the check time and write it straight into
  // the hub. Without a hub the reference points to a static placeholder, which stays valid after
  // the call but is not connected to any hub created later.
  float& SuperLuckyCheckTime() override {
    static float none = 0;
    AppManager* app = AppManager::Instance();
    return app ? app->SuperLuckyCheckTime : none;
  }
  void Save(const UserLuckyBonus& bonus) override {
    AppManager* app = AppManager::Instance();
    // A bonus record that is not the hub's own is left unsaved.
    if (app && &app->userInfo.luckyBonus == &bonus) app->UserInfoSave();
  }
  void MarkLuckyTutorial() override {
    AppManager* app = AppManager::Instance();
    // Leaving early when the flag is already set means repeated calls cost no further save.
    if (!app || app->userInfo.tutorial._luckyBonus) return;
    app->userInfo.tutorial._luckyBonus = true;
    app->UserInfoSave();
  }
};

}  // namespace

// Registers the hub as host for deliveries, star bank, animal farms, lucky bonus and pets. The
// four hosts made here are function statics because the setters receive their addresses: they live
// until the program ends, so those pointers do not dangle when this method returns. Calling it
// again registers the same objects once more and creates no new ones.
void AppManager::InstallDeliveryHost() {
  static HubDeliveryHost host;
  SetDeliveryHost(&host);
  static HubStarBankHost bank;
  SetStarBankHost(&bank);
  static HubZooHost zoo;
  SetZooHost(&zoo);
  static HubLuckyBonusHost lucky;
  SetLuckyBonusHost(&lucky);
  InstallHubPetHost();
}

}  // namespace cardstead

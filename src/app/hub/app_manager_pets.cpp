/*
 * Connects the pet records to the hub and turns completed pets into owned ones. Mission updates
 * are passed to the pet mission record together with the farm zoo, while the two unlock routines
 * collect completed pets, add them to the farm and save. Only after that save do they wait
 * briefly, open a notice through whatever unlock handler is present, and wait for it to close.
 * With isSequence set, they then run the handler's arrival routine to its end. Since the routines
 * suspend, they look the handler up again after the notice.
 */
#include <memory>

#include "app/app_manager.h"
#include "app/hub/pet_unlock_handler.h"
#include "foundation/data_manager.h"
#include "foundation/pet_host.h"

// The special mission hooks and the pet unlock checks of the hub.
namespace cardstead {

namespace {

// The pet record reads and saves the root record the hub holds; a copy is left alone.
class HubPetHost final : public IPetHost {
 public:
  // Records are matched by address, not by content, so a collection with equal data inside another
  // UserInfoData gets null.
  UserInfoData* Root(const UserPetCollectionData& record) override {
    AppManager* app = AppManager::Instance();
    return app && &app->userInfo.petCollection == &record ? &app->userInfo : nullptr;
  }
  void Save() override {
    if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  }
};

}  // namespace

void InstallHubPetHost() {
  // The pointer handed over must stay valid after this call, hence the static object.
  static HubPetHost host;
  SetPetHost(&host);
}

bool AppManager::PetMissionUpdate(GAME_MODE mode, PET_MISSION type, int value) {
  lastPetMission = {mode, type, value};
  ++petMissionUpdates;
  return userInfo.petMission.Update(mode, type, value, userInfo.farmZoo);
}

bool AppManager::PetMissionUpdateAll() {
  ++petMissionRecounts;
  return userInfo.petMission.UpdateAll(userInfo.farmZoo);
}

bool AppManager::PetMissionRewardComplete() { return userInfo.petMission.RewardComplete(); }

// Handles at most one pet, picked by unlock kind and value; an id of 0 means none was completed.
// Ends early without a pet, a table row or a handler.
engine::Routine AppManager::CheckPetsUnlock(PET_UNLOCK_TYPE kind, int value, bool isSequence) {
  lastPetsUnlockEvent = {kind, value, isSequence};
  ++petsUnlockChecks;
  DataManager* data = DataManager::Instance();
  const int32_t id = userInfo.petCollection.PickCompletedPetsByLast(kind, value);
  const ExportFarmPets* row = id != 0 && data ? data->GetFarmPetsById(id) : nullptr;
  if (!row) co_return;
  // The row is copied because the routine suspends below, and the tables can be unloaded by a
  // restart while it waits.
  const ExportFarmPets pet = *row;
  // The pet is granted and saved before the first wait, so closing the app during the delay or the
  // notice does not lose it.
  userInfo.userFarm.AddPetsItem(pet.id);
  UserInfoSave();
  co_await engine::Seconds(0.2f);
  IPetUnlockHandler* handler = FirstHandler<IPetUnlockHandler>();
  if (!handler) co_return;
  // The back key state is remembered, forced on while the notice is open, and put back once it
  // closes.
  const bool backKey = handler->IsCanBackKey();
  handler->SetIsCanBackKey(true);
  // The flag is shared between the routine and the close callback, so a callback that runs after
  // the routine has ended still writes to live memory.
  auto closed = std::make_shared<bool>(false);
  handler->OpenPetUnlockNoti({pet}, [closed] { *closed = true; });
  const bool* flag = closed.get();
  co_await engine::Until([flag] { return *flag; });
  // The handler may have gone away while the notice was open, so the earlier pointer is not
  // reused.
  if ((handler = FirstHandler<IPetUnlockHandler>()) == nullptr) co_return;
  handler->SetIsCanBackKey(backKey);
  if (isSequence) {
    engine::Routine arrival = handler->ExecutePetHomeRoutine({pet.id});
    co_await arrival;
  }
}

// Unlike the overload above, this one gathers all completed pets into a single notice and leaves
// the back key state alone.
engine::Routine AppManager::CheckPetsUnlock(bool checkMissingPets, bool isSequence) {
  lastPetsUnlock = {checkMissingPets, isSequence};
  ++petsUnlockChecks;
  DataManager* data = DataManager::Instance();
  if (!data) co_return;
  std::vector<ExportFarmPets> pets;
  std::vector<int32_t> ids;
  // A pet can turn up both among the flushed ids and in the missing-pets pass, so repeats are
  // dropped by id. Both lists grow together and keep the same order.
  auto add = [&pets, &ids](const ExportFarmPets& row) {
    if (std::find(ids.begin(), ids.end(), row.id) != ids.end()) return;
    pets.push_back(row);
    ids.push_back(row.id);
  };
  for (int32_t id : userInfo.petCollection.FlushCompletedPets())
    if (const ExportFarmPets* row = data->GetFarmPetsById(id)) add(*row);
  if (checkMissingPets)
    for (const ExportFarmPets& row : data->GetTotalFarmPets()) {
      // The missing-pets pass picks up pets marked complete in the collection but not yet owned on
      // the farm; those of unlock kind ETC are left out.
      if (row.unlock == PET_UNLOCK_TYPE::ETC || userInfo.userFarm.hasPetsItem(row.id)) continue;
      const UserPetCollectionDetail* d = userInfo.petCollection.detailData.Get(row.id);
      if (d && d->isComplete) add(row);
    }
  if (pets.empty()) co_return;
  // All pets are granted under one save, again before the first wait, so an interrupted notice
  // costs the player nothing.
  for (int32_t id : ids) userInfo.userFarm.AddPetsItem(id);
  UserInfoSave();
  co_await engine::Seconds(0.2f);
  IPetUnlockHandler* handler = FirstHandler<IPetUnlockHandler>();
  if (!handler) co_return;
  auto closed = std::make_shared<bool>(false);
  handler->OpenPetUnlockNoti(pets, [closed] { *closed = true; });
  const bool* flag = closed.get();
  co_await engine::Until([flag] { return *flag; });
  // Without the sequence the routine ends once the notice closes; otherwise a fresh handler is
  // needed for the arrival.
  if (!isSequence || (handler = FirstHandler<IPetUnlockHandler>()) == nullptr) co_return;
  engine::Routine arrival = handler->ExecutePetHomeRoutine(ids);
  co_await arrival;
}

}  // namespace cardstead

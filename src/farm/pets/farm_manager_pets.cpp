// The farm's pet places and the walks it hands out to the owned pets.
#include <algorithm>
#include <string>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "farm/farm_manager.h"
#include "farm/pets/ag_pet_object.h"
#include "foundation/data_manager.h"
#include "foundation/list_extension.h"

namespace cardstead {

namespace {

// A place counts as taken from the moment a walk is requested, so one still waiting out its delay
// is not free.
bool PetPlaceFree(const engine::Ref<AgObjectBase>& place) {
  const AgObjectBase* p = place.get();
  const AgPetObject* pet = p ? p->petObejct.get() : nullptr;
  return pet && pet->isAcive && !pet->isPlaying;
}

void PetRoutesUnder(engine::GameObject* lane, int32_t firstId, const engine::Transform& farm, FarmManager* manager,
                    std::vector<engine::Ref<AgObjectBase>>& into) {
  // Cleared before the lane is checked, so a missing lane leaves an empty list and not old routes.
  into.clear();
  if (!lane) return;
  engine::Transform& t = lane->transform();
  int32_t id = firstId;
  for (int i = 0; i < t.childCount(); ++i) {
    AgPetRoute* route = t.GetChild(i)->gameObject()->GetComponent<AgPetRoute>();
    if (!route) continue;
    route->Init();
    // Only children with a route use up an id. Starting from 100, a route, a plain node and
    // another route give 100 and 101.
    route->objectId = id++;
    route->SetSortingFromFarm(farm);
    route->SetFarmManager(manager);
    into.emplace_back(route);
  }
}

}  // namespace

void FarmManager::LoadHasPetsList() {
  hasPetIdList.clear();
  // Set even when the user's farm or the tables are missing. The list is then loaded but empty,
  // and CheckPetsObjectAni sends nobody.
  hasPetIdListLoaded = true;
  const UserFarmData* farm = CurrentUserFarm();
  const DataManager* data = DataManager::Instance();
  if (!farm || !data) return;
  for (int32_t id : farm->petList) {
    const ExportFarmPets* row = data->GetFarmPetsById(id);
    // Keeps each pet once, and only if it has a model to show. A petList of 3, 3, 9 where 9 has no
    // res becomes just 3.
    if (row && !row->res.empty() && std::ranges::find(hasPetIdList, id) == hasPetIdList.end()) hasPetIdList.push_back(id);
  }
}

void FarmManager::LoadPetRoutes() {
  PetRoutesUnder(transPetSeaRoot.get(), PET_SEA_OBJECT_ID, transform(), this, petsPlaySeaObjectList);
  PetRoutesUnder(transPetSkyRoot.get(), PET_SKY_OBJECT_ID, transform(), this, petsPlaySkyObjectList);
}

// Can be called again for the same object: the list takes it once, while the manager is set each
// time.
void FarmManager::AddPetPlace(AgObject* object) {
  if (!object || !object->petObejct) return;
  if (std::ranges::find(petsPlayObjectList, engine::Ref<AgObjectBase>(object)) == petsPlayObjectList.end())
    petsPlayObjectList.emplace_back(object);
  object->petObejct->SetFarmManager(this);
}

void FarmManager::RemovePetPlace(AgObjectBase* place) {
  if (!place) return;
  std::erase_if(petsPlayObjectList, [place](const engine::Ref<AgObjectBase>& p) { return !p || p.get() == place; });
  std::erase_if(currentPetsObjectList, [place](const engine::Ref<AgObjectBase>& p) { return !p || p.get() == place; });
  // A building leaving the map (a skin, New-Year or quest rebuild) takes its walker along; the pet
  // goes on walking elsewhere.
  AgPetObject* pet = place->petObejct.get();
  if (!pet) return;
  const bool walked = pet->isPlaying;
  // By now the place is out of both lists, so the check below cannot choose it again. Stopping
  // also resets its pet id, which frees that pet for another place.
  pet->StopPetAnimation();
  if (walked) CheckPetsObjectAni();
}

// Expects petsObjectInterval in ascending order of limit and takes the first entry whose limit
// covers the count. With (3, 10) and (6, 5), owning 3 gives 10 and owning 5 gives 5. Owning 9
// passes every limit and keeps the last delay, 5; an empty table gives 0.
int FarmManager::PetDelayFloor(int owned) const {
  int floor = 0;
  for (const auto& [limit, delay] : petsObjectInterval) {
    floor = delay;
    if (limit >= owned) break;
  }
  return floor;
}

// Tops up the walks until each owned pet has one or no suitable place is free. It is safe to call
// repeatedly, since pets and places already in use are skipped.
void FarmManager::CheckPetsObjectAni() {
  if (!isVisible || !hasPetIdListLoaded) return;
  // Dead references must go first: they would count as walks, and the search below dereferences
  // each entry without a test.
  std::erase_if(currentPetsObjectList, [](const engine::Ref<AgObjectBase>& p) { return !p; });
  const int owned = static_cast<int>(hasPetIdList.size());
  if (static_cast<int>(currentPetsObjectList.size()) >= owned) return;
  const DataManager* data = DataManager::Instance();
  if (!data) return;
  const int floor = PetDelayFloor(owned);
  // Shuffles the member list itself. When there are fewer places than pets, this varies which pets
  // get one.
  ListExtension::Shuffle(hasPetIdList);
  const AgObject* building = nextBuildObject.get();
  std::vector<engine::Ref<AgObjectBase>> candidates;
  for (int32_t id : hasPetIdList) {
    const ExportFarmPets* row = data->GetFarmPetsById(id);
    if (!row || row->res.empty()) continue;
    const bool walking = std::ranges::any_of(currentPetsObjectList, [id](const engine::Ref<AgObjectBase>& p) {
      return p->petObejct && p->petObejct->CurrentPetId() == id;
    });
    if (walking) continue;
    // Sky and sea pets use only their own lanes; every other type walks at the buildings.
    const auto& from = row->type == PET_TYPE::SKY   ? petsPlaySkyObjectList
                       : row->type == PET_TYPE::SEA ? petsPlaySeaObjectList
                                                    : petsPlayObjectList;
    candidates.clear();
    for (const auto& place : from)
      if (PetPlaceFree(place) && place.get() != building) candidates.push_back(place);
    if (candidates.empty()) continue;
    // Counted in seconds from the floor upwards, so pets sent out in one pass do not all set off
    // together.
    const float delay = static_cast<float>(engine::Random::Range(floor, floor + 6));
    const engine::Ref<AgObjectBase>& pick = candidates[engine::Random::Below(static_cast<uint32_t>(candidates.size()))];
    // An accepted request makes the place busy at once, so the next pet in this loop cannot pick
    // it too.
    if (pick->petObejct->PlayPetAnimation(row, delay)) currentPetsObjectList.push_back(pick);
  }
}

void FarmManager::OnPetAnimationComplete(AgObjectBase* place) {
  // Must come before the check, which returns early once there are as many walks as pets. With one
  // owned pet, the finished walk would otherwise block its next one.
  std::erase_if(currentPetsObjectList, [place](const engine::Ref<AgObjectBase>& p) { return !p || p.get() == place; });
  CheckPetsObjectAni();
}

void FarmManager::PetObjectAniHome(int pet_id, AgObject* object) {
  AgPetObject* pet = object ? object->petObejct.get() : nullptr;
  const DataManager* data = DataManager::Instance();
  const ExportFarmPets* row = data ? data->GetFarmPetsById(pet_id) : nullptr;
  if (!pet || !row) return;
  LoadHasPetsList();
  // A busy place refuses requests, so the current walk is stopped first. With delay 0 the model is
  // loaded on the place's next Update.
  pet->StopPetAnimation();
  pet->PlayPetAnimation(row, 0);
}

}  // namespace cardstead

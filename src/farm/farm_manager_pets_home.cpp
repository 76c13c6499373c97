// The arrival show of newly owned pets: the camera visits each pet's home, the pet runs its route
// once, acts and fades, with a fanfare and fireworks.
#include <algorithm>
#include <memory>

#include "app/sound/sound_manager.h"
#include "engine/core/routine.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/farm_scene_switches.h"
#include "farm/pets/ag_pet_object.h"
#include "foundation/data_manager.h"

namespace cardstead {

namespace {

constexpr float kPetHomeZoom = 1.7f, kPetHomeMove = 0.7f, kPetFanfareMute = 3.0f, kPetFanfareWait = 1.0f,
                kPetFireworksWait = 2.5f;

// Marks the arrival's turn among the farm's shows over however the routine ends.
struct PetShowTurnDone {
  engine::Ref<FarmManager> farm;
  int* served;
  int ticket;
  ~PetShowTurnDone() {
    if (farm && ticket >= 0) *served = std::max(*served, ticket + 1);
  }
};

AgPetObject* PetHomeOf(AgObjectBase* home) { return home ? home->petObejct.get() : nullptr; }

}  // namespace

engine::Routine FarmManager::ExecutePetHomeRoutine(std::vector<int32_t> pet_ids) {
  using farm_switches::SetBackKey;
  using farm_switches::SetTouch;
  ++petHomeRoutines;
  engine::Ref<FarmManager> self(this);
  LoadHasPetsList();
  const DataManager* data = DataManager::Instance();
  if (!data) co_return;

  // A pet with a building of its own moves into it once it stands; the rest arrive at the shared
  // homes.
  std::vector<int32_t> arrivals, housed;
  for (int32_t id : pet_ids) {
    const ExportFarmPets* row = data->GetFarmPetsById(id);
    if (row && row->step_id > 0 && data->GetFarmStepById(row->step_id))
      housed.push_back(id);
    else
      arrivals.push_back(id);
  }

  // Called from inside a running show (a quest build's pets) the arrival is part of that show:
  // it neither waits for a turn nor hands the scene back.
  const bool nested = isBuilding;
  const int ticket = nested ? -1 : showTicketNext_++;
  PetShowTurnDone turn{self, &showTicketServed_, ticket};
  if (!nested) {
    co_await WaitShowTurn(ticket);
    if (!self) co_return;
  }

  // 1. The homes.
  AgObjectBase* farmHome = nullptr;
  if (const AgObject* next = nextBuildObject.get(); next && next->objectOid == FARMING_OBJECT_ID)
    farmHome = GetFarmObject(PET_DOG_OBJECT_ID);
  else
    farmHome = GetFarmObject(FARMING_OBJECT_ID);
  std::vector<engine::Ref<AgObjectBase>> homes(3);
  if (PetHomeOf(farmHome)) homes[0] = farmHome;
  if (!petsPlaySeaObjectList.empty() && PetHomeOf(petsPlaySeaObjectList.front().get())) homes[1] = petsPlaySeaObjectList.front();
  if (!petsPlaySkyObjectList.empty() && PetHomeOf(petsPlaySkyObjectList.front().get())) homes[2] = petsPlaySkyObjectList.front();
  auto homeOf = [&homes](PET_TYPE type) -> AgObjectBase* {
    return homes[type == PET_TYPE::SKY ? 2 : type == PET_TYPE::SEA ? 1 : 0].get();
  };
  std::vector<int32_t> shown;
  for (int32_t id : arrivals)
    if (const ExportFarmPets* row = data->GetFarmPetsById(id); row && !row->res.empty() && homeOf(row->type))
      shown.push_back(id);

  if (!shown.empty()) {
    // 2. The homes take no walks; the scene is locked.
    for (auto& home : homes)
      if (AgObjectBase* h = home.get()) {
        h->SetActiveAnimation(false);
        if (AgPetObject* pet = PetHomeOf(h)) pet->OnCompleteAnimation();
      }
    isBuilding = true;
    if (IFarmLobby* lobby = FarmLobby()) lobby->SetSideUIVisible(false);
    SetTouch(false);
    if (UICameraZoom* zoom = cameraZoom.get()) zoom->IsCanTouch = zoom->isBoundsCheck = false;
    SetBackKey(false);

    // 3. One pet after another.
    engine::RoutineHandle action;
    AgObjectBase* previous = nullptr;
    for (int32_t id : shown) {
      const ExportFarmPets* row = data->GetFarmPetsById(id);
      AgObjectBase* home = row ? homeOf(row->type) : nullptr;
      if (!home) continue;
      engine::Ref<AgObjectBase> homeRef(home);
      if (action.running()) co_await action;
      if (!self || !homeRef) break;
      if (home != previous) {
        if (UICameraZoom* zoom = cameraZoom.get()) {
          zoom->SetCameraZoomSize(kPetHomeZoom, false, {}, kPetHomeMove);
          zoom->SetCameraPosition(home->transform().position(), false, {}, kPetHomeMove);
        }
        co_await engine::Seconds(kPetHomeMove);
        if (!self || !homeRef) break;
        previous = home;
      }
      if (AgPetObject* pet = PetHomeOf(home)) action = pet->StartRoutine(pet->PlayActionPet(id, petIdleAnimation));
      if (SoundManager* sound = SoundManager::Instance()) {
        sound->MuteBgmnShortbgm(kPetFanfareMute);
        sound->PlayOneShot(EFFECT::QUEST_CLEAR, AUDIO_MIXER_CHILD::Effect);
      }
      co_await engine::Seconds(kPetFanfareWait);
      if (!self || !homeRef) break;
      EffectFireWorksCustom(&homeRef->transform());
      co_await engine::Seconds(kPetFireworksWait);
      if (!self) break;
    }
    if (!self) co_return;

    // 4-5. The camera comes back and the scene is handed back (a surrounding show keeps it).
    co_await ZoomBackToOne();
    co_await engine::Seconds(kPetHomeMove);
    if (!self) co_return;
    if (!nested) {
      if (UICameraZoom* zoom = cameraZoom.get()) zoom->isBoundsCheck = zoom->IsCanTouch = true;
      SetTouch(true);
      SetBackKey(true);
      isBuilding = false;
      if (IFarmLobby* lobby = FarmLobby()) lobby->SetSideUIVisible(true);
    }

    // 6. The last action ends; the homes take walks again.
    if (action.running()) co_await action;
    if (!self) co_return;
    for (auto& home : homes)
      if (AgObjectBase* h = home.get()) {
        h->SetActiveAnimation(true);
        if (AgPetObject* pet = PetHomeOf(h)) pet->OnCompleteAnimation();
      }
  }

  // The pets with buildings of their own: built in turn after this show (one that stands already
  // takes its pet at once). Inside another show the builds queue behind it.
  if (turn.ticket >= 0) {
    showTicketServed_ = std::max(showTicketServed_, turn.ticket + 1);
    turn.ticket = -1;
  }
  for (int32_t id : housed) {
    const ExportFarmPets* row = data->GetFarmPetsById(id);
    const ExportFarmStep* step = row ? data->GetFarmStepById(row->step_id) : nullptr;
    if (!step) continue;
    if (AgObject* standing = GetFarmObject(step->oid, step->step)) {
      PetObjectAniHome(id, standing);
      continue;
    }
    auto built = std::make_shared<bool>(false);
    std::function<void()> onBuilt = [built] { *built = true; };
    ExecuteBuildEventObject(row->step_id, onBuilt, false);
    if (nested) continue;
    while (self && !*built) co_await engine::NextFrame();
    if (!self) co_return;
  }
}

}  // namespace cardstead

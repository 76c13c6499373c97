/*
 * Sets the farm scene up, tears it down, and holds its shared switches and the progress maths.
 * OnInit finds the scene's roots, then starts the camera, map, pets and depot on top of them;
 * OnDestroy takes back the registrations and the overlay root. Coins reach the bar along one path:
 * NextBuildStep gives the row, GetBuildProgress turns the coins into a fraction, and OnChangeCoin
 * hands it to the bar. Scene parts and the lobby are tested at each use, since they may be absent.
 */
#include "farm/farm_manager.h"

#include <algorithm>

#include "app/app_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_panel.h"
#include "farm/farm_lobby.h"
#include "farm/scene/ag_npc_object.h"
#include "foundation/data_manager.h"
#include "ui/child_find.h"

namespace cardstead {

CARDSTEAD_REGISTER(engine::Register<FarmManager>("FarmManager").Field("atlasBG", &FarmManager::atlasBG));

// The order matters: the roots are found first because later steps work under them, the NPCs'
// shared farmManager is set before the objects are loaded, and the map is emptied before
// LoadFarmObject fills it.
void FarmManager::OnInit() {
  EventBroadcast::RegisterEvent<IFarmEventHandler>(this);
  EventBroadcast::RegisterEvent<IResultBuildSteps>(this);
  engine::Transform& root = transform();
  if (engine::GameObject* tile = Node(root, "AgTile")) tile->SetActive(false);
  if ((transLogo = Node(root, "FarmCamera/Logo"))) logoPosition = transLogo->transform().localPosition();
  transBGRoot = Node(root, "Background");
  if (transBGRoot) {
    transBG = Node(transBGRoot->transform(), "BG");
    transBGLock = Node(transBGRoot->transform(), "BG_locked");
  }
  transPetRoot = Node(root, "AgPetRoot");
  if (transPetRoot) {
    transPetSeaRoot = Node(transPetRoot->transform(), "petroute_sea");
    transPetSkyRoot = Node(transPetRoot->transform(), "petroute_sky");
  }
  SetUpMapRoots();
  SetUpCamera();
  SetUpPhotoLogo();
  AgNpcObject::farmManager = this;
  LoadBackgroundTheme();
  UnloadFarmMap();
  LoadFarmObject();
  LoadPetRoutes();
  LoadHasPetsList();
  CheckPetsObjectAni();
  SetUpDepotAndBubble();
  CheckZooPath();
  // A scene that lays out the farm's ground shows it from the start.
  if (engine::Camera* camera = cameraFarm.get(); camera && transBGRoot) camera->SetEnabled(isVisible);
}

void FarmManager::OnDestroy() {
  // The pointer is shared by all NPCs, so it is cleared only while it still names this farm;
  // another farm that has taken it over keeps it.
  if (AgNpcObject::farmManager == this) AgNpcObject::farmManager = nullptr;
  EventBroadcast::UnregisterEvent<IFarmEventHandler>(this);
  EventBroadcast::UnregisterEvent<IResultBuildSteps>(this);
  // The overlays stand beside the UI, outside the farm's own tree.
  if (engine::GameObject* overlays = transUIRoot.get()) engine::Destroy(overlays);
}

void FarmManager::SetLastBuildID(int32_t quest) {
  lastBuildID = quest;
  if (UserFarmData* farm = CurrentUserFarm()) farm->lastBuildID = quest;
}

UserFarmData* FarmManager::CurrentUserFarm() const {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserFarm() : nullptr;
}

// Switches the zoom component itself, whereas SetFarmInputLock leaves it enabled and changes only
// its touch and bounds flags.
void FarmManager::SetIsCanControl(bool value) {
  isCanControl_ = value;
  if (UICameraZoom* zoom = cameraZoom.get()) zoom->SetEnabled(value);
}

// Returns a copy of the row, so a caller may keep it after nextBuildObject has been replaced.
std::optional<ExportFarmStep> FarmManager::NextBuildStep() const {
  if (const AgObject* next = nextBuildObject.get(); next && next->farmStepData) return next->farmStepData;
  return std::nullopt;
}

// With 30 coins and a cost of 120 this gives 0.25; 150 coins would give 1.25 and are clamped to 1.
// Without an AppManager the coins count as 0.
float FarmManager::GetBuildProgress() const {
  const std::optional<ExportFarmStep> next = NextBuildStep();
  if (!next) return 0.0f;
  AppManager* app = AppManager::Instance();
  const int32_t coins = app ? app->UserInfo().item.coins : 0;
  // A construction that costs nothing is covered.
  const int32_t cost = next->GetCostCoin();
  if (cost <= 0) return 1.0f;
  return std::clamp(static_cast<float>(coins) / static_cast<float>(cost), 0.0f, 1.0f);
}

void FarmManager::OnChangeCoin(bool is_force) {
  if (AgProgress* bar = nextProgress.get()) bar->SetProgress(GetBuildProgress(), is_force);
}

void FarmManager::SetFarmInputLock(bool locked) {
  if (AppManager* app = AppManager::Instance()) app->SetIsTouchUsed(!locked);
  if (UICameraZoom* zoom = cameraZoom.get()) zoom->isBoundsCheck = zoom->IsCanTouch = !locked;
  SetNpcActive(!locked);
}

void FarmManager::SetVisible(bool is_visible) {
  isVisible = is_visible;
  if (engine::Camera* camera = cameraFarm.get()) camera->SetEnabled(is_visible);
  // The lanes' pets stand still with the rest of the farm.
  for (engine::GameObject* part : {transTileRoot.get(), transBGRoot.get(), transUIRoot.get(), transPetRoot.get()})
    if (part) part->SetActive(is_visible);
  SetNpcActive(is_visible);
  if (IFarmLobby* lobby = FarmLobby()) lobby->FlyingObjectCompleteAll();
  // The view rect and the idle pets are refreshed only when the farm comes back; hiding skips
  // both.
  if (is_visible) {
    SetCameraViewRect();
    CheckPetsObjectAni();
  }
}

void FarmManager::ProgressVIsible(bool is_visible) {
  if (AgProgress* bar = nextProgress.get()) bar->SetVisibleUI(is_visible);
}

engine::Vector3 FarmManager::GetProgressPosition() const {
  const AgProgress* bar = nextProgress.get();
  if (!bar || !nextBuildObject) return {0, 0, -999};
  return bar->transform().position();
}

void FarmManager::SetNpcActive(bool active) { AgNpcObject::activeInfo.isActive = active; }

}  // namespace cardstead

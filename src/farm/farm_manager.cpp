#include "farm/farm_manager.h"

#include <algorithm>

#include "app/app_manager.h"
#include "engine/core/world.h"
#include "farm/farm_lobby.h"
#include "foundation/data_manager.h"

namespace cardstead {

void FarmManager::OnInit() {
  EventBroadcast::RegisterEvent<IFarmEventHandler>(this);
  if (AppManager* app = AppManager::Instance()) lastBuildID = app->UserFarm().lastBuildID;
  EventBroadcast::RegisterEvent<IResultBuildSteps>(this);
  SetUpMapRoots();
  SetUpCamera();
}

void FarmManager::OnDestroy() {
  EventBroadcast::UnregisterEvent<IFarmEventHandler>(this);
  EventBroadcast::UnregisterEvent<IResultBuildSteps>(this);
  // The overlays stand beside the UI, outside the farm's own tree.
  if (engine::GameObject* overlays = transUIRoot.get()) engine::Destroy(overlays);
}

namespace {
// The registered lobby, or null: it may go away between frames.
IFarmLobby* Lobby() { return FirstHandler<IFarmLobby>(); }
}  // namespace

engine::Routine FarmManager::IntroRoutine() {
  ++introRoutineCount;
  // The lobby stays out of sight while the flight plays.
  IFarmLobby* lobby = Lobby();
  const bool shown = lobby && lobby->IsLobbyShown();
  if (shown) lobby->ShowLobby(false);
  while (holdIntro) co_await engine::NextFrame();
  lobby = Lobby();
  if (!lobby || !shown) co_return;
  lobby->ShowLobby(true);
  // A player who has seen the first-start help gets the lobby's own intro; a new player's help
  // lifts the game cards out of the lobby as it stands.
  AppManager* app = AppManager::Instance();
  if (!app || !app->Usertutorial()._start) co_return;
  const engine::RoutineHandle intro = lobby->StartLobbyIntro();
  while (Lobby() && intro.running()) co_await engine::NextFrame();
}

std::optional<ExportFarmStep> FarmManager::NextBuildStep() const {
  const DataManager* data = DataManager::Instance();
  const ExportFarmStep* row = data ? data->GetFarmStepById(NextBuildID()) : nullptr;
  if (!row || !row->IsChainStep()) return std::nullopt;
  return *row;
}

float FarmManager::GetBuildProgress() const {
  const std::optional<ExportFarmStep> next = NextBuildStep();
  if (!next) return 1.0f;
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

engine::Routine FarmManager::CheckFarmBuildRoutine() {
  ++farmBuildChecks;
  if (questBuiltOnCheck > lastBuildID) {
    lastBuildID = questBuiltOnCheck;
    if (AppManager* app = AppManager::Instance()) app->UserFarm().lastBuildID = lastBuildID;
  }
  co_return;
}

engine::GameObject* FarmManager::GetUnlockBackground(int32_t id) {
  if (!unlockBackground) unlockBackground = engine::GameObject::Create(std::to_string(id));
  return unlockBackground.get();
}

void FarmManager::BuildEventObjectQuick(int32_t oid, int32_t step, std::function<void()> onComplete) {
  quickBuilds.push_back({oid, step});
  if (AppManager* app = AppManager::Instance()) {
    UserObjectInfo* info = app->UserFarm().GetObjectData(oid, true);
    info->step = std::max(info->step, step);
  }
  if (UICameraZoom* camera = cameraZoom.get()) camera->isBoundsCheck = camera->IsCanTouch = true;
  Complete(std::move(onComplete));
}

}  // namespace cardstead

#include "farm/farm_manager.h"

#include <algorithm>

#include "app/app_manager.h"
#include "engine/core/world.h"
#include "lobby/ui_manager.h"

namespace cardstead {

void FarmManager::OnInit() {
  EventBroadcast::RegisterEvent<IFarmEventHandler>(this);
  if (AppManager* app = AppManager::Instance()) lastBuildID = app->UserFarm().lastBuildID;
}

engine::Routine FarmManager::IntroRoutine() {
  ++introRoutineCount;
  // The lobby stays out of sight while the flight plays.
  const engine::Ref<UIManager> lobby(engine::FindObjectOfType<UIManager>());
  const bool shown = lobby && lobby->gameObject()->activeSelf();
  if (shown) lobby->gameObject()->SetActive(false);
  while (holdIntro) co_await engine::NextFrame();
  if (!lobby || !shown) co_return;
  lobby->gameObject()->SetActive(true);
  // A player who has seen the first-start help gets the lobby's own intro; a new player's help
  // lifts the game cards out of the lobby as it stands.
  AppManager* app = AppManager::Instance();
  if (!app || !app->Usertutorial()._start) co_return;
  // Run on the lobby, so a lobby that goes away takes its intro with it.
  const engine::RoutineHandle intro = lobby->StartRoutine(lobby->IntroAnimationProc(0));
  while (lobby && intro.running()) co_await engine::NextFrame();
}

float FarmManager::GetBuildProgress() const {
  const std::optional<AgObject> next = NextBuildStep();
  if (!next) return 1.0f;
  AppManager* app = AppManager::Instance();
  const int32_t coins = app ? app->UserInfo().item.coins : 0;
  // A construction that costs nothing is covered.
  if (next->farmStepData.cost <= 0) return 1.0f;
  return std::clamp(static_cast<float>(coins) / static_cast<float>(next->farmStepData.cost), 0.0f, 1.0f);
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
    UserObjectInfo& info = app->UserFarm().objInfoData[oid];
    info.oid = oid;
    info.step = std::max(info.step, step);
  }
  cameraBoundsCheck = cameraTouch = true;
  Complete(std::move(onComplete));
}

}  // namespace cardstead

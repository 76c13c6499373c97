// The lobby's side of the daily-mission widget: what it asks, and its fill as the lobby shows.
#include "app/app_manager.h"
#include "farm/farm_manager.h"
#include "lobby/ui_manager.h"
#include "missions/widget/ui_daily_mission.h"

namespace cardstead {

namespace {

engine::Routine FarmCheckThenSignal(engine::RoutineSignal::Setter done) {
  if (FarmManager* farm = FarmManager::Instance()) co_await farm->CheckFarmBuildRoutine();
  done();
}

}  // namespace

void UIManager::RunFarmBuildCheck(engine::RoutineSignal::Setter done) {
  if (!FarmManager::Instance()) {
    done();
    return;
  }
  StartRoutine(FarmCheckThenSignal(std::move(done)));
}

void UIManager::ShowDailyMissionWidget(bool value) {
  if (!_dailyMission) {
    engine::Transform* node = gameObject()->transform().Find("DailyMission");
    _dailyMission = node ? node->gameObject()->GetComponent<UIDailyMission>() : nullptr;
  }
  UIDailyMission* widget = _dailyMission.get();
  if (!widget) return;
  // Until the first-start help has ended the lobby shows none of its side widgets.
  AppManager* app = AppManager::Instance();
  const bool ready = app && app->Usertutorial()._start && app->Usertutorial().startFlow == START_FLOW_STEP::FINISH;
  const bool show = value && ready;
  const bool wasShown = widget->gameObject()->activeSelf();
  widget->gameObject()->SetActive(show);
  // A fresh activation fills itself as it starts; one already shown fills again here.
  if (show && wasShown) widget->OnLobbyShown();
}

}  // namespace cardstead

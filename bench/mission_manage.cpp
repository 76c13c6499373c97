// The mission manager over the shipped tables: a push to its first frame (its four pages built,
// the daily list filled), aim under 8 ms, and a switch to the achievements page (its three lists).
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "engine/core/random.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "missions/manage/ui_popup_mission_manage.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;

namespace {

struct ManageScene {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  ManageScene() {
    engine::GameObject* root = engine::GameObject::Create("UIPopupRoot");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(1080, 1920);
    AppManager::Instance();
    DataManager::Instance()->LoadData();
    engine::Random::InitState(3);
    AppManager& app = *AppManager::Instance();
    app.UserDailyMission().DataCheck();
    app.UserFarm().lastBuildID = 40;
  }
  UIPopupMissionManage* Push() {
    auto* popup = dynamic_cast<UIPopupMissionManage*>(UIPopupBase::Push("ui_popup_missionmanage"));
    engine.Step();
    return popup;
  }
  void Drop(UIPopupBase* popup) {
    UIPopupBase::Pop(popup);
    engine.Step();
  }
};

void BM_MissionManagePushToFirstFrame(benchmark::State& state) {
  ManageScene s;
  for (auto _ : state) {
    UIPopupMissionManage* popup = s.Push();
    state.PauseTiming();
    if (!popup) return state.SkipWithError("no mission manager");
    s.Drop(popup);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MissionManagePushToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_MissionManageAchievePageEntry(benchmark::State& state) {
  ManageScene s;
  for (auto _ : state) {
    state.PauseTiming();
    UIPopupMissionManage* popup = s.Push();
    if (!popup) return state.SkipWithError("no mission manager");
    state.ResumeTiming();
    popup->SetTabMenuChange(UIPopupMissionManage::TabMenu::ACHIEVE, true);
    s.engine.Step();
    state.PauseTiming();
    s.Drop(popup);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MissionManageAchievePageEntry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The mission manager over the shipped tables: a push to its first frame (its four pages built,
// the daily list filled), aim under 8 ms, and a switch to the achievements page (its three lists).
#include <benchmark/benchmark.h>

#include "missions/manage/ui_popup_mission_manage.h"
#include "popup_bench_scene.h"

using namespace cardstead;

namespace {

struct ManageScene : bench::PopupBenchScene {
  ManageScene() {
    app().UserDailyMission().DataCheck();
    app().UserFarm().lastBuildID = 40;
  }
  UIPopupMissionManage* Push() {
    auto* popup = dynamic_cast<UIPopupMissionManage*>(UIPopupBase::Push("ui_popup_missionmanage"));
    engine.Step();
    return popup;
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

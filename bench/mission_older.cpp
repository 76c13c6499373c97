// The older achievements popup over the shipped tables: a push until both pages have built their
// rows (one frame after they start), and a tab switch with its spring run out.
#include <benchmark/benchmark.h>

#include "missions/older/ui_popup_main_mission.h"
#include "popup_bench_scene.h"

using namespace cardstead;

namespace {

struct OlderScene : bench::PopupBenchScene {
  UIPopupMainMission* Push() {
    auto* popup = dynamic_cast<UIPopupMainMission*>(UIPopupBase::Push("ui_popup_mainmission"));
    engine.Step(2);
    return popup;
  }
};

void BM_OlderPopupPushToBuiltLists(benchmark::State& state) {
  OlderScene s;
  for (auto _ : state) {
    UIPopupMainMission* popup = s.Push();
    state.PauseTiming();
    if (!popup) return state.SkipWithError("no older popup");
    s.Drop(popup);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OlderPopupPushToBuiltLists)->Unit(benchmark::kMillisecond);

void BM_OlderPopupTabSpringFrame(benchmark::State& state) {
  OlderScene s;
  UIPopupMainMission* popup = s.Push();
  if (!popup) return state.SkipWithError("no older popup");
  bool card = false;
  for (auto _ : state) {
    card = !card;
    popup->SetTabMenuChange(card ? UIPopupMainMission::TabMenu::Card : UIPopupMainMission::TabMenu::Normal, false);
    s.engine.Step();
  }
}
BENCHMARK(BM_OlderPopupTabSpringFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

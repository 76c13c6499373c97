// A full start of a deal to a dealt table without the deal animation: the manager's start over the
// previous deal, the table dressing, the tap-to-play and chance hand-over, 52 cards from the pool
// and the save at READY.
#include <benchmark/benchmark.h>

#include "cardgame/control/control_scene.h"

namespace {

using namespace cardstead;

void BM_FullStartToDealtTable(benchmark::State& state) {
  testing_control::ControlScene s;
  s.app().Usertutorial()._kGamePlay = true;
  for (auto _ : state) {
    s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false);
    s.game->SetState(CONTROL_STATE::CHANCE_MODE);
    benchmark::DoNotOptimize(s.game->cardListAll.size());
    // The previous deal's cards go at the end of the frame, outside the measure.
    state.PauseTiming();
    s.engine.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FullStartToDealtTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

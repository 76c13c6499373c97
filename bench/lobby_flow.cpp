// The lobby arrival chain with nothing due: entering the lobby and any frames until the chain
// ends (with nothing due it ends in the entering frame; "frames" counts the extra ones).
#include <benchmark/benchmark.h>

#include "app/main_scene.h"
#include "app/scene/scene_fixture.h"
#include "farm/farm_manager.h"

namespace {

using namespace cardstead;

struct Lobby : scene_test::Scenes {
  MainScene* scene = nullptr;
  Lobby() {
    app()->Usertutorial()._start = true;
    LoadMain();
    scene = MainScene::Instance();
    for (int i = 0; i < 600 && (scene->mainFlow != MainFlow::Lobby || scene->IsLobbyFlowRunning()); ++i) Step();
  }
  // Frames from the arrival to the chain's end.
  int Arrive() {
    scene->SetMainFlow(MainFlow::Lobby);
    int frames = 0;
    while (scene->IsLobbyFlowRunning() && frames < 600) {
      Step();
      ++frames;
    }
    return frames;
  }
};

void BM_ArrivalChainNothingDue(benchmark::State& state) {
  Lobby lobby;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    lobby.scene->SetMainFlow(MainFlow::PlayGame);
    state.ResumeTiming();
    frames = lobby.Arrive();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ArrivalChainNothingDue)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

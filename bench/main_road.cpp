// The main road's speed and memory, headless on the test engine (60 frames a second of game
// time): launch to the first interactive lobby frame of a new player, a lobby card tap to a dealt
// table (without the banner's wait and the deal animation), and the resident memory back in the
// lobby after one deal.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "app/main_scene.h"
#include "app/scene/scene_fixture.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/time.h"
#include "lobby/ui_manager.h"

namespace {

using namespace cardstead;
using Clock = std::chrono::steady_clock;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The lobby takes touches once the arrival chain has ended (or, on a first start, has opened
// the tour and ended).
bool LobbyInteractive() {
  MainScene* scene = MainScene::Instance();
  UIManager* ui = UIManager::Instance();
  return scene && ui && scene->MainFlowState() == MainFlow::Lobby && !scene->IsLobbyFlowRunning() && ui->isCanTouch;
}

// Frames until the lobby takes touches, at most `limit`; -1 when it never does.
int StepToLobby(scene_test::Scenes& s, int limit = 1200) {
  for (int i = 0; i < limit; ++i) {
    if (LobbyInteractive()) return i;
    s.Step();
  }
  return -1;
}

void BM_LaunchToInteractiveLobby(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    auto s = std::make_unique<scene_test::Scenes>();
    const auto start = Clock::now();
    s->LoadIntro();
    const int frames = StepToLobby(*s);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (frames < 0) {
      state.SkipWithError("the lobby never took touches");
      return;
    }
    gameSeconds = frames / 60.0;
  }
  // The game time includes the splash's 3 s minimum; the measured time is the work done for it.
  state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_LaunchToInteractiveLobby)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A returning player in the interactive lobby, every first deal done.
std::unique_ptr<scene_test::Scenes> ReturningLobby() {
  auto s = std::make_unique<scene_test::Scenes>();
  UserTutorialInfo& tutorial = s->app()->Usertutorial();
  tutorial._start = tutorial._backup = true;
  tutorial._kGamePlay = tutorial._sGamePlay = tutorial._pGamePlay = tutorial._fGamePlay = true;
  s->LoadMain();
  if (StepToLobby(*s) < 0) return nullptr;
  return s;
}

void BM_LobbyCardTapToDealtTable(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = ReturningLobby();
    if (!s) {
      state.SkipWithError("the lobby never took touches");
      return;
    }
    state.ResumeTiming();
    UIManager::Instance()->OnClickGameStartKlondike();
    // The table's tap-to-play waits for the full-screen banner, which is no work of ours; its
    // hand-over to the chance state deals the cards.
    if (CGGameManager* g = CGGameManager::Existing(); g && g->currentGame)
      g->currentGame->SetState(CONTROL_STATE::CHANCE_MODE);
    s->Step();
    state.PauseTiming();
    CGGameManager* games = CGGameManager::Existing();
    if (!games || !games->currentGame || games->currentGame->cardListAll.empty()) {
      state.SkipWithError(!games                ? "the tap found no card screen"
                          : !games->currentGame ? "the tap started no deal"
                                                : "the deal holds no cards");
      return;
    }
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LobbyCardTapToDealtTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LobbyResidentMemoryAfterOneDeal(benchmark::State& state) {
  double resident = 0;
  for (auto _ : state) {
    auto s = ReturningLobby();
    if (!s) {
      state.SkipWithError("the lobby never took touches");
      return;
    }
    UIManager::Instance()->OnClickGameStartKlondike();
    if (CGGameManager* g = CGGameManager::Existing(); g && g->currentGame)
      g->currentGame->SetState(CONTROL_STATE::CHANCE_MODE);
    s->Step(120);
    MainScene::Instance()->SetMainFlow(MainFlow::Lobby);
    if (StepToLobby(*s) < 0) {
      state.SkipWithError("the lobby did not come back");
      return;
    }
    s->Step(30);
    resident = ResidentMiB();
  }
  state.counters["resident_MiB"] = resident;
}
BENCHMARK(BM_LobbyResidentMemoryAfterOneDeal)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

// The start-up path headless: the first intro frame of a fresh engine, the frame in which the
// main scene is let in (with the resident memory once it runs), and a take and give-back on a
// warm particle pool.
#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

#include "app/objectpool/object_pool_manager.h"
#include "app/scene/intro_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "game/game.h"
#include "support/test_engine.h"

namespace {

using namespace cardstead;

// Reads the first two fields of statm, which count pages: total size, then resident. Only the
// second is used, times the page size: 25600 resident pages of 4096 bytes make 100 MiB. If the
// file can't be read, both counts stay 0 and so does the result.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The directory is declared before the engine because the engine is built from its path; in
// reverse order, the engine is gone before the directory. Scenes are registered here, so a
// benchmark can load the intro straight away.
struct Start {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  Start() {
    engine::Screen::SetSize(1080, 1920);
    std::string why;
    game::LoadSettings(&why);
    game::RegisterScenes(*engine);
  }
};

void BM_FirstIntroFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Kept on the heap so that both building and deleting the engine fall in paused spans, with
    // one engine gone before the next is made.
    auto* s = new Start();
    state.ResumeTiming();
    s->engine->scenes().LoadNow(game::Intro);
    s->engine.Step();
    state.PauseTiming();
    delete s;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstIntroFrame)->Unit(benchmark::kMillisecond);

void BM_MainSceneActivationFrame(benchmark::State& state) {
  double resident = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* s = new Start();
    s->engine->scenes().LoadNow(game::Intro);
    IntroScene* intro = nullptr;
    // The test comes before the step, so the loop leaves with activation allowed but not yet acted
    // on; the one timed step below is then the frame that lets the scene in. The intro is looked
    // up on each pass, since it or its load operation may still be null. The wait is capped at 600
    // frames.
    for (int i = 0; i < 600; ++i) {
      intro = engine::FindObjectOfType<IntroScene>();
      if (intro && intro->_op && intro->_op->allowSceneActivation()) break;
      s->engine.Step();
    }
    state.ResumeTiming();
    s->engine.Step();
    state.PauseTiming();
    // Thirty more untimed frames let the new scene run before memory is read. The counter reports
    // the last pass's reading.
    s->engine.Step(30);
    resident = ResidentMiB();
    delete s;
    state.ResumeTiming();
  }
  state.counters["resident_MiB"] = resident;
}
BENCHMARK(BM_MainSceneActivationFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WarmPoolTakeAndGiveBack(benchmark::State& state) {
  testing_support::TestEngine engine;
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  engine::GameObject* holder = engine::GameObject::Create("holder");
  // One take and return before timing leaves a coin in the pool, so the loop measures reuse and
  // not the first creation.
  pools->ReturnObject(PoolType::GetCoin, pools->GetObject(PoolType::GetCoin, &holder->transform())->gameObject());
  for (auto _ : state) {
    engine::Transform* taken = pools->GetObject(PoolType::GetCoin, &holder->transform());
    pools->ReturnObject(PoolType::GetCoin, taken->gameObject());
  }
}
BENCHMARK(BM_WarmPoolTakeAndGiveBack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The remote configuration: the fixture "Config" tree applied on the main thread in one step, as
// a read's result is (aim: well inside one frame).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "app/app_manager.h"
#include "online/firebase_database_manager.h"
#include "support/test_engine.h"

namespace {

void BM_RemoteConfigApply(benchmark::State& state) {
  testing_support::TestEngine engine;
  cardstead::AppManager::Instance();
  auto* remote = cardstead::FirebaseDatabaseManager::Instance();
  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/remote_config/Config.json");
  std::stringstream text;
  text << in.rdbuf();
  const platform::DatabaseRead read{false, "", platform::DatabaseJson::parse(text.str())};
  for (auto _ : state) {
    remote->_getConfigData = false;
    remote->OnConfigData(read);
    benchmark::DoNotOptimize(remote->TreasureStarPrice());
    state.PauseTiming();
    engine.Step();  // the queued saves run outside the measured step
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemoteConfigApply)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

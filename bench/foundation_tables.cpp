// The table store's start-up load: every shipped table read from disk and parsed, as the first
// access to the store does (the resource caches are emptied before each pass).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

void BM_LoadAllTables(benchmark::State& state) {
  testing_support::TestEngine engine;
  // Tables that other issues ship (the deal odds) can be measured from their own data folder.
  if (const char* extra = std::getenv("CARDSTEAD_BENCH_EXTRA_DATA")) engine->resources().AddRoot(extra);
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  DataManager* data = DataManager::Instance();
  size_t tables = 0;
  for (auto _ : state) {
    data->UnloadData();
    ResourceHelper::ClearCache();
    data->LoadData();
    tables = data->ReadTableNames().size();
    benchmark::DoNotOptimize(data->GetGameText("klondike"));
  }
  state.counters["tables"] = static_cast<double>(tables);
  state.counters["odds_rows"] = static_cast<double>(data->klondikeNoOdds.easyGameOddsList ? data->klondikeNoOdds.easyGameOddsList->size() : 0);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

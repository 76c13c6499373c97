// The farm's tables read from disk and parsed, as the table load at start-up does (the resource
// cache is emptied before each pass): steps, objects, texts, rewards and the neighbours' farm tables.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

void BM_LoadFarmTables(benchmark::State& state) {
  testing_support::TestEngine engine;
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  DataManager* data = DataManager::Instance();
  for (auto _ : state) {
    ResourceHelper::ClearCache();
    data->LoadFarmData();
    benchmark::DoNotOptimize(data->GetFarmStepById(1));
  }
  state.counters["rows"] = static_cast<double>(data->exportFarmStepList.size() + data->exportFarmObjectList.size() +
                                               data->exportFarmTextDic.size() + data->exportFarmRewardList.size() +
                                               data->exportNpcChatList.size() + data->exportFarmSkinList.size() +
                                               data->exportFarmPetsList.size());
}
BENCHMARK(BM_LoadFarmTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

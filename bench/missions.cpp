// The daily rollover over the shipped mission table (boxes and ten draws) and the arrival's
// achievement recount over every achievement row.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "foundation/achievement_rules.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

// Registers scene 0 with an empty builder, then loads it, so the scene adds no objects of its own.
// Both callers keep the engine alive for as long as they use the returned pointer.
DataManager* LoadTables(testing_support::TestEngine& engine) {
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  return DataManager::Instance();
}

void BM_InitDailyMission(benchmark::State& state) {
  testing_support::TestEngine engine;
  DataManager* data = LoadTables(engine);
  UserDailyMissionData record;
  for (auto _ : state) {
    // The record outlives the iterations, so this puts initTime back to 0 and no pass starts from
    // the time an earlier one left.
    record.initTime = 0;
    record.InitDailyMission();
    benchmark::DoNotOptimize(record.currentDailyMission.data());
  }
  state.counters["rows"] = static_cast<double>(data->exportDailyMissionList.size());
}
BENCHMARK(BM_InitDailyMission)->Unit(benchmark::kMicrosecond);

void BM_AchievementUpdateAll(benchmark::State& state) {
  testing_support::TestEngine engine;
  DataManager* data = LoadTables(engine);
  UserInfoData user;
  // Set once, outside the loop: from the second pass on, UpdateAll recounts a record it has
  // already been over.
  user.playData.k_winGameCount = 40;
  user.playData.continueAttendence = 3;
  for (auto _ : state) {
    achievements::UpdateAll(user, *data);
    benchmark::DoNotOptimize(user.achieve.CompleteCount);
  }
  state.counters["rows"] = static_cast<double>(data->GetAchieveMainListAll().size());
}
BENCHMARK(BM_AchievementUpdateAll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

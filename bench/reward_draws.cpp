// The reward boxes' draws: a win box's prizes at its largest and a lucky bonus pick.
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/reward_box_rules.h"
#include "foundation/records_rewards.h"
#include "support/test_engine.h"

namespace {

// Members are initialised before the constructor body, although they are declared below it, so the
// engine is already running when the scene is registered and loaded. Scene 0 must be registered
// before LoadNow(0). Seeding comes last, so both benchmarks draw from the same starting point.
struct Tables {
  Tables() {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    data = cardstead::DataManager::Instance();
    engine::Random::InitState(3);
  }
  testing_support::TestEngine engine;
  cardstead::DataManager* data = nullptr;
};

void BM_GetBoxResult(benchmark::State& state) {
  Tables t;
  for (auto _ : state) benchmark::DoNotOptimize(cardstead::WinBoxRules::GetBoxResult(*t.data, 5, 4));
}
BENCHMARK(BM_GetBoxResult);

void BM_GetLuckyBonus(benchmark::State& state) {
  Tables t;
  cardstead::UserLuckyBonus current;
  current._itemType = cardstead::ITEM_TYPE::STAR;
  current._bonusCount = 3;
  // Arg(1) measures the pick with farmHasNext true, Arg(0) with it false.
  const bool farmHasNext = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(cardstead::LuckyBonusRules::GetLuckyBonus(*t.data, current, farmHasNext));
}
BENCHMARK(BM_GetLuckyBonus)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();

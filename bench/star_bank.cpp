// The star bank on the hot path: every star gain runs its validity check and banks the gain.
#include <benchmark/benchmark.h>

#include "foundation/date_time.h"
#include "foundation/records_rewards.h"

namespace {

const int64_t kFriday = cardstead::CivilToTicks(2025, 11, 28, 19);

void BM_AddStarBank(benchmark::State& state) {
  cardstead::UserStarBank bank;
  bank.Init(kFriday);
  int64_t now = kFriday;
  for (auto _ : state) {
    bank.saveStar = 400;
    bank.AddStarBank(7, now);
    now += cardstead::kTicksPerSecond;
    if (now > kFriday + cardstead::kTicksPerHour) now = kFriday;
    benchmark::DoNotOptimize(bank.saveStar);
  }
}
BENCHMARK(BM_AddStarBank);

void BM_IsStarBankValidate(benchmark::State& state) {
  cardstead::UserStarBank bank;
  bank.Init(kFriday);
  for (auto _ : state) benchmark::DoNotOptimize(bank.IsStarBankValidate(kFriday));
}
BENCHMARK(BM_IsStarBankValidate);

}  // namespace

BENCHMARK_MAIN();

// One analytics event built and logged on the main thread: the currency ledger's line, with its
// rank and time stamp, handed to the desktop layer's events log (aim: under 20 µs).
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "platform/events_log.h"
#include "support/test_engine.h"

namespace {

void BM_AnalyticsEvent(benchmark::State& state) {
  testing_support::TestEngine engine;
  cardstead::AppManager::Instance()->UserInfo().userGrade.Init();
  platform::EventsLog log;
  log.Open({});  // memory only: the file write is the flush's, once a second
  auto* analytics = cardstead::FirebaseAnalyticsManager::Instance();
  analytics->SetAnalytics(std::make_shared<platform::DesktopAnalytics>(log));
  for (auto _ : state) analytics->SendCurrency("stage_reward", true, 120, 2, 0, 0);
  benchmark::DoNotOptimize(log.RecentLines().size());
}
BENCHMARK(BM_AnalyticsEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

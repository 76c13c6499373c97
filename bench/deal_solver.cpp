// Klondike solver on numbered deals 1 to 1000, one core, a per-deal budget of searched states for
// each draw: about the most that still decides over 100 deals a second.
// Reports deals decided per second (items_per_second), the shares proved winnable, proved
// unwinnable and left undecided, and the process's peak resident size. A win counts only when its
// line replays on the rules table.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <vector>

#include "cardgame/rules/deal.h"
#include "klondike_solver.h"

namespace {

constexpr int kDeals = 1000;

void SolveFirstDeals(benchmark::State& state) {
  bool three = state.range(0) == 3;
  std::vector<std::vector<cardrules::Card>> deals;
  for (int d = 1; d <= kDeals; ++d) deals.push_back(cardrules::NumberedDeal(d));
  dealgen::KlondikeSolver solver;
  dealgen::KlondikeOptions options;
  options.draw_three = three;
  options.limit.nodes = uint64_t(state.range(1));
  double counts[3] = {};
  size_t next = 0;
  for (auto _ : state) {
    const auto& deal = deals[next++ % deals.size()];
    auto out = solver.Solve(deal, options);
    if (out.result == dealgen::SolveResult::Winnable && !dealgen::VerifyKlondikeLine(deal, options, out.line))
      out.result = dealgen::SolveResult::Undecided;
    counts[int(out.result)] += 1;
    benchmark::DoNotOptimize(out.nodes);
  }
  double n = double(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["winnable_pct"] = 100 * counts[0] / n;
  state.counters["unwinnable_pct"] = 100 * counts[1] / n;
  state.counters["undecided_pct"] = 100 * counts[2] / n;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024;
}

BENCHMARK(SolveFirstDeals)->Args({1, 350000})->Args({3, 200000})->Iterations(kDeals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// FreeCell solver on numbered deals 1 to 32,000 with four free cells, one core, a per-deal
// budget of searched positions. Reports deals per second (items_per_second), deals solved, lost
// and left undecided, positions searched in all, and peak memory: the process's largest resident size and the solver's own
// largest search tables. A win counts only when its line replays on the rules table.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <vector>

#include "cardgame/rules/deal.h"
#include "freecell_solver.h"

namespace {

// Every numbered deal but the lost one is won within this budget; that one is proved lost well below it.
constexpr uint64_t kPositionLimit = 1000000;

void SolveNumberedDeals(benchmark::State& state) {
  int first = int(state.range(0)), last = int(state.range(1));
  dealgen::FreecellSolver solver;
  dealgen::FreecellOptions options;
  options.limit.nodes = kPositionLimit;
  double counts[3] = {};
  double positions = 0;
  int next = first;
  for (auto _ : state) {
    std::vector<cardrules::Card> deal = cardrules::NumberedDeal(next);
    next = next == last ? first : next + 1;
    auto out = solver.Solve(deal, options);
    if (out.result == dealgen::SolveResult::Winnable && !dealgen::VerifyFreecellLine(deal, options, out.line))
      out.result = dealgen::SolveResult::Undecided;
    counts[int(out.result)] += 1;
    positions += double(out.nodes);
    benchmark::DoNotOptimize(out.nodes);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.SetItemsProcessed(state.iterations());
  state.counters["solved"] = counts[0];
  state.counters["lost"] = counts[1];
  state.counters["undecided"] = counts[2];
  state.counters["positions"] = positions;
  state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024;
  state.counters["search_mb"] = double(solver.PeakBytes()) / 1e6;
}

// One pass over the range: the iteration count is the number of deals.
BENCHMARK(SolveNumberedDeals)->Args({1, 32000})->Iterations(32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SolveNumberedDeals)->Args({1, 2000})->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

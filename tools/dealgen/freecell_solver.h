#pragma once
#include <cstdint>
#include <vector>

#include "cardgame/rules/card.h"
#include "solve_result.h"

namespace dealgen {

struct FreecellOptions {
  int free_cells = 4;              // 4 at EASY, 3 at HARD and MASTER
  const std::vector<int>* hidden = nullptr;  // MASTER face-down pattern
  SearchLimit limit;
};

struct FreecellOutcome {
  SolveResult result = SolveResult::Undecided;
  int steps = 0;
  uint64_t nodes = 0;
};

FreecellOutcome SolveFreecell(const std::vector<cardrules::Card>& deal, const FreecellOptions& options);
int FreecellWinRate(const std::vector<cardrules::Card>& deal, const FreecellOptions& options, uint32_t seed, int plays);

}  // namespace dealgen

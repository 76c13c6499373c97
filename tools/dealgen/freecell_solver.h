#pragma once
#include <cstdint>
#include <vector>

#include "cardgame/rules/card.h"
#include "depth_first_search.h"

namespace dealgen {

struct FreecellOptions {
  int free_cells = 4;              // 4 at EASY, 3 at HARD and MASTER
  const std::vector<int>* hidden = nullptr;  // MASTER face-down pattern
  SearchLimit limit;
};

using FreecellOutcome = SearchOutcome;

FreecellOutcome SolveFreecell(const std::vector<cardrules::Card>& deal, const FreecellOptions& options);
int FreecellWinRate(const std::vector<cardrules::Card>& deal, const FreecellOptions& options, uint32_t seed, int plays);

}  // namespace dealgen

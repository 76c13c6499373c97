#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "cardgame/rules/card.h"
#include "solve_result.h"

namespace dealgen {

struct PyramidOptions {
  bool easy = false;       // three open piles, unlimited gathering
  int recycle_limit = -1;  // HARD: -1 unlimited; MASTER: the division
  SearchLimit limit;
};

// One move of a winning line as the player makes it: a King tapped, a pair tapped, a stock tap,
// or a drawn card dropped into the free cell.
struct PyramidStep {
  enum Kind : uint8_t { King, Pair, Draw, ToFreeCell };
  Kind kind = Draw;
  cardrules::Card a, b;
  friend bool operator==(const PyramidStep&, const PyramidStep&) = default;
};

struct PyramidOutcome {
  SolveResult result = SolveResult::Undecided;
  int steps = 0;  // length of the winning line (removals, draws, free-cell drops)
  uint64_t nodes = 0;
  std::vector<PyramidStep> line;  // the win, when Winnable; Kings leave by their own steps
};

// Decides whether the pyramid (52 cards in deal order) can be cleared.
PyramidOutcome SolvePyramid(const std::vector<cardrules::Card>& deal, const PyramidOptions& options);

// The simulated player's share of won games, in percent.
int PyramidWinRate(const std::vector<cardrules::Card>& deal, const PyramidOptions& options, uint32_t seed, int plays);

}  // namespace dealgen

#pragma once
#include <cstdint>
#include <string>

namespace dealgen {

struct LineRequest {
  std::string mode;   // PYRAMID or FREECELL, as the script driver's deal command names them
  std::string level;  // EASY, HARD or MASTER
  int number = 0;     // the numbered deal
  uint64_t nodes = 2000000;
  int recycles = 2;   // Pyramid MASTER: the recycle limit of the deal
};

// The winning line of the deal the script driver's `deal MODE LEVEL N` makes, in the format of
// the replay files (tests/fixtures/replays): a comment head, then one move a line. Throws
// std::invalid_argument for a mode, level, number or budget that names no deal to solve, and
// std::runtime_error when the search finds no win (lost or undecided).
std::string WinningLineText(const LineRequest& request);

}  // namespace dealgen

#pragma once
#include <cstdint>
#include <string>

namespace dealgen {

struct LineRequest {
  std::string mode;   // KLONDIKE, SPIDER, PYRAMID or FREECELL, as the script driver's deal command names them
  std::string level;  // EASY, HARD or MASTER
  int number = 0;     // the numbered deal; for KLONDIKE the stored deal, file x 10000 + line
  uint64_t nodes = 2000000;
  int recycles = 2;   // Klondike and Pyramid MASTER: the recycle limit of the deal
  std::string data = "data";  // the folder holding KlondikeDeck/, where KLONDIKE reads its stored deals
};

// The winning line of the deal the script driver's `deal MODE LEVEL N` makes, in the format of
// the replay files (tests/fixtures/replays): a comment head, then one move a line. Throws
// std::invalid_argument for a mode, level, number or budget that names no deal to solve (a stored
// Klondike deal missing or not the 52 cards once each included), and std::runtime_error when the
// search finds no win (lost or undecided).
std::string WinningLineText(const LineRequest& request);

}  // namespace dealgen

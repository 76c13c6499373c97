#pragma once
#include <cstdint>
#include <string>

#include "spider_player.h"

namespace dealgen {

struct GenerateOptions {
  std::string out = "data";
  uint64_t seed = 20261226;
  int threads = 6;
  int extra_lines = 150;  // entries of stored Klondike files 4 to 50 (files 1 to 3 hold 1000)
  std::string game = "all";  // or one game's files and tables: klondike, spider, freecell, pyramid
};

// Writes data/KlondikeDeck/*, data/GameDeck/* and the odds and challenge tables under
// data/JsonData/, or only those of `game`. Everything follows from the seed.
bool Generate(const GenerateOptions& options);

// Klondike solver figures on numbered deals 1..deals, draw one and draw three, one core.
void BenchKlondike(int deals, uint64_t nodes);

// FreeCell solver figures on numbered deals from..to, one core, every win replayed; false when
// the range names no numbered deals.
bool BenchFreecell(int from, int to, uint64_t nodes, int free_cells);

// Measures one deal's win rate twice with different player seeds (the repeatability check).
bool RateTwice(const std::string& variant, int number, int plays, const TwoSuitReach& reach = {}, int klondike_plan = 0);

// The win-rate spread of numbered deals from..to (each measured with its number as player seed).
bool Survey(const std::string& variant, int from, int to, int plays, int threads, const TwoSuitReach& reach = {},
            int klondike_plan = 0);

}  // namespace dealgen

#pragma once
#include <cstdint>
#include <vector>

#include "cardgame/rules/card.h"
#include "klondike_solver.h"

namespace dealgen {

struct KlondikePlayOptions {
  bool draw_three = false;
  bool master = false;
  int recycle_limit = 2;
  // The draw-three player: plans each move by a short search of the tables it can tell apart.
  bool strong = false;
  int plan_budget = 30;  // tables it searches per decision

};

// One game by the simulated player (face-up cards only, random tie-breaks); true when it wins.
// `line`, when given, receives the draw-three player's card moves in the solver's line steps.
bool PlayKlondike(const std::vector<cardrules::Card>& deal, const KlondikePlayOptions& options, uint32_t seed,
                  std::vector<KlondikeStep>* line = nullptr);

// Percentage of `plays` games won, each seeded from `seed` and its play index.
int KlondikeWinRate(const std::vector<cardrules::Card>& deal, const KlondikePlayOptions& options, uint32_t seed, int plays);

}  // namespace dealgen

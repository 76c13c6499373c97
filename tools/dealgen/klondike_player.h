#pragma once
#include <cstdint>
#include <vector>

#include "cardgame/rules/card.h"

namespace dealgen {

struct KlondikePlayOptions {
  bool draw_three = false;
  bool master = false;
  int recycle_limit = 2;
  // The draw-three player: also splits runs, brings foundation cards down and shifts the stock
  // when a whole pass plays nothing, never returning to a table it has been at.
  bool strong = false;
};

// One game by the simulated player (face-up cards only, fixed priorities, random tie-breaks);
// true when it wins.
bool PlayKlondike(const std::vector<cardrules::Card>& deal, const KlondikePlayOptions& options, uint32_t seed);

// Percentage of `plays` games won, each seeded from `seed` and its play index.
int KlondikeWinRate(const std::vector<cardrules::Card>& deal, const KlondikePlayOptions& options, uint32_t seed, int plays);

}  // namespace dealgen

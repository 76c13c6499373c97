#pragma once
#include <cstdint>

#include "cardgame/rules/spider_rules.h"

namespace dealgen {

// How far the two-suit player plans: moves per plan and positions looked at per decision.
struct TwoSuitReach {
  int depth = 3;
  int positions = 400;
};

// The simulated player's win rate in percent over `plays` games on the layout. One-suit deals are
// played greedily move by move; two-suit deals by short plans among the face-up cards.
int SpiderWinRate(const cardrules::spider::Layout& layout, bool two_suits, uint32_t seed, int plays,
                  const TwoSuitReach& reach = {});

}  // namespace dealgen

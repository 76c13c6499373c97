#pragma once
#include <cstdint>
#include <vector>

#include "foundation/game_enums.h"

namespace cardstead {

// A result bonus: the single-precision product of factor and base rounded up, computed in 64 bits
// and clamped to the 32-bit range so a large base never wraps into a negative grant.
int32_t CeilBonus(float factor, int64_t base);
// Clamps a 64-bit coin sum into a 32-bit grant.
int32_t ClampGrant(int64_t value);

// The two table-driven coin rows of the result: the time bonus and the wins-in-a-row factor.
class ResultBonusTables {
 public:
  ResultBonusTables() { ValueInit(); }
  // Rebuilds the time-bonus lists.
  void ValueInit();

  // Time bonus of a mode for a play time in seconds; 0 outside the four games and past the limit.
  int GetTimeBonus(GAME_MODE mode, float playTime) const;
  // Wins-in-a-row factor (percent x 0.01, single precision) of a streak that includes this win.
  static float GetWinningStreakPercent(int streak);

  std::vector<int> _timeBonusMin_kp;
  std::vector<int> _timeBonusMin_sf;
  std::vector<float> _timeBonusPercent;
};

}  // namespace cardstead

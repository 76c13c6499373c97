/*
 * Works out coin amounts that stay inside the 32-bit range. Products are rounded up and clamped,
 * the time bonus steps down through lists as play goes on, and the streak factor is read from the
 * hub's records. The constructor fills the lists through ValueInit, so GetTimeBonus finds them
 * ready.
 */
#include "ingame/result/result_bonus_tables.h"

#include <cmath>
#include <limits>

#include "app/hub/play_records.h"

namespace cardstead {

int32_t ClampGrant(int64_t value) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value > kMax ? kMax : value < kMin ? kMin : value);
}

int32_t CeilBonus(float factor, int64_t base) {
  const float product = factor * static_cast<float>(base);
  // A NaN product fails the comparison and gives 0, as does minus infinity; converting either to
  // an integer would be undefined.
  if (!std::isfinite(product)) return product > 0 ? std::numeric_limits<int32_t>::max() : 0;
  const double up = std::ceil(static_cast<double>(product));
  if (up >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (up <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(up);
}

void ResultBonusTables::ValueInit() {
  _timeBonusMin_kp = {1000, 400, 160, 60, 20, 10};
  _timeBonusMin_sf = {500, 200, 80};
  _timeBonusPercent.assign(_timeBonusMin_kp.size(), 0.85f);
}

int ResultBonusTables::GetTimeBonus(GAME_MODE mode, float playTime) const {
  const bool kp = mode == GAME_MODE::KLONDIKE || mode == GAME_MODE::PYRAMID;
  const bool sf = mode == GAME_MODE::SPIDER || mode == GAME_MODE::FREECELL;
  if (!kp && !sf) return 0;
  const float t0 = kp ? 10.0f : 20.0f;
  const float step = t0;
  const int perEntry = kp ? 6 : 12;
  const int limit = kp ? 36 : 25;
  const std::vector<int>& list = kp ? _timeBonusMin_kp : _timeBonusMin_sf;

  float threshold = t0;
  int n = 0;
  while (n < limit && threshold < playTime) {
    threshold += step;
    ++n;
  }
  // The last step pays nothing: Klondike pays up to 360 seconds, Spider up to 500.
  if (n == limit) return 0;
  const size_t index = static_cast<size_t>(n / perEntry);
  if (index >= list.size()) return 0;
  int bonus = list[index];
  // Klondike at 95 seconds has n 9 and index 1, so 400 is cut three times, truncated each time:
  // 340, 289, 245.
  const float factor = index < _timeBonusPercent.size() ? _timeBonusPercent[index] : 0.85f;
  // Reductions count from 6 per entry in both columns, so Spider's second entry starts reduced.
  for (int i = 0; i < n - 6 * static_cast<int>(index); ++i) bonus = static_cast<int>(factor * static_cast<float>(bonus));
  return bonus;
}

float ResultBonusTables::GetWinningStreakPercent(int streak) {
  const int s = streak < 1 ? 1 : streak;
  // The hub's streak table holds the percent of the step a streak of n + 1 stands on.
  return PlayRecords::GetNextWinningStreakBonus(s - 1) * 0.01f;
}

}  // namespace cardstead

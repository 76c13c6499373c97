/*
 * Implements the stateless helpers for wrapping indexes, composing Hangul, testing overlaps and
 * converting between DateTime ticks and Unix seconds. The time conversions all go through
 * kUnixEpochTicks and kTicksPerSecond, so they agree on epoch and unit.
 */
#include "foundation/utility_tools.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace cardstead {

void UtilityTools::DestroyChild(engine::GameObject* obj) {
  if (!obj) return;
  engine::Transform* t = &obj->transform();
  for (int i = t->childCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->gameObject());
}

int32_t UtilityTools::GetLoopIndex(int32_t index, int32_t maxCount) {
  if (maxCount == 0) return index;
  // The remainder takes the sign of index, hence the correction: with a maxCount of 5, 7 gives 2,
  // and -1 gives -1, then 4.
  int32_t r = index % maxCount;
  if (r < 0) r += maxCount;
  return r;
}

std::optional<char16_t> UtilityTools::GetKoreanCharacter(int32_t charFirst, int32_t charMIddle, int32_t charLast) {
  // Each first jamo spans 588 codes (21 middles of 28 finals). Indexes 18, 0, 4 give 0xAC00 +
  // 10588 = 0xD55C. The 64-bit sum keeps large indexes from overflowing before the range check.
  const int64_t code = 0xAC00 + int64_t{charFirst} * 588 + int64_t{charMIddle} * 28 + charLast;
  if (code < 0 || code > 0xFFFF) return std::nullopt;
  return static_cast<char16_t>(code);
}

bool UtilityTools::RectContains(const RectF& r1, const RectF& r2) {
  // Rules out the four ways of lying apart; the bottom edge is y - height because y is the top.
  return !(r2.x > r1.x + r1.width || r2.y < r1.y - r1.height || r1.x > r2.x + r2.width || r1.y < r2.y - r2.height);
}

bool UtilityTools::BoundsContains(const BoundsF& b1, const BoundsF& b2) {
  const bool x = b1.cx - b1.ex <= b2.cx + b2.ex && b2.cx - b2.ex <= b1.cx + b1.ex;
  const bool y = b1.cy - b1.ey <= b2.cy + b2.ey && b2.cy - b2.ey <= b1.cy + b1.ey;
  return x && y;
}

int64_t UtilityTools::CurrentTimeStamp() { return (Clock::UtcNowTicks() - kUnixEpochTicks) / kTicksPerSecond; }

int32_t UtilityTools::CurrentTimeStampToInt() { return static_cast<int32_t>(CurrentTimeStamp()); }

DateTime UtilityTools::ConvertFromUnixTimestamp(int64_t timestamp) {
  return {kUnixEpochTicks + timestamp * kTicksPerSecond, DateTimeKind::Utc};
}

int64_t UtilityTools::ConvertToUnixTimestamp(const DateTime& date) {
  int64_t utc = date.ticks;
  // Local ticks run ahead of UTC by the offset: 09:00 at UTC+9 becomes 00:00 before the epoch is
  // taken off.
  if (date.kind != DateTimeKind::Utc) utc -= Clock::LocalOffsetTicks(date.ticks);
  return (utc - kUnixEpochTicks) / kTicksPerSecond;
}

}  // namespace cardstead

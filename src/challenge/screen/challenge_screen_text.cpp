/*
 * Turns plain values such as ticks, ranks, levels and modes into the strings, sprite names and
 * indexes that the challenge screen shows. The functions keep no state and do not depend on call
 * order. The countdowns share one method: clamp the remainder to zero, split it by division and
 * modulo, and pad each part with Two.
 */
#include "challenge/screen/challenge_screen_text.h"

#include <algorithm>
#include <cstdio>

#include "foundation/date_time.h"
#include "ui/ui_number_format.h"

namespace cardstead::challenge_text {
namespace {

std::string Two(int64_t v) {
  // Two digits are a minimum, not a limit: 7 gives "07" and 123 gives "123". The buffer has room
  // for the longest 64-bit number with its sign.
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

}  // namespace

std::string WeekCountdown(int64_t leftTicks, const Units& u) {
  const int64_t left = std::max<int64_t>(0, leftTicks);
  const int64_t days = left / kTicksPerDay, hours = left % kTicksPerDay / kTicksPerHour;
  const int64_t mins = left % kTicksPerHour / kTicksPerMinute, secs = left % kTicksPerMinute / kTicksPerSecond;
  // With units d, h and m, one day, two hours and five minutes read "01d 02h 05m"; the seconds
  // appear only in the last 24 hours.
  if (days >= 1) return Two(days) + u.day + " " + Two(hours) + u.hour + " " + Two(mins) + u.min;
  return Two(hours) + u.hour + " " + Two(mins) + u.min + " " + Two(secs) + u.sec;
}

std::string ClosedCountdown(int64_t leftTicks) {
  const int64_t left = std::max<int64_t>(0, leftTicks);
  // The hours are not reduced by days, so 49 hours give "49:00:00".
  return Two(left / kTicksPerHour) + ":" + Two(left % kTicksPerHour / kTicksPerMinute) + ":" +
         Two(left % kTicksPerMinute / kTicksPerSecond);
}

std::string ClosedCountdownShadow(int64_t leftTicks) {
  // The third digit starts at 100 full hours; 99:59:59 still fits the short form.
  return std::max<int64_t>(0, leftTicks) / kTicksPerHour > 99 ? "000:00:00" : "00:00:00";
}

std::string TimeOverCountdown(int64_t leftTicks, const std::string& hour, const std::string& min) {
  const int64_t left = std::max<int64_t>(0, leftTicks);
  // One day, three hours and twenty minutes show only the three hours and twenty minutes.
  return Two(left % kTicksPerDay / kTicksPerHour) + hour + " " + Two(left % kTicksPerHour / kTicksPerMinute) + min;
}

std::string RankFormat(int rank) { return "Rank " + FormatN0(rank); }
std::string TopFormat(int percent) { return "Top " + std::to_string(percent) + "%"; }

std::string RankLabel(int rank, int percent) {
  if (rank <= 0) return "-";
  // Rank 100 still shows as a rank; rank 101 with percent 3 shows "Top 3%".
  return rank <= 100 ? RankFormat(rank) : TopFormat(percent);
}

int FlyIconCount(int shown, int wallet) {
  // A gain of 30 gives 6 icons and a gain of 80 is capped at 10. A gain under 10, or a loss, gives
  // 1.
  const int n = std::min((wallet - shown) / 5, 10);
  return n < 2 ? 1 : n;
}

std::string BackgroundSprite(int level) {
  switch (level) {
    case 0: return "challenge_bg_01";
    case 1: return "challenge_bg_02";
    case 2: return "challenge_bg_03";
    default: return "challenge_bg_04";
  }
}

std::string TitlePlateSprite(int level) {
  switch (level) {
    case 0: return "challenge_bg_title_01";
    case 1: return "challenge_bg_title_02";
    case 2: return "challenge_bg_title_03";
    default: return "challenge_bg_title_04";
  }
}

std::string GameIconSprite(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return "challenge_icon_klondike";
    case GAME_MODE::SPIDER: return "challenge_icon_spider";
    case GAME_MODE::PYRAMID: return "challenge_icon_pyramid";
    case GAME_MODE::FREECELL: return "challenge_icon_freecell";
    default: return "challenge_icon_random";
  }
}

std::string DifficultyKey(GAME_MODE mode, GAME_LEVEL level) {
  // NONE falls into the master column here, although DifficultyColor gives it the easy colour.
  const int column = level == GAME_LEVEL::EASY ? 0 : level == GAME_LEVEL::HARD ? 1 : 2;
  static const char* const kKeys[4][3] = {{"one_draw", "three_draw", "klondike_master"},
                                          {"spider_easy", "spider_hard", "spider_master"},
                                          {"pyramid_easy", "pyramid_hard", "klondike_master"},
                                          {"freecell_easy", "freecell_hard", "freecell_master"}};
  // The row order must match kKeys above: Klondike, Spider, Pyramid, then FreeCell for everything
  // else.
  const int row = mode == GAME_MODE::KLONDIKE ? 0 : mode == GAME_MODE::SPIDER ? 1 : mode == GAME_MODE::PYRAMID ? 2 : 3;
  return kKeys[row][column];
}

int DifficultyColor(GAME_LEVEL level) {
  return level == GAME_LEVEL::HARD ? 1 : (level == GAME_LEVEL::EASY || level == GAME_LEVEL::NONE) ? 0 : 2;
}

}  // namespace cardstead::challenge_text

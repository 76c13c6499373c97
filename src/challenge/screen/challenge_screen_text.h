#pragma once
#include <cstdint>
#include <string>

#include "foundation/game_enums.h"
#include "foundation/records_challenge.h"

// What the challenge screen and its popups show, worked out from plain values so that every
// format can be checked without a screen.
namespace cardstead::challenge_text {

struct Units {
  std::string day, hour, min, sec;
};

// The week's countdown: days, hours and minutes while a day remains, else hours, minutes and
// seconds; a remainder below zero shows zeros.
std::string WeekCountdown(int64_t leftTicks, const Units& units);
// The closed round's countdown, hours counting whole days; the shadow is the placeholder of the
// same width.
std::string ClosedCountdown(int64_t leftTicks);
std::string ClosedCountdownShadow(int64_t leftTicks);
// The time-over notice: the hours part (whole days dropped) and the minutes; zeros once passed.
std::string TimeOverCountdown(int64_t leftTicks, const std::string& hour, const std::string& min);

// "-" for no rank, the rank up to 100, the top percent beyond.
std::string RankLabel(int rank, int percent);
std::string RankFormat(int rank);
std::string TopFormat(int percent);
// Point icons for a wallet change: a fifth of the gain, at most ten, at least one.
int FlyIconCount(int shown, int wallet);

// Card backgrounds and plates by group index; icons by game mode (anything else: random).
std::string BackgroundSprite(int level);
std::string TitlePlateSprite(int level);
std::string GameIconSprite(GAME_MODE mode);
// Text key of a game's draw level; every level but EASY and HARD takes the master key, and
// Pyramid has none of its own. Modes outside the four take FreeCell's keys.
std::string DifficultyKey(GAME_MODE mode, GAME_LEVEL level);
// Colour index of a draw level: 0 easy (and none), 1 hard, 2 master.
int DifficultyColor(GAME_LEVEL level);

}  // namespace cardstead::challenge_text

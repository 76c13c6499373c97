#pragma once
#include <cstdint>

#include "foundation/record_enums.h"

namespace cardstead {

// A chosen challenge deal: the card engine fills it from the challenge odds and hands it back to
// the challenge screen.
struct ChallengeGameNoInfo {
  int32_t gameNo = 0;
  int32_t winRate = 0;
  int32_t point = 0;  // challenge points for winning it
  CHALLENGE_GAME_LEVEL level = CHALLENGE_GAME_LEVEL::EASY;
  GAME_LEVEL drawMode = GAME_LEVEL::NONE;  // the level it is played at
  bool is3draw = false;
};

}  // namespace cardstead

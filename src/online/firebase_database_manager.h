#pragma once
#include <cstdint>
#include <utility>

#include "challenge/c_challenge_base_data.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "foundation/singleton.h"

namespace cardstead {

struct CGRecordData;

// The online database client's tuning values with their built-in defaults. The client itself (the
// configuration read and its change listeners) is not here yet: until it is, every value keeps
// its default for the whole run, as after a failed read.
class FirebaseDatabaseManager : public ComponentSingleton<FirebaseDatabaseManager> {
 public:
  int32_t FreeLuckyCount = 2;
  int32_t ResultCoinDoubleAdsCount = 0;
  int32_t TreasureBoxAdsCount = 0;
  // The season window, copied from the hub's season schedule when the defaults are set (local
  // clock ticks; the delay is the window's one-day tail).
  int64_t SeasonStart = 0;
  int64_t SeasonEnd = 0;
  int64_t SeasonDelayTime = 0;

  // Challenge tuning.
  CChallengeBaseData _challengeBaseData;
  std::pair<int, int> challengeOddsEasy = DefaultChallengeOdds(CHALLENGE_GAME_LEVEL::EASY);
  std::pair<int, int> challengeOddsNormal = DefaultChallengeOdds(CHALLENGE_GAME_LEVEL::NORMAL);
  std::pair<int, int> challengeOddsHard = DefaultChallengeOdds(CHALLENGE_GAME_LEVEL::HARD);
  // The win-rate window (minimum, maximum) of a challenge level.
  std::pair<int, int> GetChallengeOdds(CHALLENGE_GAME_LEVEL game_level) const {
    return game_level == CHALLENGE_GAME_LEVEL::EASY     ? challengeOddsEasy
           : game_level == CHALLENGE_GAME_LEVEL::NORMAL ? challengeOddsNormal
                                                        : challengeOddsHard;
  }
  static constexpr std::pair<int, int> DefaultChallengeOdds(CHALLENGE_GAME_LEVEL game_level) {
    return game_level == CHALLENGE_GAME_LEVEL::EASY     ? std::pair{61, 100}
           : game_level == CHALLENGE_GAME_LEVEL::NORMAL ? std::pair{31, 60}
                                                        : std::pair{0, 30};
  }

  // Sends a finished free-play deal's record to the game server; the game-server client fills
  // this, until then nothing is sent.
  void SetDeckData(GAME_MODE, GAME_LEVEL, const CGRecordData&) {}

 protected:
  void Init() override;
};

}  // namespace cardstead

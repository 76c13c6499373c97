#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "cardgame/data/cg_record_data.h"

#include "challenge/c_challenge_base_data.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "foundation/singleton.h"

namespace cardstead {

// The online database client's tuning values with their built-in defaults. The client itself (the
// configuration read and its change listeners) is not here yet: until it is, every value keeps
// its default for the whole run, as after a failed read.
class FirebaseDatabaseManager : public ComponentSingleton<FirebaseDatabaseManager> {
 public:
  // Interstitial pacing and the chance offer. Least body until the remote configuration is read:
  // the chance mode is never offered and every pacing check lets the advert through.
  struct RecommendDelay {
    int32_t one = 3, two = 6, three = 9;
  };
  RecommendDelay _recommendDelay;
  bool _isRewardAdShow = false;
  bool IsChanceMode(GAME_MODE /*mode*/, bool /*isCountCheck*/) const { return chanceModeOffered; }
  bool CheckFullBanner() const { return true; }
  void InitFullBannerCount() { fullBannerCount = 0; }
  bool chanceModeOffered = false;
  int fullBannerCount = 0;

  // A finished deal's record for the game server. Least body: kept, not sent, until the
  // game-server client exists.
  struct SentDeck {
    GAME_MODE mode;
    GAME_LEVEL level;
    CGRecordData record;
  };
  void SetDeckData(GAME_MODE mode, GAME_LEVEL level, const CGRecordData& record) {
    sentDecks.push_back({mode, level, record});
  }
  std::vector<SentDeck> sentDecks;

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


 protected:
  void Init() override;
};

}  // namespace cardstead

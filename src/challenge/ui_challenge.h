#pragma once
#include <optional>
#include <string>

#include "foundation/c_challenge_reward_data.h"
#include "engine/core/log.h"
#include "foundation/singleton.h"

namespace cardstead {

// The challenge screen. Only what the main scene's back key asks of it is here until the
// challenge mode is built: the screen is never open.
class UIChallenge : public SingletonBase<UIChallenge> {
 public:
  bool _isOnChallenge = false;
  bool IsCanTouch = true;
  void CloseChallenge(bool /*is_lobby*/, bool /*is_instant*/) {
    ++closeChallengeCount;
    _isOnChallenge = false;
  }
  int closeChallengeCount = 0;

  // least body until the challenge mode is built: opening the screen and leaving it for the lobby
  // are counted.
  void OpenChallenge(bool /*is_tutorial*/, bool /*is_instant*/) {
    ++openChallengeCount;
    _isOnChallenge = true;
  }
  void CloseChallengeToLobby() {
    ++closeToLobbyCount;
    CloseChallenge(true, false);
  }
  int openChallengeCount = 0, closeToLobbyCount = 0;

  // least body until the challenge mode is built (lobby): the lobby's entry opens the screen with
  // last round's result, kept here for the screen to show.
  void OpenChallenge(bool is_tween, bool gaugeLerp, std::optional<CChallengeRewardData> reward) {
    engine::Log::Info(reward ? "challenge screen opens with last round's rank " + std::to_string(reward->rank) +
                                   " and reward " + std::to_string(reward->challengeReward)
                             : std::string("challenge screen opens"));
    OpenChallenge(is_tween, gaugeLerp);
    openedReward = std::move(reward);
  }
  std::optional<CChallengeRewardData> openedReward;
  // least body until the challenge mode is built (features): the star counter's refresh is counted.
  void RefreshStar(bool /*is_lerp*/) { ++refreshStarCount; }
  int refreshStarCount = 0;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead

#pragma once
#include <optional>
#include <string>

#include "foundation/c_challenge_reward_data.h"
#include "engine/core/log.h"
#include "foundation/singleton.h"
#include "ingame/challenge_deal_host.h"

namespace cardstead {

// The challenge screen. Only what the main scene's back key asks of it is here until the
// challenge mode is built: the screen is never open. It answers the in-game screen's questions
// about a challenge deal while it lives.
class UIChallenge : public SingletonBase<UIChallenge>, public IChallengeDealHost {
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
  void OpenChallenge(bool /*is_tutorial*/, bool /*is_instant*/) override {
    ++openChallengeCount;
    _isOnChallenge = true;
  }
  void CloseChallengeToLobby() override {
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
  void RefreshStar(bool /*is_lerp*/) override { ++refreshStarCount; }
  int refreshStarCount = 0;
  // least body until the challenge screen is built: the start popup's opening is counted with its
  // game.
  void OpenChallengeGameStart(bool /*is_tween*/, const CChallengeGameData& game) override {
    ++openGameStartCount;
    openedGameStart = game;
  }
  int openGameStartCount = 0;
  std::optional<CChallengeGameData> openedGameStart;

  // The deal's outcome popups, by template name.
  UIPopupBase* OpenChallengeResult(const std::optional<CChallengeGameData>& stage,
                                   const std::string& missionText) override;
  UIPopupBase* OpenChallengeFail(const std::optional<CChallengeGameData>& stage) override;

 protected:
  void OnInit() override { EventBroadcast::RegisterEvent<IChallengeDealHost>(this); }
  void OnDestroy() override { EventBroadcast::UnregisterEvent<IChallengeDealHost>(this); }
};

}  // namespace cardstead

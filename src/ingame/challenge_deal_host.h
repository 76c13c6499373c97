#pragma once
#include <optional>
#include <string>

#include "foundation/event_broadcast.h"
#include "foundation/records_game.h"

namespace cardstead {

class UIPopupBase;

// What the in-game screen asks of the challenge mode about a challenge deal: its outcome popups,
// and leaving the deal for the challenge screen or for the lobby. The challenge screen registers
// while it lives.
class IChallengeDealHost : public IEventHandler {
 public:
  virtual void OpenChallenge(bool is_tutorial, bool is_instant) = 0;
  virtual void CloseChallengeToLobby() = 0;
  // The won deal's popup over the stage and its mission text; its answer comes through popupParam.
  virtual UIPopupBase* OpenChallengeResult(const std::optional<CChallengeGameData>& stage,
                                           const std::string& missionText) = 0;
  // The start popup of a slot on the challenge screen (a freshly drawn extra game).
  virtual void OpenChallengeGameStart(bool is_tween, const CChallengeGameData& game) = 0;
  // The star counter after a star payment.
  virtual void RefreshStar(bool is_lerp) = 0;
  // The missed deal's popup over the stage.
  virtual UIPopupBase* OpenChallengeFail(const std::optional<CChallengeGameData>& stage) = 0;
};

// The registered challenge mode, or null.
inline IChallengeDealHost* ChallengeDealHost() { return FirstHandler<IChallengeDealHost>(); }

}  // namespace cardstead

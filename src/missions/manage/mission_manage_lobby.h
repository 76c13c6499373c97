#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "foundation/event_broadcast.h"
#include "foundation/game_enums.h"

namespace cardstead {

// Whose flight table a reward follows: the daily boxes and the achievement level-ups fly the
// same kinds a little differently (rates, item sprites, how long the bars stay).
enum class MissionFlightStyle { Daily, Achieve };

// What the mission manager asks of the lobby under it: its reward flights into the counters and
// buttons (lifting the bars each kind needs and dropping them after), the challenge-point
// counter's refresh and the lobby's badges. The lobby registers while it lives.
class IMissionManageLobby : public IEventHandler {
 public:
  // Flies `amount` of `type` from `start` (world) with the kind's bars lifted onto `parent`;
  // `onComplete` runs when the flight has ended (a lobby that cannot fly the kind runs it at once).
  virtual void FlyReward(ITEM_TYPE type, int amount, engine::Vector3 start, engine::Transform* parent,
                         MissionFlightStyle style, std::function<void()> onComplete) = 0;
  // The lobby's challenge-point counter shows the wallet's total.
  virtual void SetPreChallengePoint() = 0;
  virtual void CheckNoti() = 0;
};

// Without a lobby the flights end at once.
inline void FlyMissionReward(ITEM_TYPE type, int amount, engine::Vector3 start, engine::Transform* parent,
                             MissionFlightStyle style, std::function<void()> onComplete) {
  if (IMissionManageLobby* lobby = FirstHandler<IMissionManageLobby>()) {
    lobby->FlyReward(type, amount, start, parent, style, std::move(onComplete));
    return;
  }
  if (onComplete) onComplete();
}

}  // namespace cardstead

#pragma once
#include "engine/core/routine_signal.h"
#include "foundation/event_broadcast.h"

namespace engine {
class UILabel;
}

namespace cardstead {

// What the lobby's daily-mission widget asks of the lobby above it; the lobby registers for as
// long as it exists. Without one the widget takes touches and skips the lobby's checks.
class IDailyMissionLobby : public IEventHandler {
 public:
  virtual bool IsLobbyTouchable() const = 0;
  // The countdown to the next draw on `label` (a second start while one runs does nothing).
  virtual void StartDailyMissionAdsCountdown(engine::UILabel* label) = 0;
  virtual void StopDailyMissionAdsCountdown() = 0;
  virtual void RefreshLobbyBadges() = 0;
  // A reward was taken: the lobby's full-screen banner check runs at its next chance.
  virtual void MarkRewardTaken() = 0;
  // Runs the farm's build check (new coins may build the next construction); `done` is called
  // when it has finished, at once when there is no farm.
  virtual void RunFarmBuildCheck(engine::RoutineSignal::Setter done) = 0;
};

}  // namespace cardstead

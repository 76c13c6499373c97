#pragma once
#include "engine/core/routine.h"
#include "foundation/event_broadcast.h"

namespace cardstead {

// What the farm's opening flight asks of the lobby: it stays out of sight while the flight plays,
// then comes back with its own intro. The lobby registers while it lives.
class IFarmIntroLobby : public IEventHandler {
 public:
  // Whether the lobby is on screen now.
  virtual bool IsLobbyShown() const = 0;
  virtual void ShowLobby(bool shown) = 0;
  // Starts the lobby's intro on the lobby itself, so it ends with the lobby.
  virtual engine::RoutineHandle StartLobbyIntro() = 0;
};

}  // namespace cardstead

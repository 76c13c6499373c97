#pragma once
#include <functional>

#include "cardgame/game_ui_event_handler.h"
#include "foundation/event_broadcast.h"

namespace cardstead::game_hud {

// Tells the game screen's HUD, whichever is listening.
inline void Hud(const std::function<void(IGameUIEventHandler&)>& f) { EventBroadcast::Execute<IGameUIEventHandler>(f); }

}  // namespace cardstead::game_hud

#pragma once
#include "cardgame/game_ui_event_handler.h"
#include "engine/core/component.h"

namespace cardstead {

// The in-game HUD. Only what the table look calls is here; the in-game screen fills the rest.
class UIGameControl : public engine::Component, public IGameUIEventHandler, public IGameEventHandler {
 public:
  // Alpha of the top and bottom backgrounds; kept until the bars exist.
  void SetBgAlpha(float value) { bgAlpha = value; }
  float bgAlpha = 1;
};

}  // namespace cardstead

/*
 * Turns the attached game's current state into text for the recorder's state entries, with "?"
 * standing in when no game was given.
 */
#include "support/cg_recorders.h"

#include "cardgame/card/cg_card_base.h"
#include "cardgame/table/cg_panel_base.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"

#include <algorithm>

namespace testing_support {

using cardstead::CONTROL_STATE;

std::string BroadcastRecorder::StateName() const {
  if (!game_) return "?";
  return std::string(cardstead::ControlStateName(game_->currentState()));
}

}  // namespace testing_support

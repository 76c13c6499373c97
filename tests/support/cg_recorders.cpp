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
  static const char* names[] = {"NONE", "LOAD", "TAPTOPLAY", "CHANCE_MODE", "PREVIEW", "READY", "PLAY",
                                "COMPLETE", "FINISH", "EXIT", "POPUP", "FAIL", "PAUSE"};
  return names[static_cast<int>(game_->currentState())];
}

}  // namespace testing_support

#pragma once
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The first-deal tutorial question. Least body: the answer fields the card-game manager reads;
// the in-game screen fills its look and buttons.
class UIPopupTutorialAsk : public UIPopupBase {
 public:
  enum class SELECT_MODE : int32_t { NOT_NEED = 0, SIMPLE = 1, DETAIL = 2 };
  GAME_MODE gameMode = GAME_MODE::NONE;
  SELECT_MODE selectMode = SELECT_MODE::NOT_NEED;
};

}  // namespace cardstead

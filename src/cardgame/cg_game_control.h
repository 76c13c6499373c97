#pragma once
#include <memory>

#include "cardgame/table/cg_object.h"
#include "foundation/game_enums.h"

namespace engine {
class Atlas;
}

namespace cardstead {

// The abstract card game. Only the switches and hooks the card tree and the table look need are
// here; the game control with its state machine fills the rest.
class CGGameControl : public CGObject {
 public:
  static constexpr int CARD_OVER_DEPTH = 1000;
  static constexpr int CARD_HIGHLIGHT_DEPTH = 500;
  // The player's card-margin option: fan spacing shrinks as a column grows.
  static inline bool AUTO_CARD_MARGIN = true;
  // Cards on a face-down card sit at the fixed back margin (every game but FreeCell).
  static inline bool AUTO_CARDBACK_MARGIN = true;

  // Each game puts its pile placeholders into the table's atlas.
  virtual void SetTableCards(std::shared_ptr<const engine::Atlas> /*atlas*/, int /*tableId*/) {}
};

}  // namespace cardstead

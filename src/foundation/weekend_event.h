#pragma once
#include <cstdint>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

namespace cardstead {

// One deal's weekend gold-card record, saved whole with each game's own state.
struct WeekendEvent {
  static constexpr int32_t baseFoundationUpCount = 8;
  int32_t upToFoundationCount = 0;  // the deal's foundation arrivals that Klondike and FreeCell roll on

  void Reset() { upToFoundationCount = 0; }

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("upToFoundationCount", &WeekendEvent::upToFoundationCount));
  }
};

}  // namespace cardstead

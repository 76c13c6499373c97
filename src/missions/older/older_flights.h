#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "foundation/game_enums.h"
#include "foundation/shared_records.h"

namespace cardstead::older_missions {

// Icons of one grant flying to the kind's lobby counter.
struct OlderFlight {
  ITEM_TYPE type = ITEM_TYPE::COIN;
  std::string sprite;
  Dimension size{60, 60};  // shrinking to 30 x 30 on the way
  int icons = 1;
  float gap = 0;  // seconds between two icons leaving
  int from = 0, to = 0;  // the counter before and after the grant
};

// Flies the pooled icons from `start` inside `parent`, so they draw over the popup that holds them.
// Each landing shows its share of the way from `from` to `to` on the counter (the last one `to`)
// and hands it to `onLanded`; `done` runs after the last. Without icons to fly they land at once.
void FlyOlderIcons(engine::Transform* parent, const OlderFlight& flight, engine::Vector3 start,
                   std::function<void(int shown)> onLanded, std::function<void()> done);

}  // namespace cardstead::older_missions

#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "foundation/game_enums.h"

namespace cardstead {

// The win box's prizes flying to the lobby's counters after the popup has gone: an object of its
// own under the popups' parent runs them one after another and then removes itself.
class WinBoxRewardFlight : public engine::Component {
 public:
  struct Flight {
    ITEM_TYPE type = ITEM_TYPE::COIN;
    engine::Vector3 from;
  };
  static WinBoxRewardFlight* Start(engine::Transform* parent, std::vector<Flight> flights);
  bool IsDone() const { return done_; }

 private:
  engine::Routine Run();
  engine::Routine Fly(Flight flight);
  std::vector<Flight> flights_;
  bool done_ = false;
};

}  // namespace cardstead

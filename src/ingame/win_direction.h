#pragma once
#include <array>

#include "engine/core/component.h"

namespace cardstead {

// The HUD's win and lost-game show. Only the shared tables the cards read are here; the in-game
// screen fills the show itself.
class WinDirection : public engine::Component {
 public:
  // Rain-shower depths by layer, refilled before each show.
  static inline std::array<int, 20> _depth_2 = [] {
    std::array<int, 20> d{};
    for (int i = 0; i < 20; ++i) d[static_cast<size_t>(i)] = 150 + 20 * i;
    return d;
  }();
  static constexpr std::array<float, 10> _alpha_2{0.70f, 0.74f, 0.77f, 0.80f, 0.84f, 0.87f, 0.90f, 0.94f, 0.97f, 1.00f};

  static void ResetDepths() {
    for (int i = 0; i < 20; ++i) _depth_2[static_cast<size_t>(i)] = 150 + 20 * i;
  }
};

}  // namespace cardstead

#pragma once
#include <cstddef>

namespace engine {
// Placeholder until the tween system lands.
class TweenManager {
 public:
  void Update(float, float) {}
  size_t pending() const { return 0; }
};
}  // namespace engine

/*
 * Advances the engine clocks by one frame and supplies an idle set of clocks while no engine is
 * bound.
 */
#include "engine/core/time.h"

namespace engine {

void TimeState::Advance(float unscaled, double real) {
  unscaledDeltaTime = unscaled;
  deltaTime = unscaled * timeScale;
  // The first frame has no history and takes its delta whole; later ones move a fifth of the way,
  // so 0.010 followed by 0.020 gives 0.012.
  smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
  unscaledTime += unscaled;
  time += deltaTime;
  realtimeSinceStartup += real;
  ++frameCount;
}

TimeState& Time::state() {
  static TimeState idle;
  return bound_ ? *bound_ : idle;
}

}  // namespace engine

#include "engine/core/routine_signal.h"

namespace engine {

void RoutineSignal::await_suspend(Routine::Handle h) const {
  // The wait holds its own share of the state, so it reads nothing of the frame.
  Until([s = state_] { return s->set; }).await_suspend(h);
}

}  // namespace engine

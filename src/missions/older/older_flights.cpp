/*
 * Sends a row of pooled icons to a lobby counter and raises the shown number as they arrive. All
 * icons of one call share one OlderFlightState, which counts the landings. Only the display moves
 * here; granting the item is left to the caller.
 */
#include "missions/older/older_flights.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "app/objectpool/object_pool_manager.h"
#include "app/popup/counter_flight.h"
#include "ui/ui_flying_object.h"

namespace cardstead::older_missions {

namespace {

constexpr float kOlderFlightSpeed = 0.5f;

struct OlderFlightState {
  OlderFlight flight;
  int landed = 0;
  std::function<void(int)> onLanded;
  std::function<void()> done;

  void Land() {
    ++landed;
    const int n = std::max(1, flight.icons);
    // With from 100, to 150 and 8 icons, the third landing shows 100 + 50 * 3 / 8 = 118. The
    // division rounds down, so the last landing takes `to` itself; the product is formed in 64
    // bits so that large grants do not overflow.
    const int shown = landed >= n ? flight.to : flight.from + static_cast<int>(int64_t{flight.to - flight.from} * landed / n);
    ShowCounter(flight.type, shown);
    if (onLanded) onLanded(shown);
    if (landed == n && done) done();
  }
};

}  // namespace

void FlyOlderIcons(engine::Transform* parent, const OlderFlight& flight, engine::Vector3 start,
                   std::function<void(int shown)> onLanded, std::function<void()> done) {
  auto state = std::make_shared<OlderFlightState>(OlderFlightState{flight, 0, std::move(onLanded), std::move(done)});
  const engine::Vector3 target = CounterTarget(flight.type);
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  for (int i = 0; i < std::max(1, flight.icons); ++i) {
    CFlyingObject* icon = pool ? pool->GetObject<CFlyingObject>(parent) : nullptr;
    // An icon that cannot be had still counts as landed, or the total would never reach n and
    // `done` would not run.
    if (!icon) {
      state->Land();
      continue;
    }
    icon->Flying(
        start, target, flight.sprite, flight.size, Dimension(30, 30), flight.gap * static_cast<float>(i),
        [state](CFlyingObject* arrived) {
          // Going back to the pool may replace this very callback: the state is held here.
          const std::shared_ptr<OlderFlightState> keep = state;
          if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(arrived);
          keep->Land();
        },
        false, true, kOlderFlightSpeed, true);
  }
}

}  // namespace cardstead::older_missions

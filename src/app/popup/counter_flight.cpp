/*
 * Flies item icons from a popup to the lobby's counters and refreshes those counters. Places and
 * count-ups are asked of the registered ILobbyBarsHandler; without one the target falls back to
 * the zero position and ShowCounter does nothing. FlyToCounter leaves the counter's number alone,
 * so a caller runs ShowCounter itself once its onArrived has come.
 */
#include "app/popup/counter_flight.h"

#include <vector>

#include "app/objectpool/object_pool_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "app/popup/lobby_bars_handler.h"
#include "ui/ui_flying_object.h"

namespace cardstead {

engine::Vector3 CounterTarget(ITEM_TYPE type) {
  const ILobbyBarsHandler* lobby = FirstHandler<ILobbyBarsHandler>();
  engine::GameObject* icon = lobby ? lobby->CounterIcon(type) : nullptr;
  return icon ? icon->transform().position() : engine::Vector3{};
}

std::string CounterSprite(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::STAR: return "icon_star";
    case ITEM_TYPE::COIN: return "icon_coin";
    case ITEM_TYPE::HINT: return "item_hint";
    case ITEM_TYPE::UNDO: return "item_undo";
    case ITEM_TYPE::MAGIC: return "item_magic";
    case ITEM_TYPE::MOON: return "icon_moon";
    default: return "icon_coin";
  }
}

void ShowCounter(ITEM_TYPE type, int32_t count) {
  if (ILobbyBarsHandler* lobby = FirstHandler<ILobbyBarsHandler>()) lobby->LandCounter(type, count);
}

void FlyToCounter(engine::Transform* parent, ITEM_TYPE type, const std::string& sprite, engine::Vector3 start,
                  Dimension startSize, std::function<void()> onArrived) {
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  CFlyingObject* flyer = pool ? pool->GetObject<CFlyingObject>(parent) : nullptr;
  if (!flyer) {
    // Without a flyer the icon has landed at once: nothing waits on a flight that never starts.
    if (onArrived) onArrived();
    return;
  }
  // The target is read once, at launch. A caller that moves the top bar must do so before this
  // call, or the icon heads for the old place.
  flyer->Flying(
      start, CounterTarget(type), sprite, startSize, Dimension(30, 30),
      [onArrived = std::move(onArrived)](CFlyingObject* landed) {
        // Going back to the pool may replace this very callback: keep what it must still call.
        const std::function<void()> done = onArrived;
        if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(landed);
        // Called after the return, so a callback that starts another flight can already reuse this
        // flyer.
        if (done) done();
      },
      false, true);
}

}  // namespace cardstead

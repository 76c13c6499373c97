#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "foundation/event_broadcast.h"
#include "foundation/game_enums.h"

namespace cardstead {

// The lobby's top bar, item bar and menu as the reward and summary popups and the card screen use
// them: the counters they fly to, the bars they lift over themselves or slide back in, and the
// screens they lead to. The lobby registers for as long as it exists.
class ILobbyBarsHandler : public IEventHandler {
 public:
  // The counter icon of an item kind in the top bar; null for kinds without one.
  virtual engine::GameObject* CounterIcon(ITEM_TYPE type) const = 0;
  // A counter takes its new total with its landing effect.
  virtual void LandCounter(ITEM_TYPE type, int32_t count) = 0;
  virtual void TopBtnParentChange(engine::Transform* parent, bool withEventCoin) = 0;
  virtual void ItemObjParentChange(engine::Transform* parent) = 0;
  virtual void SwitchItemObj(bool value, bool lerp, float delay, bool isTopUI, engine::Transform* parent) = 0;
  virtual void SetLobbyTouch(bool on) = 0;
  virtual void ReturnMenuButtons() = 0;
  // The menu button a summary page points at: 0 the achievements, 1 the farm management.
  virtual engine::GameObject* SummaryMenuButton(int page) const = 0;
  virtual void OpenItemShop() = 0;
  virtual void OpenCardShop() = 0;
  virtual void ShowChallenge() = 0;
  virtual void OpenChallengeShopPetTab() = 0;
  // The bars slide back in (or out) as a deal leaves the card screen.
  virtual void SwitchUI(bool value, bool is_instant, float duration) = 0;
  // Stars (or moons, for MOON) fly from `start` to their counter, which first shows `shown` and
  // counts up to the wallet as they land, one icon per `rate`; `onComplete` after the last.
  // Answers the icons flown; without a lobby's flights nothing flies and `onComplete` runs at once.
  virtual int FlyCurrency(ITEM_TYPE type, engine::Vector3 start, int32_t shown, int rate, engine::Transform* parent,
                          std::function<void()> onComplete) {
    (void)type, (void)start, (void)shown, (void)rate, (void)parent;
    if (onComplete) onComplete();
    return 0;
  }
  // The limited-offer buttons judged again after a grant (each switched off, then re-evaluated).
  virtual void RefreshLimitPackage() = 0;
};

// The in-game screen told that the item-return popup gave items back, flown from `from`.
class IReturnItemEventHandler : public IEventHandler {
 public:
  virtual void OnReturnItem(ITEM_TYPE type, int count, engine::Vector3 from) = 0;
};

}  // namespace cardstead

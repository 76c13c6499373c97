#pragma once
#include <functional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "foundation/event_broadcast.h"
#include "foundation/game_enums.h"

namespace cardstead {

class UIPopupBase;
class UIPopupFarmDelivery;

// What the farm asks of the lobby standing over it: its view, its buttons and badges, and the
// icons that fly into its counters. The lobby registers while it lives.
class IFarmLobby : public IEventHandler {
 public:
  // Whether the lobby is on screen now.
  virtual bool IsLobbyShown() const = 0;
  virtual void ShowLobby(bool shown) = 0;
  // Starts the lobby's intro on the lobby itself, so it ends with the lobby.
  virtual engine::RoutineHandle StartLobbyIntro() = 0;
  // The side and top feature buttons (hidden while a farm show runs).
  virtual void SetSideUIVisible(bool shown) = 0;
  // The game-button group (hidden while a story scene is open).
  virtual void SetGameButtonsVisible(bool shown) = 0;
  virtual void CheckGameCardAnimation() = 0;
  virtual void CheckNoti() = 0;
  // Opens the notice of newly purchasable items when there are any; answers whether it did.
  virtual bool OpenUnlockItemNotice() = 0;
  // Icons flying from a world point into the lobby's counters; each answers how many flew.
  virtual int FlyingCoin(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent) = 0;
  virtual int FlyingCandy(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent) = 0;
  virtual int FlyingStar(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent,
                         int rate) = 0;
  virtual void FlyingObjectCompleteAll() = 0;
  // Crops flying from `start` to `end`; `onFirstComp` at the first arrival, `onComplete` after
  // the last. Without a lobby's flights both run at once, so a caller waiting on them goes on.
  virtual void FlyingCrops(int amount, engine::Vector3 start, engine::Vector3 end, DELIVERY_REWARD_KIND type,
                           engine::Transform* parent, std::function<void()> onFirstComp,
                           std::function<void()> onComplete, int div) {
    (void)amount, (void)start, (void)end, (void)type, (void)parent, (void)div;
    if (onFirstComp) onFirstComp();
    if (onComplete) onComplete();
  }
  // The lobby's touch switch (`isCanTouch`): the depot and the garden bubble wait for it, and
  // the depot's shows hold it off. Without a lobby touches are taken.
  virtual bool LobbyCanTouch() const { return true; }
  virtual void SetLobbyCanTouch(bool can_touch) { (void)can_touch; }
  // The lobby's closing of a delivery popup someone else opened (rider shows, countdowns).
  virtual void SetDeliveryPopup(UIPopupFarmDelivery& popup) { (void)popup; }
  virtual void SetPlayManageTutorial(bool playing) { (void)playing; }
  virtual void CheckDeliveryRiders() {}
  // The lobby's close of the farm hub the delivery popup changed into on its way out: the hub
  // leaves the stack, then the delivery offer opens once. False when the lobby takes no part.
  virtual bool SetDeliveryFarmManagePopup(UIPopupBase& popup) {
    (void)popup;
    return false;
  }
  // A bottom-bar menu icon by name ("Card", "Collection"), where the garden's flights start.
  virtual engine::GameObject* MenuIcon(std::string_view name) const {
    (void)name;
    return nullptr;
  }
};

// The registered lobby, or null: it may go away between frames.
inline IFarmLobby* FarmLobby() { return FirstHandler<IFarmLobby>(); }

}  // namespace cardstead

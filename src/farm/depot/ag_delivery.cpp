/*
 * Shows and hides the delivery depot on the farm and runs its two one-time shows. ShowDeliveryIcon
 * reads the saved UserFarmDelivery state and either starts the camera pan to the depot or sets
 * each bike to match the orders under way. FirstClick starts the entrance, which ends by opening
 * the delivery popup. Both shows run in showRoutine_ and use Lock to hold back player input while
 * the camera moves.
 */
#include "farm/depot/ag_delivery.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/depot/ag_delivery_bike.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_base.h"
#include "farm/scene/ag_object.h"
#include "farm/story/ui_popup_scenario.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

void AgDelivery::Awake() {
  ag_object = nullptr;
  onClick = nullptr;
  if (engine::Transform* child = transform().Find("icon")) {
    icon = child->gameObject();
    engine::Ref<AgDelivery> self(this);
    UIButtonEvent::Get(child->gameObject())->onClick = [self] {
      if (self) self->OnClick();
    };
  }
  DeliveryObjectCheck();
}

// Called from Awake and again before each use, because the farm or its tile root may not be there
// yet. It then returns with nothing made, and the next call tries again. Once _deliveryObj is set
// it returns early, so there is one building.
void AgDelivery::DeliveryObjectCheck() {
  if (!farmManager) farmManager = FarmManager::Instance();
  if (_deliveryObj) return;
  FarmManager* farm = farmManager.get();
  engine::GameObject* tiles = farm ? farm->transTileRoot.get() : nullptr;
  if (!tiles) return;
  engine::GameObject* building = engine::Instantiate(kBuildingTemplate, tiles);
  if (!building) {
    // Without its art the depot still works: an empty stand-in keeps the bikes' requests answered.
    building = engine::GameObject::Create("obj_00_delivery", tiles);
  }
  SetFarmLayer(building->transform());
  _deliveryObj = building;
  if (engine::Transform* root = building->transform().Find("Root"))
    _farmBikes = root->gameObject()->GetComponent<AgDeliveryBike>();
}

bool AgDelivery::IsIconShown() const { return icon && icon->activeSelf(); }

bool AgDelivery::IsBuildingShown() const { return _deliveryObj && _deliveryObj->activeSelf(); }

void AgDelivery::SetBuildingShown(bool shown) {
  if (engine::GameObject* building = _deliveryObj.get()) building->SetActive(shown);
}

// Hiding takes away both icon and building, whatever uiShow says. When showing, a false uiShow
// leaves the icon as it is.
void AgDelivery::ShowDeliveryIcon(bool show, bool uiShow) {
  if (!_deliveryObj) DeliveryObjectCheck();
  if (!show) {
    if (icon) icon->SetActive(false);
    SetBuildingShown(false);
    return;
  }
  if (uiShow && icon) icon->SetActive(true);
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const UserFarmDelivery& delivery = app->UserFarmDelivery();
  if (!delivery.isFirstClick) {
    SetBuildingShown(true);
    // The saved flag changes only at the end of the pan, so repeated calls before that must not
    // start it again.
    if (!showRoutine_.running()) showRoutine_ = StartRoutine(FirstShowRoutine());
    return;
  }
  if (!delivery.isAniShow) return;
  SetBuildingShown(true);
  bool quinnOut = false, riderOut = false;
  for (size_t i = 0; i < delivery.rewardList.size(); ++i) {
    // The order at quinnDeliveryIndex sends Quinn out; one at another index sends the rider. With
    // index 1 and orders 1 and 2 in delivery both bikes are OFF; with only order 0 in delivery the
    // rider is OFF and Quinn is IDLE.
    if (delivery.rewardList[i].curState != DeliveryRewardState::IN_DELIVERY) continue;
    (static_cast<int>(i) == delivery.quinnDeliveryIndex ? quinnOut : riderOut) = true;
  }
  PlayBikeAni(BikeKind::QUINN, quinnOut ? BikeAniKind::OFF : BikeAniKind::IDLE, {});
  PlayBikeAni(BikeKind::RIDER, riderOut ? BikeAniKind::OFF : BikeAniKind::IDLE, {});
}

void AgDelivery::PlayBikeAni(BikeKind bike, BikeAniKind ani, std::function<void()> onComp) {
  if (AgDeliveryBike* bikes = _farmBikes.get()) return bikes->PlayAni(bike, ani, std::move(onComp));
  // Without bikes the completion still runs, so a caller waiting for the end is not left hanging.
  if (onComp) onComp();
}

void AgDelivery::SetRiderActionEffect(bool action) {
  if (AgDeliveryBike* bikes = _farmBikes.get()) bikes->SetRiderActionEffect(action);
}

void AgDelivery::FirstClick() {
  if (IFarmLobby* lobby = FarmLobby(); lobby && !lobby->LobbyCanTouch()) return;
  if (!_deliveryObj) DeliveryObjectCheck();
  SetBuildingShown(true);
  if (icon && !icon->activeSelf()) icon->SetActive(true);
  // Replaces a FirstShowRoutine still waiting for a popup to close, so the two never drive the
  // camera together.
  showRoutine_.Stop();
  showRoutine_ = StartRoutine(FirstTapRoutine());
}

void AgDelivery::OnClick() {
  if (onClick) onClick();
}

// Keeps no count: a single Lock(false) releases the lobby and the farm, so each routine must pair
// its own calls.
void AgDelivery::Lock(bool locked) {
  if (IFarmLobby* lobby = FarmLobby()) lobby->SetLobbyCanTouch(!locked);
  if (FarmManager* farm = farmManager.get()) farm->SetIsCanControl(!locked);
}

engine::Routine AgDelivery::FirstShowRoutine() {
  while (UIPopupBase::CurrentPopup()) co_await engine::NextFrame();
  Lock(true);
  // Raw pointers will do here: they are fetched after the popup wait and not used past the next
  // co_await.
  FarmManager* farm = farmManager.get();
  AgObject* anchor = ag_object.get();
  if (farm && anchor)
    farm->SetCameraFocusObject(anchor->transform().position(), kFocusSeconds, {}, engine::Ease::Linear);
  co_await engine::Seconds(kFocusSeconds);
  Lock(false);
  if (AppManager* app = AppManager::Instance()) {
    // Recorded only after the pan, so a show cut short earlier is not marked as seen.
    app->UserFarmDelivery().SetFirstClick();
    app->UserInfoSave();
  }
}

engine::Routine AgDelivery::FirstTapRoutine() {
  // Unlike FirstShowRoutine, this locks before waiting for popups, so no further tap can restart
  // the entrance meanwhile. The lock lasts through the 0.7 s pan and the 2 s hold.
  Lock(true);
  while (UIPopupBase::CurrentPopup()) co_await engine::NextFrame();
  // Held as a Ref and tested again after the waits, since the farm may go away during them.
  engine::Ref<FarmManager> farm = farmManager;
  if (farm && _deliveryObj)
    farm->SetCameraFocusObject(_deliveryObj->transform().position(), kFocusSeconds, {}, engine::Ease::Linear);
  co_await engine::Seconds(kFocusSeconds);
  if (farm && _deliveryObj) farm->EffectFireWorksCustom(&_deliveryObj->transform());
  PlayBikeAni(BikeKind::QUINN, BikeAniKind::FIRST_APPEAR, {});
  PlayBikeAni(BikeKind::RIDER, BikeAniKind::FIRST_APPEAR, {});
  if (AppManager* app = AppManager::Instance()) {
    app->UserFarmDelivery().SetShowFirstAni();
    app->UserInfoSave();
  }
  co_await engine::Seconds(kFirstAppearHold);
  Lock(false);
  if (farm) co_await farm->ShowScenarioPopup(UIPopupScenario::DELIVERY_INTRO_ID, false, false);
  UIPopupFarmDelivery* popup = PushAppPopup<UIPopupFarmDelivery>("ui_popup_farmdelivery");
  if (IFarmLobby* lobby = FarmLobby()) {
    if (popup) lobby->SetDeliveryPopup(*popup);
    // Cleared even when the popup could not be pushed, so the lobby does not stay in the tutorial.
    lobby->SetPlayManageTutorial(false);
  }
}

CARDSTEAD_REGISTER(engine::Register<AgDelivery>("AgDelivery"));

}  // namespace cardstead

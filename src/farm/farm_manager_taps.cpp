/*
 * Creates the farm's delivery and garden overlays and turns touches on the map into actions. An
 * icon check makes an overlay on demand and decides whether it shows; its onClick leads back into
 * the manager, which opens a popup and finishes the work in that popup's closing callback. Map
 * touches take another path: MapTouchUpdate reads the first touch, RaycastMap finds the collider
 * under it, and the matching click handler runs. Callbacks that outlive the call hold a Ref to the
 * manager and test it before use.
 */
#include "app/app_manager.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/depot/ag_delivery.h"
#include "farm/depot/ag_delivery_bike.h"
#include "farm/depot/ag_farming_bubble.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/garden/ui_popup_farming.h"
#include "farm/map_input/farm_skin_ring.h"
#include "farm/scene/ag_npc_object.h"
#include "farm/scene/ui_popup_farmbuild.h"
#include "farm/story/ui_popup_scenario.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

namespace {

// With no lobby present the answer is yes, so the overlays still respond.
bool LobbyTakesTouches() {
  const IFarmLobby* lobby = FarmLobby();
  return !lobby || lobby->LobbyCanTouch();
}

// An overlay made from its template under the farm's UI root; a bare one when the art is missing,
// so the feature still answers.
template <class T>
T* MakeOverlay(engine::GameObject* uiRoot, const std::string& name) {
  if (!uiRoot) return nullptr;
  engine::GameObject* made = engine::Instantiate("Farms/" + name, uiRoot);
  if (T* typed = made ? made->GetComponent<T>() : nullptr) return typed;
  // An instance without a T is destroyed before the bare object is built, or it would stay under
  // the UI root beside it.
  if (made) engine::Destroy(made);
  engine::GameObject* bare = engine::GameObject::Create(name, uiRoot);
  bare->SetLayer(uiRoot->layer());
  return bare->AddComponent<T>();
}

}  // namespace

// ---- the depot

void FarmManager::SetUpDepotAndBubble() {
  // Both overlays start hidden; DeliveryIconCheck and FarmingIconCheck decide later whether they
  // show.
  MakeDelivery();
  if (AgDelivery* depot = FarmDelivery.get()) depot->ShowDeliveryIcon(false, false);
  MakeFarmingBubble();
  if (AgFarmingBubble* bubble = FarmingBubble.get()) bubble->ShowFarmingBubble(false);
}

// Can be called repeatedly: an existing depot is kept, and a failed attempt leaves FarmDelivery
// empty so that the next call tries again.
void FarmManager::MakeDelivery() {
  if (!FarmDelivery) {
    AgDelivery* depot = MakeOverlay<AgDelivery>(transUIRoot.get(), "AgDelivery");
    if (!depot) return;
    FarmDelivery = depot;
    depot->farmManager = this;
    engine::Ref<FarmManager> self(this);
    depot->onClick = [self] {
      if (self) self->OnClickDelivery();
    };
  }
}

void FarmManager::DeliveryIconCheck(bool uiShow) {
  ++deliveryIconCheckCount;
  lastDeliveryUiShow = uiShow;
  MakeDelivery();
  AgDelivery* depot = FarmDelivery.get();
  if (!depot) return;
  // The map object is looked up only while the link is empty, so a check made before the object
  // exists is made good by a later one.
  if (!depot->ag_object) depot->ag_object = GetFarmObject(DELIVERY_OBJECT_ID);
  depot->ShowDeliveryIcon(UserFarmDelivery::IsDeliveryValidate(lastBuildID), uiShow);
}

void FarmManager::DeliveryFirstClick() {
  if (!FarmDelivery) DeliveryIconCheck(false);
  if (AgDelivery* depot = FarmDelivery.get()) depot->FirstClick();
}

// onComp is handed to the depot when there is one and otherwise runs at once, so a caller waiting
// on it still goes on. The move happens only on the returning branch, which leaves onComp intact
// for the second line.
void FarmManager::PlayBikeAni(BikeKind bike, BikeAniKind ani, std::function<void()> onComp) {
  if (AgDelivery* depot = FarmDelivery.get()) return depot->PlayBikeAni(bike, ani, std::move(onComp));
  if (onComp) onComp();
}

void FarmManager::SetRiderActionEffect(bool action) {
  if (AgDelivery* depot = FarmDelivery.get()) depot->SetRiderActionEffect(action);
}

void FarmManager::OnClickDelivery() {
  if (!LobbyTakesTouches()) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  // Until isAniShow is set, a click goes to the depot's first-click step and no popup opens.
  if (!app->UserFarmDelivery().isAniShow) return DeliveryFirstClick();
  UIPopupFarmDelivery* popup = PushAppPopup<UIPopupFarmDelivery>("ui_popup_farmdelivery");
  if (!popup) return;
  engine::Ref<FarmManager> self(this);
  popup->onPopupMessage = [self](UIPopupBase* closed) {
    auto* delivery = dynamic_cast<UIPopupFarmDelivery*>(closed);
    // Both answers are read before Pop, while the popup is still there to ask. An index of -1
    // means no rider goes out; 0 or above plays the rider's action.
    const bool quinn = delivery && delivery->playQuinnOutAni;
    const bool rider = delivery && delivery->playRiderOutIdx != -1;
    UIPopupBase::Pop(closed);
    AppManager* hub = AppManager::Instance();
    // Quinn rides only if the popup asked for it and the delivery record agrees that Quinn is out.
    if (self && quinn && hub && hub->UserFarmDelivery().IsQuinnOut())
      self->PlayBikeAni(BikeKind::QUINN, BikeAniKind::ACTION, {});
    if (self && rider) self->PlayBikeAni(BikeKind::RIDER, BikeAniKind::ACTION, {});
    if (IFarmLobby* lobby = FarmLobby()) lobby->CheckDeliveryRiders();
  };
}

// ---- the garden bubble

void FarmManager::MakeFarmingBubble() {
  if (!FarmingBubble) {
    AgFarmingBubble* bubble = MakeOverlay<AgFarmingBubble>(transUIRoot.get(), "AgFarmingBubble");
    if (!bubble) return;
    FarmingBubble = bubble;
    bubble->farmManager = this;
    engine::Ref<FarmManager> self(this);
    bubble->onClick = [self] {
      if (self) self->OnClickFarmingBubble();
    };
  }
}

void FarmManager::FarmingIconCheck() {
  ++farmingIconChecks;
  MakeFarmingBubble();
  AgFarmingBubble* bubble = FarmingBubble.get();
  if (!bubble) return;
  if (!bubble->ag_object) bubble->ag_object = GetFarmObject(FARMING_OBJECT_ID);
  AppManager* app = AppManager::Instance();
  // Without an app the bubble is told to hide.
  bubble->ShowFarmingBubble(app && app->UserInfo().farming.IsIconValidate(lastBuildID, HasNextBuild()));
}

// The first click runs a chain: scenario, flag saved, tutorial, then this method again. On that
// second pass _isShowScenario is true, so the garden itself opens. Lobby and app are tested anew
// each time.
void FarmManager::OnClickFarmingBubble() {
  if (!LobbyTakesTouches()) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  engine::Ref<FarmManager> self(this);
  if (!app->UserInfo().farming._isShowScenario) {
    ShowScenarioPopupView(UIPopupScenario::FARMING_INTRO_ID, false, false, [self] {
      AppManager* hub = AppManager::Instance();
      if (!self || !hub) return;
      // Set and saved before the tutorial opens, so the scenario does not repeat even if the
      // tutorial cannot be made.
      hub->UserInfo().farming._isShowScenario = true;
      hub->UserInfoSave();
      UIPopupBase* help = PushAppPopup<UIPopupFarmingTutorial>(UIPopupFarmingTutorial::kTemplate);
      if (!help) return;
      help->SetButtonType(UIPopupPrefab::Ok);
      help->onPopupMessage = [self](UIPopupBase* closed) {
        UIPopupBase::Pop(closed);
        if (self) self->OnClickFarmingBubble();
      };
    });
    return;
  }
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("Garden");
  UIPopupBase* garden = PushAppPopup<UIPopupFarming>(UIPopupFarming::kTemplate);
  if (!garden) return;
  garden->onPopupMessage = [self](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (self) self->CheckFarmBuild();
  };
}

// ---- taps on the map

void FarmManager::OnClickObject(AgObject* obj) {
  if (!obj) return;
  // The construction site stands for its bar.
  if (AgProgress* bar = nextProgress.get(); bar && bar->constructObject.get() == obj) return OnClickProgress(bar);
  // Objects with an id below 1 get neither label nor animation. The construction site is tested
  // earlier, so its own id does not matter.
  if (obj->objectId < 1) return;
  if (AgObjectInfo* label = ObjectInfoUI.get()) label->ShowObjectInfo(obj);
  if (!obj->IsPlayingClip()) obj->PlayTouchAnimation({});
}

// The tapped site only supplies the sound; the popup is filled from the step data of
// nextBuildObject.
void FarmManager::OnClickProgress(AgProgress* progress) {
  AgObject* site = progress ? progress->constructObject.get() : nullptr;
  AgObject* next = nextBuildObject.get();
  if (!site || !next || !next->farmStepData) return;
  site->PlaySoundContruction();
  OpenBuildPopup(*next->farmStepData, false);
}

void FarmManager::OnClickSignBoard(AgSignBoard* board) {
  if (!board) return;
  engine::GameObject* root = transUIRoot.get();
  // A board that shows no message is not listed, and the loop below keeps one already listed from
  // being added twice.
  if (!board->ShowMessage(root ? &root->transform() : nullptr)) return;
  for (const auto& listed : signboardPoolList)
    if (listed.get() == board) return;
  signboardPoolList.push_back(board);
}

// Returns null without a camera or tile root, which callers treat as touching nothing. The screen
// point is adjusted first and then converted to world space, where the colliders are.
engine::Collider2D* FarmManager::RaycastMap(engine::Vector2 screen) const {
  const engine::Camera* camera = cameraFarm.get();
  engine::GameObject* tiles = transTileRoot.get();
  if (!camera || !tiles) return nullptr;
  const engine::Vector3 clamped = UICameraZoom::ScreenOffPostion({screen.x, screen.y, 0});
  const engine::Vector2 at = camera->ScreenToWorldPoint(clamped).xy();
  // Every map collider stands under the tiles: the point query tests those alone, which keeps a
  // tap cheap on a full farm.
  return mapColliders.Topmost(*tiles, at);
}

// Only the first touch counts. NPCs and the skin ring react on press, while objects, signboards
// and bikes wait for release, when a drag or zoom can be told from a tap.
void FarmManager::MapTouchUpdate() {
  const auto& touches = engine::Input::touches();
  // A release that fell while a popup was open or the camera was locked leaves no press behind,
  // or the next press would be ignored.
  if (touches.empty()) {
    is_press = false;
    return;
  }
  UICameraZoom* camera = cameraZoom.get();
  if (!camera || !camera->IsCanTouch || !isVisible || UIPopupBase::CurrentPopup()) return;
  const engine::Touch& touch = touches.front();
  IFarmSkinRing* ring = FarmSkinRing();
  switch (touch.phase) {
    case engine::TouchPhase::Began: {
      if (is_press) return;
      is_press = true;
      if (engine::GameObject* widget = camera->uiHoveredObject()) {
        // A press on a widget never reaches the map. It closes the ring unless the widget is one
        // of the ring's own items.
        if (ring && !ring->IsSkinItem(widget)) ring->HideSkinRing();
        return;
      }
      engine::Collider2D* hit = RaycastMap(touch.position);
      if (!hit) return;
      if (AgNpcObject* npc = hit->gameObject()->GetComponent<AgNpcObject>()) return npc->OnSelectNPC();
      AgObject* object = hit->gameObject()->GetComponentInParent<AgObject>();
      if (ring && object && object->farmStepData &&
          (object->farmStepData->cate == FARM_CATE::SKIN || object->farmStepData->cate == FARM_CATE::EVENT_SKIN))
        ring->OpenSkinRing(object);
      return;
    }
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      // Dragging cancels a ring still in Progress; one that already shows its skins stays open.
      if (ring && camera->IsDrag() && ring->SkinRingState() == IFarmSkinRing::RingState::Progress) ring->HideSkinRing();
      return;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: {
      is_press = false;
      if (camera->IsOverUI() || camera->IsDrag() || camera->IsZooming()) return;
      if (engine::Collider2D* hit = RaycastMap(touch.position)) {
        engine::GameObject* go = hit->gameObject();
        if (AgObject* object = go->GetComponentInParent<AgObject>()) {
          // Tapping the object whose skins are showing returns before the HideSkinRing below, so
          // the ring stays. Other taps, including those on empty ground, reach that call and close
          // it.
          if (ring && ring->SkinRingState() == IFarmSkinRing::RingState::ShowSkin && ring->SkinRingObject() == object)
            return;
          OnClickObject(object);
        } else if (AgSignBoard* board = go->GetComponentInParent<AgSignBoard>()) {
          OnClickSignBoard(board);
        } else if (AgDeliveryBike* bikes = go->GetComponentInParent<AgDeliveryBike>()) {
          bikes->OnClick();
        }
      }
      if (ring) ring->HideSkinRing();
      return;
    }
  }
}

}  // namespace cardstead

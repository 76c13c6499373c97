/*
 * Runs the farm hub popup: it reads the player's farm progress, fills the entries from it and
 * leads a tapped entry on to the delivery or animal farm popup. OnAwake binds the nodes and builds
 * manageItemList; OnStart settles the anchors, and three frames later CheckTutorialMode picks at
 * most one due entry for the guide. From then on forceTutorial steers the popup: it blocks closing
 * and makes OnClickMenuItem finish the opening, through tutorialCallback or TutorialFinishAction,
 * instead of swapping popups.
 */
#include "farm/hub/ui_popup_farm_manage.h"

#include <string>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/farm_manager.h"
#include "farm/hub/farm_hub_lobby.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

namespace {
// The order counts: entries are added after DELIVERY in this order, CheckTutorialMode gives the
// guide to the first due one, and an entry's place in the list sets how far the view scrolls.
constexpr FARM_MANAGE_TYPE kListKinds[] = {FARM_MANAGE_TYPE::HORSE_FARM, FARM_MANAGE_TYPE::CHICKEN_FARM,
                                           FARM_MANAGE_TYPE::SHEEP_FARM, FARM_MANAGE_TYPE::COW_FARM,
                                           FARM_MANAGE_TYPE::COMING_SOON};
// The names are also the child node names under ui_bg/ui_list, so they must match the template.
const char* KindName(FARM_MANAGE_TYPE type) {
  switch (type) {
    case FARM_MANAGE_TYPE::HORSE_FARM: return "HORSE_FARM";
    case FARM_MANAGE_TYPE::CHICKEN_FARM: return "CHICKEN_FARM";
    case FARM_MANAGE_TYPE::SHEEP_FARM: return "SHEEP_FARM";
    case FARM_MANAGE_TYPE::COW_FARM: return "COW_FARM";
    case FARM_MANAGE_TYPE::COMING_SOON: return "COMING_SOON";
    default: return "DELIVERY";
  }
}
// The animal farm's building and step, as an event build.
struct FarmBuild {
  // oid is what the camera focuses on; step is what ExecuteBuildEventObject is given.
  int oid, step;
  bool isUpgrade;
};
// The horse farm differs because ReadFacts counts it as built at step 2 of object 30001, so its
// event is step 30002, flagged as an upgrade. The default is the cow farm; OnClickMenuItem has
// sorted out the remaining kinds before this is reached.
FarmBuild AnimalFarmBuild(FARM_MANAGE_TYPE type) {
  switch (type) {
    case FARM_MANAGE_TYPE::HORSE_FARM: return {30001, 30002, true};
    case FARM_MANAGE_TYPE::CHICKEN_FARM: return {30011, 30011, false};
    case FARM_MANAGE_TYPE::SHEEP_FARM: return {30021, 30021, false};
    default: return {30031, 30031, false};
  }
}
const char* AnimalEvent(FARM_MANAGE_TYPE type) {
  switch (type) {
    case FARM_MANAGE_TYPE::HORSE_FARM: return "delivery_horse";
    case FARM_MANAGE_TYPE::CHICKEN_FARM: return "delivery_chicken";
    case FARM_MANAGE_TYPE::SHEEP_FARM: return "delivery_sheep";
    default: return "delivery_cow";
  }
}
void SendLog(const std::string& name) {
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog(name);
}
// The hub gives its place to another popup; a template that is not shipped yet gets its stand-in.
template <class T>
T* ChangeTyped(UIPopupBase& from, const std::string& name) {
  // If the swap yields no T, the popup it did yield, or the hub itself when there was none, is
  // popped and a T is pushed instead. The hub has given up its place after this, so callers go on
  // with locals alone.
  UIPopupBase* next = from.ChangePopup(name);
  if (auto* typed = dynamic_cast<T*>(next)) return typed;
  UIPopupBase::Pop(next ? next : &from);
  return PushAppPopup<T>(name);
}
void CameraBoundsCheck(bool on) {
  if (FarmManager* farm = FarmManager::Instance())
    if (UICameraZoom* zoom = farm->GetFarmCameraZoom()) zoom->isBoundsCheck = on;
}
}  // namespace

// Without an AppManager the defaults stand: lastBuildID is 0, so the delivery and the four farms
// are locked and nothing is due.
FarmManageFacts UIPopupFarmManage::ReadFacts() {
  FarmManageFacts facts;
  AppManager* app = AppManager::Instance();
  if (!app) return facts;
  UserFarmData& farm = app->UserFarm();
  facts.lastBuildID = farm.lastBuildID;
  // A running FarmManager's progress takes precedence over the saved value.
  if (FarmManager* manager = FarmManager::Instance()) facts.lastBuildID = manager->lastBuildID;
  facts.deliveryAniShown = app->UserFarmDelivery().isAniShow;
  facts.deliveryCollectable = app->UserFarmDelivery().IsCollectable();
  facts.built[1] = farm.IsBuildComplete(30001, 2);
  facts.built[2] = farm.IsBuildComplete(30011, 1);
  facts.built[3] = farm.IsBuildComplete(30021, 1);
  facts.built[4] = farm.IsBuildComplete(30031, 1);
  // Kinds 1 to 4 are cast straight to AnimalType, so both enums must keep the same numbers. A farm
  // without zoo data stays false.
  for (int kind = 1; kind <= 4; ++kind)
    if (const ZooData* zoo = app->UserFarmZoo().GetZooData(static_cast<AnimalType>(kind))) facts.zooGetable[kind] = zoo->IsGetable();
  return facts;
}

void UIPopupFarmManage::OnAwake() {
  CameraBoundsCheck(true);
  engine::Transform& t = transform();
  BlindPanel = Node(t, "ui_bg/fingerPanel");
  fingerTr = Node(t, "ui_bg/fingerPanel/finger");
  scroll = Child<engine::UIScrollView>(t, "ui_bg/ui_list");
  ui_anchor = Child<engine::UIWidget>(t, "ui_anchor");
  engine::Ref<UIPopupFarmManage> self(this);
  if (engine::GameObject* close = Node(t, "ui_bg/ui_title/btn_close"))
    UIButtonEvent::Get(close)->AddClickEvent([self] {
      if (!self) return;
      self->PlaySoundBtnClick();
      self->ClosePopup();
    });
  if (BlindPanel) BlindPanel->SetActive(false);
  forceTutorial = false;
  facts_ = ReadFacts();
  manageItemList.clear();
  // A missing node is skipped and leaves no gap, so later entries move up one place in
  // manageItemList.
  auto add = [this](engine::GameObject* obj, FARM_MANAGE_TYPE type) {
    if (!obj) return;
    UIFarmManageItem* item = obj->GetComponent<UIFarmManageItem>();
    if (!item) item = obj->AddComponent<UIFarmManageItem>();
    manageItemList.push_back(item);
    item->SetData(type, this, false, facts_);
  };
  add(Node(t, "ui_bg/DELIVERY"), FARM_MANAGE_TYPE::DELIVERY);
  for (FARM_MANAGE_TYPE type : kListKinds) {
    engine::GameObject* obj = Node(t, std::string("ui_bg/ui_list/") + KindName(type));
    if (obj && scroll) {
      // Lets a drag that starts on an entry move the list.
      auto* drag = obj->GetComponent<engine::UIDragScrollView>();
      if (!drag) drag = obj->AddComponent<engine::UIDragScrollView>();
      drag->scrollView = scroll;
    }
    add(obj, type);
  }
  ResetScroll();
}

void UIPopupFarmManage::ResetScroll() {
  if (engine::UIScrollView* view = scroll.get()) view->ResetPosition();
}

void UIPopupFarmManage::OnStart() {
  if (engine::UIWidget* anchor = ui_anchor.get()) {
    AppManager* app = AppManager::Instance();
    // A top margin of 40 gives -130; without an AppManager both margins count as 0.
    const float top = static_cast<float>(-90 - (app ? app->screenMarginTop() : 0));
    const float bottom = static_cast<float>(app ? app->screenMarginBottom() : 0);
    if (engine::UIRoot* root = engine::UIRoot::Find(gameObject())) anchor->SetAnchor(root->gameObject(), 0, bottom, 0, top);
    anchor->ResetAndUpdateAnchors();
  }
  for (const auto& w : anchorList)
    if (w) w->ResetAndUpdateAnchors();
  ResetScroll();
  StartRoutine(StartRoutine3Frames());
}

// Gives the layout time to settle before the guide is placed. CheckTutorialMode must come after
// ResetScroll, which would otherwise undo the scroll to the chosen entry.
engine::Routine UIPopupFarmManage::StartRoutine3Frames() {
  co_await engine::NextFrame();
  if (!manageItemList.empty() && manageItemList.front())
    if (auto* w = manageItemList.front()->gameObject()->GetComponent<engine::UIWidget>()) w->ResetAndUpdateAnchors();
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  ResetScroll();
  CheckTutorialMode();
}

// With a callback set, TutorialFinishAction neither closes the popup nor ends forceTutorial; that
// is left to the callback's owner.
void UIPopupFarmManage::SetTutorialMode(std::function<void()> callback) {
  tutorialCallback = std::move(callback);
  if (!manageItemList.empty() && manageItemList.front())
    if (auto* w = manageItemList.front()->gameObject()->GetComponent<engine::UIWidget>()) w->ResetAndUpdateAnchors();
}

// Reads the facts afresh and gives the guide to the first due entry. With lastBuildID 50, the
// delivery opening shown and no farm built, the horse farm gets it and the chicken farm, due as
// well, is drawn locked.
void UIPopupFarmManage::CheckTutorialMode() {
  facts_ = ReadFacts();
  for (size_t i = 0; i < manageItemList.size(); ++i) {
    UIFarmManageItem* item = manageItemList[i].get();
    if (!item) continue;
    // CheckTutorial stands first so that it still runs for the entries after the chosen one.
    if (!item->CheckTutorial(forceTutorial, facts_) || forceTutorial) continue;
    forceTutorial = true;
    if (BlindPanel) BlindPanel->SetActive(true);
    if (engine::UIScrollView* view = scroll.get()) {
      // With all nodes found, the horse farm at index 1 gives 0 and the chicken farm at index 2
      // gives 0.5. The view is then disabled so the entry stays under the finger, which is placed
      // last.
      view->SetDragAmount(0, (static_cast<float>(i) - 1) * 0.5f);
      view->SetEnabled(false);
    }
    if (engine::GameObject* finger = fingerTr.get()) finger->transform().SetPosition(item->transform().position());
  }
}

UIFarmManageItem* UIPopupFarmManage::Item(FARM_MANAGE_TYPE type) const {
  for (const auto& item : manageItemList)
    if (item && item->MyType == type) return item.get();
  return nullptr;
}

bool UIPopupFarmManage::OnKeyBack() {
  if (forceTutorial) return true;  // the guide cannot be left
  if (IsCanTouch()) ClosePopup();
  return true;
}

void UIPopupFarmManage::ClosePopup() {
  // The close button, the background and the back key all end up here, so this check holds the
  // player in the guide.
  if (forceTutorial) return;
  if (FarmManager* farm = FarmManager::Instance())
    if (UICameraZoom* zoom = farm->GetFarmCameraZoom()) {
      zoom->isBoundsCheck = true;
      zoom->IsCanTouch = true;
      zoom->SetCameraPosition(zoom->CameraPosition(), false, {}, 0.5f);
      zoom->SetCameraZoomSize(1, false, {}, 0.5f);
    }
  OnPopupCancel();
}

// Outside the guide nowOpen plays no part and the hub swaps itself for the kind's popup. In the
// guide the tap counts only with nowOpen, which UnlockAnimation passes on.
void UIPopupFarmManage::OnClickMenuItem(FARM_MANAGE_TYPE type, bool nowOpen) {
  IFarmHubLobby* lobby = FarmHubLobby();
  FarmManager* farm = FarmManager::Instance();
  if (type == FARM_MANAGE_TYPE::COMING_SOON || type == FARM_MANAGE_TYPE::NONE) return;
  if (type == FARM_MANAGE_TYPE::DELIVERY) {
    SendLog("delivery_delivery");
    if (!forceTutorial) {
      if (farm) farm->SetCameraFocusObject(3, true, 1.0f);
      SendLog("Delivery");
      auto* delivery = ChangeTyped<UIPopupFarmDelivery>(*this, "ui_popup_farmdelivery");
      if (delivery) {
        delivery->OpeningState = DeliveryState::SELECT_REWARD;
        if (lobby) lobby->SetDeliveryPopup(delivery);
      }
      return;
    }
    if (!nowOpen) return;
    // Delivery runs the callback and then the finish action too, while an animal farm with a
    // callback stops after it.
    if (tutorialCallback) tutorialCallback();
    TutorialFinishAction(FARM_MANAGE_TYPE::DELIVERY);
    return;
  }
  if (!forceTutorial) {
    SendLog(AnimalEvent(type));
    const AnimalType animal = static_cast<AnimalType>(static_cast<int>(type));
    auto* zoo = ChangeTyped<UIPopupZoo>(*this, "ui_popup_zoo");
    if (zoo) {
      zoo->OpeningState = ZOO_STATE::NONE;
      zoo->SetData(animal);
      if (lobby) lobby->SetAnimalPopup(zoo);
    }
    if (farm) farm->SetCameraFocusObject(AnimalFarmBuild(type).oid, true, 0.7f);
    return;
  }
  // Raised before the build event starts and dropped in TutorialFinishAction once the lobby has
  // been told to open the farm.
  if (lobby) lobby->SetPlayManageTutorial(true);
  if (!nowOpen) return;
  if (tutorialCallback) {
    tutorialCallback();
    return;
  }
  TutorialFinishAction(type);
}

// Closes through OnPopupCancel, skipping ClosePopup's camera reset. What follows uses just the
// argument and locals, as the popup may be gone.
void UIPopupFarmManage::TutorialFinishAction(FARM_MANAGE_TYPE type) {
  if (!tutorialCallback) {
    forceTutorial = false;
    OnPopupCancel();
  }
  FarmManager* farm = FarmManager::Instance();
  if (!farm) return;
  if (type == FARM_MANAGE_TYPE::DELIVERY) {
    farm->DeliveryFirstClick();
    return;
  }
  const FarmBuild build = AnimalFarmBuild(type);
  const AnimalType animal = static_cast<AnimalType>(static_cast<int>(type));
  farm->ExecuteBuildEventObject(
      build.step,
      [animal] {
        // Runs after the popup was cancelled, so it captures the animal and not this, and looks
        // the lobby up anew.
        if (IFarmHubLobby* lobby = FarmHubLobby()) {
          lobby->OnClickAnimalFarm(animal, ZOO_STATE::NONE);
          lobby->SetPlayManageTutorial(false);
        }
      },
      build.isUpgrade);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupFarmManage>("UIPopupFarmManage").Inherits<UIPopupBase>());

}  // namespace cardstead

/*
 * Runs the collection book: two tabs placed side by side, the currency counters above them, and
 * the handover of a purchase to the farm. OnAwake finds the nodes and creates the tabs, Layout
 * places them once, and OnStart fills the counters and shows the first tab without a slide. Later
 * tab changes slide both tabs and block touches until the last slide ends. A purchase is stored
 * first, then a Custom message closes the book, and OnCloseComplete reads what was stored to start
 * the matching farm event. A small notice popup for bought buildings and skins follows at the end.
 */
#include "farm/collection/ui_popup_collection.h"

#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/collection/collection_kit.h"
#include "farm/collection/ui_collection_building.h"
#include "farm/collection/ui_collection_pets.h"
#include "farm/farm_manager.h"
#include "farm/pets/ui_popup_pet_unlock_noti.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_number_format.h"

namespace cardstead {

namespace {
// The f suffix keeps the division in floating point: 165 / 255.f is about 0.65, while 165 / 255 in
// integers would be 0.
const engine::Color kTabOn{165 / 255.f, 177 / 255.f, 210 / 255.f, 1}, kTabOnLabel{73 / 255.f, 89 / 255.f, 134 / 255.f, 1};
// The label of an unselected tab reuses kTabOn, which must stay declared above: constants in one
// source file are initialised from top to bottom.
const engine::Color kTabOff{98 / 255.f, 115 / 255.f, 157 / 255.f, 1}, kTabOffLabel = kTabOn;

// The back is anchored again only after the text has changed, so that anchors tied to the label
// pick up its new size.
void SetCounter(engine::GameObject* counter, int64_t value) {
  if (!counter) return;
  if (auto* label = Child<engine::UILabel>(counter->transform(), "Label")) label->SetText(FormatN0(value));
  if (auto* back = Child<engine::UIWidget>(counter->transform(), "back")) back->ResetAndUpdateAnchors();
}
}  // namespace

void UIPopupCollection::OnAwake() {
  // None means that no tab has been chosen yet. SetPetTutorial may replace it before OnStart,
  // which falls back to Building if it is still None.
  currentTabMenu = TabMenu::None;
  engine::Transform& t = transform();
  if (auto* contents = t.Find("ui_anchor/ui_contents")) contentsPanel = contents->gameObject()->GetComponent<engine::UIPanel>();
  starCounter = Node(t, "ui_bg/ui_star");
  moonCounter = Node(t, "ui_bg/ui_moon");
  eventCounter = Node(t, "ui_bg/ui_event_coin");
  for (int i = 0; i < 2; ++i) {
    // Node names count from 1 and the arrays from 0, so index 0 belongs to "ui_tab/btn_tab1".
    const std::string btn = "ui_tab/btn_tab" + std::to_string(i + 1);
    tabSprites[i] = Child<engine::UISprite>(t, btn);
    tabLabels[i] = Child<engine::UILabel>(t, btn + "/Label");
    tabHues[i] = Child<HueButtonColor>(t, btn);
  }
  collection_kit::Bind(Node(t, "ui_tab/btn_tab1"), this, &UIPopupCollection::OnClickTab01);
  collection_kit::Bind(Node(t, "ui_tab/btn_tab2"), this, &UIPopupCollection::OnClickTab02);
  engine::GameObject* building = Node(t, "ui_anchor/ui_contents/ui_building");
  engine::GameObject* pets = Node(t, "ui_anchor/ui_contents/ui_pets");
  // The array positions must match the TabMenu values, Building 0 and Pets 1, because
  // SetTabMenuChange compares them with the index and the typed getters read fixed positions.
  if (building) tabs[0] = building->AddComponent<UICollectionBuilding>();
  if (pets) tabs[1] = pets->AddComponent<UICollectionPets>();
  for (auto& tab : tabs) {
    if (!tab) continue;
    // The parent is set before Init so that a tab can already reach the book while it sets itself
    // up. Tabs then stay hidden until SetTabMenuChange shows one.
    tab->PopupParent = this;
    tab->Init();
    tab->SetVisible(false);
  }
  collection_kit::Bind(Node(t, "ui_bg/btn_help"), this, &UIPopupCollection::OnClickHelp);
  collection_kit::Bind(Node(t, "ui_bg/btn_close"), this, &UIPopupCollection::OnClickClose);
  engine::Ref<UIPopupCollection> self(this);
  SetOnClickBackground([self] {
    if (self) self->OnClickClose();
  });
  AppManager* app = AppManager::Instance();
  // The season is read once per opening and kept. Until this line the field holds its default of
  // -1, the value for no season, and it stays so without an AppManager.
  CurrentSeasonEvent = app ? static_cast<int>(app->CurrentSeasonEvent()) : -1;
}

// OnPopupInit and OnStart both call this; the first call does the work and the flag turns the
// other into a no-op.
void UIPopupCollection::Layout() {
  if (laidOut_) return;
  laidOut_ = true;
  // The frame follows the screen; the tabs then place their own contents.
  if (auto* bg = Child<engine::UIWidget>(transform(), "ui_bg")) bg->ResetAndUpdateAnchors();
  if (contentsPanel) contentsPanel->clipping = engine::UIClipping::SoftClip;
  for (auto& tab : tabs)
    if (tab) tab->SetPosition();
}

void UIPopupCollection::OnPopupInit() { Layout(); }

void UIPopupCollection::OnStart() {
  Layout();
  RefreshItemCount();
  SetTabMenuChange(currentTabMenu == TabMenu::None ? TabMenu::Building : currentTabMenu, true);
}

void UIPopupCollection::OnOpenComplete() {
  if (openComp) openComp();
}

// The season counter is hidden at -1, and the method returns before it asks for a coin sprite for
// a season that does not exist.
void UIPopupCollection::RefreshItemCount() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  SetCounter(starCounter.get(), app->UserItem().star);
  SetCounter(moonCounter.get(), app->UserItem().moon);
  if (!eventCounter) return;
  eventCounter->SetActive(CurrentSeasonEvent != -1);
  if (CurrentSeasonEvent == -1) return;
  if (auto* icon = Child<engine::UISprite>(eventCounter->transform(), "icon"))
    icon->SetSprite(collection_kit::SeasonCoinSprite(CurrentSeasonEvent));
  SetCounter(eventCounter.get(), app->UserSeasonEvent().eventMoney);
}

// Each tab's x follows from its distance to the shown one. With Pets (1) shown, Building goes to
// (0 - 1) * 720 = -720 and Pets to 0; with Building shown, they stand at 0 and 720.
void UIPopupCollection::SetTabMenuChange(TabMenu menu, bool instant) {
  currentTabMenu = menu;
  const int shown = static_cast<int>(menu);
  for (int i = 0; i < 2; ++i) {
    const bool on = i == shown;
    if (tabSprites[i]) tabSprites[i]->color = on ? kTabOn : kTabOff;
    if (tabLabels[i]) tabLabels[i]->color = on ? kTabOnLabel : kTabOffLabel;
    if (tabHues[i]) tabHues[i]->setDefaultColor(on ? kTabOn : kTabOff);
    UICollectionBase* tab = tabs[i].get();
    if (!tab) continue;
    engine::Vector3 at = tab->transform().localPosition();
    at.x = static_cast<float>(i - shown) * kTabGap;
    if (instant) {
      tab->SetVisible(on);
      tab->transform().SetLocalPosition(at);
      continue;
    }
    SetIsCanTouch(false);
    // Each slide is counted before it starts, so its callback always finds itself in the count.
    // With two tabs the count reaches 2; the first end leaves 1 and touches stay blocked, the
    // second brings 0 and frees them.
    ++slidesRunning;
    engine::Ref<UIPopupCollection> self(this);
    tab->SetVisibleMove(on, at.x, [self](UICollectionBase&) {
      if (!self) return;
      if (--self->slidesRunning <= 0) {
        self->slidesRunning = 0;
        self->SetIsCanTouch(true);
      }
    });
  }
}

void UIPopupCollection::OnClickTab01() {
  if (!IsCanTouch() || currentTabMenu == TabMenu::Building) return;
  PlaySoundBtnClick();
  SetTabMenuChange(TabMenu::Building, false);
}

// The event is logged only when the tab really changes, not for taps during a slide or on the tab
// already shown.
void UIPopupCollection::OnClickTab02() {
  if (!IsCanTouch() || currentTabMenu == TabMenu::Pets) return;
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("book_pet");
  PlaySoundBtnClick();
  SetTabMenuChange(TabMenu::Pets, false);
}

void UIPopupCollection::OnClickHelp() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  if (UIPopupBase* help = UIPopupBase::Push("ui_popup_seasonevent_help"))
    help->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
}

void UIPopupCollection::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupOk();
}

// The key counts as used even if OnClickClose refuses because a slide is running. It is passed on,
// with false, only while key use is switched off, as in the pet tutorial.
bool UIPopupCollection::OnKeyBack() {
  if (!IsKeyBackUsed()) return false;
  OnClickClose();
  return true;
}

// Enabling only records the Pets tab and does not move anything, so it has to come before OnStart
// to decide the first tab. The callback is run by OnOpenComplete and is ignored when the tutorial
// is being switched off.
void UIPopupCollection::SetPetTutorial(bool enable, std::function<void()> onOpenComplete) {
  isPetTutorial = enable;
  SetIsKeyBackUsed(!enable);
  if (enable) {
    openComp = std::move(onOpenComplete);
    currentTabMenu = TabMenu::Pets;
  } else if (UICollectionPets* pets = PetsTab()) {
    pets->ReapplyAnchors();
  }
}

void UIPopupCollection::OpenSelectSeasonBuilding(int season, int id) {
  if (UICollectionBuilding* building = BuildingTab()) building->OpenSeasonMenu(season, id);
}

UICollectPetItem* UIPopupCollection::GetItemById(int id) {
  UICollectionPets* pets = PetsTab();
  return pets ? pets->GetItemById(id) : nullptr;
}

void UIPopupCollection::OnBuyObjectItem(const ExportCollectObject& entry) {
  BuyCollectObject = entry;
  OnMessageParam(UIPopupMsg::Custom, 1, {});
}

// The pet must be stored before the message goes out, because the closing that follows reads it.
// OnCloseComplete tells a pet from a building or skin by which optional is filled, not by the
// number sent.
void UIPopupCollection::OnBuyPetItem(const ExportFarmPets& pet) {
  BuyCollectPet = pet;
  OnMessageParam(UIPopupMsg::Custom, 2, {});
}

// Only a close with Custom carries a purchase; any other close ends here.
void UIPopupCollection::OnCloseComplete() {
  if (popupParam.msg != UIPopupMsg::Custom) return;
  FarmManager* farm = FarmManager::Instance();
  AppManager* app = AppManager::Instance();
  if (BuyCollectObject) {
    const ExportCollectObject& entry = *BuyCollectObject;
    if (entry.type == COLLECT_TYPE::SKIN && app) {
      const bool first = !app->UserSystem().HasReadKey(kSkinTutoKey);
      if (first) {
        // The key is set and saved before the help opens, so the help is told it is the first time
        // only once.
        app->UserSystem().SetReadKey(kSkinTutoKey, std::string());
        app->UserSystemSave();
      }
      if (farm) farm->ShowSkinHelpPopup(entry.tid, first);
    } else if (entry.type == COLLECT_TYPE::OBJECT && farm) {
      if (UserFarmData::IsNewYearObject(entry.tid)) farm->ExecuteNewYearObject(entry.tid, {}, false);
      else farm->ExecuteBuildEventObject(entry.tid, {}, false);
    }
    return;
  }
  if (!BuyCollectPet) return;
  // The pet is copied because the lambda can run long after this method, when the player closes
  // the notice. FarmManager is looked up again inside it for the same reason.
  const ExportFarmPets pet = *BuyCollectPet;
  auto* notice = dynamic_cast<UIPopupPetUnlockNoti*>(UIPopupBase::Push("ui_popup_petunlocknoti"));
  auto arrive = [pet] {
    FarmManager* f = FarmManager::Instance();
    if (!f) return;
    // A pet that comes with a building has that step built; any other walks to its home.
    if (pet.step_id > 0) f->ExecuteBuildEventObject(pet.step_id, {}, false);
    else f->StartRoutine(f->ExecutePetHomeRoutine({pet.id}));
  };
  // Without a notice there is no message to wait for, so the pet arrives at once and the purchase
  // still takes effect.
  if (!notice) {
    arrive();
    return;
  }
  notice->Init({pet});
  notice->onPopupMessage = [arrive](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    arrive();
  };
}

// An empty position in the array casts to null here, so callers test the result.
UICollectionBuilding* UIPopupCollection::BuildingTab() const { return dynamic_cast<UICollectionBuilding*>(tabs[0].get()); }
UICollectionPets* UIPopupCollection::PetsTab() const { return dynamic_cast<UICollectionPets*>(tabs[1].get()); }

// --- purchase notice ---

void UIPopupCollectionBuyItem::OnAwake() {
  engine::Transform& t = transform();
  if (auto* info = Child<engine::UILabel>(t, "ui_bg/ui_info")) info->gameObject()->SetActive(false);
  collection_kit::Bind(Node(t, "ui_bg/btn_ok"), this, &UIPopupCollectionBuyItem::OnClickOk);
}

// The effect plays even when no entry is passed; name and art are then left as they are. An entry
// without an art path still shows its name.
void UIPopupCollectionBuyItem::InitData(const ExportCollectObject* shown) {
  ui_kit::Effect(EFFECT::CARD_BUYING);
  if (!shown) return;
  entry = *shown;
  engine::Transform& t = transform();
  if (auto* name = Child<engine::UILabel>(t, "ui_bg/ui_name")) name->SetText(collect_book::Name(*shown));
  if (engine::GameObject* holder = Node(t, "ui_bg/ui_obj")) {
    const std::string path = collect_book::ResUI(*shown);
    if (!path.empty()) engine::Instantiate(path, holder);
  }
}

void UIPopupCollectionBuyItem::OnClickOk() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupCollection>("UIPopupCollection").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupCollectionBuyItem>("UIPopupCollectionBuyItem").Inherits<UIPopupBase>());

}  // namespace cardstead

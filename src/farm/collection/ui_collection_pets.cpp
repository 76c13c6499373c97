// The book's Pets tab and its list slots.
#include "farm/collection/ui_collection_pets.h"

#include <string>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/collection/collection_kit.h"
#include "farm/collection/pet_prices.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/collection/ui_popup_collection_pet_detail.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "ingame/tour_waits.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/widget_extension.h"

namespace cardstead {

namespace pets_tab {
// Both values go to the list view as its item padding, x first and then y.
constexpr float kPadX = 20, kPadY = 10;

// Parts are looked up by path and may be absent from a template, so the null test sits here and
// callers can pass a Ref just as they found it.
void ShowPart(const engine::Ref<engine::GameObject>& part, bool on) {
  if (part) part->SetActive(on);
}
}  // namespace pets_tab

// --- the tab ---

void UICollectionPets::OnInit() {
  engine::Transform& t = transform();
  if (engine::GameObject* view = Node(t, "ui_scrollview")) {
    ui_scrollview = view->GetComponent<engine::UIScrollView>();
    scrollPanel = view->GetComponent<engine::UIPanel>();
  }
  countLabel = Child<engine::UILabel>(t, "ui_info/count");
  infoWidget = Child<engine::UIWidget>(t, "ui_info");
  // This must be filled before the list is set up, because the item count and the slot fill both
  // read it. With no DataManager it stays empty and the list is given a count of 0.
  if (DataManager* data = DataManager::Instance()) farmPetDataList = data->GetTotalFarmPets();
  engine::GameObject* view = Node(t, "ui_scrollview");
  if (!view) return;
  listView = std::make_unique<CUIListView>();
  listView->m_scItemList = view;
  listView->m_pfItem = ResourceHelper::LoadAssetPrefab(kItemTemplate);
  listView->m_ItemPadding = {pets_tab::kPadX, pets_tab::kPadY};
  // Both callbacks capture a bare this. That holds because the tab owns the list view through its
  // unique_ptr, so the callbacks held there go when the tab goes.
  listView->OnGetItemCount = [this] { return PetDataCount(); };
  listView->OnUpdateItem = [this](int index, engine::GameObject* slot) {
    // The index is checked against the current data before the cast below, since a negative int
    // turned into size_t would become a huge index.
    if (!slot || index < 0 || index >= PetDataCount()) return;
    auto* item = slot->GetComponent<UICollectPetItem>();
    // The component is added only where a slot has none, so a slot that comes round again keeps
    // its component, its click handler and its cached nodes.
    if (!item) item = slot->AddComponent<UICollectPetItem>();
    if (auto* drag = slot->GetComponent<engine::UIDragScrollView>()) drag->scrollView = ui_scrollview;
    item->SetData(farmPetDataList[static_cast<size_t>(index)], this);
  };
  listView->SetItemCount(PetDataCount());
}

// The order matters: anchors settle first, the list is then built inside them, and the scroll is
// reset last so that it acts on the finished list. Init is skipped when the slot template could
// not be loaded.
void UICollectionPets::Start() {
  ReapplyAnchors();
  RefreshUI();
  if (listView && listView->m_pfItem) listView->Init();
  ResetScroll();
}

void UICollectionPets::ReapplyAnchors() {
  if (auto* self = gameObject()->GetComponent<engine::UIWidget>()) self->ResetAndUpdateAnchors();
  if (scrollPanel)
    if (auto* w = scrollPanel->gameObject()->GetComponent<engine::UIWidget>()) w->ResetAndUpdateAnchors();
}

void UICollectionPets::ResetScroll() {
  if (ui_scrollview) ui_scrollview->ResetPosition();
}

// With 3 pets owned and 12 listed, the label reads "[b]3[/b] / 12". Owned pets are counted without
// regard to the list, so the first number may be larger than the second.
void UICollectionPets::RefreshUI() {
  if (countLabel)
    countLabel->SetText("[b]" + std::to_string(PetHasCount()) + "[/b] / " + std::to_string(PetDataCount()));
}

// The tab's own y must be final before this runs, as the shift is derived from it. A tab at y -100
// gives a shift of 90, which goes to both the scroll view's y and the panel's clip offset. Both
// are assigned, not added to, so a repeated call at the same height changes nothing.
void UICollectionPets::SetPosition() {
  if (infoWidget) infoWidget->ResetAndUpdateAnchors();
  // The list stays put on screen whatever the tab's own height on this device.
  const float shift = -0.9f * transform().localPosition().y;
  if (ui_scrollview) {
    engine::Vector3 at = ui_scrollview->transform().localPosition();
    at.y = shift;
    ui_scrollview->transform().SetLocalPosition(at);
  }
  if (scrollPanel) scrollPanel->SetClipOffset({scrollPanel->clipOffset.x, shift});
}

int UICollectionPets::PetHasCount() const {
  AppManager* app = AppManager::Instance();
  // Every owned pet counts, also one the list does not show.
  return app ? static_cast<int>(app->UserFarm().petList.size()) : 0;
}

// The result is a position in farmPetDataList, which is also the list view's index. An unknown id
// gives -1, which GetPetItem turns into null, so GetItemById needs no check of its own.
int UICollectionPets::GetIndexById(int id) const {
  for (size_t i = 0; i < farmPetDataList.size(); ++i)
    if (farmPetDataList[i].id == id) return static_cast<int>(i);
  return -1;
}

// Callers must be ready for null: it comes back for a negative index, before the list view exists,
// and when the list view returns no slot for the index.
UICollectPetItem* UICollectionPets::GetPetItem(int index) const {
  if (index < 0 || !listView) return nullptr;
  engine::GameObject* slot = listView->GetItem(index);
  return slot ? slot->GetComponent<UICollectPetItem>() : nullptr;
}

// There is one art object per pet id, so asking again moves the same object to the new parent
// instead of making a second one. An entry whose Ref has gone empty counts as missing, and the art
// is made anew.
engine::GameObject* UICollectionPets::GetPetObject(const ExportFarmPets& pet, engine::GameObject* parent) {
  if (auto it = petObjects.find(pet.id); it != petObjects.end() && it->second) {
    engine::GameObject* art = it->second.get();
    art->transform().SetParent(parent ? &parent->transform() : nullptr, false);
    art->SetActive(true);
    return art;
  }
  engine::GameObject* art = pet.res_ui.empty() ? nullptr : engine::Instantiate(pet.res_ui, parent);
  // Nothing is stored on failure, so the next request for this pet tries again.
  if (!art) return nullptr;
  petObjects[pet.id] = art;
  petAnimations[pet.id] = art->GetComponentInChildren<engine::Animation>(true);
  // Art without a "body" child gets no entry here, and GetPetObjectSprte then answers null for
  // that pet.
  if (engine::Transform* body = art->transform().Find("body"))
    petSprites[pet.id] = body->gameObject()->GetComponent<engine::UISprite>();
  return art;
}

// The art is parked, hidden, under the tab and not destroyed. The three maps still point to it,
// and GetPetObject switches it on again when it is next wanted.
void UICollectionPets::ReturnPetObject(engine::GameObject* art) {
  if (!art) return;
  art->transform().SetParent(&transform(), false);
  art->SetActive(false);
}

engine::UISprite* UICollectionPets::GetPetObjectSprte(int id) const {
  auto it = petSprites.find(id);
  return it == petSprites.end() ? nullptr : it->second.get();
}

engine::Animation* UICollectionPets::GetPetAnimation(int id) const {
  auto it = petAnimations.find(id);
  return it == petAnimations.end() ? nullptr : it->second.get();
}

// --- a slot ---

void UICollectPetItem::Awake() { Wake(); }

// Awake and SetData both call this, and whichever comes first does the work. The flag keeps a
// second pass from adding another click handler to the same slot.
void UICollectPetItem::Wake() {
  if (woke_) return;
  woke_ = true;
  engine::Transform& t = transform();
  petHolder = Node(t, "ui_pet");
  ownPart = Node(t, "state/own");
  ownName = Child<engine::UILabel>(t, "state/own/name");
  lockPart = Node(t, "state/lock");
  buyPart = Node(t, "state/buy");
  buyIcon = Child<engine::UISprite>(t, "state/buy/icon");
  buyCount = Child<engine::UILabel>(t, "state/buy/count");
  newMark = Node(t, "ui_new");
  pets_tab::ShowPart(newMark, false);
  engine::Ref<UICollectPetItem> self(this);
  UIButtonEvent::Get(gameObject())->AddClickEvent([self] {
    if (self) self->OnClick();
  });
}

void UICollectPetItem::SetData(const ExportFarmPets& pet, UICollectionPets* tab) {
  Wake();
  farmPetsData = pet;
  ui_collect = tab;
  // The old art goes back before the new art is fetched. When a slot is given the same pet again,
  // both are one object, and the reverse order would leave it hidden.
  if (tab && transPetObject) tab->ReturnPetObject(transPetObject.get());
  transPetObject = tab ? tab->GetPetObject(pet, petHolder.get()) : nullptr;
  if (transPetObject) transPetObject->transform().SetLocalPosition({0, 0, 0});
  RefreshUI();
}

// The cases are tested in a fixed order: owned, running season, locked, then stars or moons. A
// season pet with star 0 is therefore on sale while its season runs and locked otherwise, and a
// pet with star 30 outside its season costs 30. ItemPrice stays 0 for owned and locked pets.
void UICollectPetItem::RefreshUI() {
  ItemPrice = 0;
  if (!farmPetsData) return;
  const ExportFarmPets& pet = *farmPetsData;
  UICollectionPets* tab = ui_collect.get();
  engine::UISprite* art = tab ? tab->GetPetObjectSprte(pet.id) : nullptr;
  engine::Animation* anim = tab ? tab->GetPetAnimation(pet.id) : nullptr;
  if (art) art->color = engine::Color::white();
  AppManager* app = AppManager::Instance();
  if (app && app->UserFarm().hasPetsItem(pet.id)) {
    pets_tab::ShowPart(ownPart, true);
    if (ownName) ownName->SetText(pet.Name());
    pets_tab::ShowPart(lockPart, false);
    pets_tab::ShowPart(buyPart, false);
    if (anim) anim->Play();
    return;
  }
  pets_tab::ShowPart(ownPart, false);
  if (anim) anim->Stop();
  const int season = tab ? tab->CurrentSeasonEvent() : -1;
  std::string icon;
  if (pet_prices::IsRunningSeasonPet(pet, season)) {
    ItemPrice = pet_prices::SeasonShopPrice(pet);
    icon = collection_kit::SeasonCoinSprite(static_cast<int>(pet.season_type));
  } else if (pet.star < 1) {
    pets_tab::ShowPart(lockPart, true);
    pets_tab::ShowPart(buyPart, false);
    return;
  } else {
    ItemPrice = pet.star;
    icon = pet_prices::IsMoonPet(pet) ? "icon_moon" : "icon_star";
  }
  pets_tab::ShowPart(buyPart, true);
  pets_tab::ShowPart(lockPart, false);
  if (buyIcon) pet_prices::SetPriceIcon(*buyIcon, icon);
  if (buyCount) buyCount->SetText(FormatN0(ItemPrice));
  if (buyIcon && buyCount) WidgetExtension::WidgetAlignCenter(buyIcon.get(), buyCount.get(), 10);
}

void UICollectPetItem::OnClick() {
  UICollectionPets* tab = ui_collect.get();
  // IsOpenPetDetail lives on the tab, so it bars every slot from opening a second detail, not just
  // this one.
  if (!tab || !farmPetsData || !tab->IsCanTouch() || tab->IsOpenPetDetail) return;
  tab->IsOpenPetDetail = true;
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  // The handler below works with this copy, because the slot may be given another pet before the
  // detail closes.
  const ExportFarmPets pet = *farmPetsData;
  UserPetCollectionData::ConfirmNewPet(pet.id);
  auto* detail = dynamic_cast<UIPopupCollectionPetDetail*>(UIPopupBase::Push("ui_popup_collection_petdetail"));
  if (!detail) {
    // The flag has to be released here, or no slot could open a detail again after a failed push.
    tab->IsOpenPetDetail = false;
    return;
  }
  DetailPopup = detail;
  detailOpen = true;
  detail->SetData(pet, tab->CurrentSeasonEvent(), false);
  engine::Ref<UICollectPetItem> self(this);
  engine::Ref<UICollectionPets> owner(tab);
  detail->onPopupMessage = [self, owner, pet](UIPopupBase* p) {
    // The message is read before Pop, while the popup is sure to be there.
    const bool bought = p->popupParam.msg == UIPopupMsg::Custom;
    UIPopupBase::Pop(p);
    if (owner) owner->IsOpenPetDetail = false;
    // The book gets the pet only after the detail has been popped, since OnBuyPetItem sends the
    // book's own closing message.
    if (bought && owner && owner->PopupParent) owner->PopupParent->OnBuyPetItem(pet);
    if (self) {
      self->DetailPopup = nullptr;
      self->detailOpen = false;
    }
  };
}

// The wait goes on frame by frame until OnClick stores a popup, or until the slot itself is gone.
// A failed push stores nothing, so the wait simply continues to the next tap.
engine::Routine UICollectPetItem::WaitDetailOpen() {
  engine::Ref<UICollectPetItem> self(this);
  while (self && !self->DetailPopup) co_await engine::NextFrame();
}

// This returns at once if no detail is open, so a caller that expects a tap has to run
// WaitDetailOpen first.
engine::Routine UICollectPetItem::WaitCheckDetail() {
  engine::Ref<UICollectPetItem> self(this);
  if (!self || !self->DetailPopup) co_return;
  WaitPopupMessage closed(self->DetailPopup.get());
  while (closed.keepWaiting()) co_await engine::NextFrame();
}

CARDSTEAD_REGISTER(engine::Register<UICollectPetItem>("UICollectPetItem"));

}  // namespace cardstead

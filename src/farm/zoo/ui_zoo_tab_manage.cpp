/*
 * Runs the herd page, where the player sees the adult animals, sells them and places them in four
 * outdoor slots. The page builds a grid of entries from the animal table, and an entry reports its
 * taps back to the page with its list index. Sending an animal out takes two taps: the Out button
 * puts the page in SELECT_ANIMAL, then a slot tap finishes or the blind cancels. A sale begins in
 * the entry, which lowers the count and pays the coins, and ends in the page, which settles the
 * enclosure and plays the coin flight. Entries and page share one ZooData, so a change to it is
 * followed by a Refresh.
 */
#include "farm/zoo/ui_zoo_tab_manage.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/zoo/ag_animal_farm.h"
#include "farm/zoo/ui_popup_zoo_notices.h"
#include "farm/zoo/zoo_ui_kit.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

namespace {

// Null when there is no farm manager, so callers test the result before they animate anything; the
// saved data changes either way.
AgAnimalFarm* Enclosure(AnimalType type) {
  FarmManager* farm = FarmManager::Instance();
  return farm ? farm->GetCurAnimalFarm(type) : nullptr;
}

// The entry's own template; the page keeps one in place only to show where entries go.
constexpr const char* kItemTemplate = "UIPopup/ui_zoo_animal_item";

}  // namespace

// --- one entry ---

void UIZooAnimalItem::FindParts() {
  // SetData and Refresh both come through here, so the guard matters: a second pass would bind the
  // clicks again and could record a greyed button as its template colour.
  if (found_) return;
  found_ = true;
  engine::Transform& t = transform();
  info = engine::Ref<engine::GameObject>(Node(t, "info"));
  nameLabel = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "info/name"));
  countLabel = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "info/count"));
  iconParent = engine::Ref<engine::GameObject>(Node(t, "iconParent"));
  iconAni = engine::Ref<engine::Animation>(Child<engine::Animation>(t, "iconParent"));
  empty = engine::Ref<engine::GameObject>(Node(t, "empty"));
  newmark = engine::Ref<engine::GameObject>(Node(t, "newmark"));
  btnParent = engine::Ref<engine::GameObject>(Node(t, "btnParent"));
  btnOut = engine::Ref<engine::UISprite>(Child<engine::UISprite>(t, "btnParent/btn_out"));
  btnSell = engine::Ref<engine::UISprite>(Child<engine::UISprite>(t, "btnParent/btn_sell"));
  // The template colours are taken before the first SetButton, which overwrites `color`; Refresh
  // needs them to light a button again.
  if (btnOut) outColor = btnOut->color;
  if (btnSell) sellColor = btnSell->color;
  if (btnParent) btnParent->SetActive(false);
  zoo_ui::Bind(gameObject(), this, &UIZooAnimalItem::OnClickItem);
  zoo_ui::Bind(btnOut ? btnOut->gameObject() : nullptr, this, &UIZooAnimalItem::OnClickOut);
  zoo_ui::Bind(btnSell ? btnSell->gameObject() : nullptr, this, &UIZooAnimalItem::OnClickSell);
}

// Fills the entry for one table row and may be called again for a new row. The name, count and
// button states are not set here, so a Refresh has to follow. `index` must be the row's place in
// the page's animalData, because OnClickOut sends it back.
void UIZooAnimalItem::SetData(const ExportZooAnimalData& row, ZooData* zoo, UIZooTabManage* menu, int index, bool newAnimal) {
  FindParts();
  data = row;
  zooData = zoo;
  manageMenu = engine::Ref<UIZooTabManage>(menu);
  listIndex = index;
  isNewAnimal = newAnimal;
  // The earlier model goes first, otherwise a second call would stack two models under iconParent.
  if (model) engine::Destroy(model.get());
  model = {};
  modelSprite = {};
  if (iconParent)
    if (engine::GameObject* made = engine::Instantiate("FarmUI/" + DataManager::GetZooAnimalUIPrefabName(row), iconParent.get())) {
      made->transform().SetLocalScale({1, 1, 1});
      made->transform().SetLocalPosition({0, 0, 0});
      model = engine::Ref<engine::GameObject>(made);
      // The sprite can sit on the prefab's root or on a child; Refresh tints whichever is found.
      engine::UISprite* s = made->GetComponent<engine::UISprite>();
      if (!s) s = made->GetComponentInChildren<engine::UISprite>();
      modelSprite = engine::Ref<engine::UISprite>(s);
    }
  if (newmark) newmark->SetActive(isNewAnimal);
}

// The pulse is started here and nowhere else, so it needs isNewAnimal to be set by SetData before
// Start runs.
void UIZooAnimalItem::Start() {
  if (newmark) newmark->SetActive(isNewAnimal);
  if (isNewAnimal) newMarkProc = StartRoutine(NewMarkRoutine());
}

// Looks once a frame and replays the clip when it has ended. Hiding the mark, as OpenButtons does,
// ends the loop on its next check.
engine::Routine UIZooAnimalItem::NewMarkRoutine() {
  while (newmark && newmark->activeSelf()) {
    if (iconAni && !iconAni->isPlaying()) zoo_ui::Play(iconAni.get(), "zoo_animal_item_new");
    co_await engine::NextFrame();
  }
}

// Shows one of two faces: a collected kind with its name, count and buttons, or the empty face
// with the model greyed.
void UIZooAnimalItem::Refresh() {
  FindParts();
  if (!zooData) return;
  active = !zooData->IsNoneCollectAnimal(data.id);
  if (modelSprite) modelSprite->color = active ? engine::Color::white() : kOffColor;
  if (info) info->SetActive(active);
  if (empty) empty->SetActive(!active);
  // A kind that is not collected must not keep its buttons open, and its labels are left as they
  // were because `info` is hidden.
  if (!active) {
    OpenButtons(false);
    return;
  }
  DataManager* tables = DataManager::Instance();
  if (nameLabel && tables) nameLabel->SetText(tables->GetZooAnimalName(data.id));
  if (countLabel) countLabel->SetText(FormatN0(zooData->GetAdultAnimalCount(data.id)));
  // Sell looks at all adults and Out at those at home, so Out can be grey while Sell is still lit.
  zoo_ui::SetButton(btnSell.get(), zooData->GetAdultAnimalCount(data.id) >= 1, sellColor, kOffColor);
  zoo_ui::SetButton(btnOut.get(), zooData->GetHomeAdultAnimal(data.id) >= 1, outColor, kOffColor);
}

// Does nothing when the buttons are already in the wanted state, so callers may repeat it without
// a second sound. The name gives way to the buttons, and the first opening also ends the new mark.
void UIZooAnimalItem::OpenButtons(bool open) {
  if (!btnParent || btnParent->activeSelf() == open) return;
  ui_kit::Effect(EFFECT::POPUP_OPEN);
  btnParent->SetActive(open);
  if (nameLabel) nameLabel->gameObject()->SetActive(!open);
  if (open && newmark && newmark->activeSelf()) {
    newmark->SetActive(false);
    isNewAnimal = false;
  }
}

void UIZooAnimalItem::OnClickItem() {
  UIZooTabManage* page = manageMenu.get();
  if (!page || !page->mainMenu || !page->mainMenu->IsCanTouch()) return;
  // Read before the page closes every entry; read afterwards it would be false each time, and a
  // second tap would reopen the buttons instead of closing them.
  const bool wasOpen = IsButtonsOpen();
  page->CheckAnotherAnimalItem();
  if (active && !wasOpen) OpenButtons(true);
}

void UIZooAnimalItem::OnClickOut() {
  UIZooTabManage* page = manageMenu.get();
  if (!page || !page->mainMenu || !page->mainMenu->IsCanTouch()) return;
  page->OnClickOut(listIndex);
}

// Asks first and sells one animal in the popup's answer. The entry's buttons close before the
// question opens.
void UIZooAnimalItem::OnClickSell() {
  UIZooTabManage* page = manageMenu.get();
  if (!page || !page->mainMenu || !page->mainMenu->IsCanTouch() || !zooData) return;
  page->CheckAnotherAnimalItem();
  auto* question = PushAppPopup<UIPopupZooSell>("ui_popup_zoo_sell");
  if (!question) return;
  question->SetData(data);
  // The answer comes later, when the entry may already be destroyed, so the lambda holds a Ref and
  // tests it instead of using `this`.
  engine::Ref<UIZooAnimalItem> self(this);
  question->onPopupMessage = [self](UIPopupBase* p) {
    // The answer is copied out before Pop, since the popup should not be read after it is closed.
    // A param of 1 means sold, and other values leave everything as it was.
    const bool sold = p->popupParam.param == 1;
    UIPopupBase::Pop(p);
    UIZooAnimalItem* item = self.get();
    // The count is tested again because it may have changed while the question was open; this
    // keeps it from going below zero.
    if (!sold || !item || !item->zooData || item->zooData->GetAdultAnimalCount(item->data.id) < 1) return;
    const int id = item->data.id, price = item->data.price;
    // The count drops before SellAnimal runs, so the page's outdoor check there sees the herd
    // without the sold animal.
    item->zooData->AddAdultAnimal(id, -1);
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendCurrency("farm_sell", true, price, 0, 0, 0);
    if (AppManager* app = AppManager::Instance()) {
      app->AddCoin(price, false, true);
      // The coins are added after the sale's own save; this one keeps them.
      app->UserInfoSave();
    }
    // The coins start from the model, or from the entry itself when no prefab could be made.
    const engine::Vector3 from = item->model ? item->model->transform().position() : item->transform().position();
    if (UIZooTabManage* page = item->manageMenu.get()) page->SellAnimal(id, price, from);
    item->Refresh();
  };
}

// --- the page ---

void UIZooTabManage::SetData(ZooData* data, UIPopupZoo* menu) {
  // The base class stores the data and menu first, as the loop below reads curZooData.
  UIZooTab::SetData(data, menu);
  if (!curZooData) return;
  // Entries and rows are paired by index. Both bounds are needed because building stops early if
  // the template cannot be made, which leaves fewer entries than rows.
  for (size_t i = 0; i < animalItemList.size() && i < animalData.size(); ++i) {
    const int id = animalData[i].id;
    // Has to be worked out before newAnimalList is cleared below, or no entry would get its mark.
    const bool isNew = std::find(curZooData->newAnimalList.begin(), curZooData->newAnimalList.end(), id) !=
                       curZooData->newAnimalList.end();
    if (animalItemList[i]) animalItemList[i]->SetData(animalData[i], curZooData, this, static_cast<int>(i), isNew);
  }
  // The marks are shown once; the next save writes the emptied list.
  curZooData->newAnimalList.clear();
  Refresh();
}

// Reads the rows, builds the grid and wires the slots and the blind. The page ends up in NONE with
// the list scrolled to its start.
void UIZooTabManage::SetComponent() {
  engine::Transform& t = trans();
  DataManager* data = DataManager::Instance();
  if (data && curZooData) animalData = data->GetZooAnimalDataList(curZooData->aType, true);
  scrollView = engine::Ref<engine::GameObject>(Node(t, "animalList"));
  listHolder = engine::Ref<engine::GameObject>(Node(t, "animalList/Parent"));
  itemTemplate = engine::Ref<engine::GameObject>(Node(t, "animalList/Parent/UIZooAnimalItem"));
  if (itemTemplate) itemTemplate->SetActive(false);
  // The grid is built once; without built_ a later call would add a second set of entries on top
  // of the first.
  if (!built_ && listHolder) {
    built_ = true;
    for (size_t i = 0; i < animalData.size(); ++i) {
      engine::GameObject* go = engine::Instantiate(kItemTemplate, listHolder.get());
      if (!go) break;
      go->SetName("UIZooAnimalItem" + std::to_string(i));
      // Three columns centred on x = 0, with rows going down. Entry 0 lands at (-194, -80); entry
      // 4 has col 1 and row 1, so it lands at (0, -270).
      const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      go->transform().SetLocalPosition({static_cast<float>(col - 1) * kColumnStep, -static_cast<float>(row) * kRowStep - kTopOffset, 0});
      go->SetActive(true);
      // A template without the component gets one added, so the list holds an entry for each
      // object made.
      UIZooAnimalItem* item = go->GetComponent<UIZooAnimalItem>();
      animalItemList.emplace_back(item ? item : go->AddComponent<UIZooAnimalItem>());
    }
    // The holder's height follows the entry count, about 200 for three entries: 6 give 6 * 200 / 3
    // + 1 = 401. Multiplying before dividing keeps the part of an unfilled row.
    if (auto* holder = listHolder->GetComponent<engine::UIWidget>())
      holder->SetDimensions(600, static_cast<int>(animalItemList.size()) * 200 / 3 + 1);
  }
  for (int i = 0; i < 4; ++i) {
    engine::Transform* slot = t.Find("OutdoorSlot/outSlot/slot" + std::to_string(i));
    if (!slot) continue;
    slotIcons[static_cast<size_t>(i)] = engine::Ref<engine::UISprite>(Child<engine::UISprite>(*slot, "icon"));
    slotEffects[static_cast<size_t>(i)] = engine::Ref<engine::GameObject>(Node(*slot, "fx_usingitem"));
    // `i` is captured by value, so each slot reports its own number after the loop has ended.
    zoo_ui::BindClick(slot->gameObject(), this, [i](UIZooTabManage& page) { page.SelectOutDoorSlot(i); });
  }
  blind = engine::Ref<engine::GameObject>(Node(t, "OutdoorSlot/blind"));
  // The blind is stretched 50 units past the popup's root on each side, and a tap on it gives up
  // the pick.
  if (blind && mainMenu) {
    if (auto* w = blind->GetComponent<engine::UIWidget>())
      if (engine::Transform* root = mainMenu->RootTr()) {
        w->SetAnchor(root->gameObject(), -50, -50, 50, 50);
        w->ResetAndUpdateAnchors();
      }
    zoo_ui::BindClick(blind.get(), this, [](UIZooTabManage& page) { page.SetMode(OUTDOOR_STATE::NONE); });
  }
  SetMode(OUTDOOR_STATE::NONE);
  if (scrollView)
    if (auto* view = scrollView->GetComponent<engine::UIScrollView>()) view->ResetPosition();
}

// Leaving the pick also forgets the chosen entry. Entering it does not choose one, so the caller
// sets select_index afterwards.
void UIZooTabManage::SetMode(OUTDOOR_STATE state) {
  curState = state;
  const bool selecting = state == OUTDOOR_STATE::SELECT_ANIMAL;
  for (auto& fx : slotEffects)
    if (fx) fx->SetActive(selecting);
  if (blind) blind->SetActive(selecting);
  if (!selecting) select_index = -1;
}

// Redraws entries and slots from the saved data. A slot id of -1 means empty and hides the icon.
void UIZooTabManage::Refresh() {
  for (auto& item : animalItemList)
    if (item) item->Refresh();
  if (!curZooData) return;
  DataManager* data = DataManager::Instance();
  for (int i = 0; i < 4; ++i) {
    engine::UISprite* icon = slotIcons[static_cast<size_t>(i)].get();
    if (!icon) continue;
    const int id = curZooData->GetOutDoorSlot(i);
    icon->gameObject()->SetActive(id != -1);
    if (id != -1 && data) icon->SetSprite(data->GetAnimalIconSpriteName(id));
  }
}

// Closes open buttons and answers whether there were any; the test comes first because closing
// erases the evidence.
bool UIZooTabManage::OnClickTouchBack() {
  bool any = false;
  for (auto& item : animalItemList)
    if (item && item->IsButtonsOpen()) any = true;
  CheckAnotherAnimalItem();
  return any;
}

void UIZooTabManage::CheckAnotherAnimalItem() {
  for (auto& item : animalItemList)
    if (item && item->IsButtonsOpen()) item->OpenButtons(false);
}

// SetMode comes before the index is stored, so that the index belongs to the new pick.
void UIZooTabManage::OnClickOut(int listIndex) {
  CheckAnotherAnimalItem();
  SetMode(OUTDOOR_STATE::SELECT_ANIMAL);
  select_index = listIndex;
  Refresh();
}

// The mode decides what a slot tap means: in SELECT_ANIMAL it places the chosen animal there, and
// in NONE it brings the slot's animal back.
void UIZooTabManage::SelectOutDoorSlot(int index) {
  if (!curZooData || !mainMenu || !mainMenu->IsCanTouch()) return;
  AgAnimalFarm* enclosure = Enclosure(curZooData->aType);
  if (curState == OUTDOOR_STATE::SELECT_ANIMAL) {
    if (select_index >= 0 && select_index < static_cast<int>(animalData.size())) {
      const int id = animalData[static_cast<size_t>(select_index)].id;
      // The slot's old id is read before AddOutDoor replaces it; the enclosure needs it to take
      // that animal out.
      const int before = curZooData->GetOutDoorSlot(index);
      // Another animal of the kind must still be at home. When none is, nothing changes and the
      // pick simply ends.
      const bool refused = curZooData->GetHomeAdultAnimal(id) < 1;
      if (!refused) {
        if (curZooData->AddOutDoor(id, index) && enclosure) enclosure->SlotOutByChange(before);
        if (enclosure) enclosure->ChangeAnimal(id);
        curZooData->Save();
      }
    }
    SetMode(OUTDOOR_STATE::NONE);
  } else {
    // The id is kept before the slot is emptied, because the enclosure's animation needs it. A tap
    // on an empty slot changes nothing.
    const int id = curZooData->GetOutDoorSlot(index);
    if (id != -1) {
      curZooData->DeleteOutDoor(index);
      if (enclosure) enclosure->PlayOutAnimalAnimation(id);
      curZooData->Save();
    }
  }
  Refresh();
}

// The page's half of a sale, called once the count is lowered and the coins are paid, which is why
// `price` is not used.
void UIZooTabManage::SellAnimal(int id, int price, engine::Vector3 position) {
  (void)price;
  if (!curZooData) return;
  if (curZooData->CheckOutDoorAnimal(id)) {
    if (AgAnimalFarm* enclosure = Enclosure(curZooData->aType)) enclosure->PlayOutAnimalAnimation(id);
    curZooData->Save();
  }
  if (AppManager* app = AppManager::Instance()) app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::ZOO_SELL_ANIMAL, 1);
  UIPopupZoo* popup = mainMenu.get();
  // The popup stays locked and the top bar sits inside it while the coins fly; `landed` undoes
  // both.
  if (popup) popup->Lock(true);
  selling_ = true;
  ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>();
  if (bars && popup) bars->TopBtnParentChange(&popup->transform(), false);
  engine::Ref<UIZooTabManage> self(this);
  auto landed = [self] {
    UIZooTabManage* page = self.get();
    if (!page) return;
    page->selling_ = false;
    if (UIPopupZoo* p = page->mainMenu.get()) p->Lock(false);
    if (auto* b = FirstHandler<ILobbyBarsHandler>()) b->TopBtnParentChange(nullptr, false);
  };
  IFarmLobby* lobby = FarmLobby();
  // With no lobby, or when FlyingCoin answers 0 or less, `landed` is run directly. Without that
  // the popup would stay locked.
  if (!lobby || lobby->FlyingCoin(position, landed, popup ? &popup->transform() : nullptr) <= 0) landed();
  Refresh();
}

CARDSTEAD_REGISTER(engine::Register<UIZooTabManage>("UIZooTabManage"));
CARDSTEAD_REGISTER(engine::Register<UIZooAnimalItem>("UIZooAnimalItem"));

}  // namespace cardstead

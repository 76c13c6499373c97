// The card shop's four pages: their lists (built once, re-sorted after), sorts, select-all and
// focus.
#include <algorithm>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "shop/collection/ui_card_collection_obj.h"
#include "shop/collection/ui_card_obj.h"
#include "shop/ui_popup_card_shop.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

// Null when there is no AppManager, so every caller checks the result before using it.
UserItemData* Items() {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserItem() : nullptr;
}

// These strings become part of the save keys: StoreSort appends "_sort", so the front page's sort
// is kept under "Front_sort". Changing a name here would leave the sort stored under the old key
// unread.
const char* MenuName(UIPopupCardShop::TabMenu m) {
  switch (m) {
    case UIPopupCardShop::TabMenu::Front: return "Front";
    case UIPopupCardShop::TabMenu::Back: return "Back";
    case UIPopupCardShop::TabMenu::Table: return "Table";
    case UIPopupCardShop::TabMenu::Collection: return "Collection";
    default: return "None";
  }
}

// Three tests by card id, in this order: owned, in use, unlocked. Each one answers false when its
// manager is missing, so sorting still works without them. The lambdas hold plain pointers, so
// build a fresh LookState for each sort and don't store it.
card_shop_sort::LookState CardLooks() {
  UserItemData* items = Items();
  DataManager* tables = DataManager::Instance();
  return {[items](int id) { return items && items->IsCardDeckOwn(id); },
          [items](int id) { return items && items->HasUsedCardDeckList(id); },
          [tables](int id) { return tables && tables->IsCardUnlock(id); }};
}

card_shop_sort::LookState TableLooks() {
  UserItemData* items = Items();
  DataManager* tables = DataManager::Instance();
  return {[items](int id) { return items && items->IsTableOwnID(id); },
          [items](int id) { return items && items->HasUsedTableList(id); },
          [tables](int id) { return tables && tables->IsTableUnlock(id); }};
}

// Linear search for the first row with this id, or -1 when none has it. The result is a position
// in the current order, so it goes stale once the rows are sorted again.
template <class Rows>
int PositionOf(const Rows& rows, int id) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace

// --- pages ---

class UIPopupCardShop::UITabControlFront : public UITabControlBase {
 public:
  // Cell index i shows row i of this vector, so any reordering must be followed by a list reset.
  std::vector<ExportCardProperty> cardPropertyData;
  // Chooses between the front and back decks throughout this class, which lets the back page reuse
  // all of it.
  bool front = true;

  // The order matters: rows are loaded, then sorted, then the list is built over them. No refresh
  // is asked for in the sort because listView does not exist yet.
  void OnInit() override {
    DataManager* tables = DataManager::Instance();
    if (tables)
      cardPropertyData = tables->GetCardPropertyData(front ? CARD_DATA_KIND::FRONT : CARD_DATA_KIND::BACK, !front)
                             .value_or(std::vector<ExportCardProperty>{});
    SetSortType(SortType::Buyable, false);
    BuildList("ObjectPool/CardObj", [this](int i, engine::GameObject* go) {
      auto* cell = go->GetComponent<UICardObj>();
      if (!cell) cell = go->AddComponent<UICardObj>();
      // Only the front page passes on the popup's IsSkipNoti; back cells get false.
      const bool skip = front && PopupParent && PopupParent->IsSkipNoti;
      cell->Init(cardPropertyData[static_cast<size_t>(i)], skip);
    });
  }
  int Count() const override { return static_cast<int>(cardPropertyData.size()); }
  int IndexOf(int id) const override { return PositionOf(cardPropertyData, id); }
  // Sorts even when the type is unchanged, since StoreSort returns early but the owned or used
  // state behind the order may have moved on. The reset makes the cells read the new order.
  void SetSortType(SortType type, bool is_refresh) override {
    StoreSort(type);
    card_shop_sort::SortCards(cardPropertyData, type, CardLooks());
    if (is_refresh && listView) listView->Reset();
  }
  // Compares sizes, not ids: 5 used of 5 owned is on, 4 of 5 is off. With nothing owned, 0 >= 0
  // also counts as on; without user data the answer is off.
  bool IsItemSelectAll() const override {
    const UserItemData* items = Items();
    if (!items) return false;
    return front ? items->frontUsedDeck.size() >= items->frontOwnDeck.size()
                 : items->backUsedDeck.size() >= items->backOwnDeck.size();
  }
  void SetItemSelectAll(bool on) override {
    UserItemData* items = Items();
    if (!items) return;
    if (!on) {
      front ? items->ResetUsedCardFront() : items->ResetUsedCardBack();
      return;
    }
    // Loops over a copy of the owned ids, so the loop does not depend on what the add calls do to
    // the user's lists.
    for (int id : std::vector<int32_t>(front ? items->frontOwnDeck : items->backOwnDeck))
      front ? items->AddUsedCardDeckFront(id) : items->AddUsedCardDeckBack(id);
  }
  // With three cells to a group (see BuildList), indexes 0 to 5 are the first two groups.
  // FocusProc hands the answer to the list's SetFocus.
  bool FocusTop(int index) const override { return !front && index < 6; }
};

class UIPopupCardShop::UITabControlBack : public UITabControlFront {
 public:
  // Runs after the base's initializer has set front to true and before MakePages calls Init, so
  // OnInit already loads the backs.
  UITabControlBack() { front = false; }
};

class UIPopupCardShop::UITabControlTable : public UITabControlBase {
 public:
  std::vector<ExportTableProperty> tablePropertyData;

  void OnInit() override {
    if (DataManager* tables = DataManager::Instance()) tablePropertyData = tables->GetTablePropertyData(false);
    SetSortType(SortType::Buyable, false);
    BuildList("ObjectPool/TableObj", [this](int i, engine::GameObject* go) {
      auto* cell = go->GetComponent<UITableObj>();
      if (!cell) cell = go->AddComponent<UITableObj>();
      // The cell takes its row by index, which BuildList has checked against Count before this
      // runs.
      cell->Init(tablePropertyData[static_cast<size_t>(i)], PopupParent && PopupParent->IsSkipNoti);
    });
  }
  int Count() const override { return static_cast<int>(tablePropertyData.size()); }
  int IndexOf(int id) const override { return PositionOf(tablePropertyData, id); }
  // Same steps as the card pages, with the table ownership, use and unlock tests.
  void SetSortType(SortType type, bool is_refresh) override {
    StoreSort(type);
    card_shop_sort::SortTables(tablePropertyData, type, TableLooks());
    if (is_refresh && listView) listView->Reset();
  }
  bool IsItemSelectAll() const override {
    const UserItemData* items = Items();
    return items && items->usedTableList.size() >= items->tableOwn.size();
  }
  void SetItemSelectAll(bool on) override {
    UserItemData* items = Items();
    if (!items) return;
    if (!on) {
      items->ResetUsedTable();
      return;
    }
    // A copy again, as for the cards.
    for (int id : std::vector<int32_t>(items->tableOwn)) items->AddUsedTables(id);
  }
  bool FocusTop(int index) const override { return index < 6; }
};

class UIPopupCardShop::UITabControlCollection : public UITabControlBase {
 public:
  std::vector<ExportCardCollection> collectionData;

  void OnInit() override {
    if (DataManager* tables = DataManager::Instance()) collectionData = tables->GetCardCollectionList();
    SetSortType(SortType::Buyable, false);
    BuildList("ObjectPool/CardCollectionObj", [this](int i, engine::GameObject* go) {
      auto* cell = go->GetComponent<UICardCollectionObj>();
      if (!cell) cell = go->AddComponent<UICardCollectionObj>();
      cell->Init(collectionData[static_cast<size_t>(i)]);
    });
  }
  int Count() const override { return static_cast<int>(collectionData.size()); }
  int IndexOf(int id) const override { return PositionOf(collectionData, id); }
  void SetSortType(SortType type, bool is_refresh) override {
    // Mapped first, so both the stored sort and the order below use a type meant for collections,
    // whatever the selector passed.
    type = card_shop_sort::ForCollection(type);
    StoreSort(type);
    if (DataManager* tables = DataManager::Instance()) {
      // Progress has to be recomputed before SortCollections, or the order would rest on old
      // counts. Rows are matched by id because this page's copy may be in a different order from
      // the manager's list.
      tables->SetCardCollectionRefresh();
      // The page's copy takes the recomputed progress.
      for (ExportCardCollection& c : collectionData)
        for (const ExportCardCollection& fresh : tables->GetCardCollectionList())
          if (fresh.id == c.id) c.getCount = fresh.getCount;
    }
    card_shop_sort::SortCollections(collectionData, type);
    if (is_refresh && listView) listView->Reset();
  }
  // As the Front page.
  bool IsItemSelectAll() const override {
    const UserItemData* items = Items();
    return items && items->frontUsedDeck.size() >= items->frontOwnDeck.size();
  }
  void SetItemSelectAll(bool on) override {
    UserItemData* items = Items();
    if (!items) return;
    if (!on) {
      items->ResetUsedCardFront();
      return;
    }
    for (int id : std::vector<int32_t>(items->frontOwnDeck)) items->AddUsedCardDeckFront(id);
  }
  // Unlike the base, this moves the list at once, and smoothly, when the page is active. On an
  // inactive page the index just waits in FocusIndex for a later Refresh. An unknown id changes
  // nothing.
  void SetFocusIndex(int id) override {
    const int at = IndexOf(id);
    if (at < 0) return;
    FocusIndex = at;
    if (gameObject()->activeInHierarchy()) StartRoutine(FocusProc(true));
  }
};

// --- the base ---

void UIPopupCardShop::UITabControlBase::Init() {
  // MakePages and Show both call this; the second call must not load the data and build the list
  // again.
  if (isInit) return;
  if (engine::GameObject* view = Node(transform(), "ui_scrollView")) scrollView = view->GetComponent<engine::UIScrollView>();
  ResetScroll();
  OnInit();
  isInit = true;
}

// Without a scroll view no list is made and listView stays null, which is why the sort, refresh
// and focus code tests it. The callbacks capture this page and live in the listView it owns.
void UIPopupCardShop::UITabControlBase::BuildList(const char* prefab, std::function<void(int, engine::GameObject*)> fill) {
  if (!scrollView) return;
  listView = std::make_unique<CUIListView>();
  listView->m_scItemList = scrollView->gameObject();
  listView->m_pfItem = ResourceHelper::LoadAssetPrefab(prefab);
  // Collections are laid out singly, cards and tables in threes; the limit of 6 in FocusTop relies
  // on the 3.
  listView->m_AddRowORColumn = TabMenuType == TabMenu::Collection ? 1 : 3;
  listView->OnGetItemCount = [this] { return Count(); };
  listView->OnUpdateItem = [this, fill = std::move(fill)](int index, engine::GameObject* item) {
    // The fill functions cast the index to size_t and read their vector unchecked, so this test is
    // what keeps a negative or too large index out.
    if (!item || index < 0 || index >= Count()) return;
    // Points the cell's drag handler at this page's scroll view, so a drag that starts on a cell
    // scrolls the list.
    if (auto* drag = item->GetComponent<engine::UIDragScrollView>()) drag->scrollView = scrollView;
    fill(index, item);
  };
  listView->SetItemCount(Count());
  if (listView->m_pfItem) listView->Init();
}

// An unchanged type returns before any save; the Buyable sort made in OnInit therefore writes
// nothing on a new page. Without an AppManager the type changes in memory only.
void UIPopupCardShop::UITabControlBase::StoreSort(SortType type) {
  if (type == sortType) return;
  sortType = type;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  app->UserSystem().SetReadKeyInt(std::string(MenuName(TabMenuType)) + "_sort", static_cast<int>(type));
  app->UserSystemSave();
}

void UIPopupCardShop::UITabControlBase::SetSortType(SortType type, bool) { StoreSort(type); }

void UIPopupCardShop::UITabControlBase::ResetScroll() {
  if (scrollView) scrollView->ResetPosition();
}

void UIPopupCardShop::UITabControlBase::OnStart() { ResetScroll(); }

// Takes effect once per page; later calls return at the flag, so the tutorial check and the scroll
// reset are not repeated.
void UIPopupCardShop::UITabControlBase::Show() {
  if (shown) return;
  shown = true;
  Init();
  StartRoutine(FocusDelay());
  OnStart();
}

engine::Routine UIPopupCardShop::UITabControlBase::FocusDelay() {
  ResetScroll();
  AppManager* app = AppManager::Instance();
  // Ends here once the cards tutorial is marked in the user's data. Otherwise the tutorial opens
  // half a second later, if the popup still exists by then.
  if (!app || app->UserInfo().tutorial._cards) co_return;
  co_await engine::Seconds(0.5f);
  if (PopupParent) PopupParent->OpenTutorial();
}

// Redraws the cells in their present order, without sorting, then updates the popup's badges,
// bonus and tab value.
void UIPopupCardShop::UITabControlBase::Refresh() {
  if (!isInit) return;
  if (listView) listView->Refresh();
  if (PopupParent) {
    PopupParent->CheckNoti();
    PopupParent->SetBonusInfo();
    PopupParent->SetTabValue(TabMenu::None);
  }
  // Zero means no focus is waiting. An inactive page keeps its index for the next Refresh.
  if (FocusIndex != 0 && gameObject()->activeInHierarchy()) StartRoutine(FocusProc(false));
}

// Only records the position; the move happens in Refresh. An id not on this page keeps the earlier
// index.
void UIPopupCardShop::UITabControlBase::SetFocusIndex(int id) {
  const int at = IndexOf(id);
  if (at >= 0) FocusIndex = at;
}

// Touch is off from here until the move has been requested, and both paths through the list check
// reach the line that turns it on again.
engine::Routine UIPopupCardShop::UITabControlBase::FocusProc(bool smooth) {
  if (PopupParent) PopupParent->SetIsCanTouch(false);
  co_await engine::NextFrame();
  if (listView && Count() > 0) {
    // Clamped in case the rows are fewer than when the index was set: index 12 with 10 rows
    // becomes 9.
    const int index = std::min(FocusIndex, Count() - 1);
    listView->SetFocus(index, FocusTop(index), nullptr, smooth);
  }
  // The request is used up, so the next Refresh does not move the list again.
  FocusIndex = 0;
  if (PopupParent) PopupParent->SetIsCanTouch(true);
}

// --- the popup's side ---

void UIPopupCardShop::MakePages() {
  constexpr const char* kPages[4] = {"ui_front", "ui_back", "ui_table", "ui_collection"};
  engine::Transform* holder = pageScroll ? &pageScroll->transform() : nullptr;
  for (size_t i = 0; i < 4; ++i) {
    engine::GameObject* go = holder ? Node(*holder, kPages[i]) : nullptr;
    // A missing node leaves its slot in tabControlList empty and the other pages keep theirs, so
    // users of the array must allow for null.
    if (!go) continue;
    UITabControlBase* page = nullptr;
    switch (i) {
      case 0: page = go->AddComponent<UITabControlFront>(); break;
      case 1: page = go->AddComponent<UITabControlBack>(); break;
      case 2: page = go->AddComponent<UITabControlTable>(); break;
      default: page = go->AddComponent<UITabControlCollection>(); break;
    }
    page->PopupParent = this;
    // TabMenu starts with None = 0, so slot 0 is Front (1) and slot 3 is Collection (4). Parent
    // and type must be set before Init, which reads the type for the column count and may fill
    // cells that read the parent.
    page->TabMenuType = static_cast<TabMenu>(i + 1);
    page->Init();
    tabControlList[i] = page;
  }
}

}  // namespace cardstead

// The challenge shop's three pages: their orders, built once per popup, and their recycling lists.
#include "app/app_manager.h"
#include "challenge/shop/challenge_shop_rules.h"
#include "challenge/shop/ui_challenge_shop_item.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "foundation/user_info_data.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

using Row = ExportChallengeShopItemProperty;

// Null before the app manager exists; the ownership tests below then report every row as not
// owned.
UserInfoData* Player() {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserInfo() : nullptr;
}

std::vector<Row*> Catalogue(ITEM_CATEGORY category) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetChallengeShopItemPropertyData(category, true) : std::vector<Row*>{};
}

}  // namespace

void UIPopupChallengeShop::UITabControlBase::Init() {
  if (isInit) return;
  isInit = true;
  if (engine::GameObject* view = Node(transform(), "ui_scrollView")) scrollView = view->GetComponent<engine::UIScrollView>();
}

void UIPopupChallengeShop::UITabControlBase::OnInit() {
  if (!isBuilt) BuildList();
}

// Runs once per page: the flag is set before the work, so a page without ui_scrollView keeps its
// rows but has no listView and does not try again. That is why the other methods test listView and
// not just isBuilt.
void UIPopupChallengeShop::UITabControlBase::BuildList() {
  if (isBuilt) return;
  isBuilt = true;
  rows = BuildRows();
  engine::GameObject* view = Node(transform(), "ui_scrollView");
  if (!view) return;
  listView = std::make_unique<CUIListView>();
  listView->m_scItemList = view;
  listView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/ChallengeShopItem");
  listView->m_AddRowORColumn = 2;
  // Both callbacks read rows through this when called, so the page has to outlive its listView,
  // which it owns.
  listView->OnGetItemCount = [this] { return static_cast<int>(rows.size()); };
  listView->OnUpdateItem = [this](int index, engine::GameObject* item) {
    // The list may ask for an index outside the rows; with 5 rows, -1 and 5 are ignored and the
    // cell is left as it was.
    if (!item || index < 0 || static_cast<size_t>(index) >= rows.size()) return;
    auto* entry = item->GetComponent<UIChallengeShopItem>();
    // The component is added the first time a cell object is seen and found again on reuse.
    if (!entry) entry = item->AddComponent<UIChallengeShopItem>();
    if (auto* drag = item->GetComponent<engine::UIDragScrollView>()) drag->scrollView = scrollView;
    entry->Init(rows[static_cast<size_t>(index)], PopupSetting.get());
  };
  listView->SetItemCount(static_cast<int>(rows.size()));
  listView->Init();
  dragReset_ = StartRoutine(ResetDrag());
}

// Waits one frame after the list is set up before moving the scroll view back to its start.
engine::Routine UIPopupChallengeShop::UITabControlBase::ResetDrag() {
  co_await engine::NextFrame();
  if (scrollView) scrollView->SetDragAmount(0, 0);
}

// A hidden page returns at once and is not built here. The popup therefore activates a page before
// calling this. Entries are updated after the list, so RefreshBtn works on cells already bound to
// their rows.
void UIPopupChallengeShop::UITabControlBase::Refresh() {
  if (!gameObject()->activeInHierarchy()) return;
  if (!isBuilt) BuildList();
  if (listView) listView->Refresh();
  for (UIChallengeShopItem* entry : Entries()) entry->RefreshBtn();
}

// Collects the entries of active cells only; pooled cells that are switched off are skipped.
std::vector<UIChallengeShopItem*> UIPopupChallengeShop::UITabControlBase::Entries() const {
  std::vector<UIChallengeShopItem*> out;
  if (!listView) return out;
  for (const CListViewItem& slot : listView->GetList())
    if (slot.gameObject && slot.gameObject->activeSelf())
      if (auto* entry = slot.gameObject->GetComponent<UIChallengeShopItem>()) out.push_back(entry);
  return out;
}

void UIPopupChallengeShop::UITabControlBase::SetFocus(int index) {
  if (!listView) return;
  listView->SetFocus(index, false, nullptr, true);
  listView->Refresh();
}

engine::Routine UIPopupChallengeShop::UITabControlBase::RespringNextFrame() {
  co_await engine::NextFrame();
  if (listView)
    if (engine::SpringPanel* sp = listView->_sp()) sp->SetEnabled(true);
}

// Ownership is asked through the lambda, so the ordering rules need no access to the player. The
// row's itemid is checked as a farm step.
std::vector<Row*> UIPopupChallengeShop::UITabControlConstruct::BuildRows() {
  UserInfoData* user = Player();
  DataManager* data = DataManager::Instance();
  return challenge_shop::ConstructOrder(Catalogue(ITEM_CATEGORY::BUILDING), Catalogue(ITEM_CATEGORY::POINT),
                                        [&](const Row& r) { return user && data && data->IsFarmStepBuilt(r.itemid, *user); });
}

std::vector<Row*> UIPopupChallengeShop::UITabControlPet::BuildRows() {
  UserInfoData* user = Player();
  return challenge_shop::PetOrder(Catalogue(ITEM_CATEGORY::PET),
                                  [&](const Row& r) { return user && user->userFarm.hasPetsItem(r.itemid); });
}

// Ignores the index it is given and goes to the last row: with 8 rows it focuses index 7. The list
// is built first if needed, because the row count is unknown until then, and the spring is
// switched on again a frame later.
void UIPopupChallengeShop::UITabControlPet::SetFocus(int) {
  if (!isBuilt) BuildList();
  if (!listView || rows.empty()) return;
  listView->SetFocus(static_cast<int>(rows.size()) - 1, false, nullptr, true);
  listView->Refresh();
  StartRoutine(RespringNextFrame());
}

std::vector<Row*> UIPopupChallengeShop::UITabControlItem::BuildRows() {
  UserInfoData* user = Player();
  return challenge_shop::ItemOrder(Catalogue(ITEM_CATEGORY::ITEM), Catalogue(ITEM_CATEGORY::CARD), [&](const Row& r) {
    if (!user) return false;
    // The id range picks the inventory: 1000 and above is looked up as a card deck, 999 and below
    // as a table.
    return r.itemid > 999 ? user->item.IsCardDeckOwn(r.itemid) : user->item.IsTableOwnID(r.itemid);
  });
}

}  // namespace cardstead

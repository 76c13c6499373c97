/*
 * Fills a centring list with the looks handed to Init and keeps the name and condition labels in
 * step with whichever cell is centred. OnAwake finds the nodes and creates the list, Init hooks up
 * its callbacks, and OnStart then runs either the opening or, for an empty notice, the closing
 * routine. Opening fades the labels in, lets the visible cells grow and only then sets opened_,
 * which Go, Close and the back key all wait for. Go and Close both leave through the same Cancel
 * message, Go after pointing the card shop at the centred look.
 */
#include "shop/ui_popup_unlock_noti.h"

#include <algorithm>

#include "app/popup/lobby_bars_handler.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "shop/ui_popup_card_shop.h"
#include "shop/unlock_item.h"
#include "ui/cui_list_view.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_push.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

// Compares by number, so it relies on the enum's order: a kind placed after STRING_EVENT_REWARD
// gets no condition text, while that kind itself still does.
bool EmptyKind(CARD_UNLOCK_KIND kind) { return static_cast<int>(kind) > static_cast<int>(CARD_UNLOCK_KIND::STRING_EVENT_REWARD); }

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CUIListView, and the unique_ptr needs the full type to delete it.
UIPopupUnlockNoti::UIPopupUnlockNoti() = default;
UIPopupUnlockNoti::~UIPopupUnlockNoti() = default;

// Has to run before Init, which uses list_ without testing it.
void UIPopupUnlockNoti::OnAwake() {
  engine::Transform& t = transform();
  name_ = Child<engine::UILabel>(t, "Back/name");
  unlock_ = Child<engine::UILabel>(t, "Back/Unlock");
  go_ = Node(t, "Back/Go");
  close_ = Node(t, "Back/Close");
  engine::Ref<UIPopupUnlockNoti> self(this);
  if (go_) UIButtonEvent::Get(go_.get())->AddClickEvent([self] {
      if (self) self->OnClickGo();
    });
  if (close_) UIButtonEvent::Get(close_.get())->AddClickEvent([self] {
      if (self) self->OnClickClose();
    });
  list_ = std::make_unique<CUIListView>();
  if (engine::GameObject* view = Node(t, "Back/itemObj/ScrollView")) {
    list_->m_scItemList = view;
    scrollView_ = view->GetComponent<engine::UIScrollView>();
  }
  list_->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/UnlockItem");
  // Labels, buttons and touch all start off; Opening turns them on in that order.
  SetLabelsAlpha(0);
  ShowButtons(false);
  SetIsCanTouch(false);
}

void UIPopupUnlockNoti::Init(std::vector<UnlockItemInfo> data) {
  itemList = std::move(data);
  if (itemList.empty()) {
    // Nothing to announce: the opening would wait for cells that never come.
    engine::Log::Warning("unlock notice: opened with no looks; it closes");
    // OnStart reads this flag and starts CloseEmpty instead of Opening.
    closing_ = true;
    return;
  }
  if (scrollView_) scrollView_->disableDragIfFits = itemList.size() == 1;
  // Cards and tables are confirmed through separate calls, so _iscard has to travel with the id.
  for (const UnlockItemInfo& item : itemList)
    item._iscard ? DataManager::ConfirmUnlockItem(item._id) : DataManager::ConfirmUnlockItemTable(item._id);
  // Done before the list node is checked, so the labels and the look that Go opens are set even
  // without a scroll view.
  OnCenter(itemList.front());
  if (!list_->m_scItemList) return;
  engine::Ref<UIPopupUnlockNoti> self(this);
  for (int i = 0; i < list_->m_scItemList->transform().childCount(); ++i)
    if (auto* center = list_->m_scItemList->transform().GetChild(i)->gameObject()->GetComponent<engine::UICenterOnChild>()) {
      center->springStrength = 20;
      // Runs when the list settles on another cell; through OnCenter it also changes what Go will
      // open.
      center->onCenter = [self](engine::GameObject* go) {
        if (!self || !go) return;
        if (auto* cell = go->GetComponent<UnlockItem>()) {
          self->lastCentred = cell;
          self->OnCenter(cell->info);
        }
      };
      center->onFinished = [] {};
    }
  list_->m_ItemPadding = {21, 0};
  list_->OnGetItemCount = [self] { return self ? static_cast<int>(self->itemList.size()) : 0; };
  list_->OnUpdateItem = [self](int index, engine::GameObject* go) {
    // The range test comes before the cast to size_t, where a negative index would turn into a
    // huge one.
    if (!self || !go || index < 0 || index >= static_cast<int>(self->itemList.size())) return;
    auto* cell = go->GetComponent<UnlockItem>();
    // The component is added only if the object lacks it, so a cell that is updated again keeps
    // its UnlockItem and just gets new info.
    if (!cell) cell = go->AddComponent<UnlockItem>();
    if (auto* drag = go->GetComponent<engine::UIDragScrollView>()) drag->scrollView = self->scrollView_;
    cell->Init(self->itemList[static_cast<size_t>(index)], self.get(), nullptr);
  };
  // Count and Init come last, once the padding and both callbacks are in place.
  list_->SetItemCount(static_cast<int>(itemList.size()));
  list_->Init();
}

void UIPopupUnlockNoti::OnStart() {
  if (closing_ || itemList.empty()) {
    StartRoutine(CloseEmpty());
    return;
  }
  list_->SetFocusOnCenter(0);
  OnCenter(itemList.front());
  StartRoutine(Opening());
}

// The frame's tween and Opening run independently. If the tween ends first, this leaves touch off
// and Opening grants it later; if Opening was first, touch stays on.
void UIPopupUnlockNoti::OnOpenComplete() {
  // The frame's tween ends before the cells have grown: touch waits for the opening.
  SetIsCanTouch(opened_);
}

engine::Routine UIPopupUnlockNoti::CloseEmpty() {
  // Closes once the frame can answer; its opening tween refuses a close.
  co_await engine::NextFrame();
  while (IsPopupTweening()) co_await engine::NextFrame();
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

engine::Routine UIPopupUnlockNoti::Opening() {
  float shown = 0;
  while (shown < 1) {
    // Twice the frame time makes the fade last half a second, about 30 frames at 60 per second.
    // The last step can overshoot, say to 1.02, hence the clamp.
    shown += engine::Time::deltaTime() * 2;
    SetLabelsAlpha(std::clamp(shown, 0.f, 1.f));
    co_await engine::NextFrame();
  }
  SetLabelsAlpha(1);
  engine::Ref<UIPopupUnlockNoti> self(this);
  for (const CListViewItem& slot : list_->GetList()) {
    if (!slot.gameObject || !slot.gameObject->activeSelf()) continue;
    auto* cell = slot.gameObject->GetComponent<UnlockItem>();
    if (!cell) continue;
    // Counted before the cell's routine starts, and matched by currentUpIndex when it ends. With
    // three active cells the wait below lasts until three callbacks have come; with none it is
    // over at once.
    ++scaleUpIndex;
    cell->StartRoutine(cell->StartScaleUp([self] {
      if (self) ++self->currentUpIndex;
    }, slot.m_Index == 0));
  }
  while (currentUpIndex < scaleUpIndex) co_await engine::NextFrame();
  ShowButtons(true);
  opened_ = true;
  SetIsCanTouch(true);
}

void UIPopupUnlockNoti::SetLabelsAlpha(float a) {
  if (name_) name_->SetAlpha(a);
  if (unlock_) unlock_->SetAlpha(a);
}

void UIPopupUnlockNoti::ShowButtons(bool on) {
  if (go_) go_->SetActive(on);
  if (close_) close_->SetActive(on);
}

// An id without a name gives an empty string, so the label is blanked rather than keeping the
// previous look's name.
std::string UIPopupUnlockNoti::NameOf(UnlockItemInfo item) {
  DataManager* d = DataManager::Instance();
  if (!d) return "";
  return (item._iscard ? d->GetCardName(item._id) : d->GetTableName(item._id)).value_or("");
}

std::string UIPopupUnlockNoti::UnlockTextOf(UnlockItemInfo item) {
  DataManager* d = DataManager::Instance();
  if (!d) return "";
  if (item._iscard) {
    const ExportCardProperty* p = d->GetCardProperty(item._id);
    return p ? GetCardUnlockText(*p) : "";
  }
  const ExportTableProperty* p = d->GetTableProperty(item._id);
  return p ? GetTableUnlockText(*p) : "";
}

std::string UIPopupUnlockNoti::GetCardUnlockText(const ExportCardProperty& property) {
  DataManager* d = DataManager::Instance();
  if (!d || EmptyKind(property.unlockkind)) return "";
  return d->GetCardUnlockDesc(property.id);
}

std::string UIPopupUnlockNoti::GetTableUnlockText(const ExportTableProperty& property) {
  DataManager* d = DataManager::Instance();
  if (!d || EmptyKind(property.unlockkind)) return "";
  return d->GetTableUnlockDesc(property.id);
}

void UIPopupUnlockNoti::OnCenter(UnlockItemInfo item) {
  currentSelectItem = item;
  if (name_) name_->SetText(NameOf(item));
  if (unlock_) unlock_->SetText(UnlockTextOf(item));
}

// Reuses a card shop that is already open and opens one only otherwise. The notice closes in
// either case, even if no shop could be opened.
void UIPopupUnlockNoti::OnClickGo() {
  if (!Touchable()) return;
  PlaySoundBtnClick();
  if (UIPopupCardShop* shop = UIPopupCardShop::Current()) {
    shop->OpenUnlockItem(currentSelectItem);
  } else if (auto* opened = UIPopupCardShop::Open([] {
               if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) bars->TopBtnParentChange(nullptr, false);
             })) {
    opened->OpenUnlockItem(currentSelectItem);
  }
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

void UIPopupUnlockNoti::OnClickClose() {
  if (!Touchable()) return;
  PlaySoundBtnClick();
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

// Until the opening is done the key is answered with true and the base class is not asked, so it
// cannot close the notice halfway.
bool UIPopupUnlockNoti::OnKeyBack() {
  if (!Touchable()) return true;
  return UIPopupBase::OnKeyBack();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupUnlockNoti>("UIPopupUnlockNoti").Inherits<UIPopupBase>());

}  // namespace cardstead

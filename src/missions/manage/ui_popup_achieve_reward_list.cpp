/*
 * Shows the achievement reward table as a scrolling list in a popup. OnAwake sorts the table,
 * hides the template item and sets up a list view that asks for its row count and contents through
 * two callbacks; OnStart then resets that view. Each row object gets a UIAchieveLevelRewardItem,
 * whose SetData finds its widgets on first use and fills them from the table entry.
 */
#include "missions/manage/ui_popup_achieve_reward_list.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "missions/manage/manage_basics.h"
#include "missions/manage/ui_tab_control_achieve.h"
#include "ui/child_find.h"

namespace cardstead {

namespace {

// The same two shades as the mission rows' backgrounds but in the opposite order, so row 0 starts
// with the lighter one.
const std::array<engine::Color, 2> kRewardListRowColors = {manage_parts::Rgb(249, 245, 231), manage_parts::Rgb(244, 240, 225)};

}  // namespace

void UIPopupAchieveRewardList::OnAwake() {
  if (DataManager* data = DataManager::Instance()) {
    // Points at DataManager's own table, so the sort below reorders it for every other reader, and
    // the popup must not free it.
    rewardList = &data->exportAchieveRewardList;
    std::stable_sort(rewardList->begin(), rewardList->end(),
                     [](const ExportAchieveReward& a, const ExportAchieveReward& b) { return a.rid < b.rid; });
  }
  engine::Transform& t = transform();
  scroll = Child<engine::UIScrollView>(t, "ui_anchor/ui_scrollview");
  if (engine::GameObject* item = Node(t, "ui_anchor/ui_item")) item->SetActive(false);
  manage_parts::Bind(Node(t, "ui_bg/btn_close"), this, &UIPopupAchieveRewardList::OnPopupCancel);
  SetOnClickBackground([self = engine::Ref<UIPopupAchieveRewardList>(this)] {
    if (self) self->OnPopupCancel();
  });
  // Without a scroll view no list is built, which is why OnStart checks listView.
  if (!scroll) return;
  listView = std::make_unique<CUIListView>();
  listView->m_scItemList = scroll->gameObject();
  listView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/AchieveLevelRewardItem");
  listView->m_AddRowORColumn = 3;
  // The callbacks hold a Ref instead of a bare this, so once the popup is gone they report 0 items
  // and fill nothing.
  engine::Ref<UIPopupAchieveRewardList> self(this);
  listView->OnGetItemCount = [self] {
    return self && self->rewardList ? static_cast<int>(self->rewardList->size()) : 0;
  };
  listView->OnUpdateItem = [self](int index, engine::GameObject* go) {
    if (!self || !go || !self->rewardList || index < 0 || static_cast<size_t>(index) >= self->rewardList->size()) return;
    auto* row = go->GetComponent<UIAchieveLevelRewardItem>();
    // Added only when the object has none, so filling the same object again reuses the row and the
    // widgets it has found.
    if (!row) row = go->AddComponent<UIAchieveLevelRewardItem>();
    row->SetData((*self->rewardList)[static_cast<size_t>(index)], index);
  };
  listView->SetItemCount(rewardList ? static_cast<int>(rewardList->size()) : 0);
  listView->Init();
}

void UIPopupAchieveRewardList::OnStart() {
  if (listView) listView->Reset();
}

// The close button and the background tap both end here, so each gives the click sound before the
// base class cancels.
void UIPopupAchieveRewardList::OnPopupCancel() {
  PlaySoundBtnClick();
  UIPopupBase::OnPopupCancel();
}

void UIPopupAchieveRewardList::OnDestroy() {
  // The list view goes before the base class tears down the popup.
  listView.reset();
  UIPopupBase::OnDestroy();
}

void UIPopupAchieveRewardList::UIAchieveLevelRewardItem::Find() {
  if (found_) return;
  found_ = true;
  engine::Transform& t = transform();
  bg = Child<engine::UISprite>(t, "bg");
  item = Child<engine::UISprite>(t, "item");
  value = Child<engine::UILabel>(t, "value");
  nameLabel = Child<engine::UILabel>(t, "name");
  lv = Child<engine::UIWidget>(t, "lv");
  cardTex = Child<engine::UIWidget>(t, "cardTex");
}

void UIPopupAchieveRewardList::UIAchieveLevelRewardItem::SetData(const ExportAchieveReward& row, int index) {
  Find();
  if (bg) bg->color = kRewardListRowColors[static_cast<size_t>(index % 2)];
  // Numbered by position, whatever the row's id.
  if (value) value->SetText(std::to_string(index + 1));
  gameObject()->SetActive(true);
  if (lv) lv->ResetAndUpdateAnchors();
  // The name comes back from the call that is handed the icon and picture widgets, so the label is
  // set after it.
  const std::string name = ShowAchieveReward(row, item.get(), cardTex.get(), gameObject(), art);
  if (nameLabel) nameLabel->SetText(name);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupAchieveRewardList>("UIPopupAchieveRewardList").Inherits<UIPopupBase>());
// Registered under its bare name, although the class is nested in the popup.
CARDSTEAD_REGISTER(engine::Register<UIPopupAchieveRewardList::UIAchieveLevelRewardItem>("UIAchieveLevelRewardItem"));

}  // namespace cardstead

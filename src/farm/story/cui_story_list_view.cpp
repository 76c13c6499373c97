/*
 * Shows entries of unequal height with a fixed set of slots that are refilled and moved from one
 * end to the other as the view scrolls. Init hooks the panel and the bar, makes the slots and
 * measures the content; OnStart then lays the slots out and lets OnMove work. A clip move recycles
 * slots and updates the bar, while a bar change moves the view through SetPositionValue. The slots
 * in m_listItem stay in screen order, top to bottom.
 */
#include "farm/story/cui_story_list_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "farm/story/ui_story_obj.h"

namespace cardstead {

namespace {
float ViewHeight(const engine::UIPanel* panel) { return panel ? panel->finalClipRegion().height : 0.0f; }
}  // namespace

// Callbacks hold a weak_ptr to this cell, not the raw pointer. The destructor resets it, so a
// callback still stored in the scroll bar fails its lock and does nothing.
CUIStoryListView::CUIStoryListView() : self_(std::make_shared<CUIStoryListView*>(this)) {}

CUIStoryListView::~CUIStoryListView() {
  Unhook();
  self_.reset();
}

void CUIStoryListView::Unhook() {
  if (hookedPanel_ && clipListener_ >= 0) hookedPanel_->RemoveClipMoveListener(clipListener_);
  hookedPanel_.Reset();
  clipListener_ = -1;
}

float CUIStoryListView::HeightOf(engine::GameObject* entry) {
  const engine::UIBounds b = LocalWidgetBounds(entry);
  return b.empty ? 0.0f : b.height();
}

void CUIStoryListView::Clear() {
  for (CStoryListViewItem& slot : m_listItem)
    if (engine::GameObject* go = slot.gameObject.get()) engine::Destroy(go);
  m_listItem.clear();
}

void CUIStoryListView::Init() {
  Clear();
  if (!m_scItemList || !m_pfItem) return;
  m_ScrollView = m_scItemList->GetComponent<engine::UIScrollView>();
  m_Panel = _scrollPanel = m_scItemList->GetComponent<engine::UIPanel>();
  if (!m_ScrollView || !m_Panel) {
    engine::Log::Warning("story list: '" + m_scItemList->name() + "' has no scroll view with a panel");
    return;
  }
  Unhook();
  std::weak_ptr<CUIStoryListView*> weak = self_;
  hookedPanel_ = m_Panel;
  clipListener_ = m_Panel->AddClipMoveListener([weak](engine::UIPanel&) {
    if (auto self = weak.lock()) (*self)->OnMove();
  });
  // Nothing takes the bar's callback out again, so hookedBar_ remembers the bar and a second Init
  // does not push a duplicate.
  if (m_Scrollbar && !(hookedBar_ == m_Scrollbar)) {
    hookedBar_ = m_Scrollbar;
    m_Scrollbar->onChange.push_back([weak] {
      if (auto self = weak.lock()) (*self)->OnChangeScrollBar();
    });
  }
  for (int i = 0; i < m_MaxItemCount; ++i) {
    engine::GameObject* go = engine::Instantiate(*m_pfItem, m_scItemList.get());
    if (!go) return;
    go->SetActive(true);
    CStoryListViewItem slot;
    slot.m_Index = i;
    slot.gameObject = go;
    slot.m_storyObj = go->GetComponent<UIStoryObj>();
    if (!slot.m_storyObj) slot.m_storyObj = go->AddComponent<UIStoryObj>();
    m_listItem.push_back(slot);
  }
  // The y of the content's top edge at rest, from the panel's centre: 300 for a 600 high view
  // without padding.
  m_InitBound = (ViewHeight(m_Panel.get()) - m_ItemPadding) * 0.5f;
  m_contentSize = GetTotalItemSize();
}

// The entries are drawn in turn into the first slot and measured there, then that slot gets its
// own entry back. Heights 100, 200 and 150 with a space of 30 add up to 540, less the last space
// 510.
float CUIStoryListView::GetTotalItemSize() {
  if (m_listItem.empty()) return 0;
  CStoryListViewItem& first = m_listItem.front();
  const int kept = first.m_Index, n = ItemCount();
  float sum = 0;
  for (int i = 0; i < n; ++i) {
    if (OnUpdateItem) OnUpdateItem(i, first.gameObject.get());
    sum += HeightOf(first.gameObject.get()) + m_itemSpace;
  }
  if (OnUpdateItem && kept < n) OnUpdateItem(kept, first.gameObject.get());
  // n entries have n - 1 gaps between them.
  return n > 0 ? sum - m_itemSpace : 0.0f;
}

float CUIStoryListView::GetMaxHeight() const { return m_contentSize + ViewHeight(m_Panel.get()); }

void CUIStoryListView::OnStart() {
  if (m_contentSize < ViewHeight(_scrollPanel.get())) {
    if (m_ScrollView) m_ScrollView->SetEnabled(false);
    if (m_Scrollbar) m_Scrollbar->gameObject()->SetActive(false);
  }
  Reset();
  UpdateScrollBars();
  OnChangeScrollBar();
  // Set last, so clip moves caused by the first layout do not recycle slots that are still being
  // placed.
  startUpdate = true;
}

void CUIStoryListView::Fill(CStoryListViewItem& slot, int index) {
  slot.m_Index = index;
  engine::GameObject* go = slot.gameObject.get();
  if (!go) return;
  go->SetName(std::to_string(index));
  go->SetActive(true);
  if (OnUpdateItem) OnUpdateItem(index, go);
}

// Lays the entries downwards from the view's top edge. With a 600 high view and a space of 30, an
// entry 100 high is centred at y 250 and the next one starts at 170.
void CUIStoryListView::Reset() {
  if (!m_ScrollView) return;
  float cursor = ViewHeight(_scrollPanel.get()) * 0.5f;
  const int n = ItemCount();
  int k = 0;
  for (CStoryListViewItem& slot : m_listItem) {
    engine::GameObject* go = slot.gameObject.get();
    if (!go) continue;
    slot.m_Index = k;
    go->SetName(std::to_string(k));
    if (k >= n) {
      go->SetActive(false);
      continue;
    }
    Fill(slot, k);
    const float h = HeightOf(go);
    go->transform().SetLocalPosition({0, cursor - h / 2, 0});
    ++k;
    cursor -= h + m_itemSpace;
  }
  m_ScrollView->ResetPosition();
  if (ViewHeight(m_Panel.get()) > m_contentSize)
    m_ScrollView->SetDragAmount(m_ItemPadding, m_ItemPadding / std::max(ViewHeight(m_Panel.get()), 1.0f), false);
}

// The line lies 0.8 of the view height from the centre, past the visible edge at 0.5. For a 600
// high view centred on 0 the slot's bottom edge must be above 480.
bool CUIStoryListView::OutAtTop(const CStoryListViewItem& slot) const {
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  const float y = slot.gameObject->transform().localPosition().y, h = HeightOf(slot.gameObject.get());
  return 0.8f * clip.height < y - h / 2 - clip.y;
}

bool CUIStoryListView::OutAtBottom(const CStoryListViewItem& slot) const {
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  const float y = slot.gameObject->transform().localPosition().y, h = HeightOf(slot.gameObject.get());
  return -0.8f * clip.height > y + h / 2 - clip.y;
}

bool CUIStoryListView::NeedsBelow() const {
  const CStoryListViewItem& last = m_listItem.back();
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  const float y = last.gameObject->transform().localPosition().y, h = HeightOf(last.gameObject.get());
  return y - h / 2 > clip.y - 0.8f * clip.height;
}

bool CUIStoryListView::NeedsAbove() const {
  const CStoryListViewItem& first = m_listItem.front();
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  const float y = first.gameObject->transform().localPosition().y, h = HeightOf(first.gameObject.get());
  return y + h / 2 < clip.y + 0.8f * clip.height;
}

void CUIStoryListView::OnMove() {
  if (!startUpdate || !m_Panel || !m_ScrollView || m_listItem.size() < 2) return;
  if (m_scItemList->transform().localPosition().x != 0) return;
  const int n = ItemCount();
  // A slot moves to the other end only while that end needs an entry: with tall entries the
  // slots reach past both recycle lines, and moving one would send the other straight back.
  while (m_listItem.front().gameObject && OutAtTop(m_listItem.front()) && NeedsBelow()) {
    CStoryListViewItem slot = m_listItem.front();
    // Slots hold consecutive entries, so the front index plus the slot count is the entry after
    // the last one: 0 to 14 are followed by 0 + 15.
    const int index = slot.m_Index + m_MaxItemCount;
    if (index >= n) break;
    const CStoryListViewItem& last = m_listItem.back();
    const float lastY = last.gameObject->transform().localPosition().y, lastH = HeightOf(last.gameObject.get());
    // Filled before it is measured, since the height depends on the new entry. A last entry at y
    // -400 and 200 high, with a space of 30 and a new height of 100, gives -400 - 130 - 50 = -580.
    Fill(slot, index);
    const float h = HeightOf(slot.gameObject.get());
    const engine::Vector3 p = slot.gameObject->transform().localPosition();
    slot.gameObject->transform().SetLocalPosition({p.x, lastY - (lastH / 2 + m_itemSpace) - h / 2, p.z});
    m_listItem.pop_front();
    m_listItem.push_back(slot);
    m_ScrollView->InvalidateBounds();
  }
  while (m_listItem.back().gameObject && OutAtBottom(m_listItem.back()) && NeedsAbove()) {
    CStoryListViewItem slot = m_listItem.back();
    // The index is read back from the object's name, so names must stay the plain numbers that
    // Fill and Reset write; std::stoi throws on text that does not start with a number.
    const int index = std::stoi(slot.gameObject->name()) - m_MaxItemCount;
    if (index < 0 || index >= n) break;
    const CStoryListViewItem& first = m_listItem.front();
    const float firstY = first.gameObject->transform().localPosition().y, firstH = HeightOf(first.gameObject.get());
    Fill(slot, index);
    const float h = HeightOf(slot.gameObject.get());
    const engine::Vector3 p = slot.gameObject->transform().localPosition();
    slot.gameObject->transform().SetLocalPosition({p.x, firstY + (firstH / 2 + m_itemSpace) + h / 2, p.z});
    m_listItem.pop_back();
    m_listItem.push_front(slot);
    m_ScrollView->InvalidateBounds();
  }
  UpdateScrollBars();
}

void CUIStoryListView::UpdateScrollBars() {
  if (!m_Scrollbar || !m_ScrollView || !m_Panel) return;
  const engine::UIBounds bounds = m_ScrollView->bounds();
  if (bounds.empty || bounds.height() <= 0) return;
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  float v = std::nearbyint(clip.height);
  v = std::nearbyint(static_cast<float>(static_cast<int>(v) & ~1) * 0.5f);
  if (m_Panel->clips()) v -= m_Panel->clipSoftness.y;
  const float V = 2 * v, S = m_contentSize, cy = clip.y;
  // The content lengths hidden under and over the view. With S 2000, v 300, m_InitBound 300 and
  // clip.y -700 both are 700, so a and b are 0.35, p is 0.7 and the value is 0.5. The top gives 0
  // and the bottom 1.
  const float below = (cy - v) - (m_InitBound - S), above = m_InitBound - (cy + v);
  float a, b, p;
  if (S > V) {
    a = std::clamp(below / S, 0.0f, 1.0f);
    b = std::clamp(above / S, 0.0f, 1.0f);
    p = a + b;
  } else {
    a = S > 0 ? std::clamp(-below / S, 0.0f, 1.0f) : 0.0f;
    b = S > 0 ? std::clamp(-above / S, 0.0f, 1.0f) : 0.0f;
    p = a + b;
    if (S > 0) p = std::clamp(a / S, 0.0f, 1.0f) + std::clamp(b / S, 0.0f, 1.0f);
  }
  const float value = p > 0.001f ? 1 - a / p : 0.0f;
  // Stored before the bar is set, so when the bar hands the same value back SetPositionValue
  // returns at its equality test instead of moving the view.
  m_ScrollbarValue = value;
  m_Scrollbar->barSize = std::max(0.65f - p, 0.05f);
  m_Scrollbar->SetValue(value, true);
}

void CUIStoryListView::SetPositionValue(float value, bool force) {
  if (!m_ScrollView || !m_Panel) return;
  if (value == m_ScrollbarValue && !force) return;
  m_ScrollbarValue = std::clamp(value, 0.0f, 1.0f);
  float V = m_Panel->finalClipRegion().height;
  if (m_Panel->clips()) V -= 2 * m_Panel->clipSoftness.y;
  const float target = (m_contentSize - V) * m_ScrollbarValue;
  // clipOffset.y is minus the distance already scrolled, so the sum is the step still to go.
  // Content 2000, visible 600 and value 0.5 give a target of 700; from an offset of -500 the move
  // is 200.
  m_ScrollView->MoveRelative({0, m_Panel->clipOffset.y + target, 0});
}

void CUIStoryListView::OnChangeScrollBar() {
  if (m_Scrollbar) SetPositionValue(m_Scrollbar->value(), false);
}

}  // namespace cardstead

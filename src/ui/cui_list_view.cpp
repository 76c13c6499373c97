/*
 * Shows a long list through a small pool of slot objects, giving slots that scroll off one edge a
 * new index at the other. Init measures the first slot, works out the grid and its bounds, hooks
 * the panel and the scroll bar, then has Reset place and fill the slots. After that, clip movement
 * drives OnMove, which recycles lines and updates the bar, while a change of the bar scrolls the
 * panel through SetPositionValue. m_listItem stays in index order, lowest at the front, and
 * recycling depends on that.
 */
#include "ui/cui_list_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/physics/colliders.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace cardstead {

using engine::Vector2;
using engine::Vector3;

namespace {

// Nearest integer, halves to the even neighbour (3.5 -> 4, 2.5 -> 2).
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// The collider's size wins over the widget's. With neither, the result is zero, and Init gives up
// unless padding makes the pitch positive.
Vector2 ItemSizeOf(engine::GameObject* slot) {
  if (auto* box = slot->GetComponent<engine::BoxCollider2D>()) return box->size();
  if (auto* widget = slot->GetComponent<engine::UIWidget>()) return widget->localSize();
  return {};
}

// Waits until the spring is within 100 units of its target along x, then centres the slot
// showing the item (or the nearest one when the list has moved on), which fires the callback.
engine::Routine CenterWatch(std::weak_ptr<CUIListView*> list, int index, engine::Ref<engine::SpringPanel> spring,
                            engine::Ref<engine::UICenterOnChild> center, float startX, float targetX) {
  // The side is fixed at the start, so an overshoot also ends the wait: from 0 to -500 it ends at
  // -400 or beyond. In a vertical list both x values are equal, and the slot is centred without
  // waiting.
  const bool right = targetX > startX;
  while (spring && (right ? targetX - spring->transform().localPosition().x > 100
                          : spring->transform().localPosition().x - targetX > 100))
    co_await engine::NextFrame();
  // Both the centring component and the list may have gone during the wait, so each is checked
  // before use.
  if (!center) co_return;
  auto self = list.lock();
  engine::GameObject* slot = self ? (*self)->GetItem(index) : nullptr;
  if (slot) center->CenterOn(&slot->transform());
  else center->Recenter();
}

}  // namespace

CUIListView::CUIListView() : self_(std::make_shared<CUIListView*>(this)) {}

// The scroll bar's listener stays in its onChange list; it does nothing once self_ has been
// released.
CUIListView::~CUIListView() {
  if (_onCenterProc) _onCenterProc.Stop();
  Unhook();
}

// Init calls this too, so running it again does not leave two clip listeners on the panel.
void CUIListView::Unhook() {
  if (hookedPanel_ && clipListener_ >= 0) hookedPanel_->RemoveClipMoveListener(clipListener_);
  hookedPanel_.Reset();
  clipListener_ = -1;
}

// The size test holds only after Init has measured a slot, which makes the methods that check this
// do nothing before then or after a failed measurement.
bool CUIListView::ready() const { return m_Panel && m_ScrollView && content_ && m_TotalItemSize.x > 0; }

void CUIListView::Init() {
  Clear();
  if (!m_scItemList || !m_pfItem) return;
  m_ScrollView = m_scItemList->GetComponent<engine::UIScrollView>();
  m_Panel = _scrollPanel = m_scItemList->GetComponent<engine::UIPanel>();
  if (!m_ScrollView || !m_Panel) {
    engine::Log::Warning("list view: '" + m_scItemList->name() + "' has no scroll view with a panel");
    return;
  }
  _centerOnChild.Reset();
  content_ = m_scItemList.get();
  engine::Transform& listTransform = m_scItemList->transform();
  for (int i = 0; i < listTransform.childCount(); ++i)
    if (auto* center = listTransform.GetChild(i)->gameObject()->GetComponent<engine::UICenterOnChild>()) {
      _centerOnChild = center;
      content_ = center->gameObject();
      break;
    }

  Unhook();
  std::weak_ptr<CUIListView*> weak = self_;
  hookedPanel_ = m_Panel;
  clipListener_ = m_Panel->AddClipMoveListener([weak](engine::UIPanel&) {
    if (auto self = weak.lock()) (*self)->OnMove();
  });
  // Bar listeners are not removed, so remembering the hooked bar keeps a second Init from adding
  // another one.
  if (m_Scrollbar && !(hookedBar_ == m_Scrollbar)) {
    hookedBar_ = m_Scrollbar;
    m_Scrollbar->onChange.push_back([weak] {
      if (auto self = weak.lock()) (*self)->OnChangeScrollBar();
    });
  }

  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  const float W = clip.width, H = clip.height;
  // The first slot is made now to read the item size from it; it becomes slot 0.
  engine::GameObject* first = engine::Instantiate(*m_pfItem, content_.get());
  if (!first) return;
  m_ItemSize = ItemSizeOf(first);
  // Pitch from one slot to the next: the item plus its padding.
  const float tw = m_ItemSize.x + m_ItemPadding.x, th = m_ItemSize.y + m_ItemPadding.y;
  m_TotalItemSize = {tw, th, 0};
  if (tw <= 0 || th <= 0) {
    engine::Log::Warning("list view: the item of '" + m_scItemList->name() + "' has no size");
    m_TotalItemSize = {};
    engine::DestroyImmediate(first);
    return;
  }

  // A 400 by 950 view with a pitch of 160 by 200 gives 2.5 and 4.75, so 2 columns and 5 rows. A
  // vertical list then adds 2 spare rows, for a pool of 7 * 2 = 14 slots.
  int columns = RoundEven(W / tw), rows = RoundEven(H / th);
  m_MaxItemCountInView = columns * rows;
  m_InitPosition = {};
  switch (m_ScrollView->movement) {
    case engine::UIScrollView::Movement::Vertical:
      m_bHorizontal = false;
      rows += m_AddRowORColumn;
      m_InitPosition = {-tw * static_cast<float>(columns - 1) / 2, H / 2 - th / 2, 0};
      // The y of slot 0's top edge, from which focus and scroll bar positions are measured. With H
      // 950, pitch 200 and padding 20, the slot's centre is at 375 and its 180 high item reaches
      // up to 465.
      m_InitBound = (H - m_ItemPadding.y) / 2;
      break;
    case engine::UIScrollView::Movement::Horizontal:
      m_bHorizontal = true;
      columns += m_AddRowORColumn;
      m_InitPosition = {tw / 2 - W / 2, th * static_cast<float>(rows - 1) / 2, 0};
      m_InitBound = -(W + m_ItemPadding.x) / 2;
      break;
    case engine::UIScrollView::Movement::Unrestricted: break;
  }
  m_rowCount = rows;
  m_columnCount = columns;
  // OnMove shifts a slot by the length of rows * columns slots but its index by this count, so a
  // count given through SetItemCount has to equal that product for position and index to agree.
  if (m_MaxItemCount == 0) m_MaxItemCount = rows * columns;
  m_ExtentX2 = tw * static_cast<float>(columns);
  m_ExtentY2 = th * static_cast<float>(rows);
  m_ExtentX = m_ExtentX2 / 2;
  m_ExtentY = m_ExtentY2 / 2;

  for (int i = 0; i < m_MaxItemCount; ++i) {
    engine::GameObject* slot = i == 0 ? first : engine::Instantiate(*m_pfItem, content_.get());
    if (!slot) break;
    m_listItem.push_back({i, slot});
  }
  // The count is 0 when the view rounds to no rows or columns; the measuring slot then belongs to
  // no list and must go.
  if (m_listItem.empty()) engine::DestroyImmediate(first);

  Reset();
  // Distance from the view's centre to the centre of an item flush with the start edge;
  // SetFocusOnCenter uses it.
  _baseCenterPos = m_bHorizontal ? (W - m_ItemSize.x) / 2 : (H - m_ItemSize.y) / 2;
  UpdateScrollBars();
  auto* spring = m_scItemList->GetComponent<engine::SpringPanel>();
  if (!spring) {
    spring = m_scItemList->AddComponent<engine::SpringPanel>();
    spring->target = m_scItemList->transform().localPosition();
    spring->SetEnabled(false);  // a fresh spring would pull the panel to its default target
  }
  sp_ = spring;
}

// A slot without an item is hidden but keeps its index, so it still holds its place in the line
// when lines are recycled.
void CUIListView::Fill(CListViewItem& item, int count) {
  engine::GameObject* go = item.gameObject.get();
  if (!go) return;
  go->SetName(std::to_string(item.m_Index));
  if (item.m_Index >= 0 && item.m_Index < count) {
    go->SetActive(true);
    if (OnUpdateItem) OnUpdateItem(item.m_Index, go);
  } else {
    go->SetActive(false);
  }
}

// Restarts the list at item 0. The slots are placed before the panel is moved back, because that
// move can run OnMove, which reads their positions.
void CUIListView::Reset() {
  if (!ready()) return;
  const int count = ItemCount();
  int i = 0;
  for (CListViewItem& item : m_listItem) {
    item.m_Index = i;
    Fill(item, count);
    int row, column;
    // A horizontal list fills column by column: with 3 rows, item 7 goes to column 2, row 1. A
    // vertical one fills row by row.
    if (m_bHorizontal) {
      column = i / std::max(m_rowCount, 1);
      row = i % std::max(m_rowCount, 1);
    } else {
      row = i / std::max(m_columnCount, 1);
      column = i % std::max(m_columnCount, 1);
    }
    if (item.gameObject)
      item.gameObject->transform().SetLocalPosition({m_InitPosition.x + m_TotalItemSize.x * static_cast<float>(column),
                                                     m_InitPosition.y - m_TotalItemSize.y * static_cast<float>(row), 0});
    ++i;
  }

  // Back to the start: unscrolled, with no clip offset.
  m_ScrollView->StopMomentum();
  // An active spring would go on pulling the panel after it has been put back.
  if (sp_) sp_->SetEnabled(false);
  const Vector3 back(m_Panel->clipOffset);
  if (back.magnitude() > 1e-4f) m_ScrollView->MoveRelative(back);
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  const float contents = GetContentsSize();
  if (m_bHorizontal && contents < clip.width) m_ScrollView->SetDragAmount(m_ItemPadding.x / clip.width, 0);
  else if (!m_bHorizontal && contents < clip.height) m_ScrollView->SetDragAmount(0, m_ItemPadding.y / clip.height);
}

// Adds the offset of the centring object when it is the slots' parent, so the result can be
// compared with the clip region.
Vector3 CUIListView::SlotPosition(const CListViewItem& item) const {
  Vector3 p = item.gameObject ? item.gameObject->transform().localPosition() : Vector3{};
  if (content_ && content_.get() != m_scItemList.get()) p = p + content_->transform().localPosition();
  return p;
}

void CUIListView::MoveSlot(CListViewItem& item, Vector3 delta) {
  if (!item.gameObject) return;
  engine::Transform& t = item.gameObject->transform();
  t.SetLocalPosition(t.localPosition() + delta);
}

void CUIListView::OnMove() {
  if (ready() && !m_listItem.empty()) {
    const engine::UIClipRegion clip = m_Panel->finalClipRegion();
    const float cx = clip.x, cy = clip.y;
    const int count = ItemCount();
    // Forward: whole lines leave the start edge and come in at the end with higher indices.
    const int lineLength = m_bHorizontal ? m_rowCount : m_columnCount;
    // y grows upwards, so moving forward in a vertical list means moving down.
    const Vector3 forwardStep = m_bHorizontal ? Vector3(m_ExtentX2, 0, 0) : Vector3(0, -m_ExtentY2, 0);
    auto frontOut = [&] {
      const Vector3 p = SlotPosition(m_listItem.front());
      return m_bHorizontal ? p.x - cx < -m_ExtentX : m_ExtentY < p.y - cy;
    };
    auto backOut = [&] {
      const Vector3 p = SlotPosition(m_listItem.back());
      return m_bHorizontal ? m_ExtentX < p.x - cx : p.y - cy < -m_ExtentY;
    };
    bool stop = false;
    // With 7 rows of pitch 200, a line leaves once its centre is over 700 above the view's centre.
    // It then moves down 1400, and in a pool of 14 its slots 0 and 1 become 14 and 15.
    while (!stop && frontOut()) {
      for (int k = 0; k < lineLength; ++k) {
        CListViewItem& item = m_listItem.front();
        const int next = item.m_Index + m_MaxItemCount;
        // Only the first slot of a line is tested against the count. With 15 items, slot 14 is
        // shown and slot 15 moves along hidden, so lines stay whole.
        if (k == 0 && next >= count) {
          stop = true;
          break;
        }
        item.m_Index = next;
        MoveSlot(item, forwardStep);
        Fill(item, count);
        // Splicing relinks the node without copying it and keeps the list in index order.
        m_listItem.splice(m_listItem.end(), m_listItem, m_listItem.begin());
      }
      m_ScrollView->InvalidateBounds();
    }
    // Back: lines leave the end edge and come in at the start with lower indices.
    stop = false;
    while (!stop && backOut()) {
      for (int k = 0; k < lineLength; ++k) {
        CListViewItem& item = m_listItem.back();
        const int previous = item.m_Index - m_MaxItemCount;
        // Slots come from the highest index down, so 15 and 14 return as 1 and 0. From index 13
        // the result is -1: the first line is already in place. The upper test stops the loop when
        // the item count has shrunk.
        if (previous < 0 || previous >= count) {
          stop = true;
          break;
        }
        item.m_Index = previous;
        MoveSlot(item, Vector3{} - forwardStep);
        Fill(item, count);
        m_listItem.splice(m_listItem.begin(), m_listItem, std::prev(m_listItem.end()));
      }
      m_ScrollView->InvalidateBounds();
    }
  }
  UpdateScrollBars();
}

// A partly filled line counts as a whole one: 15 items in 2 columns make 8 lines, and 8 * 200 - 20
// = 1580. The vertical form drops the padding after the last line, so an empty list gives a
// negative size.
float CUIListView::ContentsSize(int count) const {
  if (m_bHorizontal)
    return std::ceil(static_cast<float>(count) / static_cast<float>(std::max(m_rowCount, 1))) * m_TotalItemSize.x;
  return std::ceil(static_cast<float>(count) / static_cast<float>(std::max(m_columnCount, 1))) * m_TotalItemSize.y -
         m_ItemPadding.y;
}

// Refills the slots where they stand, so the scroll position and indices survive, unlike in Reset.
// The start bound is worked out again from the current view size.
void CUIListView::Refresh() {
  if (!ready()) return;
  const int count = ItemCount();
  for (CListViewItem& item : m_listItem) {
    if (!item.gameObject) continue;
    if (item.m_Index < count) {
      item.gameObject->SetActive(true);
      if (OnUpdateItem) OnUpdateItem(item.m_Index, item.gameObject.get());
    } else {
      item.gameObject->SetActive(false);
    }
  }
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  if (m_bHorizontal) {
    const float W = clip.width, C = GetContentsSize();
    m_InitBound = -(W + m_ItemPadding.x) / 2;
    // With W 600, C 400, no padding and clip.x 50, the view belongs at 0, so the spring moves the
    // panel 50 to the right.
    if (C < W && clip.x + W / 2 > C - W / 2) {
      // A short list scrolled away from its start springs back.
      const float dx = -(std::max(C + m_InitBound - W / 2, W / 2 + m_InitBound) - clip.x);
      const Vector3 p = m_scItemList->transform().localPosition();
      sp_ = engine::SpringPanel::Begin(m_scItemList.get(), {p.x + dx, p.y, p.z}, 8);
    }
  } else {
    m_InitBound = (clip.height - m_ItemPadding.y) / 2;
  }
}

// An index out of range, or a list that is not ready, returns without calling finish. Otherwise
// finish runs when the spring ends, or at once for an instant move.
void CUIListView::SetFocus(int index, bool focusTop, std::function<void()> finish, bool isSmooth, float adjust) {
  if (!ready() || index < 0 || index >= ItemCount()) return;
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  const float B = m_InitBound, C = GetContentsSize();
  float moveX = 0, moveY = 0;
  if (m_bHorizontal) {
    float p = B + m_TotalItemSize.x * static_cast<float>(index / std::max(m_rowCount, 1));
    p = std::max(p, clip.width / 2 + B);
    p = std::min(p, B + C - clip.width / 2);
    moveX = p - clip.x;
  } else {
    float p = B - m_TotalItemSize.y * static_cast<float>(index / std::max(m_columnCount, 1));
    // With bound 465, pitch 200 and 2 columns, item 20 gives 465 - 2000 = -1535, limited to the
    // range that keeps the view inside the contents. The start limit comes last, so a list shorter
    // than the view stays at its start.
    p = std::max(p, clip.height / 2 + B - C);
    p = std::min(p, B - clip.height / 2);
    moveY = p - clip.y + adjust;
  }
  const float c = moveY + (focusTop ? clip.y : 0);
  if (isSmooth) {
    // The adjustment is already part of the move; the spring lands where the instant move does.
    const Vector3 pos = m_scItemList->transform().localPosition();
    sp_ = engine::SpringPanel::Begin(m_scItemList.get(), {pos.x - moveX, pos.y - c, pos.z}, 8);
    // Assigned even when empty, so a callback already on this spring is replaced.
    sp_->onFinished = std::move(finish);
  } else {
    m_ScrollView->MoveRelative({-moveX, -c, 0});
    if (finish) finish();
  }
}

void CUIListView::SetFocusOnCenter(int index, std::function<void(engine::GameObject*)> onCenter, bool is_smooth) {
  if (!ready() || index < 0 || index >= ItemCount()) return;
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  const float C = GetContentsSize();
  float moveX = 0, moveY = 0;
  if (m_bHorizontal) {
    float p = -m_TotalItemSize.x * static_cast<float>(index / std::max(m_rowCount, 1));
    p = std::min(p, clip.width / 2);
    const float q = std::max(p, clip.width / 2 - C);
    // With W 600, items 160 wide, no padding and one row of 10, item 5 gives 800 - 220 = 580 as
    // the new view centre, which is where that item's centre lies.
    moveX = -q - clip.x - _baseCenterPos;
  } else {
    float p = -m_TotalItemSize.y * static_cast<float>(index / std::max(m_columnCount, 1));
    p = std::min(p, clip.height / 2);
    const float q = std::max(p, clip.height / 2 - C);
    // Slot 0 sits _baseCenterPos above the view's centre, so the centre goes that far up too.
    moveY = q - clip.y + _baseCenterPos;
  }
  // Without a centring component the list still scrolls, but onCenter is not called.
  const bool withCallback = onCenter && _centerOnChild;
  if (withCallback) _centerOnChild->onCenter = std::move(onCenter);
  if (is_smooth) {
    const Vector3 pos = m_scItemList->transform().localPosition();
    const Vector3 target{pos.x - moveX, pos.y - moveY, pos.z};
    sp_ = engine::SpringPanel::Begin(m_scItemList.get(), target, 20);
    if (withCallback) {
      // Stops the watch of an earlier request, which would otherwise centre its own item during
      // this move.
      if (_onCenterProc) _onCenterProc.Stop();
      _onCenterProc = sp_->StartRoutine(CenterWatch(self_, index, sp_, _centerOnChild, pos.x, target.x));
    }
    return;
  }
  // The move comes first because it can recycle slots; only then may GetItem find one that shows
  // the item.
  m_ScrollView->MoveRelative({-moveX, -moveY, 0});
  if (withCallback)
    if (engine::GameObject* slot = GetItem(index)) _centerOnChild->CenterOn(&slot->transform());
}

// Null also means that the item exists but no slot shows it now. A returned object may show
// another item after the next scroll.
engine::GameObject* CUIListView::GetItem(int index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  for (const CListViewItem& item : m_listItem)
    if (item.m_Index == index) return item.gameObject.get();
  return nullptr;
}

void CUIListView::UpdateScrollBars() {
  if (!m_Scrollbar || !ready()) return;
  const engine::UIBounds bounds = m_ScrollView->bounds();
  if (bounds.empty || (m_bHorizontal ? bounds.width() : bounds.height()) <= 0) return;
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  int whole = static_cast<int>(std::nearbyint(m_bHorizontal ? clip.width : clip.height));
  // An even size keeps the half a whole number: 951 becomes 950, and s is 475.
  if (whole % 2 != 0) whole -= 1;
  float s = static_cast<float>(whole / 2);
  if (m_Panel->clips()) s -= m_bHorizontal ? m_Panel->clipSoftness.x : m_Panel->clipSoftness.y;
  const float B = m_InitBound, C = GetContentsSize();
  float start, end;
  if (m_bHorizontal) {
    start = clip.x - s - B;
    end = C + B - (clip.x + s);
  } else {
    // In a vertical list start is the hidden length below the view and end the one above, hence
    // the 1 - start / hidden further down. With s 475, bound 465, C 2980 and clip.y -1025, both
    // are 1015 and the value is 0.5.
    start = clip.y - s - (B - C);
    end = B - (clip.y + s);
  }
  if (C <= 0) {
    start = end = 0;
  } else if (C > 2 * s) {
    start = engine::Mathf::Clamp01(start / C);
    end = engine::Mathf::Clamp01(end / C);
  } else {
    // start and end add up to C - 2 * s, which is zero or less here; negated, they measure the
    // empty room at each side.
    start = engine::Mathf::Clamp01(-start / C);
    end = engine::Mathf::Clamp01(-end / C);
  }
  float hidden = start + end;
  float value;
  if (m_bHorizontal) value = hidden > 0.001f ? start / hidden : 1;
  else value = hidden > 0.001f ? 1 - start / hidden : 0;
  // Stored before the bar is set, so if that leads to OnChangeScrollBar, SetPositionValue sees an
  // equal value and does not scroll the list again.
  m_ScrollbarValue = value;
  m_Scrollbar->SetValue(value, true);
  if (C > 0 && C <= 2 * s) {
    start = engine::Mathf::Clamp01(start / C);
    end = engine::Mathf::Clamp01(end / C);
    hidden = start + end;
  }
  if (m_Scrollbar->foregroundWidget) {
    // The bar shrinks as more is hidden but keeps at least 0.05 of its range.
    m_Scrollbar->barSize = std::max(0.65f - hidden, 0.05f);
    m_Scrollbar->ForceUpdate();
  }
}

void CUIListView::SetPositionValue(float value) {
  if (value == m_ScrollbarValue || !ready()) return;
  const float v = engine::Mathf::Clamp01(value);
  m_ScrollbarValue = v;
  const engine::UIClipRegion clip = m_Panel->finalClipRegion();
  float view = m_bHorizontal ? clip.width : clip.height;
  if (m_Panel->clips()) view -= 2 * (m_bHorizontal ? m_Panel->clipSoftness.x : m_Panel->clipSoftness.y);
  // With contents of 2980, a view of 950 and v at 0.5, travel is 1015. If the clip offset is
  // already -300, the panel moves up by only the remaining 715.
  const float travel = (GetContentsSize() - view) * v;
  // Measured from the unscrolled panel (no clip offset): it ends `travel` away from there.
  const Vector2 offset = m_Panel->clipOffset;
  if (m_bHorizontal) m_ScrollView->MoveRelative({offset.x - travel, 0, 0});
  else m_ScrollView->MoveRelative({0, offset.y + travel, 0});
}

void CUIListView::OnChangeScrollBar() {
  if (m_Scrollbar) SetPositionValue(m_Scrollbar->value());
}

// Hooks and layout values stay; with no slots left, OnMove recycles nothing until Init builds a
// new pool.
void CUIListView::Clear() {
  for (CListViewItem& item : m_listItem)
    if (engine::GameObject* go = item.gameObject.get()) {
      go->SetActive(false);  // out of the content bounds at once; destroyed at the end of the frame
      engine::Destroy(go);
    }
  m_listItem.clear();
}

}  // namespace cardstead

/*
 * Places numbered cells by arithmetic alone and works out which of them overlap the scroll panel's
 * clip area. Hook finds the panel and view among the parents and listens for clip moves. Each move
 * runs UpdateScrollPosition, which tests the items made by SetUserDataCount and calls the owner
 * back for those whose state flipped.
 */
#include "ui/ui_grid_visible.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"

namespace cardstead {

using engine::Rect;

void UIGridVisible::Awake() { Hook(); }

// Runs at Awake and again on each SetUserDataCount, so a grid parented later still finds its
// panel; references already set are kept.
void UIGridVisible::Hook() {
  for (engine::Transform* t = transform().parent(); t && (!scroll_panel || !scroll_view); t = t->parent()) {
    if (!scroll_panel) scroll_panel = t->gameObject()->GetComponent<engine::UIPanel>();
    if (!scroll_view) scroll_view = t->gameObject()->GetComponent<engine::UIScrollView>();
  }
  if (scroll_panel && !(hooked_ == scroll_panel)) {
    if (hooked_ && clipListener_ >= 0) hooked_->RemoveClipMoveListener(clipListener_);
    hooked_ = scroll_panel;
    // The listener holds a Ref and tests it, so a clip move after the grid is gone does nothing.
    clipListener_ = scroll_panel->AddClipMoveListener([self = engine::Ref<UIGridVisible>(this)](engine::UIPanel&) {
      if (self) self->UpdateScrollPosition();
    });
  }
  if (!onGridVisibleChange) onGridVisibleChange = [](UIGridVisible&, Rect, UIGridVisibleItem&) {};
}

void UIGridVisible::OnDestroy() {
  if (hooked_ && clipListener_ >= 0) hooked_->RemoveClipMoveListener(clipListener_);
  hooked_.Reset();
  clipListener_ = -1;
  ClearDataList();
}

bool UIGridVisible::vertical() const {
  return !scroll_view || scroll_view->movement == engine::UIScrollView::Movement::Vertical;
}

void UIGridVisible::Fire(Rect rect, UIGridVisibleItem& item) {
  if (onGridVisibleChange) onGridVisibleChange(*this, rect, item);
}

void UIGridVisible::SetUserDataCount(int count, bool update_position) {
  Hook();
  ClearDataList();
  for (int i = 0; i < count; ++i) visibleItemList.push_back({i, false, {}});
  if (update_position) UpdateScrollPosition();
}

void UIGridVisible::ClearDataList() {
  for (UIGridVisibleItem& item : visibleItemList)
    if (item.visible) {
      // Set before the call, so the handler reads the item as gone; the rectangle it gets is
      // empty.
      item.visible = false;
      Fire({}, item);
    }
  visibleItemList.clear();
}

// With maxColumn 3, size 100 x 80 and margin 10 x 5, index 5 is column 2, row 1, so 220 right of
// and 85 below startPos. A horizontal grid swaps the two: column 1, row 2, so 110 right and 170
// below.
Rect UIGridVisible::GetItemRect(int index) const {
  const int cols = std::max(maxColumn, 1);
  int column = index % cols, row = index / cols;
  if (!vertical()) std::swap(column, row);
  return {startPos.x + (itemSize.x + itemMargin.x) * static_cast<float>(column),
          startPos.y - (itemSize.y + itemMargin.y) * static_cast<float>(row), itemSize.x, itemSize.y};
}

Rect UIGridVisible::GetVisibleBounds() {
  if (!scroll_panel) return visibleBounds;
  // The clip region is given by its centre, so half its size leads to the top left corner. A 600 x
  // 400 clip at 0,0 with a vertical margin of 150 gives left -300, top 350, height 700.
  const engine::UIClipRegion clip = scroll_panel->finalClipRegion();
  const float mx = vertical() ? 0 : view_margin.x, my = vertical() ? view_margin.y : 0;
  visibleBounds = {clip.x - clip.width / 2 - mx, clip.y + clip.height / 2 + my, clip.width + 2 * mx,
                   clip.height + 2 * my};
  return visibleBounds;
}

// True on any overlap, and touching edges count; b need not lie inside a.
bool UIGridVisible::RectContains(Rect a, Rect b) {
  return a.x + a.width >= b.x && a.x <= b.x + b.width && a.y - a.height <= b.y && a.y >= b.y - b.height;
}

void UIGridVisible::UpdateScrollPosition() {
  Rect area = GetVisibleBounds();
  const engine::Vector3 local = transform().localPosition();
  area.x -= local.x;
  area.y -= local.y;
  for (UIGridVisibleItem& item : visibleItemList) {
    const Rect cell = GetItemRect(item.index);
    const bool visible = RectContains(area, cell);
    if (visible == item.visible) continue;
    item.visible = visible;
    Fire(cell, item);
  }
}

// Repeats the callback for cells last found visible, without testing them again.
void UIGridVisible::ReFresh() {
  for (UIGridVisibleItem& item : visibleItemList)
    if (item.visible) Fire(GetItemRect(item.index), item);
}

int UIGridVisible::maxCol() const {
  const int count = ItemCount(), cols = std::max(maxColumn, 1);
  const int across = std::min(count, cols), along = (count + cols - 1) / cols;
  return vertical() ? across : along;
}

int UIGridVisible::maxRow() const {
  const int count = ItemCount(), cols = std::max(maxColumn, 1);
  const int across = std::min(count, cols), along = (count + cols - 1) / cols;
  return vertical() ? along : across;
}

Rect UIGridVisible::GetContentBounds() {
  const int cols = maxCol(), rows = maxRow();
  // Margins lie only between cells, so 3 columns of 100 with margin 10 are 320 wide; an empty grid
  // is 0, not minus one margin.
  const float w = cols > 0 ? static_cast<float>(cols) * itemSize.x + static_cast<float>(cols - 1) * itemMargin.x : 0;
  const float h = rows > 0 ? static_cast<float>(rows) * itemSize.y + static_cast<float>(rows - 1) * itemMargin.y : 0;
  contentBounds = {startPos.x, startPos.y, w, h};
  return contentBounds;
}

CARDSTEAD_REGISTER(engine::Register<UIGridVisible>("UIGridVisible")
                       .Field("maxColumn", &UIGridVisible::maxColumn)
                       .Field("view_margin", &UIGridVisible::view_margin)
                       .Field("startPos", &UIGridVisible::startPos)
                       .Field("itemSize", &UIGridVisible::itemSize)
                       .Field("itemMargin", &UIGridVisible::itemMargin));

}  // namespace cardstead

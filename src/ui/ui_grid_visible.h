#pragma once
#include <any>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class UIPanel;
class UIScrollView;
}  // namespace engine

namespace cardstead {

struct UIGridVisibleItem {
  int index = 0;
  bool visible = false;
  std::any userObject;  // the owner's
};

// Tracks which cells of a virtual grid under a clipping scroll view are in (or near) view and
// tells the owner when one comes or goes, so only those get real objects. Rectangles are
// {x: left, y: top, width, height}, heights running down.
class UIGridVisible : public engine::Component {
 public:
  using VisibleChange = std::function<void(UIGridVisible&, engine::Rect, UIGridVisibleItem&)>;

  int maxColumn = 1;                      // cells per row (vertical view) or per column (horizontal)
  engine::Vector2 view_margin{150, 150};  // counted as visible this far beyond the view
  engine::Vector2 startPos, itemSize, itemMargin;
  engine::Ref<engine::UIPanel> scroll_panel;
  engine::Ref<engine::UIScrollView> scroll_view;
  engine::Rect contentBounds, visibleBounds;
  std::any userDataList;
  std::vector<UIGridVisibleItem> visibleItemList;
  VisibleChange onGridVisibleChange;

  void SetUserDataCount(int count, bool update_position);
  void ClearDataList();
  void UpdateScrollPosition();
  void ReFresh();
  engine::Rect GetItemRect(int index) const;
  engine::Rect GetVisibleBounds();
  engine::Rect GetContentBounds();
  static bool RectContains(engine::Rect rect1, engine::Rect rect2);
  int ItemCount() const { return static_cast<int>(visibleItemList.size()); }
  int maxCol() const;
  int maxRow() const;

 protected:
  void Awake() override;
  void Start() override { UpdateScrollPosition(); }
  void OnDestroy() override;

 private:
  void Hook();
  bool vertical() const;
  void Fire(engine::Rect rect, UIGridVisibleItem& item);
  int clipListener_ = -1;
  engine::Ref<engine::UIPanel> hooked_;
};

}  // namespace cardstead

/*
 * Places an object's children in cells and springs a panel until a chosen child is centred. A
 * layout takes the filtered and sorted list from GetChildList, gives each child a cell, shifts the
 * block by the pivot and then calls onReposition. It runs at Start, on request, or at the Update
 * after repositionNow is set. UICenterOnChild hooks the end of a scroll view's drag, where
 * Recenter picks the nearest active child and CenterOn starts the spring.
 */
#include "engine/ui/ui_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_json.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"

namespace engine {

std::vector<Transform*> UIGrid::GetChildList() const {
  std::vector<Transform*> list;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    Transform* c = t.GetChild(i);
    // Tests the child's own switch, so a grid under an inactive parent still lays out its
    // children.
    if (!hideInactive || c->gameObject()->activeSelf()) list.push_back(c);
  }
  // Reorders only this list, not the siblings. The stable sorts leave ties in child order.
  switch (sorting) {
    case Sorting::None: break;
    case Sorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->gameObject()->name() < b->gameObject()->name(); });
      break;
    case Sorting::Horizontal:
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
      break;
    case Sorting::Vertical:
      // Y points up, so the larger y comes first and the list runs top to bottom.
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
      break;
    case Sorting::Custom:
      if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
      break;
  }
  return list;
}

void UIGrid::Reposition() {
  // Cleared first, so a request made inside onReposition survives until the next Update.
  repositionNow = false;
  const std::vector<Transform*> list = GetChildList();
  std::vector<Vector2> cells;
  int maxX = 0, maxY = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    int x = 0, y = 0;
    const int n = static_cast<int>(i);
    if (arrangement == Arrangement::CellSnap) {
      const Vector3 p = list[i]->localPosition();
      // Rows count downwards, hence the minus on y. With 200-unit cells, a child at (290, -310)
      // snaps to column 1, row 2, which is (200, -400).
      x = cellWidth > 0 ? static_cast<int>(std::lround(p.x / cellWidth)) : 0;
      y = cellHeight > 0 ? static_cast<int>(std::lround(-p.y / cellHeight)) : 0;
    } else if (arrangement == Arrangement::Horizontal) {
      x = maxPerLine > 0 ? n % maxPerLine : n;
      y = maxPerLine > 0 ? n / maxPerLine : 0;
    } else {
      x = maxPerLine > 0 ? n / maxPerLine : 0;
      y = maxPerLine > 0 ? n % maxPerLine : n;
    }
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    cells.push_back({x * cellWidth, -y * cellHeight});
  }
  // The pivot puts that point of the laid-out block at the origin.
  const Vector2 po = PivotOffset(pivot);
  // Spans steps between cells, not cell sizes. With 3 columns and 2 rows of 200 and an offset of
  // (0.5, 0.5), the shift is (200, -100), so x runs -200, 0, 200 and y runs 100, -100.
  const Vector2 shift{po.x * maxX * cellWidth, (po.y - 1) * maxY * cellHeight};
  for (size_t i = 0; i < list.size(); ++i) {
    const float z = list[i]->localPosition().z;
    list[i]->SetLocalPosition({cells[i].x - shift.x, cells[i].y - shift.y, z});
  }
  if (keepWithinPanel)
    for (Transform* t = transform().parent(); t; t = t->parent())
      if (auto* sv = t->gameObject()->GetComponent<UIScrollView>()) {
        // Comes after the children have moved, and only for the nearest scroll view above.
        sv->RestrictWithinBounds(true);
        break;
      }
  if (onReposition) onReposition();
}

void UIGrid::Update() {
  if (repositionNow) Reposition();
}

void UICenterOnChild::OnEnable() {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* sv = t->gameObject()->GetComponent<UIScrollView>()) {
      auto previous = sv->onDragFinished;
      // The scroll view keeps this callback, so it checks that the component still exists and is
      // enabled. The earlier callback runs first either way.
      sv->onDragFinished = [self = Ref<UICenterOnChild>(this), previous] {
        if (previous) previous();
        if (self && self->isActiveAndEnabled()) self->Recenter();
      };
      break;
    }
}

void UICenterOnChild::Recenter() {
  UIPanel* panel = nullptr;
  for (Transform* t = transform().parent(); t && !panel; t = t->parent()) panel = t->gameObject()->GetComponent<UIPanel>();
  if (!panel) return;
  const auto corners = panel->worldCorners();
  // Opposite corners average to the panel's centre, in world space like the child positions below.
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  Transform* best = nullptr;
  float bestDistance = 0;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    Transform* c = t.GetChild(i);
    if (!c->gameObject()->activeInHierarchy()) continue;
    const float d = Vector3::Distance(c->position(), centre);
    // The strict comparison lets the earlier child win a tie.
    if (!best || d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  if (best) CenterOn(best);
}

void UICenterOnChild::CenterOn(Transform* target) {
  UIPanel* panel = nullptr;
  UIScrollView* sv = nullptr;
  for (Transform* t = transform().parent(); t && !panel; t = t->parent()) {
    panel = t->gameObject()->GetComponent<UIPanel>();
    // Read at every step, so it ends as the scroll view on the panel's own object, or null, which
    // leaves both axes free.
    sv = t->gameObject()->GetComponent<UIScrollView>();
  }
  if (!panel || !target) return;
  const Transform& pt = panel->transform();
  const UIClipRegion clip = panel->finalClipRegion();
  const Vector3 local = pt.InverseTransformPoint(target->position());
  // The panel moves by the opposite of this: a target at x 500 with the clip at 200 sends it 300
  // to the left.
  Vector3 offset{local.x - clip.x, local.y - clip.y, 0};
  if (sv) {
    sv->StopMomentum();
    if (!sv->canMoveHorizontally()) offset.x = 0;
    if (!sv->canMoveVertically()) offset.y = 0;
  }
  // Set before the callbacks, so onCenter can already read centeredObject().
  centered_ = target->gameObject();
  SpringPanel* spring = SpringPanel::Begin(panel->gameObject(), pt.localPosition() - offset, springStrength);
  spring->onFinished = onFinished;
  if (onCenter) onCenter(target->gameObject());
}

CARDSTEAD_REGISTER(Register<UIGrid>("UIGrid")
                       .Field("arrangement", [](UIGrid& g, const nlohmann::json& j) {
                         // A name is turned into its index, so this list must follow the enum's
                         // order.
                         ui_json::ReadEnum(j, g.arrangement, {"Horizontal", "Vertical", "CellSnap"});
                       })
                       .Field("sorting", [](UIGrid& g, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, g.sorting, {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"});
                       })
                       .Field("pivot", [](UIGrid& g, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, g.pivot, {"TopLeft", "Top", "TopRight", "Left", "Center", "Right",
                                                        "BottomLeft", "Bottom", "BottomRight"});
                       })
                       .Field("maxPerLine", &UIGrid::maxPerLine)
                       .Field("cellWidth", &UIGrid::cellWidth)
                       .Field("cellHeight", &UIGrid::cellHeight)
                       .Field("hideInactive", &UIGrid::hideInactive)
                       .Field("keepWithinPanel", &UIGrid::keepWithinPanel)
                       .Method("Reposition", &UIGrid::Reposition));
CARDSTEAD_REGISTER(Register<UICenterOnChild>("UICenterOnChild")
                       .Field("springStrength", &UICenterOnChild::springStrength)
                       .Method("Recenter", &UICenterOnChild::Recenter));

}  // namespace engine

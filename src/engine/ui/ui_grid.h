#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_widget.h"

namespace engine {

// Lays its children out in cells: along rows (Horizontal) or columns (Vertical), maxPerLine
// cells to a line (0: one line), or snapped to the nearest cell where they stand (CellSnap).
class UIGrid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical, CellSnap };
  enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  UIPivot pivot = UIPivot::TopLeft;  // which corner of the cells sits at the grid's origin
  int maxPerLine = 0;
  float cellWidth = 200, cellHeight = 200;
  bool hideInactive = true;
  bool keepWithinPanel = false;
  bool repositionNow = false;  // set to lay out again at the next update
  std::function<bool(Transform*, Transform*)> onCustomSort;
  std::function<void()> onReposition;

  // The children in layout order.
  std::vector<Transform*> GetChildList() const;
  void Reposition();

 protected:
  void Start() override { Reposition(); }
  void Update() override;
};

// Springs the scroll view so the child of this object nearest the view's centre is centred,
// whenever a drag ends (or when asked).
class UICenterOnChild : public Component {
 public:
  float springStrength = 8;
  std::function<void(GameObject*)> onCenter;
  std::function<void()> onFinished;

  GameObject* centeredObject() const { return centered_.get(); }
  void Recenter();
  void CenterOn(Transform* target);

 protected:
  void OnEnable() override;

 private:
  Ref<GameObject> centered_;
};

}  // namespace engine

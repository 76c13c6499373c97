#pragma once
#include <vector>

#include "engine/core/component.h"

namespace engine {

// Draws every renderer of its object's subtree as one unit at its own sorting order: the
// subtree's renderers sort among themselves by their orders, and the unit sorts among its
// neighbours (renderers and other groups under the same group, or none) by the group's order.
// Groups nest: a group inside a group is a unit within it.
class SortingGroup : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Enabled groups on active objects.
  static const std::vector<SortingGroup*>& active();
  // The nearest enabled group on `object` or above it; null when none.
  static SortingGroup* Enclosing(const GameObject& object);

  ~SortingGroup() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine

/*
 * Tells a driver script where a UI object is on screen and writes its visible state into a JSON
 * dump. Both functions place a widget by its local rectangle taken through the object's transform,
 * so pivot and scale count.
 */
#include "engine/ui/ui_script_view.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace engine {

std::optional<Vector2> UIScreenPointOf(GameObject& object) {
  UIRoot* root = nullptr;
  // The walk starts at the object itself and has no fallback root, so an object outside a UI tree
  // yields nullopt.
  for (Transform* t = &object.transform(); t && !root; t = t->parent()) root = t->gameObject()->GetComponent<UIRoot>();
  if (!root) return std::nullopt;
  Vector3 world = object.transform().position();
  if (auto* w = object.GetComponent<UIWidget>()) {
    const Rect r = w->localRect();
    world = object.transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
  }
  return root->WorldToScreen(world);
}

void DescribeUIObject(GameObject& object, nlohmann::json& entry) {
  if (auto* w = object.GetComponent<UIWidget>()) {
    entry["widget"] = {{"width", w->width()}, {"height", w->height()}, {"depth", w->depth}, {"alpha", w->finalAlpha()}};
    // Where it covers in world units, pivot and scales applied: what layout checks compare.
    const Rect r = w->localRect();
    const Vector3 a = object.transform().TransformPoint({r.x, r.y, 0});
    const Vector3 b = object.transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
    // A negative scale swaps the two corners, so each axis is sorted: smaller x, smaller y, larger
    // x, larger y.
    entry["widget"]["rect"] = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  if (auto* l = object.GetComponent<UILabel>()) entry["text"] = l->text();
  if (auto* p = object.GetComponent<UIPanel>()) entry["panel"] = {{"depth", p->depth}, {"alpha", p->finalAlpha()}};
}

}  // namespace engine

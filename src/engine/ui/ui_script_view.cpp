#include "engine/ui/ui_script_view.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace engine {

std::optional<Vector2> UIScreenPointOf(GameObject& object) {
  UIRoot* root = nullptr;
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
  if (auto* w = object.GetComponent<UIWidget>())
    entry["widget"] = {{"width", w->width()}, {"height", w->height()}, {"depth", w->depth}, {"alpha", w->finalAlpha()}};
  if (auto* l = object.GetComponent<UILabel>()) entry["text"] = l->text();
  if (auto* p = object.GetComponent<UIPanel>()) entry["panel"] = {{"depth", p->depth}, {"alpha", p->finalAlpha()}};
}

}  // namespace engine

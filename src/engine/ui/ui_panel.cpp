/*
 * Keeps the enabled panels in a shared list and answers what drawing needs from each: its combined
 * alpha, its clip region and its place in the draw order. Alpha is found by climbing the transform
 * parents. World corners and point tests both start from the final clip region, so a scroll offset
 * moves them together. Offset changes made through the setter also notify the callbacks, and
 * registration at the end exposes the fields to JSON.
 */
#include "engine/ui/ui_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_serial.h"

namespace engine {

namespace {
std::vector<UIPanel*>& Panels() {
  static std::vector<UIPanel*> panels;
  return panels;
}
}  // namespace

UIPanel::UIPanel() : creation_(NextUISerial()) {}

const std::vector<UIPanel*>& UIPanel::list() { return Panels(); }

// The list is in order of enabling, not of drawing: a panel switched off and on again goes to the
// end.
void UIPanel::OnEnable() { Panels().push_back(this); }

void UIPanel::OnDisable() { std::erase(Panels(), this); }

// The climb starts above this panel and passes over disabled ones, so their alpha and clipping
// don't reach the panels below.
UIPanel* UIPanel::parentPanel() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* p = t->gameObject()->GetComponent<UIPanel>(); p && p->enabled()) return p;
  return nullptr;
}

// Alpha 0.5 under a parent of 0.5 gives 0.25.
float UIPanel::finalAlpha() const {
  const UIPanel* parent = parentPanel();
  return parent ? alpha * parent->finalAlpha() : alpha;
}

UIClipRegion UIPanel::finalClipRegion() const {
  // ConstrainButDontClip also returns its own region here, although clips() is false for it.
  if (clipping != UIClipping::None)
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.width,
            baseClipRegion.height};
  // The whole screen, seen from the panel.
  UIRoot* root = UIRoot::Find(gameObject());
  const Vector2 size = root ? root->activeSize() : Vector2{UIRoot::kDesignWidth, UIRoot::kDesignHeight};
  // An unscaled, unrotated panel 100 units right of the root gets centre x -100, which keeps the
  // region on the screen.
  Vector3 centre = root ? transform().InverseTransformPoint(root->transform().position()) : Vector3{};
  return {centre.x, centre.y, size.x, size.y};
}

std::vector<Vector3> UIPanel::worldCorners() const {
  const UIClipRegion r = finalClipRegion();
  const float l = r.x - r.width / 2, b = r.y - r.height / 2, rt = r.x + r.width / 2, t = r.y + r.height / 2;
  const Transform& tr = transform();
  return {tr.TransformPoint({l, b, 0}), tr.TransformPoint({l, t, 0}), tr.TransformPoint({rt, t, 0}),
          tr.TransformPoint({rt, b, 0})};
}

void UIPanel::SetClipOffset(Vector2 offset) {
  // Stored before the callbacks run, so a callback setting the same offset again returns here
  // instead of recursing.
  if (offset == clipOffset) return;
  clipOffset = offset;
  Ref<UIPanel> self(this);
  if (onClipMove) onClipMove(*this);
  auto listeners = clipListeners_;  // a listener may remove itself
  for (auto& [id, f] : listeners)
    if (self && f) f(*this);
}

int UIPanel::AddClipMoveListener(std::function<void(UIPanel&)> listener) {
  clipListeners_.emplace_back(++nextListener_, std::move(listener));
  return nextListener_;
}

void UIPanel::RemoveClipMoveListener(int id) {
  std::erase_if(clipListeners_, [id](const auto& l) { return l.first == id; });
}

// Edges count as inside and local z is ignored.
bool UIPanel::IsVisible(Vector3 world) const {
  if (!clips()) return true;
  const Vector3 p = transform().InverseTransformPoint(world);
  const UIClipRegion r = finalClipRegion();
  return p.x >= r.x - r.width / 2 && p.x <= r.x + r.width / 2 && p.y >= r.y - r.height / 2 &&
         p.y <= r.y + r.height / 2;
}

// PanelKey in ui_root.cpp compares the same three values in the same order; change both together.
bool PanelDrawsBefore(const UIPanel& a, const UIPanel& b) {
  if (a.depth != b.depth) return a.depth < b.depth;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  return a.creationIndex() < b.creationIndex();
}

}  // namespace engine

#include "engine/core/registry.h"
#include "engine/ui/ui_json.h"

namespace engine {
CARDSTEAD_REGISTER(Register<UIPanel>("UIPanel")
                       .Field("depth", &UIPanel::depth)
                       .Field("sortingOrder", &UIPanel::sortingOrder)
                       .Field("alpha", &UIPanel::alpha)
                       .Field("clipSoftness", &UIPanel::clipSoftness)
                       .Field("clipOffset", &UIPanel::clipOffset)
                       .Field("clipping", [](UIPanel& p, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, p.clipping, {"None", "SoftClip", "ConstrainButDontClip"});
                       })
                       // [centre x, centre y, width, height]
                       .Field("clipRegion", [](UIPanel& p, const nlohmann::json& j) {
                         // Anything but four numbers, such as [0, 0, 200], leaves the region as it
                         // was.
                         if (j.is_array() && j.size() == 4 && j[0].is_number() && j[1].is_number() &&
                             j[2].is_number() && j[3].is_number())
                           p.baseClipRegion = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
                       })
                       .Method("SetDirty", &UIPanel::SetDirty));
}  // namespace engine

namespace engine {
// Referenced from the root so this file's registrations are linked wherever the UI is.
void LinkUiPanel() {}
}  // namespace engine

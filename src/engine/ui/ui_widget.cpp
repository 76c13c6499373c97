#include "engine/ui/ui_widget.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_json.h"
#include "engine/ui/ui_serial.h"

namespace engine {

void UIGeometry::AddQuad(const Texture* texture, const Vertex (&c)[4]) {
  if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, {}});
  auto& t = batches.back().triangles;
  t.insert(t.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
}

void UIGeometry::AddQuad(const Texture* texture, Rect p, Rect uv, Color color) {
  // uv rectangles run y down from the texture's top, positions y up.
  const Vertex c[4] = {
      {p.x, p.y, uv.x, uv.y + uv.height, color},
      {p.x, p.y + p.height, uv.x, uv.y, color},
      {p.x + p.width, p.y + p.height, uv.x + uv.width, uv.y, color},
      {p.x + p.width, p.y, uv.x + uv.width, uv.y + uv.height, color},
  };
  AddQuad(texture, c);
}

size_t UIGeometry::vertexCount() const {
  size_t n = 0;
  for (auto& b : batches) n += b.triangles.size();
  return n;
}

UIWidget::UIWidget() : creation_(NextUISerial()) {}

void UIWidget::SetDimensions(int w, int h) {
  width_ = std::max(w, 0);
  height_ = std::max(h, 0);
}

void UIWidget::SetTweenSize(Vector2 size) {
  SetDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

namespace {
// The nearest enabled widget or panel strictly above `t` (or on the same object for a panel).
template <class F>
void ForNearestAlphaParent(const GameObject* self, F&& f) {
  if (auto* p = self->GetComponent<UIPanel>(); p && p->enabled()) return f(nullptr, p);
  for (Transform* t = self->transform().parent(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (auto* w = go->GetComponent<UIWidget>(); w && w->enabled()) return f(w, nullptr);
    if (auto* p = go->GetComponent<UIPanel>(); p && p->enabled()) return f(nullptr, p);
  }
  f(nullptr, nullptr);
}
}  // namespace

float UIWidget::finalAlpha() const {
  float a = color.a;
  ForNearestAlphaParent(gameObject(), [&](const UIWidget* w, const UIPanel* p) {
    if (w) a *= w->finalAlpha();
    else if (p) a *= p->finalAlpha();
  });
  return a;
}

Color UIWidget::finalColor() const {
  Color c = color;
  c.a = finalAlpha();
  return c;
}

Vector2 UIWidget::pivotOffset() const { return PivotOffset(pivot); }

Vector2 PivotOffset(UIPivot pivot) {
  switch (pivot) {
    case UIPivot::TopLeft: return {0, 1};
    case UIPivot::Top: return {0.5f, 1};
    case UIPivot::TopRight: return {1, 1};
    case UIPivot::Left: return {0, 0.5f};
    case UIPivot::Center: return {0.5f, 0.5f};
    case UIPivot::Right: return {1, 0.5f};
    case UIPivot::BottomLeft: return {0, 0};
    case UIPivot::Bottom: return {0.5f, 0};
    case UIPivot::BottomRight: return {1, 0};
  }
  return {0.5f, 0.5f};
}

Rect UIWidget::localRect() const {
  const Vector2 po = pivotOffset();
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  return {-po.x * w, -po.y * h, w, h};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
  const Rect r = localRect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

UIPanel* UIWidget::panel() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* p = t->gameObject()->GetComponent<UIPanel>(); p && p->enabled()) return p;
  return nullptr;
}

void UIWidget::OnFill(UIGeometry&) {}

std::array<Vector3, 4> AnchorTargetCorners(GameObject* target) {
  if (!target) {
    UIRoot* root = UIRoot::Find(nullptr);
    if (!root) return {};
    target = root->gameObject();
  }
  if (auto* w = target->GetComponent<UIWidget>()) return w->worldCorners();
  if (auto* p = target->GetComponent<UIPanel>(); p && p->clips()) {
    auto c = p->worldCorners();
    return {c[0], c[1], c[2], c[3]};
  }
  if (auto* root = target->GetComponent<UIRoot>()) {
    const Vector2 s = root->activeSize() * 0.5f;
    const Transform& t = root->transform();
    return {t.TransformPoint({-s.x, -s.y, 0}), t.TransformPoint({-s.x, s.y, 0}), t.TransformPoint({s.x, s.y, 0}),
            t.TransformPoint({s.x, -s.y, 0})};
  }
  if (auto* p = target->GetComponent<UIPanel>()) {
    auto c = p->worldCorners();
    return {c[0], c[1], c[2], c[3]};
  }
  const Vector3 p = target->transform().position();
  return {p, p, p, p};
}

namespace {
struct Edges {
  float left, bottom, right, top;
};
// A target's edges in the space of `parent` (world when null).
Edges TargetEdges(GameObject* target, Transform* parent) {
  auto c = AnchorTargetCorners(target);
  if (parent)
    for (auto& p : c) p = parent->InverseTransformPoint(p);
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}
}  // namespace

bool UIWidget::isAnchored() const {
  return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

void UIWidget::SetAnchor(GameObject* target, float left, float bottom, float right, float top) {
  leftAnchor = {target, 0, left};
  bottomAnchor = {target, 0, bottom};
  rightAnchor = {target, 1, right};
  topAnchor = {target, 1, top};
  ResetAndUpdateAnchors();
}

void UIWidget::SetAnchor(GameObject* target) {
  Transform* parent = transform().parent();
  const Edges t = TargetEdges(target, parent);
  const Vector3 pos = transform().localPosition(), s = transform().localScale();
  const Rect r = localRect();
  const float l = pos.x + r.x * s.x, b = pos.y + r.y * s.y;
  const float rt = l + r.width * s.x, tp = b + r.height * s.y;
  leftAnchor = {target, 0, l - t.left};
  bottomAnchor = {target, 0, b - t.bottom};
  rightAnchor = {target, 1, rt - t.right};
  topAnchor = {target, 1, tp - t.top};
}

void UIWidget::ResetAndUpdateAnchors() {
  if (!isAnchored()) return;
  Transform* parent = transform().parent();
  const Vector3 pos = transform().localPosition();
  Vector3 s = transform().localScale();
  if (s.x == 0) s.x = 1;
  if (s.y == 0) s.y = 1;
  const Rect r = localRect();
  float l = pos.x + r.x * s.x, b = pos.y + r.y * s.y;
  float rt = l + r.width * s.x, tp = b + r.height * s.y;
  auto edge = [&](const UIAnchor& a, bool horizontal, float current) {
    if (!a.target) return current;
    const Edges e = TargetEdges(a.target.get(), parent);
    return horizontal ? Mathf::LerpUnclamped(e.left, e.right, a.relative) + a.absolute
                      : Mathf::LerpUnclamped(e.bottom, e.top, a.relative) + a.absolute;
  };
  l = edge(leftAnchor, true, l);
  rt = edge(rightAnchor, true, rt);
  b = edge(bottomAnchor, false, b);
  tp = edge(topAnchor, false, tp);
  // A widget anchored on one side only keeps its size and moves.
  if (!leftAnchor.target && rightAnchor.target) l = rt - r.width * s.x;
  if (leftAnchor.target && !rightAnchor.target) rt = l + r.width * s.x;
  if (!bottomAnchor.target && topAnchor.target) b = tp - r.height * s.y;
  if (bottomAnchor.target && !topAnchor.target) tp = b + r.height * s.y;
  SetDimensions(static_cast<int>(std::lround((rt - l) / s.x)), static_cast<int>(std::lround((tp - b) / s.y)));
  const Vector2 po = pivotOffset();
  transform().SetLocalPosition({l + po.x * width_ * s.x, b + po.y * height_ * s.y, pos.z});
  OnAnchorsApplied();
}

void UIWidget::OnEnable() {
  if (updateAnchors == UIAnchorUpdate::OnEnable) ResetAndUpdateAnchors();
}

void UIWidget::Start() {
  if (updateAnchors == UIAnchorUpdate::OnStart) ResetAndUpdateAnchors();
}

void UIWidget::Update() {
  if (updateAnchors == UIAnchorUpdate::OnUpdate) ResetAndUpdateAnchors();
}

bool WidgetDrawsBefore(const UIWidget& a, const UIWidget& b) {
  if (a.depth != b.depth) return a.depth < b.depth;
  return a.creationIndex() < b.creationIndex();
}

}  // namespace engine

namespace engine {
CARDSTEAD_REGISTER(Register<UIWidget>("UIWidget")
                       .Field("depth", &UIWidget::depth)
                       .Field("color", &UIWidget::color)
                       .Field("collider", &UIWidget::hasCollider)
                       .Field("width", [](UIWidget& w, const nlohmann::json& j) { if (j.is_number()) w.SetWidth(j.get<int>()); })
                       .Field("height", [](UIWidget& w, const nlohmann::json& j) { if (j.is_number()) w.SetHeight(j.get<int>()); })
                       .Field("alpha", [](UIWidget& w, const nlohmann::json& j) { if (j.is_number()) w.SetAlpha(j.get<float>()); })
                       .Field("pivot", [](UIWidget& w, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, w.pivot, {"TopLeft", "Top", "TopRight", "Left", "Center", "Right",
                                                        "BottomLeft", "Bottom", "BottomRight"});
                       })
                       .Field("updateAnchors", [](UIWidget& w, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, w.updateAnchors, {"OnEnable", "OnUpdate", "OnStart"});
                       })
                       .Method("ResetAndUpdateAnchors", &UIWidget::ResetAndUpdateAnchors));
}  // namespace engine

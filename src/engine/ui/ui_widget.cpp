/*
 * Gives a UI widget its rectangle, inherited alpha and anchoring, and collects quads for drawing.
 * OnEnable, Start or Update runs ResetAndUpdateAnchors, whichever updateAnchors picks; it turns
 * the targets' world corners into edges in the parent's space and sets size and position from
 * them. Alpha is worked out on demand: finalAlpha asks the nearest enabled widget or panel above,
 * which asks in turn. A living UIAlphaMemo, reached through g_alphaMemo, keeps those answers by
 * transform, so they hold only while alphas and parents stay unchanged.
 */
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/json_util.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_json.h"
#include "engine/ui/ui_serial.h"

namespace engine {

void UIGeometry::AddQuad(const Texture* texture, const Vertex (&c)[4]) {
  // Only the last batch is tried, so quads keep their draw order: textures A, B, A give three
  // batches, not two.
  if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, TakeVertexBuffer()});
  auto& t = batches.back().triangles;
  // Corners 0-1-2 and 0-2-3 make the two triangles, so a quad adds six vertices.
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
  // Negative sizes become 0. SetWidth, SetHeight, size tweens and anchors all come through here.
  width_ = std::max(w, 0);
  height_ = std::max(h, 0);
}

void UIWidget::SetTweenSize(Vector2 size) {
  // Sizes are whole units, so a tween value is rounded to the nearest: 99.6 gives 100, where a
  // plain cast would give 99.
  SetDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

namespace {
// The innermost living memo, or null, in which case each call walks up the parents again.
UIAlphaMemo* g_alphaMemo = nullptr;

// The alpha an object hands its children: that of the nearest enabled widget or panel at or
// above `t`, 1 without one.
float InheritedAlpha(const Transform* t) {
  if (!t) return 1;
  if (g_alphaMemo)
    if (const float* known = g_alphaMemo->Find(t)) return *known;
  float a = 1;
  const Transform* at = t;
  for (; at; at = at->parent()) {
    GameObject* go = at->gameObject();
    // The widget is asked before a panel on the same object because its finalAlpha already
    // multiplies that panel in. The walk stops at the first hit, whose own answer covers
    // everything higher up: 0.5 under a parent of 0.8 gives 0.4.
    if (auto* w = go->GetComponent<UIWidget>(); w && w->enabled()) {
      a = w->finalAlpha();
      break;
    }
    if (auto* p = go->GetComponent<UIPanel>(); p && p->enabled()) {
      a = p->finalAlpha();
      break;
    }
  }
  if (g_alphaMemo) g_alphaMemo->Remember(t, a);
  return a;
}
}  // namespace

namespace {
// Raised before use, so the first memo gets stamp 1 and no two memos share one. Slots left over
// from an earlier memo then count as empty without being cleared.
uint64_t g_memoStamp = 0;
}  // namespace

// The slots of the last finished memo, handed to the next one.
std::vector<UIAlphaMemo::Slot>& UIAlphaMemo::Spare() {
  static std::vector<Slot> spare;
  return spare;
}

// Takes the spare slots, leaving none for a memo nested inside this one, and becomes the current
// memo.
UIAlphaMemo::UIAlphaMemo() : slots_(std::move(Spare())), stamp_(++g_memoStamp), outer_(g_alphaMemo) {
  g_alphaMemo = this;
}
// Puts the outer memo back, so nested memos must end in reverse order of their creation. The
// larger slot array is kept as the spare.
UIAlphaMemo::~UIAlphaMemo() {
  g_alphaMemo = outer_;
  if (slots_.size() > Spare().size()) Spare() = std::move(slots_);
}

size_t UIAlphaMemo::SlotOf(const Transform* t) const {
  const auto bits = reinterpret_cast<uintptr_t>(t);
  // The mask works as a modulo only for a power of two, which holds because the table starts at
  // 256 slots and doubles.
  return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull) & (slots_.size() - 1);
}

const float* UIAlphaMemo::Find(const Transform* t) const {
  if (slots_.empty()) return nullptr;
  for (size_t i = SlotOf(t);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& s = slots_[i];
    // A slot with another stamp is free and ends the probe. Entries are not removed while a memo
    // lives, so the key cannot lie beyond it.
    if (s.stamp != stamp_) return nullptr;
    if (s.key == t) return &s.alpha;
  }
}

void UIAlphaMemo::Remember(const Transform* t, float alpha) {
  // Keeps the table at most half full, so a free slot exists and the probe loops end. With 256
  // slots, 128 entries fit and the next call grows it to 512.
  if ((used_ + 1) * 2 > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(256, old.size() * 2), Slot{});
    // Reset because the calls below count each carried-over entry again; slots with an older stamp
    // are dropped.
    used_ = 0;
    for (const Slot& s : old)
      if (s.stamp == stamp_) Remember(s.key, s.alpha);
  }
  for (size_t i = SlotOf(t);; i = (i + 1) & (slots_.size() - 1)) {
    Slot& s = slots_[i];
    if (s.stamp != stamp_) {
      s = {t, alpha, stamp_};
      ++used_;
      return;
    }
    if (s.key == t) {
      s.alpha = alpha;
      return;
    }
  }
}

float UIWidget::finalAlpha() const {
  // A panel on the widget's own object comes first, then whatever is above.
  if (auto* p = gameObject()->GetComponent<UIPanel>(); p && p->enabled()) return color.a * p->finalAlpha();
  // Starts at the parent, since starting at this object would find this widget again and never
  // end.
  return color.a * InheritedAlpha(transform().parent());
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
  // Reached only by a value outside the enum, which is treated as the centre.
  return {0.5f, 0.5f};
}

Rect UIWidget::localRect() const {
  const Vector2 po = pivotOffset();
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // The pivot is the local origin: a 100 x 40 widget with pivot TopLeft spans x 0 to 100 and y -40
  // to 0.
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
  // A clipping panel is tried before the root and a plain panel after it, so a root object that
  // also carries a non-clipping panel still answers with the screen.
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
  // A target with no widget, panel or root is a single point, so its opposite edges coincide and
  // `relative` makes no difference.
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
  // Corners 0 and 2 are diagonal; min and max keep left <= right and bottom <= top when the target
  // is mirrored.
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}
}  // namespace

namespace {
GameObject* ResolveAnchorPath(GameObject* self, std::string_view path) {
  if (path == "root") {
    UIRoot* root = UIRoot::Find(self);
    return root ? root->gameObject() : nullptr;
  }
  Transform* at = &self->transform();
  if (path.empty()) path = "..";
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    // Walks one step per part: "../bg" goes to the parent, then to its child "bg". A step that
    // finds nothing ends the loop with null.
    at = part == ".." ? at->parent() : at->Find(part);
  }
  return at ? at->gameObject() : nullptr;
}

void ResolveTemplateAnchor(GameObject* self, UIAnchor& a) {
  // A target already set wins over the path. Otherwise the path is looked up once: the flag is
  // cleared below whatever the result.
  if (!a.fromTemplate || a.target) return;
  a.target = ResolveAnchorPath(self, a.targetPath);
  a.fromTemplate = false;
}

// {"target": "..", "relative": 1, "absolute": -10}; every key optional.
void ReadAnchor(UIAnchor& a, const nlohmann::json& j, float defaultRelative) {
  if (!j.is_object()) return;
  a.fromTemplate = true;
  a.relative = defaultRelative;
  if (auto t = j.find("target"); t != j.end() && t->is_string()) a.targetPath = t->get<std::string>();
  if (auto r = j.find("relative"); r != j.end() && r->is_number()) a.relative = r->get<float>();
  if (auto v = j.find("absolute"); v != j.end() && v->is_number()) a.absolute = v->get<float>();
}
}  // namespace

// Unresolved template anchors count too, or ResetAndUpdateAnchors would return before resolving
// them.
bool UIWidget::isAnchored() const {
  for (const UIAnchor* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor})
    if (a->target || a->fromTemplate) return true;
  return false;
}

void UIWidget::SetAnchor(GameObject* target, float left, float bottom, float right, float top) {
  // Each anchor is replaced whole, which also drops a template path. Offsets are added, so an
  // inset of 10 on all sides is 10, 10, -10, -10.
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
  // Each offset is the present gap to the target's edge: a right edge at 90 against a target's at
  // 100 stores -10. Nothing moves here.
  leftAnchor = {target, 0, l - t.left};
  bottomAnchor = {target, 0, b - t.bottom};
  rightAnchor = {target, 1, rt - t.right};
  topAnchor = {target, 1, tp - t.top};
}

void UIWidget::ResetAndUpdateAnchors() {
  if (!isAnchored()) return;
  for (UIAnchor* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) ResolveTemplateAnchor(gameObject(), *a);
  Transform* parent = transform().parent();
  const Vector3 pos = transform().localPosition();
  Vector3 s = transform().localScale();
  // The scale divides the size further down, so 0 is replaced by 1.
  if (s.x == 0) s.x = 1;
  if (s.y == 0) s.y = 1;
  const Rect r = localRect();
  float l = pos.x + r.x * s.x, b = pos.y + r.y * s.y;
  float rt = l + r.width * s.x, tp = b + r.height * s.y;
  auto edge = [&](const UIAnchor& a, bool horizontal, float current) {
    // An edge without a target stays where it is. Otherwise, with target edges at 0 and 200,
    // relative 0.5 and absolute -10 give 90.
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
  // Uses width_ and height_ after SetDimensions, so the left and bottom edges stay exact and
  // rounding shifts only the right and top. Edges 10 and 60.4 at scale 1 with a centre pivot give
  // width 50 and x 35.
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
  // Breaks ties between equal depths, so their order does not depend on the sort used.
  return a.creationIndex() < b.creationIndex();
}

}  // namespace engine

namespace engine {
CARDSTEAD_REGISTER(Register<UIWidget>("UIWidget")
                       .Field("depth", &UIWidget::depth)
                       .Field("color", &UIWidget::color)
                       .Field("collider", &UIWidget::hasCollider)
                       .Field("width", [](UIWidget& w, const nlohmann::json& j) { if (auto v = IntegerOf<int>(j)) w.SetWidth(*v); })
                       .Field("height", [](UIWidget& w, const nlohmann::json& j) { if (auto v = IntegerOf<int>(j)) w.SetHeight(*v); })
                       .Field("alpha", [](UIWidget& w, const nlohmann::json& j) { if (j.is_number()) w.SetAlpha(j.get<float>()); })
                       .Field("pivot", [](UIWidget& w, const nlohmann::json& j) {
                         // Listed in the order UIPivot declares them; keep the two in step.
                         ui_json::ReadEnum(j, w.pivot, {"TopLeft", "Top", "TopRight", "Left", "Center", "Right",
                                                        "BottomLeft", "Bottom", "BottomRight"});
                       })
                       .Field("updateAnchors", [](UIWidget& w, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, w.updateAnchors, {"OnEnable", "OnUpdate", "OnStart"});
                       })
                       .Field("leftAnchor", [](UIWidget& w, const nlohmann::json& j) { ReadAnchor(w.leftAnchor, j, 0); })
                       .Field("rightAnchor", [](UIWidget& w, const nlohmann::json& j) { ReadAnchor(w.rightAnchor, j, 1); })
                       .Field("bottomAnchor", [](UIWidget& w, const nlohmann::json& j) { ReadAnchor(w.bottomAnchor, j, 0); })
                       .Field("topAnchor", [](UIWidget& w, const nlohmann::json& j) { ReadAnchor(w.topAnchor, j, 1); })
                       .Method("ResetAndUpdateAnchors", &UIWidget::ResetAndUpdateAnchors));
}  // namespace engine

namespace engine {
// Referenced from the root so this file's registrations are linked wherever the UI is.
void LinkUiWidget() {}
}  // namespace engine

#include "engine/ui/ui_root.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
std::vector<UIRoot*>& Roots() {
  static std::vector<UIRoot*> roots;
  return roots;
}
Vector2 g_screen{UIRoot::kDesignWidth, UIRoot::kDesignHeight};

struct DrawItem {
  UIPanel* panel;  // null: the root's own implicit panel
  UIWidget* widget;
};

std::tuple<int, int, uint64_t> PanelKey(const UIPanel* p) {
  return p ? std::tuple(p->depth, p->sortingOrder, p->creationIndex()) : std::tuple(0, 0, uint64_t{0});
}

bool ItemBefore(const DrawItem& a, const DrawItem& b) {
  if (a.panel != b.panel) return PanelKey(a.panel) < PanelKey(b.panel);
  return WidgetDrawsBefore(*a.widget, *b.widget);
}

void Gather(GameObject* go, UIPanel* panel, bool panelHidden, std::vector<DrawItem>& out) {
  if (!go->activeInHierarchy()) return;
  if (auto* p = go->GetComponent<UIPanel>()) {
    if (p->enabled()) panel = p;
    else panelHidden = true;  // a switched-off panel hides what it draws
  }
  if (!panelHidden)
    for (auto* w : go->GetComponents<UIWidget>())
      if (w->enabled()) out.push_back({panel, w});
  Transform& t = go->transform();
  for (int i = 0; i < t.childCount(); ++i) Gather(t.GetChild(i)->gameObject(), panel, panelHidden, out);
}

// Widget local space to screen pixels: x' = a x + b y + tx, y' = c x + d y + ty.
struct ScreenAffine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  void Apply(Vertex& v) const {
    const float x = v.x, y = v.y;
    v.x = a * x + b * y + tx;
    v.y = c * x + d * y + ty;
  }
  ScreenAffine operator*(const ScreenAffine& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, a * o.tx + b * o.ty + tx,
            c * o.tx + d * o.ty + ty};
  }
};

// A node's local placement as the UI draws it. Turns about x or y (a card flipping over) are
// seen edge-on from the front: they shorten the other axis by the cosine.
ScreenAffine LocalPlacement(const Transform& t) {
  const Vector3 e = t.localEulerAngles(), s = t.localScale(), p = t.localPosition();
  const float rad = e.z * Mathf::Deg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const float sx = s.x * std::cos(e.y * Mathf::Deg2Rad), sy = s.y * std::cos(e.x * Mathf::Deg2Rad);
  return {cs * sx, -sn * sy, sn * sx, cs * sy, p.x, p.y};
}

ScreenAffine AffineFor(const UIRoot& root, const Transform& t) {
  ScreenAffine m;
  for (const Transform* p = &t; p && p != &root.transform(); p = p->parent()) m = LocalPlacement(*p) * m;
  const float adj = root.pixelSizeAdjustment();
  const Vector2 screen = UIRoot::screenSize();
  const ScreenAffine toScreen{1 / adj, 0, 0, -1 / adj, screen.x / 2, screen.y / 2};
  return toScreen * m;
}

ScreenClip ClipFor(const UIRoot& root, UIPanel* panel) {
  ScreenClip clip;
  // Outer clipping panels first, so the innermost falloff wins.
  std::vector<UIPanel*> chain;
  for (UIPanel* p = panel; p; p = p->parentPanel())
    if (p->clips()) chain.push_back(p);
  const float adj = root.pixelSizeAdjustment();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    ScreenClip c{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vector3& corner : (*it)->worldCorners()) {
      const Vector2 s = root.WorldToScreen(corner);
      c.xMin = std::min(c.xMin, s.x);
      c.xMax = std::max(c.xMax, s.x);
      c.yMin = std::min(c.yMin, s.y);
      c.yMax = std::max(c.yMax, s.y);
    }
    c.softX = std::max(0.0f, (*it)->clipSoftness.x) / adj;
    c.softY = std::max(0.0f, (*it)->clipSoftness.y) / adj;
    clip = clip.Intersect(c);
  }
  return clip;
}

void Produce(const std::vector<UIRoot*>& roots, DrawList& list, int pixelW, int pixelH) {
  UIRoot::SetScreenSize(pixelW, pixelH);
  struct Owned {
    DrawItem item;
    UIRoot* root;
  };
  std::vector<Owned> all;
  std::vector<DrawItem> items;
  for (UIRoot* root : roots) {
    items.clear();
    Gather(root->gameObject(), nullptr, false, items);
    for (auto& i : items) all.push_back({i, root});
  }
  std::stable_sort(all.begin(), all.end(), [](const Owned& a, const Owned& b) { return ItemBefore(a.item, b.item); });

  int64_t key = SortBand::UI;
  UIGeometry geometry;
  std::vector<Vertex> clipped;
  UIPanel* clipPanel = nullptr;
  ScreenClip clip;
  bool haveClip = false;
  for (const Owned& o : all) {
    // Every widget holds a slot in the order, drawn or not, so other producers (particles)
    // can draw just behind (key - 1) or in front of it (key + 1).
    key += UIWidget::kSortKeyStep;
    o.item.widget->SetDrawSortKey(key);
    if (!o.item.widget->drawsSomething()) continue;
    geometry.Clear();
    o.item.widget->OnFill(geometry);
    if (geometry.batches.empty()) continue;
    if (!haveClip || clipPanel != o.item.panel) {
      clip = ClipFor(*o.root, o.item.panel);
      clipPanel = o.item.panel;
      haveClip = true;
    }
    const ScreenAffine affine = AffineFor(*o.root, o.item.widget->transform());
    for (auto& batch : geometry.batches) {
      for (Vertex& v : batch.triangles) affine.Apply(v);
      clipped.clear();
      ClipTriangles(batch.triangles, clip, clipped);
      if (!clipped.empty()) list.AddTriangles(batch.texture, clipped, key);
    }
  }
}
}  // namespace

const std::vector<UIRoot*>& UIRoot::list() { return Roots(); }

void UIRoot::SetScreenSize(int pixelW, int pixelH) {
  g_screen = {static_cast<float>(std::max(pixelW, 1)), static_cast<float>(std::max(pixelH, 1))};
}

Vector2 UIRoot::screenSize() { return g_screen; }

float UIRoot::GetPixelSizeAdjustment(int screenHeight) {
  return static_cast<float>(kDesignHeight) / static_cast<float>(std::max(screenHeight, 1));
}

float UIRoot::pixelSizeAdjustment() const { return GetPixelSizeAdjustment(static_cast<int>(g_screen.y)); }

Vector2 UIRoot::activeSize() const { return g_screen * pixelSizeAdjustment(); }

Vector2 UIRoot::UIToScreen(Vector2 ui) const {
  const float adj = pixelSizeAdjustment();
  return {ui.x / adj + g_screen.x / 2, g_screen.y / 2 - ui.y / adj};
}

Vector2 UIRoot::ScreenToUI(Vector2 pixel) const {
  const float adj = pixelSizeAdjustment();
  return {(pixel.x - g_screen.x / 2) * adj, (g_screen.y / 2 - pixel.y) * adj};
}

Vector2 UIRoot::WorldToScreen(Vector3 world) const {
  return UIToScreen(transform().InverseTransformPoint(world).xy());
}

Vector3 UIRoot::ScreenToWorld(Vector2 pixel) const { return transform().TransformPoint(ScreenToUI(pixel)); }

void UIRoot::Collect(DrawList& list, int pixelW, int pixelH) { Produce({this}, list, pixelW, pixelH); }

void UIRoot::CollectAll(DrawList& list, int pixelW, int pixelH) { Produce(Roots(), list, pixelW, pixelH); }

UIRoot* UIRoot::Find(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (auto* r = t->gameObject()->GetComponent<UIRoot>()) return r;
  return Roots().empty() ? nullptr : Roots().front();
}

void UIRoot::OnEnable() { Roots().push_back(this); }

void UIRoot::OnDisable() { std::erase(Roots(), this); }

}  // namespace engine

#include "engine/core/registry.h"
namespace engine {
CARDSTEAD_REGISTER(Register<UIRoot>("UIRoot"));
}  // namespace engine

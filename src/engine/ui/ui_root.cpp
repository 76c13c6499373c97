#include "engine/ui/ui_root.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace engine {

// Component registrations live beside each class; a static library links a file only when
// something in it is used, so the root (which every UI has) pulls them all in.
void LinkUiWidget();
void LinkUiPanel();
void LinkUiSprite();
void LinkUiLabel();
void LinkUiEventSystem();
void LinkUiScrollView();
void LinkUiScrollBar();
void LinkUiGrid();
void LinkUiInput();
void LinkUiTweens();

namespace {
void LinkToolkit() {
  LinkUiWidget();
  LinkUiPanel();
  LinkUiSprite();
  LinkUiLabel();
  LinkUiEventSystem();
  LinkUiScrollView();
  LinkUiScrollBar();
  LinkUiGrid();
  LinkUiInput();
  LinkUiTweens();
}

std::vector<UIRoot*>& Roots() {
  static std::vector<UIRoot*> roots;
  return roots;
}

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
  // One pass over the components: widgets are taken as met, then given the panel (which owns the
  // widgets beside it) or dropped with a switched-off one.
  const size_t first = out.size();
  UIPanel* own = nullptr;
  for (const auto& c : go->components()) {
    if (!own) own = ComponentCast<UIPanel>(c.get());
    if (auto* w = ComponentCast<UIWidget>(c.get()); w && w->enabled()) out.push_back({nullptr, w});
  }
  if (own) {
    if (own->enabled()) panel = own;
    else panelHidden = true;  // a switched-off panel hides what it draws
  }
  if (panelHidden) out.resize(first);
  else
    for (size_t i = first; i < out.size(); ++i) out[i].panel = panel;
  Transform& t = go->transform();
  for (int i = 0; i < t.childCount(); ++i) Gather(t.GetChild(i)->gameObject(), panel, panelHidden, out);
}

// std::round's answer (halves away from zero) without the library call: the snap asks it of every quad.
float RoundHalfAway(float x) {
  if (!(std::fabs(x) < 8388608.0f)) return x;  // whole already (2^23 and up), or not a number
  const float whole = static_cast<float>(static_cast<int32_t>(x));  // towards zero, exact
  const float part = x - whole;                                     // exact
  return part >= 0.5f ? whole + 1 : part <= -0.5f ? whole - 1 : whole;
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
  // Most widgets are upright: their placement takes no trigonometry (cos 0 and sin 0 are exact).
  const float rad = e.z * Mathf::Deg2Rad;
  const float cs = e.z == 0 ? 1.0f : std::cos(rad), sn = e.z == 0 ? 0.0f : std::sin(rad);
  const float sx = e.y == 0 ? s.x : s.x * std::cos(e.y * Mathf::Deg2Rad);
  const float sy = e.x == 0 ? s.y : s.y * std::cos(e.x * Mathf::Deg2Rad);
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

// Scratch kept between frames so a steady UI allocates nothing while it is collected.
struct Owned {
  DrawItem item;
  UIRoot* root;
};
// What one drawn widget gave last frame and what that became on screen, by its place in the
// order. A widget whose fill, placement and clip are bit for bit those of last frame gets its
// placed vertices again instead of placing, snapping and clipping each one anew: most of a frame
// stands still while a few counters and icons move.
struct PlacedFill {
  const UIWidget* widget = nullptr;
  uint64_t keptId = 0;  // the label's kept fill these vertices were placed from, 0 for none
  ScreenAffine affine;
  ScreenClip clip;
  bool snap = false;
  std::vector<const Texture*> textures;  // a batch each
  std::vector<size_t> localEnds, placedEnds;
  std::vector<Vertex> local, placed;  // every batch's triangles back to back

  bool Matches(const UIWidget* w, const UIGeometry& g, const ScreenAffine& a, const ScreenClip& c, bool sn) const {
    if (w != widget || sn != snap || g.batches.size() != textures.size()) return false;
    if (std::memcmp(&a, &affine, sizeof a) != 0 || std::memcmp(&c, &clip, sizeof c) != 0) return false;
    size_t at = 0;
    for (size_t b = 0; b < textures.size(); ++b) {
      const auto& tris = g.batches[b].triangles;
      if (g.batches[b].texture != textures[b] || localEnds[b] - at != tris.size()) return false;
      if (!tris.empty() && std::memcmp(tris.data(), local.data() + at, tris.size() * sizeof(Vertex)) != 0) return false;
      at = localEnds[b];
    }
    return true;
  }
  void Start(const UIWidget* w, const UIGeometry& g, const ScreenAffine& a, const ScreenClip& c, bool sn) {
    widget = w;
    affine = a;
    clip = c;
    snap = sn;
    textures.clear();
    localEnds.clear();
    placedEnds.clear();
    local.clear();
    placed.clear();
    for (const auto& b : g.batches) {
      textures.push_back(b.texture);
      local.insert(local.end(), b.triangles.begin(), b.triangles.end());
      localEnds.push_back(local.size());
    }
  }
};
// What the widget being filled and its kept fill say to each other (see KeptFillPlaced).
struct KeptFillSink {
  PlacedFill* last;
  const ScreenAffine* affine;
  const ScreenClip* clip;
  const UIGeometry* geometry;
  uint64_t noted = 0;
  bool reused = false;
};
thread_local KeptFillSink* g_keptFillSink = nullptr;
uint64_t g_keptFillIds = 0;

static_assert(sizeof(Vertex) == 8 * sizeof(float) && sizeof(ScreenAffine) == 6 * sizeof(float) &&
              sizeof(ScreenClip) == 6 * sizeof(float));  // compared bytewise: no padding

struct Scratch {
  std::vector<Owned> all;
  std::vector<DrawItem> items;
  UIGeometry geometry;
  // One run of placed fills for each of the last two screen sizes (a frame is often drawn for
  // the device and built again at another size).
  struct Placed {
    int w = 0, h = 0;
    std::vector<PlacedFill> fills;
    std::unordered_map<const UIWidget*, size_t> where;  // each widget's slot in `fills`

    // The fill kept for `w` moved to `slot` (an icon landing shifts every widget after it).
    PlacedFill& Slot(size_t slot, const UIWidget* w) {
      if (slot == fills.size()) fills.emplace_back();
      if (fills[slot].widget == w) return fills[slot];
      if (auto it = where.find(w); it != where.end() && it->second > slot && it->second < fills.size()) {
        const size_t from = it->second;
        std::swap(fills[slot], fills[from]);
        if (fills[from].widget) where[fills[from].widget] = from;
      } else if (fills[slot].widget) {
        where.erase(fills[slot].widget);
        fills[slot].widget = nullptr;
        fills[slot].keptId = 0;
      }
      where[w] = slot;
      return fills[slot];
    }
  } placed[2];
  Placed& PlacedAt(int w, int h) {
    if (placed[0].w != w || placed[0].h != h) {
      std::swap(placed[0], placed[1]);
      if (placed[0].w != w || placed[0].h != h) {
        placed[0].w = w;
        placed[0].h = h;
        placed[0].where.clear();
        for (PlacedFill& f : placed[0].fills) f.widget = nullptr;
      }
    }
    return placed[0];
  }
  bool busy = false;  // a producer drawing from inside a fill gets fresh scratch
};

void Produce(const std::vector<UIRoot*>& roots, DrawList& list, int pixelW, int pixelH) {
  UIRoot::SetScreenSize(pixelW, pixelH);
  static Scratch shared;
  Scratch fresh;
  Scratch& scratch = shared.busy ? fresh : shared;
  scratch.busy = true;
  struct Release {
    Scratch& s;
    ~Release() { s.busy = false; }
  } release{scratch};
  std::vector<Owned>& all = scratch.all;
  std::vector<DrawItem>& items = scratch.items;
  all.clear();
  for (UIRoot* root : roots) {
    items.clear();
    Gather(root->gameObject(), nullptr, false, items);
    for (auto& i : items) all.push_back({i, root});
  }
  std::stable_sort(all.begin(), all.end(), [](const Owned& a, const Owned& b) { return ItemBefore(a.item, b.item); });

  int64_t key = SortBand::UI;
  const UIAlphaMemo alphas;
  UIGeometry& geometry = scratch.geometry;
  UIPanel* clipPanel = nullptr;
  ScreenClip clip;
  bool haveClip = false;
  size_t drawn = 0;
  Scratch::Placed& placed = scratch.PlacedAt(pixelW, pixelH);
  for (const Owned& o : all) {
    // Every widget holds a slot in the order, drawn or not, so other producers (particles)
    // can draw just behind (key - 1) or in front of it (key + 1).
    key += UIWidget::kSortKeyStep;
    o.item.widget->SetDrawSortKey(key);
    if (!o.item.widget->drawsSomething()) continue;
    if (!haveClip || clipPanel != o.item.panel) {
      clip = ClipFor(*o.root, o.item.panel);
      clipPanel = o.item.panel;
      haveClip = true;
    }
    const ScreenAffine affine = AffineFor(*o.root, o.item.widget->transform());
    PlacedFill& last = placed.Slot(drawn++, o.item.widget);
    RecycleGeometry(geometry);
    KeptFillSink sink{&last, &affine, &clip, &geometry};
    {
      KeptFillSink* const outer = g_keptFillSink;
      g_keptFillSink = &sink;
      o.item.widget->OnFill(geometry);
      g_keptFillSink = outer;
    }
    const bool snap = geometry.snapToPixels && affine.b == 0 && affine.c == 0;
    const BlendMode blend = o.item.widget->blendMode();
    if (sink.reused || (!geometry.batches.empty() && last.Matches(o.item.widget, geometry, affine, clip, snap))) {
      if (!sink.reused) last.keptId = sink.noted;
      size_t at = 0;
      for (size_t b = 0; b < last.textures.size(); ++b) {
        const auto first = static_cast<uint32_t>(list.vertices.size());
        list.vertices.insert(list.vertices.end(), last.placed.begin() + static_cast<ptrdiff_t>(at),
                             last.placed.begin() + static_cast<ptrdiff_t>(last.placedEnds[b]));
        at = last.placedEnds[b];
        const auto count = static_cast<uint32_t>(list.vertices.size() - first);
        if (count > 0) list.commands.push_back({last.textures[b], first, count, key, blend});
      }
      continue;
    }
    if (geometry.batches.empty()) continue;
    last.Start(o.item.widget, geometry, affine, clip, snap);
    last.keptId = sink.noted;
    for (auto& batch : geometry.batches) {
      for (Vertex& v : batch.triangles) affine.Apply(v);
      if (snap)
        for (size_t q = 0; q + 5 < batch.triangles.size(); q += 6) {
          const float dx = RoundHalfAway(batch.triangles[q].x) - batch.triangles[q].x;
          const float dy = RoundHalfAway(batch.triangles[q].y) - batch.triangles[q].y;
          for (size_t k = q; k < q + 6; ++k) {
            batch.triangles[k].x += dx;
            batch.triangles[k].y += dy;
          }
        }
      // Clipped straight into the list; the command covers what the clip kept.
      const auto first = static_cast<uint32_t>(list.vertices.size());
      ClipTriangles(batch.triangles, clip, list.vertices);
      const auto count = static_cast<uint32_t>(list.vertices.size() - first);
      if (count > 0) list.commands.push_back({batch.texture, first, count, key, blend});
      last.placed.insert(last.placed.end(), list.vertices.begin() + first, list.vertices.end());
      last.placedEnds.push_back(last.placed.size());
    }
  }
}
}  // namespace

bool KeptFillPlaced(uint64_t id) {
  KeptFillSink* sink = g_keptFillSink;
  if (!sink || id == 0 || !sink->geometry->batches.empty()) return false;
  const PlacedFill& last = *sink->last;
  const ScreenAffine& a = *sink->affine;
  const bool snap = sink->geometry->snapToPixels && a.b == 0 && a.c == 0;
  if (last.keptId != id || last.snap != snap || std::memcmp(&a, &last.affine, sizeof a) != 0 ||
      std::memcmp(sink->clip, &last.clip, sizeof last.clip) != 0)
    return false;
  sink->reused = true;
  return true;
}

void NoteKeptFill(uint64_t id) {
  if (g_keptFillSink) g_keptFillSink->noted = id;
}

uint64_t NextKeptFillId() { return ++g_keptFillIds; }

const std::vector<UIRoot*>& UIRoot::list() { return Roots(); }

void UIRoot::SetScreenSize(int pixelW, int pixelH) {
  if (pixelW != Screen::width() || pixelH != Screen::height()) Screen::SetSize(std::max(pixelW, 1), std::max(pixelH, 1));
}

Vector2 UIRoot::screenSize() {
  return {static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1))};
}

int UIRoot::InstallLayerProducer() {
  return RenderSystem::AddLayerProducer([](DrawList& list, int w, int h) { CollectAll(list, w, h); });
}

float UIRoot::GetPixelSizeAdjustment(int screenHeight) {
  return static_cast<float>(kDesignHeight) / static_cast<float>(std::max(screenHeight, 1));
}

float UIRoot::DesignWidthFit(float widthUnits) {
  const float design = static_cast<float>(kDesignWidth);
  return widthUnits > 0 && widthUnits < design ? widthUnits / design : 1.0f;
}

float UIRoot::pixelSizeAdjustment() const { return GetPixelSizeAdjustment(static_cast<int>(screenSize().y)); }

Vector2 UIRoot::activeSize() const { return screenSize() * pixelSizeAdjustment(); }

Vector2 UIRoot::UIToScreen(Vector2 ui) const {
  const float adj = pixelSizeAdjustment();
  const Vector2 screen = screenSize();
  return {ui.x / adj + screen.x / 2, screen.y / 2 - ui.y / adj};
}

Vector2 UIRoot::ScreenToUI(Vector2 pixel) const {
  const float adj = pixelSizeAdjustment();
  const Vector2 screen = screenSize();
  return {(pixel.x - screen.x / 2) * adj, (screen.y / 2 - pixel.y) * adj};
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

void UIRoot::OnEnable() {
  LinkToolkit();
  Roots().push_back(this);
}

void UIRoot::OnDisable() { std::erase(Roots(), this); }

}  // namespace engine

#include "engine/core/registry.h"
namespace engine {
CARDSTEAD_REGISTER(Register<UIRoot>("UIRoot"));
}  // namespace engine

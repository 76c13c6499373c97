/*
 * Turns touches and scrolls into hover, press, drag and click callbacks on the topmost object
 * under the point. Raycast gathers candidates under every UI root, drops those outside a clipping
 * panel and keeps the highest rank. ProcessTouches holds one record per finger from Began to Ended
 * or Canceled, so drag and release events go to the object first pressed, wherever the finger
 * moves. The shared g_touch is refreshed before a touch's handlers run, so they can read the touch
 * being handled.
 */
#include "engine/ui/ui_event_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/registry.h"
#include "engine/physics/colliders.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
UIEventSystem* g_current = nullptr;
UIEventSystem::CurrentTouch g_touch;

using HitRank = std::tuple<int, int, uint64_t, int, uint64_t>;

// How high an object is drawn: its panel's order, then its widget's (or its highest child widget's).
HitRank RankOf(GameObject* go) {
  // The nearest enabled panel counts, starting with the object itself. Ranks compare left to
  // right, so a widget of depth 0 in a panel of depth 1 beats a widget of depth 50 in a panel of
  // depth 0.
  UIPanel* panel = nullptr;
  for (Transform* t = &go->transform(); t && !panel; t = t->parent())
    if (auto* p = t->gameObject()->GetComponent<UIPanel>(); p && p->enabled()) panel = p;
  int depth = 0;
  uint64_t creation = 0;
  if (auto* w = go->GetComponent<UIWidget>()) {
    depth = w->depth;
    creation = w->creationIndex();
  } else {
    // Lets the first child set the depth even when it is negative, which the starting 0 would
    // otherwise beat.
    bool any = false;
    for (UIWidget* w : go->GetComponentsInChildren<UIWidget>()) {
      if (!any || w->depth > depth) depth = w->depth, creation = w->creationIndex();
      any = true;
    }
  }
  if (!panel) return {0, 0, 0, depth, creation};
  return {panel->depth, panel->sortingOrder, panel->creationIndex(), depth, creation};
}

// Every clipping panel above keeps the point inside its region.
bool InsideClipping(GameObject* go, Vector3 world) {
  for (Transform* t = &go->transform(); t; t = t->parent())
    if (auto* p = t->gameObject()->GetComponent<UIPanel>(); p && p->enabled() && !p->IsVisible(world)) return false;
  return true;
}

bool WidgetContains(const UIWidget& w, Vector3 world) {
  // Testing in the widget's local space keeps the rectangle axis-aligned even when the widget is
  // rotated or scaled.
  const Vector3 local = w.transform().InverseTransformPoint(world);
  const Rect r = w.localRect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}
}  // namespace

UIEventSystem* UIEventSystem::current() { return g_current; }

const UIEventSystem::CurrentTouch& UIEventSystem::currentTouch() { return g_touch; }

void UIEventSystem::OnEnable() {
  // The first system enabled stays current; a later one takes the place only if it is enabled
  // after the current one was disabled.
  if (!g_current) g_current = this;
}

void UIEventSystem::OnDisable() {
  if (g_current == this) g_current = nullptr;
  fingers_.clear();
}

GameObject* UIEventSystem::Raycast(Vector2 screenPoint) const {
  GameObject* best = nullptr;
  HitRank bestRank{};
  auto consider = [&](GameObject* go, Vector3 world) {
    if (!InsideClipping(go, world)) return;
    const HitRank rank = RankOf(go);
    // Strictly greater, so on equal ranks the object visited first stays.
    if (!best || rank > bestRank) {
      best = go;
      bestRank = rank;
    }
  };
  for (UIRoot* root : UIRoot::list()) {
    // Each root maps the screen point to its own world point, yet hits from all roots compete in
    // one ranking.
    const Vector3 world = root->ScreenToWorld(screenPoint);
    root->gameObject()->Visit(false, [&](GameObject& go) {
      bool hit = false;
      if (usePhysicsColliders)
        for (Collider2D* c : go.GetComponents<Collider2D>())
          if (c->isQueryable() && c->OverlapPoint(world.xy())) hit = true;
      if (!hit && useWidgetRects)
        for (UIWidget* w : go.GetComponents<UIWidget>())
          if (w->hasCollider && w->enabled() && WidgetContains(*w, world)) hit = true;
      if (hit) consider(&go, world);
      return true;
    });
  }
  return best;
}

GameObject* UIEventSystem::pressedObject() const {
  for (auto& [id, f] : fingers_)
    if (f.pressed) return f.pressed.get();
  return nullptr;
}

bool UIEventSystem::isDragging() const {
  return std::any_of(fingers_.begin(), fingers_.end(), [](auto& kv) { return kv.second.dragStarted; });
}

void UIEventSystem::SetHovered(GameObject* go) {
  if (hovered_.get() == go) return;
  Ref<GameObject> old = hovered_;
  // Stored before the callbacks, so a handler that asks for the same hover again returns at the
  // check above instead of repeating the events.
  hovered_ = go;
  Notify(old.get(), [](UIEventHandler& h) { h.OnHover(false); });
  Notify(go, [](UIEventHandler& h) { h.OnHover(true); });
}

bool UIEventSystem::ProcessScroll(Vector2 screenPoint, float delta) {
  GameObject* hit = Raycast(screenPoint);
  if (!hit) return false;
  Notify(hit, [delta](UIEventHandler& h) { h.OnScroll(delta); });
  // True means an object was under the point, whether or not a handler used the scroll.
  return true;
}

void UIEventSystem::ProcessTouches(const std::vector<Touch>& touches) {
  const std::vector<Touch> frame = touches;  // handlers may feed input while we walk
  for (const Touch& t : frame) {
    g_touch.fingerId = t.fingerId;
    g_touch.position = t.position;
    if (t.phase == TouchPhase::Began) {
      Finger& f = fingers_[t.fingerId];
      f = Finger{};
      f.start = f.last = t.position;
      GameObject* hit = Raycast(t.position);
      f.pressed = hit;
      g_touch.totalDelta = {};
      g_touch.dragStarted = false;
      SetHovered(hit);
      Notify(hit, [](UIEventHandler& h) { h.OnPress(true); });
      continue;
    }
    auto it = fingers_.find(t.fingerId);
    // A finger whose Began was not seen here, or was dropped by OnDisable, is ignored until it
    // begins again.
    if (it == fingers_.end()) continue;
    Finger& f = it->second;
    const Vector2 delta = t.position - f.last;
    f.last = t.position;
    g_touch.totalDelta = t.position - f.start;
    GameObject* target = f.pressed.get();
    // Measured from the starting point, not the last one, so slow movement adds up: with a
    // threshold of 10, steps of 4 pixels in one direction start the drag on the third, at 12.
    if (!f.dragStarted && g_touch.totalDelta.magnitude() > dragThreshold) {
      f.dragStarted = true;
      g_touch.dragStarted = true;
      Notify(target, [](UIEventHandler& h) { h.OnDragStart(); });
    }
    // g_touch is shared by all fingers, so it must be set again from this finger's own state.
    g_touch.dragStarted = f.dragStarted;
    if (f.dragStarted && (delta.x != 0 || delta.y != 0)) {
      UIRoot* root = target ? UIRoot::Find(target) : UIRoot::Find(nullptr);
      const float adj = root ? root->pixelSizeAdjustment() : 1;
      // Scales pixels to UI units and flips y, as screen y grows downward: a delta of (3, 5) with
      // adj 2 becomes (6, -10).
      const Vector2 uiDelta{delta.x * adj, -delta.y * adj};
      Notify(target, [&](UIEventHandler& h) { h.OnDrag(uiDelta); });
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      const bool dragged = f.dragStarted;
      // Copied out because the erase destroys the record. Erasing first means handlers no longer
      // see this finger in pressedObject() or isDragging().
      Ref<GameObject> pressed = f.pressed;
      fingers_.erase(it);
      Notify(pressed.get(), [](UIEventHandler& h) { h.OnPress(false); });
      // The release is followed by a drag end or a click, not both. A click needs Ended rather
      // than Canceled, and the pressed object must still be topmost at the release point.
      if (dragged) {
        Notify(pressed.get(), [](UIEventHandler& h) { h.OnDragEnd(); });
      } else if (t.phase == TouchPhase::Ended && pressed && Raycast(t.position) == pressed.get()) {
        Notify(pressed.get(), [](UIEventHandler& h) { h.OnClick(); });
      }
      SetHovered(Raycast(t.position));
    }
  }
}

void UIEventSystem::Update() { ProcessTouches(Input::touches()); }

// Only the three settings are registered; finger and hover state exist just at run time.
CARDSTEAD_REGISTER(Register<UIEventSystem>("UIEventSystem")
                       .Field("usePhysicsColliders", &UIEventSystem::usePhysicsColliders)
                       .Field("useWidgetRects", &UIEventSystem::useWidgetRects)
                       .Field("dragThreshold", &UIEventSystem::dragThreshold));

}  // namespace engine

namespace engine {
// Referenced from the root so this file's registrations are linked wherever the UI is.
void LinkUiEventSystem() {}
}  // namespace engine

/*
 * Scrolls by moving the panel and shifting its clip region the opposite way. Touches arrive
 * through Press and Drag, directly or forwarded by UIDragScrollView; Drag builds up a velocity
 * that Update plays out after release. Drags, momentum, springs and drag amounts all end in
 * MoveRelative, which also refreshes the scroll bars. CalculateConstrainOffset decides whether the
 * content has left the view, and SpringPanel or an instant move brings it back. The flag
 * syncingBars_ keeps view and bars from answering each other's changes.
 */
#include "engine/ui/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/ui_json.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_widget.h"

namespace engine {

void MovePanelContent(UIPanel& panel, Vector3 delta) {
  Transform& t = panel.transform();
  t.SetLocalPosition(t.localPosition() + delta);
  panel.SetClipOffset(panel.clipOffset - delta.xy());
}

UIPanel* UIScrollView::panel() const { return gameObject()->GetComponent<UIPanel>(); }

UIBounds UIScrollView::bounds() const {
  UIBounds b;
  UIPanel* p = panel();
  if (!p) return b;
  const Transform& pt = p->transform();
  // The walk starts at the children, so a widget on the panel's own object does not count as
  // content.
  for (int i = 0; i < pt.childCount(); ++i)
    pt.GetChild(i)->gameObject()->Visit(false, [&](GameObject& go) {
      for (UIWidget* w : go.GetComponents<UIWidget>()) {
        if (!w->enabled()) continue;
        for (const Vector3& corner : w->worldCorners()) {
          // Corners are measured in panel space, which moves along with the content, so scrolling
          // the panel leaves these bounds unchanged.
          const Vector3 c = pt.InverseTransformPoint(corner);
          if (b.empty) {
            b = {c.x, c.y, c.x, c.y, false};
          } else {
            b.left = std::min(b.left, c.x);
            b.right = std::max(b.right, c.x);
            b.bottom = std::min(b.bottom, c.y);
            b.top = std::max(b.top, c.y);
          }
        }
      }
      return true;
    });
  return b;
}

UIBounds UIScrollView::viewBounds() const {
  UIPanel* p = panel();
  if (!p) return {};
  const UIClipRegion r = p->finalClipRegion();
  const Vector2 soft = p->clips() ? p->clipSoftness : Vector2{};
  return {r.x - r.width / 2 + soft.x, r.y - r.height / 2 + soft.y, r.x + r.width / 2 - soft.x,
          r.y + r.height / 2 - soft.y, false};
}

Vector3 UIScrollView::CalculateConstrainOffset() const {
  const UIBounds b = bounds(), v = viewBounds();
  if (b.empty || v.empty) return {};
  Vector3 offset;
  if (canMoveHorizontally()) {
    // Narrower than the view: sticks to the left edge.
    if (b.width() <= v.width() || b.left > v.left) offset.x = v.left - b.left;
    else if (b.right < v.right) offset.x = v.right - b.right;
  }
  if (canMoveVertically()) {
    // Content shorter than the view sticks to the top edge. With a view from -100 to 100 and
    // content from -350 to 50, the top is 50 too low and offset.y is 50.
    if (b.height() <= v.height() || b.top < v.top) offset.y = v.top - b.top;
    else if (b.bottom > v.bottom) offset.y = v.bottom - b.bottom;
  }
  return offset;
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  const Vector3 offset = CalculateConstrainOffset();
  if (offset.magnitude() < 1e-3f) return false;
  if (instant || dragEffect != DragEffect::MomentumAndSpring) {
    MoveRelative(offset);
    velocity_ = {};
  } else {
    // This branch leaves velocity_ alone. Press and Update clear it before they call, or momentum
    // would pull against the spring.
    SpringPanel::Begin(gameObject(), transform().localPosition() + offset, springStrength);
  }
  return true;
}

void UIScrollView::MoveRelative(Vector3 delta) {
  UIPanel* p = panel();
  if (!p) return;
  MovePanelContent(*p, delta);
  UpdateScrollbars();
}

void UIScrollView::MoveAbsolute(Vector3 worldDelta) {
  const Transform& t = transform();
  Transform* parent = t.parent();
  const Vector3 a = parent ? parent->InverseTransformPoint({0, 0, 0}) : Vector3{};
  const Vector3 b = parent ? parent->InverseTransformPoint(worldDelta) : worldDelta;
  // Subtracting the transformed origin removes the parent's translation, leaving only its rotation
  // and scale, because worldDelta is a movement and not a point.
  MoveRelative(b - a);
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
  const UIBounds b = bounds(), v = viewBounds();
  if (b.empty) return;
  Vector3 d;
  if (canMoveHorizontally() && b.width() > v.width()) {
    const float targetLeft = b.left + x * (b.width() - v.width());
    d.x = v.left - targetLeft;
  }
  if (canMoveVertically() && b.height() > v.height()) {
    // With content 500 high, a view of 200 and y 0.5, targetTop lies 150 below the content's top.
    // Moving the panel by d brings that line to the top of the view.
    const float targetTop = b.top - y * (b.height() - v.height());
    d.y = v.top - targetTop;
  }
  // With the flag set, the UpdateScrollbars call inside MoveRelative returns at once, so a bar
  // that caused this move is not written back to.
  syncingBars_ = !updateScrollbars;
  MoveRelative(d);
  syncingBars_ = false;
}

Vector2 UIScrollView::dragAmount() const {
  const UIBounds b = bounds(), v = viewBounds();
  Vector2 a;
  if (b.empty) return a;
  // An axis whose content fits stays at 0. While the content is pulled past its bounds the result
  // leaves 0..1, so UpdateScrollbars clamps it.
  if (b.width() > v.width()) a.x = (v.left - b.left) / (b.width() - v.width());
  if (b.height() > v.height()) a.y = (b.top - v.top) / (b.height() - v.height());
  return a;
}

void UIScrollView::ResetPosition() {
  velocity_ = {};
  // A spring left running would pull the panel back to its old target on its next Update.
  if (auto* spring = GetComponent<SpringPanel>()) spring->SetEnabled(false);
  SetDragAmount(0, 0);
}

void UIScrollView::UpdateScrollbars() {
  if (syncingBars_) return;
  // Listen to the bars once they are set, so dragging a bar scrolls.
  for (auto [bar, hooked] : {std::pair{&horizontalScrollBar, &hookedH_}, std::pair{&verticalScrollBar, &hookedV_}})
    if (*bar && !(*hooked == *bar)) {
      *hooked = *bar;
      (*bar)->onChange.push_back([self = Ref<UIScrollView>(this)] {
        // The bar keeps this callback, so the Ref is tested on each call in case the view has
        // gone. hookedH_ and hookedV_ remember the bar already hooked, which stops repeated calls
        // from adding the callback again.
        if (self) self->OnScrollBarChanged();
      });
    }
  if (!horizontalScrollBar && !verticalScrollBar) return;
  const UIBounds b = bounds(), v = viewBounds();
  const Vector2 amount = dragAmount();
  // SetValue notifies OnScrollBarChanged, which would scroll the view again from a half-updated
  // pair of bars; the flag makes it return early.
  syncingBars_ = true;
  if (horizontalScrollBar && !b.empty) {
    horizontalScrollBar->barSize = b.width() > 0 ? Mathf::Clamp01(v.width() / b.width()) : 1;
    horizontalScrollBar->SetValue(Mathf::Clamp01(amount.x));
  }
  if (verticalScrollBar && !b.empty) {
    // A view of 200 over content of 800 gives a thumb a quarter of the track long. The size is set
    // before SetValue because that call lays out the thumb.
    verticalScrollBar->barSize = b.height() > 0 ? Mathf::Clamp01(v.height() / b.height()) : 1;
    verticalScrollBar->SetValue(Mathf::Clamp01(amount.y));
  }
  syncingBars_ = false;
}

void UIScrollView::OnScrollBarChanged() {
  if (syncingBars_) return;
  const Vector2 a = dragAmount();
  // An axis without a bar keeps its current amount, so moving one bar does not scroll the other
  // way.
  SetDragAmount(horizontalScrollBar ? horizontalScrollBar->value() : a.x,
                verticalScrollBar ? verticalScrollBar->value() : a.y, false);
}

bool UIScrollView::shouldMove() const {
  if (!disableDragIfFits) return true;
  const UIBounds b = bounds(), v = viewBounds();
  return (canMoveHorizontally() && b.width() > v.width() + 1e-3f) ||
         (canMoveVertically() && b.height() > v.height() + 1e-3f);
}

void UIScrollView::Press(bool pressed) {
  if (!isActiveAndEnabled()) return;
  if (pressed) {
    pressed_ = true;
    velocity_ = {};
    if (auto* spring = GetComponent<SpringPanel>()) spring->SetEnabled(false);
    return;
  }
  pressed_ = false;
  const bool wasDragging = dragging_;
  dragging_ = false;
  // Content released outside the bounds loses its momentum before it is brought back. moving_ then
  // comes out false, and Update does not compete with the spring.
  if (restrictWithinPanel && CalculateConstrainOffset().magnitude() > 1e-3f) {
    velocity_ = {};
    RestrictWithinBounds(dragEffect == DragEffect::None);
  }
  if (dragEffect == DragEffect::None) velocity_ = {};
  moving_ = velocity_.magnitude() > 0;
  if (wasDragging && onDragFinished) onDragFinished();
}

void UIScrollView::Drag(Vector2 delta) {
  if (!isActiveAndEnabled() || !pressed_ || !shouldMove()) return;
  // Dragging starts with the first movement, not with the press, so a plain tap fires neither
  // onDragStarted nor onDragFinished.
  if (!dragging_) {
    dragging_ = true;
    if (onDragStarted) onDragStarted();
  }
  if (!canMoveHorizontally()) delta.x = 0;
  if (!canMoveVertically()) delta.y = 0;
  // Past the bounds the content follows the finger at half speed, as if on a rubber band.
  if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
    const Vector3 out = CalculateConstrainOffset();
    // The offset points back inside, so only movement with the opposite sign is halved: with out.x
    // 40, a delta of -10 becomes -5 while +10 stays whole.
    if (out.x != 0 && (out.x > 0) != (delta.x > 0)) delta.x *= 0.5f;
    if (out.y != 0 && (out.y > 0) != (delta.y > 0)) delta.y *= 0.5f;
  }
  MoveRelative(delta);
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
  const float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
  // Averaging with the previous velocity smooths uneven input. From rest, 8 units in 0.016 s is
  // 500 per second, and velocity_ becomes 250. The floor on dt avoids dividing by zero.
  velocity_ = LerpUnclamped(velocity_, delta / dt, 0.5f);
}

void UIScrollView::Update() {
  if (pressed_ || !moving_) return;
  const float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  // The spring-back branch below zeroes velocity_ but leaves moving_ set, so the next Update lands
  // here and onStoppedMoving still fires.
  if (velocity_.magnitude() < 1) {
    velocity_ = {};
    moving_ = false;
    if (onStoppedMoving) onStoppedMoving();
    return;
  }
  MoveRelative(Vector3(velocity_ * dt));
  // The exponential makes the decay independent of frame rate: at deceleration 9, about 41% of the
  // speed is left after 0.1 s.
  velocity_ = velocity_ * std::exp(-deceleration * dt);
  if (onMomentumMove) onMomentumMove();
  if (restrictWithinPanel && CalculateConstrainOffset().magnitude() > 1e-3f) {
    // Running past the end: spring back (or stop at the edge).
    velocity_ = {};
    RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
  }
}

// Press ignores a release while the view is disabled, so without this reset it could come back
// still pressed.
void UIScrollView::OnDisable() {
  pressed_ = dragging_ = moving_ = false;
  velocity_ = {};
}

UIScrollView* UIDragScrollView::Find() {
  if (!scrollView)
    for (Transform* t = transform().parent(); t && !scrollView; t = t->parent())
      scrollView = t->gameObject()->GetComponent<UIScrollView>();
  return scrollView.get();
}

void UIDragScrollView::OnPress(bool pressed) {
  if (UIScrollView* sv = Find()) sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
  if (UIScrollView* sv = Find()) sv->Drag(delta);
}

SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 localTarget, float strength) {
  auto* sp = go->GetComponent<SpringPanel>();
  if (!sp) sp = go->AddComponent<SpringPanel>();
  sp->target = localTarget;
  sp->strength = strength;
  // Retargeting drops the callback of the earlier spring, so a caller sets its own onFinished
  // after Begin returns.
  sp->onFinished = nullptr;
  sp->SetEnabled(true);
  return sp;
}

void SpringPanel::MoveTo(Vector3 local) {
  const Vector3 delta = local - transform().localPosition();
  // Going through the scroll view keeps the clip region and the scroll bars in step with the
  // spring.
  if (auto* sv = GetComponent<UIScrollView>()) sv->MoveRelative(delta);
  else if (auto* p = GetComponent<UIPanel>()) MovePanelContent(*p, delta);
  else transform().SetLocalPosition(local);
}

void SpringPanel::Finish() {
  MoveTo(target);
  // Switching off comes before the callback, so a callback that calls Begin again leaves the new
  // spring enabled.
  SetEnabled(false);
  if (auto done = std::move(onFinished)) done();
}

void SpringPanel::Update() {
  const float dt = Time::unscaledDeltaTime();
  const Vector3 now = transform().localPosition();
  // At strength 13 and 1/60 s, each step covers about 19% of the remaining distance. The approach
  // never quite arrives, so the 0.01 threshold below ends it.
  const Vector3 next = LerpUnclamped(now, target, 1 - std::exp(-strength * dt));
  if ((next - target).magnitude() < 0.01f) Finish();
  else MoveTo(next);
}

CARDSTEAD_REGISTER(Register<UIScrollView>("UIScrollView")
                       .Field("movement", [](UIScrollView& s, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, s.movement, {"Horizontal", "Vertical", "Unrestricted"});
                       })
                       .Field("dragEffect", [](UIScrollView& s, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, s.dragEffect, {"None", "Momentum", "MomentumAndSpring"});
                       })
                       .Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel)
                       .Field("disableDragIfFits", &UIScrollView::disableDragIfFits)
                       .Field("deceleration", &UIScrollView::deceleration)
                       .Field("springStrength", &UIScrollView::springStrength)
                       .Field("horizontalScrollBar", &UIScrollView::horizontalScrollBar)
                       .Field("verticalScrollBar", &UIScrollView::verticalScrollBar)
                       .Method("ResetPosition", &UIScrollView::ResetPosition)
                       .Method("UpdateScrollbars", &UIScrollView::UpdateScrollbars));
CARDSTEAD_REGISTER(Register<UIDragScrollView>("UIDragScrollView").Field("scrollView", &UIDragScrollView::scrollView));
CARDSTEAD_REGISTER(Register<SpringPanel>("SpringPanel")
                       .Field("target", &SpringPanel::target)
                       .Field("strength", &SpringPanel::strength)
                       .Method("Finish", &SpringPanel::Finish));

}  // namespace engine

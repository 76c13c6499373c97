/*
 * Moves a camera over bounded content by touch, wheel and spring. UICameraDrag passes the events
 * of a touched element to UICameraDraggable, which shifts the camera directly while dragging and
 * gathers momentum that Update plays out frame by frame. UICameraOnCenter picks the child nearest
 * to a point of the view and sends the camera there. Centring and the return into bounds share a
 * single spring, so the latest SpringTo call wins. The bounds are only as fresh as the last
 * MeasureBounds, which runs on a press and while momentum moves the view.
 */
#include "farm/scene/ui_camera_drag.h"

#include <cmath>
#include <limits>

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"

namespace cardstead {

using engine::Vector2;
using engine::Vector3;

namespace {
// Squared length, enough for comparing distances without a square root.
float Sq(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
}  // namespace

// ---- toolkit maths ----

Vector2 UICameraDraggable::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
  // A long frame is treated as one second at most, so that a stall does not throw the view far
  // away.
  if (deltaTime > 1) deltaTime = 1;
  const float factor = 1 - strength * 0.001f;
  const int ms = static_cast<int>(std::lround(deltaTime * 1000));
  const float total = std::pow(factor, static_cast<float>(ms));
  // The sum of a speed that shrinks by factor each millisecond, in closed form. At strength 9 over
  // 16 ms a velocity of 1 falls to about 0.87 and the returned step is about 0.89. The strength
  // has to lie above 0 and below 1000 for the logarithm to be usable.
  const Vector2 travelled = velocity * ((total - 1) / std::log(factor));
  velocity = velocity * total;
  return travelled * 0.06f;
}

// Closes a fixed share of the gap per millisecond, so the result hardly depends on the frame rate.
// At strength 20 over 16 ms, 100 moving towards 0 ends near 72.
float UICameraDraggable::SpringLerp(float from, float to, float strength, float deltaTime) {
  if (deltaTime > 1) deltaTime = 1;
  const int ms = static_cast<int>(std::lround(deltaTime * 1000));
  const float t = 0.001f * strength;
  for (int i = 0; i < ms; ++i) from += (to - from) * t;
  return from;
}

// Answers how far the content would have to move to fit the area. For content 0 to 100 and an area
// 80 to 140, the spare 40 widens the area to 40 to 180, so the content is 40 short and the offset
// is +40. Content smaller than the area must instead lie wholly inside it.
Vector2 UICameraDraggable::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
  Vector2 offset;
  const float contentX = maxRect.x - minRect.x, contentY = maxRect.y - minRect.y;
  const float areaX = maxArea.x - minArea.x, areaY = maxArea.y - minArea.y;
  // Content larger than the area may move anywhere that keeps the area covered.
  if (contentX > areaX) {
    const float diff = contentX - areaX;
    minArea.x -= diff, maxArea.x += diff;
  }
  if (contentY > areaY) {
    const float diff = contentY - areaY;
    minArea.y -= diff, maxArea.y += diff;
  }
  if (minRect.x < minArea.x) offset.x += minArea.x - minRect.x;
  if (maxRect.x > maxArea.x) offset.x -= maxRect.x - maxArea.x;
  if (minRect.y < minArea.y) offset.y += minArea.y - minRect.y;
  if (maxRect.y > maxArea.y) offset.y -= maxRect.y - maxArea.y;
  return offset;
}

// ---- the draggable camera ----

void UICameraDraggable::Start() {
  mCam = gameObject()->GetComponent<engine::Camera>();
  mRoot = engine::UIRoot::Find(gameObject());
  // With nothing to measure the component turns itself off, and the handlers below then ignore
  // input.
  if (!rootForBounds) SetEnabled(false);
}

void UICameraDraggable::MeasureBounds() {
  // Starts with the limits inside out, so that the first corner sets all four. If no widget is
  // found they are put to 0 at the end.
  boundsMinX = boundsMinY = std::numeric_limits<float>::max();
  boundsMaxX = boundsMaxY = std::numeric_limits<float>::lowest();
  bool any = false;
  if (engine::GameObject* root = rootForBounds.get())
    for (engine::UIWidget* w : root->GetComponentsInChildren<engine::UIWidget>(false))
      for (const Vector3& c : w->worldCorners()) {
        any = true;
        boundsMinX = std::min(boundsMinX, c.x), boundsMaxX = std::max(boundsMaxX, c.x);
        boundsMinY = std::min(boundsMinY, c.y), boundsMaxY = std::max(boundsMaxY, c.y);
      }
  if (!any) boundsMinX = boundsMinY = boundsMaxX = boundsMaxY = 0;
}

Vector3 UICameraDraggable::CalculateConstrainOffset() const {
  const engine::Camera* cam = mCam.get();
  if (!rootForBounds || rootForBounds->transform().childCount() == 0 || !cam) return {};
  const engine::Rect view = cam->pixelRect();
  // Screen pixels count down from the top: the view's bottom left is its lowest row.
  const Vector3 bottomLeft = cam->ScreenToWorldPoint({view.x, view.y + view.height, 0});
  const Vector3 topRight = cam->ScreenToWorldPoint({view.x + view.width, view.y, 0});
  const Vector2 o = ConstrainRect({boundsMinX, boundsMinY}, {boundsMaxX, boundsMaxY}, {bottomLeft.x, bottomLeft.y},
                                  {topRight.x, topRight.y});
  return {o.x, o.y, 0};
}

// Answers whether the view was out of bounds, which is also true when only a spring back has been
// started. An axis with scale 0 is locked and is not corrected either.
bool UICameraDraggable::ConstrainToBounds(bool immediate) {
  if (!rootForBounds) return false;
  Vector3 offset = CalculateConstrainOffset();
  if (scale.x == 0) offset.x = 0;
  if (scale.y == 0) offset.y = 0;
  if (Sq(offset) <= 0) return false;
  // The offset is meant for the content. The camera moves instead, hence the minus sign.
  const Vector3 target = transform().position() - offset;
  if (immediate) transform().SetPosition(target);
  else SpringTo(target, 13);
  return true;
}

void UICameraDraggable::Press(bool isPressed) {
  if (!enabled()) return;
  mDragStarted = false;
  if (!rootForBounds) return;
  mPressed = isPressed;
  if (isPressed) {
    // A new press measures the content afresh and drops all motion left over, so that the view
    // holds still under the finger.
    MeasureBounds();
    mMomentum = {};
    mScroll = 0;
    StopSpring();
  } else if (cameraOnCenter) {
    cameraOnCenter->Recenter();
  } else if (dragEffect == DragEffect::MomentumAndSpring) {
    // Only this effect lets a drag leave the bounds, so only here is there something to pull back
    // on release. A centring component takes precedence, as its stop decides where the view goes.
    ConstrainToBounds(false);
  }
}

void UICameraDraggable::Drag(Vector2 delta) {
  if (!enabled()) return;
  // The first movement is swallowed, so that the distance covered before the drag began does not
  // make the view jump.
  if (smoothDragStart && !mDragStarted) {
    mDragStarted = true;
    return;
  }
  if (mRoot) delta = delta * mRoot->pixelSizeAdjustment();
  // The camera goes against the finger, so the content appears to follow it: with scale 1 a delta
  // of 10 moves the camera by -10. Scale 0 locks an axis.
  Vector2 offset{-scale.x * delta.x, -scale.y * delta.y};
  // Pulled past the bottom of the bounds, the view follows at half speed.
  if (CalculateConstrainOffset().y < -0.15f) offset.y *= 0.5f;
  const Vector3 p = transform().localPosition();
  transform().SetLocalPosition({p.x + offset.x, p.y + offset.y, p.z});
  mMomentum = mMomentum + offset * (0.67f * 0.01f * momentumAmount);
  // The other effects are put back inside the bounds at once. Their momentum is cleared too, or it
  // would push against the edge after release.
  if (dragEffect != DragEffect::MomentumAndSpring && ConstrainToBounds(true)) {
    mMomentum = {};
    mScroll = 0;
  }
}

void UICameraDraggable::Scroll(float delta) {
  if (!enabled() || !gameObject()->activeInHierarchy()) return;
  // Turning the wheel the other way discards what is stored: with 3 stored, a delta of -1 at
  // factor 0.5 leaves -0.5, not 2.5.
  if ((delta >= 0) != (mScroll >= 0)) mScroll = 0;
  mScroll += scrollWheelFactor * delta;
}

// The target is a world position. A spring already running is replaced together with its callback,
// which is then not called.
void UICameraDraggable::SpringTo(Vector3 target, float strength, std::function<void()> onFinished) {
  springOn_ = true;
  springTarget_ = target;
  springStrength_ = strength;
  springDone_ = std::move(onFinished);
}

void UICameraDraggable::StepSpring(float dt) {
  if (!springOn_) return;
  const Vector3 p = transform().position();
  const Vector3 next{SpringLerp(p.x, springTarget_.x, springStrength_, dt), SpringLerp(p.y, springTarget_.y, springStrength_, dt),
                     SpringLerp(p.z, springTarget_.z, springStrength_, dt)};
  // The lerp only ever approaches the target, so the last hundredth is covered in one jump.
  if (Sq(springTarget_ - next) < 0.01f * 0.01f) {
    transform().SetPosition(springTarget_);
    springOn_ = false;
    // The spring is marked as finished and the callback taken out before the call, so the callback
    // may start a new spring of its own.
    if (auto done = std::move(springDone_)) done();
    return;
  }
  transform().SetPosition(next);
}

void UICameraDraggable::Update() {
  // Unscaled time keeps the view moving while the game's time is slowed or stopped.
  const float dt = engine::Time::unscaledDeltaTime();
  if (mPressed) {
    StopSpring();
    mScroll = 0;
    // The step is thrown away and only the decay counts: a finger held still before release lets
    // the momentum die down, so the view is not flung.
    SpringDampen(mMomentum, 9, dt);
    return;
  }
  StepSpring(dt);
  mMomentum = mMomentum + scale * (mScroll * 20);
  mScroll = SpringLerp(mScroll, 0, 20, dt);
  if (mMomentum.magnitude() > 0.01f) {
    const Vector2 step = SpringDampen(mMomentum, 9, dt);
    const Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + step.x, p.y + step.y, p.z});
    MeasureBounds();
    // With DragEffect::None the view is put back at once, otherwise a spring is started. An active
    // centring component then replaces that spring with its own.
    const bool moved = ConstrainToBounds(dragEffect == DragEffect::None);
    UICameraOnCenter* center = cameraOnCenter.get();
    if (moved) {
      if (center && center->enabled() && center->gameObject()->activeInHierarchy()) center->Recenter();
    } else if (center) {
      center->Recenter();
    } else {
      // Back inside the bounds with no stop to go to, an earlier spring would only fight the
      // momentum.
      StopSpring();
    }
  } else {
    mScroll = 0;
    SpringDampen(mMomentum, 9, dt);
  }
}

// ---- the touched element ----

void UICameraDrag::Awake() {
  // A reference set beforehand is kept. Otherwise the nearest ancestor with a draggable is taken,
  // starting from the parent.
  if (cameraDraggable) return;
  for (engine::Transform* t = transform().parent(); t && !cameraDraggable; t = t->parent())
    cameraDraggable = t->gameObject()->GetComponent<UICameraDraggable>();
}

void UICameraDrag::OnPress(bool pressed) {
  if (Ready()) cameraDraggable->Press(pressed);
}

void UICameraDrag::OnDrag(Vector2 delta) {
  if (Ready()) cameraDraggable->Drag(delta);
}

void UICameraDrag::OnScroll(float delta) {
  if (Ready()) cameraDraggable->Scroll(delta);
}

// ---- the stops ----

void UICameraOnCenter::OnEnable() {
  if (UICameraDraggable* d = cameraDraggable.get()) {
    d->cameraOnCenter = this;
    Recenter();
  }
}

void UICameraOnCenter::OnDisable() {
  // Cleared only while it still points here, since another centring component may have registered
  // itself in the meantime.
  if (UICameraDraggable* d = cameraDraggable.get(); d && d->cameraOnCenter.get() == this) d->cameraOnCenter = nullptr;
}

Vector3 UICameraOnCenter::GetCameraPivot() const {
  const UICameraDraggable* d = cameraDraggable.get();
  const engine::Camera* cam = d ? d->mCam.get() : nullptr;
  if (!d) return {};
  if (pivot == Pivot::Center || !cam) return d->transform().position();
  const engine::Rect view = cam->pixelRect();
  // Screen rows count downwards, so the top is view.y: for a view from 0 with height 800, Top
  // gives 0 and the other edge 800.
  const float y = pivot == Pivot::Top ? view.y : view.y + view.height;
  return cam->ScreenToWorldPoint({view.x + view.width * 0.5f, y, 0});
}

void UICameraOnCenter::Recenter() {
  if (!cameraDraggable || transform().childCount() == 0) return;
  // The margin shifts both the choice of the nearest child and the place where that child comes to
  // rest. At equal distance the earlier child wins.
  const Vector3 pick = GetCameraPivot() + margin;
  engine::Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform* child = transform().GetChild(i);
    const float d = Sq(child->position() - pick);
    if (d < bestDistance) bestDistance = d, best = child;
  }
  CenterOn(best, pick);
}

void UICameraOnCenter::CenterOn(engine::Transform* target, Vector3 panelCenter) {
  centeredObject = nullptr;
  UICameraDraggable* d = cameraDraggable.get();
  if (!d || !target) return;
  centeredObject = target->gameObject();
  // The camera moves by the gap between target and pick point, not onto the target: camera at 100,
  // point at 130 and child at 150 give a goal of 120. Depth and locked axes keep their value.
  const Vector3 at = d->transform().position(), shift = target->position() - panelCenter;
  const Vector3 goal{d->scale.x != 0 ? at.x + shift.x : at.x, d->scale.y != 0 ? at.y + shift.y : at.y, at.z};
  // The spring belongs to the draggable and may outlast this component, so the callback holds a
  // reference it can test.
  engine::Ref<UICameraOnCenter> self(this);
  d->SpringTo(goal, springStrength, [self] {
    if (self) self->OnFinishCenter();
  });
}

void UICameraOnCenter::OnFinishCenter() {
  // The object is tested again because it may have gone while the spring was running.
  if (onCenterFinish && centeredObject) onCenterFinish(centeredObject.get());
}

CARDSTEAD_REGISTER(engine::Register<UICameraDraggable>("UICameraDraggable")
                       .Field("rootForBounds", &UICameraDraggable::rootForBounds)
                       .Field("scale", &UICameraDraggable::scale)
                       .Field("scrollWheelFactor", &UICameraDraggable::scrollWheelFactor)
                       .Field("smoothDragStart", &UICameraDraggable::smoothDragStart)
                       .Field("momentumAmount", &UICameraDraggable::momentumAmount));
// The field may stay empty in a template, as Awake then searches the ancestors.
CARDSTEAD_REGISTER(engine::Register<UICameraDrag>("UICameraDrag").Field("cameraDraggable", &UICameraDrag::cameraDraggable));
CARDSTEAD_REGISTER(engine::Register<UICameraOnCenter>("UICameraOnCenter")
                       .Field("cameraDraggable", &UICameraOnCenter::cameraDraggable)
                       .Field("springStrength", &UICameraOnCenter::springStrength)
                       .Field("margin", &UICameraOnCenter::margin));

}  // namespace cardstead

#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_root.h"

namespace cardstead {

class UICameraOnCenter;

// A camera the player drags through a UI element: it glides on after release, stays over the
// widgets under `rootForBounds`, and settles on the nearest stop of an attached UICameraOnCenter.
// Times are unscaled.
class UICameraDraggable : public engine::Component {
 public:
  enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

  engine::Ref<engine::GameObject> rootForBounds;
  engine::Vector2 scale{1, 1};
  float scrollWheelFactor = 0;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool smoothDragStart = true;
  float momentumAmount = 35;
  engine::Ref<engine::Camera> mCam;
  bool mPressed = false;
  engine::Vector2 mMomentum;
  float mScroll = 0;
  bool mDragStarted = false;
  engine::Ref<UICameraOnCenter> cameraOnCenter;
  // The view's bounds: the widgets under rootForBounds, in world space.
  float boundsMinX = 0, boundsMinY = 0, boundsMaxX = 0, boundsMaxY = 0;

  engine::Vector2 currentMomentum() const { return mMomentum; }
  void SetCurrentMomentum(engine::Vector2 m) { mMomentum = m; }

  void Press(bool isPressed);
  void Drag(engine::Vector2 delta);
  void Scroll(float delta);
  engine::Vector3 CalculateConstrainOffset() const;
  bool ConstrainToBounds(bool immediate);
  void MeasureBounds();

  // The world-space spring the camera glides on; it ends at once when switched off.
  void SpringTo(engine::Vector3 target, float strength, std::function<void()> onFinished = {});
  void StopSpring() { springOn_ = false; }
  bool springing() const { return springOn_; }

  // Toolkit maths: the share of a velocity travelled this frame, with the velocity decayed, and
  // a value eased towards its target.
  static engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaTime);
  static float SpringLerp(float from, float to, float strength, float deltaTime);
  // How far a rectangle must move to lie inside an area, or to cover it when it is larger.
  static engine::Vector2 ConstrainRect(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                       engine::Vector2 maxArea);

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override { StopSpring(); }

 private:
  void StepSpring(float dt);
  engine::UIRoot* mRoot = nullptr;
  bool springOn_ = false;
  engine::Vector3 springTarget_;
  float springStrength_ = 13;
  std::function<void()> springDone_;
};

// On the touched UI element: hands its press, drag and scroll to the camera.
class UICameraDrag : public engine::Component, public engine::UIEventHandler {
 public:
  engine::Ref<UICameraDraggable> cameraDraggable;
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vector2 delta) override;
  void OnScroll(float delta) override;

 protected:
  void Awake() override;

 private:
  bool Ready() const { return cameraDraggable && enabled() && gameObject()->activeInHierarchy(); }
};

// On the parent of the stops: centres the camera on the nearest child.
class UICameraOnCenter : public engine::Component {
 public:
  enum class Pivot { Top = 0, Center = 1, Bottom = 2 };
  Pivot pivot = Pivot::Top;
  engine::Ref<UICameraDraggable> cameraDraggable;
  float springStrength = 8;
  engine::Vector3 margin;
  engine::Ref<engine::GameObject> centeredObject;
  std::function<void(engine::GameObject*)> onCenterFinish;

  engine::Vector3 GetCameraPivot() const;
  void Recenter();
  void CenterOn(engine::Transform* target, engine::Vector3 panelCenter);
  void OnFinishCenter();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cardstead

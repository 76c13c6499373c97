#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Transform;
}

namespace cardstead {

// A component with its transform cached once and a one-time OnInit, run when it wakes.
class UIBase : public engine::Component {
 public:
  void Init();
  engine::Transform* cachedTransform() const { return transform_; }

  void SetActive(bool active);
  bool IsActive() const;
  engine::Vector3 position() const;
  void SetPosition(engine::Vector3 p);
  engine::Vector3 localPosition() const;
  void SetLocalPosition(engine::Vector3 p);
  engine::Vector3 localScale() const;
  void SetLocalScale(engine::Vector3 s);
  // Turns are about the screen axis only; the rotation reads as its Euler angles.
  engine::Vector3 localRotation() const { return localEulerAngles(); }
  void SetLocalRotation(engine::Vector3 e) { SetLocalEulerAngles(e); }
  engine::Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(engine::Vector3 e);

  virtual void OnInit() {}

 protected:
  void Awake() override { Init(); }

 private:
  engine::Transform& T() const;
  engine::Transform* transform_ = nullptr;
};

// Holds a reference to a log-scrolling view; no behaviour.
class UIState : public engine::Component {
 public:
  engine::Ref<engine::GameObject> logScroller;
};

// A wait a routine can `co_await`: it stays suspended until someone calls StopWait. The
// object must outlive the waiting routine.
class SimpleWaitUntil {
 public:
  bool isWait = true;
  bool keepWaiting() const { return isWait; }
  void StopWait() { isWait = false; }
  void Reset() { isWait = true; }

  bool await_ready() const noexcept { return !isWait; }
  void await_suspend(engine::Routine::Handle h) const {
    engine::Until([this] { return !isWait; }).await_suspend(h);
  }
  void await_resume() const noexcept {}
};

}  // namespace cardstead

#pragma once
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a game object. The engine calls the hooks in this order:
// Awake (once, when the object is first active), OnEnable, Start (before the first Update),
// Update and LateUpdate every frame, OnDisable, OnDestroy.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // The registered type name, or the language's name for an unregistered type.
  std::string TypeName() const;

  template <class T>
  T* GetComponent() const;

  // Starts a routine owned by this component; its first step runs at once. Answers a null
  // handle when the object is inactive (a routine cannot run there).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  void Enable();
  void Disable();

  friend class World;
  friend class RoutineScheduler;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;  // waiting in the world's start queue
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool destroyRequested_ = false;
  bool destroyHookRan_ = false;
  int updateSlot_ = -1;
  int routineCount_ = 0;
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
}  // namespace engine

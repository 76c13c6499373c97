#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "foundation/json_helper.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace cardstead {

// A state value: the enumeration's number and its name. Handlers are found by the name.
struct StateId {
  int value = 0;
  std::string name;
  template <class E>
    requires std::is_enum_v<E>
  static StateId Of(E e) {
    return {static_cast<int>(e), std::string(EnumName(e).value_or(""))};
  }
};

// Base of components whose behaviour follows a state. A derived component registers handlers
// named by a state's name followed by a hook suffix ("IdleEnter", "IdleUpdate"); the base binds
// the current state's handlers at each change, runs the outgoing state's exit routine and the
// incoming one's enter routine, and can hand the handling of its states to another machine.
class StateMachineBase : public engine::Component {
 public:
  using Action = std::function<void()>;
  using RoutineFn = std::function<engine::Routine()>;
  using ContactFn = std::function<void(engine::Component* other)>;
  using Handler = std::variant<Action, RoutineFn, ContactFn>;

  // Hook suffixes.
  static constexpr const char* kEnter = "Enter";
  static constexpr const char* kExit = "Exit";
  static constexpr const char* kUpdate = "Update";
  static constexpr const char* kLateUpdate = "LateUpdate";
  static constexpr const char* kFixedUpdate = "FixedUpdate";
  static constexpr const char* kUpdateRoutine = "UpdateRoutine";
  static constexpr const char* kLateUpdateRoutine = "LateUpdateRoutine";
  static constexpr const char* kFixedUpdateRoutine = "FixedUpdateRoutine";
  static constexpr const char* kMouseUp = "MouseUp";
  static constexpr const char* kMouseDown = "MouseDown";
  static constexpr const char* kMouseEnter = "MouseEnter";
  static constexpr const char* kMouseExit = "MouseExit";
  static constexpr const char* kMouseDrag = "MouseDrag";
  static constexpr const char* kTriggerEnter = "TriggerEnter";
  static constexpr const char* kTriggerExit = "TriggerExit";
  static constexpr const char* kTriggerStay = "TriggerStay";
  static constexpr const char* kCollisionEnter = "CollisionEnter";
  static constexpr const char* kCollisionExit = "CollisionExit";
  static constexpr const char* kCollisionStay = "CollisionStay";
  static constexpr const char* kGUI = "GUI";

  struct State {
    std::optional<StateId> currentState;
    StateMachineBase* executingStateMachine = nullptr;
    Action DoUpdate, DoLateUpdate, DoFixedUpdate;
    RoutineFn DoUpdateCoroutine, DoLateUpdateCoroutine, DoFixedUpdateCoroutine;
    Action DoOnMouseUp, DoOnMouseDown, DoOnMouseEnter, DoOnMouseExit, DoOnMouseDrag;
    ContactFn DoOnTriggerEnter, DoOnTriggerExit, DoOnTriggerStay;
    ContactFn DoOnCollisionEnter, DoOnCollisionExit, DoOnCollisionStay;
    Action DoOnGUI;
    RoutineFn enterState, exitState;
  };

  const std::optional<StateId>& CurrentState() const { return state.currentState; }
  void SetCurrentState(std::optional<StateId> value);
  template <class E>
    requires std::is_enum_v<E>
  void SetCurrentState(E value) {
    SetCurrentState(StateId::Of(value));
  }
  // Switches to a state whose handlers are looked up on `useStateMachine` (or on this one).
  void SetState(std::optional<StateId> stateToActivate, StateMachineBase* useStateMachine);

  void Represent(engine::GameObject* gameObjectToRepresent);
  void Refresh() { Represent(represented_); }
  engine::GameObject* representedObject() const { return represented_; }
  engine::Transform* representedTransform() const { return representedTransform_; }

  float TimeInCurrentState() const;
  const std::optional<StateId>& lastState() const { return lastState_; }
  StateMachineBase* lastStateMachineBehaviour() const { return lastStateMachineBehaviour_; }
  // Whether the current state draws on the immediate-mode GUI pass.
  bool useGUILayout() const { return useGUILayout_; }

  // The current state's handler for a hook, looked up once per state and hook; `Default` when
  // there is none or it has another signature.
  template <class Fn>
  Fn ConfigureDelegate(std::string_view methodRoot, Fn Default);

  static void DoNothing() {}
  static void DoNothingCollider(engine::Component*) {}
  static void DoNothingCollision(engine::Component*) {}
  static engine::Routine DoNothingCoroutine() { co_return; }

  // Events the engine delivers to the object's collider and its physics step, when it has them.
  void FixedUpdate();
  void OnMouseUp() { state.DoOnMouseUp(); }
  void OnMouseDown() { state.DoOnMouseDown(); }
  void OnMouseEnter() { state.DoOnMouseEnter(); }
  void OnMouseExit() { state.DoOnMouseExit(); }
  void OnMouseDrag() { state.DoOnMouseDrag(); }
  void OnTriggerEnter(engine::Component* other) { state.DoOnTriggerEnter(other); }
  void OnTriggerExit(engine::Component* other) { state.DoOnTriggerExit(other); }
  void OnTriggerStay(engine::Component* other) { state.DoOnTriggerStay(other); }
  void OnCollisionEnter(engine::Component* other) { state.DoOnCollisionEnter(other); }
  void OnCollisionExit(engine::Component* other) { state.DoOnCollisionExit(other); }
  void OnCollisionStay(engine::Component* other) { state.DoOnCollisionStay(other); }
  void OnGUI() { state.DoOnGUI(); }

 protected:
  StateMachineBase();
  // Handlers by full name ("IdleEnter"); registered by the derived component, usually in OnAwake.
  void AddHandler(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }

  virtual void OnAwake() {}
  virtual void OnRepresent() {}
  virtual void OnChangeState() {}

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  engine::Transform* localTransform = nullptr;
  StateMachineBase* stateMachine = nullptr;
  float timeEnteredState = 0;
  State state;

 private:
  StateMachineBase* Root();
  void RememberPrevious();
  void ConfigureCurrentState();

  engine::GameObject* represented_ = nullptr;
  engine::Transform* representedTransform_ = nullptr;
  std::optional<StateId> lastState_;
  StateMachineBase* lastStateMachineBehaviour_ = nullptr;
  bool useGUILayout_ = false;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::string, std::map<std::string, Handler, std::less<>>> _cache;
};

template <class Fn>
Fn StateMachineBase::ConfigureDelegate(std::string_view methodRoot, Fn Default) {
  const std::string stateName = state.currentState ? state.currentState->name : std::string();
  auto& perState = _cache[stateName];
  auto it = perState.find(methodRoot);
  if (it == perState.end()) {
    Handler found = Default;
    if (auto h = handlers_.find(stateName + std::string(methodRoot)); h != handlers_.end()) found = h->second;
    it = perState.emplace(std::string(methodRoot), std::move(found)).first;
  }
  if (const Fn* fn = std::get_if<Fn>(&it->second)) return *fn;
  return Default;
}

}  // namespace cardstead

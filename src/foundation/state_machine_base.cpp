/*
 * Runs a component through named states by swapping a set of callable slots at each change. A
 * change records the outgoing state, stores the new one and rebinds the slots by name from the
 * executing machine's handlers; the frame methods and engine events then call whatever is bound.
 * SetState can name another machine as executor, whose stateMachine pointer leads back to the
 * owner through Root. Handlers must be registered before their state is first configured, because
 * lookups, misses included, are cached.
 */
#include "foundation/state_machine_base.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace cardstead {

// Fills the slots with no-ops because Update and the event methods call them untested, and an
// empty std::function throws. enterState and exitState stay empty, as ConfigureCurrentState tests
// them first.
StateMachineBase::StateMachineBase() {
  state.executingStateMachine = this;
  stateMachine = this;
  state.DoUpdate = state.DoLateUpdate = state.DoFixedUpdate = DoNothing;
  state.DoUpdateCoroutine = state.DoLateUpdateCoroutine = state.DoFixedUpdateCoroutine = DoNothingCoroutine;
  state.DoOnMouseUp = state.DoOnMouseDown = state.DoOnMouseEnter = state.DoOnMouseExit = state.DoOnMouseDrag = DoNothing;
  state.DoOnTriggerEnter = state.DoOnTriggerExit = state.DoOnTriggerStay = DoNothingCollider;
  state.DoOnCollisionEnter = state.DoOnCollisionExit = state.DoOnCollisionStay = DoNothingCollision;
  state.DoOnGUI = DoNothing;
}

void StateMachineBase::Awake() {
  state.executingStateMachine = this;
  stateMachine = this;
  localTransform = &transform();
  // OnRepresent therefore runs before OnAwake here, so an override cannot count on what OnAwake
  // sets up.
  Represent(gameObject());
  OnAwake();
}

void StateMachineBase::Represent(engine::GameObject* gameObjectToRepresent) {
  represented_ = gameObjectToRepresent;
  representedTransform_ = gameObjectToRepresent ? &gameObjectToRepresent->transform() : nullptr;
  OnRepresent();
}

float StateMachineBase::TimeInCurrentState() const { return engine::Time::time() - timeEnteredState; }

StateMachineBase* StateMachineBase::Root() {
  StateMachineBase* m = this;
  // A chain of delegations ends at the machine that owns itself; a loop stops where it closes.
  for (int guard = 0; m->stateMachine && m->stateMachine != m && guard < 64; ++guard) m = m->stateMachine;
  return m;
}

void StateMachineBase::RememberPrevious() {
  lastState_ = state.currentState;
  lastStateMachineBehaviour_ = state.executingStateMachine;
  timeEnteredState = engine::Time::time();
}

// Compares by name only, so no state equals a state with an empty name, and setting the current
// state again starts no routine. A call on a delegated machine acts on its root.
void StateMachineBase::SetCurrentState(std::optional<StateId> value) {
  StateMachineBase* root = Root();
  const std::string next = value ? value->name : std::string();
  const std::string now = root->state.currentState ? root->state.currentState->name : std::string();
  if (next == now) return;
  root->RememberPrevious();
  root->state.currentState = value;
  // The executor needs the state too: ConfigureDelegate builds handler names from its own
  // currentState, so a stale one would bind the old state's handlers.
  if (auto* exec = root->state.executingStateMachine; exec && exec != root) exec->state.currentState = value;
  root->ConfigureCurrentState();
}

// Has no same-state test, unlike SetCurrentState: naming the current state again runs its exit and
// enter routines once more.
void StateMachineBase::SetState(std::optional<StateId> stateToActivate, StateMachineBase* useStateMachine) {
  if (!useStateMachine) useStateMachine = this;
  RememberPrevious();
  state.currentState = stateToActivate;
  state.executingStateMachine = useStateMachine;
  if (useStateMachine != this) useStateMachine->stateMachine = this;
  useStateMachine->state.currentState = stateToActivate;
  useStateMachine->Represent(gameObject());
  ConfigureCurrentState();
}

void StateMachineBase::ConfigureCurrentState() {
  StateMachineBase* root = Root();
  // exitState still holds the outgoing state's handler here; the bind below replaces it with the
  // incoming state's, kept for the next change.
  if (state.exitState) root->StartRoutine(state.exitState());
  StateMachineBase* exec = state.executingStateMachine ? state.executingStateMachine : this;
  auto bind = [exec](auto& slot, std::string_view root, auto fallback) {
    slot = exec->ConfigureDelegate<std::decay_t<decltype(slot)>>(root, fallback);
  };
  const Action nothing = DoNothing;
  const RoutineFn nothingRoutine = DoNothingCoroutine;
  const ContactFn nothingContact = DoNothingCollider;
  bind(state.DoUpdate, kUpdate, nothing);
  bind(state.DoLateUpdate, kLateUpdate, nothing);
  bind(state.DoFixedUpdate, kFixedUpdate, nothing);
  bind(state.DoUpdateCoroutine, kUpdateRoutine, nothingRoutine);
  bind(state.DoLateUpdateCoroutine, kLateUpdateRoutine, nothingRoutine);
  bind(state.DoFixedUpdateCoroutine, kFixedUpdateRoutine, nothingRoutine);
  bind(state.DoOnMouseUp, kMouseUp, nothing);
  bind(state.DoOnMouseDown, kMouseDown, nothing);
  bind(state.DoOnMouseEnter, kMouseEnter, nothing);
  bind(state.DoOnMouseExit, kMouseExit, nothing);
  bind(state.DoOnMouseDrag, kMouseDrag, nothing);
  bind(state.DoOnTriggerEnter, kTriggerEnter, nothingContact);
  bind(state.DoOnTriggerExit, kTriggerExit, nothingContact);
  bind(state.DoOnTriggerStay, kTriggerStay, nothingContact);
  bind(state.DoOnCollisionEnter, kCollisionEnter, nothingContact);
  bind(state.DoOnCollisionExit, kCollisionExit, nothingContact);
  bind(state.DoOnCollisionStay, kCollisionStay, nothingContact);
  bind(state.DoOnGUI, kGUI, nothing);
  bind(state.enterState, kEnter, RoutineFn{});
  bind(state.exitState, kExit, RoutineFn{});
  // Looks in the handler map and not at DoOnGUI, which holds a no-op when there is no handler and
  // so cannot tell the two apart.
  useGUILayout_ = exec->handlers_.count((state.currentState ? state.currentState->name : std::string()) + kGUI) > 0;
  if (state.enterState) root->StartRoutine(state.enterState());
  OnChangeState();
}

// Calls the routine handler anew each frame, after the plain one, without waiting here for a
// routine begun earlier.
void StateMachineBase::Update() {
  state.DoUpdate();
  StartRoutine(state.DoUpdateCoroutine());
}

void StateMachineBase::LateUpdate() {
  state.DoLateUpdate();
  StartRoutine(state.DoLateUpdateCoroutine());
}

void StateMachineBase::FixedUpdate() {
  state.DoFixedUpdate();
  StartRoutine(state.DoFixedUpdateCoroutine());
}

}  // namespace cardstead

#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class Resources;

enum class AnimatorParameterType { Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Int;
  int defaultInt = 0;  // Bool: 0 or 1
};

// A test on a parameter: a trigger or bool is set (If) or clear (IfNot); an integer compares
// with the threshold.
struct AnimatorCondition {
  enum Mode { If, IfNot, Equals, NotEqual, Greater, Less };
  int parameter = -1;  // index into the controller's parameters
  Mode mode = If;
  int threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // -1: from any state
  int to = 0;
  // When set, the transition waits until the state's normalised time reaches it.
  bool hasExitTime = false;
  float exitTime = 1;
  std::vector<AnimatorCondition> conditions;
};

// What a state plays: one clip, or one picked by an integer parameter's value when the state
// begins (the first of the list when no value matches).
struct AnimatorMotion {
  std::string clipName;
  std::shared_ptr<const AnimationClip> clip;
  int value = 0;  // for a picked motion
};

struct AnimatorStateDef {
  std::string name;
  float speed = 1;
  int pickParameter = -1;  // index of the integer that picks among `motions`; -1 for one motion
  std::vector<AnimatorMotion> motions;  // empty: the state poses nothing and lasts one second
};

struct AnimatorLayerDef {
  std::string name;
  int defaultState = 0;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransition> transitions;  // from any state first, then in the listed order
};

// A state machine over keyframe clips, from JSON resources "Animators/<name>":
//   {"parameters": [{"name": "actionid", "type": "Int"}, {"name": "action", "type": "Trigger"}],
//    "layers": [{"name": "Base", "defaultState": "idle",
//      "states": [{"name": "idle", "clip": "pig_idle"},
//                 {"name": "action", "pick": "actionid", "clips": [[1, "pig_eat"], [2, "pig_roll"]]}],
//      "transitions": [{"from": "idle", "to": "action", "conditions": [{"parameter": "action"}]},
//                      {"from": "action", "to": "idle", "exitTime": 1}]}]}
// Types: Int, Bool, Trigger ("default" sets an Int's or Bool's start value). Conditions: "mode"
// If (the default), IfNot, Equals, NotEqual, Greater, Less with "threshold". "from": "any" or
// left out starts from any state. Clips are "Animations/<clip>" resources. A parameter, state,
// transition or condition that cannot be read is reported and left out; a text that is not a
// controller, or one without a layer holding a state, is refused.
class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayerDef> layers;

  int FindParameter(std::string_view name) const;

  // Null, with the reason in `error`, when the text is not a controller. Clips are loaded
  // through `resources` when given (a missing one is reported and its state poses nothing).
  static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string name, Resources* resources,
                                                   std::string* error = nullptr);
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, std::string name, Resources* resources,
                                                      std::string* error = nullptr);
  // Logs one error when the file is there but is not a controller.
  static std::shared_ptr<AnimatorController> LoadResource(Resources& resources, std::string_view path);
};

// Where a layer stands, as GetCurrentAnimatorStateInfo answers it.
struct AnimatorStateInfo {
  std::string name;  // empty without a controller or layer
  // Passes of the state so far: 0.5 halfway through the first, 1.25 a quarter into the second.
  float normalizedTime = 0;
  float length = 0;  // seconds of one pass at speed 1
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

// Runs a controller's state machine on its object and children: each frame every layer moves
// on by the scaled (or unscaled) frame time, takes the first transition whose conditions hold
// (one a frame; triggers it tests are used up), poses the objects with its state's clip and sends
// the clip events the playhead crossed (GameObject::SendMessage). Later layers pose over earlier
// ones. Then the step callbacks run. Switched off or made inactive it goes back to its default
// states and parameter values, unless `keepStateOnDisable`.
class Animator : public Component {
 public:
  using StepCallback = std::function<void(Animator&)>;

  float speed = 1;
  bool useUnscaledTime = false;
  bool keepStateOnDisable = false;

  // Starts the controller over from its default states and values; null clears it.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Loads "Animators/<resource>"; false, with one log line, when it is missing or broken.
  bool SetController(std::string_view resource);
  const AnimatorController* controller() const { return controller_.get(); }
  bool hasController() const { return controller_ != nullptr; }
  int layerCount() const;

  // Unknown names, or a parameter of another type, warn once per name and change nothing.
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // Enters the state from that normalised time, posed at once; false, with a warning, for an
  // unknown state or layer.
  bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);

  // Run after each step, in the order added; answers an id for RemoveStepCallback.
  int AddStepCallback(StepCallback callback);
  void RemoveStepCallback(int id);

  // One step of `dt` seconds, as Update runs it.
  void Step(float dt);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct LayerState {
    int state = -1;
    int motion = -1;  // index into the state's motions, -1 for none
    double time = 0;  // seconds in the state
    double firedTo = 0;  // events are sent up to here
    bool fresh = true;  // events at the very start still to send
  };
  struct Value {
    int value = 0;
  };
  int Param(std::string_view name, AnimatorParameterType type) const;
  void Enter(int layer, int state, double time);
  void Reset();
  void Pose(int layer);
  bool Holds(const AnimatorTransition& t, const LayerState& s) const;
  double StateLength(int layer, const LayerState& s) const;
  const AnimationClip* ClipOf(int layer, const LayerState& s) const;
  bool FireEvents(int layer, double from, double to, bool inclusive);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerState> layers_;
  std::vector<Value> values_;
  mutable std::vector<std::string> warned_;
  std::vector<std::pair<int, StepCallback>> stepCallbacks_;
  int nextCallbackId_ = 1;
  unsigned serial_ = 0;  // bumped whenever a layer changes state outside the walk
};

}  // namespace engine

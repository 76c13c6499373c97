/*
 * Builds layered state machines from JSON and runs them on a game object. Reading turns names into
 * indices, so parameters come before states and states before transitions. At run time values_ and
 * layers_ run parallel to the controller's parameters and layers. Step moves a layer's clock,
 * poses the object, sends the events passed and then takes at most one transition per layer. An
 * event handler may call Play, swap the controller or destroy the component, so Play and Reset
 * raise serial_, which the running step compares before it goes on with a layer.
 */
#include "engine/core/animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/hook_guard.h"
#include "engine/core/json_util.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace engine {
namespace {
using nlohmann::json;

// A frame that spans more passes of a looping state than this sends the events of the last ones.
constexpr long long kMaxCyclesPerStep = 100;
// A state without a clip (or with an empty one) counts its passes in seconds.
constexpr double kEmptyStateLength = 1;

// A missing key and a value that is no string both give an empty string, so callers that must tell
// them apart ask contains first.
std::string Text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Throws on anything unusable; ReadEach catches that and drops this one parameter. A missing type
// means Int, but a type that is not a string comes back empty from Text and is refused.
AnimatorParameter ReadParameter(const json& j) {
  if (!j.is_object()) throw std::invalid_argument("a parameter is an object");
  AnimatorParameter p;
  p.name = Text(j, "name");
  if (p.name.empty()) throw std::invalid_argument("a parameter without a name");
  const std::string type = j.contains("type") ? Text(j, "type") : "Int";
  if (type == "Int")
    p.type = AnimatorParameterType::Int;
  else if (type == "Bool")
    p.type = AnimatorParameterType::Bool;
  else if (type == "Trigger")
    p.type = AnimatorParameterType::Trigger;
  else
    throw std::invalid_argument("parameter '" + p.name + "' has an unknown type");
  // A default written for a trigger is ignored, not refused. A Bool takes true or false here, so a
  // default of 1 drops the parameter.
  if (auto it = j.find("default"); it != j.end() && p.type != AnimatorParameterType::Trigger) {
    if (p.type == AnimatorParameterType::Bool && it->is_boolean()) {
      p.defaultInt = it->get<bool>() ? 1 : 0;
    } else if (auto v = IntegerOf<int>(*it); v && p.type == AnimatorParameterType::Int) {
      p.defaultInt = *v;
    } else {
      throw std::invalid_argument("parameter '" + p.name + "' has a default of the wrong type");
    }
  }
  return p;
}

// A clip that does not load does not cost the state: it stays in the machine with a null clip, and
// its passes are counted with kEmptyStateLength. Without resources the clip stays null and nothing
// is logged.
std::shared_ptr<const AnimationClip> LoadClip(Resources* resources, const std::string& clip, const std::string& owner) {
  if (!resources) return nullptr;
  auto loaded = resources->Load<AnimationClip>("Animations/" + clip);
  if (!loaded) Log::Warning("animator '" + owner + "': no clip '" + clip + "'; its state poses nothing");
  return loaded;
}

// Looks up `pick` among the parameters already in `c`, so those must have been read before. A
// state with neither `pick` nor `clip` is valid: it has no motion and merely lets time pass.
AnimatorStateDef ReadState(const json& j, const AnimatorController& c, Resources* resources) {
  if (!j.is_object()) throw std::invalid_argument("a state is an object");
  AnimatorStateDef s;
  s.name = Text(j, "name");
  if (s.name.empty()) throw std::invalid_argument("a state without a name");
  if (auto it = j.find("speed"); it != j.end()) {
    // Written as !(x >= 0) so that NaN is refused along with negative numbers; infinity needs its
    // own test.
    if (!it->is_number() || !(it->get<float>() >= 0) || !std::isfinite(it->get<float>()))
      throw std::invalid_argument("state '" + s.name + "': speed is not a number of 0 or more");
    s.speed = it->get<float>();
  }
  // `pick` wins over `clip` when both are present. The value of an integer parameter then selects
  // the motion when the state is entered, as in [[1, "walk"], [2, "run"]]. One bad entry in the
  // list throws and so drops the whole state.
  if (j.contains("pick")) {
    s.pickParameter = c.FindParameter(Text(j, "pick"));
    if (s.pickParameter < 0 || c.parameters[s.pickParameter].type != AnimatorParameterType::Int)
      throw std::invalid_argument("state '" + s.name + "' picks by a parameter that is no integer");
    auto clips = j.find("clips");
    if (clips == j.end() || !clips->is_array() || clips->empty())
      throw std::invalid_argument("state '" + s.name + "' picks from no clips");
    for (const json& entry : *clips) {
      std::optional<int> value = entry.is_array() && entry.size() == 2 ? IntegerOf<int>(entry[0]) : std::nullopt;
      if (!value || !entry[1].is_string())
        throw std::invalid_argument("state '" + s.name + "': a picked clip is [value, \"clip\"]");
      AnimatorMotion m;
      m.value = *value;
      m.clipName = entry[1].get<std::string>();
      m.clip = LoadClip(resources, m.clipName, c.name);
      s.motions.push_back(std::move(m));
    }
  } else if (j.contains("clip")) {
    AnimatorMotion m;
    m.clipName = Text(j, "clip");
    if (m.clipName.empty()) throw std::invalid_argument("state '" + s.name + "': a clip is named by a string");
    m.clip = LoadClip(resources, m.clipName, c.name);
    s.motions.push_back(std::move(m));
  }
  return s;
}

// Answers the index that transitions, defaultState and LayerState::state store, or -1. The indices
// stay valid because states are only appended while a layer is read.
int FindState(const AnimatorLayerDef& layer, const std::string& name) {
  for (size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Resolves the parameter name to an index, which Holds later uses directly on values_.
AnimatorCondition ReadCondition(const json& j, const AnimatorController& c) {
  if (!j.is_object()) throw std::invalid_argument("a condition is an object");
  AnimatorCondition cond;
  const std::string name = Text(j, "parameter");
  cond.parameter = c.FindParameter(name);
  if (cond.parameter < 0) throw std::invalid_argument("a condition on no parameter '" + name + "'");
  static const std::pair<const char*, AnimatorCondition::Mode> kModes[] = {
      {"If", AnimatorCondition::If},           {"IfNot", AnimatorCondition::IfNot},
      {"Equals", AnimatorCondition::Equals},   {"NotEqual", AnimatorCondition::NotEqual},
      {"Greater", AnimatorCondition::Greater}, {"Less", AnimatorCondition::Less}};
  const std::string mode = j.contains("mode") ? Text(j, "mode") : "If";
  auto it = std::find_if(std::begin(kModes), std::end(kModes), [&](auto& m) { return mode == m.first; });
  if (it == std::end(kModes)) throw std::invalid_argument("a condition with an unknown mode '" + mode + "'");
  cond.mode = it->second;
  const bool integer = c.parameters[cond.parameter].type == AnimatorParameterType::Int;
  const bool compares = cond.mode != AnimatorCondition::If && cond.mode != AnimatorCondition::IfNot;
  // Integers go with the four comparing modes, bools and triggers with If and IfNot. As the
  // default mode is If, a condition on an integer has to name its mode.
  if (integer != compares) throw std::invalid_argument("condition mode '" + mode + "' does not fit '" + name + "'");
  if (compares) {
    auto v = j.contains("threshold") ? IntegerOf<int>(j["threshold"]) : std::nullopt;
    if (!v) throw std::invalid_argument("condition on '" + name + "' without an integer threshold");
    cond.threshold = *v;
  }
  return cond;
}

// The layer's states must be complete before this runs, since both ends are resolved to indices
// here.
AnimatorTransition ReadTransition(const json& j, const AnimatorController& c, const AnimatorLayerDef& layer) {
  if (!j.is_object()) throw std::invalid_argument("a transition is an object");
  AnimatorTransition t;
  const std::string from = Text(j, "from"), to = Text(j, "to");
  // An empty `from` and "any" skip the lookup; Step matches a transition with a negative `from`
  // against every state. A state that is itself named "any" therefore cannot be named as a source.
  if (!from.empty() && from != "any") {
    t.from = FindState(layer, from);
    if (t.from < 0) throw std::invalid_argument("a transition from no state '" + from + "'");
  }
  t.to = FindState(layer, to);
  if (t.to < 0) throw std::invalid_argument("a transition to no state '" + to + "'");
  if (auto it = j.find("exitTime"); it != j.end()) {
    if (!it->is_number() || !std::isfinite(it->get<float>()) || it->get<float>() < 0)
      throw std::invalid_argument("a transition's exit time is not a number of 0 or more");
    t.hasExitTime = true;
    t.exitTime = it->get<float>();
  }
  if (auto it = j.find("conditions"); it != j.end()) {
    if (!it->is_array()) throw std::invalid_argument("a transition's conditions are a list");
    // A condition that cannot be read throws out of the whole transition. Leaving out just the
    // condition would make the transition easier to take than written.
    for (const json& cond : *it) t.conditions.push_back(ReadCondition(cond, c));
  }
  // It would be taken every frame.
  if (!t.hasExitTime && t.conditions.empty()) throw std::invalid_argument("a transition without exit time or conditions");
  return t;
}

// Runs `read` on each entry of a list and turns an exception into a warning, so one bad entry
// costs only itself. The callbacks append as their last act, which keeps half-read entries out of
// the controller. A missing key is not reported.
template <class F>
void ReadEach(const json& j, const char* key, const std::string& owner, F&& read) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_array()) {
    Log::Warning("animator '" + owner + "': " + key + " are not a list; left out");
    return;
  }
  for (const json& e : *it) {
    try {
      read(e);
    } catch (const std::exception& ex) {
      Log::Warning("animator '" + owner + "': left out: " + ex.what());
    }
  }
}
}  // namespace

int AnimatorController::FindParameter(std::string_view n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

// Fails as a whole only when the root is no object, the list of layers is missing, or no layer
// with a state remains. Smaller errors are logged and `error` stays untouched.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& j, std::string name, Resources* resources,
                                                                 std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AnimatorController> {
    if (error) *error = why;
    return nullptr;
  };
  if (!j.is_object()) return fail("an animator controller is a JSON object");
  auto c = std::make_shared<AnimatorController>();
  c->name = std::move(name);
  ReadEach(j, "parameters", c->name, [&](const json& e) {
    AnimatorParameter p = ReadParameter(e);
    // The first of two parameters with the same name stays; the second is dropped.
    if (c->FindParameter(p.name) >= 0) throw std::invalid_argument("parameter '" + p.name + "' named twice");
    c->parameters.push_back(std::move(p));
  });
  auto layers = j.find("layers");
  if (layers == j.end() || !layers->is_array()) return fail("an animator controller has a list of layers");
  for (const json& lj : *layers) {
    if (!lj.is_object()) {
      Log::Warning("animator '" + c->name + "': a layer that is not an object is left out");
      continue;
    }
    AnimatorLayerDef layer;
    layer.name = Text(lj, "name");
    ReadEach(lj, "states", c->name, [&](const json& e) {
      AnimatorStateDef s = ReadState(e, *c, resources);
      if (FindState(layer, s.name) >= 0) throw std::invalid_argument("state '" + s.name + "' named twice");
      layer.states.push_back(std::move(s));
    });
    // A layer left out shifts the ones after it: if the first of three is dropped, the second
    // becomes layer 0 for Play and GetCurrentAnimatorStateInfo.
    if (layer.states.empty()) {
      Log::Warning("animator '" + c->name + "': layer '" + layer.name + "' has no state; left out");
      continue;
    }
    const std::string start = Text(lj, "defaultState");
    if (!start.empty()) {
      layer.defaultState = FindState(layer, start);
      if (layer.defaultState < 0) {
        Log::Warning("animator '" + c->name + "': no default state '" + start + "'; the first state is the default");
        layer.defaultState = 0;
      }
    }
    ReadEach(lj, "transitions", c->name, [&](const json& e) { layer.transitions.push_back(ReadTransition(e, *c, layer)); });
    // Step takes the first transition that fits, so those from any state are moved ahead of the
    // others. The partition is stable, which keeps the written order as the priority within both
    // groups.
    std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                          [](const AnimatorTransition& t) { return t.from < 0; });
    c->layers.push_back(std::move(layer));
  }
  if (c->layers.empty()) return fail("an animator controller needs a layer with a state");
  return c;
}

// A text that is not JSON is refused here with the parser's reason; `tooDeep` picks the wording.
// Everything after that is up to FromJson.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string name, Resources* resources,
                                                              std::string* error) {
  bool tooDeep = false;
  json j = ParseJson(text, &tooDeep);
  if (j.is_discarded()) {
    if (error) *error = JsonRefusal(tooDeep);
    return nullptr;
  }
  return FromJson(j, std::move(name), resources, error);
}

// Answers null without a log entry when there is no text; SetController reports that case. The
// controller is named by the last part of the path, so "Animators/hero" becomes "hero".
std::shared_ptr<AnimatorController> AnimatorController::LoadResource(Resources& resources, std::string_view path) {
  auto text = resources.ReadFile(path, {".json"});
  if (!text) return nullptr;
  const size_t slash = path.rfind('/');
  std::string error;
  auto c = Parse(*text, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), &resources, &error);
  if (!c) Log::Error("animator '" + std::string(path) + "' cannot be read: " + error);
  return c;
}

// --- Animator ---

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Setting a controller restarts everything, even if it is the same one. Clearing warned_ lets
  // names unknown to the new controller be reported afresh.
  controller_ = std::move(controller);
  warned_.clear();
  Reset();
}

// On failure the animator ends up without a controller instead of keeping the old one, and the
// answer is false.
bool Animator::SetController(std::string_view resource) {
  const std::string path = "Animators/" + std::string(resource);
  Resources* resources = Resources::current();
  const bool present = resources && resources->Locate(path, {".json"});
  auto loaded = resources ? resources->Load<AnimatorController>(path) : nullptr;
  // A broken file has said why already.
  if (!loaded && !present) Log::Warning("'" + name() + "': no animator controller '" + std::string(resource) + "'");
  SetController(std::shared_ptr<const AnimatorController>(loaded));
  return loaded != nullptr;
}

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

// Puts parameters and layers back to their defaults. It does not pose the object, which keeps its
// last pose until the next Step.
void Animator::Reset() {
  // Raised before the early return, so that removing the controller also counts as a change for a
  // step in progress.
  ++serial_;
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  // The values must be filled before Enter runs below, because a default state with `pick` reads
  // one of them.
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back({p.defaultInt});
  layers_.resize(controller_->layers.size());
  for (size_t i = 0; i < layers_.size(); ++i) Enter(static_cast<int>(i), controller_->layers[i].defaultState, 0);
}

// Finds a parameter by name and type; -1 makes setters do nothing and getters answer 0 or false.
// Each name is warned about once per controller, whatever type was asked for, so a call made every
// frame does not flood the log.
int Animator::Param(std::string_view n, AnimatorParameterType type) const {
  const int i = controller_ ? controller_->FindParameter(n) : -1;
  if (i >= 0 && controller_->parameters[i].type == type) return i;
  if (std::find(warned_.begin(), warned_.end(), n) == warned_.end()) {
    warned_.emplace_back(n);
    Log::Warning("'" + name() + "': the animator has no " +
                 (type == AnimatorParameterType::Int ? "integer" : type == AnimatorParameterType::Bool ? "bool" : "trigger") +
                 " parameter '" + std::string(n) + "'");
  }
  return -1;
}

void Animator::SetInteger(std::string_view n, int value) {
  if (int i = Param(n, AnimatorParameterType::Int); i >= 0) values_[i].value = value;
}
int Animator::GetInteger(std::string_view n) const {
  const int i = Param(n, AnimatorParameterType::Int);
  return i >= 0 ? values_[i].value : 0;
}
void Animator::SetBool(std::string_view n, bool value) {
  if (int i = Param(n, AnimatorParameterType::Bool); i >= 0) values_[i].value = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view n) const {
  const int i = Param(n, AnimatorParameterType::Bool);
  return i >= 0 && values_[i].value != 0;
}
void Animator::SetTrigger(std::string_view n) {
  if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) values_[i].value = 1;
}
void Animator::ResetTrigger(std::string_view n) {
  if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) values_[i].value = 0;
}
bool Animator::IsTriggerSet(std::string_view n) const {
  const int i = Param(n, AnimatorParameterType::Trigger);
  return i >= 0 && values_[i].value != 0;
}

// Null when the state has no motion or its clip did not load.
const AnimationClip* Animator::ClipOf(int layer, const LayerState& s) const {
  if (s.motion < 0) return nullptr;
  return controller_->layers[layer].states[s.state].motions[s.motion].clip.get();
}

// Seconds in one pass, above 0 in either case, so callers can divide by it. The speed of the state
// is not part of it.
double Animator::StateLength(int layer, const LayerState& s) const {
  const AnimationClip* clip = ClipOf(layer, s);
  return clip && clip->length > 0 ? clip->length : kEmptyStateLength;
}

namespace {
// Once, ClampForever and Default all run a single pass here. Requiring a length above 0 keeps
// LocalTime and FireEvents from dividing by zero.
bool Loops(const AnimationClip* clip) {
  return clip && clip->length > 0 && (clip->wrapMode == WrapMode::Loop || clip->wrapMode == WrapMode::PingPong);
}
// Where in the clip the playhead stands after `time` seconds in the state.
float LocalTime(const AnimationClip& clip, double time) {
  const double length = clip.length;
  if (length <= 0) return 0;
  if (!Loops(&clip)) return static_cast<float>(std::min(time, length));
  // With length 2 and time 3.5, cycle is 1 and pos is 1.5. Loop gives 1.5; PingPong runs odd
  // cycles backwards and gives 0.5.
  const double cycle = std::floor(time / length);
  const double pos = time - cycle * length;
  const bool back = clip.wrapMode == WrapMode::PingPong && std::fmod(cycle, 2.0) != 0;
  return static_cast<float>(back ? length - pos : pos);
}
}  // namespace

// Resets the clock of a layer and chooses its motion. Neither serial_ nor the pose is touched
// here; that is left to the callers.
void Animator::Enter(int layer, int state, double time) {
  LayerState& s = layers_[layer];
  const AnimatorStateDef& def = controller_->layers[layer].states[state];
  s.state = state;
  s.motion = def.motions.empty() ? -1 : 0;
  // The first motion with a matching value wins, and motion 0 stays when none matches. The
  // parameter is read only now, so changing it later has no effect until the state is entered
  // again.
  if (def.pickParameter >= 0) {
    const int value = values_[def.pickParameter].value;
    for (size_t i = 0; i < def.motions.size(); ++i)
      if (def.motions[i].value == value) {
        s.motion = static_cast<int>(i);
        break;
      }
  }
  s.time = time;
  s.firedTo = time;
  s.fresh = true;
}

// Step poses the layers in ascending order, so where two clips drive the same property the higher
// layer has the last word.
void Animator::Pose(int layer) {
  const LayerState& s = layers_[layer];
  const AnimationClip* clip = ClipOf(layer, s);
  if (clip && gameObject()) clip->SampleAnimation(*gameObject(), LocalTime(*clip, s.time));
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  const int found = controller_ && layer >= 0 && layer < layerCount()
                        ? FindState(controller_->layers[layer], std::string(state))
                        : -1;
  if (found < 0) {
    Log::Warning("'" + name() + "': the animator has no state '" + std::string(state) + "' on layer " +
                 std::to_string(layer));
    return false;
  }
  // Tells a Step that is sending events right now to leave this layer alone for the rest of the
  // frame.
  ++serial_;
  Enter(layer, found, 0);
  LayerState& s = layers_[layer];
  const float at = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
  // normalizedTime counts passes: 0.5 in a state of 0.8 seconds starts at 0.4. Enter has to run
  // first, since StateLength depends on the motion it picks.
  s.time = s.firedTo = at * StateLength(layer, s);
  // Events behind the starting point are not sent.
  s.fresh = at == 0;
  Pose(layer);
  return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= layerCount()) return info;
  const LayerState& s = layers_[layer];
  const AnimatorStateDef& def = controller_->layers[layer].states[s.state];
  info.name = def.name;
  info.length = static_cast<float>(StateLength(layer, s));
  // Not wrapped: a looping state halfway through its third pass reports 2.5.
  info.normalizedTime = static_cast<float>(s.time / StateLength(layer, s));
  info.speed = def.speed;
  info.loop = Loops(ClipOf(layer, s));
  return info;
}

// All conditions must hold, and an empty list holds, which is how a transition with just an exit
// time gets through. Triggers are stored as 0 or 1, so If and IfNot work on them as on bools.
bool Animator::Holds(const AnimatorTransition& t, const LayerState& s) const {
  (void)s;
  for (const AnimatorCondition& c : t.conditions) {
    const int v = values_[c.parameter].value;
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::If: ok = v != 0; break;
      case AnimatorCondition::IfNot: ok = v == 0; break;
      case AnimatorCondition::Equals: ok = v == c.threshold; break;
      case AnimatorCondition::NotEqual: ok = v != c.threshold; break;
      case AnimatorCondition::Greater: ok = v > c.threshold; break;
      case AnimatorCondition::Less: ok = v < c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Sends the events between two times in the state, counted in seconds since it was entered.
// `inclusive` adds an event exactly at `from`, needed on the first step of a state. False means a
// handler changed the state machine or the object is gone, and the caller must not go on with its
// layer.
bool Animator::FireEvents(int layer, double from, double to, bool inclusive) {
  const AnimationClip* clip = ClipOf(layer, layers_[layer]);
  if (!clip || clip->events.empty() || (to <= from && !inclusive)) return true;
  // Keeps the clip alive while its events are walked, since a handler may replace the controller
  // that owns it.
  const std::shared_ptr<const AnimationClip> hold = controller_->layers[layer].states[layers_[layer].state]
                                                        .motions[layers_[layer].motion]
                                                        .clip;
  Ref<Animator> alive(this);
  const unsigned serial = serial_;
  auto send = [&](double lo, double hi, bool loIn, bool backwards) {
    const auto& events = clip->events;
    const size_t n = events.size();
    for (size_t i = 0; i < n; ++i) {
      const ClipEvent& e = events[backwards ? n - 1 - i : i];
      // Open at lo, closed at hi: the steps (0.2, 0.4] and (0.4, 0.6] together send an event at
      // 0.4 once.
      if (!((loIn ? e.time >= lo : e.time > lo) && e.time <= hi)) continue;
      if (!gameObject()) return false;
      gameObject()->SendMessage(e.function);
      // `alive` is tested first because serial_ is a member and must not be read once the
      // component is gone.
      if (!alive || serial != serial_) return false;
    }
    return true;
  };
  const double length = clip->length;
  if (!Loops(clip)) {
    // Past the end `from` exceeds hi, or equals it, and nothing more is sent, however long the
    // state stays on its last pose.
    const double hi = std::min(to, length);
    if (from > hi || (from == hi && !inclusive)) return true;
    return send(from, hi, inclusive, false);
  }
  long long first = static_cast<long long>(std::floor(from / length));
  const long long last = static_cast<long long>(std::floor(to / length));
  // Bounds the work after a very long frame or with a very short clip. The first pass kept starts
  // at its beginning, so its events at 0 count too.
  if (last - first > kMaxCyclesPerStep) {
    first = last - kMaxCyclesPerStep;
    inclusive = true;
  }
  const bool pingPong = clip->wrapMode == WrapMode::PingPong;
  for (long long c = first; c <= last; ++c) {
    const double base = static_cast<double>(c) * length;
    // Cuts the span into passes with times relative to each. With length 1, from 0.8 to 2.3 gives
    // (0.8, 1], [0, 1] and [0, 0.3] for a loop.
    const double lo = std::max(from, base) - base, hi = std::min(to, base + length) - base;
    const bool loIn = c == first ? inclusive : !pingPong;
    if (hi < lo || (hi == lo && !loIn)) continue;
    const bool back = pingPong && (c % 2) != 0;
    // A backward pass mirrors the range and walks the events from last to first. With length 1,
    // the seconds 1.2 to 1.5 cover the clip from 0.8 down to 0.5.
    const bool ok = back ? send(length - hi, length - lo, false, true) : send(lo, hi, loIn, false);
    if (!ok) return false;
  }
  return true;
}

void Animator::Step(float dt) {
  Ref<Animator> alive(this);
  if (controller_) {
    // Holding the controller keeps `def` valid while handlers run, and comparing with it ends the
    // loop as soon as another one is set.
    const auto hold = controller_;
    const double advance = static_cast<double>(dt) * std::max(speed, 0.0f);
    for (int i = 0; i < layerCount() && controller_ == hold; ++i) {
      LayerState& s = layers_[i];
      const AnimatorLayerDef& def = controller_->layers[i];
      const unsigned serial = serial_;
      const double from = s.firedTo;
      s.time += advance * std::max(def.states[s.state].speed, 0.0f);
      // Posing comes before the events, so handlers see the object as it stands at the new time.
      Pose(i);
      const bool fresh = s.fresh;
      // fresh and firedTo are brought up to date before any handler runs. Doing it afterwards
      // would overwrite what Play has set from inside a handler.
      s.fresh = false;
      s.firedTo = s.time;
      if (!FireEvents(i, from, s.time, fresh)) {
        if (!alive) return;
        continue;  // a handler moved the state machine on itself
      }
      // FireEvents takes its own copy of the serial after Pose, so this one also covers a change
      // made while posing.
      if (serial != serial_) continue;
      // Time is not wrapped, so an exit time of 2.5 is reached in the middle of the third pass. In
      // a state without a clip it simply means 2.5 seconds.
      const double normalized = s.time / StateLength(i, s);
      for (const AnimatorTransition& t : def.transitions) {
        if (t.from >= 0 && t.from != s.state) continue;
        if (t.hasExitTime && normalized < t.exitTime) continue;
        if (!Holds(t, s)) continue;
        // Only the triggers of the transition taken are used up; others stay set until a
        // transition needs them or they are reset. Layers share the values, so a trigger used by
        // layer 0 is no longer set for layer 1 in the same step.
        for (const AnimatorCondition& c : t.conditions)
          if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter].value = 0;
        // The new state starts at 0 and time past the exit point is not carried over. Its events
        // at 0 go out in the next Step, because Enter marks it fresh.
        Enter(i, t.to, 0);
        Pose(i);
        break;
      }
    }
  }
  // Works on a copy because a callback may add or remove entries. One added now first runs in the
  // next step, and one removed meanwhile is skipped by the lookup below. Callbacks run without a
  // controller too.
  const auto callbacks = stepCallbacks_;
  for (const auto& entry : callbacks) {
    if (!alive) return;
    const int id = entry.first;
    const bool still = std::any_of(stepCallbacks_.begin(), stepCallbacks_.end(), [id](auto& c) { return c.first == id; });
    if (still && entry.second) CARDSTEAD_GUARDED("the step callback", this, entry.second(*this));
  }
}

void Animator::Update() { Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::OnDisable() {
  // Parameters and pending triggers are lost as well, not just the current states.
  if (!keepStateOnDisable) Reset();
}

// Ids count upwards and are not handed out again on removal, so an old id cannot remove a newer
// callback.
int Animator::AddStepCallback(StepCallback callback) {
  const int id = nextCallbackId_++;
  stepCallbacks_.emplace_back(id, std::move(callback));
  return id;
}

void Animator::RemoveStepCallback(int id) {
  std::erase_if(stepCallbacks_, [&](const auto& c) { return c.first == id; });
}

namespace {
// Makes a field setter from a member pointer. The conversion throws before the assignment, so a
// value of the wrong type leaves the member as it was.
template <class V>
std::function<void(Animator&, const json&)> Read(V Animator::*member) {
  return [member](Animator& a, const json& j) {
    try {
      a.*member = j.get<V>();
    } catch (const std::exception& e) {
      Log::Warning(std::string("animator field keeps its default: ") + e.what());
    }
  };
}
}  // namespace

CARDSTEAD_REGISTER(Register<Animator>("Animator")
                       .Field("speed", Read(&Animator::speed))
                       .Field("useUnscaledTime", Read(&Animator::useUnscaledTime))
                       .Field("keepStateOnDisable", Read(&Animator::keepStateOnDisable))
                       .Field("controller", [](Animator& a, const json& j) {
                         // A value that is no string leaves the present controller in place,
                         // whereas a name that does not load clears it.
                         if (!j.is_string()) return Log::Warning("an animator controller is named by a string");
                         a.SetController(j.get<std::string>());
                       }));

}  // namespace engine

/*
 * Reads animation clips from JSON and poses an object tree from them. LoadResource reads the file,
 * Parse checks the syntax and FromJson builds the clip, sorting keys and events by time because
 * lookup and event order depend on it. Bad curves and events are dropped one by one with a
 * warning, so the rest of the clip still works. SampleAnimation evaluates the curves at one moment
 * and writes each value to the object at the curve's path.
 */
#include "engine/core/animation_clip.h"
#include "engine/core/json_util.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"

namespace engine {

namespace {
using nlohmann::json;

// Several spellings may lead to one property, as "alpha" and "color.a" do. A name outside this
// table makes ReadCurve throw.
const std::map<std::string, ClipProperty, std::less<>>& PropertyNames() {
  static const std::map<std::string, ClipProperty, std::less<>> names{
      {"localPosition.x", ClipProperty::PositionX}, {"localPosition.y", ClipProperty::PositionY},
      {"localPosition.z", ClipProperty::PositionZ}, {"localScale.x", ClipProperty::ScaleX},
      {"localScale.y", ClipProperty::ScaleY},       {"localScale.z", ClipProperty::ScaleZ},
      {"localEulerAngles.z", ClipProperty::RotationZ}, {"rotation", ClipProperty::RotationZ},
      {"rotation.z", ClipProperty::RotationZ},      {"color.r", ClipProperty::ColorR},
      {"color.g", ClipProperty::ColorG},            {"color.b", ClipProperty::ColorB},
      {"color.a", ClipProperty::ColorA},            {"alpha", ClipProperty::ColorA},
      {"active", ClipProperty::Active},
  };
  return names;
}

// Takes [time, value] with an optional third string, or an object with the same parts. The key's
// own setting overrides the curve's: [0.5, 2, "linear"] blends even in a stepped curve. Missing or
// mistyped parts throw, which costs the whole curve.
ClipKey ReadKey(const json& j, bool stepped) {
  ClipKey key;
  key.stepped = stepped;
  if (j.is_array()) {
    key.time = j.at(0).get<float>();
    key.value = j.at(1).get<float>();
    if (j.size() > 2) key.stepped = j[2].get<std::string>() == "stepped";
  } else {
    key.time = j.at("time").get<float>();
    key.value = j.at("value").get<float>();
    key.stepped = j.value("stepped", stepped);
  }
  return key;
}

ClipCurve ReadCurve(const json& j) {
  ClipCurve curve;
  curve.path = j.value("path", std::string());
  const std::string property = j.at("property").get<std::string>();
  auto it = PropertyNames().find(property);
  if (it == PropertyNames().end()) throw std::invalid_argument("unknown property '" + property + "'");
  curve.property = it->second;
  const std::string interpolation = j.value("interpolation", std::string("linear"));
  if (interpolation != "linear" && interpolation != "stepped")
    throw std::invalid_argument("unknown interpolation '" + interpolation + "'");
  const bool stepped = interpolation == "stepped" || curve.property == ClipProperty::Active;
  for (const json& k : j.at("keys")) curve.keys.push_back(ReadKey(k, stepped));
  if (curve.keys.empty()) throw std::invalid_argument("a curve without keys");
  // Overrides any per-key setting, as an object cannot be partly active.
  if (curve.property == ClipProperty::Active)
    for (ClipKey& k : curve.keys) k.stepped = true;
  // Evaluate's binary search needs this order. Being stable, the sort keeps keys of equal time as
  // written, so a jump can be two keys at one time.
  std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  return curve;
}

// Renderers and widgets take colour through the tween system's colour target.
void ApplyColorChannel(GameObject& go, ClipProperty channel, float value) {
  // The first component that takes a colour gets it and the search ends; an object without one is
  // left alone. The current colour is read first because a curve carries a single channel and the
  // others must survive.
  for (auto& c : go.components()) {
    auto* target = dynamic_cast<TweenColorTarget*>(c.get());
    if (!target) continue;
    Color color = target->TweenColor();
    switch (channel) {
      case ClipProperty::ColorR: color.r = value; break;
      case ClipProperty::ColorG: color.g = value; break;
      case ClipProperty::ColorB: color.b = value; break;
      default: color.a = value; break;
    }
    target->SetTweenColor(color);
    return;
  }
}

// Position, scale and rotation are read, changed on one axis and written back, so a curve for x
// leaves y and z as they are.
void Apply(GameObject& go, ClipProperty property, float value) {
  Transform& t = go.transform();
  Vector3 v;
  switch (property) {
    case ClipProperty::PositionX: case ClipProperty::PositionY: case ClipProperty::PositionZ:
      v = t.localPosition();
      (property == ClipProperty::PositionX ? v.x : property == ClipProperty::PositionY ? v.y : v.z) = value;
      t.SetLocalPosition(v);
      break;
    case ClipProperty::ScaleX: case ClipProperty::ScaleY: case ClipProperty::ScaleZ:
      v = t.localScale();
      (property == ClipProperty::ScaleX ? v.x : property == ClipProperty::ScaleY ? v.y : v.z) = value;
      t.SetLocalScale(v);
      break;
    case ClipProperty::RotationZ:
      v = t.localEulerAngles();
      v.z = value;
      t.SetLocalEulerAngles(v);
      break;
    case ClipProperty::ColorR: case ClipProperty::ColorG: case ClipProperty::ColorB: case ClipProperty::ColorA:
      ApplyColorChannel(go, property, value);
      break;
    case ClipProperty::Active:
      go.SetActive(value != 0);
      break;
  }
}
}  // namespace

// Holds the first value before the keys and the last value after them. Between keys (0, 10) and
// (2, 20), time 0.5 is a quarter of the way and gives 12.5, or 10 if the first key is stepped.
float ClipCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key strictly later than time, so of several keys at exactly that time the last
  // one counts. The two returns above ensure there is a key on both sides.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& a = *(next - 1);
  const ClipKey& b = *next;
  if (a.stepped || b.time <= a.time) return a.value;
  return LerpUnclamped(a.value, b.value, (time - a.time) / (b.time - a.time));
}

WrapMode ParseWrapMode(std::string_view name, WrapMode fallback) {
  if (name == "Once") return WrapMode::Once;
  if (name == "Loop") return WrapMode::Loop;
  if (name == "PingPong") return WrapMode::PingPong;
  if (name == "ClampForever") return WrapMode::ClampForever;
  if (name == "Default") return WrapMode::Default;
  return fallback;
}

// Found by nlohmann::json through the enum's namespace whenever get<WrapMode>() is called. It
// throws before touching mode.
void from_json(const json& j, WrapMode& mode) {
  const std::string name = j.get<std::string>();
  // A value outside the named modes marks failure, because Default is itself a valid name and
  // could not be told from an unknown one.
  const WrapMode parsed = ParseWrapMode(name, static_cast<WrapMode>(-1));
  if (parsed == static_cast<WrapMode>(-1)) throw std::invalid_argument("unknown wrap mode '" + name + "'");
  mode = parsed;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& j, std::string name, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AnimationClip> {
    if (error) *error = why;
    return nullptr;
  };
  if (!j.is_object()) return fail("an animation clip is a JSON object");
  auto clip = std::make_shared<AnimationClip>();
  // contains must come first: operator[] on a const JSON object requires the key to exist.
  clip->name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : std::move(name);
  float last = 0;
  if (j.contains("curves") && j["curves"].is_array()) {
    for (const json& c : j["curves"]) {
      try {
        clip->curves.push_back(ReadCurve(c));
        // ReadCurve rejects empty curves and sorts the keys, so the last key exists and is the
        // latest.
        last = std::max(last, clip->curves.back().keys.back().time);
      } catch (const std::exception& e) {
        Log::Warning("animation '" + clip->name + "': curve left out: " + e.what());
      }
    }
  }
  if (j.contains("events") && j["events"].is_array()) {
    for (const json& e : j["events"]) {
      try {
        ClipEvent event{e.at("time").get<float>(), e.at("function").get<std::string>()};
        if (event.function.empty()) throw std::invalid_argument("no function");
        last = std::max(last, event.time);
        clip->events.push_back(std::move(event));
      } catch (const std::exception& ex) {
        Log::Warning("animation '" + clip->name + "': event left out: " + ex.what());
      }
    }
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  // Without a usable "length" the clip ends at its latest key or event: keys up to 1.5 and an
  // event at 2 give 2. An explicit length may be longer, holding the last pose, or shorter, in
  // which case later keys and events are not reached.
  clip->length = last;
  if (j.contains("length")) {
    if (j["length"].is_number() && j["length"].get<float>() >= 0)
      clip->length = j["length"].get<float>();
    else
      Log::Warning("animation '" + clip->name + "': length is not a number of seconds; using " + std::to_string(last));
  }
  if (j.contains("wrapMode")) {
    const WrapMode mode = j["wrapMode"].is_string() ? ParseWrapMode(j["wrapMode"].get<std::string>(), static_cast<WrapMode>(-1))
                                                    : static_cast<WrapMode>(-1);
    if (mode == static_cast<WrapMode>(-1))
      Log::Warning("animation '" + clip->name + "': unknown wrap mode, using the default");
    else
      clip->wrapMode = mode;
  }
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text, std::string name, std::string* error) {
  json j = ParseJson(text);
  if (j.is_discarded()) {
    if (error) *error = "not valid JSON";
    return nullptr;
  }
  return FromJson(j, std::move(name), error);
}

// A missing file returns null without logging, while one that cannot be parsed is logged as an
// error. The fallback name is the last part of the path: "Animations/Idle" gives "Idle".
std::shared_ptr<AnimationClip> AnimationClip::LoadResource(Resources& resources, std::string_view path) {
  auto text = resources.ReadFile(path, {".json"});
  if (!text) return nullptr;
  const size_t slash = path.rfind('/');
  std::string error;
  auto clip = Parse(*text, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), &error);
  if (!clip) Log::Error("animation '" + std::string(path) + "' cannot be read: " + error);
  return clip;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  time = Mathf::Clamp(time, 0.0f, length);
  // Applying a curve can switch objects on or off, and code that reacts may destroy the root, so
  // it is checked before each curve.
  Ref<GameObject> alive(&root);
  for (const ClipCurve& curve : curves) {
    if (!alive) return;
    GameObject* target = &root;
    if (!curve.path.empty()) {
      Transform* t = root.transform().Find(curve.path);
      // A path that leads nowhere skips just this curve, so a clip can pose a tree that lacks some
      // of its children.
      if (!t) continue;
      target = t->gameObject();
    }
    Apply(*target, curve.property, curve.Evaluate(time));
  }
}

}  // namespace engine

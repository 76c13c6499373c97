#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Resources;

// How a clip's time runs on past its end.
enum class WrapMode {
  Default,       // the clip's own mode, or the component's
  Once,          // play to the end, hold the last pose, stop
  Loop,          // start over
  PingPong,      // run back and forth
  ClampForever,  // hold the last pose and keep playing
};

// One key: a step key holds its value until the next key instead of running towards it.
struct ClipKey {
  float time = 0;
  float value = 0;
  bool stepped = false;
};

// What a curve drives on its target object.
enum class ClipProperty {
  PositionX, PositionY, PositionZ,
  ScaleX, ScaleY, ScaleZ,
  RotationZ,
  ColorR, ColorG, ColorB, ColorA,
  Active,  // the object's own active flag, always stepped: on while the value is not 0
};

struct ClipCurve {
  std::string path;  // child path from the animated object; empty for the object itself
  ClipProperty property = ClipProperty::PositionX;
  std::vector<ClipKey> keys;  // in time order
  // Flat before the first key and after the last.
  float Evaluate(float time) const;
};

// A message sent to the animated object when the playhead crosses `time`.
struct ClipEvent {
  float time = 0;
  std::string function;
};

// Keyframed curves over an object and its children, with events, loaded from JSON resources
// "Animations/<name>":
//   {"length": 0.5, "wrapMode": "Once",
//    "curves": [{"path": "ui_sprite", "property": "localScale.x", "interpolation": "linear",
//                "keys": [[0, 1], [0.25, 1.2, "stepped"], {"time": 0.5, "value": 1}]}],
//    "events": [{"time": 0.25, "function": "AniMathodCall"}]}
// Properties: localPosition.x/y/z, localScale.x/y/z, localEulerAngles.z (or rotation), color.r/g/b/a
// (or alpha; through the object's first TweenColorTarget), active. The length defaults to the last key or event. A curve or event that cannot
// be read is reported and left out; the rest of the clip still plays.
class AnimationClip {
 public:
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // in time order

  // Null, with the reason in `error`, when the text is not a clip.
  static std::shared_ptr<AnimationClip> Parse(std::string_view text, std::string name, std::string* error = nullptr);
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, std::string name, std::string* error = nullptr);
  static std::shared_ptr<AnimationClip> LoadResource(Resources& resources, std::string_view path);

  // Poses `root` and its children as at `time` (clamped to the clip).
  void SampleAnimation(GameObject& root, float time) const;
};

WrapMode ParseWrapMode(std::string_view name, WrapMode fallback);
void from_json(const nlohmann::json& j, WrapMode& mode);

}  // namespace engine

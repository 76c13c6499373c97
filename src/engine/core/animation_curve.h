#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

// One key of a curve; tangents are slopes (value per unit of time). An infinite tangent holds
// the key's value until the next key (a step).
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  constexpr bool operator==(const Keyframe&) const = default;
};

// A curve through keyframes with cubic Hermite segments, flat beyond the first and last key.
// Tweens use it as an easing over progress 0..1.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart = 0, float valueStart = 0, float timeEnd = 1, float valueEnd = 1);
  // Flat at both ends, smooth in between.
  static AnimationCurve EaseInOut(float timeStart = 0, float valueStart = 0, float timeEnd = 1,
                                  float valueEnd = 1);

  // The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;
  // Adds a key in time order; answers its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

// JSON: an array of keys, each {"time","value","inTangent","outTangent"} (tangents default to
// 0) or [time, value, inTangent, outTangent] (tangents optional). Keys are put in time order.
void from_json(const nlohmann::json& j, AnimationCurve& curve);
void to_json(nlohmann::json& j, const AnimationCurve& curve);

}  // namespace engine

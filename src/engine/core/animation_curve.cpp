/*
 * Stores keys in time order and turns them into a value at any time. The sorting constructor,
 * AddKey and from_json all keep that order, which Evaluate relies on for its binary search.
 * Evaluate returns the end values outside the keys and blends the two neighbouring keys with cubic
 * Hermite weights between them.
 */
#include "engine/core/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

// The stable sort keeps keys with equal times in the order given, so the later one leads the
// segment that follows.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // Two ends at the same time would divide by zero; they get flat tangents instead.
  const float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
  return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

// upper_bound puts the new key behind existing keys of the same time, as the stable sort does.
int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // First key strictly after `time`; the segment is [next - 1, next].
  auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, ByTime);
  // The early returns above rule out begin and end for `next`, so both neighbours exist.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  // An infinite tangent must not reach the polynomial below, where it would yield infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the factor span. Linear
  // from (0, 0) to (2, 4) has slope 2; at time 0.5, s is 0.25 and the sum is 0.5625 + 0.625 -
  // 0.1875 = 1.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
  if (!j.is_array()) throw nlohmann::json::type_error::create(302, "a curve must be an array of keys", &j);
  std::vector<Keyframe> keys;
  keys.reserve(j.size());
  for (const auto& k : j) {
    Keyframe key;
    if (k.is_array()) {
      if (k.size() < 2 || k.size() > 4)
        throw nlohmann::json::type_error::create(302, "a curve key array holds 2 to 4 numbers", &k);
      key.time = k[0].get<float>();
      key.value = k[1].get<float>();
      if (k.size() > 2) key.inTangent = k[2].get<float>();
      if (k.size() > 3) key.outTangent = k[3].get<float>();
    } else if (k.is_object()) {
      key.time = k.at("time").get<float>();
      key.value = k.at("value").get<float>();
      key.inTangent = k.value("inTangent", 0.0f);
      key.outTangent = k.value("outTangent", 0.0f);
    } else {
      throw nlohmann::json::type_error::create(302, "a curve key must be an object or an array", &k);
    }
    keys.push_back(key);
  }
  // Assigned last, so a key that throws leaves the caller's curve as it was.
  curve = AnimationCurve(std::move(keys));
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) {
  j = nlohmann::json::array();
  for (const Keyframe& k : curve.keys())
    j.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
}

}  // namespace engine

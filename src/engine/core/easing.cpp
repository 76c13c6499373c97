/*
 * Turns progress into eased progress with one closed formula per Ease value, and maps those values
 * to and from their names. Evaluate settles both ends before its switch, so the formulas need not
 * hit 0 and 1 exactly. The enum, kNames and kAll share one order, which lets an index stand for an
 * ease.
 */
#include "engine/core/easing.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// Sets how far the Back shapes overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Fixes the elastic period. The sine's argument grows by 10 over the whole ease, so a period of 3
// is 0.3 of the progress.
constexpr float kElastic = 2 * Mathf::PI / 3;
constexpr float kElasticInOut = 2 * Mathf::PI / 4.5f;

float Pow(float base, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= base;
  return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
// Two mirrored halves meet at 0.5; the factor 2^(n-1) brings the first one there. For n = 2, t =
// 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPow(float t, int n) {
  return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

// Four parabolas of equal curvature, each shifted to its own lowest point and lifted. Since n = d
// * d, the first reaches 1 at t = 1 / d, where the next takes over. For t = 0.5 the second
// applies: the shifted t is about -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",     "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",    "OutQuart",
    "InOutQuart", "InQuint",   "OutQuint",     "InOutQuint", "InExpo",     "OutExpo",
    "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc",  "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic",   "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce"};

constexpr std::array<Ease, kNames.size()> MakeAll() {
  std::array<Ease, kNames.size()> all{};
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Ease>(i);
  return all;
}
constexpr auto kAll = MakeAll();
// Compares the count only; the order of kNames has to be kept in step with the enum by hand.
static_assert(static_cast<size_t>(Ease::InOutBounce) + 1 == kNames.size());

}  // namespace

float Evaluate(Ease ease, float t) {
  // Without these exits some shapes would miss their ends: InExpo at 0 would give 2^-10, about
  // 0.001.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using std::cos, std::sin, std::sqrt, std::exp2;
  constexpr float pi = Mathf::PI;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - cos(t * pi / 2);
    case Ease::OutSine: return sin(t * pi / 2);
    case Ease::InOutSine: return -(cos(pi * t) - 1) / 2;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InExpo: return exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - exp2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? exp2(20 * t - 10) / 2 : (2 - exp2(-20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - sqrt(1 - t * t);
    case Ease::OutCirc: return sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - sqrt(1 - 4 * t * t)) / 2 : (sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * Pow(t - 1, 3) + kBack * Pow(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5f ? (Pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (Pow(2 * t - 2, 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic: return -exp2(10 * t - 10) * sin((t * 10 - 10.75f) * kElastic);
    case Ease::OutElastic: return exp2(-10 * t) * sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(exp2(20 * t - 10) * sin((20 * t - 11.125f) * kElasticInOut)) / 2
                      : (exp2(-20 * t + 10) * sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which eases linearly; EaseName likewise answers
  // "Linear" for it.
  return t;
}

std::span<const Ease> AllEases() { return kAll; }

std::string_view EaseName(Ease ease) {
  // A negative value becomes a huge index here, so the single upper bound check covers it too.
  const auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name) {
  // The match is exact, case included: "outback" finds nothing.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace engine

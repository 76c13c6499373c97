/*
 * Checks the easing functions and the keyframe curves against values that can be worked out by
 * hand. Eases are tested at and beyond both ends, by name and at chosen points; curves are tested
 * between, at and outside their keys, and through JSON in both directions.
 */
#include "engine/core/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/animation_curve.h"

using namespace engine;

TEST(Easing, EveryEaseIsExactAtBothEndsAndNamedOnce) {
  EXPECT_EQ(AllEases().size(), 31u);
  for (Ease ease : AllEases()) {
    SCOPED_TRACE(std::string(EaseName(ease)));
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    // Two eases sharing a name would fail here, since parsing that name can return only one of
    // them.
    EXPECT_EQ(ParseEase(EaseName(ease)), ease);
  }
  EXPECT_FALSE(ParseEase("Wobble"));
}

TEST(Easing, ShapesAtKnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // The In and Out forms mirror each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375. Back and
  // Elastic leave the 0 to 1 range on purpose, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},     {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Easing, BackOvershootsBeforeTheEnd) {
  float peak = 0, peakAt = 0;
  // Both ends are left out because they are exact; an overshoot can show only between them.
  for (int i = 1; i < 100; ++i) {
    const float t = i / 100.0f, v = Evaluate(Ease::OutBack, t);
    if (v > peak) peak = v, peakAt = t;
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_LT(peakAt, 1.0f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutside) {
  const AnimationCurve linear = AnimationCurve::Linear();
  EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(linear.Evaluate(2), 1);

  const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(smooth.Evaluate(1), 5);
  // Time 0.5 of 2 is a quarter: 3 x 0.0625 - 2 x 0.015625 = 0.15625.
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 10 * 0.15625f);  // smoothstep at a quarter

  // A steep start: the out-tangent of the first key pulls the middle up.
  const AnimationCurve steep({{1, 1, 0, 0}, {0, 0, 0, 2}});  // given out of order
  EXPECT_FLOAT_EQ(steep.keys().front().time, 0);
  // The values alone give 0.5 halfway; the out-tangent of 2 adds 2 x 0.125.
  EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 0.75f);

  // An infinite tangent holds the left key's value until the next key, so 0.9 still gives 3.
  AnimationCurve stepped({{0, 3, 0, INFINITY}, {1, 7, 0, 0}});
  EXPECT_FLOAT_EQ(stepped.Evaluate(0.9f), 3);
  // The returned index is the new key's place in time order, between the two existing keys.
  EXPECT_EQ(stepped.AddKey(0.5f, 5), 1);
  EXPECT_FLOAT_EQ(stepped.Evaluate(0.25f), 3);

  // Without keys the curve is 0; with a single key it has that key's value everywhere.
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  EXPECT_EQ(AnimationCurve({{0.5f, 4, 0, 0}}).Evaluate(0), 4);
}

TEST(AnimationCurve, ReadsBothJsonKeyFormsAndRejectsGarbage) {
  const auto curve = nlohmann::json::parse(R"([
      {"time": 1, "value": 1},
      [0, 0, 0, 2]
  ])").get<AnimationCurve>();
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys()[0], (Keyframe{0, 0, 0, 2}));
  // Tangents left out of the object form become 0, and the keys come back sorted by time.
  EXPECT_EQ(curve.keys()[1], (Keyframe{1, 1, 0, 0}));
  EXPECT_EQ(nlohmann::json(curve).get<AnimationCurve>(), curve);

  // In turn: no array around the key, a key with a time only, a key without a time, a string as a
  // key, and a value that is not a number.
  for (const char* bad : {R"({"time": 0})", R"([[0]])", R"([{"value": 1}])", R"(["x"])", R"([[0, "a"]])"})
    EXPECT_THROW(nlohmann::json::parse(bad).get<AnimationCurve>(), nlohmann::json::exception) << bad;
}

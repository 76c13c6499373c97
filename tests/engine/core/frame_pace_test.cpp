#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "support/test_engine.h"

// A window steps at the calm rate only once nothing but idle motion has run for half a second:
// input, a one-shot clip or a tween brings the full rate back at once.
TEST(FramePace, TheCalmRateWaitsForHalfASecondOfIdleMotionAlone) {
  testing_support::TestEngine engine;
  engine::Time::SetTargetFrameRate(60);
  EXPECT_EQ(engine->PacedFrameRate(), 60) << "no calm rate set";
  engine::Time::SetCalmFrameRate(30);
  engine::Time::MarkBusy();
  engine.Step(29);
  EXPECT_EQ(engine->PacedFrameRate(), 60) << "busy a moment ago";
  engine.Step(2);
  EXPECT_EQ(engine->PacedFrameRate(), 30);
  engine::Time::MarkBusy();
  EXPECT_EQ(engine->PacedFrameRate(), 60) << "input or a one-shot clip";
  engine.Step(31);
  ASSERT_EQ(engine->PacedFrameRate(), 30);
  float value = 0;
  engine::Tweens::To([&] { return value; }, [&](float x) { value = x; }, 1.0f, 2.0f);
  EXPECT_EQ(engine->PacedFrameRate(), 60) << "a tween runs";
  engine::Time::SetTargetFrameRate(24);
  EXPECT_EQ(engine->PacedFrameRate(), 24) << "a target below the calm rate stays";
  engine::Time::SetCalmFrameRate(0);
}

/*
 * Checks single tweens from start to end: end values, easing, delays, loops, time scale, errors in
 * callbacks and playback control. Tests create a tween over a Value, a Transform or a Swatch,
 * attach Calls where callback counts matter, and advance the clock by chosen frame lengths.
 * Expected values follow from the elapsed share of the duration, mostly with linear easing so that
 * they can be worked out by hand. Comparisons partway allow a small tolerance, while end values
 * are generally compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/test_engine.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

// Something with a colour and a size, as renderers and widgets will be.
struct Swatch : TweenColorTarget, TweenSizeTarget {
  // Opaque white to begin with, so the fade case can show that only alpha changes. The table test
  // shares one swatch between its cases, which makes their order matter: the fade comes before the
  // colour case.
  Color color{1, 1, 1, 1};
  Vector2 size{10, 10};
  int calls = 0;
  Color TweenColor() const override { return color; }
  void SetTweenColor(Color c) override { ++calls, color = c; }
  Vector2 TweenSize() const override { return size; }
  void SetTweenSize(Vector2 s) override { ++calls, size = s; }
};

}  // namespace

TEST_F(TweenTest, EveryKindEndsExactlyOnItsEndValue) {
  GameObject* parent = GameObject::Create("parent");
  // The offset parent separates world from local coordinates. A mover at local (5, 7, 0) is at
  // world (15, 7, 0), so mixing up the two gives a wrong x.
  parent->transform().SetLocalPosition({10, 0, 0});
  Swatch swatch;
  Vector2 v2;
  Vector3 v3;
  Color col = Color::black();
  float f = 0;
  struct Case {
    const char* name;
    // Both functions receive the mover's transform. The value and swatch cases ignore it and work
    // on the captured locals instead.
    std::function<Tween(Transform&)> start;
    std::function<void(Transform&)> check;
  };
  const std::vector<Case> cases = {
      {"To float", [&](Transform&) { return Tweens::To([&] { return f; }, [&](float x) { f = x; }, 2.5f, 0.5f); },
       [&](Transform&) { EXPECT_EQ(f, 2.5f); }},
      {"To Vector2",
       [&](Transform&) { return Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{1, -3}, 0.5f); },
       [&](Transform&) { EXPECT_EQ(v2, (Vector2{1, -3})); }},
      {"To Vector3",
       [&](Transform&) { return Tweens::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3{1, 2, 3}, 0.5f); },
       [&](Transform&) { EXPECT_EQ(v3, (Vector3{1, 2, 3})); }},
      {"To Color",
       [&](Transform&) {
         return Tweens::To([&] { return col; }, [&](Color x) { col = x; }, Color{0.2f, 0.4f, 0.6f, 0.8f}, 0.5f);
       },
       [&](Transform&) { EXPECT_EQ(col, (Color{0.2f, 0.4f, 0.6f, 0.8f})); }},
      {"DOMove", [](Transform& t) { return Tweens::DOMove(t, {1, 2, 0}, 0.5f); },
       [](Transform& t) {
         EXPECT_EQ(t.position(), (Vector3{1, 2, 0}));
         // World x 1 under a parent at x 10 means local x -9.
         EXPECT_EQ(t.localPosition(), (Vector3{-9, 2, 0}));
       }},
      {"DOMoveX", [](Transform& t) { return Tweens::DOMoveX(t, 4, 0.5f); },
       [](Transform& t) { EXPECT_EQ(t.position(), (Vector3{4, 7, 0})); }},
      {"DOMoveY", [](Transform& t) { return Tweens::DOMoveY(t, 4, 0.5f); },
       [](Transform& t) { EXPECT_EQ(t.position(), (Vector3{15, 4, 0})); }},
      {"DOLocalMove", [](Transform& t) { return Tweens::DOLocalMove(t, {1, 2, 3}, 0.5f); },
       [](Transform& t) { EXPECT_EQ(t.localPosition(), (Vector3{1, 2, 3})); }},
      {"DOLocalMoveX", [](Transform& t) { return Tweens::DOLocalMoveX(t, -1, 0.5f); },
       [](Transform& t) { EXPECT_EQ(t.localPosition(), (Vector3{-1, 7, 0})); }},
      {"DOLocalMoveY", [](Transform& t) { return Tweens::DOLocalMoveY(t, -1, 0.5f); },
       [](Transform& t) { EXPECT_EQ(t.localPosition(), (Vector3{5, -1, 0})); }},
      {"DOScale vector", [](Transform& t) { return Tweens::DOScale(t, Vector3{2, 3, 1}, 0.5f); },
       [](Transform& t) { EXPECT_EQ(t.localScale(), (Vector3{2, 3, 1})); }},
      {"DOScale uniform", [](Transform& t) { return Tweens::DOScale(t, 0.5f, 0.5f); },
       [](Transform& t) { EXPECT_EQ(t.localScale(), (Vector3{0.5f, 0.5f, 0.5f})); }},
      {"DOLocalRotate", [](Transform& t) { return Tweens::DOLocalRotate(t, {0, 0, 90}, 0.5f); },
       [](Transform& t) { EXPECT_EQ(t.localEulerAngles().z, 90); }},
      {"DORotate", [](Transform& t) { return Tweens::DORotate(t, {0, 0, 45}, 0.5f); },
       [](Transform& t) { EXPECT_FLOAT_EQ(t.eulerAngles().z, 45); }},
      {"DOFade", [&](Transform&) { return Tweens::DOFade(swatch, 0.25f, 0.5f); },
       [&](Transform&) { EXPECT_EQ(swatch.color, (Color{1, 1, 1, 0.25f})); }},
      {"DOColor", [&](Transform&) { return Tweens::DOColor(swatch, Color{0, 0.5f, 1, 0.5f}, 0.5f); },
       [&](Transform&) { EXPECT_EQ(swatch.color, (Color{0, 0.5f, 1, 0.5f})); }},
      {"DOSize", [&](Transform&) { return Tweens::DOSize(swatch, {64, 32}, 0.5f); },
       [&](Transform&) { EXPECT_EQ(swatch.size, (Vector2{64, 32})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh mover for each case keeps the untouched axes known: DOMoveX must leave y at 7, and
    // DOMoveY must leave world x at 15.
    GameObject* go = GameObject::Create("mover", parent);
    go->transform().SetLocalPosition({5, 7, 0});
    // OutBack overshoots before it settles, so an exact match at the end shows that the last write
    // is the end value itself.
    Tween tween = c.start(go->transform()).SetEase(Ease::OutBack);
    // Fifteen frames of 1/60 are half of the 0.5 second duration, and the next fifteen finish it.
    Frames(15);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(15);
    EXPECT_FALSE(tween.IsActive());
    // The check reads the transform, so it has to run before the mover is destroyed.
    c.check(go->transform());
    DestroyImmediate(go);
  }
  EXPECT_EQ(tweens.pending(), 0u);
}

// Float frame deltas rarely add up to exactly one second (1/50 and 1/90 fall short).
TEST_F(TweenTest, OneSecondCompletesOnItsLastFrameWithOneCompletion) {
  for (int rate : {60, 50, 90}) {
    SCOPED_TRACE(rate);
    const float dt = 1.0f / static_cast<float>(rate);
    Value x;
    Calls calls;
    Tween t = Tweens::To(x.get(), x.set(), 10, 1).SetEase(Ease::Linear);
    calls.Watch(t);
    // The rates are all even, so this is exactly half of the frames: 30, 25 or 45.
    Frames(rate / 2, dt);
    EXPECT_NEAR(x.v, 5, 1e-4f);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-5f);
    // Stops one frame short of a second, where the tween must still be playing.
    Frames(rate / 2 - 1, dt);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(calls.complete, 0);
    // The last frame has to complete the tween even if the summed deltas end slightly under 1.
    Frame(dt);
    EXPECT_EQ(x.v, 10);
    EXPECT_EQ(calls.start, 1);
    // One update per frame, with the completing frame included.
    EXPECT_EQ(calls.update, rate);
    EXPECT_EQ(calls.step, 1);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_EQ(tweens.pending(), 0u);
    Frames(5, dt);
    EXPECT_EQ(calls.complete, 1);
  }
}

TEST_F(TweenTest, EasesAndCurvesShapeTheMiddle) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> ease;
    // Expected value after half of the duration, on the way from 0 to 10.
    float half;
  };
  // At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad 0.5 * 0.5 = 0.25. The curve has a
  // key of 0.9 right there, hence 9.
  const Case cases[] = {
      {"default OutQuad", [](Tween&) {}, 7.5f},
      {"InQuad", [](Tween& t) { t.SetEase(Ease::InQuad); }, 2.5f},
      {"curve", [](Tween& t) { t.SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.9f, 0, 0}, {1, 1, 0, 0}})); }, 9},
  };
  for (const Case& c : cases) {
    Value x;
    Tween t = Tweens::To(x.get(), x.set(), 10, 1);
    c.ease(t);
    Frames(2, 0.25f);
    EXPECT_NEAR(x.v, c.half, 1e-4f) << c.name;
    Frames(2, 0.25f);
    EXPECT_EQ(x.v, 10) << c.name;
  }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Value x;
  Calls calls;
  Tween t = Tweens::To(x.get(), x.set(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  calls.Watch(t);
  Frame(0.25f);
  x.v = 4;  // moved by someone else while the tween waits
  // The delay ends exactly here, so the tween takes 4 as its start and has not moved yet.
  Frame(0.25f);
  EXPECT_EQ(x.v, 4);
  Frame(0.5f);
  EXPECT_EQ(calls.start, 1);
  // Halfway from 4 to 10 is 7; a start value read at creation would have given 5.
  EXPECT_NEAR(x.v, 7, 1e-5f);
  // Neither figure counts the delay: a full second of frames has passed, but only half of it was
  // spent moving.
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
  EXPECT_FLOAT_EQ(t.Duration(), 1);
}

TEST_F(TweenTest, RelativeAndFrom) {
  Value rel{2}, from{3}, both{3};
  // A relative end value is added to the start: 2 + 3 = 5.
  Tweens::To(rel.get(), rel.set(), 3, 1).SetRelative();
  // From swaps the ends, so the value jumps to 10 and travels back to the 3 it had.
  Tweens::To(from.get(), from.set(), 10, 1).SetEase(Ease::Linear).From();
  // With both, the offset is applied first: it starts at 3 + 1 = 4 and returns to 3.
  Tweens::To(both.get(), both.set(), 1, 1).SetRelative().From();
  // A frame of zero length is enough to put the From tweens on their starting values.
  Frame(0.0f);
  EXPECT_EQ(from.v, 10);
  EXPECT_EQ(both.v, 4);
  Frame(0.5f);
  EXPECT_NEAR(from.v, 6.5f, 1e-5f);
  Frame(0.5f);
  EXPECT_EQ(rel.v, 5);
  EXPECT_EQ(from.v, 3);
  EXPECT_EQ(both.v, 3);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    float at1_25, end;
  };
  // At 1.25 the second loop is a quarter done: 2.5 when restarting, 7.5 on the way back, 10 + 2.5
  // when incrementing. A yoyo ends at 0 after an even number of loops and at 10 after an odd one.
  const Case cases[] = {
      {LoopType::Restart, 3, 2.5f, 10},
      {LoopType::Yoyo, 2, 7.5f, 0},
      {LoopType::Yoyo, 3, 7.5f, 10},
      {LoopType::Incremental, 3, 12.5f, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.loops);
    Value x;
    Calls calls;
    Tween t = Tweens::To(x.get(), x.set(), 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    calls.Watch(t);
    // Duration covers all loops by default; passing false gives a single loop.
    EXPECT_FLOAT_EQ(t.Duration(), static_cast<float>(c.loops));
    EXPECT_FLOAT_EQ(t.Duration(false), 1);
    Frames(5, 0.25f);
    EXPECT_NEAR(x.v, c.at1_25, 1e-4f);
    // A loop takes four frames and five have been used, so this stops exactly on the last loop's
    // end.
    Frames(4 * c.loops - 5, 0.25f);
    EXPECT_EQ(x.v, c.end);
    EXPECT_EQ(calls.step, c.loops);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, OneLargeFrameCrossesEveryLoopEnd) {
  Value x;
  Calls calls;
  Tween t = Tweens::To(x.get(), x.set(), 10, 1).SetEase(Ease::Linear).SetLoops(5);
  calls.Watch(t);
  // Three loop ends fall inside this one frame, and each must report its step. The remaining half
  // second puts x at 5 in the fourth loop.
  Frame(3.5f);
  EXPECT_EQ(calls.step, 3);
  EXPECT_NEAR(x.v, 5, 1e-4f);
  // However long the frame, only the two loop ends still to come are counted.
  Frame(100);
  EXPECT_EQ(calls.step, 5);
  EXPECT_EQ(calls.complete, 1);
  EXPECT_EQ(x.v, 10);
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
  Value x;
  Calls calls;
  Tween t = Tweens::To(x.get(), x.set(), 10, 0.5f).SetLoops(-1, LoopType::Yoyo);
  calls.Watch(t);
  Frames(100, 0.3f);
  // 1000 seconds of half-second loops add 2000 steps in a single frame, on top of about 60 from
  // the frames before.
  Frame(1000);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(calls.complete, 0);
  EXPECT_GT(calls.step, 2000);
  EXPECT_EQ(t.Duration(), INFINITY);
  t.Complete();  // ends the loop under way
  EXPECT_EQ(calls.complete, 1);
  // Which end it stops on depends on the direction of the loop under way, so either is accepted.
  EXPECT_TRUE(x.v == 0 || x.v == 10);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunThroughATimeScaleOfZero) {
  Value scaled, unscaled;
  Tweens::To(scaled.get(), scaled.set(), 10, 1);
  // SetUpdate(true) makes the tween follow unscaled time.
  Tween u = Tweens::To(unscaled.get(), unscaled.set(), 10, 1).SetUpdate(true);
  Time::SetTimeScale(0);
  // One frame more than the 60 that make up a second, so rounding cannot leave the unscaled tween
  // unfinished.
  Frames(61);
  EXPECT_EQ(scaled.v, 0);
  EXPECT_EQ(unscaled.v, 10);
  EXPECT_FALSE(u.IsActive());
  EXPECT_EQ(tweens.pending(), 1u);
  Time::SetTimeScale(2);
  // At double speed, 30 frames of 1/60 add up to the full second that the scaled tween still
  // needs.
  Frames(30);
  EXPECT_EQ(scaled.v, 10);
}

TEST_F(TweenTest, ThrowingCallbackIsReportedAndTheTweenGoesOn) {
  std::vector<std::string> errors;
  auto previous = Log::SetSink([&](LogLevel level, const std::string& m) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  Value x;
  Tweens::To(x.get(), x.set(), 10, 0.5f).OnUpdate([] { throw NullReference("gone"); });
  // Both updates throw, giving two logged errors, yet x still arrives at 10.
  Frames(2, 0.25f);
  // The sink writes to the local errors vector, so the old one goes back before ASSERT_EQ, which
  // can leave the test early.
  Log::SetSink(previous);
  EXPECT_EQ(x.v, 10);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("gone"), std::string::npos);
}

TEST_F(TweenTest, PausePlayGotoRestartAndComplete) {
  Value x;
  Calls calls;
  // Without auto-kill the handle stays usable after completion, which the Goto and Restart steps
  // below depend on.
  Tween t = Tweens::To(x.get(), x.set(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
  calls.Watch(t);
  // Goto counts from the end of the delay and moves the value at once, without start or update
  // callbacks.
  t.Goto(0.25f);
  EXPECT_NEAR(x.v, 2.5f, 1e-5f);
  EXPECT_EQ(calls.start + calls.update, 0);
  t.Pause();
  Frames(3, 0.25f);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_NEAR(x.v, 2.5f, 1e-5f);
  t.Play();
  // The jump also used up the delay: 0.25 plus this frame makes 0.5, hence 5.
  Frame(0.25f);
  EXPECT_NEAR(x.v, 5, 1e-5f);
  t.Goto(0.1f);  // back
  EXPECT_NEAR(x.v, 1, 1e-5f);
  // A time past the end stops at the end value and counts as completion.
  t.Goto(2);
  EXPECT_EQ(x.v, 10);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_EQ(calls.complete, 1);
  EXPECT_TRUE(t.IsActive());  // not auto-killed
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 1);

  // Restart puts the start value back at once, before any frame runs.
  t.Restart();
  EXPECT_EQ(x.v, 0);
  EXPECT_TRUE(t.IsPlaying());
  Frame(0.5f);  // the delay again
  EXPECT_EQ(x.v, 0);
  Frame(0.5f);
  EXPECT_NEAR(x.v, 5, 1e-5f);
  t.Complete();
  EXPECT_EQ(x.v, 10);
  EXPECT_EQ(calls.complete, 2);
  // Two completions and still no kill: with auto-kill off, only the explicit Kill below triggers
  // it.
  EXPECT_EQ(calls.kill, 0);
  t.Kill();
  EXPECT_EQ(calls.kill, 1);
}

TEST_F(TweenTest, InstantTweensEndAtTheirFirstFrameButEndlessLoopsStillRun) {
  testing_support::InstantTweens instant;
  Value x, spin;
  Calls calls;
  // Delay and duration come to 3 seconds, but the tween must be done after one frame, so both are
  // skipped.
  Tween t = Tweens::To(x.get(), x.set(), 10, 2).SetDelay(1);
  calls.Watch(t);
  Tween endless = Tweens::To(spin.get(), spin.set(), 1, 1).SetLoops(-1, LoopType::Restart);
  Frame(1.0f / 60);
  EXPECT_EQ(x.v, 10);
  EXPECT_EQ(calls.complete, 1);
  EXPECT_TRUE(endless.IsPlaying());
  // An endless loop has no final value to jump to, so it moves at normal speed: one frame of 1/60
  // covers only a few hundredths of the way.
  EXPECT_LT(spin.v, 0.5f);
}

/*
 * Steps sequences through hand-picked frame lengths with the TweenTest fixture and compares the
 * values, callbacks and handle states left behind. Tests chain linear tweens over local Value
 * objects into a timeline, call Frame, and check where the playhead has taken each child. Where
 * callback order matters, the callbacks append letters to a string, so one comparison covers both
 * count and order. Values and logs are captured by address, so they are declared before the tweens
 * that use them.
 */
#include <gtest/gtest.h>

#include <string>

#include "tween_fixture.h"

using namespace engine;

namespace {
// Linear easing keeps the value proportional to elapsed time, so expected midpoints can be worked
// out by hand. The getter and setter hold the address of x, which must outlive the tween.
Tween Linear(Value& x, float to, float duration) {
  return Tweens::To(x.get(), x.set(), to, duration).SetEase(Ease::Linear);
}
}  // namespace

TEST_F(TweenTest, AppendJoinAndInsertLayOutTheTimeline) {
  Value x, y, z;
  Sequence s = Tweens::Sequence();
  // The first x tween runs from 0 to 1 and the second from 1 to 2. Join starts y together with the
  // second, at 1, and Insert puts z at 0.5, so the total is 2.
  s.Append(Linear(x, 1, 1))
      .Append(Linear(x, 3, 1))  // reads its start (1) when the playhead gets there
      .Join(Linear(y, 1, 0.5f))
      .Insert(0.5f, Linear(z, 1, 0.5f));
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  EXPECT_EQ(tweens.pending(), 1u);  // the children belong to the sequence
  Frame(0.5f);
  EXPECT_NEAR(x.v, 0.5f, 1e-5f);
  EXPECT_EQ(y.v, 0);
  EXPECT_EQ(z.v, 0);
  // Playhead at 1.25: x is a quarter of the way from 1 to 3, y is halfway through its half second,
  // and z ended at 1.
  Frame(0.75f);
  EXPECT_NEAR(x.v, 1.5f, 1e-5f);
  EXPECT_NEAR(y.v, 0.5f, 1e-5f);
  EXPECT_EQ(z.v, 1);
  Frame(0.75f);
  EXPECT_EQ(x.v, 3);
  EXPECT_EQ(y.v, 1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(tweens.pending(), 0u);
}

TEST_F(TweenTest, IntervalsShiftAndExtendTheTimeline) {
  Value x;
  int done = 0;
  // The prepended wait pushes the tween to 0.25 through 1.25, and the appended one adds 0.5 after
  // it: 1.75 in all.
  Sequence s = Tweens::Sequence().Append(Linear(x, 1, 1)).AppendInterval(0.5f).PrependInterval(0.25f).OnComplete(
      [&] { ++done; });
  EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
  Frame(0.25f);
  EXPECT_EQ(x.v, 0);
  Frame(0.5f);
  EXPECT_NEAR(x.v, 0.5f, 1e-5f);
  // Playhead at 1.5: the tween is over, but the trailing interval holds OnComplete back until
  // 1.75.
  Frame(0.75f);
  EXPECT_EQ(x.v, 1);
  EXPECT_EQ(done, 0);
  Frame(0.25f);
  EXPECT_EQ(done, 1);
}

// Callbacks at 0, 0.5 and 1 of a one-second timeline, for any loop type and frame size.
TEST_F(TweenTest, SequenceCallbacksFireOncePerPass) {
  struct Case {
    LoopType type;
    int loops;
    float dt;
    const char* expected;
  };
  // On a yoyo the callback at the turning point fires once, not once per direction: "abc" there,
  // "ba" back, then "bc" for a third pass.
  const Case cases[] = {
      {LoopType::Restart, 1, 0.1f, "abc"},    {LoopType::Restart, 1, 10, "abc"},
      {LoopType::Restart, 2, 0.1f, "abcabc"}, {LoopType::Restart, 2, 10, "abcabc"},
      {LoopType::Yoyo, 2, 0.1f, "abcba"},     {LoopType::Yoyo, 3, 10, "abcbabc"},
      {LoopType::Yoyo, 3, 0.25f, "abcbabc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.loops << " dt " << c.dt);
    std::string log;
    Value x;
    Tweens::Sequence()
        .AppendCallback([&] { log += 'a'; })
        .Append(Linear(x, 1, 1))
        .AppendCallback([&] { log += 'c'; })
        .InsertCallback(0.5f, [&] { log += 'b'; })
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { log += '!'; });
    // Forty frames outlast each case: at 0.1 they cover 4 seconds against a timeline of 2. The
    // extra frames also show that nothing fires after the closing '!'.
    Frames(40, c.dt);
    EXPECT_EQ(log, std::string(c.expected) + "!");
  }
}

TEST_F(TweenTest, LoopingSequencesReplayTheirChildren) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    SCOPED_TRACE(static_cast<int>(type));
    Value x;
    int steps = 0;
    Tweens::Sequence().Append(Linear(x, 1, 1)).SetLoops(2, type).OnStepComplete([&] { ++steps; });
    // One frame crosses the first loop end and lands a quarter into the second pass: 0.25 when
    // restarting, 0.75 when running back.
    Frame(1.25f);
    EXPECT_NEAR(x.v, type == LoopType::Yoyo ? 0.75f : 0.25f, 1e-5f);
    Frame(1);
    EXPECT_EQ(x.v, type == LoopType::Yoyo ? 0 : 1);
    EXPECT_EQ(steps, 2);
  }
}

TEST_F(TweenTest, NestedSequencesPlayInsideTheirParent) {
  Value x, y;
  std::string log;
  Sequence inner = Tweens::Sequence();
  inner.Append(Linear(x, 1, 1)).AppendCallback([&] { log += 'i'; });
  Calls innerCalls;
  innerCalls.Watch(inner);
  Sequence outer = Tweens::Sequence();
  // One pass is 0.5 of waiting, 1 for inner and 1 for y, so two loops last 5.
  outer.AppendInterval(0.5f).Append(inner).Append(Linear(y, 1, 1)).AppendCallback([&] { log += 'o'; });
  outer.SetLoops(2);
  EXPECT_FLOAT_EQ(outer.Duration(), 5);
  Frame(1);
  EXPECT_NEAR(x.v, 0.5f, 1e-5f);
  // Playhead at 2: inner ended at 1.5 and logged its 'i', and y is halfway.
  Frame(1);
  EXPECT_EQ(x.v, 1);
  EXPECT_NEAR(y.v, 0.5f, 1e-5f);
  EXPECT_EQ(log, "i");
  Frame(0.75f);  // into the second pass: both children rewound
  EXPECT_EQ(x.v, 0);
  EXPECT_EQ(y.v, 0);
  Frame(10);
  EXPECT_EQ(log, "ioio");
  // Inner completes once per outer pass, yet its start callback fires only the first time.
  EXPECT_EQ(innerCalls.start, 1);
  EXPECT_EQ(innerCalls.complete, 2);
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, KillingASequence) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    Value x, y;
    std::string log;
    Tween a = Linear(x, 1, 1).OnKill([&] { log += 'k'; });
    Sequence s = Tweens::Sequence().Append(a).Append(Linear(y, 1, 1)).AppendCallback([&] { log += 'c'; });
    s.OnComplete([&] { log += '!'; }).OnKill([&] { log += 'K'; });
    Frame(0.5f);
    // Completing plays out the rest first, so 'c' and '!' come before the kill callbacks. The
    // child's 'k' precedes the sequence's 'K' either way.
    s.Kill(complete);
    EXPECT_EQ(x.v, complete ? 1 : 0.5f);
    EXPECT_EQ(y.v, complete ? 1 : 0);
    EXPECT_EQ(log, complete ? "c!kK" : "kK");
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(tweens.pending(), 0u);
  }
}

TEST_F(TweenTest, SequenceChildDiesWithItsTargetAndTheRestPlaysOn) {
  GameObject* go = GameObject::Create("doomed");
  Value y;
  Calls child;
  Tween move = Tweens::DOLocalMoveX(go->transform(), 5, 1);
  child.Watch(move);
  // The joined y tween lasts 2 seconds, so the sequence still has something to play after its
  // other child is gone.
  Sequence s = Tweens::Sequence().Append(move).Join(Linear(y, 1, 2));
  Frame(0.5f);
  DestroyImmediate(go);
  Frame(0.5f);
  tweens.Kill(go, true);
  Frame(1);
  EXPECT_EQ(y.v, 1);
  // Losing the target reports neither completion nor kill, even after the kill by target that
  // asked for completion.
  EXPECT_EQ(child.complete + child.kill, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequencesRefuseWhatTheyCannotTake) {
  Value x;
  Sequence s = Tweens::Sequence();
  Tween t = Linear(x, 1, 1);
  s.Append(t);
  Sequence other = Tweens::Sequence().Append(t);  // already taken
  EXPECT_FLOAT_EQ(other.Duration(), 0);
  s.Append(s);  // itself
  Sequence inner = Tweens::Sequence();
  // An empty inner adds no length, so the duration stays 1 unless the cyclic append below is
  // accepted.
  s.Append(inner);
  inner.Append(s);  // its own parent
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  Frame(0.5f);
  Value late;
  // Starting on its own at 0, late covers half of its way to 2 in the half second that follows.
  s.Append(Linear(late, 2, 1));  // already playing: the tween plays on its own instead
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  Frame(0.5f);
  EXPECT_EQ(x.v, 1);
  EXPECT_NEAR(late.v, 1, 1e-5f);
}

TEST_F(TweenTest, YoyoParentPlaysANestedSequenceBackwards) {
  Value x;
  std::string log;
  Sequence inner = Tweens::Sequence();
  inner.AppendCallback([&] { log += 'a'; }).Append(Linear(x, 1, 1)).AppendCallback([&] { log += 'b'; });
  Tweens::Sequence().Append(inner).SetLoops(2, LoopType::Yoyo);
  // 1.5 seconds is halfway through the backward pass, before 'a' at the start of inner is reached
  // again.
  Frames(6, 0.25f);
  EXPECT_NEAR(x.v, 0.5f, 1e-5f);
  EXPECT_EQ(log, "ab");
  Frames(2, 0.25f);
  EXPECT_EQ(x.v, 0);
  EXPECT_EQ(log, "aba");  // b sits on the turning point and fires once
}

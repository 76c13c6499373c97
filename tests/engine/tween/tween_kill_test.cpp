/*
 * Checks how tweens end early: through their handle, by target, all at once, with a destroyed
 * object, or from inside a callback. Most tests run a tween partway, end it, then compare the
 * driven value, the callback counts in Calls and the number still pending in the manager. Killing
 * with true moves the value to its end and reports completion, while killing without it leaves the
 * value where it was. A destroyed target is the silent case, with neither callback.
 */
#include <gtest/gtest.h>

#include "tween_fixture.h"

using namespace engine;

namespace {

// A component that is a colour target: its tweens die with it.
struct Tint : Component, TweenColorTarget {
  Color color;
  Color TweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
};

}  // namespace

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    Value x;
    Calls calls;
    Tween t = Tweens::To(x.get(), x.set(), 10, 1).SetEase(Ease::Linear);
    calls.Watch(t);
    // Half of a linear second towards 10 leaves x at 5, which tells the two kinds of kill apart.
    Frame(0.5f);
    t.Kill(complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.pending(), 0u);
    EXPECT_EQ(x.v, complete ? 10 : 5);
    EXPECT_EQ(calls.complete, complete ? 1 : 0);
    EXPECT_EQ(calls.kill, 1);
    // A dead handle shrugs everything off.
    t.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); });
    // Each control call is made on the dead handle, and the value and kill count must not change
    // afterwards.
    t.Play(), t.Restart(), t.Complete(), t.Goto(0.1f), t.Kill(true);
    Frame(1);
    EXPECT_EQ(x.v, complete ? 10 : 5);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_EQ(t.Elapsed(), 0);
  }
  // A default-constructed handle has no tween behind it, but chained calls on it must still work.
  Tween empty;
  empty.SetDelay(1).Kill(true);
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, KillAllAndKillByTarget) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Value tagged, all;
  Tween onA = Tweens::DOLocalMoveX(a->transform(), 5, 1).SetEase(Ease::Linear);
  // This tween writes to a plain Value, and only SetTarget lets the kill by game object below find
  // it.
  Tween taggedA = Tweens::To(tagged.get(), tagged.set(), 5, 1).SetTarget(a);
  Tween onB = Tweens::DOLocalMoveX(b->transform(), 5, 1);
  Frame(0.5f);
  tweens.Kill(a, true);
  EXPECT_FALSE(onA.IsActive());
  EXPECT_FALSE(taggedA.IsActive());
  EXPECT_EQ(a->transform().localPosition().x, 5);
  EXPECT_EQ(tagged.v, 5);
  EXPECT_TRUE(onB.IsActive());
  // A null target matches nothing; it does not mean every tween.
  tweens.Kill(nullptr);
  EXPECT_TRUE(onB.IsActive());

  Tweens::To(all.get(), all.set(), 3, 1);
  // The tween on all has not had a single frame yet, but completing still takes it to its end
  // value.
  tweens.KillAll(true);
  EXPECT_EQ(all.v, 3);
  EXPECT_EQ(b->transform().localPosition().x, 5);
  EXPECT_EQ(tweens.pending(), 0u);
}

TEST_F(TweenTest, DestroyedTargetsKillTheirTweensSilently) {
  GameObject* go = GameObject::Create("doomed");
  Tint* tint = go->AddComponent<Tint>();
  Calls move, fade, tagged, later;
  Value x;
  Tween m = Tweens::DOMove(go->transform(), {5, 5, 0}, 1);
  Tween f = Tweens::DOFade(*tint, 0, 1);
  Tween t = Tweens::To(x.get(), x.set(), 1, 1).SetTarget(go);
  // The half-second delay keeps this tween from starting before its target is destroyed.
  Tween l = Tweens::DOScale(go->transform(), 2, 1).SetDelay(0.5f);
  move.Watch(m), fade.Watch(f), tagged.Watch(t), later.Watch(l);
  Frame();
  DestroyImmediate(go);
  l.Kill(true);  // must not write to the dead transform
  m.Complete();
  Frame();
  tweens.KillAll(true);
  for (const Calls* c : {&move, &fade, &tagged, &later}) {
    EXPECT_EQ(c->complete, 0);
    EXPECT_EQ(c->kill, 0);
  }
  // The one update comes from the frame before the destruction, so nothing ran for move
  // afterwards.
  EXPECT_EQ(move.update, 1);
  EXPECT_FALSE(m.IsActive() || f.IsActive() || t.IsActive() || l.IsActive());
  EXPECT_EQ(tweens.pending(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
  Value a, b, c, made;
  Tween tb = Tweens::To(b.get(), b.set(), 10, 1);
  Tween tc = Tweens::To(c.get(), c.set(), 10, 1);
  Tween tm;
  // This fires inside the manager's update, so it kills other tweens and adds a new one while the
  // update is under way.
  Tween ta = Tweens::To(a.get(), a.set(), 10, 0.5f).OnComplete([&] {
    tb.Kill();
    tc.Kill(true);
    tm = Tweens::To(made.get(), made.set(), 1, 0.5f).SetEase(Ease::Linear);
  });
  // The setter discards its value, so made is moved only by the tween created in the callback
  // above.
  Tween self = Tweens::To(made.get(), [](float) {}, 1, 1);
  self.OnUpdate([&] { self.Kill(true); });
  Frame(0.5f);
  EXPECT_FALSE(tb.IsActive());
  // Only half of its time had passed, so c is at 10 because of Kill(true).
  EXPECT_EQ(c.v, 10);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(made.v, 0);  // made during this frame: moves from the next one
  EXPECT_TRUE(tm.IsActive());
  Frame(0.25f);
  EXPECT_NEAR(made.v, 0.5f, 1e-5f);
  Frame(0.25f);
  EXPECT_EQ(tweens.pending(), 0u);
}

TEST_F(TweenTest, KillAllWithCompletionFromACallback) {
  Value a, b;
  int completions = 0;
  // KillAll runs from the update callback of one of the tweens it ends. The total of 2 shows that
  // neither tween completes twice.
  Tweens::To(a.get(), a.set(), 10, 1).OnUpdate([&] { tweens.KillAll(true); }).OnComplete([&] { ++completions; });
  Tweens::To(b.get(), b.set(), 10, 1).OnComplete([&] { ++completions; });
  Frame();
  EXPECT_EQ(a.v, 10);
  EXPECT_EQ(b.v, 10);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(tweens.pending(), 0u);
}

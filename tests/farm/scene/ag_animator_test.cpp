/*
 * Drives AgAnimator against a small fixture controller and AnimationTrigger against a half-second
 * clip, stepping the test engine frame by frame. The fixture builds a pet with an Animator, and
 * Add puts an AgAnimator on it with chosen idle and action ranges. From there the component runs
 * its own loop: it waits out an idle, sets "actionid" and the "action" trigger, then watches the
 * animator's progress to know when to go idle again. Subscribers are told of each change through
 * EventState. Frame counts in the tests include the extra frame the animator needs to take a
 * trigger.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "farm/scene/ag_animator.h"
#include "farm/scene/animation_trigger.h"
#include "support/test_engine.h"

namespace ag_animator_test {
using cardstead::AgAnimator;
using cardstead::AnimationTrigger;
using cardstead::EventState;
using AniState = cardstead::AgAnimator::AniState;
using engine::Animator;
using engine::GameObject;
using testing_support::TestEngine;

// An eighth of a second is exact in binary, so summed frames carry no rounding error. The
// two-second spin advances by 0.0625 of its length a frame, which the frame counts below build on.
constexpr float kDt = 0.125f;

// Copies the state at the moment of the call, so the list shows the order of the changes and not
// just the last one.
struct Watcher {
  std::vector<AniState> seen;
  void OnState(AgAnimator& a) { seen.push_back(a.state); }
};

// A pet whose controller has an idle, and an action state that plays a one-second hop for
// "actionid" 1 and a two-second spin for 2.
class AgAnimatorTest : public ::testing::Test {
 protected:
  // The fixture folder must be a resource root before SetController looks up "test_pet" by name.
  void SetUp() override {
    engine->resources().AddRoot(std::filesystem::path(CARDSTEAD_TEST_FIXTURES) / "Animator");
    pet = GameObject::Create("pet");
    animator = pet->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController("test_pet"));
  }
  // AddComponent on an active object would wake the component with its default ranges and draw the
  // first idle from them. Hence the pet is switched off until all four fields are set.
  AgAnimator* Add(float idleBase, float idleRange, int actionBase, int actionRange) {
    // Set before it wakes, as a template does.
    pet->SetActive(false);
    auto* ag = pet->AddComponent<AgAnimator>();
    ag->idleTimeBase = idleBase;
    ag->idleTimeRange = idleRange;
    ag->actionIdBase = actionBase;
    ag->actionIdRange = actionRange;
    pet->SetActive(true);
    return ag;
  }
  engine::AnimatorStateInfo Layer0() const { return animator->GetCurrentAnimatorStateInfo(0); }

  TestEngine engine;
  GameObject* pet = nullptr;
  Animator* animator = nullptr;
};

// With base 2 and range 1 the idle lengths are 2.0, 2.1 and so on to 2.9; the full 3.0 is not
// among them. Action ids run from the base for as many values as the range: 3 and 4 give 3 to 6.
TEST_F(AgAnimatorTest, IdleLengthsTakeTenStepsOfTheRangeAndActionIdsStayInRange) {
  struct Case {
    float idleBase, idleRange;
    int actionBase, actionRange;
    size_t idleLengths;
    std::set<int> actionIds;
  };
  const Case cases[] = {
      {2, 1, 3, 4, 10, {3, 4, 5, 6}},
      {1.5f, 0, 7, 1, 1, {7}},  // no spread: exactly the base; one id: always the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idleRange);
    AgAnimator* ag = Add(c.idleBase, c.idleRange, c.actionBase, c.actionRange);
    std::set<float> lengths;
    std::set<int> ids;
    // With even draws, 300 rounds miss one of ten lengths far less than once in a billion runs, so
    // the sets can be compared in full.
    for (int i = 0; i < 300; ++i) {
      ag->SetState(AniState::Action);
      ids.insert(ag->runActionId);
      EXPECT_EQ(animator->GetInteger("actionid"), ag->runActionId);
      EXPECT_TRUE(animator->IsTriggerSet("action"));
      ag->SetState(AniState::Idle);
      EXPECT_EQ(animator->GetInteger("actionid"), 0);
      lengths.insert(ag->runIdleTime);
    }
    EXPECT_EQ(ids, c.actionIds);
    // This has to stop the test on a mismatch, because the loop below pairs the k-th smallest
    // length with step k and one gap would shift all that follow.
    ASSERT_EQ(lengths.size(), c.idleLengths);
    int k = 0;
    // The set iterates in ascending order. The comparison is exact, so the expected value
    // multiplies before it divides by ten; another order could round differently.
    for (float length : lengths) EXPECT_EQ(length, c.idleBase + c.idleRange * static_cast<float>(k++) / 10.0f);
    // The next case needs a pet without an AgAnimator, and it needs it at once, not at the end of
    // a frame.
    engine::DestroyImmediate(pet);
    pet = GameObject::Create("pet");
    animator = pet->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController("test_pet"));
  }
}

TEST_F(AgAnimatorTest, LoopsIdleToActionAndBackOncePastNineTenthsTellingEverySubscriber) {
  AgAnimator* ag = Add(0.5f, 0, 2, 1);  // the two-second spin
  EXPECT_EQ(ag->state, AniState::Idle);
  Watcher watcher, twice;
  ag->AddEventState(EventState(&watcher, &Watcher::OnState));
  ag->AddEventState(EventState(&twice, &Watcher::OnState));
  ag->AddEventState(EventState(&twice, &Watcher::OnState));
  ag->AddEventState(EventState());  // ignored
  // A newly built EventState with the same target and method matches the stored one, and one call
  // removes one entry. The second subscriber is left with a single entry, so it must see exactly
  // what the first sees.
  ag->RemoveEventState(EventState(&twice, &Watcher::OnState));  // the first of the two

  engine.Step(3, kDt);
  EXPECT_EQ(ag->state, AniState::Idle);
  engine.Step(1, kDt);  // half a second of idle
  EXPECT_EQ(ag->state, AniState::Action);
  EXPECT_EQ(ag->runActionId, 2);
  engine.Step(1, kDt);  // the animator takes the trigger
  EXPECT_TRUE(Layer0().IsName("action"));
  // 14 frames of 0.0625 make 0.875, still short of the 0.9 at which the action counts as over.
  engine.Step(14, kDt);  // 0.875 of the spin
  EXPECT_EQ(ag->state, AniState::Action);
  EXPECT_FLOAT_EQ(ag->normalizedTime, 0.875f);
  engine.Step(1, kDt);  // 0.9375: idle, while the spin still shows
  EXPECT_EQ(ag->state, AniState::Idle);
  EXPECT_TRUE(Layer0().IsName("action"));
  EXPECT_EQ(animator->GetInteger("actionid"), 0);
  // The idle clock starts at the state change, not when the spin stops showing, so four frames of
  // 0.125 s use up the half second.
  engine.Step(4, kDt);
  EXPECT_EQ(ag->state, AniState::Action);
  // The list begins with Action because the first Idle was entered inside Add, before anyone
  // subscribed.
  EXPECT_EQ(watcher.seen, (std::vector<AniState>{AniState::Action, AniState::Idle, AniState::Action}));
  EXPECT_EQ(twice.seen, watcher.seen);
}

TEST_F(AgAnimatorTest, ReEnabledMidActionItResumesAtTheStoredTime) {
  AgAnimator* ag = Add(0.5f, 0, 2, 1);
  // Four frames of idle, one for the animator to take the trigger, then seven of the spin: 7 x
  // 0.0625 = 0.4375.
  engine.Step(5 + 7, kDt);  // 7 frames into the spin
  ASSERT_EQ(ag->state, AniState::Action);
  const float stored = ag->normalizedTime;
  EXPECT_FLOAT_EQ(stored, 0.4375f);
  pet->SetActive(false);  // the animator starts over ...
  EXPECT_TRUE(Layer0().IsName("idle"));
  pet->SetActive(true);  // ... and is put back
  EXPECT_TRUE(Layer0().IsName("action"));
  EXPECT_FLOAT_EQ(Layer0().normalizedTime, stored);
  // A length of 2 tells the spin from the one-second hop, so the action id was put back along with
  // the time.
  EXPECT_FLOAT_EQ(Layer0().length, 2);  // the same motion
  // Seven more frames reach 0.875 and the eighth 0.9375, the same limit as in an unbroken run:
  // switching off and on costs no progress.
  engine.Step(7, kDt);
  EXPECT_EQ(ag->state, AniState::Action);
  engine.Step(1, kDt);
  EXPECT_EQ(ag->state, AniState::Idle);
}

TEST_F(AgAnimatorTest, AnActionThatNeverShowsEndsOnTheNextFrameAndNoAnimatorTellsNobody) {
  // This controller accepts the trigger but has no action state to move to, so the component
  // cannot wait for progress that will not come.
  auto plain = engine::AnimatorController::Parse(
      R"({"parameters": [{"name": "actionid"}, {"name": "action", "type": "Trigger"}],
          "layers": [{"states": [{"name": "idle"}]}]})",
      "plain", nullptr);
  ASSERT_TRUE(plain);
  animator->SetController(plain);
  AgAnimator* ag = Add(10, 0, 1, 1);
  ag->SetState(AniState::Action);
  engine.Step(1, kDt);
  EXPECT_EQ(ag->state, AniState::Idle);

  // Nothing to drive: it switches itself off and stays quiet.
  GameObject* lone = GameObject::Create("lone");
  // The object is active, so the component wakes inside AddComponent and has already switched
  // itself off when the next lines run.
  auto* quiet = lone->AddComponent<AgAnimator>();
  Watcher watcher;
  quiet->AddEventState(EventState(&watcher, &Watcher::OnState));
  EXPECT_FALSE(quiet->enabled());
  quiet->SetState(AniState::Action);
  engine.Step(2, kDt);
  EXPECT_EQ(quiet->state, AniState::None);
  EXPECT_FALSE(quiet->enabled());
  EXPECT_TRUE(watcher.seen.empty());
}

TEST(AnimationTrigger, RelaysClipEventsToItsListsAndNamesItselfCurrentMeanwhile) {
  TestEngine engine;
  GameObject* go = GameObject::Create("flag");
  auto* trigger = go->AddComponent<AnimationTrigger>();
  std::vector<std::string> calls;
  // Each callback logs its name, a note if `current` is not this trigger, and its first parameter
  // after a colon. The name is captured by value because `what` is gone once record returns.
  auto record = [&](const char* what) {
    return cardstead::AnimationCallback{[&, what](const std::vector<std::string>& p) {
      calls.push_back(std::string(what) + (AnimationTrigger::current == trigger ? "" : " (not current)") +
                      (p.empty() ? "" : ":" + p.front()));
    }};
  };
  trigger->onAnimationStart.push_back(record("start"));
  trigger->onAnimationTrriger.push_back(record("trigger"));
  auto two = record("trigger");
  two.parameters = {"old", "kept"};
  trigger->onAnimationTrriger.push_back(two);
  trigger->onAnimationEnd.push_back(record("end"));

  // The argument is handed to both entries: it becomes the first parameter of the one that had
  // none and replaces "old" in the other, leaving later parameters alone.
  trigger->OnAnimationTrriger("coin");
  EXPECT_EQ(calls, (std::vector<std::string>{"trigger:coin", "trigger:coin"}));
  EXPECT_EQ(trigger->onAnimationTrriger[1].parameters[1], "kept");
  EXPECT_EQ(AnimationTrigger::current, nullptr);

  // From a clip's events, by method name.
  calls.clear();
  auto* anim = go->AddComponent<engine::Animation>();
  anim->AddClip(engine::AnimationClip::Parse(R"({"length": 0.5, "events": [{"time": 0, "function": "OnAnimationStart"},
      {"time": 0.25, "function": "OnAnimationTrriger"}, {"time": 0.5, "function": "OnAnimationEnd"}]})",
                                             "flag_wave"));
  anim->Play("flag_wave");
  // Four frames cover the whole half second, so the events at the very start and the very end must
  // both fire, once each.
  engine.Step(4, kDt);
  // The colon shows that the trigger entries are handed a parameter even when the clip event
  // carries none; start and end are called without one.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "trigger:", "trigger:", "end"}));
  EXPECT_EQ(AnimationTrigger::current, nullptr);
}

}  // namespace ag_animator_test

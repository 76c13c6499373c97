/*
 * Checks the state machine that picks which clip an object plays. The fixture gives each test a
 * fresh engine and a pet with an Animator and a hop counter; tests set parameters or triggers,
 * step the engine, and read back the state of layer 0, the pose and the counter. Normalised time
 * counts passes of the current motion, so the same step moves it less in a longer motion. Parsing
 * is tested apart from any object, with a table of faulty controllers that are either refused
 * whole or read without the faulty part.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "support/test_engine.h"

namespace animator_test {
using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

struct HopLog : Component {
  int hops = 0;
  void Hop() { ++hops; }
};
// The hop clip's event finds its handler by this name.
CARDSTEAD_REGISTER(Register<HopLog>("AnimatorTestHopLog").Method("Hop", &HopLog::Hop));

class AnimatorTest : public ::testing::Test {
 protected:
  // Runs before each test, once the engine member exists, since the fixture folder and the pet
  // both need it.
  void SetUp() override {
    engine->resources().AddRoot(std::filesystem::path(CARDSTEAD_TEST_FIXTURES) / "Animator");
    pet = GameObject::Create("pet");
    hops = pet->AddComponent<HopLog>();
    animator = pet->AddComponent<Animator>();
  }
  // Returns the state by value as it is now, so it has to be asked again after every step.
  AnimatorStateInfo Layer0() const { return animator->GetCurrentAnimatorStateInfo(0); }

  TestEngine engine;
  // Borrowed pointers: the fixture sets them in SetUp and never deletes them.
  GameObject* pet = nullptr;
  HopLog* hops = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, RunsItsControllerThroughTriggersExitTimesAndPickedMotions) {
  ASSERT_TRUE(animator->SetController("test_pet"));
  std::vector<std::string> stepped;
  const int id = animator->AddStepCallback([&](Animator& a) { stepped.push_back(a.GetCurrentAnimatorStateInfo(0).name); });

  // The idle lasts one second, so two quarter steps bring it to 0.5.
  engine.Step(2, 0.25f);
  EXPECT_TRUE(Layer0().IsName("idle"));
  EXPECT_FLOAT_EQ(Layer0().normalizedTime, 0.5f);
  EXPECT_TRUE(Layer0().loop);
  EXPECT_FLOAT_EQ(pet->transform().localPosition().y, 1);
  engine.Step(4, 0.25f);  // the idle loops: passes keep counting
  // The time is not wrapped: 1.5 means one full pass and half of the next, and the pose equals the
  // one at 0.5.
  EXPECT_FLOAT_EQ(Layer0().normalizedTime, 1.5f);
  EXPECT_FLOAT_EQ(pet->transform().localPosition().y, 1);

  // The trigger takes the transition on the next step and is used up; "actionid" 1 picks the hop.
  animator->SetInteger("actionid", 1);
  animator->SetTrigger("action");
  engine.Step(1, 0.25f);
  EXPECT_TRUE(Layer0().IsName("action"));
  // The step that takes the transition enters the new state at its start; its quarter second is
  // not added.
  EXPECT_FLOAT_EQ(Layer0().normalizedTime, 0);
  EXPECT_FALSE(animator->IsTriggerSet("action"));
  EXPECT_EQ(stepped.back(), "action");  // the callback sees this frame's state
  // Half of the one-second hop: x stands at 0.5 and the event has been passed. Two more quarters
  // complete the pass, which meets the exit time.
  engine.Step(2, 0.25f);
  EXPECT_FLOAT_EQ(pet->transform().localPosition().x, 0.5f);
  EXPECT_EQ(hops->hops, 1);  // the clip's event, once
  engine.Step(2, 0.25f);  // exit time 1: back to idle
  EXPECT_TRUE(Layer0().IsName("idle"));
  EXPECT_EQ(hops->hops, 1);

  // "actionid" 2 picks the two-second spin.
  animator->SetInteger("actionid", 2);
  animator->SetTrigger("action");
  engine.Step(1, 0.25f);
  // Two half-second steps are one second, half of the two-second spin.
  engine.Step(2, 0.5f);
  EXPECT_TRUE(Layer0().IsName("action"));
  EXPECT_FLOAT_EQ(Layer0().length, 2);
  EXPECT_FLOAT_EQ(Layer0().normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(pet->transform().localEulerAngles().z, 90);

  const size_t count = stepped.size();
  animator->RemoveStepCallback(id);
  engine.Step();
  EXPECT_EQ(stepped.size(), count);

  // A parameter it does not have, or of another type, changes nothing and is named once.
  LogCapture log;
  // Two calls with the unknown name must give one warning. "action" does exist, but as a trigger,
  // so setting it as an integer is refused under its own warning.
  animator->SetInteger("speed", 3);
  animator->SetInteger("speed", 4);
  animator->SetInteger("action", 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'speed'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'action'"), 1);
  EXPECT_EQ(animator->GetInteger("actionid"), 2);
}

TEST_F(AnimatorTest, PlaysAStateFromANormalisedTimeAndStartsOverWhenSwitchedOff) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "reset");
    animator->keepStateOnDisable = keep;
    // Set anew on each pass so that the second does not start from the state the first one left;
    // the hop counter is cleared below for the same reason.
    ASSERT_TRUE(animator->SetController("test_pet"));
    animator->SetInteger("actionid", 1);
    hops->hops = 0;
    ASSERT_TRUE(animator->Play("action", 0, 0.5f));
    EXPECT_FLOAT_EQ(pet->transform().localPosition().x, 0.5f);  // posed at once
    // A quarter second of the one-second hop takes 0.5 to 0.75. The hop's event, which an ordinary
    // run has sent by the halfway point, lies behind the start and stays unsent.
    engine.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Layer0().normalizedTime, 0.75f);
    EXPECT_EQ(hops->hops, 0);  // events behind the start are not sent

    // Switching off and on again returns to the default state at time 0 and clears the parameters,
    // unless keepStateOnDisable is set; then state, time and parameters all survive.
    pet->SetActive(false);
    pet->SetActive(true);
    EXPECT_EQ(Layer0().name, keep ? "action" : "idle");
    EXPECT_FLOAT_EQ(Layer0().normalizedTime, keep ? 0.75f : 0);
    EXPECT_EQ(animator->GetInteger("actionid"), keep ? 1 : 0);
  }
  LogCapture log;
  EXPECT_FALSE(animator->Play("nap"));
  // The state exists but layer 1 does not, and that is reported with the same "no state" wording.
  EXPECT_FALSE(animator->Play("idle", 1));
  EXPECT_EQ(log.Count(LogLevel::Warning, "no state"), 2);
}

TEST(AnimatorController, RefusesWhatIsNoControllerAndLeavesOutOnlyTheFaultyParts) {
  // A row with a refusal expects null and an error containing that text, and its two counts are
  // not looked at. A warning may come with either outcome: in "no states" the nameless state is
  // dropped with a warning, which leaves the layer empty and gets the controller refused.
  struct Case {
    const char* what;
    const char* text;
    const char* refusal;  // null: read
    const char* warning;  // logged, when given
    size_t parameters, transitions;
  };
  const Case cases[] = {
      {"not JSON", R"({"layers": [)", "not valid JSON", nullptr, 0, 0},
      {"not an object", R"([1, 2])", "JSON object", nullptr, 0, 0},
      {"no layers", R"({"parameters": []})", "list of layers", nullptr, 0, 0},
      {"no states", R"({"layers": [{"name": "Base", "states": [{"speed": 1}]}]})", "layer with a state", "without a name", 0,
       0},
      {"a transition to no state",
       R"({"layers": [{"states": [{"name": "idle"}], "transitions": [{"from": "idle", "to": "gone", "exitTime": 1}]}]})",
       nullptr, "no state 'gone'", 0, 0},
      {"a condition on no parameter",
       R"({"layers": [{"states": [{"name": "idle"}], "transitions": [{"to": "idle", "conditions": [{"parameter": "jump"}]}]}]})",
       nullptr, "'jump'", 0, 0},
      {"a condition that does not fit its parameter",
       R"({"parameters": [{"name": "actionid"}], "layers": [{"states": [{"name": "idle"}],
           "transitions": [{"to": "idle", "conditions": [{"parameter": "actionid", "mode": "If"}]}]}]})",
       nullptr, "does not fit", 1, 0},
      {"a transition that would be taken every frame",
       R"({"layers": [{"states": [{"name": "idle"}], "transitions": [{"to": "idle"}]}]})", nullptr, "without exit time", 0,
       0},
      {"a parameter named twice and one of no type",
       R"({"parameters": [{"name": "a"}, {"name": "a", "type": "Bool"}, {"name": "b", "type": "Float"}],
           "layers": [{"states": [{"name": "idle"}]}]})",
       nullptr, "named twice", 1, 0},
      {"an unknown default state",
       R"({"parameters": [{"name": "go", "type": "Trigger"}], "layers": [{"defaultState": "nap",
           "states": [{"name": "idle"}, {"name": "walk"}],
           "transitions": [{"from": "any", "to": "walk", "conditions": [{"parameter": "go"}]}]}]})",
       nullptr, "no default state 'nap'", 1, 1},
  };
  // Each row has one kind of fault and is otherwise sound; the transition to 'gone', for instance,
  // has an exit time so that only its target is wrong. Of the parameters named twice the first
  // stays, which with the untyped one left out makes a count of 1.
  TestEngine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each row, so the count of one warning covers that row alone.
    LogCapture log;
    std::string error;
    auto controller = AnimatorController::Parse(c.text, "test", nullptr, &error);
    if (c.refusal) {
      EXPECT_FALSE(controller);
      EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    } else {
      ASSERT_TRUE(controller) << error;
      EXPECT_EQ(controller->parameters.size(), c.parameters);
      EXPECT_EQ(controller->layers.at(0).transitions.size(), c.transitions);
      // Index 0 is the first state. It is also the fallback when the named default, such as 'nap',
      // does not exist.
      EXPECT_EQ(controller->layers.at(0).defaultState, 0);
    }
    if (c.warning) {
      EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1);
    }
  }
}

TEST_F(AnimatorTest, AMissingOrBrokenControllerIsOneLogLineAndNoStateMachine) {
  for (const char* name : {"no_such_controller", "test_broken"}) {
    SCOPED_TRACE(name);
    LogCapture log;
    EXPECT_FALSE(animator->SetController(name));
    // A missing file and an unreadable one must look alike to the caller: one line with the name
    // in it.
    EXPECT_EQ(log.Count(LogLevel::Warning, name), 1);
    EXPECT_FALSE(animator->hasController());
    // Stepping without a controller has to do nothing, and the state then has an empty name.
    engine.Step();
    EXPECT_EQ(Layer0().name, "");
  }
  // A template naming one still makes its object.
  auto tpl = Template::Parse(R"({"components": [{"type": "Animator", "controller": "no_such_controller"}]})", "pig");
  ASSERT_TRUE(tpl);
  LogCapture log;
  GameObject* made = Instantiate(*tpl);
  ASSERT_TRUE(made && made->GetComponent<Animator>());
  EXPECT_FALSE(made->GetComponent<Animator>()->hasController());
  EXPECT_EQ(log.Count(LogLevel::Warning, "no_such_controller"), 1);
}

}  // namespace animator_test

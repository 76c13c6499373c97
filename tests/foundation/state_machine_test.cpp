/*
 * Drives a small StateMachineBase component through its states and checks which handlers run.
 * Walker registers handlers under names made of a state's name and a suffix, and the enter and
 * exit routines log into events. The tests set a state, step the engine and compare the log and
 * counters. The last test lets one walker serve as delegate for another.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/state_machine_base.h"
#include "support/test_engine.h"

using namespace cardstead;
using testing_support::TestEngine;

namespace {

enum class Mood { Idle, Run, Stop };

}  // namespace

namespace cardstead {
// These names form the first half of the handler keys: Idle with the suffix Enter is looked up as
// IdleEnter.
CARDSTEAD_ENUM_NAMES(Mood, {Mood::Idle, "Idle"}, {Mood::Run, "Run"}, {Mood::Stop, "Stop"});
}

namespace {

struct Walker : StateMachineBase {
  std::vector<std::string> events;
  int idleUpdates = 0;
  int idleGUI = 0;

 protected:
  void OnAwake() override {
    AddHandler("IdleEnter", RoutineFn([this]() -> engine::Routine {
                 events.push_back("enter Idle");
                 co_return;
               }));
    AddHandler("IdleExit", RoutineFn([this]() -> engine::Routine {
                 events.push_back("exit Idle");
                 co_return;
               }));
    AddHandler("IdleUpdate", Action([this] { ++idleUpdates; }));
    AddHandler("IdleGUI", Action([this] { ++idleGUI; }));
    AddHandler("RunEnter", RoutineFn([this]() -> engine::Routine {
                 events.push_back("enter Run");
                 co_return;
               }));
    // Registered under an update name but with a contact signature. The Run steps leave no trace
    // of it in events, so a handler of the wrong type is passed over.
    AddHandler("RunUpdate", ContactFn([this](engine::Component*) { events.push_back("wrong signature"); }));
  }
};

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    walker = engine::GameObject::Create("walker")->AddComponent<Walker>();
  }
  TestEngine engine;
  Walker* walker = nullptr;
};

TEST_F(StateMachineTest, RunsTheCurrentStatesHandlersAndRoutinesAtEachChange) {
  walker->SetCurrentState(Mood::Idle);
  engine.Step(3);
  EXPECT_EQ(walker->events, std::vector<std::string>{"enter Idle"});
  EXPECT_EQ(walker->idleUpdates, 3);
  // The GUI layout flag follows the state: true here because Idle has a GUI handler, false later
  // in Run, which has none.
  EXPECT_TRUE(walker->useGUILayout());
  walker->OnGUI();
  EXPECT_EQ(walker->idleGUI, 1);

  walker->SetCurrentState(Mood::Idle);  // the same state: nothing runs
  engine.Step();
  EXPECT_EQ(walker->events.size(), 1u);
  EXPECT_GT(walker->TimeInCurrentState(), 0);

  walker->SetCurrentState(Mood::Run);
  // The time restarts at the change itself, before any engine step.
  EXPECT_FLOAT_EQ(walker->TimeInCurrentState(), 0);
  engine.Step(2);
  EXPECT_EQ(walker->events, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Run"}));
  // 3 updates plus 1 from the single step above; the two steps in Run add none.
  EXPECT_EQ(walker->idleUpdates, 4);
  EXPECT_EQ(walker->lastState()->name, "Idle");
  EXPECT_FALSE(walker->useGUILayout());

  // A state without handlers runs nothing.
  walker->SetCurrentState(Mood::Stop);
  engine.Step(2);
  EXPECT_EQ(walker->events.size(), 3u);
  EXPECT_EQ(walker->CurrentState()->value, static_cast<int>(Mood::Stop));
}

TEST_F(StateMachineTest, ADelegateRunsItsHandlersForTheMachineThatOwnsTheState) {
  auto* owner = engine::GameObject::Create("owner")->AddComponent<Walker>();
  // The state belongs to owner, but walker's handlers run and walker's log fills.
  owner->SetState(StateId::Of(Mood::Idle), walker);
  engine.Step(2);
  EXPECT_EQ(walker->events, std::vector<std::string>{"enter Idle"});
  EXPECT_EQ(walker->representedObject(), owner->gameObject());
  EXPECT_TRUE(owner->events.empty());
}

}  // namespace

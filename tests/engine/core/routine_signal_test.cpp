#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine_signal.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// Stands in for a banner or popup: keeps the callback it was handed and calls it later.
struct Holder {
  std::function<void()> onDone;
  std::function<void(int)> onValue;
};

struct Waiter : Component {
  std::vector<std::string> log;
  Holder* holder = nullptr;

  Routine WaitOnHolder() {
    RoutineSignal done;
    holder->onDone = done.setter();
    holder->onValue = done.setter();
    log.push_back("waiting");
    co_await done;
    log.push_back("resumed");
  }
  Routine SetAtOnce() {
    RoutineSignal done;
    std::function<void()> set = done.setter();
    set();
    co_await done;
    log.push_back("no wait");
  }
};

class RoutineSignalTest : public ::testing::Test {
 protected:
  TestEngine engine;
  Holder holder;
  Waiter* waiter = [this] {
    auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
    w->holder = &holder;
    return w;
  }();
  using Lines = std::vector<std::string>;
};

TEST_F(RoutineSignalTest, ResumesInTheFrameAfterTheSetterIsCalledAndAtOnceWhenAlreadySet) {
  waiter->StartRoutine(waiter->WaitOnHolder());
  engine.Step(3);
  EXPECT_EQ(waiter->log, (Lines{"waiting"}));
  holder.onValue(7);  // a setter fits a callback that takes arguments
  EXPECT_EQ(waiter->log, (Lines{"waiting"}));
  engine.Step();
  EXPECT_EQ(waiter->log, (Lines{"waiting", "resumed"}));
  holder.onDone();  // a second set after the end changes nothing
  engine.Step();
  EXPECT_EQ(waiter->log, (Lines{"waiting", "resumed"}));

  waiter->log.clear();
  waiter->StartRoutine(waiter->SetAtOnce());
  EXPECT_EQ(waiter->log, (Lines{"no wait"}));
}

// The other object outlives the routine: stopped, or gone with its owner, the routine's frame is
// freed and the setter it left behind must not reach it (the sanitizers see any write).
TEST_F(RoutineSignalTest, ASetterCalledAfterTheRoutineWasStoppedIsHarmless) {
  RoutineHandle h = waiter->StartRoutine(waiter->WaitOnHolder());
  engine.Step();
  h.Stop();
  EXPECT_FALSE(h.running());
  holder.onDone();
  holder.onValue(1);
  engine.Step(2);
  EXPECT_EQ(waiter->log, (Lines{"waiting"}));
  EXPECT_EQ(engine->routines().pending(), 0u);

  LogCapture quiet;
  waiter->StartRoutine(waiter->WaitOnHolder());
  Destroy(waiter->gameObject());
  engine.Step(2);
  holder.onDone();
  engine.Step();
  EXPECT_EQ(engine->routines().pending(), 0u);
}

}  // namespace

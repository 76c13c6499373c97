#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

struct Host : Component {
  std::vector<std::string> log;
  bool flag = false;

  Routine Frames() {
    log.push_back("a");
    co_await NextFrame();
    log.push_back("b");
    co_await NextFrame();
    log.push_back("c");
  }
  Routine Wait(float s) {
    co_await Seconds(s);
    log.push_back("scaled");
  }
  Routine WaitReal(float s) {
    co_await RealSeconds(s);
    log.push_back("real");
  }
  Routine WaitFlag() {
    co_await Until([this] { return flag; });
    log.push_back("flag");
  }
  Routine Child() {
    log.push_back("child-start");
    co_await NextFrame();
    log.push_back("child-end");
  }
  Routine Parent() {
    log.push_back("parent-start");
    co_await Child();
    log.push_back("parent-end");
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame();
    }
  }
  Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("routine broke");
  }
  Routine EndOfFrameStep() {
    co_await EndOfFrame();
    log.push_back("eof");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  TestEngine engine;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  using Lines = std::vector<std::string>;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOneStepPerFrame) {
  auto h = host->StartRoutine(host->Frames());
  EXPECT_EQ(host->log, (Lines{"a"}));
  EXPECT_TRUE(h.running());
  engine.Step();
  EXPECT_EQ(host->log, (Lines{"a", "b"}));
  engine.Step();
  EXPECT_EQ(host->log, (Lines{"a", "b", "c"}));
  EXPECT_FALSE(h.running());
  EXPECT_EQ(engine->routines().pending(), 0u);
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealSecondsIgnoreTheScale) {
  host->StartRoutine(host->Wait(0.5f));
  host->StartRoutine(host->WaitReal(0.5f));
  Time::SetTimeScale(0);
  engine.Step(30);  // 0.5 s of real time
  EXPECT_EQ(host->log, (Lines{"real"}));
  Time::SetTimeScale(1);
  engine.Step(29);
  EXPECT_EQ(host->log, (Lines{"real"}));
  engine.Step(1);
  EXPECT_EQ(host->log, (Lines{"real", "scaled"}));
}

TEST_F(RoutineTest, UntilResumesInTheFirstFrameThePredicateHolds) {
  host->StartRoutine(host->WaitFlag());
  engine.Step(3);
  EXPECT_TRUE(host->log.empty());
  host->flag = true;
  engine.Step();
  EXPECT_EQ(host->log, (Lines{"flag"}));
}

TEST_F(RoutineTest, WaitingOnARoutineRunsItAsAChildAndResumesWhenItEnds) {
  host->StartRoutine(host->Parent());
  EXPECT_EQ(host->log, (Lines{"parent-start", "child-start"}));
  engine.Step();
  EXPECT_EQ(host->log, (Lines{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, WaitingOnAHandleResumesWhenThatRoutineEnds) {
  auto frames = host->StartRoutine(host->Frames());
  struct Watcher : Component {
    bool seen = false;
    Routine Watch(RoutineHandle h) {
      co_await h;
      seen = true;
    }
  };
  auto* watcher = host->gameObject()->AddComponent<Watcher>();
  watcher->StartRoutine(watcher->Watch(frames));
  engine.Step();
  EXPECT_FALSE(watcher->seen);
  engine.Step();
  EXPECT_TRUE(watcher->seen);
}

TEST_F(RoutineTest, StopEndsTheRoutineAndItsChild) {
  auto h = host->StartRoutine(host->Parent());
  h.Stop();
  engine.Step(3);
  EXPECT_EQ(host->log, (Lines{"parent-start", "child-start"}));
  EXPECT_EQ(engine->routines().pending(), 0u);

  host->log.clear();
  host->StartRoutine(host->Forever());
  host->StopAllRoutines();
  engine.Step(2);
  EXPECT_EQ(host->log, (Lines{"tick"}));
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwnerAndWithDeactivation) {
  LogCapture quiet;
  host->StartRoutine(host->Forever());
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  engine.Step(2);
  EXPECT_EQ(host->log, (Lines{"tick"})) << "deactivation stops the object's routines";

  host->gameObject()->SetActive(false);
  EXPECT_FALSE(host->StartRoutine(host->Frames())) << "no routine on an inactive object";
  host->gameObject()->SetActive(true);

  host->StartRoutine(host->Forever());
  DestroyImmediate(host->gameObject());
  engine.Step(2);  // the frame of a destroyed host must not be resumed (ASan would see it)
  EXPECT_EQ(engine->routines().pending(), 0u);
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutine) {
  LogCapture log;
  host->StartRoutine(host->Failing());
  host->StartRoutine(host->Forever());
  engine.Step(2);
  EXPECT_EQ(log.Count(LogLevel::Error, "routine broke"), 1);
  EXPECT_EQ(engine->routines().pending(), 1u);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterUpdates) {
  host->StartRoutine(host->EndOfFrameStep());
  EXPECT_TRUE(host->log.empty());
  engine.Step();
  EXPECT_EQ(host->log, (Lines{"eof"}));
}

}  // namespace

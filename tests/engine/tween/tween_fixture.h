#pragma once
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"

// A world, clocks and a tween manager, stepped one frame at a time.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { engine::Time::Bind(&clock); }
  ~TweenTest() override { engine::Time::Bind(nullptr); }

  void Frame(float dt = 1 / 60.0f) {
    clock.Advance(dt, dt);
    tweens.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
  }
  void Frames(int count, float dt = 1 / 60.0f) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }

  engine::World world;
  engine::RoutineScheduler routines;
  engine::TimeState clock;
  engine::TweenManager tweens;
};

// A value the float tweens drive, with a getter and a setter to hand over.
struct Value {
  float v = 0;
  std::function<float()> get() {
    return [this] { return v; };
  }
  std::function<void(float)> set() {
    return [this](float x) { v = x; };
  }
};

// Counts every callback of one tween.
struct Calls {
  int start = 0, update = 0, step = 0, complete = 0, kill = 0;
  engine::Tween& Watch(engine::Tween& t) {
    return t.OnStart([this] { ++start; })
        .OnUpdate([this] { ++update; })
        .OnStepComplete([this] { ++step; })
        .OnComplete([this] { ++complete; })
        .OnKill([this] { ++kill; });
  }
};

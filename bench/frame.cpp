// One frame step of a busy scene: objects updating every frame, running tweens and waiting
// routines.
#include <benchmark/benchmark.h>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "support/test_engine.h"

namespace {
using namespace engine;

struct Drifter : Component {
  float phase = 0;
  void Update() override {
    phase += Time::deltaTime();
    // Subtracting 1 keeps the overshoot, so 0.99 plus 0.02 wraps to about 0.01 instead of
    // restarting at 0.
    if (phase > 1) phase -= 1;
  }
};

struct Waiter : Component {
  Routine Wait() {
    // The loop waits again after every 1000 seconds, so the routine never finishes and stays
    // pending.
    for (;;) co_await Seconds(1000.0f);
  }
};

void BM_FrameStep(benchmark::State& state) {
  testing_support::TestEngine engine;
  const int objects = 5000, tweens = 1000, routines = 1000;
  std::vector<GameObject*> all;
  for (int i = 0; i < objects; ++i) {
    GameObject* go = GameObject::Create("obj");
    go->AddComponent<Drifter>();
    all.push_back(go);
  }
  // Routines and tweens both go on the first 1000 objects, so neither count may exceed the object
  // count.
  for (int i = 0; i < routines; ++i) {
    auto* w = all[static_cast<size_t>(i)]->AddComponent<Waiter>();
    w->StartRoutine(w->Wait());
  }
  for (int i = 0; i < tweens; ++i) {
    Transform& t = all[static_cast<size_t>(i)]->transform();
    // Endless loops keep every tween running; a single one-second pass would end and make later
    // frames cheaper.
    Tweens::DOMove(t, Vector3(100, 50, 0), 1.0f).SetLoops(-1, LoopType::Yoyo);
  }
  // This first step is left untimed, keeping first-frame work out of the measure.
  engine.Step();
  for (auto _ : state) engine.Step();
  state.counters["objects"] = objects;
  state.counters["tweens"] = static_cast<double>(engine->tweens().pending());
  state.counters["routines"] = static_cast<double>(engine->routines().pending());
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Measures what one 60 Hz update costs with a thousand endless animations, first as single moves
 * and then as sequences. Each benchmark builds its own world, routine scheduler and tween manager
 * before anything else, because the static calls that create objects and tweens are handed none of
 * them. After that only the manager's update is timed.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"

using namespace engine;

static void BM_ThousandTransformTweens(benchmark::State& state) {
  World world;
  RoutineScheduler routines;
  TweenManager tweens;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 1000; ++i) {
    GameObject* go = GameObject::Create("t");
    objects.push_back(go);
    // A loop count of -1 never ends, so no tween drops out however many passes run; the pending
    // counter shows it.
    Tweens::DOLocalMove(go->transform(), {100, 50, 0}, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  }
  // An update of zero length takes the first-update work out of the timing without moving
  // anything.
  tweens.Update(0, 0);
  for (auto _ : state) tweens.Update(1 / 60.0f, 1 / 60.0f);
  state.counters["pending"] = static_cast<double>(tweens.pending());
}
BENCHMARK(BM_ThousandTransformTweens)->Unit(benchmark::kMicrosecond);

static void BM_ThousandSequences(benchmark::State& state) {
  World world;
  RoutineScheduler routines;
  TweenManager tweens;
  for (int i = 0; i < 1000; ++i) {
    GameObject* go = GameObject::Create("t");
    // The scale runs beside the X move and the Y move follows: 0.5 + 0.5 = 1 second a leg, with
    // three tweens in each sequence.
    Tweens::Sequence()
        .Append(Tweens::DOLocalMoveX(go->transform(), 10, 0.5f))
        .Join(Tweens::DOScale(go->transform(), 2, 0.5f))
        .Append(Tweens::DOLocalMoveY(go->transform(), 10, 0.5f))
        .SetLoops(-1, LoopType::Yoyo);
  }
  tweens.Update(0, 0);
  for (auto _ : state) tweens.Update(1 / 60.0f, 1 / 60.0f);
}
BENCHMARK(BM_ThousandSequences)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "farm/scene/ui_camera_zoom.h"

using namespace engine;

namespace {
struct Rig {
  World world;
  RoutineScheduler routines;
  TweenManager tweens;
  cardstead::UICameraZoom* zoom;
  Rig() {
    GameObject* go = GameObject::Create("FarmCamera");
    go->AddComponent<Camera>()->SetOrthographicSize(960);
    zoom = go->AddComponent<cardstead::UICameraZoom>();
    zoom->SetViewRect({-1400, -900, 2150, 1800});
    zoom->SetCurrentZoom(1.3f);
  }
};
}  // namespace

// The view centre kept inside the map for a target that wanders in and out of it.
static void BM_CameraBoundsFit(benchmark::State& state) {
  Rig rig;
  const Vector2 size = rig.zoom->ZoomSize();
  float x = -3000;
  for (auto _ : state) {
    x = x > 3000 ? -3000 : x + 7.3f;
    benchmark::DoNotOptimize(rig.zoom->GetBoundsPosition({x, x * 0.5f, 0}, size));
  }
}
BENCHMARK(BM_CameraBoundsFit)->Unit(benchmark::kNanosecond);

// A drag frame's whole write: fitted, clamped, placed on the camera, reported.
static void BM_CameraFittedMove(benchmark::State& state) {
  Rig rig;
  int changes = 0;
  rig.zoom->onChnageCamera = [&changes] { ++changes; };
  float x = -3000;
  for (auto _ : state) {
    x = x > 3000 ? -3000 : x + 7.3f;
    rig.zoom->SetCameraWorldPosition({x, x * 0.5f, 0});
  }
  benchmark::DoNotOptimize(changes);
}
BENCHMARK(BM_CameraFittedMove)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();

// 150 farm objects idling: each a state-machine animator with its idle/action loop, a looping
// idle piece and three sprites in a sorting group. One frame's update, and the draw order.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "app/objectpool/object_pool_manager.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_animator.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

namespace {
constexpr int kObjects = 150;

engine::Camera* Farm(testing_support::TestEngine& engine) {
  engine->resources().AddRoot(std::filesystem::path(CARDSTEAD_TEST_FIXTURES) / "Animator");
  engine::Camera* camera = engine::GameObject::Create("Farm Camera")->AddComponent<engine::Camera>();
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* obj = engine::GameObject::Create("obj_" + std::to_string(i));
    obj->transform().SetPosition({static_cast<float>(i % 15), static_cast<float>(i / 15), 0});
    obj->AddComponent<engine::SortingGroup>()->SetSortingOrder(-i * 100);
    for (int part = 0; part < 3; ++part)
      engine::GameObject::Create("part", obj)->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(part);
    engine::GameObject* smoke = engine::GameObject::Create("smoke", obj);
    auto* idle = smoke->AddComponent<engine::Animation>();
    idle->AddClip("test_idle");
    idle->Play("test_idle");
    auto* animator = obj->AddComponent<engine::Animator>();
    animator->SetController("test_pet");
    auto* ag = obj->AddComponent<cardstead::AgAnimator>();
    ag->idleTimeBase = 1;
    ag->idleTimeRange = 2;
    ag->actionIdBase = 1;
    ag->actionIdRange = 2;
  }
  engine.Step(120);  // some in their actions
  return camera;
}
}  // namespace

static void BM_FarmIdleUpdate150(benchmark::State& state) {
  testing_support::TestEngine engine;
  Farm(engine);
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FarmIdleUpdate150)->Unit(benchmark::kMicrosecond);

static void BM_FarmDrawOrder150(benchmark::State& state) {
  testing_support::TestEngine engine;
  engine::Camera* camera = Farm(engine);
  for (auto _ : state) benchmark::DoNotOptimize(engine::RenderSystem::DrawOrder(*camera));
}
BENCHMARK(BM_FarmDrawOrder150)->Unit(benchmark::kMicrosecond);

// 150 map objects from the shipped templates, their idle pieces playing, a coin icon over each
// (more than the farm ever shows), the name label and the construction's bar: one camera move,
// the overlays re-placed, the frame's update and the farm camera's draw order.
static void BM_FarmMapMove150(benchmark::State& state) {
  testing_support::TestEngine engine;
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  cardstead::FarmManager* farm = cardstead::FarmManager::Instance();
  cardstead::DataManager* data = cardstead::DataManager::Instance();
  const auto& rows = data->GetFarmStepListAll();
  auto* pool = cardstead::ObjectPoolManager::Instance();
  for (size_t i = 0; farm->ObjectCount() < kObjects && i < rows.size(); ++i) {
    cardstead::AgObject* object = farm->AddFarmObject(&rows[i], true);
    if (!object) continue;
    auto* icon = pool->GetObject<cardstead::AgProduct>(&farm->transUIRoot->transform());
    icon->SetProductObject(object);
    farm->productPoolList.push_back(icon);
  }
  if (farm->ObjectCount() < kObjects) state.SkipWithError("the farm's templates are missing");
  farm->lastBuildID = 11;
  farm->CreateNextFarmObject(true);
  farm->ObjectInfoUI->ShowObjectInfo(farm->GetFarmObject(3));
  farm->cameraFarm->SetEnabled(true);
  cardstead::UICameraZoom* camera = farm->GetFarmCameraZoom();
  engine.Step(30);
  float x = 0;
  for (auto _ : state) {
    x = x > 2 ? -2 : x + 0.05f;
    camera->SetCameraWorldPosition({x, 0.5f, 0});
    engine.Step();
    benchmark::DoNotOptimize(engine::RenderSystem::DrawOrder(*farm->cameraFarm));
  }
}
BENCHMARK(BM_FarmMapMove150)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

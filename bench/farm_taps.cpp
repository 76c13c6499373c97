// The map's tap routing on the farm at its last quest: BM_MapTapQuery, the point query under one
// screen point and the owner it finds (NPC, object, sign board or bike); BM_MapTouchFrame, one
// frame of the touch handler with a press and a release of the primary pointer over the map.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "farm/depot/ag_delivery_bike.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_npc_object.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace {
using namespace cardstead;

constexpr int kLastQuest = 237;

FarmManager* LaidOutFarm(int quest) {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* ui = engine::GameObject::Create("UIPopupRoot");
  ui->SetLayer(5);
  ui->AddComponent<engine::UIRoot>();
  AppManager& app = *AppManager::Instance();
  app.UserFarm().lastBuildID = quest;
  app.UserFarmDelivery().isFirstClick = app.UserFarmDelivery().isAniShow = true;
  for (const ExportFarmStep& row : DataManager::Instance()->GetFarmStepListAll())
    if (row.id <= quest && row.IsChainStep()) app.UserFarm().GetObjectData(row.oid, true)->step = row.step;
  engine::GameObject* root = engine::GameObject::Create("Farm");
  engine::Instantiate("Farms/Background", root);
  engine::GameObject::Create("TileRoot", root);
  FarmManager* farm = root->AddComponent<FarmManager>();
  farm->DeliveryIconCheck(true);
  return farm;
}

// A grid of screen points over the phone's screen, most of them on something.
std::vector<engine::Vector2> Points() {
  std::vector<engine::Vector2> at;
  for (int y = 100; y < 1900; y += 150)
    for (int x = 60; x < 1080; x += 120) at.push_back({static_cast<float>(x), static_cast<float>(y)});
  return at;
}

void BM_MapTapQuery(benchmark::State& state) {
  testing_support::TestEngine engine;
  FarmManager* farm = LaidOutFarm(kLastQuest);
  engine.Step(2);
  const std::vector<engine::Vector2> points = Points();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    engine::Collider2D* hit = farm->RaycastMap(points[i++ % points.size()]);
    if (!hit) continue;
    engine::GameObject* go = hit->gameObject();
    const void* owner = go->GetComponent<AgNpcObject>();
    if (!owner) owner = go->GetComponentInParent<AgObject>();
    if (!owner) owner = go->GetComponentInParent<AgDeliveryBike>();
    hits += owner != nullptr;
    benchmark::DoNotOptimize(owner);
  }
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(std::max<size_t>(i, 1));
}
BENCHMARK(BM_MapTapQuery)->Unit(benchmark::kMicrosecond);

void BM_MapTouchFrame(benchmark::State& state) {
  testing_support::TestEngine engine;
  FarmManager* farm = LaidOutFarm(kLastQuest);
  engine.Step(2);
  const std::vector<engine::Vector2> points = Points();
  size_t i = 0, presses = 0;
  bool down = false;
  for (auto _ : state) {
    state.PauseTiming();
    // A tap on the construction opens its popup, which would hold the map still.
    if (UIPopupBase::CurrentPopup()) UIPopupBase::Clear();
    const engine::Vector2 at = points[i % points.size()];
    if (down) {
      engine::Input::ReleaseTouch(0, at);
      ++i;
    } else {
      engine::Input::PressTouch(0, at);
    }
    down = !down;
    engine::Input::BeginFrame();
    state.ResumeTiming();
    farm->MapTouchUpdate();
    presses += farm->is_press;
  }
  state.counters["presses"] = static_cast<double>(presses);
  engine::Input::Reset();
}
BENCHMARK(BM_MapTouchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The farm at its last quest, as the lobby lays it out: every building of the chain on its
// ground with its villagers. BM_LoadFarmObject238: the map laid out from the saved record;
// BM_BuildSpendAndRecord: the build show's same-frame work (spend, roll, quest, save, reports);
// BM_FarmFrame238: one frame with everything animated, update and the farm camera's draw order;
// BM_FarmFrame238Software: the whole frame drawn by the headless renderer at 1080 x 1920.
// The ...Full forms add what stands beside the chain: the depot with both bikes and the four
// enclosures, each with four adults outdoors and a baby, all animated; the ...Pets forms add 40
// owned pets sent out with no wait, so that nearly all of them walk at once.
// BM_FarmFrame238PetsDrawOnly: the drawing of that frame alone, on one thread (/1) and on as many
// as the rasteriser takes by default (/0). Aim: every ...Software form under 8 ms.
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_manager.h"
#include "farm/pets/ag_pet_object.h"
#include "foundation/data_manager.h"
#include "support/phone_frame.h"
#include "support/test_engine.h"

namespace {
using namespace cardstead;

constexpr int kLastQuest = 237;  // quest 238 stands as the next construction

// The farm root as the main scene holds it, with the player's record at `quest`: every chain
// object at its latest form so far.
FarmManager* LaidOutFarm(int quest) {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* ui = engine::GameObject::Create("UIPopupRoot");
  ui->SetLayer(5);
  ui->AddComponent<engine::UIRoot>();
  AppManager& app = *AppManager::Instance();
  app.UserFarm().lastBuildID = quest;
  for (const ExportFarmStep& row : DataManager::Instance()->GetFarmStepListAll())
    if (row.id <= quest && row.IsChainStep()) app.UserFarm().GetObjectData(row.oid, true)->step = row.step;
  engine::GameObject* root = engine::GameObject::Create("Farm");
  engine::Instantiate("Farms/Background", root);
  engine::GameObject::Create("TileRoot", root);
  return root->AddComponent<FarmManager>();
}

void BM_LoadFarmObject238(benchmark::State& state) {
  testing_support::TestEngine engine;
  FarmManager* farm = LaidOutFarm(kLastQuest);
  engine.Step(2);
  for (auto _ : state) {
    farm->UnloadFarmMap();
    engine.Step(40);  // the removed objects shrink away and go
    farm->LoadFarmObject();
    benchmark::DoNotOptimize(farm->ObjectCount());
  }
  state.counters["objects"] = farm->ObjectCount();
}
BENCHMARK(BM_LoadFarmObject238)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BuildSpendAndRecord(benchmark::State& state) {
  testing_support::TestEngine engine;
  FarmManager* farm = LaidOutFarm(200);
  engine.Step(2);
  const ExportFarmStep row = *farm->nextBuildObject->farmStepData;
  AppManager& app = *AppManager::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    app.UserItem().coins = row.cost;
    farm->SetLastBuildID(200);
    state.ResumeTiming();
    farm->BuildSpendAndRecord(row);
  }
}
BENCHMARK(BM_BuildSpendAndRecord)->Unit(benchmark::kMicrosecond);

void BM_FarmFrame238(benchmark::State& state) {
  testing_support::TestEngine engine;
  FarmManager* farm = LaidOutFarm(kLastQuest);
  engine.Step(30);
  engine::Camera& camera = *farm->cameraFarm;
  for (auto _ : state) {
    engine.Step();
    benchmark::DoNotOptimize(engine::RenderSystem::DrawOrder(camera));
  }
  state.counters["objects"] = farm->ObjectCount();
  state.counters["drawn"] = static_cast<double>(engine::RenderSystem::DrawOrder(camera).size());
}
BENCHMARK(BM_FarmFrame238)->Unit(benchmark::kMicrosecond);

void BM_FarmFrame238Software(benchmark::State& state) {
  testing_support::TestEngine engine;
  testing_support::SoftwarePhoneFrame frame(engine);
  LaidOutFarm(kLastQuest);
  engine.Step(30);
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FarmFrame238Software)->Unit(benchmark::kMillisecond);

// The chain's farm plus the depot and the four enclosures of five animals.
FarmManager* FullFarm() {
  AppManager& app = *AppManager::Instance();
  app.UserFarmDelivery().isFirstClick = app.UserFarmDelivery().isAniShow = true;
  for (const auto& [oid, step] : {std::pair{30001, 2}, {30011, 1}, {30021, 1}, {30031, 1}})
    app.UserFarm().GetObjectData(oid, true)->step = step;
  for (int kind = 1; kind <= 4; ++kind) {
    ZooData& zoo = app.UserInfo().farmZoo.OpenFarmZoo(static_cast<AnimalType>(kind));
    zoo.babyType = kind * 100 + 1;
    zoo.outSlot.clear();
    for (int i = 0; i < 4; ++i) {
      zoo.adultAnimalDic.Set(kind * 100 + 3 + i, 1);
      zoo.outSlot.push_back(kind * 100 + 3 + i);
    }
  }
  FarmManager* farm = LaidOutFarm(kLastQuest);
  farm->DeliveryIconCheck(true);
  return farm;
}

void BM_FarmFrame238Full(benchmark::State& state) {
  testing_support::TestEngine engine;
  FarmManager* farm = FullFarm();
  engine.Step(120);  // the enclosures' animals have arrived and idle
  engine::Camera& camera = *farm->cameraFarm;
  for (auto _ : state) {
    engine.Step();
    benchmark::DoNotOptimize(engine::RenderSystem::DrawOrder(camera));
  }
  state.counters["objects"] = farm->ObjectCount();
  state.counters["drawn"] = static_cast<double>(engine::RenderSystem::DrawOrder(camera).size());
}
BENCHMARK(BM_FarmFrame238Full)->Unit(benchmark::kMicrosecond);

void BM_FarmFrame238FullSoftware(benchmark::State& state) {
  testing_support::TestEngine engine;
  testing_support::SoftwarePhoneFrame frame(engine);
  FullFarm();
  engine.Step(120);
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FarmFrame238FullSoftware)->Unit(benchmark::kMillisecond);

// The full farm with 40 pets owned, each sent out at once and again as soon as its walk ends.
FarmManager* PetsFarm() {
  AppManager& app = *AppManager::Instance();
  app.UserFarm().petList.clear();
  for (const ExportFarmPets& pet : DataManager::Instance()->GetFarmPetsList())
    if (pet.type == PET_TYPE::FARM && app.UserFarm().petList.size() < 40) app.UserFarm().petList.push_back(pet.id);
  FarmManager* farm = FullFarm();
  farm->petsObjectInterval = {{1000, 0}};
  farm->LoadHasPetsList();
  farm->CheckPetsObjectAni();
  return farm;
}

int Walking(const FarmManager& farm) {
  int n = 0;
  for (const auto& place : farm.petsPlayObjectList)
    if (place && place->petObejct && place->petObejct->isLoad) ++n;
  return n;
}

void BM_FarmFrame238Pets(benchmark::State& state) {
  testing_support::TestEngine engine;
  FarmManager* farm = PetsFarm();
  engine.Step(1500);  // past the longest first wait (20 s)
  engine::Camera& camera = *farm->cameraFarm;
  for (auto _ : state) {
    engine.Step();
    benchmark::DoNotOptimize(engine::RenderSystem::DrawOrder(camera));
  }
  state.counters["walking"] = Walking(*farm);
  state.counters["drawn"] = static_cast<double>(engine::RenderSystem::DrawOrder(camera).size());
}
BENCHMARK(BM_FarmFrame238Pets)->Unit(benchmark::kMicrosecond);

void BM_FarmFrame238PetsSoftware(benchmark::State& state) {
  testing_support::TestEngine engine;
  testing_support::SoftwarePhoneFrame frame(engine);
  FarmManager* farm = PetsFarm();
  engine.Step(1500);
  for (auto _ : state) engine.Step();
  state.counters["walking"] = Walking(*farm);
}
BENCHMARK(BM_FarmFrame238PetsSoftware)->Unit(benchmark::kMillisecond);

// The drawing alone: the pets farm's last frame drawn again and again at 1080 x 1920, by as many
// threads as the argument says (0: as many as the machine gives).
void BM_FarmFrame238PetsDrawOnly(benchmark::State& state) {
  testing_support::TestEngine engine;
  testing_support::SoftwarePhoneFrame frame(engine);
  PetsFarm();
  engine.Step(1500);
  const engine::DrawList& list = engine::RenderSystem::current()->lastFrame();
  auto device = engine::RenderDevice::CreateHeadless(1080, 1920);
  device->SetRasterThreads(static_cast<int>(state.range(0)));
  for (auto _ : state) device->Present(list, engine::Color::black());
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_FarmFrame238PetsDrawOnly)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The pets: a special mission report over a four-goal mission, an unlock report over the 60
// shipped pets, and one frame of the unlock notice's scaling of 10 items.
#include <benchmark/benchmark.h>

#include "engine/core/template.h"
#include "farm/pets/pet_fixture.h"
#include "farm/pets/ui_pet_unlock_item.h"
#include "foundation/resource_helper.h"

namespace {

using namespace cardstead;
using pets_test::PetTables;

void BM_PetMissionUpdateFourGoals(benchmark::State& state) {
  PetTables t;
  t.data->exportPetMissionMainList = {PetTables::Mission(1, 1, 1)};
  // Two goals ask for 1 << 30, or 1073741824. The loop reports a single win each time, so at 1 per
  // report the win goal stays open for over a billion iterations and the mission does not complete
  // partway through.
  t.data->exportPetMissionDataList = {
      PetTables::Goal(1, 1, PET_MISSION::WIN_COUNT, 1 << 30), PetTables::Goal(2, 1, PET_MISSION::CLEAR_SCORE, 5000, GAME_MODE::SPIDER),
      PetTables::Goal(3, 1, PET_MISSION::GAME_ADD_COIN, 1 << 30), PetTables::Goal(4, 1, PET_MISSION::CLEAR_TIME, 300)};
  UserFarmZoo zoo;
  UserPetMissionData m;
  m.Init();
  for (auto _ : state) benchmark::DoNotOptimize(m.Update(GAME_MODE::KLONDIKE, PET_MISSION::WIN_COUNT, 1, zoo));
}
BENCHMARK(BM_PetMissionUpdateFourGoals)->Unit(benchmark::kNanosecond);

void BM_PetUpdateDataOverShippedPets(benchmark::State& state) {
  PetTables t;
  t.data->LoadData();
  // A reference to the host's record: what one call changes is still there for the next, so the
  // loop mostly measures repeated reports and not a first one.
  UserPetCollectionData& pets = t.host.pets();
  for (auto _ : state) benchmark::DoNotOptimize(pets.UpdateData(PET_UNLOCK_TYPE::HARDMODE, 0, false));
}
BENCHMARK(BM_PetUpdateDataOverShippedPets)->Unit(benchmark::kMicrosecond);

void BM_PetNoticeScalingTenItems(benchmark::State& state) {
  PetTables t;
  t.data->LoadData();
  auto source = ResourceHelper::LoadAssetPrefab("ObjectPool/UIPetUnlockItem");
  engine::GameObject* scroll = engine::GameObject::Create("ui_scroll");
  engine::GameObject* grid = engine::GameObject::Create("grid");
  grid->transform().SetParent(&scroll->transform(), false);
  std::vector<UIPetUnlockItem*> items;
  // When the prefab is missing the loop body never runs, and the empty list makes the timed loop
  // do almost nothing.
  for (int i = 0; i < 10 && source; ++i) {
    engine::GameObject* go = engine::Instantiate(*source, grid);
    if (auto* item = go->GetComponent<UIPetUnlockItem>()) {
      // Pets 1 to 10 are looked up and dereferenced directly, so LoadData() must have filled the
      // tables first.
      item->SetData(*t.data->GetFarmPetsById(1 + i));
      items.push_back(item);
    }
  }
  float shift = 0;
  for (auto _ : state) {
    // The shift climbs by 0.01 until it passes 1, then starts again at 0. Items sit 0.45 apart: at
    // shift 0 their distances run from 0 to 4.05, and at shift 0.45 item 1 is at the centre.
    shift = shift > 1 ? 0 : shift + 0.01f;
    for (size_t i = 0; i < items.size(); ++i) items[i]->ApplyCentreDistance(std::abs(static_cast<float>(i) * 0.45f - shift));
  }
  benchmark::DoNotOptimize(items.empty() ? 0.0f : items[0]->Scale());
}
BENCHMARK(BM_PetNoticeScalingTenItems)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

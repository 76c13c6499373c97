// The garden: a day's roll, the take and their saves; one popup frame while five cards fly.
#include <benchmark/benchmark.h>

#include "engine/core/prefs.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "farm/garden/farming_harvest.h"
#include "farm/garden/garden_fixture.h"

namespace {

using namespace cardstead;

// As the save benchmark does: the enciphered entry is written, the disk flush is held back.
void BM_GardenRollAndSave(benchmark::State& state) {
  garden_test::Garden g;
  engine::PrefsStore::Batch held(engine::Prefs::Store());
  UserFarmingData& record = g.record();
  for (auto _ : state) {
    state.PauseTiming();
    record.ResetFarmingCoin(false, false);
    state.ResumeTiming();
    record.InitData();
  }
  benchmark::DoNotOptimize(record._cropsType);
}
BENCHMARK(BM_GardenRollAndSave)->Unit(benchmark::kMicrosecond);

void BM_GardenTakeAndSave(benchmark::State& state) {
  garden_test::Garden g;
  engine::PrefsStore::Batch held(engine::Prefs::Store());
  UserFarmingData& record = g.record();
  for (auto _ : state) {
    state.PauseTiming();
    record.ResetFarmingCoin(false, false);
    record.InitData();
    state.ResumeTiming();
    FarmingHarvest::Take(record, UserFarmingData::TotalCoin(record._cropsType, record._todayCardBonus,
                                                            record._todayPetBonus, false));
  }
  benchmark::DoNotOptimize(record._rewardCount);
}
BENCHMARK(BM_GardenTakeAndSave)->Unit(benchmark::kMicrosecond);

// Five card slots on slow flights from the card start point, so every measured frame has them all
// in the air.
void StartFlights(UIPopupFarming& popup) {
  const engine::Vector3 start = popup.cardStart ? popup.cardStart->transform().position() : engine::Vector3{};
  for (auto& slot : popup.bonusCards) {
    if (!slot) continue;
    slot->SetActive(true);
    const engine::Vector3 home = slot->transform().position();
    popup.StartRoutine(popup.Fly(slot, {start, home, home.x, 0.02f, 0.3f, 1.0f}, {}));
  }
}

// The frame's update and its draw list at phone size.
void BM_GardenFrameDuringCardFlights(benchmark::State& state) {
  garden_test::Garden g;
  engine::DrawList list;
  const int producer = engine::UIRoot::InstallLayerProducer();
  g.Run(1.5f);
  StartFlights(*g.popup);
  g.engine.Step(2);
  for (auto _ : state) {
    if (g.popup->flightsRunning == 0) {
      state.PauseTiming();
      StartFlights(*g.popup);
      g.engine.Step(1);
      state.ResumeTiming();
    }
    g.engine.Step(1);
    engine::RenderSystem::BuildFrame(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
  state.counters["flights"] = g.popup->flightsRunning;
  engine::RenderSystem::RemoveLayerProducer(producer);
}
BENCHMARK(BM_GardenFrameDuringCardFlights)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The animal farms: one progress report over four open farms; the farm popup's first frame; the
// herd page's build with ten entries.
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/ui_root.h"
#include "farm/zoo/ui_popup_zoo.h"
#include "farm/zoo/ui_zoo_tab_manage.h"
#include "foundation/data_manager.h"
#include "foundation/records_farm.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

using namespace cardstead;

namespace {

void BM_UpdateZooMissionFourFarms(benchmark::State& state) {
  testing_support::TestEngine engine;
  // An empty scene is enough here: it gives the engine a current scene without loading any
  // content.
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  // Called for its effect alone, so the data tables exist before the farms are opened.
  DataManager::Instance();
  UserFarmZoo zoo;
  for (AnimalType kind : {AnimalType::HORSE, AnimalType::CHICKEN, AnimalType::SHEEP, AnimalType::COW}) zoo.OpenFarmZoo(kind);
  for (auto _ : state) {
    zoo.UpdateZooMission(ZOO_MISSION::ADD_STAR, 1);
    // Puts every farm's mission back, so that each report starts from the same state and progress
    // doesn't pile up over the passes. The reset is inside the timed part.
    for (ZooData& z : zoo.zooDataList) z.ResetMission();
    benchmark::DoNotOptimize(zoo.zooDataList.data());
  }
}
BENCHMARK(BM_UpdateZooMissionFourFarms)->Unit(benchmark::kMicrosecond);

// Sets up what a popup needs: a UI root on layer 5, a screen size and the app manager. It must run
// after the engine is made and before the first push.
engine::GameObject* Stage() {
  auto* root = engine::GameObject::Create("UI Root");
  root->SetLayer(5);
  root->AddComponent<engine::UIRoot>();
  engine::UIRoot::SetScreenSize(1080, 1920);
  AppManager::Instance();
  return root;
}

void BM_ZooPopupFirstFrame(benchmark::State& state) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  Stage();
  for (auto _ : state) {
    auto* popup = PushAppPopup<UIPopupZoo>("ui_popup_zoo");
    // The kind is given before the step, so the first frame already shows the horse farm.
    popup->SetData(AnimalType::HORSE);
    engine.Step(1);
    state.PauseTiming();
    // Closing and the frame after it are untimed, so each pass opens the popup on an empty stage.
    UIPopupBase::Clear();
    engine.Step(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ZooPopupFirstFrame)->Unit(benchmark::kMillisecond);

// The herd page alone (its template made untimed) over a kind with ten adult rows.
void BM_ManagePageTenEntries(benchmark::State& state) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  Stage();
  DataManager* data = DataManager::Instance();
  // Each added row goes into both the list and the id dictionary, so a lookup by either way finds
  // it.
  for (int id : {111, 112}) {
    data->exportZooAnimalList.push_back({id, AnimalType::HORSE, 1, 10, "horse_bay"});
    data->exportZooAnimalDic[id] = data->exportZooAnimalList.back();
  }
  // Passed to the page by address, so it lives outside the loop and outlasts every page built from
  // it.
  ZooData horse(AnimalType::HORSE);
  horse.adultAnimalDic.Set(103, 2);
  auto* popup = PushAppPopup<UIPopupZoo>("ui_popup_zoo");
  engine.Step(1);
  for (auto _ : state) {
    state.PauseTiming();
    // A separate copy of the popup's template, with no parent, supplies the page's nodes, while
    // the popup opened above is handed over as the owner. A missing template or node leaves the
    // page null, and SetData is then not called.
    engine::GameObject* page = engine::Instantiate("UIPopup/ui_popup_zoo", nullptr);
    engine::Transform* back = page ? page->transform().Find("Panel/Scroll/ManageBack") : nullptr;
    UIZooTabManage* manage = back ? back->gameObject()->AddComponent<UIZooTabManage>() : nullptr;
    state.ResumeTiming();
    if (manage) manage->SetData(&horse, popup);
    benchmark::DoNotOptimize(manage);
    state.PauseTiming();
    // Destroying the copy and stepping once happen before the clock restarts, so pages don't
    // gather from pass to pass and no build pays for a removal.
    if (page) engine::Destroy(page);
    engine.Step(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ManagePageTenEntries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

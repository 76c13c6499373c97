// Deliveries: a day's 8 orders made with the reward sequence; a claim with its save on the hub's
// record; the delivery popup's first frame.
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "foundation/data_manager.h"
#include "foundation/records_farm.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

using namespace cardstead;

namespace {

void BM_GenerateEightOrders(benchmark::State& state) {
  testing_support::TestEngine engine;
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  DataManager::Instance();
  for (auto _ : state) {
    UserFarmDelivery d;
    d.MakeRewardSequence();
    d.CheckRewardData();
    benchmark::DoNotOptimize(d.rewardList.data());
  }
}
BENCHMARK(BM_GenerateEightOrders)->Unit(benchmark::kMicrosecond);

void BM_ClaimWithSave(benchmark::State& state) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  AppManager* app = AppManager::Instance();
  UserFarmDelivery& d = app->UserFarmDelivery();
  d.CheckRewardData();
  for (auto _ : state) {
    FarmDeliveryRewardData& order = d.rewardList[0];
    order.curState = DeliveryRewardState::GET_REWARD;
    order.refreshItem = true;
    d.ClaimReward(0);
    d.FinishClaim(0);
  }
}
BENCHMARK(BM_ClaimWithSave)->Unit(benchmark::kMicrosecond);

void BM_PopupFirstFrame(benchmark::State& state) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  auto* root = engine::GameObject::Create("UI Root");
  root->SetLayer(5);
  root->AddComponent<engine::UIRoot>();
  engine::UIRoot::SetScreenSize(1080, 1920);
  AppManager::Instance();
  for (auto _ : state) {
    PushAppPopup<UIPopupFarmDelivery>("ui_popup_farmdelivery");
    engine.Step(1);
    state.PauseTiming();
    UIPopupBase::Clear();
    engine.Step(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PopupFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

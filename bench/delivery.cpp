// Deliveries: a day's 8 orders made with the reward sequence; a claim with its save on the hub's
// record; the delivery popup's first frame; the 24-card board in play, alone and on screen.
#include <benchmark/benchmark.h>

#include "app/app_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_root.h"
#include "farm/delivery/delivery_card_match.h"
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

// A 24-card board in play: one frame each, a card tapped every few frames so pairs are always
// being judged, turned back or found; a cleared board is dealt again.
void BM_TwentyFourCardBoardFrame(benchmark::State& state) {
  std::vector<int> designs;
  for (int i = 0; i < 12; ++i) designs.push_back(1001 + i), designs.push_back(1001 + (i + 5) % 12);
  delivery_game::CardMatchGame game;
  auto deal = [&] {
    game.Start(designs);
    game.ShowAllCard(0.0f);
    for (int i = 0; i < 20; ++i) game.Advance(1.0f / 60.0f);
  };
  deal();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 4 == 0) game.Tap((frame / 4 * 7) % 24);
    game.Advance(1.0f / 60.0f);
    if (game.IsCleared() || game.TryCount() <= 0) {
      state.PauseTiming();
      deal();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(game.MatchCount());
  }
}
BENCHMARK(BM_TwentyFourCardBoardFrame)->Unit(benchmark::kMicrosecond);

// The same board on screen at phone size: the popup's game tab with 24 dealt cards (fixture
// designs), a pair turned every few frames; each frame's update and draw list.
void BM_TwentyFourCardBoardOnScreen(benchmark::State& state) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  auto* root = engine::GameObject::Create("UI Root");
  root->SetLayer(5);
  root->AddComponent<engine::UIRoot>();
  engine::UIRoot::SetScreenSize(1080, 1920);
  AppManager* app = AppManager::Instance();
  app->UserFarm().lastBuildID = 30;
  UserItemData& item = app->UserItem();
  item.frontOwnDeck.clear();
  for (int i = 0; i < 12; ++i) item.frontOwnDeck.push_back(1001 + i);
  auto* popup = PushAppPopup<UIPopupFarmDelivery>("ui_popup_farmdelivery");
  engine.Step(60);
  engine::DrawList list;
  const int producer = engine::UIRoot::InstallLayerProducer();
  auto deal = [&] {
    popup->ChangeState(DeliveryState::PLAY_GAME, false);
    popup->gameTab->SetCardGame(24, 0);
    engine.Step(static_cast<int>((FarmDeliveryTabGame::kDealTime + delivery_game::MatchTimes::kPreview + 0.5f) * 60));
  };
  deal();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 4 == 0) popup->gameTab->ClickGameCard((frame / 4 * 7) % 24);
    engine.Step(1);
    engine::RenderSystem::BuildFrame(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.data());
    if (popup->gameTab->game.IsCleared() || popup->gameTab->game.TryCount() <= 0) {
      state.PauseTiming();
      UIPopupBase::Clear();
      popup = PushAppPopup<UIPopupFarmDelivery>("ui_popup_farmdelivery");
      engine.Step(60);
      deal();
      state.ResumeTiming();
    }
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
  engine::RenderSystem::RemoveLayerProducer(producer);
}
BENCHMARK(BM_TwentyFourCardBoardOnScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

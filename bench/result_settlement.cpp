// The result of a won deal: the settlement of a MASTER record with every bonus and a super lucky
// bonus (no save), and one frame of the count-up while the totals pulse.
#include <benchmark/benchmark.h>

#include "app/popup/popup_fixture.h"
#include "cardgame/cg_game_manager.h"
#include "farm/farm_manager.h"
#include "ingame/result/result_settlement.h"
#include "ingame/result/ui_popup_result.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "support/test_engine.h"
#include "app/hub/hub_fixture.h"

namespace {
using namespace cardstead;

CGRecordData MasterRecord() {
  CGRecordData r;
  r.score = 2400;
  r.star = 4;
  r.playTime = 52.0f;
  r.isGameClear = true;
  r.eventCoin = 3;
  return r;
}

// The analytics SDK of a phone takes an event and returns; the desktop's log file would measure
// the disk instead of the settlement.
struct NoAnalytics : platform::IAnalytics {
  void SetCollectionEnabled(bool) override {}
  void LogEvent(std::string_view, const platform::EventParams&) override {}
};

void BM_ScoreDataProcMaster(benchmark::State& state) {
  hub_test::HubFixture hub;  // the grants and progress reports go to the hub's record
  AppManager& app = hub.app();
  FirebaseAnalyticsManager::Instance()->SetAnalytics(std::make_shared<NoAnalytics>());
  const ResultBonusTables tables;
  ResultContext ctx;
  ctx.gameLevel = GAME_LEVEL::MASTER;
  ctx.coinBuffOpen = true;
  ctx.coinBuffFactor = 2.0f;
  ctx.eventMoneyOn = true;
  ctx.rewardEventCoin = 5;
  ctx.hasPackage178 = true;
  ctx.collectBonus = 120;
  ctx.collectionBonus = 80;
  ctx.weekendEventOn = true;
  UserLuckyBonus lucky;
  lucky._gameMode = GAME_MODE::KLONDIKE;
  lucky._isSuperLucky = true;
  lucky._superLuckyPrize = {{ITEM_TYPE::COIN, 2, 0}, {ITEM_TYPE::COIN, 3, 0}, {ITEM_TYPE::STAR, 5, 0}};
  const UserPlayData fresh = app.UserPlay();
  for (auto _ : state) {
    state.PauseTiming();
    CGRecordData record = MasterRecord();
    app.UserPlay() = fresh;
    app.UserLuckyBonus() = lucky;
    state.ResumeTiming();
    ResultSettlement s = ScoreDataProc(record, ctx, tables, app);
    benchmark::DoNotOptimize(s._coinDoubleValue);
  }
}
BENCHMARK(BM_ScoreDataProcMaster);

void BM_CountUpFrame(benchmark::State& state) {
  popup_test::AppPopupScene scene;
  CGGameManager::gameMode = GAME_MODE::KLONDIKE;
  auto* popup = scene.Push<UIPopupResult>(UIPopupResult::kTemplate);
  CGRecordData r = MasterRecord();
  r.score = 1'000'000;  // a long tally keeps the totals pulsing through the measurement
  popup->Init(r, false, false);
  scene.engine().Step(30);
  for (auto _ : state) {
    if (popup->resultProcDone) {
      state.SkipWithError("the count-up ended during the measurement");
      break;
    }
    scene.engine().Step(1, 0.0001f);
  }
}
BENCHMARK(BM_CountUpFrame)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();

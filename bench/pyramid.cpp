// Pyramid's hot paths on the real game.
// BM_PyramidRemovalFrame: a frame while a pair flies off and its row's clear effect plays (update
// and UI draw list); BM_PyramidRemovalSoftware: the same frame drawn at 1080 x 1920.
// BM_PyramidHintNone: the hint over the largest candidate set holding no King and no pair.
// BM_PyramidSave: a deal with 400 undo records saved, without the store's flush.
#include <benchmark/benchmark.h>

#include "cardgame/pyramid/pyramid_scene.h"
#include "engine/render/draw_list.h"
#include "support/phone_frame.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_root.h"

namespace {
using namespace cardstead;
using testing_pyramid::BottomRow;
using testing_pyramid::OrderFor;
using testing_pyramid::PyramidScene;

// Motion almost stands still, so the flights and the effect stay under way while measured.
constexpr float kTinyStep = 1.0e-6f;

// Row 7 holds a Queen and an Ace only; the pair is tapped and left flying.
void StartRemoval(PyramidScene& s) {
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow({"S13", "H12", "D1", "C7", "S6", "H6", "C6"}), {}));
  for (const char* f : {"S13", "C7", "S6", "H6", "C6"}) s.Clear(f);
  s.Tap("H12");
  s.Tap("D1");
  s.engine.Step(2, kTinyStep);
}

void BM_PyramidRemovalFrame(benchmark::State& state) {
  PyramidScene s;
  StartRemoval(s);
  engine::DrawList list;
  for (auto _ : state) {
    s.engine.Step(1, kTinyStep);
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
  }
  state.counters["flying"] = s.game->clearMoveCount;
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_PyramidRemovalFrame)->Unit(benchmark::kMicrosecond);

void BM_PyramidRemovalSoftware(benchmark::State& state) {
  PyramidScene s;
  testing_support::SoftwarePhoneFrame frame(s.engine);
  StartRemoval(s);
  for (auto _ : state) s.engine.Step(1, kTinyStep);
  state.counters["flying"] = s.game->clearMoveCount;
}
BENCHMARK(BM_PyramidRemovalSoftware)->Unit(benchmark::kMicrosecond);

void BM_PyramidHintNone(benchmark::State& state) {
  PyramidScene s;
  s.Start(GAME_LEVEL::EASY);
  // Eleven candidates (seven bottom-row cards, three open-pile tops, the free cell), all Aces,
  // 2s and 3s: no King and no two adding up to 13.
  s.Deal(OrderFor(BottomRow({"S1", "H1", "D1", "C1", "S2", "H2", "D2"}), {"C2", "S3", "H3", "D3"}));
  s.TapStock();
  s.Settle(1);
  s.game->CardMoveToPanelNow(s.game->freeCardPanel.get(), s.Card("D3"));
  s.game->SetState(CONTROL_STATE::PLAY);
  USE_ITEM_RESULT result = USE_ITEM_RESULT::SUCCESS;
  for (auto _ : state) {
    result = s.game->UseItemHint();
    benchmark::DoNotOptimize(result);
  }
  if (result != USE_ITEM_RESULT::CAN_NOT_USED) state.SkipWithError("the set holds a King or a pair");
}
BENCHMARK(BM_PyramidHintNone)->Unit(benchmark::kMicrosecond);

void BM_PyramidSave(benchmark::State& state) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  for (int i = 0; i < 400; ++i)
    s.game->undoInfoStack.push_back({1 + i % 3, 1 + i % 52, i % 2 ? 2001 : 1007, i % 7, i % 3, 10 * i});
  CGGamePyramid* g = s.game;
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<CGCardInfo> deal;
    for (auto& ref : g->cardListAll) deal.push_back(ref->GetCardInfo<CGCardInfo>());
    CGGamePlayData* data = g->playSave().FillUserGamePlayData(
        {g->gameType(), g->gameMode(), g->gameLevel(), g->IsChanceMode(), false}, g->playRecordData(), std::move(deal),
        g->GetCustomPlayData(), nullptr, nullptr);
    CGGamePlaySave::StoreGamePlayData(*data);
    bytes = data->playData->size();
  }
  state.counters["playDataBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PyramidSave)->Unit(benchmark::kMicrosecond);

// The game's own part of that save alone: where every card lies and the 400 undo records.
void BM_PyramidPlayData(benchmark::State& state) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  for (int i = 0; i < 400; ++i)
    s.game->undoInfoStack.push_back({1 + i % 3, 1 + i % 52, i % 2 ? 2001 : 1007, i % 7, i % 3, 10 * i});
  for (auto _ : state) benchmark::DoNotOptimize(s.game->GetCustomPlayData());
}
BENCHMARK(BM_PyramidPlayData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

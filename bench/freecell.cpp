// FreeCell's hot paths on the real game: a completion frame with cards in flight (update and
// draw list, and the whole software frame at 1080 x 1920), the hint search when all four passes
// run to the end, the automatic-move search with the win check, and the save of a deal with 300
// undo records (the text built, not flushed).
#include <benchmark/benchmark.h>

#include "cardgame/freecell/freecell_scene.h"
#include "engine/render/draw_list.h"
#include "support/phone_frame.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_root.h"

namespace {

using namespace cardstead;
using testing_freecell::FreeCellScene;

// A won table whose completion has started: cards are flying home.
void StartCompletion(FreeCellScene& f) {
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Arrange({{"KS", "QH", "JC", "TH", "9C", "8H", "7C", "6H", "5C", "4H", "3C", "2H"},
             {"KH", "QS", "JD", "TS", "9D", "8S", "7D", "6S", "5D", "4S", "3D", "2S"},
             {"KD", "QC", "JH", "TC", "9H", "8C", "7H", "6C", "5H", "4C", "3H", "2C"},
             {"KC", "QD", "JS", "TD", "9S", "8D", "7S", "6D", "5S", "4D", "3S", "2D"}},
            {"AC", "AD", "AH"}, {{"AS"}});
  f.game->SetState(CONTROL_STATE::COMPLETE);
  f.RunUntil([&] { return f.game->flyingCount() > 0; }, 5);
}

void BM_CompletionFrame(benchmark::State& state) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  StartCompletion(f);
  engine::DrawList list;
  for (auto _ : state) {
    f.s.engine.Step();
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
    if (f.game->currentState() != CONTROL_STATE::COMPLETE) {
      state.PauseTiming();
      StartCompletion(f);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CompletionFrame)->Unit(benchmark::kMicrosecond);

void BM_CompletionFrameSoftware(benchmark::State& state) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  testing_support::SoftwarePhoneFrame frame(f.s.engine);
  StartCompletion(f);
  for (auto _ : state) {
    f.s.engine.Step();
    if (f.game->currentState() != CONTROL_STATE::COMPLETE) {
      state.PauseTiming();
      StartCompletion(f);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CompletionFrameSoftware)->Unit(benchmark::kMicrosecond);

// Every usable cell and every column full and no move about: the four passes find nothing.
void BM_HintAllPassesEmpty(benchmark::State& state) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  f.Arrange({{"2H", "KS"}, {"3H", "KC"}, {"4H", "9C"}, {"5H", "3C"}, {"6H", "4C"}, {"7H", "5C"}, {"8H", "6C"},
             {"9H", "7C"}},
            {"8C", "TC", "KD"});
  for (auto _ : state) benchmark::DoNotOptimize(f.game->UseItemHint());
}
BENCHMARK(BM_HintAllPassesEmpty)->Unit(benchmark::kMicrosecond);

void BM_AutoMoveSearchAndWinCheck(benchmark::State& state) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  for (auto _ : state) {
    CGPanelFreeCell* base = nullptr;
    benchmark::DoNotOptimize(f.game->FindAutoMoveCard(&base));
    benchmark::DoNotOptimize(f.game->IsGameWinCheck());
  }
}
BENCHMARK(BM_AutoMoveSearchAndWinCheck)->Unit(benchmark::kMicrosecond);

void BM_SaveWith300UndoRecords(benchmark::State& state) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  for (int i = 0; i < 300; ++i) f.game->undoInfoStack.emplace_back(1, i % 52 + 1, 1001 + i % 8, 3, 3001, i % 13, i * 10);
  std::vector<CGCardInfo> cards;
  for (auto& ref : f.game->cardListAll) cards.push_back(ref->GetCardInfo<CGCardInfo>());
  for (auto _ : state) {
    CGGamePlayData data;
    data.mode = GAME_MODE::FREECELL;
    data.level = GAME_LEVEL::HARD;
    data.recordData = f.game->playRecordData();
    data.dealList = cards;
    data.playData = f.game->GetCustomPlayData();
    benchmark::DoNotOptimize(JsonHelper::SerializeObject(data));
  }
}
BENCHMARK(BM_SaveWith300UndoRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

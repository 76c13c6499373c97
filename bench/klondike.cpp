// Klondike: one frame of a dealt table with a run and three stock cards in flight (update and UI
// draw list; and the software frame at 1080 x 1920), the hint on a table where all four passes run
// to the end, saving a deal in progress with 500 undo records (no flush), and the first read of a
// 1,000-entry stored deal file.
#include <benchmark/benchmark.h>

#include "cardgame/klondike/klondike_scene.h"
#include "engine/render/draw_list.h"
#include "support/phone_frame.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "foundation/resource_helper.h"

namespace {
using namespace cardstead;
using testing_klondike::KlondikeScene;
using testing_klondike::TableSpec;

constexpr float kLong = 1.0e4f;  // every motion stays under way while measured

// A dealt draw-three table with a run moving between columns and three stock cards flying.
CGGameKlondike* BusyTable(KlondikeScene& s) {
  TableSpec t;
  t.columns = {{{"-D2", "-D3", "S10", "H9", "C8", "D7"}, {"-S2", "H11", "C10"}, {"-C3", "D12"}, {"-H2", "-H3", "S12"},
                {"-C2", "-C4", "-C5", "H12"}, {"-S3", "-S4", "D13"}, {"-S5", "-S6", "-S7", "C13"}}};
  CGGameKlondike* g = s.Lay(t);
  g->_cardMoveSpeed = kLong;
  // The run 9-8-7 onto the black 10 of column 1, then a draw of three.
  g->PlayMove(s.Card("H9"), s.Card("C10"));
  g->SetCanTouch(true);
  g->OnClickObject(g->wastePanel());
  s.engine.Step(3);
  return g;
}

void BM_KlondikeFrameUpdate(benchmark::State& state) {
  KlondikeScene s;
  BusyTable(s);
  engine::DrawList list;
  for (auto _ : state) {
    s.engine.Step();
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_KlondikeFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_KlondikeFrameSoftware(benchmark::State& state) {
  KlondikeScene s;
  testing_support::SoftwarePhoneFrame frame(s.engine);
  BusyTable(s);
  s.engine.Step();
  for (auto _ : state) s.engine.Step();
}
BENCHMARK(BM_KlondikeFrameSoftware)->Unit(benchmark::kMicrosecond);

void BM_KlondikeHintWithoutAMove(benchmark::State& state) {
  KlondikeScene s;
  TableSpec t;
  // Black tops only, no Ace, no empty column, a black waste card: every pass finds nothing.
  t.columns = {{{"-D1", "C10"}, {"-D2", "S8"}, {"-D3", "C6"}, {"-D4", "S4"}, {"-H1", "C12"}, {"-H2", "S11"},
                {"-H3", "-H4", "C13"}}};
  t.waste = {"S9"};
  t.currentWasteIndex = 1;
  CGGameKlondike* g = s.Lay(t);
  if (g->UseItemHint() != USE_ITEM_RESULT::CAN_NOT_USED) state.SkipWithError("the table has a hint");
  for (auto _ : state) benchmark::DoNotOptimize(g->UseItemHint());
}
BENCHMARK(BM_KlondikeHintWithoutAMove)->Unit(benchmark::kMicrosecond);

void BM_KlondikeSave500Undo(benchmark::State& state) {
  KlondikeScene s;
  TableSpec t;
  t.columns = {{{"-D9", "C10"}, {"H9"}, {}, {}, {}, {}, {}}};
  CGRecordData record;
  for (int i = 0; i < 500; ++i)
    t.undo.emplace_back(KLONDIKE_UNDO_INFO::POS::TABLEAU, i % 7, KLONDIKE_UNDO_INFO::POS::FOUNDATION, i % 4, i % 52 + 1,
                        -200 - i % 7, i % 3 == 0, 0, i % 24, record, 0, false, 2);
  CGGameKlondike* g = s.Lay(t);
  std::vector<CGCardInfo> cards;
  for (auto& c : g->CardListAllforDirection()) cards.push_back(c->GetCardInfo<CGCardInfo>());
  const CGDealSnapshot deal{GAME_TYPE::GENERAL, GAME_MODE::KLONDIKE, GAME_LEVEL::HARD, false, false};
  CGGamePlaySave save;
  size_t bytes = 0;
  for (auto _ : state) {
    std::optional<std::string> play = g->GetCustomPlayData();
    bytes = play->size();
    CGGamePlayData* data = save.FillUserGamePlayData(deal, g->playRecordData(), cards, std::move(play), nullptr, nullptr);
    benchmark::DoNotOptimize(CGGamePlaySave::StoreGamePlayData(*data));
  }
  state.counters["play_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_KlondikeSave500Undo)->Unit(benchmark::kMicrosecond);

void BM_KlondikeStoredFileFirstRead(benchmark::State& state) {
  testing_support::TestEngine engine;
  CGPlayRecord record;
  for (auto _ : state) {
    ResourceHelper::ClearCache();
    CGDealSource source(GAME_MODE::KLONDIKE);
    benchmark::DoNotOptimize(source.GetKlondikeDeckDataList(record, CARD_DRAW::THREE, 10500));
  }
}
BENCHMARK(BM_KlondikeStoredFileFirstRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

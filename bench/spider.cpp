// Spider's hot paths. BM_SpiderDealFrame: the busiest frame of a deal, every one of the 78 cards
// moving, flipping and casting a shadow on the Spider table (update and UI draw list);
// BM_SpiderDealFrameSoftware: that frame drawn by the headless renderer at 1080 x 1920;
// BM_SpiderHintNothingFound: the hint over eight long face-up runs, its first pass trying every
// card and finding nothing; BM_SpiderSave600Undo: saving a deal with 600 undo records (the
// record, its JSON text and the enciphered entry, no disk flush).
#include <benchmark/benchmark.h>

#include "cardgame/spider/spider_scene.h"
#include "engine/core/prefs.h"
#include "engine/render/draw_list.h"
#include "support/phone_frame.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"

namespace {
using namespace cardstead;
using testing_spider::SpiderScene;
using testing_spider::Table;

constexpr float kLong = 1.0e4f;  // every motion stays under way while measured

void SetEveryCardMoving(CGGameSpider& game) {
  for (auto& ref : game.cardListAll) {
    CGCardBase* card = ref.get();
    card->TransLocalMove({0, -400, 0}, kLong, nullptr, false, false);
    card->SetCardFrontTween(!card->isCardFront(), kLong, 0);
    card->CardShadowShow(kLong, false);
  }
}

Table BusyTable() {
  return {GAME_LEVEL::MASTER, {{"#KS", "#QH", "#JS", "#10H", "9S"}, {"#KS", "#QH", "#JS", "#10H", "9H"}}, 0, 5};
}

void BM_SpiderDealFrame(benchmark::State& state) {
  SpiderScene s;
  s.Lay(BusyTable());
  SetEveryCardMoving(*s.game);
  s.engine.Step();
  engine::DrawList list;
  for (auto _ : state) {
    s.engine.Step();
    list.Clear();
    engine::UIRoot::CollectAll(list, 1080, 1920);
    benchmark::DoNotOptimize(list.commands.size());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_SpiderDealFrame)->Unit(benchmark::kMicrosecond);

void BM_SpiderDealFrameSoftware(benchmark::State& state) {
  SpiderScene s;
  testing_support::SoftwarePhoneFrame frame(s.engine);
  s.Lay(BusyTable());
  SetEveryCardMoving(*s.game);
  s.engine.Step();
  for (auto _ : state) s.engine.Step();
}
BENCHMARK(BM_SpiderDealFrameSoftware)->Unit(benchmark::kMicrosecond);

void BM_SpiderHintNothingFound(benchmark::State& state) {
  SpiderScene s;
  // Eight runs from a King: every top takes another column's top card, none makes thirteen.
  s.Lay({GAME_LEVEL::HARD, {testing_spider::RunCol(13, 4), testing_spider::RunCol(13, 5), testing_spider::RunCol(13, 6), testing_spider::RunCol(13, 7),
              testing_spider::RunCol(13, 8), testing_spider::RunCol(13, 9), testing_spider::RunCol(13, 10), testing_spider::RunCol(13, 11)}, 2, 0});
  for (auto _ : state) {
    const USE_ITEM_RESULT r = s.game->UseItemHint();
    if (r != USE_ITEM_RESULT::CAN_NOT_USED) state.SkipWithError("a hint was found");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SpiderHintNothingFound)->Unit(benchmark::kMicrosecond);

void BM_SpiderSave600Undo(benchmark::State& state) {
  SpiderScene s;
  Table t{GAME_LEVEL::MASTER, {{"#KS", "#QH", "9S"}, {"#KS", "9H"}}, 0, 5};
  CGRecordData record;
  for (int i = 0; i < 600; ++i)
    t.undo.emplace_back(SPIDER_CARD_POSITION::TABLEAU, LineOf(i % 8), SPIDER_CARD_POSITION::TABLEAU, LineOf((i + 3) % 8),
                        i % 78 + 1, (i * 7) % 78 + 1, i % 5 == 0, false, record);
  s.Lay(t);
  if (s.game->cardMoveInfo().size() != 600) state.SkipWithError("the undo list did not load");
  std::vector<CGCardInfo> cards;
  for (auto& ref : s.game->cardListAll) cards.push_back(ref->GetCardInfo<CGCardInfo>());
  const CGDealSnapshot deal{GAME_TYPE::GENERAL, GAME_MODE::SPIDER, GAME_LEVEL::MASTER, false, false};
  CGGamePlaySave save;
  size_t bytes = 0;
  for (auto _ : state) {
    std::optional<std::string> play = s.game->GetCustomPlayData();
    bytes = play ? play->size() : 0;
    CGGamePlayData* data = save.FillUserGamePlayData(deal, s.game->playRecordData(), cards, std::move(play), nullptr, nullptr);
    benchmark::DoNotOptimize(CGGamePlaySave::StoreGamePlayData(*data));
  }
  state.counters["play_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SpiderSave600Undo)->Unit(benchmark::kMicrosecond);

// The game's own part of that save alone: the piles, the undo list and the suits as text.
void BM_SpiderPlayData600Undo(benchmark::State& state) {
  SpiderScene s;
  Table t{GAME_LEVEL::MASTER, {{"#KS", "#QH", "9S"}, {"#KS", "9H"}}, 0, 5};
  for (int i = 0; i < 600; ++i)
    t.undo.emplace_back(SPIDER_CARD_POSITION::TABLEAU, LineOf(i % 8), SPIDER_CARD_POSITION::TABLEAU, LineOf((i + 3) % 8),
                        i % 78 + 1, (i * 7) % 78 + 1, i % 5 == 0, false, CGRecordData{});
  s.Lay(t);
  for (auto _ : state) benchmark::DoNotOptimize(s.game->GetCustomPlayData());
}
BENCHMARK(BM_SpiderPlayData600Undo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

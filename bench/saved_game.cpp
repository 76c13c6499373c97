// One save of a deal in progress with a 50 KB game state: the record made from the live deal, its
// JSON text and the enciphered "GameControl" entry (no disk flush), as at READY or a focus loss.
#include <benchmark/benchmark.h>

#include "cardgame/data/cg_game_play_data.h"
#include "engine/core/prefs.h"

using namespace cardstead;

namespace {

// A game's own state of about `bytes`: a map of pile ids to JSON lists of card ids, as text.
std::string PlayData(size_t bytes) {
  Json piles = Json::object();
  for (int pile = 0; piles.dump().size() < bytes; ++pile) {
    std::string ids = "[";
    for (int id = 1; id <= 52; ++id) {
      if (id > 1) ids += ',';
      ids += std::to_string((id * 7 + pile) % 52 + 1);
    }
    piles[std::to_string(8000 + pile)] = ids + "]";
  }
  return piles.dump();
}

void BM_SaveDealInProgress(benchmark::State& state) {
  engine::PrefsStore store;
  engine::Prefs::Bind(&store);
  const std::string play = PlayData(50 * 1024);
  std::vector<CGCardInfo> cards;
  for (int i = 0; i < 52; ++i) cards.push_back({i + 1, CGCARD_SHAPE(i / 13), i % 13 + 1, i % 3 == 0, i % 7, 1});
  CGRecordData record;
  record.Init(false);
  record.winInfo = CGGameWinInfo{GAME_WIN::SCORE, 500, {}};
  const CGDealSnapshot deal{GAME_TYPE::GENERAL, GAME_MODE::KLONDIKE, GAME_LEVEL::HARD, false, false};
  CGGamePlaySave save;
  for (auto _ : state) {
    ++record.moveCount;
    CGGamePlayData* data = save.FillUserGamePlayData(deal, record, cards, play, nullptr, nullptr);
    benchmark::DoNotOptimize(CGGamePlaySave::StoreGamePlayData(*data));
  }
  state.counters["play_bytes"] = static_cast<double>(play.size());
  engine::Prefs::Bind(nullptr);
}
BENCHMARK(BM_SaveDealInProgress)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

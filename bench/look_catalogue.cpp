// The look catalogue over the shipped 130 looks: the sorted ALL list of the 80 card rows, and the
// unlock marks' refresh and badge checks the card shop runs on every opening.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "foundation/data_manager.h"
#include "foundation/game_settings.h"
#include "foundation/user_info_data.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

struct Catalogue {
  Catalogue() {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    data = DataManager::Instance();
    player.item.frontOwnDeck = {1001, 1004, 1005};
    player.item.backOwnDeck = {2001, 2005};
    player.item.tableOwn = {1, 4};
    UserItemData::Services().rootRecord = [this] { return &player; };
  }
  ~Catalogue() { UserItemData::Services().rootRecord = nullptr; }
  testing_support::TestEngine engine;
  DataManager* data = nullptr;
  UserInfoData player;
};

void BM_SortedCardList(benchmark::State& state) {
  Catalogue c;
  for (auto _ : state) benchmark::DoNotOptimize(c.data->GetCardPropertyData(CARD_DATA_KIND::ALL, true));
}
BENCHMARK(BM_SortedCardList)->Unit(benchmark::kMicrosecond);

// The badges of every look: the fronts, the backs and the tables.
void BM_NoticeChecksOverAllLooks(benchmark::State& state) {
  Catalogue c;
  for (auto _ : state) {
    bool any = c.data->IsNotiCard(CARD_DATA_KIND::FRONT);
    any |= c.data->IsNotiCard(CARD_DATA_KIND::BACK);
    any |= c.data->IsNotiTable();
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_NoticeChecksOverAllLooks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The challenge round: one layout with its 13 deal picks, a game's first deal-index build (its
// three tables read and sorted), and a root-record save with both round slots laid out.
#include <benchmark/benchmark.h>

#include "challenge/challenge_services.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "foundation/card_game_no_odds.h"
#include "foundation/data_manager.h"
#include "foundation/encrypted_prefs.h"
#include "foundation/resource_helper.h"
#include "foundation/user_info_data.h"
#include "record_save_loop.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

struct Scene {
  testing_support::TestEngine engine;
  Scene() {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    InstallChallengeServices();
    DataManager::Instance()->GetChallengeOdds(GAME_MODE::KLONDIKE);  // the indexes are built once a run
  }
};

void BM_ChallengeRoundLayout(benchmark::State& state) {
  Scene scene;
  engine::Random::InitState(1);
  CChallengeData round;
  for (auto _ : state) {
    round.Init();
    benchmark::DoNotOptimize(round.groupList.data());
  }
}
BENCHMARK(BM_ChallengeRoundLayout)->Unit(benchmark::kMicrosecond);

void BM_ChallengeOddsFirstBuild(benchmark::State& state) {
  Scene scene;
  size_t rows = 0;
  for (auto _ : state) {
    ResourceHelper::ClearCache();
    ChallengeGameNoOdds odds;
    auto easy = DataManager::LoadJsonDataList<ExportGameOdds>("ExportChallengeKlondikeEasy");
    auto hard = DataManager::LoadJsonDataList<ExportGameOdds>("ExportChallengeKlondikeHard");
    auto master = DataManager::LoadJsonDataList<ExportGameOdds>("ExportChallengeKlondikeMaster");
    rows = (easy ? easy->size() : 0) + (hard ? hard->size() : 0) + (master ? master->size() : 0);
    odds.Init(GAME_MODE::KLONDIKE, easy, hard, master);
    benchmark::DoNotOptimize(odds.easyTable);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ChallengeOddsFirstBuild)->Unit(benchmark::kMicrosecond);

// As bench/foundation_save.cpp's save, with both slots holding a laid-out round.
UserInfoData RecordWithBothRounds() {
  Scene scene;
  UserInfoData info = UserInfoData::NewPlayer({"1.12.72", "bench-device", "Linux", AppLanguage::ENG});
  info.VersionCheck();
  info.userChallenge.firstData.Init();
  info.userChallenge.secondData.Init();
  return info;
}

void BM_SaveRecordWithBothRounds(benchmark::State& state) {
  // Laid out in a running app, saved as foundation_save.cpp saves (no scene around the save).
  UserInfoData info = RecordWithBothRounds();
  bench::SaveRecordEachIteration(state, info);
}
BENCHMARK(BM_SaveRecordWithBothRounds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The main road's speed and memory: in-process on the test engine (60 frames a second of game
// time): launch to the first interactive lobby frame of a new player, a lobby card tap to a dealt
// table (without the banner's wait and the deal animation), and the resident memory back in the
// lobby after one deal; and the same figures from the optimised program itself, driven by a
// script that prints its `timings` (the windowed case needs a display: scripts/bench gives one).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "app/scene/scene_fixture.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "e2e/player_folder.h"
#include "engine/core/time.h"
#include "lobby/ui_manager.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using namespace cardstead;
using Clock = std::chrono::steady_clock;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The lobby takes touches once the arrival chain has ended (or, on a first start, has opened
// the tour and ended).
bool LobbyInteractive() {
  MainScene* scene = MainScene::Instance();
  UIManager* ui = UIManager::Instance();
  return scene && ui && scene->MainFlowState() == MainFlow::Lobby && !scene->IsLobbyFlowRunning() && ui->isCanTouch;
}

// Frames until the lobby takes touches, at most `limit`; -1 when it never does.
int StepToLobby(scene_test::Scenes& s, int limit = 1200) {
  for (int i = 0; i < limit; ++i) {
    if (LobbyInteractive()) return i;
    s.Step();
  }
  return -1;
}

void BM_LaunchToInteractiveLobby(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    auto s = std::make_unique<scene_test::Scenes>();
    const auto start = Clock::now();
    s->LoadIntro();
    const int frames = StepToLobby(*s);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (frames < 0) {
      state.SkipWithError("the lobby never took touches");
      return;
    }
    gameSeconds = frames / 60.0;
  }
  // The game time includes the splash's 3 s minimum; the measured time is the work done for it.
  state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_LaunchToInteractiveLobby)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A returning player in the interactive lobby, every first deal done.
std::unique_ptr<scene_test::Scenes> ReturningLobby() {
  auto s = std::make_unique<scene_test::Scenes>();
  UserTutorialInfo& tutorial = s->app()->Usertutorial();
  tutorial._start = tutorial._backup = true;
  tutorial._kGamePlay = tutorial._sGamePlay = tutorial._pGamePlay = tutorial._fGamePlay = true;
  s->LoadMain();
  if (StepToLobby(*s) < 0) return nullptr;
  return s;
}

void BM_LobbyCardTapToDealtTable(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = ReturningLobby();
    if (!s) {
      state.SkipWithError("the lobby never took touches");
      return;
    }
    state.ResumeTiming();
    UIManager::Instance()->OnClickGameStartKlondike();
    // The table's tap-to-play waits for the full-screen banner, which is no work of ours; its
    // hand-over to the chance state deals the cards.
    if (CGGameManager* g = CGGameManager::Existing(); g && g->currentGame)
      g->currentGame->SetState(CONTROL_STATE::CHANCE_MODE);
    s->Step();
    state.PauseTiming();
    CGGameManager* games = CGGameManager::Existing();
    if (!games || !games->currentGame || games->currentGame->cardListAll.empty()) {
      state.SkipWithError(!games                ? "the tap found no card screen"
                          : !games->currentGame ? "the tap started no deal"
                                                : "the deal holds no cards");
      return;
    }
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LobbyCardTapToDealtTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LobbyResidentMemoryAfterOneDeal(benchmark::State& state) {
  double resident = 0;
  for (auto _ : state) {
    auto s = ReturningLobby();
    if (!s) {
      state.SkipWithError("the lobby never took touches");
      return;
    }
    UIManager::Instance()->OnClickGameStartKlondike();
    if (CGGameManager* g = CGGameManager::Existing(); g && g->currentGame)
      g->currentGame->SetState(CONTROL_STATE::CHANCE_MODE);
    s->Step(120);
    MainScene::Instance()->SetMainFlow(MainFlow::Lobby);
    if (StepToLobby(*s) < 0) {
      state.SkipWithError("the lobby did not come back");
      return;
    }
    s->Step(30);
    resident = ResidentMiB();
  }
  state.counters["resident_MiB"] = resident;
}
BENCHMARK(BM_LobbyResidentMemoryAfterOneDeal)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- the optimised program ---

// A returning player's run: the lobby, a tap on the Klondike card, the draw-one level, the menu's
// Quit home again. `timings` before a tap marks when it was made.
constexpr const char* kRoadScript = R"(wait 4
timings lobby
timings tap
tap MainScene/**/GameStartKlondike/CardParent/Card
wait 1.5
timings level
tap **/Only_Klondike/One
wait 4
timings dealt
tap **/NewGameObj/icon
wait 1
tap **/ui_popup_menu/**/Btns/Quit
wait 4
timings back
)";

struct RoadRun {
  double spawned = 0;  // monotonic seconds when the program was started
  std::vector<nlohmann::json> lines;  // its `timings` lines in order
  std::string output;
  int exitCode = -1;
  const nlohmann::json* Line(const std::string& label) const {
    for (const auto& line : lines)
      if (line.value("label", "") == label) return &line;
    return nullptr;
  }
};

std::optional<RoadRun> RunRoad(bool headless, std::string* why) {
  testing_support::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  auto returning = [](UserInfoData& player) {
    player.tutorial._start = player.tutorial._backup = true;
    player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
  };
  if (!testing_support::WritePlayer(CARDSTEAD_EXE, data, returning, why)) return std::nullopt;
  const std::string script = (dir.path() / "road.txt").string();
  std::ofstream(script) << kRoadScript;
  std::vector<std::string> args{"--seed", "1", "--data-dir", data, "--script", script};
  if (headless) args.insert(args.begin(), "--headless");
  else args.insert(args.begin(), {"--window", "1080x1920"});
  RoadRun run;
  run.spawned = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
  const auto done = testing_support::RunProgram(CARDSTEAD_EXE, args);
  run.exitCode = done.exitCode;
  run.output = done.output;
  std::istringstream lines(done.output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("timings ", 0) == 0) run.lines.push_back(nlohmann::json::parse(line.substr(8), nullptr, false));
  return run;
}

// Launch to the first interactive lobby frame (wall seconds and game seconds, the latter holding
// the splash's 3 s minimum), the card tap to the dealt table (without the wait at the level
// choice), and the resident memory in the lobby after the deal (and the run's peak).
void BM_MainRoadProgram(benchmark::State& state) {
  const bool headless = state.range(0) != 0;
  if (!headless && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run (scripts/bench does)");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound device is wanted for a measurement
  double launch = 0, launchGame = 0, tapToTable = 0, rss = 0, peak = 0;
  for (auto _ : state) {
    std::string why;
    const auto run = RunRoad(headless, &why);
    const nlohmann::json* tap = run ? run->Line("tap") : nullptr;
    const nlohmann::json* level = run ? run->Line("level") : nullptr;
    const nlohmann::json* back = run ? run->Line("back") : nullptr;
    if (!run || run->exitCode != 0 || !tap || !level || !back) {
      state.SkipWithError(("the run did not go the whole road: " + (run ? run->output : why)).c_str());
      return;
    }
    const nlohmann::json& marks = back->at("marks");
    if (!marks.contains("lobby_interactive") || !marks.contains("table_open") || !marks.contains("table_dealt")) {
      state.SkipWithError(("the run left a moment unmarked: " + back->dump()).c_str());
      return;
    }
    launch = marks["lobby_interactive"]["now"].get<double>() - run->spawned;
    launchGame = marks["lobby_interactive"]["game"].get<double>();
    // The card tap to the table on screen, and the level tap to the dealt table: the player's
    // time at the level choice is not ours.
    tapToTable = marks["table_open"]["now"].get<double>() - (*tap)["now"].get<double>() +
                 marks["table_dealt"]["now"].get<double>() - (*level)["now"].get<double>();
    rss = (*back)["rss_MiB"].get<double>();
    peak = (*back)["peak_MiB"].get<double>();
    state.SetIterationTime(launch);
  }
  state.counters["launch_s"] = launch;
  state.counters["launch_game_s"] = launchGame;
  state.counters["tap_to_table_s"] = tapToTable;
  state.counters["lobby_resident_MiB"] = rss;
  state.counters["peak_resident_MiB"] = peak;
}
BENCHMARK(BM_MainRoadProgram)->Arg(1)->Arg(0)->ArgName("headless")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

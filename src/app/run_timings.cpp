/*
 * Records when a run first reaches certain points and prints them as one JSON line on request.
 * Watch is polled and adds marks to a shared map, while Report reads that map together with the
 * current clocks and memory and leaves it unchanged. Reset empties the map, after which Watch can
 * record again.
 */
#include "app/run_timings.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/driver/script.h"
#include "lobby/ui_manager.h"

namespace cardstead {
namespace {

struct Moment {
  double now = 0, game = 0;
};

std::map<std::string, Moment>& Marks() {
  // Built on first use, so the map exists whichever caller comes first.
  static std::map<std::string, Moment> marks;
  return marks;
}

Moment Now() {
  return {std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
          engine::Time::unscaledTimeAsDouble()};
}

// try_emplace leaves an existing entry alone, so repeated calls keep the first moment.
void MarkOnce(const char* name) { Marks().try_emplace(name, Now()); }

// VmRSS and VmHWM of this process in MiB.
std::pair<double, double> ResidentMiB() {
  std::ifstream status("/proc/self/status");
  double rss = 0, peak = 0;
  for (std::string line; std::getline(status, line);) {
    // For "VmRSS:   204800 kB" the number is read after the colon, stod skips the blanks and stops
    // at the unit, and 204800 / 1024 gives 200. If the file cannot be opened, both results stay 0.
    const auto kib = [&line] { return std::stod(line.substr(line.find(':') + 1)) / 1024.0; };
    if (line.rfind("VmRSS:", 0) == 0) rss = kib();
    else if (line.rfind("VmHWM:", 0) == 0) peak = kib();
  }
  return {rss, peak};
}

std::optional<std::string> TimingsCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return "timings takes one label";
  std::printf("%s\n", RunTimings::Report(args[0]).c_str());
  // Flushed at once so that a process reading through a pipe does not wait for the buffer to fill.
  std::fflush(stdout);
  return std::nullopt;
}

}  // namespace

void RunTimings::Watch() {
  auto& marks = Marks();
  // Three is the number of names marked below; adding a mark means raising it, or Watch stops too
  // early.
  if (marks.size() >= 3) return;
  MainScene* scene = MainScene::Instance();
  if (!scene) return;
  if (!marks.count("lobby_interactive")) {
    UIManager* ui = UIManager::Instance();
    if (scene->MainFlowState() == MainFlow::Lobby && !scene->IsLobbyFlowRunning() && ui && ui->isCanTouch)
      MarkOnce("lobby_interactive");
  }
  // The card screen is looked up (a walk over the objects) only until the first dealt table.
  if (!marks.count("table_dealt") && scene->MainFlowState() == MainFlow::PlayGame)
    if (CGGameManager* games = CGGameManager::Existing(); games && games->currentGame) {
      // Reached on every poll until cards are dealt, but only the first pass sets the mark.
      MarkOnce("table_open");
      if (!games->currentGame->cardListAll.empty()) MarkOnce("table_dealt");
    }
}

std::string RunTimings::Report(const std::string& label) {
  const Moment now = Now();
  const auto [rss, peak] = ResidentMiB();
  nlohmann::json line{{"label", label}, {"now", now.now}, {"game", now.game}, {"rss_MiB", rss}, {"peak_MiB", peak}};
  line["marks"] = nlohmann::json::object();
  for (const auto& [name, at] : Marks()) line["marks"][name] = {{"now", at.now}, {"game", at.game}};
  return "timings " + line.dump();
}

void RunTimings::Reset() { Marks().clear(); }

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("timings", &TimingsCommand));

}  // namespace cardstead

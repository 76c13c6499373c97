// `deal MODE LEVEL N`: the driver's deal goes through a lobby game card's start, so what a script
// checks is what a player gets (the bars, the main flow, the banner); only the deal number and
// the level choice are the script's.
#include "game/deal_command.h"

#include "app/main_scene.h"
#include "engine/core/time.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/data/cg_deal_source.h"
#include "cardgame/driver/cg_script_commands.h"
#include "lobby/ui_manager.h"

namespace cardstead {

bool LobbyDealReady() {
  // The lobby's arrival may hold touches for a moment after it first takes them (a notice, a
  // tour step): the deal waits until the lobby has taken taps for a steady half second.
  constexpr int64_t kSteadyFrames = 30;
  static int64_t steadySince = -1;
  const UIManager* lobby = UIManager::Instance();
  // The card screen is made first, as a card's tap makes it: a new one takes no start for a moment.
  // Without its template the command itself says so.
  if (!CardScreen()) return true;
  if (!lobby || !lobby->TakesGameStart()) {
    steadySince = -1;
    return false;
  }
  const int64_t now = engine::Time::frameCount();
  if (steadySince < 0 || steadySince > now) steadySince = now;
  return now - steadySince >= kSteadyFrames;
}

std::optional<std::string> LobbyDealCommand(const std::vector<std::string>& args) {
  const std::variant<DealRequest, std::string> parsed = ParseDealCommand(args);
  if (const auto* error = std::get_if<std::string>(&parsed)) return *error;
  const DealRequest& request = std::get<DealRequest>(parsed);
  if (request.nextOnly) {
    CGDealSource::forcedDealNumber = request.number;
    return std::nullopt;
  }
  UIManager* lobby = UIManager::Instance();
  if (!lobby) return "deal: the lobby is not open";
  if (!CardScreen()) return "the card screen template CardGame/CGGameManager is missing";
  SkipFirstDealQuestion(request.mode);
  if (!lobby->TryGameStart(request.mode)) {
    const MainScene* scene = MainScene::Instance();
    const std::string flow = scene ? std::string(MainFlowName(scene->mainFlow)) : "none";
    if (!lobby->TakesGameStart())
      return "deal: the lobby takes no game start now (main flow " + flow + (lobby->isCanTouch ? "" : ", touches off") +
             (lobby->IsPlayLobbyFlow ? ", its arrival running" : "") + ")";
    return "the " + args[0] + " game could not start (see the log)";
  }
  return ChooseDealLevel(request);
}

}  // namespace cardstead

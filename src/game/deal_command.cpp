// `deal MODE LEVEL N`: the driver's deal goes through a lobby game card's start, so what a script
// checks is what a player gets (the bars, the main flow, the banner); only the deal number and
// the level choice are the script's.
#include "game/deal_command.h"

#include "app/main_scene.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/data/cg_deal_source.h"
#include "cardgame/driver/cg_script_commands.h"
#include "lobby/ui_manager.h"

namespace cardstead {

bool LobbyDealReady() {
  // The card screen is made first, as a card's tap makes it: a new one takes no start for a moment.
  // Without its template the command itself says so.
  CGGameManager* games = CardScreen();
  return !games || games->isCanclickGameStart();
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
  const MainScene* scene = MainScene::Instance();
  if (scene && scene->mainFlow == MainFlow::PlayGame) {
    // A deal already on the table: the next one is dealt there, as the table's own new deal is.
    if (!CardScreen()->PlayGame(request.mode, CONTROL_STATE::TAPTOPLAY, false))
      return "the " + args[0] + " game could not start on the table (see the log)";
    return ChooseDealLevel(request);
  }
  // The lobby's own start; while its arrival still holds touches (a notice, a tour step) the same
  // start runs past that gate, as the driver has no finger to close them with.
  const bool started = lobby->TakesGameStart() ? lobby->TryGameStart(request.mode) : lobby->StartFromCard(request.mode);
  if (!started) return "the " + args[0] + " game could not start (see the log)";
  return ChooseDealLevel(request);
}

}  // namespace cardstead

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
  const UIManager* lobby = UIManager::Instance();
  return lobby && lobby->TakesGameStart();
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
      return "deal: the lobby takes no game start now (main flow " + flow + ")";
    return "the " + args[0] + " game could not start (see the log)";
  }
  return ChooseDealLevel(request);
}

}  // namespace cardstead

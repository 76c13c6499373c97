// The script driver's `item hint|undo|magic`: the in-game screen's item buttons, for end-to-end
// runs until that screen is built. A refusal fails the script with the answer.
#include <optional>
#include <string>
#include <vector>

#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/registry.h"
#include "engine/driver/script.h"

namespace cardstead {
namespace {

std::optional<std::string> ItemCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return "item takes hint, undo or magic";
  CGGameManager* manager = CGGameManager::Instance();
  CGGameControl* game = manager ? manager->currentGame.get() : nullptr;
  if (!game) return "item: no deal is being played";
  USE_ITEM_RESULT answer;
  if (args[0] == "hint") answer = game->UseItemHint();
  else if (args[0] == "undo") answer = game->UseItemUndo();
  else if (args[0] == "magic") answer = game->UseItemMagic();
  else return "no item '" + args[0] + "' (hint, undo or magic)";
  if (answer == USE_ITEM_RESULT::SUCCESS) return std::nullopt;
  return "item " + args[0] + " was refused (" + (answer == USE_ITEM_RESULT::CAN_NOT_USED ? "CAN_NOT_USED" : "CAN_NOT_EXECUTE") + ")";
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("item", &ItemCommand));

}  // namespace cardstead

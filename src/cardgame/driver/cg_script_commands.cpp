/*
 * Turns script words into actions on the card screen, reporting failure as text the script can
 * show. A deal takes two steps: ParseDealCommand only reads the words and touches no game, and
 * ChooseDealLevel later applies the request to whatever game CGGameManager then holds, so the deal
 * must have been started in between. Item words go to the same manager and need a current game. In
 * the functions returning an optional string, nullopt means success.
 */
#include "cardgame/driver/cg_script_commands.h"

#include <charconv>

#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_hud.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/data/cg_deal_source.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/driver/script.h"
#include "foundation/json_helper.h"

namespace cardstead {
namespace {

// Matches exact upper-case names only; other words, `choose` among them, give nullopt.
std::optional<GAME_LEVEL> LevelNamed(const std::string& name) {
  if (name == "EASY") return GAME_LEVEL::EASY;
  if (name == "HARD") return GAME_LEVEL::HARD;
  if (name == "MASTER") return GAME_LEVEL::MASTER;
  return std::nullopt;
}

}  // namespace

// The scene flow will place it in the main scene; until then a deal from the driver brings it.
CGGameManager* CardScreen() {
  if (!engine::FindObjectOfType<CGGameManager>()) {
    if (!engine::Instantiate("CardGame/CGGameManager")) {
      engine::Log::Error("CardGame/CGGameManager is missing: no deal can be played");
      return nullptr;
    }
  }
  return CGGameManager::Instance();
}

namespace {
// A whole number from `least`.
std::optional<int> DealNumber(const std::string& text, int least = 1) {
  int number = 0;
  // from_chars skips no spaces and takes no plus sign, and it stops at the first character it
  // can't use. For "12a" it reads 12 but `end` stays on the 'a', so the next line refuses it; a
  // number too large for int fails through `ec`.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || end != text.data() + text.size() || number < least) return std::nullopt;
  return number;
}
}  // namespace

std::variant<DealRequest, std::string> ParseDealCommand(const std::vector<std::string>& args) {
  DealRequest request;
  // `deal next N` names the next deal, whatever starts it (a lobby card, a tour, a retry).
  if (args.size() == 2 && args[0] == "next") {
    // Uses the default lower bound of 1, so `next 0` is an error, while MODE LEVEL 0 is accepted
    // below.
    const std::optional<int> next = DealNumber(args[1]);
    if (!next) return "the deal number must be a whole number from 1: '" + args[1] + "'";
    request.nextOnly = true;
    request.number = *next;
    return request;
  }
  if (args.size() != 3)
    return "deal takes MODE LEVEL N or next N (deal KLONDIKE HARD 10001; LEVEL choose waits for the player)";
  const std::optional<GAME_MODE> mode = EnumFromName<GAME_MODE>(args[0]);
  if (!mode || *mode == GAME_MODE::NONE || *mode == GAME_MODE::MAX)
    return "no game '" + args[0] + "' (KLONDIKE, SPIDER, PYRAMID or FREECELL)";
  const bool choose = args[1] == "choose";
  // For `choose` this is empty too, which is why the error needs both tests; the empty level then
  // travels on in the request.
  const std::optional<GAME_LEVEL> level = LevelNamed(args[1]);
  if (!level && !choose) return "no level '" + args[1] + "' (EASY, HARD, MASTER or choose)";
  // 0 leaves the choice to the game.
  const std::optional<int> dealNumber = DealNumber(args[2], 0);
  if (!dealNumber) return "the deal number must be a whole number from 0 (the game's own choice): '" + args[2] + "'";
  request.mode = *mode;
  request.level = level;
  request.number = *dealNumber;
  return request;
}

void SkipFirstDealQuestion(GAME_MODE mode) {
  // Without an app manager, or for a mode that has no mark, nothing happens.
  if (AppManager* app = AppManager::Instance())
    if (bool* mark = CGGameManager::TutorialPlayMark(app->Usertutorial(), mode)) *mark = true;
}

std::optional<std::string> ChooseDealLevel(const DealRequest& request) {
  CGGameManager* manager = CGGameManager::Instance();
  CGGameControl* game = manager ? manager->currentGame.get() : nullptr;
  if (!game) return "the game could not start";
  // 0 leaves the choice to the game: a new player's first deals are the stored easy ones.
  if (request.number > 0) CGDealSource::forcedDealNumber = request.number;
  // `choose` leaves the deal in TAPTOPLAY with the HUD's level choice shown.
  if (!request.level) return std::nullopt;
  // A HUD with its components ready starts the level itself. Otherwise the same two steps are made
  // here, the level first, so that CHANCE_MODE is entered with it already set.
  if (CGGameHud* hud = manager->_uiGameControl.get(); hud && hud->componentInit) {
    hud->StartAtLevel(*request.level);
  } else {
    game->SetGameLevel(*request.level);
    game->SetState(CONTROL_STATE::CHANCE_MODE);
  }
  return std::nullopt;
}

std::optional<std::string> ItemCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return "item takes hint, undo or magic";
  CGGameManager* manager = CGGameManager::Instance();
  if (!manager || !manager->currentGame) return "item: no game is being played";
  USE_ITEM_RESULT result;
  if (args[0] == "hint") result = manager->UseItemHint();
  else if (args[0] == "undo") result = manager->UseItemUndo();
  else if (args[0] == "magic") result = manager->UseItemMagic();
  else return "no item '" + args[0] + "' (hint, undo or magic)";
  // Both refusal codes end in this one text, so a script can't tell them apart.
  if (result != USE_ITEM_RESULT::SUCCESS) return "the " + args[0] + " item was refused";
  return std::nullopt;
}

void RegisterCardScriptCommands() {
  engine::Script::RegisterCommand("item", &ItemCommand);
  engine::Script::RegisterCommand("line", &LineCommand, &LineReady);
}

}  // namespace cardstead

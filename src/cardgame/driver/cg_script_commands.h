#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cardgame/rules/card_enums.h"
#include "foundation/game_enums.h"

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace cardstead {

class CGGameControl;
class CGGameManager;
class CGGameObject;

// The card games' commands for the script driver (docs/driver-script.md).
void RegisterCardScriptCommands();

// What `deal MODE LEVEL N` or `deal next N` asks for. The command itself stands with the lobby,
// whose game cards it starts the deal through.
struct DealRequest {
  bool nextOnly = false;  // `deal next N`: only the next deal is named
  GAME_MODE mode = GAME_MODE::NONE;
  std::optional<GAME_LEVEL> level;  // none: `choose`, the HUD's level choice stays up
  int number = 0;                   // 0 leaves the choice to the game
};
// The request the words name, or an error text.
std::variant<DealRequest, std::string> ParseDealCommand(const std::vector<std::string>& args);
// Marks the game's first deal played, so the question before it does not cover the table.
void SkipFirstDealQuestion(GAME_MODE mode);
// For a deal just started in TAPTOPLAY: N takes the place of the odds pick and of any easy deal,
// and the level is set and CHANCE_MODE entered as the in-game level buttons do. An error text
// when no game is on the table.
std::optional<std::string> ChooseDealLevel(const DealRequest& request);

// `item hint|undo|magic`: the in-game screen's item button for the current game; an error text
// when there is no game or the item is refused.
std::optional<std::string> ItemCommand(const std::vector<std::string>& args);

// `line MOVE`: one move of a winning line, played on the current table through its touch handlers,
// in the words of that game's stored lines:
// - Pyramid: K CARD (a King), P CARD CARD (a pair), D (a stock tap), F CARD (a drop into the free
//   cell); cards as S13, H1.
// - FreeCell: CARD DEST, as the deal tool writes them: DEST a card it goes onto, B a foundation,
//   F<i> free cell i, T<i> empty column i; cards as 6S, TD, KH.
// - Klondike: CARD DEST with the FreeCell words (B, T<i> or a card), or S or D (a stock tap).
// - Spider: FROM:INDEX:TO (columns from 0, INDEX the card's place in its column from the deepest
//   card, 0), or S (a stock deal).
// An error text when the table refuses it or takes no touch.
std::optional<std::string> LineCommand(const std::vector<std::string>& args);
// Whether the table would take a move now (touches on, ready or playing): until then `line` waits,
// as a player waits for a finished run to fly home.
bool LineReady();
// The drag the player makes: press on the card, move the finger over `to`, release there.
void DragTo(CGGameControl& game, CGGameObject* card, engine::Vector3 to);

// The card screen with its manager, made from its template on first use; null without it.
CGGameManager* CardScreen();

}  // namespace cardstead

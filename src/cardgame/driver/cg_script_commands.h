#pragma once
#include <optional>
#include <string>
#include <vector>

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

// `deal MODE LEVEL N`: a full free-play start of deal N at LEVEL, without the first-deal
// tutorial; the level is set and CHANCE_MODE entered as the in-game level buttons do. N takes
// the place of the odds pick and of any easy deal; 0 leaves the choice to the game. An error text
// when it cannot start.
std::optional<std::string> DealCommand(const std::vector<std::string>& args);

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

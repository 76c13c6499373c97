#pragma once
#include <optional>
#include <string>
#include <vector>

namespace cardstead {

class CGGameManager;

// The card games' commands for the script driver (docs/driver-script.md).
void RegisterCardScriptCommands();

// `deal MODE LEVEL N`: a full free-play start of deal N at LEVEL, without the first-deal
// tutorial; the level is set and CHANCE_MODE entered as the in-game level buttons do. N takes
// the place of the odds pick and of any easy deal. An error text when it cannot start.
std::optional<std::string> DealCommand(const std::vector<std::string>& args);

// `item hint|undo|magic`: the in-game screen's item button for the current game; an error text
// when there is no game or the item is refused.
std::optional<std::string> ItemCommand(const std::vector<std::string>& args);

// The card screen with its manager, made from its template on first use; null without it.
CGGameManager* CardScreen();

// Resumes the saved deal as the lobby does; false when there is none (or it is refused).
bool ResumeSavedDeal();

}  // namespace cardstead

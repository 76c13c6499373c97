#pragma once
#include <optional>
#include <string>
#include <vector>

namespace cardstead {

// `deal MODE LEVEL N` and `deal next N` (docs/driver-script.md): the deal starts as a tap on the
// lobby's game card does; an error text when the words are wrong or the lobby takes no start.
std::optional<std::string> LobbyDealCommand(const std::vector<std::string>& args);
// Whether the lobby would take a game card's tap now; the driver holds `deal` until then.
bool LobbyDealReady();

}  // namespace cardstead

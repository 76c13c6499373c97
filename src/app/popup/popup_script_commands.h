#pragma once
#include <optional>
#include <string>
#include <vector>

namespace cardstead {

// The popup stack's commands for the script driver (docs/driver-script.md).
void RegisterPopupScriptCommands();

// `popup NAME`: pushes the popup template NAME as an opener does; its answer closes it. An error
// text when there is no such popup.
std::optional<std::string> PopupCommand(const std::vector<std::string>& args);

}  // namespace cardstead

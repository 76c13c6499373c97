#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts a program with its arguments as separate entries, never through a shell, and does not
// wait for it. Answers false when it could not be started.
using ProcessRunner = std::function<bool(const std::vector<std::string>& argv)>;

bool SpawnDetached(const std::vector<std::string>& argv);
// True when `name` is an executable file in one of the PATH folders.
bool CommandExists(const std::string& name);

}  // namespace platform

#pragma once
#include <string>

#include "support/test_engine.h"

namespace testing_support {

// A stored driver script copied into `dir` with every "{out}" replaced by that folder, so its
// shots and dumps land there; answers the copy's path.
std::string ScriptIn(const TempDir& dir, const std::string& storedScript);

}  // namespace testing_support

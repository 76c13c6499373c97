#pragma once
#include <string>
#include <unordered_set>

#include "engine/core/log.h"

// A warning logged the first time it is given, then never again, so a broken row does not flood the log.
namespace cardstead::say_once {

inline void SayOnce(const std::string& what) {
  static std::unordered_set<std::string> told;
  if (told.insert(what).second) engine::Log::Warning(what);
}

}  // namespace cardstead::say_once

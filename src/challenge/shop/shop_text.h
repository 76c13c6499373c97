#pragma once
#include <string>

#include "foundation/foundation_tables.h"

// The challenge shop's texts, by key; a missing text shows its key.
namespace cardstead::challenge_shop_text {

inline std::string GameText(const std::string& key) { return FoundationTables::GameText().GetGameText(key).value_or(key); }

}  // namespace cardstead::challenge_shop_text

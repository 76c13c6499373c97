#pragma once
#include <cstdint>

namespace cardstead {

// The card engine's suit and level types. They sit with the rules, which use nothing else, and
// the saved records take them from here.
enum class CGCARD_SHAPE : int32_t { CLOVER = 0, DIAMOND = 1, HEART = 2, SPADE = 3, MAX = 4 };
enum class GAME_LEVEL : int32_t { NONE = 0, EASY = 1, HARD = 2, MASTER = 3 };

}  // namespace cardstead

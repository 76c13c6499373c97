#pragma once
#include <cstdint>

namespace cardstead {

// The main scene's flow states; the screens below the main scene name the state they ask for.
enum class MainFlow : int32_t { None = 0, Intro = 1, Lobby = 2, PlayGame = 3, GameResult = 4, Challenge = 5, SeasonEvent = 6 };

}  // namespace cardstead

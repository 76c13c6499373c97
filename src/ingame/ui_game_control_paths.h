#pragma once

// Where the game screen's template keeps its button rows.
namespace cardstead::game_control_paths {

inline constexpr const char* kTop = "Anchor/TopButtons/";
inline constexpr const char* kBot = "Anchor/BotButtons/";
inline constexpr const char* kNormal = "Anchor/TopButtons/NormalObj/";

}  // namespace cardstead::game_control_paths

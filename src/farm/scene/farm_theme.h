#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/game_enums.h"

namespace engine {
class Atlas;
class GameObject;
}  // namespace engine

namespace cardstead {

// The scenery of one season: base prop names in matching order, the drawing each becomes, and the
// field effect switched on (empty: none).
struct BackgroundTheme {
  std::vector<std::string> baseNames, seasonNames;
  std::string fieldEffect;
};

// The six field effects under "BG", in the order the seasons name them.
inline constexpr std::array<const char*, 6> kFieldEffects = {"FieldFX/fx_heart",  "FieldFX/fx_flowerleaf",
                                                             "FieldFX/fx_festival", "FieldFX/fx_summer",
                                                             "FieldFX/fx_autumn", "FieldFX/fx_snow"};

// The row of a season; any value outside the table (no season, the moon festival) gets the spring
// forms of the low scenery and no effect.
const BackgroundTheme& BackgroundThemeFor(SEASON_EVENT_TYPE season);

// Every seasonal drawing a theme asks for, once each: what the background atlas must hold.
std::vector<std::string> AllSeasonalPropNames();

// Switches the effects under `bg` (when `effects`) and swaps the drawings of every sprite renderer
// below `root`, inactive ones too, last to first. A drawing missing from the atlas leaves the prop
// as authored. Answers how many renderers changed.
int ApplyBackgroundTheme(engine::GameObject* root, const BackgroundTheme& theme, const engine::Atlas* atlas,
                         bool effects);

}  // namespace cardstead

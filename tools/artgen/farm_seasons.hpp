// The seasonal drawings of the background scenery and the field effects that go with them.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

#include "atlas.hpp"
#include "farm_kit.hpp"

namespace artgen::farm {

// Adds every seasonal form the farm's themes name ("prop_tree_01_autumn" ...) to the scenery
// atlas, drawn over the base prop at the same size and pivot so a swapped renderer keeps its box.
void addSeasonalProps(Atlas& scenery, const std::map<std::string, Canvas::Result>& base);
// The "FieldFX" node under "BG": six particle effects over the map, all off.
nlohmann::json fieldEffects();
// The flakes, petals, hearts, leaves, lanterns and sparkles the effects throw.
void writeFieldEffectTextures(const std::filesystem::path& root);

}  // namespace artgen::farm

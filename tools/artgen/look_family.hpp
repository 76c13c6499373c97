// The looks drawn from family recipes, beside the first hand-tuned designs: each member's
// parameters follow from its id, so the same id always draws the same look and no two match.
#pragma once

#include "draw.hpp"

#include <vector>

namespace artgen {

const std::vector<int>& familyFrontIds();  // card fronts past 1003
const std::vector<int>& familyBackIds();   // card backs past 2004
const std::vector<int>& familyTableIds();  // tables past 3

// A colour by hue (0..1, wraps), saturation and value.
Rgba hsv(double h, double s, double v, double a = 1.0);
// A table's felt colour; the table rows carry the same colour for the game's tints.
Rgba tableFelt(int id);

}  // namespace artgen

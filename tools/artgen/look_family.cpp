// Ids of the family looks and the colour helpers their recipes share.
#include "look_family.hpp"

#include <cmath>

namespace artgen {

const std::vector<int>& familyFrontIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> v;
    // 1010 is a layered design (its own pips, extensions and decorations), not a complete-face one.
    for (int id = 1004; id <= 1028; ++id)
      if (id != 1010) v.push_back(id);
    v.push_back(1065);
    v.push_back(1193);
    // Fronts sold in the shop's packages.
    for (int id : {1030, 1075, 1090}) v.push_back(id);
    return v;
  }();
  return ids;
}

const std::vector<int>& familyBackIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> v;
    for (int id = 2005; id <= 2049; ++id) v.push_back(id);
    v.push_back(2238);
    // The back sold in a package.
    v.push_back(2090);
    return v;
  }();
  return ids;
}

const std::vector<int>& familyTableIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> v;
    for (int id = 4; id <= 40; ++id) v.push_back(id);
    for (int id : {52, 55, 56, 60, 61, 64, 73, 74, 106, 169}) v.push_back(id);
    // Tables sold in the shop's packages.
    for (int id : {62, 65, 67, 90}) v.push_back(id);
    return v;
  }();
  return ids;
}

Rgba hsv(double h, double s, double v, double a) {
  h = h - std::floor(h);
  const double c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  switch (int(h * 6) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, a};
}

// Matches tools/looktables: hue spread by id, value stepped by id.
Rgba tableFelt(int id) { return hsv(std::fmod(id * 0.137, 1.0), 0.55, 0.45 + (id % 5) * 0.04); }

}  // namespace artgen

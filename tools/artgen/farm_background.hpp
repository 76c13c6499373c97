// The farm map's ground and scenery, the locked pieces over areas still to open, the intro's flight
// over the map, the title logos and the first tutorial's pair of guides.
#pragma once

#include "farm.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen::farm {

// One sprite of the background as the template places it: the pivot point in farm units (y up)
// and the size it is drawn at.
struct Placed {
  std::string atlas, sprite;
  double x = 0, y = 0, w = 0, h = 0;
  int order = 0;
  bool flip = false;
};
struct LockedPiece {
  std::string name;  // "01" .. "24", "30001", "30002"
  double x = 0, y = 0;
  std::vector<Placed> parts;  // in farm units, not relative to the piece
  bool active = true;
};
struct Background {
  std::vector<Atlas> atlases;  // Farm/Ground1, Farm/Ground2, Farm/Scenery, Farm/Intro
  std::vector<Placed> ground;  // the tiles and the sky
  std::vector<Placed> props;   // trees, bushes, rocks, bridges, ...
  std::vector<LockedPiece> locked;
  std::vector<Placed> intro;  // the title and clouds, from where the intro flight starts
};

// Sorting orders: every map object draws at -1000 or above.
constexpr int kSkyOrder = -3200, kGroundOrder = -3000, kPropOrder = -2500, kLockedOrder = -1500;

// Draws the background around the objects of `art` (their places and sizes) and the tables'
// locked pieces; `art` must still hold its atlases.
Background makeBackground(const FarmArt& art);
// Writes the atlases, "Farms/Background" and the intro clip.
void writeBackground(Background& bg, const std::filesystem::path& root);
// The title logos "Logo/logotitle_*", the guides' template "Character/chara_tutorial" with its
// atlas, clips and animators.
void writeIntroArt(const std::filesystem::path& root);

}  // namespace artgen::farm

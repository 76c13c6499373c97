// What the object recipes share: the country palette and a few ready-made shapes.
#pragma once

#include "farm.hpp"
#include "farm_build.hpp"
#include "farm_scene.hpp"

namespace artgen::farm {

inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

namespace pal {
inline const Rgba roofRed = hex(0xD9493A), roofBlue = hex(0x3F7FC8), roofGreen = hex(0x4E9A52),
                  roofBrown = hex(0x9C5A36), roofSlate = hex(0x5E6E86), roofTerra = hex(0xE0763A),
                  roofPurple = hex(0x8A5AB0), roofTeal = hex(0x2E9C98), thatch = hex(0xE2B65C),
                  roofYellow = hex(0xF2B63A), roofPink = hex(0xE86A8E);
inline const Rgba cream = hex(0xF6E6C0), white = hex(0xFBF5E8), barnRed = hex(0xC8412F), yellow = hex(0xF5CF6A),
                  wood = hex(0xC98B50), lightWood = hex(0xE2AE72), darkWood = hex(0x8E5A30), stone = hex(0xCBC3B2),
                  brick = hex(0xC0583A), blue = hex(0x9CCBEA), pink = hex(0xF6B4C0), mint = hex(0xB4E2C0),
                  peach = hex(0xF8C8A0), lilac = hex(0xC9B4E8), gold = hex(0xF4C542), green = hex(0x5CB03C),
                  doorGreen = hex(0x3E8E5A), doorBlue = hex(0x3A6EA8), doorRed = hex(0xB23A32),
                  doorWood = hex(0x9A6034);
}  // namespace pal

// A cottage: walls with a door and windows under a roof.
struct Cottage {
  double x0 = -30, x1 = 30, z0 = 0, z1 = 36, h = 26, y0 = 0;
  Wall wall = Wall::Planks;
  Rgba color = pal::cream;
  RoofStyle roof;
  bool door = true;
  double doorAt = 0.5, doorW = 10, doorH = 16;
  Rgba doorColor = pal::doorWood;
  bool arched = false, barn = false;
  int windows = 2, sideWindows = 1;
  double winW = 9, winH = 10;
  WindowStyle win;
  WallDetail extra, extraSide;  // drawn after the door and windows
};
Block cottage(Canvas& c, const Cottage& s);
Block toBlock(const Cottage& s);

// A porch roof on two posts before a wall at depth z, its eave at height y, reaching out by `out`.
void porch(Canvas& c, double x0, double x1, double z, double y, double out, const Rgba& roof,
           const Rgba& posts = pal::white);
// A small square lantern tower on a roof ridge, with a weathervane.
void cupola(Canvas& c, double x, double z, double y, double s, const Rgba& roof);
// Plants seen through glass, painted on a glass wall.
void glassPlants(cairo_t* cr, double w, double h, uint32_t seed);

// Ground under an object a little larger than its footprint.
void pad(Canvas& c, double x0, double x1, double z0, double z1, Ground g = Ground::Grass, double round = 10);
// A figure-like pole: the scarecrow and friends.
void scarecrow(Canvas& c, double x, double z, double s);
// A weathervane or a finial on a roof point (screen position).
void weathervane(cairo_t* cr, Pt top, double s);
// A star, a gem and a heart, for signs and monuments.
void star(cairo_t* cr, double cx, double cy, double r, const Rgba& col, double inner = 0.45);
void heart(cairo_t* cr, double cx, double cy, double s, const Rgba& col);
// A plinth of stone: a low box with a top step.
void plinth(Canvas& c, double x0, double x1, double z0, double z1, double h, const Rgba& col = pal::stone);

}  // namespace artgen::farm

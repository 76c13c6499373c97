// What stands around the buildings: ground, water, trees, crops, fences and small props.
// Everything stands on the ground at (x, z) and is drawn in the order it is called: far first.
#pragma once

#include "farm_kit.hpp"

namespace artgen::farm {

enum class Ground { Grass, Soil, Dirt, Paving, Sand, Snow, Gravel };
// A flat patch with soft, rounded edges.
void patch(Canvas& c, double x0, double x1, double z0, double z1, Ground g, double round = 8);
// A raised bed: a plank frame holding soil, furrows along x.
void raisedBed(Canvas& c, double x0, double x1, double z0, double z1, const Rgba& frame = hex(0xB07440));
// Water in an uneven oval, with a rim of stones when `rocks`.
void pond(Canvas& c, double cx, double cz, double rx, double rz, bool rocks, uint32_t seed,
          const Rgba& water = hex(0x4FB8E8));

enum class Tree { Oak, Apple, Pine, Cherry, Olive, Maple, Nut, Lemon, Bamboo, Palm };
void tree(Canvas& c, double x, double z, double size, Tree kind, uint32_t seed);
void bush(Canvas& c, double x, double z, double r, const Rgba& color, const Rgba* blooms = nullptr);

enum class Crop {
  Cabbage,
  Carrot,
  Lettuce,
  Tomato,
  Wheat,
  Corn,
  Pumpkin,
  Sunflower,
  Strawberry,
  Lavender,
  Cotton,
  Tea,
  Rice,
  Herb,
  Flower,
  Grape,
  Mushroom,
  Hay
};
void crop(Canvas& c, double x, double z, Crop kind, double scale, uint32_t seed);
// Rows of one crop over a rectangle of ground, far rows first.
void field(Canvas& c, double x0, double x1, double z0, double z1, Crop kind, double dx, double dz, double scale,
           uint32_t seed);

enum class Fence { Picket, Rail, Stone, Hedge, Iron };
void fence(Canvas& c, double x0, double z0, double x1, double z1, Fence kind);
// A fence around three sides of a rectangle (left, back, right); the front is drawn by the caller.
void fenceBack(Canvas& c, double x0, double x1, double z0, double z1, Fence kind);

void crate(Canvas& c, double x, double z, double s, const Rgba& wood = hex(0xC98A4B));
void barrel(Canvas& c, double x, double z, double s);
void sack(Canvas& c, double x, double z, double s, const Rgba& cloth = hex(0xE8D3A6));
void hayBale(Canvas& c, double x, double z, double s);
void bucket(Canvas& c, double x, double z, double s);
void rock(Canvas& c, double x, double z, double s, uint32_t seed);
void lampPost(Canvas& c, double x, double z, double h);
void bench(Canvas& c, double x, double z, double w);
void cart(Canvas& c, double x, double z, double s, const Rgba& load);
void flowerPot(Canvas& c, double x, double z, double s, const Rgba& bloom);
void logPile(Canvas& c, double x, double z, double s);
void milkCan(Canvas& c, double x, double z, double s);
void flagPole(Canvas& c, double x, double z, double h);  // the pole; the flag is an idle piece
// A little standing animal, seen from the side, facing left or right.
enum class Animal { Chicken, Duck, Pig, Sheep, Cow, Goat, Rabbit, Horse, Dog };
void animal(Canvas& c, double x, double z, Animal kind, double s, bool faceRight);

}  // namespace artgen::farm

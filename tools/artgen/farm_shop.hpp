// A trade's building in the village or the yard: a house with its sign that gains an awning, a
// wing, a grander roof and a flag as it grows.
#pragma once

#include "farm_recipes.hpp"

namespace artgen::farm {

enum class Emblem {
  Bread,
  Milk,
  Cheese,
  Apple,
  Lemon,
  Fish,
  Hammer,
  Horseshoe,
  Pot,
  Yarn,
  Candle,
  Jar,
  Flower,
  Letter,
  Cup,
  Tea,
  Book,
  Bell,
  Star,
  Heart,
  Wheat,
  Cross,
  Bed
};
void emblem(cairo_t* cr, Emblem e, double cx, double cy, double s);

struct Trade {
  Wall wall = Wall::Planks;
  Rgba color = pal::cream;
  RoofShape shape = RoofShape::SideGable;
  RoofMat mat = RoofMat::Shingle;
  Rgba roof = pal::roofRed, door = pal::doorWood;
  Emblem emblem = Emblem::Star;
  Wall wingWall = Wall::Planks;
  Rgba wingColor = pal::white, wingRoof = pal::roofRed;
  Rgba awningA = hex(0, 0), awningB = pal::white;  // no awning while transparent
  WindowStyle win;
  bool smoke = false, flag = false, tall = true, arched = false, hipLater = false;
  Ground ground = Ground::Grass;
  // Props in front: canvas, width, stage 1..5, the main block's x0, x1 and depth.
  void (*props)(Canvas&, double, int, double, double, double) = nullptr;
};
void shopBuilding(Ctx& k, const Trade& s);

}  // namespace artgen::farm

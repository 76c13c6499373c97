// The farm's trades: bakery, dairy, cellars, presses and workshops.
#include "farm_shop.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// The prop painters share one signature so that each can be stored in Trade::props, and parameters
// a painter does not need stay unnamed. Stages only add things: whatever stands at stage 1 is
// still there, in the same place, at the later ones. The bakery and the granary both use this one.
void flourSacks(Canvas& c, double W, int stage, double x0, double, double) {
  sack(c, x0 - 2, -4, 9);
  // The comma puts the crate under the same condition as the second sack.
  if (stage >= 2) sack(c, x0 + 6, -7, 8), crate(c, W * 0.4, -6, 8, pal::lightWood);
}
// The second can is one size smaller and stands a little further forward. The cow waits until
// stage 4 and is placed by W, not by x0, so it moves outwards as the plot widens.
void milkCans(Canvas& c, double W, int stage, double x0, double, double) {
  milkCan(c, x0, -5, 10);
  if (stage >= 2) milkCan(c, x0 + 7, -7, 9);
  if (stage >= 4) animal(c, W * 0.38, -6, Animal::Cow, 18, false);
}
// This is the one prop painter that uses x1: its last barrel keeps a distance of 0.22 W from
// there.
void barrels(Canvas& c, double W, int stage, double x0, double x1, double) {
  barrel(c, x0 - 1, -5, 10);
  if (stage >= 2) barrel(c, x0 + 8, -7, 9);
  if (stage >= 4) barrel(c, x1 + W * 0.22, -7, 10);
}
// The cart comes at stage 2, before the extra crate at stage 3, so the far side of the plot fills
// up first.
void appleCrates(Canvas& c, double W, int stage, double x0, double, double) {
  barrel(c, x0, -5, 10);
  if (stage >= 2) cart(c, W * 0.34, -8, 15, hex(0xE8342E));
  if (stage >= 3) crate(c, x0 + 9, -7, 8, pal::lightWood);
}
// Shared by the smokehouse and the carpenter, so a change here shows at both.
void logs(Canvas& c, double W, int stage, double x0, double, double) {
  logPile(c, x0 + 4, -6, 7);
  if (stage >= 3) logPile(c, W * 0.38, -6, 6);
}
void anvil(Canvas& c, double W, int stage, double x0, double, double) {
  // The outline is drawn around this one point, with y growing downwards: a face 13 wide from -6
  // to +7, narrowing to a block 5 wide that ends 6 below it. Closing the path draws the slanted
  // left end, from (-3, 2.5) back to (-6, 0).
  const Pt a = Canvas::P(x0 + 4, 6, -7);
  cairo_move_to(c.cr(), a.x - 6, a.y);
  cairo_line_to(c.cr(), a.x + 7, a.y);
  cairo_line_to(c.cr(), a.x + 4, a.y + 2.5);
  cairo_line_to(c.cr(), a.x + 2, a.y + 2.5);
  cairo_line_to(c.cr(), a.x + 2, a.y + 6);
  cairo_line_to(c.cr(), a.x - 3, a.y + 6);
  cairo_line_to(c.cr(), a.x - 3, a.y + 2.5);
  cairo_close_path(c.cr());
  inked(c.cr(), hex(0x5A626C), 0.6);
  if (stage >= 2) barrel(c, x0 - 5, -3, 9);
  if (stage >= 4) cart(c, W * 0.38, -8, 15, hex(0x8A929C));
}
// The workshop and the candle maker share these props.
void crates(Canvas& c, double W, int stage, double x0, double, double) {
  crate(c, x0, -5, 9, pal::lightWood);
  if (stage >= 2) crate(c, x0 + 9, -7, 7, pal::wood);
  if (stage >= 4) bench(c, W * 0.38, -7, 14);
}
void pots(Canvas& c, double W, int stage, double x0, double, double) {
  flowerPot(c, x0, -5, 9, hex(0xD46A3A));
  if (stage >= 2) flowerPot(c, x0 + 8, -6, 7, hex(0x6AB8E8));
  if (stage >= 3) flowerPot(c, W * 0.38, -6, 9, hex(0xFFD23A));
}
// Nothing changes at stage 2; the sheep arrives at stage 3.
void wool(Canvas& c, double W, int stage, double x0, double, double) {
  sack(c, x0, -5, 9, hex(0xF4E8F0));
  if (stage >= 3) animal(c, W * 0.36, -6, Animal::Sheep, 14, false);
}
// The bush stands at every stage, so even stage 1 has something on the far side of the plot, which
// the other painters leave bare until later.
void jamCrates(Canvas& c, double W, int stage, double x0, double, double) {
  crate(c, x0, -5, 8, pal::lightWood);
  bush(c, W * 0.38, -2, 7, pal::green, &pal::roofPink);
  if (stage >= 3) flowerPot(c, x0 + 9, -7, 7, hex(0xD0303A));
}

// Every trade below works this way: fill in a Trade, then hand it to shopBuilding as the last
// step. A field that is not set keeps the default from Trade, so changing a default alters each
// shop that leaves the field out. Here that goes for wingWall, tall and shape among others.
void bakery(Ctx& k) {
  Trade s;
  s.wall = Wall::Timber, s.color = pal::cream, s.roof = pal::roofTerra, s.mat = RoofMat::Tile, s.door = pal::doorGreen;
  s.emblem = Emblem::Bread, s.smoke = true, s.awningA = hex(0xE8544A), s.wingColor = pal::yellow,
  s.wingRoof = pal::roofTerra;
  s.win.flowerBox = true, s.props = flourSacks, s.ground = Ground::Paving;
  shopBuilding(k, s);
}
// No roof material or ground is chosen here, so both come from the defaults.
void dairy(Ctx& k) {
  Trade s;
  s.wall = Wall::Planks, s.color = pal::white, s.roof = pal::roofBlue, s.door = pal::doorBlue, s.emblem = Emblem::Milk;
  s.awningA = hex(0x4A90D8), s.wingWall = Wall::Boards, s.wingColor = pal::blue, s.wingRoof = pal::roofBlue;
  s.props = milkCans;
  shopBuilding(k, s);
}
// With tall off and arched on this is one of the three low buildings, next to the smokehouse and
// the smithy.
void cheeseCellar(Ctx& k) {
  Trade s;
  s.wall = Wall::Stone, s.color = hex(0xE8D8B0), s.roof = pal::roofBrown, s.emblem = Emblem::Cheese, s.tall = false;
  s.arched = true, s.wingWall = Wall::Stone, s.wingColor = pal::stone, s.wingRoof = pal::roofBrown, s.props = barrels;
  shopBuilding(k, s);
}
// wingRoof is left at its default; apart from the jam kitchen, the other trades set it.
void ciderPress(Ctx& k) {
  Trade s;
  s.wall = Wall::Boards, s.color = pal::wood, s.roof = pal::roofRed, s.emblem = Emblem::Apple,
  s.shape = RoofShape::FrontGable;
  s.wingWall = Wall::Boards, s.wingColor = pal::lightWood, s.props = appleCrates, s.ground = Ground::Dirt;
  shopBuilding(k, s);
}
void smokehouse(Ctx& k) {
  Trade s;
  s.wall = Wall::Logs, s.color = hex(0xA8703E), s.roof = pal::roofSlate, s.emblem = Emblem::Fish, s.smoke = true,
  s.tall = false;
  s.wingWall = Wall::Logs, s.wingColor = hex(0xB88048), s.wingRoof = pal::roofSlate, s.props = logs,
  s.ground = Ground::Dirt;
  shopBuilding(k, s);
}
// It carries the same hammer emblem as the carpenter, so wall, roof shape, props and the flag have
// to tell the two apart.
void workshop(Ctx& k) {
  Trade s;
  s.wall = Wall::Boards, s.color = hex(0x7FA8C8), s.roof = pal::roofSlate, s.emblem = Emblem::Hammer, s.flag = true;
  s.wingWall = Wall::Boards, s.wingColor = pal::lightWood, s.wingRoof = pal::roofSlate, s.props = crates;
  s.ground = Ground::Dirt;
  shopBuilding(k, s);
}
void smithy(Ctx& k) {
  Trade s;
  // The roof colour is written out twice, here and for wingRoof below, because it has no palette
  // name. Change both to keep the wing matching the house.
  s.wall = Wall::Stone, s.color = hex(0xB8B0A4), s.roof = hex(0x4A5462), s.mat = RoofMat::Slate,
  s.emblem = Emblem::Horseshoe;
  s.smoke = true, s.tall = false, s.wingWall = Wall::Boards, s.wingColor = pal::darkWood, s.wingRoof = hex(0x4A5462);
  s.props = anvil, s.ground = Ground::Gravel;
  shopBuilding(k, s);
}
void carpenter(Ctx& k) {
  Trade s;
  s.wall = Wall::Logs, s.color = hex(0xC48A50), s.roof = pal::roofGreen, s.emblem = Emblem::Hammer,
  s.shape = RoofShape::FrontGable;
  s.wingWall = Wall::Boards, s.wingColor = pal::lightWood, s.wingRoof = pal::roofGreen, s.props = logs,
  s.ground = Ground::Dirt;
  shopBuilding(k, s);
}
// The granary and the workshop are the two trades that turn the flag on.
void granary(Ctx& k) {
  Trade s;
  s.wall = Wall::Boards, s.color = pal::yellow, s.roof = pal::roofBrown, s.emblem = Emblem::Wheat,
  s.shape = RoofShape::FrontGable;
  s.wingWall = Wall::Boards, s.wingColor = pal::lightWood, s.wingRoof = pal::roofBrown, s.props = flourSacks,
  s.flag = true;
  s.ground = Ground::Dirt;
  shopBuilding(k, s);
}
void pottery(Ctx& k) {
  Trade s;
  s.wall = Wall::Plaster, s.color = hex(0xF0C8A0), s.roof = pal::roofTerra, s.mat = RoofMat::Tile,
  s.emblem = Emblem::Pot;
  s.smoke = true, s.wingWall = Wall::Brick, s.wingColor = pal::brick, s.wingRoof = pal::roofTerra, s.props = pots;
  shopBuilding(k, s);
}
void weaving(Ctx& k) {
  Trade s;
  s.wall = Wall::Planks, s.color = pal::lilac, s.roof = pal::roofPurple, s.emblem = Emblem::Yarn,
  s.awningA = hex(0xB478E0);
  // The shutter colour belongs with the shutters switch set just before it.
  s.wingColor = pal::pink, s.wingRoof = pal::roofPurple, s.win.shutters = true, s.win.shutter = hex(0x8A5AB0),
  s.props = wool;
  shopBuilding(k, s);
}
void candles(Ctx& k) {
  Trade s;
  s.wall = Wall::Timber, s.color = hex(0xFFF0D0), s.roof = pal::roofBrown, s.emblem = Emblem::Candle, s.smoke = true;
  s.wingWall = Wall::Plaster, s.wingColor = pal::peach, s.wingRoof = pal::roofBrown, s.props = crates;
  shopBuilding(k, s);
}
// The wing gets only a colour here; its wall and its roof both come from the defaults.
void jamKitchen(Ctx& k) {
  Trade s;
  s.wall = Wall::Planks, s.color = pal::pink, s.roof = pal::roofRed, s.emblem = Emblem::Jar, s.smoke = true;
  s.awningA = hex(0xE8544A), s.wingColor = pal::white, s.win.flowerBox = true, s.props = jamCrates;
  shopBuilding(k, s);
}

}  // namespace

// Each row ties a painter to its numbers. The painters cannot be seen outside this source, so a
// trade without a row is never drawn.
std::vector<Kind> kindsCrafts() {
  return {
      {17, 130, 240, 1.1, bakery},     {18, 130, 220, 1.1, dairy},      {19, 120, 210, 1.0, cheeseCellar},
      {27, 120, 210, 1.1, ciderPress}, {28, 110, 200, 1.0, smokehouse}, {35, 130, 240, 1.1, workshop},
      {36, 120, 210, 1.0, smithy},     {37, 120, 210, 1.1, carpenter},  {47, 120, 230, 1.2, granary},
      {50, 130, 200, 1.1, pottery},    {51, 130, 200, 1.1, weaving},    {52, 130, 200, 1.1, candles},
      {53, 130, 200, 1.1, jamKitchen},
  };
}

}  // namespace artgen::farm

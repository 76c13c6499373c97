// The village lane: shops, the inn, the café, the library and the other trades of the high street.
#include "farm_shop.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// The unnamed parameters keep the signature shared by the functions assigned to Trade::props. From
// stage 3 a second table stands 16 units to the right of the first and 2 further back.
void tables(Canvas& c, double W, int stage, double, double x1, double) {
  for (int i = 0; i < (stage >= 3 ? 2 : 1); ++i) {
    const double x = x1 + W * 0.08 + i * 16, z = -8 + i * 2;
    Round top;
    top.cx = x, top.cz = z, top.r = 5, top.y0 = 6, top.h = 1.2, top.wall = Wall::Plaster, top.color = pal::white;
    const Pt leg = Canvas::P(x, 0, z);
    cairo_move_to(c.cr(), leg.x, leg.y);
    // Page coordinates grow downward, so subtracting moves up. The leg is drawn before the top,
    // which then covers its upper end.
    cairo_line_to(c.cr(), leg.x, leg.y - 6);
    stroke(c.cr(), hex(0x4A4A52), 1.0);
    tower(c, top);
    // 7.2 is the upper face of the table, its base at 6 plus its thickness of 1.2, so the parasol
    // pole starts on the surface.
    const Pt u = Canvas::P(x, 7.2, z);
    cairo_move_to(c.cr(), u.x, u.y);
    cairo_line_to(c.cr(), u.x, u.y - 16);
    stroke(c.cr(), pal::darkWood, 0.8);
    cairo_move_to(c.cr(), u.x - 9, u.y - 12);
    cairo_line_to(c.cr(), u.x, u.y - 18);
    cairo_line_to(c.cr(), u.x + 9, u.y - 12);
    cairo_close_path(c.cr());
    inked(c.cr(), i ? hex(0xE8544A) : hex(0x3F9A8A), 0.5);
  }
}
void flowerPots(Canvas& c, double W, int stage, double x0, double, double) {
  flowerPot(c, x0 - 1, -5, 9, hex(0xFF5A7A));
  flowerPot(c, x0 + 8, -7, 8, hex(0xFFD23A));
  // The comma keeps both calls under the one condition; splitting them into two statements without
  // braces would plant the second pot at every stage.
  if (stage >= 3) bush(c, W * 0.4, -3, 7, pal::green, &pal::pink), flowerPot(c, W * 0.3, -8, 8, hex(0xB478F0));
}
void mailbox(Canvas& c, double W, int stage, double x0, double, double) {
  const Pt g = Canvas::P(x0 - 3, 0, -6);
  cairo_move_to(c.cr(), g.x, g.y);
  cairo_line_to(c.cr(), g.x, g.y - 8);
  stroke(c.cr(), pal::darkWood, 1.4);
  // The box is 6 high and starts 14 above the ground point, so its lower edge rests on the end of
  // the 8 unit post.
  roundedRect(c.cr(), g.x - 3.5, g.y - 14, 7, 6, 2.5);
  inked(c.cr(), hex(0xD8342E), 0.5);
  if (stage >= 3) cart(c, W * 0.38, -8, 14, hex(0xE8D3A6));
}
void benches(Canvas& c, double W, int stage, double x0, double, double) {
  bench(c, x0 + 6, -8, 14);
  if (stage >= 3) lampPost(c, W * 0.42, -6, 18);
}
// The stage is left unnamed because the goods are the same at every stage.
void seedSacks(Canvas& c, double W, int, double x0, double, double) {
  sack(c, x0 - 1, -5, 9, hex(0xE8D3A6)), sack(c, x0 + 7, -7, 8, hex(0xC8E0A0));
  crate(c, W * 0.38, -5, 8, pal::lightWood);
}

// Like the other shops here, this one only describes itself in a Trade and leaves the drawing to
// shopBuilding. Fields not set keep the values a new Trade starts with, so changing those would
// alter several shops at once.
void farmShop(Ctx& k) {
  Trade s;
  s.wall = Wall::Boards, s.color = pal::barnRed, s.roof = pal::roofSlate, s.emblem = Emblem::Apple,
  s.shape = RoofShape::FrontGable;
  s.awningA = hex(0x4E9A52), s.wingWall = Wall::Boards, s.wingColor = pal::lightWood, s.wingRoof = pal::roofSlate;
  s.props = seedSacks, s.flag = true;
  shopBuilding(k, s);
}
void teaHouse(Ctx& k) {
  Trade s;
  s.wall = Wall::Plaster, s.color = hex(0xF8EEDA), s.roof = pal::roofTeal, s.mat = RoofMat::Tile,
  s.emblem = Emblem::Tea;
  s.wingWall = Wall::Timber, s.wingColor = pal::cream, s.wingRoof = pal::roofTeal, s.hipLater = true, s.props = tables;
  // window() reads a style's shutter colour only when its shutters flag is on, so the two are set
  // together.
  s.win.shutters = true, s.win.shutter = hex(0x2E8C88);
  shopBuilding(k, s);
}
void flowerShop(Ctx& k) {
  Trade s;
  s.wall = Wall::Planks, s.color = pal::pink, s.roof = pal::roofPink, s.emblem = Emblem::Flower,
  s.awningA = hex(0xFF8AB0);
  s.wingColor = pal::mint, s.wingRoof = pal::roofGreen, s.win.flowerBox = true, s.props = flowerPots;
  shopBuilding(k, s);
}
void postOffice(Ctx& k) {
  Trade s;
  s.wall = Wall::Brick, s.color = pal::brick, s.roof = pal::roofBlue, s.emblem = Emblem::Letter, s.door = pal::doorBlue;
  s.wingWall = Wall::Planks, s.wingColor = pal::blue, s.wingRoof = pal::roofBlue, s.flag = true, s.props = mailbox;
  shopBuilding(k, s);
}
void guestCottage(Ctx& k) {
  Trade s;
  s.wall = Wall::Planks, s.color = pal::mint, s.roof = pal::roofGreen, s.emblem = Emblem::Heart, s.smoke = true;
  s.wingColor = pal::white, s.wingRoof = pal::roofGreen, s.win.shutters = true, s.win.flowerBox = true,
  s.props = flowerPots;
  shopBuilding(k, s);
}
void inn(Ctx& k) {
  Trade s;
  s.wall = Wall::Timber, s.color = pal::cream, s.roof = pal::roofBrown, s.emblem = Emblem::Bed, s.smoke = true,
  s.flag = true;
  s.wingWall = Wall::Stone, s.wingColor = pal::stone, s.wingRoof = pal::roofBrown, s.win.flowerBox = true,
  s.props = benches;
  s.ground = Ground::Paving;
  shopBuilding(k, s);
}
void cafe(Ctx& k) {
  Trade s;
  s.wall = Wall::Plaster, s.color = pal::yellow, s.roof = pal::roofTerra, s.mat = RoofMat::Tile, s.emblem = Emblem::Cup;
  s.awningA = hex(0x3F9A8A), s.wingColor = pal::peach, s.wingRoof = pal::roofTerra, s.props = tables,
  s.ground = Ground::Paving;
  shopBuilding(k, s);
}
void library(Ctx& k) {
  Trade s;
  s.wall = Wall::Stone, s.color = hex(0xE8E0D0), s.roof = pal::roofSlate, s.mat = RoofMat::Slate,
  s.emblem = Emblem::Book;
  s.arched = true, s.hipLater = true, s.wingWall = Wall::Brick, s.wingColor = pal::brick, s.wingRoof = pal::roofSlate;
  // The arched flag of the windows is separate from the one on the trade itself, so both have to
  // be set.
  s.win.arched = true, s.props = benches, s.ground = Ground::Paving, s.flag = true;
  shopBuilding(k, s);
}
void seedStore(Ctx& k) {
  Trade s;
  s.wall = Wall::Boards, s.color = pal::lightWood, s.roof = pal::roofGreen, s.emblem = Emblem::Wheat,
  s.awningA = hex(0x6AB04A);
  s.props = seedSacks;
  shopBuilding(k, s);
}

// An open stall: a counter of goods under a striped canopy on four posts.
void stall(Canvas& c, double x0, double x1, double z0, double z1, const Rgba& a, const Rgba& b, Crop goods) {
  // Everything is painted from back to front, since later paint covers earlier paint: rear posts
  // at z1, the counter, its goods, the front posts at z0, then the canopy. Changing the order
  // would put rear posts over the goods or front posts over the cloth.
  const double h = 22;
  for (double x : {x0 + 1, x1 - 1}) {
    const Pt p = Canvas::P(x, 0, z1 - 1), q = Canvas::P(x, h, z1 - 1);
    cairo_move_to(c.cr(), p.x, p.y);
    cairo_line_to(c.cr(), q.x, q.y);
    stroke(c.cr(), pal::darkWood, 1.6);
  }
  Block counter;
  // The counter takes the front 45 percent of the depth: a stall from z 4 to 26 has one reaching
  // back to 13.9.
  counter.x0 = x0, counter.x1 = x1, counter.z0 = z0, counter.z1 = z0 + (z1 - z0) * 0.45, counter.h = 10;
  counter.wall = Wall::Boards, counter.color = pal::wood, counter.footing = false;
  house(c, counter, {RoofShape::Flat, 0, 1, RoofMat::Metal, pal::lightWood});
  // Goods stand 6 apart, starting 4 in from the left. A stall 26 wide gets them at 4, 10, 16 and
  // 22; one 6 wide or less gets none.
  for (double x = x0 + 4; x < x1 - 2; x += 6) crop(c, x, z0 + 2.5, goods, 0.7, uint32_t(x * 7));
  for (double x : {x0 + 1, x1 - 1}) {
    const Pt p = Canvas::P(x, 0, z0 + 0.5), q = Canvas::P(x, h, z0 + 0.5);
    pole(c.cr(), p, q, pal::darkWood, 1.6);
  }
  // The cloth hangs from the rear line z1 and reaches 3 past the front. At a depth of 22 it
  // extends 25, and awning() lowers its front edge by 0.7 of that, 17.5, from height 28 to 10.5.
  awning(c, x0 - 2, x1 + 2, z1, h + 6, (z1 - z0) + 3, a, b);
}

// The step is the number of stalls. It must lie between 1 and 3, as it divides the width and
// indexes tables of three entries.
void marketStall(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W;
  pad(c, -W * 0.48, W * 0.48, -8, 36, Ground::Paving);
  const Crop goods[3] = {Crop::Pumpkin, Crop::Cabbage, Crop::Tomato};
  const Rgba cols[3] = {hex(0xE8544A), hex(0x4A90D8), hex(0x4E9A52)};
  const double sw = W * 0.9 / s;
  // Goes from right to left, so a stall is painted over its right-hand neighbour where they meet.
  // With W 100 and step 2 a slot is 45 wide, and the stalls run from 2 to 43 and then from -43 to
  // -2. The middle one of three stands 4 further back.
  for (int i = s - 1; i >= 0; --i) {
    const double x0 = -W * 0.45 + i * sw;
    stall(c, x0 + 2, x0 + sw - 2, 4 + (i % 2) * 4, 26 + (i % 2) * 4, cols[i], pal::white, goods[i]);
  }
  crate(c, -W * 0.42, -4, 8, pal::lightWood);
  if (s >= 2) barrel(c, W * 0.4, -5, 9);
  if (s >= 3) sack(c, W * 0.3, -6, 8);
}

void iceCream(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -8, 32, Ground::Paving);
  stall(c, -W * 0.3, W * 0.25, 4, 24, hex(0xFF9AC0), pal::white, Crop::Strawberry);
  // A big cone on the roof.
  const Pt t = Canvas::P(-W * 0.02, 33, 14);
  cairo_move_to(c.cr(), t.x - 5, t.y);
  cairo_line_to(c.cr(), t.x, t.y + 12);
  cairo_line_to(c.cr(), t.x + 5, t.y);
  cairo_close_path(c.cr());
  inked(c.cr(), hex(0xE8B060), 0.6);
  disc(c.cr(), t.x, t.y - 2, 5.4);
  inked(c.cr(), hex(0xFFB0D0), 0.6);
  disc(c.cr(), t.x + 1, t.y - 8, 1.5);
  inked(c.cr(), hex(0xE8342E), 0.4);
  bench(c, W * 0.36, -2, 12);
}

void lemonade(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -8, 30, Ground::Grass);
  stall(c, -W * 0.3, W * 0.22, 4, 22, hex(0xFFD23A), pal::white, Crop::Strawberry);
  const Pt t = Canvas::P(-W * 0.04, 12, 2);
  // Drawn after the stall so the board lies in front of the counter. signBoard puts its own small
  // mark in the middle, here in a pale colour, and the lemon is then painted over it at the same
  // centre.
  signBoard(c.cr(), t.x, t.y + 4, 16, 7, pal::white, hex(0xFFF4D8));
  emblem(c.cr(), Emblem::Lemon, t.x, t.y + 4, 6);
  tree(c, W * 0.34, 12, 28, Tree::Lemon, k.seed);
}

void busStop(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -8, 24, Ground::Paving);
  // The shelter is built from the back forward: glass at z 16, the bench at 10, posts at 4, and
  // the roof last so it covers the post tops.
  Block back;
  back.x0 = -W * 0.3, back.x1 = W * 0.2, back.z0 = 16, back.z1 = 18, back.h = 22, back.wall = Wall::Glass;
  back.color = hex(0xBFE6F4), back.footing = false;
  walls(c, back);
  bench(c, -W * 0.05, 10, 22);
  for (double x : {-W * 0.3, W * 0.2}) {
    const Pt p = Canvas::P(x, 0, 4), q = Canvas::P(x, 22, 4);
    pole(c.cr(), p, q, hex(0x3F7FC8), 1.6);
  }
  Block roof;
  // The base height of 22 matches the glass wall and the posts, so those three must change
  // together. A body only 0.1 high leaves little more than the flat roof, which reaches 0.03 W
  // past the posts on both sides.
  roof.x0 = -W * 0.33, roof.x1 = W * 0.23, roof.z0 = 2, roof.z1 = 19, roof.y0 = 22, roof.h = 0.1, roof.footing = false;
  house(c, roof, {RoofShape::Flat, 0, 1, RoofMat::Metal, hex(0x3F7FC8)});
  const Pt g = Canvas::P(W * 0.36, 0, 0);
  cairo_move_to(c.cr(), g.x, g.y);
  cairo_line_to(c.cr(), g.x, g.y - 26);
  stroke(c.cr(), hex(0x6A727C), 1.2);
  // Centred 2 above the end of the post with a radius of 4.5, so the disc hides the join.
  disc(c.cr(), g.x, g.y - 28, 4.5);
  inked(c.cr(), hex(0xF4C542), 0.5);
  disc(c.cr(), g.x, g.y - 28, 2.2);
  fill(c.cr(), hex(0x3F7FC8));
}

void signpost(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.42, W * 0.42, -6, 20, Ground::Grass);
  const Pt g = Canvas::P(0, 0, 8);
  c.blobShadow(0, 8, 4, 40);
  cairo_move_to(c.cr(), g.x, g.y);
  cairo_line_to(c.cr(), g.x, g.y - 44);
  // The post is stroked twice along the same line: the ink at 4.4 shows 0.7 on both sides of the 3
  // wide wood as an outline.
  stroke(c.cr(), kInk, 4.4);
  cairo_move_to(c.cr(), g.x, g.y);
  cairo_line_to(c.cr(), g.x, g.y - 44);
  stroke(c.cr(), pal::darkWood, 3);
  const Rgba boards[3] = {hex(0xE2AE72), hex(0xC98B50), hex(0xE8C080)};
  for (int i = 0; i < 3; ++i) {
    // The boards hang 40, 31 and 22 above the ground. dir mirrors the whole outline, so the middle
    // one points left and the others right, while the blunt end reaches 3 past the centre to cover
    // the post.
    const double y = g.y - 40 + i * 9, dir = i % 2 ? -1 : 1;
    cairo_move_to(c.cr(), g.x - dir * 3, y - 3);
    cairo_line_to(c.cr(), g.x + dir * 16, y - 3);
    cairo_line_to(c.cr(), g.x + dir * 20, y);
    cairo_line_to(c.cr(), g.x + dir * 16, y + 3);
    cairo_line_to(c.cr(), g.x - dir * 3, y + 3);
    cairo_close_path(c.cr());
    inked(c.cr(), boards[i], 0.6);
    cairo_move_to(c.cr(), g.x + dir * 2, y);
    cairo_line_to(c.cr(), g.x + dir * 12, y);
    stroke(c.cr(), darker(boards[i], 0.4), 0.8);
  }
  // Adding the index gives the three flowers different seeds. They stand at z 2, in front of the
  // post at 8, and so are drawn after it.
  for (int i = 0; i < 3; ++i) crop(c, -10 + i * 10, 2, Crop::Flower, 0.9, k.seed + i);
}

}  // namespace

// The painters have internal linkage, so this table is how the rest of the program reaches them: a
// new trade needs a function above and a row here. The first numbers are distinct but not in
// sequence, so a row's position says nothing about its number.
std::vector<Kind> kindsVillage() {
  return {
      {38, 120, 220, 0.8, marketStall}, {39, 130, 220, 1.1, farmShop},     {40, 130, 220, 1.1, teaHouse},
      {54, 100, 100, 0.9, iceCream},    {55, 90, 90, 0.9, lemonade},       {56, 130, 200, 1.1, flowerShop},
      {57, 130, 210, 1.1, postOffice},  {68, 130, 200, 1.1, guestCottage}, {69, 130, 260, 1.1, inn},
      {70, 130, 210, 1.1, cafe},        {71, 140, 220, 1.1, library},      {92, 140, 140, 1.1, seedStore},
      {76, 100, 100, 0.8, busStop},     {93, 86, 86, 1.1, signpost},
  };
}

}  // namespace artgen::farm

// The six pets' own houses (steps 60001 to 60006 of the farm table): a kennel, a cat tower, a pig
// sty, a duck house, a rabbit hutch and a fox den, each a small yard with its house.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// The yard every house stands on, with a bowl and a name board on a post.
void petYard(Ctx& k, Ground g, const Rgba& board) {
  // Each house calls this first, since everything painted later must lie over the ground. The bowl
  // and the post stand at slightly negative z, on the front strip that the pad leaves by starting
  // at -10, clear of the house behind. The board colour is the caller's, which matches it to the
  // house's main colour.
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.46, W * 0.46, -10, W * 0.42, g);
  const Pt bowl = Canvas::P(-W * 0.34, 0, -4);
  ellipse(c.cr(), bowl.x, bowl.y - 1.2, 4.5, 2);
  inked(c.cr(), hex(0x3F7FC8), 0.5);
  const Pt post = Canvas::P(W * 0.36, 0, -2);
  pole(c.cr(), post, {post.x, post.y - 16}, pal::darkWood, 1.6);
  signBoard(c.cr(), post.x, post.y - 18, 14, 6, pal::lightWood, board);
}

// Works in the wall's own space, where x runs from 0 to w and half is half the door's width. The
// door is centred on w / 2, so a caller shifts it sideways by passing a changed w: w * 0.6 puts
// the centre at 0.3 of the wall and w * 1.6 puts it at 0.8.
void archDoor(cairo_t* cr, double w, double h, double half) {
  cairo_move_to(cr, w / 2 - half, 0);
  cairo_line_to(cr, w / 2 - half, h * 0.5);
  cairo_arc(cr, w / 2, h * 0.5, half, M_PI, 0);
  cairo_line_to(cr, w / 2 + half, 0);
  cairo_close_path(cr);
  inked(cr, hex(0x3A2418), 0.5);
}

void kennel(Ctx& k) {
  petYard(k, Ground::Grass, pal::roofBlue);
  Cottage m;
  m.x0 = -k.W * 0.26, m.x1 = k.W * 0.14, m.z1 = k.W * 0.34, m.h = 18, m.wall = Wall::Boards, m.color = hex(0x8FC0E8);
  // The cottage's own door and windows are switched off because the extra callback paints the
  // entrance. Leaving them on would put two entrances on one wall.
  m.door = false, m.windows = 0, m.sideWindows = 0;
  m.roof = {RoofShape::FrontGable, 13, 2.5, RoofMat::Shingle, pal::roofBlue};
  m.extra = [](cairo_t* cr, double w, double h) {
    archDoor(cr, w, h, 5.5);
    // With a wall height of 18 the bone lies at 22, above the wall's top, so it relies on the
    // gable facing the front.
    const double bx = w / 2, by = h + 4;  // a bone over the door
    cairo_rectangle(cr, bx - 5, by - 1, 10, 2);
    for (int side : {-1, 1}) {
      // Without a new sub-path, cairo_arc would join each knob to the previous shape with a line.
      // All parts stay in one path and are inked together as one bone.
      cairo_new_sub_path(cr);
      cairo_arc(cr, bx + side * 5, by - 1.2, 1.4, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, bx + side * 5, by + 1.2, 1.4, 0, 2 * M_PI);
    }
    inked(cr, pal::white, 0.4);
  };
  cottage(k.c, m);
  // The animal is painted after the house because it stands in front of it, at z -2.
  animal(k.c, k.W * 0.24, -2, Animal::Dog, 12, false);
}

void catTower(Ctx& k) {
  petYard(k, Ground::Paving, pal::roofPurple);
  Canvas& c = k.c;
  const double W = k.W;
  Round base;
  // The storeys are stacked by hand: the base is 24 high, the upper part starts at 24 and is 18
  // high, the roof starts at 42 and rises 16, and the star sits at 58. Changing one height means
  // changing the numbers after it.
  base.cx = -W * 0.06, base.cz = W * 0.2, base.r = W * 0.14, base.h = 24, base.wall = Wall::Planks,
  base.color = hex(0xE8C8F0);
  base.detail = [](cairo_t* cr, double r, double h) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, h * 0.45, r * 0.42, 0, 2 * M_PI);
    inked(cr, hex(0x3A2418), 0.5);
  };
  tower(c, base);
  // The copy keeps the centre and wall type. The detail has to be cleared, or the round entrance
  // would be repeated on the upper storey.
  Round upper = base;
  upper.r = W * 0.1, upper.y0 = 24, upper.h = 18, upper.color = hex(0xD8B0E8), upper.detail = {};
  tower(c, upper);
  // The roof's radius is three units more than the upper storey's, which gives it an overhang.
  coneRoof(c, base.cx, base.cz, upper.r + 3, 42, 16, RoofMat::Scallop, pal::roofPurple);
  const Pt top = Canvas::P(base.cx, 58, base.cz);
  star(c.cr(), top.x, top.y - 4, 4, pal::gold);
  // A ball of yarn beside it.
  const Pt yarn = Canvas::P(W * 0.2, 3, 0);
  disc(c.cr(), yarn.x, yarn.y, 4);
  inked(c.cr(), pal::roofPink, 0.6);
}

void pigSty(Ctx& k) {
  petYard(k, Ground::Dirt, pal::roofPink);
  Canvas& c = k.c;
  const double W = k.W;
  // The mud goes down before the sty and the pig, so the pig, placed almost on the same spot,
  // appears to stand in it.
  const Pt mud = Canvas::P(W * 0.16, 0, W * 0.06);
  ellipse(c.cr(), mud.x, mud.y, W * 0.14, W * 0.05);
  inked(c.cr(), hex(0x8A6240), 0.5);
  Cottage m;
  m.x0 = -W * 0.34, m.x1 = -W * 0.02, m.z0 = W * 0.12, m.z1 = W * 0.38, m.h = 16, m.wall = Wall::Planks,
  m.color = hex(0xF2B8C4), m.door = false, m.windows = 1, m.sideWindows = 0;
  m.roof = {RoofShape::SideGable, 10, 2.5, RoofMat::Thatch, pal::thatch};
  // Passing w * 0.6 moves the door left of the middle, which matters here because this wall also
  // keeps one window.
  m.extra = [](cairo_t* cr, double w, double h) { archDoor(cr, w * 0.6, h, 4.5); };
  cottage(c, m);
  animal(c, W * 0.14, W * 0.02, Animal::Pig, 12, true);
}

void duckHouse(Ctx& k) {
  petYard(k, Ground::Grass, pal::roofYellow);
  Canvas& c = k.c;
  const double W = k.W;
  // The pond is laid before the house and the duck. The duck's position is close to the pond's
  // centre, so it ends up on the water.
  const Pt pond = Canvas::P(W * 0.12, 0, W * 0.04);
  ellipse(c.cr(), pond.x, pond.y, W * 0.2, W * 0.07);
  inked(c.cr(), hex(0x6AB8F0), 0.6);
  Cottage m;
  // y0 lifts the whole house by 6, the same height as the stilts below. The two numbers must
  // agree, or the house floats or sinks.
  m.x0 = -W * 0.36, m.x1 = -W * 0.06, m.z0 = W * 0.14, m.z1 = W * 0.38, m.y0 = 6, m.h = 14, m.wall = Wall::Boards,
  m.color = hex(0xFBE6A0), m.door = false, m.windows = 0, m.sideWindows = 0;
  m.roof = {RoofShape::FrontGable, 11, 2.5, RoofMat::Shingle, pal::roofYellow};
  m.extra = [](cairo_t* cr, double w, double h) { archDoor(cr, w, h, 4); };
  for (double x : {m.x0 + 3, m.x1 - 3}) {  // on stilts
    // The stilts stand three units in from each side and just behind the front wall, and the house
    // painted next goes over their tops.
    const Pt foot = Canvas::P(x, 0, m.z0 + 2);
    pole(c.cr(), foot, {foot.x, foot.y - 6}, pal::darkWood, 1.6);
  }
  cottage(c, m);
  animal(c, W * 0.14, W * 0.02, Animal::Duck, 10, false);
}

void rabbitHutch(Ctx& k) {
  petYard(k, Ground::Grass, pal::roofGreen);
  Canvas& c = k.c;
  const double W = k.W;
  Cottage m;
  m.x0 = -W * 0.3, m.x1 = W * 0.1, m.z0 = W * 0.1, m.z1 = W * 0.34, m.y0 = 5, m.h = 15, m.wall = Wall::Planks,
  m.color = hex(0xE8D0A8), m.door = false, m.windows = 0, m.sideWindows = 0;
  m.roof = {RoofShape::SideGable, 9, 2.5, RoofMat::Shingle, pal::roofGreen};
  m.extra = [](cairo_t* cr, double w, double h) {
    // The wire covers 0.12 to 0.58 of the wall's width, which leaves room for the door centred at
    // 0.8. On a wall 40 wide the wire ends at 23.2 and the door starts at 28.5.
    cairo_rectangle(cr, w * 0.12, h * 0.2, w * 0.46, h * 0.6);  // the wire front
    inked(cr, hex(0xD8E4EC), 0.5);
    // Four bars divide the pane into five equal parts. They run from 0.2 to 0.8 of the height,
    // matching the rectangle, and share a single stroke.
    for (int i = 1; i < 5; ++i) {
      cairo_move_to(cr, w * 0.12 + w * 0.46 * i / 5, h * 0.2);
      cairo_line_to(cr, w * 0.12 + w * 0.46 * i / 5, h * 0.8);
    }
    stroke(cr, hex(0x8A9AA8), 0.5);
    archDoor(cr, w * 1.6, h, 3.5);
  };
  for (double x : {m.x0 + 3, m.x1 - 3}) {
    const Pt foot = Canvas::P(x, 0, m.z0 + 2);
    // The length 5 repeats y0, as the stilts must reach the raised floor.
    pole(c.cr(), foot, {foot.x, foot.y - 5}, pal::darkWood, 1.6);
  }
  cottage(c, m);
  // Carrots by the door.
  for (int i = 0; i < 3; ++i) {
    const Pt p = Canvas::P(-W * 0.2 + i * 5, 0, -2);
    // The point is at the ground and the wide end six units above. Carrots 3.2 wide and 5 apart
    // don't touch.
    polygon(c.cr(), {{p.x - 1.6, p.y - 6}, {p.x + 1.6, p.y - 6}, {p.x, p.y}});
    inked(c.cr(), hex(0xF08A30), 0.4);
  }
  animal(c, W * 0.22, -2, Animal::Rabbit, 10, false);
}

void foxDen(Ctx& k) {
  petYard(k, Ground::Soil, pal::roofTerra);
  Canvas& c = k.c;
  const double W = k.W;
  // A grassy mound with a round door, a log over it and a lantern.
  const Pt m = Canvas::P(-W * 0.06, 0, W * 0.22);
  cairo_move_to(c.cr(), m.x - W * 0.32, m.y);
  // The control points are 40 up, but a curve of this form reaches only three quarters of that, so
  // the mound peaks at 30. The log at 22 to 24 therefore stays on it.
  cairo_curve_to(c.cr(), m.x - W * 0.3, m.y - 40, m.x + W * 0.3, m.y - 40, m.x + W * 0.32, m.y);
  cairo_close_path(c.cr());
  inked(c.cr(), hex(0x7CB45A), 0.8);
  // Radius 9 with the centre 9 above the ground makes the door touch the ground. The darker disc
  // of 6.5 leaves a rim of 2.5.
  disc(c.cr(), m.x, m.y - 9, 9);
  inked(c.cr(), hex(0xC86A30), 0.6);
  disc(c.cr(), m.x, m.y - 9, 6.5);
  inked(c.cr(), hex(0x3A2418), 0.4);
  pole(c.cr(), {m.x - 16, m.y - 22}, {m.x + 16, m.y - 24}, pal::darkWood, 4);
  const Pt lamp = Canvas::P(W * 0.22, 0, W * 0.12);
  pole(c.cr(), lamp, {lamp.x, lamp.y - 20}, pal::darkWood, 1.4);
  disc(c.cr(), lamp.x, lamp.y - 22, 3.2);
  inked(c.cr(), hex(0xFFE07A), 0.5);
  // The glow is registered at the centre of the lamp's disc, so both must move together.
  k.idle(Idle::Glow, {lamp.x, lamp.y - 22});
}

}  // namespace

std::vector<Kind> kindsPetHouses() {
  // Each row ties a step id to the function that paints it. The painters are local to this file,
  // so a new house is only reachable once it has a row here.
  return {
      {60001, 100, 100, 1.0, kennel},  {60002, 100, 100, 1.3, catTower},   {60003, 110, 110, 0.9, pigSty},
      {60004, 110, 110, 0.9, duckHouse}, {60005, 100, 100, 0.9, rabbitHutch}, {60006, 110, 110, 0.9, foxDen},
  };
}

}  // namespace artgen::farm

// Pens and small stores: root cellar, pigsty, duck house, goat pen, hutch, birdhouse, hayloft,
// tractor garage.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// An animal pen: a shed at the back left, a fenced yard with its animals.
void pen(Ctx& k, Animal who, double size, Ground ground, const Rgba& shed, const Rgba& roof, bool water) {
  Canvas& c = k.c;
  const int s = k.step;
  // The yard spans 0.92 of W, centred on x = 0, and is 0.52 of W deep. Nearly everything below is
  // placed as a fraction of W or d, so the pen keeps its layout at other widths.
  const double W = k.W, d = W * 0.52, x0 = -W * 0.46, x1 = W * 0.46;
  pad(c, x0 - 2, x1 + 2, -6, d + 6, Ground::Grass);
  patch(c, x0 + 2, x1 - 2, 2, d - 2, ground, 6);
  // Painting runs from back to front, since later shapes cover earlier ones. This fence comes
  // before the shed and the animals, and the front rail at z = 2 comes last, so the animals appear
  // to stand between the two.
  fenceBack(c, x0 + 2, x1 - 2, 2, d - 2, Fence::Rail);
  Cottage m;
  // The shed grows with the step: at step 2 it takes 0.3 + 0.1 = 0.4 of W and its walls are 22
  // high. Step 1 has no window.
  m.x0 = x0 + 6, m.x1 = x0 + 6 + W * (0.3 + 0.05 * s), m.z0 = d * 0.45, m.z1 = d - 4, m.h = 16 + s * 3;
  m.wall = Wall::Boards, m.color = shed, m.doorW = 9, m.doorH = 11, m.windows = s >= 2 ? 1 : 0, m.sideWindows = 0;
  m.winW = 6, m.winH = 6, m.doorColor = darker(shed, 0.3);
  m.roof = {RoofShape::SideGable, 10.0 + s * 2, 3, RoofMat::Shingle, roof};
  cottage(c, m);
  if (water) {
    const Pt p = Canvas::P(x1 - W * 0.22, 0, d * 0.62);
    ellipse(c.cr(), p.x, p.y, W * 0.14, W * 0.05);
    inked(c.cr(), hex(0x5AB8E8), 0.6);
  } else {
    Block trough;
    trough.x0 = x1 - W * 0.3, trough.x1 = x1 - W * 0.08, trough.z0 = d * 0.6, trough.z1 = d * 0.6 + 5, trough.h = 4;
    trough.wall = Wall::Boards, trough.color = pal::wood, trough.footing = false;
    walls(c, trough);
  }
  // One animal more than the step. Each stands in the middle of an equal share of the yard: with n
  // = 2 they are at 0.25 and 0.75 of the span. Depth cycles through 0.42, 0.32 and 0.22 of d, so
  // neighbours are staggered, and the last flag alternates between them.
  const int n = 1 + s;
  for (int i = 0; i < n; ++i)
    animal(c, lerp(x0 + W * 0.2, x1 - W * 0.14, (i + 0.5) / n), d * (0.42 - 0.1 * (i % 3)), who, size, i % 2);
  if (s >= 3) hayBale(c, x1 - 8, d * 0.2, 7);
  fence(c, x0 + 2, 2, x1 - 2, 2, Fence::Rail);
}

// The three pens share one layout and differ only in these arguments. The final flag chooses the
// pond instead of the trough.
void pigsty(Ctx& k) { pen(k, Animal::Pig, 12, Ground::Soil, pal::wood, pal::roofRed, false); }
void goatPen(Ctx& k) { pen(k, Animal::Goat, 12, Ground::Dirt, pal::lightWood, pal::roofGreen, false); }
void duckHouse(Ctx& k) { pen(k, Animal::Duck, 8, Ground::Grass, pal::white, pal::roofBlue, true); }

void rootCellar(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, r = W * 0.36;
  pad(c, -W * 0.47, W * 0.47, -6, r + 10, Ground::Grass);
  // A grassy mound with a stone doorway in its face.
  const Pt g = Canvas::P(0, 0, r * 0.5);
  // Both control points are 0.75 r above the base, and a cubic curve rises to three quarters of
  // that, so the mound peaks near 0.56 r. The gradient below starts at 0.6 r, just above the top.
  cairo_move_to(c.cr(), g.x - r, g.y);
  cairo_curve_to(c.cr(), g.x - r, g.y - r * 0.75, g.x + r, g.y - r * 0.75, g.x + r, g.y);
  cairo_close_path(c.cr());
  // The outline is kept so that it can be laid down again for the fill after the stroke. The copy
  // belongs to this function and has to be released with cairo_path_destroy.
  cairo_path_t* mound = cairo_copy_path(c.cr());
  // The stroke is centred on the outline, so it is made twice as wide as wanted: the fill then
  // covers the inner half and kOutline stays visible outside.
  stroke(c.cr(), kInk, 2 * kOutline);
  cairo_append_path(c.cr(), mound);
  setVerticalGradient(c.cr(), g.y - r * 0.6, g.y, hex(0x9AD060), hex(0x5E9A38));
  cairo_fill(c.cr());
  cairo_path_destroy(mound);
  c.groundShadow(-r, r, 0, r, r * 0.5);
  Block face;
  face.x0 = -r * 0.35, face.x1 = r * 0.35, face.z0 = 0, face.z1 = r * 0.3, face.h = r * 0.42 + s * 2;
  face.wall = Wall::Stone, face.color = pal::stone, face.footing = false;
  // The door is sized from the face it is given, so it grows with the wall, which gains 2 in
  // height per step.
  face.front = [](cairo_t* cr, double w, double h) { door(cr, w / 2, w * 0.45, h * 0.8, pal::doorWood, true); };
  walls(c, face);
  for (int i = 0; i < 2 + s; ++i)
    bush(c, lerp(-r * 0.9, r * 0.9, (i + 0.5) / (2 + s)), r * 0.75, 5, pal::green, &pal::pink);
  // The comma keeps both calls under the one condition. Splitting them with a semicolon would draw
  // the second at every step.
  if (s >= 2) barrel(c, r * 0.55, -4, 9), sack(c, -r * 0.6, -3, 8);
  if (s >= 3) cart(c, r + 8, 0, 14, hex(0xF08A24)), lampPost(c, -r * 0.45, -4, 14);
}

// The step is not read here, so only W and the seed can change the picture.
void rabbitHutch(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -8, W * 0.4, Ground::Grass);
  // Four legs, the back pair at z = 0.28 W before the front pair at z = 2 for each x. They end at
  // height 10, which is where the hutch floor (m.y0) starts, so change the two together.
  for (double x : {-W * 0.28, W * 0.1})
    for (double z : {W * 0.28, 2.0}) {
      const Pt a = Canvas::P(x, 0, z), b = Canvas::P(x, 10, z);
      cairo_move_to(c.cr(), a.x, a.y);
      cairo_line_to(c.cr(), b.x, b.y);
      stroke(c.cr(), pal::darkWood, 2);
    }
  Cottage m;
  m.x0 = -W * 0.32, m.x1 = W * 0.14, m.z0 = 2, m.z1 = W * 0.3, m.y0 = 10, m.h = 16, m.wall = Wall::Boards;
  m.color = pal::lightWood, m.door = false, m.windows = 0, m.sideWindows = 0;
  m.roof = {RoofShape::SideGable, 9, 3, RoofMat::Shingle, pal::roofGreen};
  m.extra = [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 3, 3, w * 0.55, h - 6);
    inked(cr, hex(0x3A3A3A, 0.35), 0.4);
    // The wires are gathered into one path and stroked once after the loop. For w = 42 the panel
    // ends at 26.1, which gives nine wires, from x = 5 to x = 25.
    for (double x = 5; x < w * 0.55 + 3; x += 2.5) {
      cairo_move_to(cr, x, 3);
      cairo_line_to(cr, x, h - 3);
    }
    stroke(cr, hex(0xC8C8CC), 0.4);
  };
  cottage(c, m);
  animal(c, W * 0.28, -3, Animal::Rabbit, 9, false);
  animal(c, -W * 0.38, -5, Animal::Rabbit, 8, true);
  crop(c, W * 0.36, 8, Crop::Carrot, 1, k.seed);
}

void birdhouse(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.4, W * 0.4, -6, W * 0.35, Ground::Grass);
  const Pt g = Canvas::P(0, 0, W * 0.15);
  cairo_move_to(c.cr(), g.x, g.y);
  cairo_line_to(c.cr(), g.x, g.y - 36);
  stroke(c.cr(), kInk, 4);
  // The pole is traced again for a narrower stroke over the ink: 4 against 2.6 leaves a dark edge
  // of 0.7 on each side.
  cairo_move_to(c.cr(), g.x, g.y);
  cairo_line_to(c.cr(), g.x, g.y - 36);
  stroke(c.cr(), pal::darkWood, 2.6);
  Cottage m;
  // The house reaches 6 in front of and behind the pole's depth, W * 0.15. Move both together or
  // the house leaves its pole.
  m.x0 = -9, m.x1 = 9, m.z0 = W * 0.15 - 6, m.z1 = W * 0.15 + 6, m.y0 = 34, m.h = 14, m.color = pal::blue;
  m.door = false, m.windows = 0, m.sideWindows = 0, m.wall = Wall::Planks;
  m.roof = {RoofShape::FrontGable, 9, 2.5, RoofMat::Shingle, pal::roofRed};
  m.extra = [](cairo_t* cr, double w, double h) {
    disc(cr, w / 2, h * 0.55, 2.6);
    inked(cr, hex(0x2A1A12), 0.4);
    cairo_move_to(cr, w / 2 - 2, h * 0.25);
    cairo_line_to(cr, w / 2 + 2, h * 0.25);
    stroke(cr, pal::darkWood, 1.0);
  };
  cottage(c, m);
  for (int i = 0; i < 3; ++i) crop(c, -W * 0.25 + i * W * 0.25, 0, Crop::Flower, 1.0, k.seed + i);
}

void hayloft(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * 0.58, d = 40;
  pad(c, -W * 0.47, W * 0.47, -8, d + 8, Ground::Dirt);
  Cottage m;
  m.x0 = -W * 0.34, m.x1 = -W * 0.34 + w, m.z1 = d, m.h = 34 + s * 6, m.wall = Wall::Boards, m.color = pal::wood;
  m.door = true, m.barn = true, m.doorW = 16, m.doorH = 20, m.doorColor = pal::wood, m.windows = 0;
  m.roof = {RoofShape::FrontGable, 22.0 + s * 3, 4, RoofMat::Shingle, pal::roofRed};
  // Here w and h are the lambda's own parameters and hide the outer w. Nothing is captured.
  m.extra = [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, w / 2 - 7, h - 13, 14, 11);
    inked(cr, pal::white, 0.5);
    // Inset by 1.5 on each side, so the white rectangle shows as a frame around the hay.
    cairo_rectangle(cr, w / 2 - 5.5, h - 11.5, 11, 8);
    fill(cr, hex(0xEBC55A));
  };
  const Block b = cottage(c, m);
  // The block returned by cottage gives the wall height, and the hoist point sits 60% up the
  // roof's rise: at step 2 that is 16.8 above the wall. The rope then drops 12, as y grows
  // downwards in cairo.
  const Pt beam = Canvas::P((m.x0 + m.x1) / 2, b.h + m.roof.rise * 0.6, -4);
  cairo_move_to(c.cr(), beam.x, beam.y);
  cairo_line_to(c.cr(), beam.x, beam.y + 12);
  stroke(c.cr(), hex(0xD8C08A), 0.7);
  hayBale(c, m.x1 + 8, 4, 10), hayBale(c, m.x1 + 6, -6, 10);
  if (s >= 2) hayBale(c, m.x0 - 2, -6, 9), crop(c, m.x1 + W * 0.14, 14, Crop::Hay, 1.8, 3);
}

void tractorGarage(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * 0.64, d = 44;
  pad(c, -W * 0.47, W * 0.47, -14, d + 8, Ground::Gravel);
  Cottage m;
  m.x0 = -w / 2 - 6, m.x1 = w / 2 - 6, m.z1 = d, m.h = 28 + s * 4, m.wall = s >= 2 ? Wall::Brick : Wall::Metal;
  m.color = s >= 2 ? pal::brick : hex(0xA8B8C8), m.door = false, m.windows = 0, m.sideWindows = 1;
  m.roof = {RoofShape::FrontGable, 14.0 + s * 3, 3, RoofMat::Metal, hex(0x8C98A6)};
  m.extra = [](cairo_t* cr, double w, double h) {
    // A roller door.
    cairo_rectangle(cr, w * 0.18, 0, w * 0.64, h * 0.72);
    inked(cr, hex(0xD8DCE0), 0.5);
    // Slats every 2.4 up to the door's top. For h = 36 the door is 25.92 high and gets ten.
    for (double y = 2; y < h * 0.72; y += 2.4) {
      cairo_move_to(cr, w * 0.18, y);
      cairo_line_to(cr, w * 0.82, y);
    }
    stroke(cr, hex(0x8A929C), 0.5);
  };
  cottage(c, m);
  // The tractor parked in front: a red body, a big back wheel, a small front wheel.
  const double tx = W * 0.16, tz = -7;
  Block body;
  body.x0 = tx - 12, body.x1 = tx + 6, body.z0 = tz - 4, body.z1 = tz + 4, body.y0 = 5, body.h = 7,
  body.wall = Wall::Metal;
  body.color = hex(0xD8342E), body.footing = false;
  walls(c, body);
  // Copying the body keeps its depth and its lack of a footing. The cab's y0 of 12 is the body's
  // top, 5 + 7.
  Block cab = body;
  cab.x0 = tx - 2, cab.x1 = tx + 6, cab.y0 = 12, cab.h = 9, cab.wall = Wall::Glass, cab.color = hex(0xBFE6F4);
  house(c, cab, {RoofShape::Flat, 0, 1, RoofMat::Metal, hex(0xD8342E)});
  // Each wheel's centre is as high as its radius, so both rest on the ground whatever their size.
  // They sit 0.5 in front of the body's face and are drawn after it.
  for (auto [wx, wr] : {std::pair{tx - 9.0, 4.0}, std::pair{tx + 4.0, 6.5}}) {
    const Pt p = Canvas::P(wx, wr, tz - 4.5);
    disc(c.cr(), p.x, p.y, wr);
    inked(c.cr(), hex(0x2A2A30), 0.6);
    disc(c.cr(), p.x, p.y, wr * 0.45);
    fill(c.cr(), pal::gold);
  }
  if (s >= 2) barrel(c, m.x0 - 3, -5, 9), crate(c, m.x1 + 6, -3, 8);
}

}  // namespace

std::vector<Kind> kindsStalls() {
  return {
      {29, 100, 190, 0.8, rootCellar}, {30, 130, 210, 0.8, pigsty},        {31, 120, 200, 0.8, duckHouse},
      {32, 130, 210, 0.8, goatPen},    {33, 90, 90, 1.0, rabbitHutch},     {34, 90, 90, 1.0, birdhouse},
      {48, 130, 190, 1.3, hayloft},    {49, 140, 200, 1.0, tractorGarage},
  };
}

}  // namespace artgen::farm

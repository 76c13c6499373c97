// Barns, coops and stables, silos and towers of the farmyard.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// The back posts go first, so the front pair overlaps them. The height h has to equal the y0 of
// the body on top: coop passes its lift, beehive a fixed 3, and changing one without the other
// leaves a gap or an overlap.
void stilts(Canvas& c, double x0, double x1, double z0, double z1, double h) {
  for (double x : {x0 + 2, x1 - 2})
    for (double z : {z1 - 2, z0 + 2}) {
      const Pt a = Canvas::P(x, 0, z), b = Canvas::P(x, h, z);
      pole(c.cr(), a, b, pal::darkWood, 2.2);
    }
}

// Later strokes cover earlier ones, so the order matters: the run's back fence, the house, the
// hens in the run, then the front fence across them. Up to step 3 the house is raised on posts and
// has a ramp; from step 4 it stands on the ground.
void coop(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * (s >= 4 ? 0.42 : 0.5), d = 26 + s * 3;
  pad(c, -W * 0.48, W * 0.48, -8, d + 10, Ground::Dirt);
  const double runX0 = w * 0.1, runX1 = W * 0.44;
  if (s >= 2) fenceBack(c, runX0, runX1, -2, d * 0.8, Fence::Rail);
  const double x0 = -W * 0.44, x1 = x0 + w, lift = s >= 4 ? 0 : 7;
  if (lift > 0) stilts(c, x0, x1, 2, d - 2, lift);
  Cottage m;
  m.x0 = x0, m.x1 = x1, m.z0 = 2, m.z1 = d - 2, m.y0 = lift, m.h = 16 + s * 3, m.wall = Wall::Boards;
  m.color = s >= 3 ? pal::barnRed : pal::lightWood, m.doorW = 7, m.doorH = 9, m.doorAt = 0.3, m.windows = 1;
  m.winW = 6, m.winH = 6, m.doorColor = pal::darkWood;
  m.roof = {RoofShape::SideGable, 12.0 + s * 2, 3, RoofMat::Shingle, s >= 3 ? pal::roofSlate : pal::roofRed};
  cottage(c, m);
  if (lift > 0) {
    const Pt a = Canvas::P(x0 + w * 0.3, lift, 0), b = Canvas::P(x0 + w * 0.3 + 4, 0, -10);
    pole(c.cr(), a, b, pal::wood, 3.4, 1.6);
  }
  if (s >= 3) sack(c, x1 + 2, -4, 8, hex(0xE8D3A6));
  const int hens = 1 + s;
  // Each hen takes the middle of an equal share of the run: at step 1 the two stand at 1/4 and 3/4
  // of the way. The depth cycles through 0.55, 0.43 and 0.31 of d, which keeps them from forming a
  // row.
  for (int i = 0; i < hens; ++i)
    animal(c, lerp(x1 + 6, runX1 - 6, (i + 0.5) / hens), d * (0.55 - 0.12 * (i % 3)), Animal::Chicken, 7, i % 2);
  if (s >= 2) fence(c, runX0, -2, runX1, -2, Fence::Rail);
  animal(c, x0 + w * 0.6, -5, Animal::Chicken, 7, true);
}

void barn(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * (s >= 4 ? 0.5 : 0.62), d = 40 + s * 6, h = 30 + s * 5;
  pad(c, -W * 0.48, W * 0.48, -10, d + 10, Ground::Dirt);
  // Up to step 3 the barn is centred, from -0.31 W to 0.31 W. From step 4 it is 0.5 W wide and
  // ends at 0.14 W, leaving room for the lean-to, which reaches 0.34 W.
  const double x0 = -W * (s >= 4 ? 0.36 : 0.31), x1 = x0 + w;
  if (s >= 4) {
    // Drawn before the barn and begun 2 units inside it, so the barn covers the joint.
    Cottage lean;
    lean.x0 = x1 - 2, lean.x1 = x1 + W * 0.2, lean.z0 = 6, lean.z1 = d - 4, lean.h = h * 0.55, lean.wall = Wall::Boards;
    lean.color = pal::barnRed, lean.door = false, lean.windows = 1, lean.sideWindows = 1;
    lean.roof = {RoofShape::SideGable, 10, 3, RoofMat::Metal, hex(0x8C98A6)};
    cottage(c, lean);
  }
  Cottage m;
  m.x0 = x0, m.x1 = x1, m.z1 = d, m.h = h, m.wall = Wall::Boards, m.color = pal::barnRed, m.barn = true;
  m.doorW = w * 0.38, m.doorH = h * 0.62, m.doorColor = pal::barnRed, m.windows = s >= 2 ? 2 : 0;
  m.winW = 7, m.winH = 8, m.sideWindows = 2;
  m.roof = {RoofShape::FrontGable, h * 0.75, 4, RoofMat::Shingle, s >= 3 ? pal::roofSlate : pal::roofBrown};
  // These w and h belong to the wall and hide the outer ones; whatever lies above h is in the
  // gable. At step 1 the roof rises about 26 over a wall of 35, room enough for a hayloft door 10
  // high.
  m.extra = [s](cairo_t* cr, double w, double h) {
    // The hayloft door under the gable.
    const double lw = 10 + s, lh = 9 + s;
    cairo_rectangle(cr, w / 2 - lw / 2, h + 1, lw, lh);
    inked(cr, pal::white, 0.5);
    cairo_rectangle(cr, w / 2 - lw / 2 + 1.3, h + 2.3, lw - 2.6, lh - 2.6);
    fill(cr, s >= 3 ? hex(0xEBC55A) : pal::darkWood);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, w, h);
    stroke(cr, pal::white, 1.6);
  };
  const Block b = cottage(c, m);
  // The ridge of a front gable runs from front to back, so (x0 + x1) / 2 is on it at any depth.
  // The cupola stands halfway back, 3 units into the ridge; the vane stands at the front.
  if (s >= 5)
    cupola(c, (x0 + x1) / 2, d * 0.5, b.h + m.roof.rise - 3, 12, pal::roofSlate);
  else if (s >= 3)
    weathervane(c.cr(), Canvas::P((x0 + x1) / 2, b.h + m.roof.rise, 0), 12);
  if (s >= 2) hayBale(c, x0 - 2, -4, 10);
  if (s >= 3) hayBale(c, x0 + 8, -8, 9), barrel(c, x1 + 4, -3, 9);
  if (s >= 5) {
    fence(c, -W * 0.47, -10, x0 - 6, -10, Fence::Rail);
    cart(c, x1 + W * 0.08, -10, 16, hex(0xEBC55A));
  }
}

void windmill(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, r = W * 0.2 + s * 1.5, h = 60 + s * 14;
  pad(c, -W * 0.44, W * 0.44, -8, r * 2 + 10, s >= 3 ? Ground::Dirt : Ground::Grass);
  if (s >= 4) {
    Cottage store;
    store.x0 = r - 4, store.x1 = W * 0.42, store.z0 = 8, store.z1 = r * 2, store.h = 20, store.wall = Wall::Stone;
    store.color = pal::stone, store.doorAt = 0.6, store.windows = 1, store.doorColor = pal::doorBlue;
    store.roof = {RoofShape::SideGable, 12, 3, RoofMat::Tile, pal::roofTerra};
    cottage(c, store);
  }
  Round t;
  t.cx = 0, t.cz = r, t.r = r, t.h = h, t.taper = 0.72, t.wall = s >= 3 ? Wall::Stone : Wall::Planks;
  t.color = s >= 3 ? hex(0xE6DCCB) : pal::white;
  t.detail = [s](cairo_t* cr, double rr, double hh) {
    door(cr, 0, 9, 14, pal::doorBlue, true);
    window(cr, -rr * 0.1, hh * 0.45, 6, 8, {});
    if (s >= 2) window(cr, rr * 0.1, hh * 0.72, 5, 7, {});
  };
  tower(c, t);
  // The cap starts where the tower ends, with 3 units of overhang round its top radius. Using h as
  // the height counts on t.y0 staying 0.
  const double capY = h, capR = r * t.taper + 3;
  coneRoof(c, 0, r, capR, capY, 18 + s * 2, RoofMat::Shingle, s >= 5 ? pal::roofBlue : pal::roofRed);
  if (s >= 5) {
    // The 18 + s * 2 repeats the rise given to coneRoof; both have to change together or the pole
    // leaves the tip.
    const Pt tip = Canvas::P(0, capY + 18 + s * 2, r);
    cairo_move_to(c.cr(), tip.x, tip.y);
    cairo_line_to(c.cr(), tip.x, tip.y - 10);
    stroke(c.cr(), hex(0xE0E0E6), 1.2);
    k.idle(Idle::Pennant, {tip.x, tip.y - 10});
    fence(c, -W * 0.42, -6, -r - 4, -6, Fence::Picket);
  }
  // The sails turn about the hub on the cap's front.
  const Pt hub = Canvas::P(0, capY + 4, r - capR);
  disc(c.cr(), hub.x, hub.y, 3.2);
  inked(c.cr(), hex(0x5A4A3A), 0.6);
  // The last argument follows the tower's height: 74 / 123.2, about 0.6, at step 1 and 130 /
  // 123.2, about 1.06, at step 5.
  k.idle(Idle::Sails, hub, h / (56 * 2.2));
  if (s >= 4) sack(c, -r - 6, -4, 9), sack(c, -r + 2, -6, 8);
}

void orchard(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const int s = k.step;
  const double W = k.W * 0.86, d = W * 0.55;
  pad(c, -W / 2, W / 2, -4, d, Ground::Grass);
  if (s >= 3) fenceBack(c, -W / 2 + 2, W / 2 - 2, 0, d - 2, Fence::Rail);
  const int cols = 1 + s, rows = s >= 2 ? 2 : 1;
  for (int r = rows - 1; r >= 0; --r)
    for (int i = 0; i < cols; ++i) {
      // The test on cols keeps a single column from dividing by zero and puts it in the middle.
      // Rows run from back to front, and the back one is shifted 6 units so that its trees don't
      // line up with those before it.
      const double x = lerp(-W / 2 + 12, W / 2 - 12, cols > 1 ? double(i) / (cols - 1) : 0.5) + (r % 2) * 6;
      tree(c, x, d * (0.3 + 0.4 * r), 30 + s * 2, Tree::Apple, k.seed + r * 11 + i);
    }
  if (s >= 2) crate(c, W * 0.3, -1, 8, pal::lightWood);
  if (s >= 4) cart(c, -W * 0.28, 1, 16, hex(0xE8342E)), fence(c, -W / 2 + 2, -2, W / 2 - 2, -2, Fence::Rail);
}

void beehive(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -6, W * 0.5, Ground::Grass);
  if (s >= 3) {
    Cottage hut;
    hut.x0 = -W * 0.42, hut.x1 = -W * 0.08, hut.z0 = W * 0.22, hut.z1 = W * 0.46, hut.h = 18, hut.color = pal::yellow;
    hut.windows = 1, hut.doorAt = 0.35, hut.sideWindows = 0, hut.doorColor = pal::doorGreen;
    hut.roof = {RoofShape::FrontGable, 12, 3, RoofMat::Thatch, pal::thatch};
    cottage(c, hut);
  }
  const int hives = s == 1 ? 1 : 3;
  for (int i = 0; i < hives; ++i) {
    // Dividing by 2.0 spreads exactly three hives, at 0, 0.5 and 1 of the span; another number of
    // hives needs another divisor. The middle one stands 0.05 W further back.
    const double x = s == 1 ? 0 : lerp(-W * 0.18, W * 0.3, i / 2.0), z = W * (0.12 + 0.05 * (i % 2));
    Block b;
    b.x0 = x - 7, b.x1 = x + 7, b.z0 = z, b.z1 = z + 10, b.y0 = 3, b.h = 13, b.wall = Wall::Planks;
    b.color = i % 2 ? pal::yellow : pal::white, b.footing = false;
    b.front = [](cairo_t* cr, double w, double h) {
      for (double y : {h * 0.33, h * 0.66}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
      }
      stroke(cr, hex(0x8A6A3A), 0.8);
      cairo_rectangle(cr, w / 2 - 2.5, 0.5, 5, 1.6);
      fill(cr, hex(0x3A2A1A));
    };
    stilts(c, b.x0 + 1, b.x1 - 1, b.z0 + 1, b.z1 - 1, 3);
    house(c, b, {RoofShape::SideGable, 4, 1.5, RoofMat::Metal, hex(0xB0BAC4)});
    if (i == hives - 1) k.idle(Idle::Bee, Canvas::P(x, 18, z));
  }
  for (int i = 0; i < 2 + s; ++i)
    crop(c, lerp(-W * 0.4, W * 0.4, (i + 0.5) / (2 + s)), -2, Crop::Flower, 1.0, k.seed + i);
}

void greenhouse(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * 0.66, d = 30 + s * 6;
  pad(c, -W * 0.46, W * 0.46, -8, d + 8, s >= 3 ? Ground::Paving : Ground::Grass);
  Cottage g;
  g.x0 = -w / 2 - 6, g.x1 = w / 2 - 6, g.z1 = d, g.h = 20 + s * 3, g.wall = Wall::Glass, g.color = hex(0xBFE6F4);
  g.windows = 0, g.sideWindows = 0, g.doorColor = hex(0xFFFFFF), g.door = true, g.doorW = 9;
  // The seed is copied into the callback, which so needs no access to k later. The side wall takes
  // seed + 1 to get a seed of its own.
  g.extra = [seed = k.seed](cairo_t* cr, double w, double h) { glassPlants(cr, w, h, seed); };
  g.extraSide = [seed = k.seed](cairo_t* cr, double w, double h) { glassPlants(cr, w, h, seed + 1); };
  g.roof = {s >= 4 ? RoofShape::Hip : RoofShape::SideGable, 12.0 + s * 2, 2, RoofMat::Glass, hex(0xD8F2FC)};
  const Block b = cottage(c, g);
  if (s >= 4) {
    // A domed glass lantern on the ridge.
    Round lantern;
    lantern.cx = -6, lantern.cz = d / 2, lantern.r = 9, lantern.y0 = b.h + 6, lantern.h = 8, lantern.wall = Wall::Glass;
    lantern.color = hex(0xBFE6F4);
    tower(c, lantern);
    domeRoof(c, -6, d / 2, 9, b.h + 14, 8, hex(0xCFEFFA));
  }
  if (s >= 2) flowerPot(c, g.x0 - 4, -4, 8, hex(0xFF5A7A)), flowerPot(c, g.x1 + 3, -4, 7, hex(0xFFD23A));
  // The comma joins bed and crop into one statement, so both depend on the condition. The crop's
  // area lies about 2 units inside the bed's edges.
  if (s >= 3)
    raisedBed(c, g.x1 + 6, W * 0.44, 6, d * 0.7),
        field(c, g.x1 + 8, W * 0.42, 8, d * 0.7 - 2, Crop::Herb, 7, 6, 0.9, k.seed);
}

void silo(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, r = 15 + s * 1.5;
  pad(c, -W * 0.46, W * 0.46, -6, r * 2 + 8, Ground::Gravel);
  const int n = s >= 3 ? s - 1 : 1;
  for (int i = n - 1; i >= 0; --i) {
    const double x = n == 1 ? 0 : lerp(-W * 0.26, W * 0.22, double(i) / (n - 1)) - (i % 2) * 4;
    // Silos get lower and thinner from left to right: at step 5 the four are 102, 96, 90 and 84
    // high. The loop counts down, so each is drawn over its right-hand neighbour, and odd ones
    // stand 10 units further back.
    const double h = (s == 1 ? 46 : 62 + s * 8) - i * 6, z = r + (i % 2) * 10;
    Round t;
    t.cx = x, t.cz = z, t.r = r - i * 1.5, t.h = h, t.wall = s == 1 ? Wall::Planks : Wall::Metal;
    t.color = s == 1 ? pal::lightWood : (i % 2 ? hex(0xD8DEE4) : hex(0xC8D2DC));
    t.detail = [](cairo_t* cr, double rr, double hh) {
      for (double y = 10; y < hh; y += 12) {
        cairo_move_to(cr, -rr, y);
        cairo_curve_to(cr, -rr * 0.5, y - rr * 0.3, rr * 0.5, y - rr * 0.3, rr, y);
      }
      stroke(cr, hex(0x7A8490, 0.7), 0.8);
      for (double y = 3; y < hh - 2; y += 3) {
        cairo_move_to(cr, rr * 0.45, y);
        cairo_line_to(cr, rr * 0.65, y);
      }
      cairo_move_to(cr, rr * 0.45, 2);
      cairo_line_to(cr, rr * 0.45, hh);
      cairo_move_to(cr, rr * 0.65, 2);
      cairo_line_to(cr, rr * 0.65, hh);
      stroke(cr, hex(0x4A4A52), 0.7);
    };
    tower(c, t);
    if (s == 1)
      coneRoof(c, x, z, t.r + 2, h, 14, RoofMat::Shingle, pal::roofRed);
    else
      domeRoof(c, x, z, t.r + 1, h, 12, s >= 4 && i == 0 ? pal::roofRed : hex(0xAEB8C2));
  }
  if (s >= 2) sack(c, W * 0.3, -2, 9), sack(c, W * 0.38, 2, 8);
}

}  // namespace

// The recipes above are local to this file, so this table is how the rest of the program reaches
// them; a new recipe needs its row here.
std::vector<Kind> kindsBarns() {
  return {
      {5, 90, 190, 1.0, coop},     {6, 140, 280, 1.0, barn},   {7, 100, 200, 2.2, windmill},
      {8, 130, 230, 0.8, orchard}, {9, 70, 140, 1.0, beehive}, {10, 110, 220, 1.0, greenhouse},
      {13, 70, 150, 2.4, silo},
  };
}

}  // namespace artgen::farm

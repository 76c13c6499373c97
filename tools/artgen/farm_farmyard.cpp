// The farmyard: garden, farmhouse, shed, well, coop, barn, windmill, orchard, hives, greenhouse.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// Paints the garden, farmhouse, tool shed and well, each growing with k.step. Mostly, higher steps
// add parts through "s >= n" tests, while some sizes, colours and roofs are switched or scaled.
// Within a recipe the painting order decides what covers what, so side buildings come before the
// main house and small props come last. Cottages are filled in as structs and passed to cottage(),
// whose returned Block serves to place chimneys and the weathervane. kindsFarmyard() lists the
// four recipes for callers.
void garden(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const int s = k.step;
  const double w = k.W * 0.82, d = w * 0.62, x0 = -w / 2, x1 = w / 2;
  pad(c, x0 - 6, x1 + 6, -6, d + 6, s >= 4 ? Ground::Dirt : Ground::Grass);
  if (s >= 5) {
    // The walled kitchen garden: a brick wall behind, a greenhouse in the back corner.
    fence(c, x0, d, x1, d, Fence::Stone);
    fence(c, x0, d, x0, 0, Fence::Stone);
    Cottage g;
    g.x0 = x1 - w * 0.36, g.x1 = x1 - 4, g.z0 = d * 0.62, g.z1 = d - 3, g.h = 20, g.wall = Wall::Glass;
    g.color = hex(0xBFE6F4), g.door = true, g.doorColor = hex(0xFFFFFF), g.windows = 0, g.sideWindows = 0;
    g.roof = {RoofShape::SideGable, 12, 2, RoofMat::Glass, hex(0xD8F2FC)};
    cottage(c, g);
  } else if (s >= 3) {
    fence(c, x0, d, x1, d, Fence::Picket);
  }
  // Step 1 gives 2 beds, step 2 gives 3, and from step 3 on there are 4. The cap also keeps
  // crops[i] inside its four entries.
  const int beds = std::min(s + 1, 4);
  // Up to two beds share one row; more use two columns. At step 5 the beds keep to 0.56 w to clear
  // the greenhouse: with w = 100 they end 61 from the left edge and the greenhouse starts at 64.
  const double bw = (s >= 5 ? w * 0.56 : w - 10) / (beds > 2 ? 2 : beds);
  const Crop crops[4] = {Crop::Cabbage, Crop::Carrot, Crop::Lettuce, Crop::Tomato};
  // Counting down paints the back row first, since beds 2 and 3 have row 1, which lies deeper. At
  // step 2, bed 2 stands alone at the back left.
  for (int i = beds - 1; i >= 0; --i) {
    const int col = beds > 2 ? i % 2 : i, row = beds > 2 ? i / 2 : 0;
    const double bx0 = x0 + 5 + col * bw, bz0 = 4 + row * (d * 0.45);
    const double bz1 = bz0 + (beds > 2 ? d * 0.36 : d * 0.6);
    raisedBed(c, bx0 + 2, bx0 + bw - 2, bz0, bz1);
    // Adding i to the seed gives each bed its own seed, so the beds need not share one plant
    // pattern.
    field(c, bx0 + 3, bx0 + bw - 3, bz0 + 2, bz1 - 2, crops[i], 7, 6, 1.0, k.seed + i);
  }
  if (s >= 2) bucket(c, x1 - 4, 3, 6);
  if (s >= 3) scarecrow(c, x1 - 10, d * 0.5, 26);
  if (s >= 4) fence(c, x0, 0, -8, 0, Fence::Picket), fence(c, 8, 0, x1, 0, Fence::Picket);
  if (s >= 5) flowerPot(c, -12, -2, 7, hex(0xFF6A8A)), flowerPot(c, 12, -2, 7, hex(0xFFD23A));
}

void farmhouse(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  // The main part narrows at step 4 to make room for the wing. With W = 100 it then spans -37 to
  // 25, and the wing starts at 23. Wall height is 28, then 30, and stays at 42 from step 3.
  const double w = k.W * (s >= 4 ? 0.5 : 0.66), d = 34 + s * 4, h = s >= 3 ? 42 : 26 + s * 2;
  pad(c, -k.W * 0.48, k.W * 0.5, -10, d + 10, Ground::Grass);
  if (s >= 4) {
    Cottage wing;
    // The wing begins 2 units inside the main house, which is painted afterwards and hides the
    // joint.
    wing.x0 = w / 2 - 2, wing.x1 = w / 2 + k.W * 0.3, wing.z0 = 6, wing.z1 = d - 4, wing.h = 26;
    wing.color = pal::yellow, wing.doorAt = 0.6, wing.windows = 1, wing.win.flowerBox = true;
    wing.roof = {RoofShape::SideGable, 16, 3, RoofMat::Shingle, pal::roofRed};
    const Block wb = cottage(c, wing);
    if (s >= 5) k.idle(Idle::Smoke, chimney(c, wb, wing.roof, wing.x1 - 10, (wing.z0 + wing.z1) / 2 + 4, 8));
  }
  Cottage m;
  m.x0 = -w / 2 - (s >= 4 ? k.W * 0.12 : 0), m.x1 = w / 2, m.z1 = d, m.h = h;
  m.color = s >= 3 ? pal::white : pal::cream, m.windows = s >= 2 ? 2 : 1;
  m.win.shutters = s >= 3, m.win.flowerBox = s >= 2, m.doorColor = pal::doorRed, m.doorH = 17;
  m.roof = {s >= 3 ? RoofShape::Hip : RoofShape::SideGable, 16.0 + s * 3, 4, RoofMat::Shingle, pal::roofRed};
  const Block b = cottage(c, m);
  // chimney() needs the Block returned by cottage() and the same roof style, so it can only follow
  // the cottage. Its result is used directly as the smoke point.
  k.idle(Idle::Smoke, chimney(c, b, m.roof, m.x0 + 10, d * 0.5 + 4, 9));
  if (s >= 2) porch(c, -11, 11, 0, 20, 9, pal::roofRed);
  if (s >= 2) bench(c, m.x0 + 10, -5, 14);
  if (s >= 3) flowerPot(c, 12, -4, 6, hex(0xFF5A7A));
  if (s >= 4) {
    fence(c, -k.W * 0.46, -8, -12, -8, Fence::Picket);
    fence(c, 12, -8, k.W * 0.44, -8, Fence::Picket);
  }
  if (s >= 5) bush(c, -k.W * 0.42, 4, 7, pal::green), bush(c, k.W * 0.44, 2, 6, pal::green);
}

void toolShed(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double w = k.W * 0.58, d = 28 + s * 6;
  pad(c, -k.W * 0.46, k.W * 0.46, -8, d + 8, Ground::Dirt);
  if (s >= 3) {
    Cottage lean;
    // As with the farmhouse wing, the lean-to is tucked 2 units behind the main wall and must be
    // painted before it.
    lean.x0 = w / 2 - 2, lean.x1 = w / 2 + 24, lean.z0 = 4, lean.z1 = d - 6, lean.h = 16, lean.wall = Wall::Boards;
    lean.color = pal::lightWood, lean.door = false, lean.windows = 0, lean.sideWindows = 0;
    lean.roof = {RoofShape::SideGable, 8, 3, RoofMat::Metal, hex(0x8A9AAA)};
    cottage(c, lean);
  }
  Cottage m;
  m.x0 = -w / 2, m.x1 = w / 2, m.z1 = d, m.h = 22 + s * 5, m.wall = Wall::Boards;
  m.color = s >= 4 ? pal::barnRed : pal::wood, m.barn = s >= 2, m.doorW = s >= 2 ? 16 : 10, m.doorH = 16 + s;
  m.doorColor = s >= 4 ? pal::barnRed : pal::lightWood, m.windows = s >= 2 ? 1 : 0, m.doorAt = s >= 2 ? 0.4 : 0.5;
  m.roof = {RoofShape::FrontGable, 14.0 + s * 4, 3, s >= 4 ? RoofMat::Shingle : RoofMat::Shingle,
            s >= 4 ? pal::roofSlate : pal::roofBrown};
  if (s >= 4)
    m.extra = [](cairo_t* cr, double w, double h) {
      // The rectangle starts 2 above the wall height h, which places this hatch in the front gable
      // and not on the wall.
      cairo_rectangle(cr, w / 2 - 5, h + 2, 10, 9);
      inked(cr, pal::darkWood, 0.5);
    };
  const Block b = cottage(c, m);
  // The vane stands at wall height plus roof rise, at the front end of the gable. The rise is 30
  // at step 4, so a new roof formula moves the vane too.
  if (s >= 4) weathervane(c.cr(), Canvas::P(0, b.h + m.roof.rise, 0), 12);
  // Tools by the wall.
  const Pt g = Canvas::P(m.x1 - 5, 0, -2);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(c.cr(), g.x - i * 4, g.y);
    cairo_line_to(c.cr(), g.x - i * 4 + 2, g.y - 18);
    stroke(c.cr(), pal::darkWood, 1.2);
  }
  if (s >= 2) crate(c, m.x0 - 2, -4, 8);
  if (s >= 3) barrel(c, m.x0 + 8, -6, 9), sack(c, w / 2 + 14, -4, 8);
}

void well(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double r = k.W * 0.22;
  if (s >= 3)
    pad(c, -k.W * 0.45, k.W * 0.45, -k.W * 0.1, k.W * 0.55, Ground::Paving, 12);
  else
    pad(c, -r * 1.6, r * 1.6, -r * 0.4, r * 2.2, Ground::Grass);
  // A centre depth equal to the radius makes the ring's front edge touch depth 0.
  const double cz = r;
  Round ring;
  ring.cx = 0, ring.cz = cz, ring.r = r, ring.h = 12, ring.wall = Wall::Stone, ring.color = pal::stone;
  tower(c, ring);
  const Pt top = Canvas::P(0, 12, cz);
  ellipse(c.cr(), top.x, top.y, r - 2, (r - 2) * kKZ);
  fill(c.cr(), hex(0x2A4A6A));
  ellipse(c.cr(), top.x, top.y, r, r * kKZ);
  stroke(c.cr(), hex(0x8C8478), 2.2);
  const double postH = 30 + s * 2;
  for (int side : {-1, 1}) {
    // The posts start at height 10, below the ring's top at 12, so they appear to grow out of the
    // stone. They end at 32 at step 1, with the crossbar 6 lower.
    const Pt a = Canvas::P(side * (r - 1), 10, cz), b = Canvas::P(side * (r - 1), postH, cz);
    pole(c.cr(), a, b, pal::darkWood, 2.4);
  }
  const Pt hl = Canvas::P(-r, postH - 6, cz), hr = Canvas::P(r, postH - 6, cz);
  cairo_move_to(c.cr(), hl.x, hl.y);
  cairo_line_to(c.cr(), hr.x, hr.y);
  stroke(c.cr(), pal::darkWood, 2);
  const Pt mid = Canvas::P(0, postH - 6, cz);
  cairo_move_to(c.cr(), mid.x, mid.y);
  cairo_line_to(c.cr(), mid.x, mid.y + 10);
  stroke(c.cr(), hex(0xD8C08A), 0.6);
  roundedRect(c.cr(), mid.x - 3, mid.y + 10, 6, 5, 1);
  inked(c.cr(), hex(0xA8B4C0), 0.5);
  if (s >= 2) {
    Block b;
    // house() takes a Block, but here only a roof is wanted, so the walls get a height of just
    // 0.1. The base sits at postH, resting the roof on the posts, and the footing is off because
    // nothing touches the ground.
    b.x0 = -r - 2, b.x1 = r + 2, b.z0 = cz - r * 0.5, b.z1 = cz + r * 0.5, b.y0 = postH, b.h = 0.1;
    RoofStyle roof{RoofShape::FrontGable, 12, 3, RoofMat::Shingle, s >= 3 ? pal::roofBlue : pal::roofRed};
    b.footing = false;
    house(c, b, roof);
  }
  if (s >= 3) {
    bucket(c, r + 8, 2, 7);
    flowerPot(c, -r - 8, 4, 8, hex(0xFF6A8A));
    bush(c, r + 14, cz + 8, 6, pal::green, &pal::pink);
  }
}

}  // namespace

// Makes the recipes above reachable from outside, as they are local to this source. The last field
// is the function that paints the row.
std::vector<Kind> kindsFarmyard() {
  return {
      {1, 110, 230, 1.0, garden},
      {2, 110, 245, 1.2, farmhouse},
      {3, 90, 190, 1.3, toolShed},
      {4, 90, 140, 1.4, well},
  };
}

}  // namespace artgen::farm

// Fields, groves and the other flat ground objects.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// A planted field: rows of one crop on its ground, fenced from the second form, a hut or a
// cart and a sign board on the grandest.
struct Planting {
  // The recipes below fill this struct by position, so reordering the members changes what every
  // row means, and two swapped doubles would still compile.
  Crop crop;
  double dx, dz, scale;
  Ground ground = Ground::Soil;
  Fence fence = Fence::Rail;
  // Shows only at stage 3, the one stage that builds a hut.
  Rgba hut = pal::wood;
};

void signPost(Canvas& c, double x, double z, const Rgba& board, const Rgba& mark) {
  const Pt g = Canvas::P(x, 0, z);
  // The pole is the same line drawn twice, ink 3 wide and then wood 1.8 wide, which leaves 0.6 of
  // ink on either side.
  c.blobShadow(x, z, 3, 12);
  cairo_move_to(c.cr(), g.x, g.y);
  cairo_line_to(c.cr(), g.x, g.y - 13);
  stroke(c.cr(), kInk, 3);
  cairo_move_to(c.cr(), g.x, g.y);
  cairo_line_to(c.cr(), g.x, g.y - 13);
  stroke(c.cr(), pal::darkWood, 1.8);
  signBoard(c.cr(), g.x, g.y - 15, 14, 7, board, mark);
}

// Shared painter for all crops. Later shapes cover earlier ones, so it works from the back:
// ground, back fence, soil, hut, crop, then the cart or crate, and last the front fence and the
// sign.
void cropField(Ctx& k, const Planting& f) {
  Canvas& c = k.c;
  k.flat = true;
  // A t() of 0, 0.5 and 1 gives 1, 2 and 3. An object with a single form counts as 2, so it gets
  // the fence and crate but no hut. With more forms the value can fall between: 0.25 gives 1.5,
  // still unfenced.
  const double stage = k.steps == 1 ? 2 : 1 + k.t() * 2;  // 1, 2 or 3
  const double W = k.W * 0.9, d = W * 0.56, x0 = -W / 2, x1 = W / 2;
  pad(c, x0 - 4, x1 + 4, -6, d + 4, Ground::Grass);
  if (stage >= 2) fenceBack(c, x0, x1, 0, d, f.fence);
  // Stage 3 gives up the right 24% of the plot to the hut and cart. With W at 100 the soil ends at
  // 26 instead of 47.
  const double fx1 = stage >= 3 ? x1 - W * 0.24 : x1 - 3;
  patch(c, x0 + 4, fx1, 4, d - 4, f.ground, 6);
  if (stage >= 3) {
    Cottage hut;
    // The hut takes the far part of the freed strip, from 0.45 of the depth back, and leaves the
    // front for the cart at 0.22.
    hut.x0 = fx1 + 6, hut.x1 = x1 - 3, hut.z0 = d * 0.45, hut.z1 = d - 4, hut.h = 16, hut.wall = Wall::Boards;
    hut.color = f.hut, hut.windows = 0, hut.sideWindows = 0, hut.doorW = 8, hut.doorH = 12;
    hut.roof = {RoofShape::FrontGable, 10, 2.5, RoofMat::Shingle, pal::roofRed};
    cottage(c, hut);
  }
  // Kept 2 units inside the soil patch on all four sides, so the two sets of bounds have to move
  // together.
  field(c, x0 + 6, fx1 - 2, 6, d - 6, f.crop, f.dx, f.dz, f.scale, k.seed);
  if (stage >= 3)
    cart(c, fx1 + W * 0.12, d * 0.22, 14, hex(0xEBC55A));
  else if (stage >= 2)
    crate(c, x1 - 8, 3, 8, pal::lightWood);
  // Drawn after the crop so the near fence stands in front of it; the sign follows because it is
  // nearer still, at z -3.
  if (stage >= 2) fence(c, x0, 0, x1, 0, f.fence);
  if (stage >= 3) signPost(c, x0 + 8, -3, pal::lightWood, pal::green);
}

void vineyard(Ctx& k) { cropField(k, {Crop::Grape, 8, 10, 1.1, Ground::Dirt, Fence::Rail, pal::wood}); }
void pumpkins(Ctx& k) { cropField(k, {Crop::Pumpkin, 13, 11, 1.0, Ground::Soil, Fence::Rail, pal::lightWood}); }
void sunflowers(Ctx& k) { cropField(k, {Crop::Sunflower, 9, 9, 0.95, Ground::Soil, Fence::Picket, pal::yellow}); }
void wheat(Ctx& k) { cropField(k, {Crop::Wheat, 7.5, 7.5, 1.0, Ground::Soil, Fence::Rail, pal::wood}); }
void corn(Ctx& k) { cropField(k, {Crop::Corn, 9, 9, 0.9, Ground::Soil, Fence::Rail, pal::barnRed}); }
void strawberries(Ctx& k) { cropField(k, {Crop::Strawberry, 10, 8, 1.0, Ground::Soil, Fence::Picket, pal::pink}); }
void herbs(Ctx& k) { cropField(k, {Crop::Herb, 9, 8, 1.0, Ground::Soil, Fence::Picket, pal::mint}); }
void rice(Ctx& k) { cropField(k, {Crop::Rice, 8, 8, 0.9, Ground::Soil, Fence::Stone, pal::lightWood}); }
void tea(Ctx& k) { cropField(k, {Crop::Tea, 9, 9, 1.15, Ground::Soil, Fence::Hedge, pal::cream}); }
void cotton(Ctx& k) { cropField(k, {Crop::Cotton, 9, 8, 1.0, Ground::Soil, Fence::Rail, pal::white}); }
void lavender(Ctx& k) { cropField(k, {Crop::Lavender, 9, 8, 1.0, Ground::Soil, Fence::Stone, pal::lilac}); }
void mushrooms(Ctx& k) { cropField(k, {Crop::Mushroom, 10, 9, 1.0, Ground::Dirt, Fence::Rail, pal::darkWood}); }

// Reads neither the step nor t(), so only the width and the seed can alter the picture.
void flowerBed(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W * 0.9, d = W * 0.5;
  pad(c, -W / 2, W / 2, -4, d, Ground::Grass);
  raisedBed(c, -W / 2 + 6, W / 2 - 6, 4, d - 4, pal::stone);
  field(c, -W / 2 + 9, W / 2 - 9, 6, d - 6, Crop::Flower, 8, 6, 1.0, k.seed);
  bench(c, 0, -6, 18);
}

void grove(Ctx& k, Tree kind) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W * 0.9, d = W * 0.55;
  pad(c, -W / 2, W / 2, -4, d, Ground::Grass);
  if (k.step >= 2) fenceBack(c, -W / 2 + 2, W / 2 - 2, 0, d - 2, kind == Tree::Olive ? Fence::Stone : Fence::Rail);
  // The tree spacing divides by cols - 1, so there must be at least 2 columns.
  const int cols = k.step >= 2 ? 4 : 3;
  // The far row goes first so near trees overlap it, and it is shifted 8 to the right. Seeds run
  // from 0 to 3 and 7 to 10 above k.seed; more than 7 columns would make the rows share seeds.
  for (int r = 1; r >= 0; --r)
    for (int i = 0; i < cols; ++i)
      tree(c, lerp(-W / 2 + 14, W / 2 - 14, double(i) / (cols - 1)) + r * 8, d * (0.3 + 0.38 * r), 34, kind,
           k.seed + r * 7 + i);
  if (k.step >= 2) {
    crate(c, W * 0.36, -1, 8, pal::lightWood);
    if (kind == Tree::Maple)
      bucket(c, -W * 0.35, 0, 6);
    else
      sack(c, -W * 0.36, 0, 8);
  }
}

void olives(Ctx& k) { grove(k, Tree::Olive); }
void maples(Ctx& k) { grove(k, Tree::Maple); }
void nuts(Ctx& k) { grove(k, Tree::Nut); }

void hedgeMaze(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W * 0.9, d = W * 0.6, x0 = -W / 2 + 4, x1 = W / 2 - 4;
  pad(c, -W / 2, W / 2, -4, d + 4, Ground::Dirt);
  // A fixed little maze, drawn far walls first.
  const double z1 = d - 2;
  fence(c, x0, z1, x1, z1, Fence::Hedge);
  fence(c, x0, z1, x0, 0, Fence::Hedge);
  fence(c, x1, z1, x1, 0, Fence::Hedge);
  fence(c, x0 + W * 0.2, z1 * 0.72, x1 - W * 0.15, z1 * 0.72, Fence::Hedge);
  fence(c, x0 + W * 0.2, z1 * 0.72, x0 + W * 0.2, z1 * 0.35, Fence::Hedge);
  fence(c, x1 - W * 0.32, z1 * 0.5, x1, z1 * 0.5, Fence::Hedge);
  fence(c, x0, z1 * 0.3, x0 + W * 0.35, z1 * 0.3, Fence::Hedge);
  Round top;
  top.cx = W * 0.02, top.cz = z1 * 0.5, top.r = 4, top.h = 10, top.wall = Wall::Stone, top.color = pal::white;
  tower(c, top);
  // Sits 4 above the tower's height of 10 and repeats its x and z, so moving the tower means
  // changing this too.
  k.idle(Idle::Sparkle, Canvas::P(W * 0.02, 14, z1 * 0.5));
  // The near wall comes in two parts, leaving an entrance 16 wide between -8 and 8, and is drawn
  // after the tower behind it.
  fence(c, x0, 0, -8, 0, Fence::Hedge);
  fence(c, 8, 0, x1, 0, Fence::Hedge);
}

void compost(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -4, W * 0.42, Ground::Dirt);
  for (int i = 0; i < 2; ++i) {
    // The bins run from -0.38 to -0.04 and from 0.02 to 0.36 of W, a gap of 0.06 W.
    const double x0 = -W * 0.38 + i * W * 0.4;
    fenceBack(c, x0, x0 + W * 0.34, 4, W * 0.34, Fence::Rail);
    const Pt m = Canvas::P(x0 + W * 0.17, 0, W * 0.2);
    cairo_move_to(c.cr(), m.x - W * 0.15, m.y + 3);
    // The control points lie 14 above m, but the curve itself peaks at about 9.75. Widths follow W
    // while heights stay fixed.
    cairo_curve_to(c.cr(), m.x - W * 0.12, m.y - 14, m.x + W * 0.1, m.y - 14, m.x + W * 0.16, m.y + 3);
    cairo_close_path(c.cr());
    inked(c.cr(), i ? hex(0x6A4A2A) : hex(0x7A5A32), 0.8);
    // The scraps spread evenly from -0.1 W to 0.1 W and cycle through heights of 4, 6.5 and 9.
    for (int j = 0; j < 6; ++j) {
      disc(c.cr(), m.x - W * 0.1 + j * W * 0.04, m.y - 4 - (j % 3) * 2.5, 1.4);
      fill(c.cr(), j % 2 ? hex(0x8CC850) : hex(0xE8A040));
    }
    // Closes the bin only after its heap is painted, so the heap appears to lie between the two
    // fences.
    fence(c, x0, 4, x0 + W * 0.34, 4, Fence::Rail);
  }
  const Pt fork = Canvas::P(W * 0.4, 0, 2);
  cairo_move_to(c.cr(), fork.x, fork.y);
  cairo_line_to(c.cr(), fork.x - 3, fork.y - 20);
  stroke(c.cr(), pal::darkWood, 1.2);
  bucket(c, -W * 0.42, -2, 6);
}

void fishPond(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W, rx = W * 0.36, rz = rx * 0.6;
  pad(c, -W * 0.47, W * 0.47, -4, rz * 2 + 8, Ground::Grass, 16);
  pond(c, 0, rz + 2, rx, rz, true, k.seed, hex(0x3FA8DC));
  const Pt mid = Canvas::P(0, 0, rz + 2);
  for (int i = 0; i < 4; ++i) {
    // The fish sit at -0.525, -0.175, 0.175 and 0.525 of rx from the middle, alternately 3 below
    // and 3 above it on screen.
    const double fx = mid.x + (i - 1.5) * rx * 0.35, fy = mid.y + (i % 2 ? -3 : 3);
    ellipse(c.cr(), fx, fy, 3, 1.3);
    fill(c.cr(), hex(0xFF8A3A, 0.85));
    // The tail starts at the body's right tip, so all the fish face left.
    cairo_move_to(c.cr(), fx + 3, fy);
    cairo_line_to(c.cr(), fx + 5, fy - 1.3);
    cairo_line_to(c.cr(), fx + 5, fy + 1.3);
    cairo_close_path(c.cr());
    fill(c.cr(), hex(0xFF8A3A, 0.85));
  }
  if (k.step >= 2) {
    Cottage hut;
    hut.x0 = rx * 0.55, hut.x1 = W * 0.46, hut.z0 = rz * 1.6, hut.z1 = rz * 2.3, hut.h = 15, hut.wall = Wall::Boards;
    hut.color = pal::lightWood, hut.windows = 0, hut.sideWindows = 0, hut.doorW = 7, hut.doorH = 11;
    hut.roof = {RoofShape::SideGable, 9, 2.5, RoofMat::Shingle, pal::roofBlue};
    cottage(c, hut);
    bucket(c, -rx - 2, 2, 6), crate(c, rx * 0.9, 1, 8, pal::lightWood);
  }
}

}  // namespace

// The recipes are private to this file and are reached through this table. Each entry takes just a
// Ctx, which is why cropField and grove, with their extra argument, need the one-line wrappers.
std::vector<Kind> kindsFields() {
  return {
      {15, 130, 210, 0.7, vineyard},  {20, 120, 200, 0.6, pumpkins},  {21, 120, 200, 0.7, sunflowers},
      {22, 130, 210, 0.6, wheat},     {23, 130, 210, 0.7, corn},      {24, 110, 190, 0.6, strawberries},
      {25, 110, 180, 0.6, herbs},     {26, 110, 110, 0.6, flowerBed}, {82, 140, 200, 0.6, rice},
      {83, 140, 200, 0.6, tea},       {84, 140, 200, 0.6, cotton},    {85, 140, 200, 0.6, lavender},
      {86, 150, 210, 0.8, olives},    {87, 150, 210, 0.8, maples},    {88, 150, 210, 0.8, nuts},
      {63, 180, 180, 0.6, hedgeMaze}, {91, 100, 100, 0.6, compost},   {81, 120, 190, 0.6, mushrooms},
      {89, 140, 210, 0.6, fishPond},
  };
}

}  // namespace artgen::farm

// The construction sites shown while an object is being built, and the sign board.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// Fixes pole's last argument at 1.3, so the struts drawn below differ only in their ends, colour
// and width.
void beam(cairo_t* cr, Pt a, Pt b, const Rgba& col, double w) { pole(cr, a, b, col, w, 1.3); }

// Takes a plot position (x across, y up, z into the depth) to a point on the page. Numbers added
// to the returned point shift it in page units, where y grows downwards.
const auto P = Canvas::P;

// The plot roped off with little flags and its stone footing.
void plot(Canvas& c, double W, double d) {
  patch(c, -W / 2, W / 2, -4, d, Ground::Dirt, 10);
  // The footing is 5 high, which is why the half-built walls of the scaffold and the crane start
  // at y0 = 5 and keep inside its x range.
  Block f;
  f.x0 = -W * 0.3, f.x1 = W * 0.26, f.z0 = d * 0.25, f.z1 = d * 0.8, f.h = 5, f.wall = Wall::Stone,
  f.color = pal::stone;
  f.footing = false;
  house(c, f, {RoofShape::Flat, 0, 0.5, RoofMat::Slate, hex(0xB8B0A2)});
}

void ropeFlags(Canvas& c, double x0, double x1, double z) {
  for (double x : {x0, x1}) beam(c.cr(), P(x, 0, z), P(x, 9, z), pal::darkWood, 1.3);
  const Pt a = P(x0, 8, z), b = P(x1, 8, z);
  cairo_move_to(c.cr(), a.x, a.y);
  cairo_curve_to(c.cr(), a.x + (b.x - a.x) * 0.3, a.y + 3, a.x + (b.x - a.x) * 0.7, b.y + 3, b.x, b.y);
  stroke(c.cr(), hex(0xE8D8B0), 0.7);
  for (int i = 1; i < 8; ++i) {
    // Seven flags at eighths of the way, none on a post. Control points 3 lower make the rope dip
    // 3 * 0.75 = 2.25 at its middle, and the sine with 2.2 follows that closely, so the flags hang
    // from the rope.
    const double t = i / 8.0, x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t + std::sin(t * M_PI) * 2.2;
    cairo_move_to(c.cr(), x - 2, y);
    cairo_line_to(c.cr(), x + 2, y);
    cairo_line_to(c.cr(), x, y + 4);
    cairo_close_path(c.cr());
    inked(c.cr(), i % 2 ? hex(0xF4C542) : hex(0xE8443A), 0.3);
  }
}

void planks(Canvas& c, double x, double z, double n) {
  // Layer i starts at i * 2.2, the top of the one beneath, and is pushed 1.2 to the right: three
  // layers lie at 0, 2.2 and 4.4. They go bottom first because later drawing covers earlier.
  for (int i = 0; i < n; ++i) {
    Block b;
    b.x0 = x - 16 + i * 1.2, b.x1 = x + 16 + i * 1.2, b.z0 = z, b.z1 = z + 6, b.y0 = i * 2.2, b.h = 2.2;
    b.wall = Wall::Planks, b.color = i % 2 ? pal::lightWood : hex(0xE8B880), b.footing = false;
    house(c, b, {RoofShape::Flat, 0, 0, RoofMat::Shingle, lighter(b.color, 0.1)});
  }
}

Canvas::Result scaffold() {
  const double W = 170, d = 70;
  Canvas c(W * 0.6, W * 0.7, 140, 24, 11);
  plot(c, W, d);
  // A scaffold round the half-built walls: posts, ledgers, braces and boards.
  Block wall;
  wall.x0 = -W * 0.26, wall.x1 = W * 0.22, wall.z0 = d * 0.32, wall.z1 = d * 0.74, wall.y0 = 5, wall.h = 26;
  wall.wall = Wall::Planks, wall.color = hex(0xEAD8B8), wall.footing = false;
  walls(c, wall);
  const double x0 = -W * 0.34, x1 = W * 0.3, z = d * 0.22, h = 56;
  // The far row at d * 0.84 comes first so the near row paints over it. The extra 0.1 lets the
  // fourth post through when adding up thirds lands a hair past x1.
  for (double zz : {d * 0.84, z})
    for (double x = x0; x <= x1 + 0.1; x += (x1 - x0) / 3) beam(c.cr(), P(x, 0, zz), P(x, h, zz), pal::darkWood, 1.6);
  for (double y : {20.0, 40.0}) {
    beam(c.cr(), P(x0, y, z), P(x1, y, z), pal::wood, 1.4);
    // Two faces are enough for a board: the surface from z - 5 to z + 1 and its front edge, 1.8
    // thick.
    std::vector<Face> board = {
        {{P(x0, y, z - 5), P(x1, y, z - 5), P(x1, y, z + 1), P(x0, y, z + 1)}, {}, pal::lightWood, nullptr},
        {{P(x0, y, z - 5), P(x1, y, z - 5), P(x1, y - 1.8, z - 5), P(x0, y - 1.8, z - 5)}, {}, pal::wood, nullptr}};
    drawSolid(c.cr(), board);
  }
  // Each brace climbs from the foot of one post to the next post at height 20, where the lower
  // ledger runs.
  for (int i = 0; i < 3; ++i) {
    const double xa = x0 + (x1 - x0) * i / 3, xb = x0 + (x1 - x0) * (i + 1) / 3;
    beam(c.cr(), P(xa, 0, z), P(xb, 20, z), pal::wood, 1.1);
  }
  planks(c, W * 0.2, -2, 3);
  bucket(c, -W * 0.38, 2, 7);
  sack(c, -W * 0.28, -3, 9);
  ropeFlags(c, -W * 0.47, -W * 0.05, -3);
  return c.finish();
}

Canvas::Result crates() {
  const double W = 160, d = 64;
  Canvas c(W * 0.6, W * 0.7, 110, 24, 12);
  plot(c, W, d);
  crate(c, -W * 0.2, d * 0.5, 14, pal::lightWood);
  crate(c, -W * 0.06, d * 0.52, 12, pal::wood);
  // One crate sits on the others.
  Block top;
  top.x0 = -W * 0.2, top.x1 = -W * 0.08, top.z0 = d * 0.45, top.z1 = d * 0.57, top.y0 = 12, top.h = 11;
  top.wall = Wall::Boards, top.color = hex(0xD8A060), top.footing = false;
  house(c, top, {RoofShape::Flat, 0, 0, RoofMat::Shingle, hex(0xE8B878)});
  for (int i = 0; i < 3; ++i) sack(c, W * 0.1 + i * 10, d * 0.42 - i * 3, 10, i % 2 ? hex(0xD8C090) : hex(0xE8D3A6));
  // Bricks stacked on a pallet.
  for (int layer = 0; layer < 3; ++layer) {
    Block b;
    b.x0 = W * 0.22, b.x1 = W * 0.4, b.z0 = 4, b.z1 = 14, b.y0 = layer * 4, b.h = 4, b.wall = Wall::Brick,
    b.color = pal::brick;
    b.footing = false;
    house(c, b, {RoofShape::Flat, 0, 0, RoofMat::Slate, hex(0xD07050)});
  }
  barrel(c, -W * 0.36, 6, 11);
  // A ladder: only its foot and top are projected, and the rails and rungs run between them in
  // page units, 6 wide. Sevenths give six rungs with none at either end.
  const Pt a = P(-W * 0.02, 0, d * 0.72), b = P(-W * 0.1, 44, d * 0.86);
  for (double o : {0.0, 6.0}) beam(c.cr(), {a.x + o, a.y}, {b.x + o, b.y}, pal::wood, 1.3);
  for (int i = 1; i < 7; ++i) {
    const double t = i / 7.0;
    cairo_move_to(c.cr(), a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    cairo_line_to(c.cr(), a.x + (b.x - a.x) * t + 6, a.y + (b.y - a.y) * t);
    stroke(c.cr(), pal::wood, 1.0);
  }
  ropeFlags(c, -W * 0.1, W * 0.44, -3);
  return c.finish();
}

Canvas::Result crane() {
  const double W = 186, d = 72;
  Canvas c(W * 0.6, W * 0.7, 190, 24, 13);
  plot(c, W, d);
  Block wall;
  wall.x0 = -W * 0.24, wall.x1 = W * 0.2, wall.z0 = d * 0.34, wall.z1 = d * 0.74, wall.y0 = 5, wall.h = 16;
  wall.wall = Wall::Brick, wall.color = pal::brick, wall.footing = false;
  walls(c, wall);
  // The crane: a lattice mast, a jib reaching left, a rope and the hanging beam.
  const double mx = W * 0.3, mz = d * 0.55, mh = 100;
  for (double dx : {-3.0, 3.0}) beam(c.cr(), P(mx + dx, 0, mz), P(mx + dx, mh, mz), hex(0xF4C542), 1.6);
  // Ten bays of 10 with a cross in each; the last starts at 90 and ends at the mast's top, 100.
  for (double y = 0; y < mh; y += 10) {
    beam(c.cr(), P(mx - 3, y, mz), P(mx + 3, y + 10, mz), hex(0xE0A830), 0.7);
    beam(c.cr(), P(mx + 3, y, mz), P(mx - 3, y + 10, mz), hex(0xE0A830), 0.7);
  }
  const Pt top = P(mx, mh, mz), tip = P(-W * 0.34, mh - 4, mz), back = P(mx + 22, mh - 2, mz);
  beam(c.cr(), {top.x + 22, top.y + 2}, tip, hex(0xF4C542), 2.2);
  beam(c.cr(), {top.x, top.y - 12}, tip, hex(0xE0A830), 0.8);
  beam(c.cr(), {top.x, top.y - 12}, back, hex(0xE0A830), 0.8);
  beam(c.cr(), {top.x, top.y - 12}, {top.x, top.y}, hex(0xF4C542), 1.6);
  Block weight;
  // The weight hangs at the jib's short end: its top is mh - 10 + 8 = mh - 2, the height of back.
  weight.x0 = mx + 16, weight.x1 = mx + 26, weight.z0 = mz - 3, weight.z1 = mz + 3, weight.y0 = mh - 10, weight.h = 8;
  weight.wall = Wall::Stone, weight.color = hex(0x9A9488), weight.footing = false;
  walls(c, weight);
  // The beam is 44 wide and hangs by its middle, so going 22 in from the tip puts its left end
  // straight below the tip.
  const Pt hook = {tip.x + 22, tip.y};
  cairo_move_to(c.cr(), hook.x, hook.y);
  cairo_line_to(c.cr(), hook.x, hook.y + 44);
  stroke(c.cr(), hex(0x5A5A62), 0.7);
  roundedRect(c.cr(), hook.x - 22, hook.y + 44, 44, 5, 1);
  inked(c.cr(), pal::wood, 0.6);
  Block cab;
  cab.x0 = mx - 6, cab.x1 = mx + 8, cab.z0 = mz - 7, cab.z1 = mz + 3, cab.h = 12, cab.wall = Wall::Metal;
  cab.color = hex(0xF4C542), cab.footing = false;
  house(c, cab, {RoofShape::Flat, 0, 1, RoofMat::Metal, hex(0xE0A830)});
  planks(c, -W * 0.22, -2, 2);
  crate(c, W * 0.08, 2, 10, pal::lightWood);
  ropeFlags(c, -W * 0.47, -W * 0.02, -3);
  return c.finish();
}

}  // namespace

// Only an exact name picks the crates or the crane; a misspelt one gives the scaffold and no
// error.
Canvas::Result drawSite(const std::string& name) {
  if (name == "obj_00_construction_crates") return crates();
  if (name == "obj_00_construction_crane") return crane();
  return scaffold();  // obj_00_construction, and any site name the table adds before its art
}

Canvas::Result drawSignBoard() {
  Canvas c(40, 40, 70, 10, 5);
  // The board is laid out in page units from this one ground point, so up means subtracting from
  // y. Only the shadow and the herbs take plot positions.
  const Pt g = Canvas::P(0, 0, 0);
  c.blobShadow(0, 0, 6, 40);
  for (double x : {-20.0, 20.0}) beam(c.cr(), {g.x + x, g.y}, {g.x + x, g.y - 46}, pal::darkWood, 2.8);
  roundedRect(c.cr(), g.x - 32, g.y - 56, 64, 30, 3);
  inked(c.cr(), hex(0xD8A060), 1.0);
  // The lines are 62 wide and the cream panel drawn over them is 56, so the grain shows just on
  // the 3 units left at each side.
  for (double y = g.y - 49; y < g.y - 28; y += 7) {
    cairo_move_to(c.cr(), g.x - 31, y);
    cairo_line_to(c.cr(), g.x + 31, y);
  }
  stroke(c.cr(), hex(0xA87040, 0.7), 0.6);
  roundedRect(c.cr(), g.x - 28, g.y - 52, 56, 22, 2);
  fill(c.cr(), hex(0xFFF4DC));
  // The comma makes disc and fill one loop body; as two statements, only disc would repeat.
  for (double x : {-28.0, 28.0})
    for (double y : {-53.0, -29.0}) disc(c.cr(), g.x + x, g.y + y, 1.1), fill(c.cr(), hex(0x6A5A4A));
  for (int i = 0; i < 3; ++i) crop(c, -18 + i * 18, 1, Crop::Herb, 0.8, 7 + i);
  return c.finish();
}

}  // namespace artgen::farm

/*
 * Turns small parameter structs and positions into drawn farm pieces. The larger pieces fill a
 * Block, or list Faces in world coordinates, and pass them to house, walls or drawSolid; cottage
 * goes through toBlock and hangs its door and window painting on the Block as closures. The
 * smaller figures are drawn with cairo as offsets from one screen point, where a smaller y is
 * higher. Painting is immediate, so the order of calls decides what covers what: ground comes
 * first, then bodies, then the things on top.
 */
#include "farm_recipes.hpp"

#include <algorithm>
#include <cmath>

namespace artgen::farm {

namespace {

// n windows spread over [a, b] of a wall.
void spread(cairo_t* cr, double a, double b, int n, double y, const Cottage& s) {
  // Each window sits in the middle of one of n equal slots: from 2 to 62 with n = 2 the slots are
  // 30 wide and the centres fall at 17 and 47. With n = 0 the loop never runs, so nothing is
  // divided by zero.
  for (int i = 0; i < n; ++i) window(cr, a + (b - a) * (i + 0.5) / n, y, s.winW, s.winH, s.win);
}

}  // namespace

// Carries over only the box, the wall kind and its colour. The roof, door and windows stay behind
// in the Cottage, and the painters are left for the caller to attach.
Block toBlock(const Cottage& s) {
  Block b;
  b.x0 = s.x0, b.x1 = s.x1, b.z0 = s.z0, b.z1 = s.z1, b.h = s.h, b.y0 = s.y0;
  b.wall = s.wall, b.color = s.color;
  return b;
}

// The closures capture the Cottage by value, because the returned Block still holds them after the
// caller's struct may be gone.
Block cottage(Canvas& c, const Cottage& s) {
  Block b = toBlock(s);
  b.front = [s](cairo_t* cr, double w, double h) {
    const bool upper = h >= 40;
    // The lower windows follow the door's height but never drop below 6.5: the default door of 16
    // would give 4.8, so 6.5 is used.
    const double y = std::max(6.5, s.doorH * 0.3);
    if (s.door) {
      const double cx = w * s.doorAt, gap = s.doorW / 2 + s.winW * 0.5 + 3;
      if (s.barn)
        barnDoor(cr, cx, s.doorW, s.doorH, s.doorColor, pal::white);
      else
        door(cr, cx, s.doorW, s.doorH, s.doorColor, s.arched, s.arched);
      // The room for window centres on either side of the door. A wall of 60 with doorAt 0.4 and
      // default sizes has cx = 24 and gap = 12.5, so left is 11.5 and right is 23.5.
      const double left = cx - gap, right = w - cx - gap;
      // Shares the windows out by room: three windows over 11.5 and 23.5 give round(0.99) = 1 on
      // the left and leave 2 for the right. A side with 4 or less gets none as long as the other
      // has more, and testing this first keeps the divisor above 8.
      const int nl = left <= 4 ? 0 : right <= 4 ? s.windows : int(std::round(s.windows * left / (left + right)));
      spread(cr, 2, cx - s.doorW / 2 - 2, nl, y, s);
      spread(cr, cx + s.doorW / 2 + 2, w - 2, s.windows - nl, y, s);
    } else {
      spread(cr, 2, w - 2, s.windows, y, s);
    }
    if (upper) {
      // The upper floor's windows keep clear of a tall door.
      const int n = std::max(2, s.windows + (s.door ? 1 : 0));
      // Upper windows nearer to the door's centre than this are dropped, not moved, when the door
      // is tall. With h = 40 a door over 20.4 counts as tall; on a wall of 60 the three centres
      // are 11.3, 30 and 48.7, and a central door removes the middle one.
      const double doorX = w * s.doorAt, clear = s.doorW / 2 + s.winW / 2 + 2;
      const bool tallDoor = s.door && s.doorH > h * 0.56 - 2;
      for (int i = 0; i < n; ++i) {
        const double cx = 2 + (w - 4) * (i + 0.5) / n;
        if (!tallDoor || std::abs(cx - doorX) > clear) window(cr, cx, h * 0.56, s.winW, s.winH, s.win);
      }
    }
    if (s.extra) s.extra(cr, w, h);
  };
  b.side = [s](cairo_t* cr, double w, double h) {
    // Same height as on the front, so that the rows line up around the corner.
    const double y = std::max(6.5, s.doorH * 0.3);
    spread(cr, 2, w - 2, s.sideWindows, y, s);
    if (h >= 40) spread(cr, 2, w - 2, s.sideWindows, h * 0.56, s);
    if (s.extraSide) s.extraSide(cr, w, h);
  };
  // Both painters have to be attached before this call, since it is what draws the block.
  house(c, b, s.roof);
  return b;
}

void porch(Canvas& c, double x0, double x1, double z, double y, double out, const Rgba& roof, const Rgba& posts) {
  cairo_t* cr = c.cr();
  const auto P = Canvas::P;
  // The posts stand 1.5 inside the ends and behind the eave, and are drawn first so that the roof
  // covers their tops.
  for (double px : {x0 + 1.5, x1 - 1.5}) {
    const Pt a = P(px, 0, z - out + 1.5), b = P(px, y, z - out + 1.5);
    pole(cr, a, b, posts, 2.0);
  }
  // len is the length of the slope, not its depth: out = 10 rises 4.5 and gives about 10.97. The
  // shingles are laid out in this length.
  const double rise = out * 0.45, len = std::hypot(rise, out);
  std::vector<Face> faces;
  // The middle entry is the frame for the painter: its origin at the left end of the eave, one
  // axis along the eave, the other up the slope. Dividing by len makes len units of paint end
  // exactly at the wall.
  faces.push_back({{P(x0 - 1, y + rise, z), P(x1 + 1, y + rise, z), P(x1 + 1, y, z - out), P(x0 - 1, y, z - out)},
                   {P(x0 - 1, y, z - out), {1, 0}, {out * kKX / len, -(rise + out * kKZ) / len}},
                   roof,
                   [w = x1 - x0 + 2, roof, len](cairo_t* cr) { paintRoof(cr, RoofMat::Shingle, roof, w, len, 7); }});
  // A strip 2.2 deep under the eave and another down the x1 end give the roof its thickness.
  faces.push_back(
      {{P(x0 - 1, y, z - out), P(x1 + 1, y, z - out), P(x1 + 1, y - 2.2, z - out), P(x0 - 1, y - 2.2, z - out)},
       {},
       darker(roof, 0.4),
       nullptr});
  faces.push_back(
      {{P(x1 + 1, y, z - out), P(x1 + 1, y + rise, z), P(x1 + 1, y + rise - 2.2, z), P(x1 + 1, y - 2.2, z - out)},
       {},
       darker(roof, 0.5),
       nullptr});
  drawSolid(cr, faces);
}

void cupola(Canvas& c, double x, double z, double y, double s, const Rgba& roof) {
  Block b;
  // The box starts below y so that it sinks into the ridge. With s = 10 it runs from y - 3 to y +
  // 6, and the hip roof peaks at y + 13, where the weathervane is planted.
  b.x0 = x - s / 2, b.x1 = x + s / 2, b.z0 = z - s * 0.35, b.z1 = z + s * 0.35, b.y0 = y - s * 0.3, b.h = s * 0.9;
  b.wall = Wall::Boards, b.color = pal::white, b.footing = false;
  b.front = [](cairo_t* cr, double w, double h) {
    for (double x : {w * 0.3, w * 0.7}) {
      cairo_rectangle(cr, x - w * 0.12, h * 0.3, w * 0.24, h * 0.5);
      fill(cr, hex(0x3A2A22));
    }
  };
  RoofStyle r{RoofShape::Hip, s * 0.7, 1.5, RoofMat::Shingle, roof};
  house(c, b, r);
  weathervane(c.cr(), Canvas::P(x, b.y0 + b.h + r.rise, z), s * 0.9);
}

void glassPlants(cairo_t* cr, double w, double h, uint32_t seed) {
  // One generator feeds positions, sizes and colours in turn, so a seed repeats its picture, and
  // an added or removed draw changes all plants after it.
  Rng rng(seed);
  for (double x = 3; x < w - 2; x += rng.range(4, 7)) {
    const double r = rng.range(2.2, 3.6);
    disc(cr, x, rng.range(h * 0.18, h * 0.35), r);
    fill(cr, (rng.next() > 0.5 ? hex(0x4E9A3A) : hex(0x6FBF4A)).withAlpha(0.85));
    if (rng.next() > 0.6) {
      disc(cr, x + 0.8, h * 0.3, 1.1);
      fill(cr, rng.next() > 0.5 ? hex(0xFF5A6E) : hex(0xFFD23A));
    }
  }
  // Rounds to whole panes of about 9: a width of 40 gets 4 panes of 10. The extra 0.1 keeps the
  // last bar at w from being lost to rounding in the sum. The bars come after the plants to lie in
  // front of them.
  for (double x = 0; x <= w + 0.1; x += w / std::max(1.0, std::round(w / 9))) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  cairo_move_to(cr, 0, 10);
  cairo_line_to(cr, w, 10);
  stroke(cr, hex(0xFFFFFF), 1.1);
}

void pad(Canvas& c, double x0, double x1, double z0, double z1, Ground g, double round) {
  patch(c, x0, x1, z0, z1, g, round);
}

void scarecrow(Canvas& c, double x, double z, double s) {
  cairo_t* cr = c.cr();
  const Pt g = Canvas::P(x, 0, z);
  c.blobShadow(x, z, s * 0.3, s);
  pole(cr, g, {g.x, g.y - s * 0.95}, pal::darkWood, 1.6, 1.1);
  pole(cr, {g.x - s * 0.42, g.y - s * 0.62}, {g.x + s * 0.42, g.y - s * 0.62}, pal::darkWood, 1.4, 1.1);
  // Shirt, sleeves with straw hands, trousers.
  cairo_move_to(cr, g.x - s * 0.2, g.y - s * 0.7);
  cairo_line_to(cr, g.x + s * 0.2, g.y - s * 0.7);
  cairo_line_to(cr, g.x + s * 0.16, g.y - s * 0.36);
  cairo_line_to(cr, g.x - s * 0.16, g.y - s * 0.36);
  cairo_close_path(cr);
  inked(cr, hex(0xD0493A), 0.6);
  for (int side : {-1, 1}) {
    // The two sleeves mirror each other although a rectangle starts at its left edge: one spans
    // -0.4 s to -0.16 s, the other 0.16 s to 0.4 s.
    cairo_rectangle(cr, side < 0 ? g.x - s * 0.4 : g.x + s * 0.16, g.y - s * 0.68, s * 0.24, s * 0.1);
    inked(cr, hex(0xD0493A), 0.5);
    for (int k = 0; k < 3; ++k)
      pole(cr, {g.x + side * s * 0.4, g.y - s * 0.63}, {g.x + side * s * 0.48, g.y - s * (0.58 + 0.05 * k)},
           pal::thatch, 0.5, 1.1);
  }
  cairo_move_to(cr, g.x - s * 0.04, g.y - s * 0.66);
  cairo_line_to(cr, g.x + s * 0.08, g.y - s * 0.5);
  stroke(cr, hex(0xF4D06A), 0.8);
  cairo_rectangle(cr, g.x - s * 0.15, g.y - s * 0.38, s * 0.3, s * 0.16);
  inked(cr, hex(0x4A6EA8), 0.5);
  disc(cr, g.x, g.y - s * 0.82, s * 0.12);
  inked(cr, hex(0xF0E0B0), 0.6);
  for (int side : {-1, 1}) {
    disc(cr, g.x + side * s * 0.045, g.y - s * 0.84, s * 0.018);
    fill(cr, kInk);
  }
  ellipse(cr, g.x, g.y - s * 0.9, s * 0.22, s * 0.05);
  inked(cr, pal::thatch, 0.5);
  cairo_move_to(cr, g.x - s * 0.11, g.y - s * 0.9);
  cairo_line_to(cr, g.x - s * 0.08, g.y - s * 1.02);
  cairo_line_to(cr, g.x + s * 0.08, g.y - s * 1.02);
  cairo_line_to(cr, g.x + s * 0.11, g.y - s * 0.9);
  cairo_close_path(cr);
  inked(cr, pal::thatch, 0.5);
}

void weathervane(cairo_t* cr, Pt top, double s) {
  cairo_move_to(cr, top.x, top.y);
  cairo_line_to(cr, top.x, top.y - s);
  stroke(cr, hex(0x3A3A44), 0.9);
  cairo_move_to(cr, top.x - s * 0.45, top.y - s * 0.7);
  cairo_line_to(cr, top.x + s * 0.45, top.y - s * 0.7);
  stroke(cr, hex(0x3A3A44), 0.6);
  // A rooster on the spike.
  cairo_move_to(cr, top.x - s * 0.3, top.y - s * 0.85);
  cairo_curve_to(cr, top.x - s * 0.2, top.y - s * 1.25, top.x + s * 0.2, top.y - s * 1.1, top.x + s * 0.35,
                 top.y - s * 1.3);
  cairo_line_to(cr, top.x + s * 0.3, top.y - s * 0.88);
  cairo_close_path(cr);
  inked(cr, hex(0x3A3A44), 0.4);
  disc(cr, top.x, top.y - s, s * 0.08);
  fill(cr, pal::gold);
}

void star(cairo_t* cr, double cx, double cy, double r, const Rgba& col, double inner) {
  // Drops any current point, so the first cairo_line_to starts the outline instead of joining it
  // to an earlier path.
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting straight up where y grows downwards; even ones lie at
    // r and odd ones at r * inner.
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  inked(cr, col, 0.6);
}

void heart(cairo_t* cr, double cx, double cy, double s, const Rgba& col) {
  // Starts at the lower tip, runs up one lobe to the notch and back down the mirrored one.
  cairo_move_to(cr, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
  cairo_close_path(cr);
  inked(cr, col, 0.5);
}

void plinth(Canvas& c, double x0, double x1, double z0, double z1, double h, const Rgba& col) {
  Block b;
  b.x0 = x0, b.x1 = x1, b.z0 = z0, b.z1 = z1, b.h = h, b.wall = Wall::Stone, b.color = col, b.footing = false;
  walls(c, b);
  const auto P = Canvas::P;
  // The top is a separate face, lighter than the sides and drawn after them.
  std::vector<Face> top = {{{P(x0, h, z0), P(x1, h, z0), P(x1, h, z1), P(x0, h, z1)}, {}, lighter(col, 0.18), nullptr}};
  drawSolid(c.cr(), top);
}

void drawFallback(Ctx& k) {
  Canvas& c = k.c;
  const double w = k.W * 0.6;
  pad(c, -w * 0.7, w * 0.75, -8, w * 0.7);
  Cottage s;
  // For k.W = 100 this is a cottage 60 wide, 33 deep and 25.2 high, under the 40 at which a second
  // row of windows appears.
  s.x0 = -w / 2, s.x1 = w / 2, s.z1 = w * 0.55, s.h = w * 0.42;
  s.roof.rise = w * 0.3;
  cottage(c, s);
}

}  // namespace artgen::farm

// The challenge shop's wonders, second part: candy house to cherry tree.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

void lollipop(Canvas& c, double x, double z, double h, const Rgba& col) {
  const Pt g = Canvas::P(x, 0, z);
  pole(c.cr(), g, {g.x, g.y - h}, pal::white, 1.2);
  // The centre is 5 above the stick's end and the radius 5.5, so the sweet overlaps the stick by
  // half a unit. The white arc runs over 5 radians of about 6.28 and stays open, which reads as a
  // swirl.
  disc(c.cr(), g.x, g.y - h - 5, 5.5);
  inked(c.cr(), col, 0.6);
  cairo_new_path(c.cr());
  cairo_arc(c.cr(), g.x, g.y - h - 5, 3, 0, 5);
  stroke(c.cr(), pal::white, 1.2);
}

void candyHouse(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, w = W * 0.56;
  pad(c, -W * 0.47, W * 0.47, -8, 48, Ground::Grass);
  Cottage m;
  m.x0 = -w / 2 - 4, m.x1 = w / 2 - 4, m.z1 = 40, m.h = 30, m.wall = Wall::Plaster, m.color = hex(0xB8743E);
  m.windows = 2, m.win.frame = hex(0xFFF4F8), m.doorColor = hex(0xF06A9A), m.arched = true;
  m.roof = {RoofShape::FrontGable, 28, 5, RoofMat::Scallop, hex(0xF6A6C8)};
  m.extra = [](cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    // An icing line that switches between 2 and 4.5 below the wall top every 4 units. After
    // cairo_new_path the first cairo_line_to only sets the starting point, so no separate move is
    // needed.
    for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, h - 2 - ((int(x / 4) % 2) ? 2.5 : 0));
    stroke(cr, pal::white, 1.6);
    const Rgba drops[3] = {hex(0xE8342E), hex(0x4AB0E0), hex(0xF4D03A)};
    for (int i = 0; i < 7; ++i) disc(cr, 4 + i * (w - 8) / 6, 6, 1.6), fill(cr, drops[i % 3]);
  };
  cottage(c, m);
  lollipop(c, -W * 0.42, -2, 16, hex(0xE8342E));
  lollipop(c, W * 0.36, 0, 20, hex(0x6AC8F0));
  // The house is shifted 4 to the left, hence x = -4. The sum repeats m.h and the roof's rise by
  // hand and has to follow them to stay at the gable's peak.
  k.idle(Idle::Sparkle, Canvas::P(-4, 30 + 28, 0));
}

void mushroomHouse(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.2;
  pad(c, -W * 0.46, W * 0.46, -6, r * 2 + 14, Ground::Grass);
  Round stalk;
  stalk.cx = 0, stalk.cz = r + 4, stalk.r = r, stalk.h = 42, stalk.taper = 0.9, stalk.wall = Wall::Plaster;
  stalk.color = hex(0xF6ECD6);
  stalk.detail = [](cairo_t* cr, double rr, double h) {
    door(cr, 0, rr * 0.55, 18, pal::doorWood, true);
    roundWindow(cr, -rr * 0.6, h * 0.62, 3.6, pal::darkWood);
    roundWindow(cr, rr * 0.55, h * 0.55, 3.2, pal::darkWood);
  };
  tower(c, stalk);
  // The cap is twice as wide as the stalk and sits at 40, 2 below the stalk's top, so it hides the
  // join. Its curve peaks near 0.75 R above that, not at R, and the smoke is placed to match.
  const double R = W * 0.4, y = 40;
  const Pt cap = Canvas::P(0, y, r + 4);
  cairo_move_to(c.cr(), cap.x - R, cap.y + 4);
  cairo_curve_to(c.cr(), cap.x - R, cap.y - R * 1.0, cap.x + R, cap.y - R * 1.0, cap.x + R, cap.y + 4);
  cairo_curve_to(c.cr(), cap.x + R * 0.5, cap.y + 10, cap.x - R * 0.5, cap.y + 10, cap.x - R, cap.y + 4);
  cairo_close_path(c.cr());
  cairo_path_t* path = cairo_copy_path(c.cr());
  inked(c.cr(), hex(0xE0342E), 1.0);
  cairo_save(c.cr());
  cairo_append_path(c.cr(), path);
  cairo_clip(c.cr());
  // Each spot holds x, y and radius as fractions of R from the cap's centre, negative y being up.
  // With R = 52 the third lies 20.8 right and 18.2 up with a radius of 7.8. Spots therefore scale
  // with the cap.
  const double spots[6][3] = {{-0.55, -0.3, 0.14}, {-0.1, -0.6, 0.12}, {0.4, -0.35, 0.15},
                              {0.7, -0.05, 0.09},  {-0.8, 0.0, 0.08},  {0.1, -0.15, 0.1}};
  for (const auto& s : spots) disc(c.cr(), cap.x + s[0] * R, cap.y + s[1] * R, s[2] * R), fill(c.cr(), hex(0xFFFAF0));
  cairo_pattern_t* p = cairo_pattern_create_linear(cap.x - R, 0, cap.x + R, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.2);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0, 0, 0.3);
  cairo_set_source(c.cr(), p);
  cairo_paint(c.cr());
  cairo_pattern_destroy(p);
  cairo_restore(c.cr());
  cairo_path_destroy(path);
  crop(c, -W * 0.36, 2, Crop::Mushroom, 1.2, k.seed);
  crop(c, W * 0.38, 8, Crop::Flower, 1, k.seed);
  k.idle(Idle::Smoke, {cap.x + R * 0.3, cap.y - R * 0.75});
}

void snowGlobe(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.36;
  pad(c, -W * 0.45, W * 0.45, -6, W * 0.5, Ground::Paving, 14);
  Round base;
  base.cx = 0, base.cz = W * 0.25, base.r = r * 0.8, base.h = 14, base.taper = 0.85, base.wall = Wall::Planks;
  base.color = hex(0xB8602E);
  tower(c, base);
  // The centre is 0.9 r above the 14-high base, so the globe sinks 0.1 r into it instead of
  // balancing on a point. Glass, snow, house, flakes and the highlight follow from back to front;
  // the highlight must stay last to look like a reflection on the outside.
  const Pt ctr = Canvas::P(0, 14 + r * 0.9, W * 0.25);
  disc(c.cr(), ctr.x, ctr.y, r);
  stroke(c.cr(), kInk, 2 * kOutline);
  disc(c.cr(), ctr.x, ctr.y, r);
  setVerticalGradient(c.cr(), ctr.y - r, ctr.y + r, hex(0xDFF4FF, 0.9), hex(0xA8D8F0, 0.9));
  cairo_fill(c.cr());
  ellipse(c.cr(), ctr.x, ctr.y + r * 0.55, r * 0.8, r * 0.22);
  fill(c.cr(), hex(0xFFFFFF));
  Block b;
  b.x0 = -10, b.x1 = 10, b.z0 = W * 0.25 - 4, b.z1 = W * 0.25 + 6, b.y0 = 14 + r * 0.25, b.h = 12,
  b.color = hex(0xE8544A);
  b.footing = false;
  house(c, b, {RoofShape::FrontGable, 9, 2, RoofMat::Shingle, pal::white});
  tree(c, 16, W * 0.25, 22, Tree::Pine, k.seed);
  Rng rng(k.seed);
  // Nothing clips the flakes, so their range keeps them in: the farthest corner, 0.7 r sideways
  // and 0.7 r up, is 0.99 r from the centre. Downwards they stop at 0.3 r, above the middle of the
  // snow.
  for (int i = 0; i < 16; ++i)
    disc(c.cr(), ctr.x + rng.range(-0.7, 0.7) * r, ctr.y + rng.range(-0.7, 0.3) * r, 1.1), fill(c.cr(), pal::white);
  disc(c.cr(), ctr.x - r * 0.45, ctr.y - r * 0.45, r * 0.2);
  fill(c.cr(), hex(0xFFFFFF, 0.6));
  k.idle(Idle::Sparkle, {ctr.x + r * 0.5, ctr.y - r * 0.6});
}

void pyramid(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, w = W * 0.7;
  pad(c, -W * 0.48, W * 0.48, -6, w * 0.7 + 8, Ground::Sand, 14);
  Block b;
  b.x0 = -w / 2, b.x1 = w / 2, b.z0 = 2, b.z1 = 2 + w * 0.7, b.h = 0.5, b.footing = false;
  // The pyramid is really a hip roof without overhang on a block only half a unit high, so almost
  // nothing shows as wall. The tip below leaves out that half unit, and the gold cap covers the
  // peak.
  house(c, b, {RoofShape::Hip, w * 0.62, 0, RoofMat::Slate, hex(0xE8C88A)});
  const Pt tip = Canvas::P(0, w * 0.62, 2 + w * 0.35);
  cairo_move_to(c.cr(), tip.x, tip.y);
  cairo_line_to(c.cr(), tip.x - 7, tip.y + 10);
  cairo_line_to(c.cr(), tip.x + 6, tip.y + 10);
  cairo_close_path(c.cr());
  inked(c.cr(), pal::gold, 0.5);
  // This point hides the door() helper for the rest of the function, so the entrance is a plain
  // rectangle standing on it.
  const Pt door = Canvas::P(0, 0, 2 + w * 0.05);
  cairo_rectangle(c.cr(), door.x - 5, door.y - 12, 10, 12);
  fill(c.cr(), hex(0x4A3218));
  tree(c, W * 0.4, 4, 36, Tree::Oak, k.seed);
  k.idle(Idle::Sparkle, {tip.x, tip.y - 4});
}

void sphinx(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.47, W * 0.47, -6, W * 0.5, Ground::Sand, 14);
  plinth(c, -W * 0.36, W * 0.36, 6, W * 0.44, 10, hex(0xD8B478));
  // Lying towards the viewer: the back and haunches behind, the head and the paws in front.
  const Pt g = Canvas::P(0, 10, W * 0.22);
  const Rgba sand = hex(0xE8C88A), shade = darker(sand, 0.18);
  ellipse(c.cr(), g.x + W * 0.04, g.y - 20, W * 0.26, 16);
  inked(c.cr(), shade, 0.9);
  ellipse(c.cr(), g.x + W * 0.2, g.y - 16, 12, 12);
  inked(c.cr(), shade, 0.8);
  for (int side : {-1, 1}) {
    roundedRect(c.cr(), g.x + side * 13 - 7, g.y - 10, 14, 20, 6);
    inked(c.cr(), sand, 0.8);
    for (int t = 0; t < 3; ++t) {
      cairo_move_to(c.cr(), g.x + side * 13 - 4 + t * 4, g.y + 6);
      cairo_line_to(c.cr(), g.x + side * 13 - 4 + t * 4, g.y + 9);
    }
    stroke(c.cr(), darker(sand, 0.4), 0.7);
  }
  // The striped headdress, then the face.
  const double hy = g.y - 32;
  cairo_move_to(c.cr(), g.x - 17, hy + 22);
  cairo_line_to(c.cr(), g.x - 12, hy - 10);
  cairo_curve_to(c.cr(), g.x - 8, hy - 17, g.x + 8, hy - 17, g.x + 12, hy - 10);
  cairo_line_to(c.cr(), g.x + 17, hy + 22);
  cairo_close_path(c.cr());
  cairo_path_t* cloth = cairo_copy_path(c.cr());
  inked(c.cr(), hex(0x3F7FC8), 0.8);
  cairo_save(c.cr());
  cairo_append_path(c.cr(), cloth);
  cairo_clip(c.cr());
  // Eight stripes, 2.4 high at every 5 units, are drawn 40 wide across a cloth of at most 34. The
  // clip trims them to its slanted sides, and the face follows after the restore so that it stays
  // plain.
  for (double y = hy - 16; y < hy + 24; y += 5) {
    cairo_rectangle(c.cr(), g.x - 20, y, 40, 2.4);
    fill(c.cr(), pal::gold);
  }
  cairo_restore(c.cr());
  cairo_path_destroy(cloth);
  roundedRect(c.cr(), g.x - 8, hy - 7, 16, 20, 6);
  inked(c.cr(), sand, 0.7);
  for (int side : {-1, 1}) {
    ellipse(c.cr(), g.x + side * 3.4, hy + 1, 1.4, 1.8);
    fill(c.cr(), hex(0x2A1A14));
  }
  cairo_new_path(c.cr());
  cairo_arc(c.cr(), g.x, hy + 6.5, 2.6, 0.2 * M_PI, 0.8 * M_PI);
  stroke(c.cr(), hex(0x7A4A2A), 0.8);
  roundedRect(c.cr(), g.x - 1.6, hy + 12, 3.2, 6, 1.2);
  inked(c.cr(), hex(0x3F7FC8), 0.4);
  k.idle(Idle::Sparkle, {g.x, hy - 20});
}

void vikingHall(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, w = W * 0.76;
  pad(c, -W * 0.48, W * 0.48, -8, 48, Ground::Dirt);
  Cottage m;
  m.x0 = -w / 2 - 6, m.x1 = w / 2 - 6, m.z1 = 42, m.h = 22, m.wall = Wall::Boards, m.color = hex(0x9A6A3A),
  m.doorW = 12;
  m.doorH = 16, m.windows = 0, m.sideWindows = 0, m.doorColor = hex(0x5A3A1E);
  m.roof = {RoofShape::SideGable, 30, 5, RoofMat::Shingle, hex(0x6A4A2E)};
  m.extra = [](cairo_t* cr, double w, double) {
    const Rgba shields[3] = {hex(0xD0443A), hex(0x3F7FC8), hex(0xF4C542)};
    for (int i = 0; i < 6; ++i) {
      // Three shields on each side, as fractions of the wall width: 0.08, 0.19 and 0.30, then
      // 0.62, 0.73 and 0.84. The gap in the middle is left for the door.
      const double x = w * (i < 3 ? 0.08 + i * 0.11 : 0.62 + (i - 3) * 0.11);
      disc(cr, x, 10, 4.2);
      inked(cr, shields[i % 3], 0.5);
      disc(cr, x, 10, 1.3);
      fill(cr, hex(0xB0B8C0));
    }
  };
  const Block b = cottage(c, m);
  // A carved curl at each end of the ridge. The 5 repeats the roof's overhang, the 30 its rise,
  // and 21 is half of m.z1, so these follow any change to the roof. The sign of x turns each curl
  // outwards; the first pass is ink, 0.8 wider on each side than the wood.
  for (double x : {m.x0 - 5, m.x1 + 5}) {
    const Pt end = Canvas::P(x, b.h + 30, 21);
    cairo_move_to(c.cr(), end.x, end.y + 4);
    cairo_curve_to(c.cr(), end.x, end.y - 8, end.x + (x < 0 ? -8 : 8), end.y - 10, end.x + (x < 0 ? -9 : 9), end.y - 4);
    stroke(c.cr(), kInk, 4.6);
    cairo_move_to(c.cr(), end.x, end.y + 4);
    cairo_curve_to(c.cr(), end.x, end.y - 8, end.x + (x < 0 ? -8 : 8), end.y - 10, end.x + (x < 0 ? -9 : 9), end.y - 4);
    stroke(c.cr(), hex(0x8A5A2E), 3);
  }
  k.idle(Idle::Smoke, chimney(c, b, m.roof, 0, 24, 4, hex(0x8A8278)));
  barrel(c, W * 0.4, -4, 9);
}

void logCabin(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, w = W * 0.6;
  pad(c, -W * 0.47, W * 0.47, -8, 46, Ground::Grass);
  // The pine stands at z = 40, behind the back wall at 38, so it goes down before the cabin. The
  // porch is in front and comes after it.
  tree(c, -W * 0.42, 40, 46, Tree::Pine, k.seed);
  Cottage m;
  m.x0 = -w / 2, m.x1 = w / 2, m.z1 = 38, m.h = 26, m.wall = Wall::Logs, m.color = hex(0xB87A44), m.windows = 2;
  m.win.shutters = true, m.win.shutter = hex(0x3E8E5A), m.doorColor = pal::doorRed;
  m.roof = {RoofShape::SideGable, 22, 5, RoofMat::Shingle, pal::roofGreen};
  const Block b = cottage(c, m);
  k.idle(Idle::Smoke, chimney(c, b, m.roof, m.x1 - 10, 22, 9, hex(0x9A9288)));
  porch(c, -12, 12, 0, 18, 8, pal::roofGreen, pal::darkWood);
  logPile(c, W * 0.38, -2, 6);
}

void cherryTree(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.46, W * 0.46, -6, W * 0.5, Ground::Grass, 14);
  Rng rng(k.seed);
  // Fallen petals lie flat on the grass and are scattered before the tree, so that trunk and crown
  // cover those behind them. Bench and lantern stand nearer and follow the tree.
  for (int i = 0; i < 18; ++i) {
    const Pt p = Canvas::P(rng.range(-W * 0.42, W * 0.42), 0, rng.range(0, W * 0.45));
    ellipse(c.cr(), p.x, p.y, 1.6, 0.9);
    fill(c.cr(), hex(0xFFB8D0));
  }
  tree(c, 0, W * 0.25, W * 0.95, Tree::Cherry, k.seed);
  bench(c, -W * 0.28, 6, 16);
  Round lantern;
  lantern.cx = W * 0.32, lantern.cz = 4, lantern.r = 3.5, lantern.h = 16, lantern.wall = Wall::Stone,
  lantern.color = pal::stone;
  tower(c, lantern);
  k.idle(Idle::Sparkle, Canvas::P(W * 0.1, W * 0.7, W * 0.25));
}

}  // namespace

std::vector<Kind> kindsWonders2() {
  return {
      {11011, 150, 150, 1.0, candyHouse}, {11012, 130, 130, 1.1, mushroomHouse}, {11013, 120, 120, 1.1, snowGlobe},
      {11014, 170, 170, 0.9, pyramid},    {11015, 160, 160, 0.8, sphinx},        {11016, 200, 200, 0.8, vikingHall},
      {11017, 150, 150, 0.9, logCabin},   {11018, 140, 140, 1.2, cherryTree},
  };
}

}  // namespace artgen::farm

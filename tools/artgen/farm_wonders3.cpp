// The challenge shop's wonders, last part: bamboo grove to cloud castle.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// Draws eight shop scenes, each in a function that takes the shared Ctx, and lists them in the
// table kindsWonders3 returns. The functions size their main shapes from k.W, lay the ground or a
// shadow first, and then paint the solids and details. Depth is not sorted here, so the order of
// the calls decides what covers what. Canvas::P turns a place given as across, height and depth
// into a picture point. Small details are then offsets from that point, where a smaller y is
// higher. All but hotDogCart also place idle effects through k.idle.
void bambooGrove(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.47, W * 0.47, -6, W * 0.5, Ground::Grass);
  patch(c, -8, 8, -6, W * 0.5, Ground::Gravel, 4);
  for (int i = 0; i < 3; ++i) tree(c, -W * 0.3 + i * W * 0.3, W * 0.4, 80, Tree::Bamboo, k.seed + i);
  // Painted after the three at depth 0.4W because these two stand nearer, at 0.15W. Their seeds
  // start at k.seed + 9, clear of the k.seed to k.seed + 2 above, so no two trees get the same
  // seed.
  for (int i = 0; i < 2; ++i) tree(c, -W * 0.38 + i * W * 0.72, W * 0.15, 70, Tree::Bamboo, k.seed + 9 + i);
  Round lantern;
  lantern.cx = 14, lantern.cz = 2, lantern.r = 3.2, lantern.h = 14, lantern.wall = Wall::Stone,
  lantern.color = pal::stone;
  tower(c, lantern);
  k.idle(Idle::Glow, Canvas::P(14, 12, 2 - 3.2));
}

void stoneCircle(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W, rx = W * 0.38, rz = rx * 0.75, cz = rz + 4;
  pad(c, -W * 0.48, W * 0.48, -6, cz * 2 + 4, Ground::Grass, 20);
  const int n = 9;
  const auto stone = [&](int i) {
    const double a = i * 2 * M_PI / n;
    const double x = std::cos(a) * rx, z = cz + std::sin(a) * rz;
    Block b;
    b.x0 = x - 5, b.x1 = x + 5, b.z0 = z - 3, b.z1 = z + 3, b.h = 22 + (i % 3) * 4, b.wall = Wall::Stone,
    b.color = hex(0xB8B4AC);
    b.footing = false;
    house(c, b, {RoofShape::Flat, 0, 1, RoofMat::Slate, hex(0xC8C4BC)});
  };
  // Steps of 40 degrees put stones 1 to 4 on the far side, where the sine is above zero, so they
  // go under the centre slab. The last loop takes stones 5 to 8 and stone 0, whose sine is exactly
  // 0. The two tests must stay opposites, or a stone is dropped or painted twice.
  for (int i = 0; i < n; ++i)
    if (std::sin(i * 2 * M_PI / n) > 0) stone(i);
  const Pt mid = Canvas::P(0, 0, cz);
  ellipse(c.cr(), mid.x, mid.y, 12, 5);
  inked(c.cr(), hex(0xA8A49C), 0.5);
  k.idle(Idle::Sparkle, {mid.x, mid.y - 14});
  for (int i = 0; i < n; ++i)
    if (std::sin(i * 2 * M_PI / n) <= 0) stone(i);
}

void wishingWell(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.22;
  pad(c, -W * 0.45, W * 0.45, -6, r * 2 + 12, Ground::Paving, 14);
  Round ring;
  ring.cx = 0, ring.cz = r + 2, ring.r = r, ring.h = 13, ring.wall = Wall::Brick, ring.color = hex(0xE8A0B0);
  tower(c, ring);
  const Pt top = Canvas::P(0, 13, r + 2);
  // The water lies flat at the ring's top, height 13. The 2 units taken off the radius stay
  // visible as a brick rim.
  ellipse(c.cr(), top.x, top.y, r - 2, (r - 2) * kKZ);
  fill(c.cr(), hex(0x4AA8D8));
  for (int i = 0; i < 4; ++i)
    disc(c.cr(), top.x - 5 + i * 3.5, top.y + (i % 2) - 0.5, 1.3), inked(c.cr(), pal::gold, 0.3);
  for (int side : {-1, 1})
    pole(c.cr(), Canvas::P(side * (r - 1), 10, r + 2), Canvas::P(side * (r - 1), 40, r + 2), pal::white, 2.2);
  Block b;
  // With a height of 0.1 the block has almost no wall, so house adds in effect a roof alone,
  // starting at 40 where the posts end. A new post height has to be carried over here and into the
  // heart's 47.
  b.x0 = -r - 3, b.x1 = r + 3, b.z0 = r * 0.5, b.z1 = r * 1.5 + 4, b.y0 = 40, b.h = 0.1, b.footing = false;
  house(c, b, {RoofShape::FrontGable, 14, 3, RoofMat::Scallop, hex(0x8A5AB0)});
  heart(c.cr(), Canvas::P(0, 47, r * 0.5 - 3).x, Canvas::P(0, 47, r * 0.5 - 3).y, 7, hex(0xF0506A));
  k.idle(Idle::Sparkle, {top.x + r * 0.5, top.y - 6});
}

void musicBox(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -6, W * 0.45, Ground::Paving, 14);
  Block box;
  box.x0 = -W * 0.3, box.x1 = W * 0.26, box.z0 = 6, box.z1 = W * 0.36, box.h = 20, box.wall = Wall::Planks;
  box.color = hex(0xC04A6A), box.footing = false;
  box.front = [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    stroke(cr, pal::gold, 1.4);
    heart(cr, w / 2, h / 2, 6, pal::gold);
  };
  house(c, box, {RoofShape::Flat, 0, 1, RoofMat::Metal, hex(0xF4D0DA)});
  // Both points lie on the box's far top edge: 20 is box.h and 0.36W is box.z1. If the box
  // changes, these must follow, or the lid comes away from it.
  const Pt l0 = Canvas::P(-W * 0.3, 20, W * 0.36), l1 = Canvas::P(W * 0.26, 20, W * 0.36);
  polygon(c.cr(), {l0, l1, {l1.x + 3, l1.y - 22}, {l0.x + 3, l0.y - 22}});
  inked(c.cr(), hex(0xA83A5A), 0.7);
  polygon(c.cr(), {{l0.x + 4, l0.y - 3}, {l1.x - 2, l1.y - 3}, {l1.x + 1, l1.y - 19}, {l0.x + 6, l0.y - 19}});
  fill(c.cr(), hex(0xD8E8F4));
  const Pt d = Canvas::P(-W * 0.02, 20, W * 0.2);
  pole(c.cr(), d, {d.x, d.y - 10}, pal::gold, 1);
  cairo_move_to(c.cr(), d.x - 7, d.y - 10);
  cairo_line_to(c.cr(), d.x + 7, d.y - 10);
  cairo_line_to(c.cr(), d.x, d.y - 18);
  cairo_close_path(c.cr());
  inked(c.cr(), hex(0xFFB0D0), 0.5);
  disc(c.cr(), d.x, d.y - 22, 3.2);
  inked(c.cr(), hex(0xF8D8B8), 0.5);
  pole(c.cr(), {d.x, d.y - 16}, {d.x - 6, d.y - 24}, hex(0xF8D8B8), 0.8);
  pole(c.cr(), {d.x, d.y - 16}, {d.x + 6, d.y - 24}, hex(0xF8D8B8), 0.8);
  k.idle(Idle::Sparkle, {d.x + 12, d.y - 26});
}

void hotDogCart(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -6, W * 0.4, Ground::Paving);
  Block cartBody;
  cartBody.x0 = -W * 0.26, cartBody.x1 = W * 0.2, cartBody.z0 = 6, cartBody.z1 = W * 0.3, cartBody.y0 = 6,
  cartBody.h = 16;
  cartBody.wall = Wall::Metal, cartBody.color = hex(0xF4D03A), cartBody.footing = false;
  cartBody.front = [](cairo_t* cr, double w, double h) {
    roundedRect(cr, w / 2 - 9, h / 2 - 3.5, 18, 7, 3.5);
    inked(cr, hex(0xE8B070), 0.4);
    roundedRect(cr, w / 2 - 10, h / 2 - 1.5, 20, 3, 1.5);
    inked(cr, hex(0xC8402E), 0.3);
  };
  house(c, cartBody, {RoofShape::Flat, 0, 1, RoofMat::Metal, hex(0xD8DCE0)});
  for (double x : {cartBody.x0 + 8, cartBody.x1 - 8}) {
    const Pt p = Canvas::P(x, 5, 5.5);
    disc(c.cr(), p.x, p.y, 5);
    inked(c.cr(), hex(0x3A3A44), 0.5);
    disc(c.cr(), p.x, p.y, 1.6);
    fill(c.cr(), hex(0xB0B8C0));
  }
  const Pt top = Canvas::P(-W * 0.03, 22, W * 0.18);
  pole(c.cr(), top, {top.x, top.y - 22}, hex(0xE0E0E6), 1.2);
  cairo_move_to(c.cr(), top.x - 26, top.y - 18);
  cairo_curve_to(c.cr(), top.x - 20, top.y - 34, top.x + 20, top.y - 34, top.x + 26, top.y - 18);
  cairo_close_path(c.cr());
  cairo_path_t* um = cairo_copy_path(c.cr());
  inked(c.cr(), hex(0xE8443A), 0.7);
  // The saved outline becomes a clip for the stripes, which start at top.y - 33 and end at top.y -
  // 14. The canopy itself spans about -30 to -18, so both ends are trimmed. Without the restore,
  // later painting would be cut to the canopy too.
  cairo_save(c.cr());
  cairo_append_path(c.cr(), um);
  cairo_clip(c.cr());
  for (int i = -2; i <= 2; i += 2) {
    cairo_move_to(c.cr(), top.x, top.y - 33);
    cairo_line_to(c.cr(), top.x + i * 8 - 4, top.y - 14);
    cairo_line_to(c.cr(), top.x + i * 8 + 4, top.y - 14);
    cairo_close_path(c.cr());
    fill(c.cr(), pal::white);
  }
  cairo_restore(c.cr());
  cairo_path_destroy(um);
}

void toyTrain(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W, rx = W * 0.4, rz = rx * 0.55, cz = rz + 4;
  pad(c, -W * 0.48, W * 0.48, -6, cz * 2 + 4, Ground::Grass, 18);
  const Pt m = Canvas::P(0, 0, cz);
  ellipse(c.cr(), m.x, m.y, rx, rz * kKZ * 1.8);
  stroke(c.cr(), pal::darkWood, 4);
  ellipse(c.cr(), m.x, m.y, rx, rz * kKZ * 1.8);
  stroke(c.cr(), hex(0xB0B8C0), 1.2);
  const Rgba cars[3] = {hex(0x4A90D8), hex(0xF4C542), hex(0x5CB03C)};
  for (int i = 2; i >= 0; --i) {
    Block b;
    // Cars are 18 long at a pitch of 22, which leaves gaps of 4. These lengths are fixed while the
    // locomotive's place scales: the third car ends at -0.3W + 62 and the locomotive starts at
    // 0.16W, so they stay apart only while W is above about 135.
    b.x0 = -W * 0.3 + i * 22, b.x1 = b.x0 + 18, b.z0 = 0, b.z1 = 10, b.y0 = 3, b.h = 12, b.wall = Wall::Planks;
    b.color = cars[i], b.footing = false;
    house(c, b, {RoofShape::Flat, 0, 1.5, RoofMat::Metal, hex(0xE8443A)});
  }
  Block loco;
  loco.x0 = W * 0.16, loco.x1 = W * 0.4, loco.z0 = 0, loco.z1 = 10, loco.y0 = 3, loco.h = 16, loco.wall = Wall::Metal;
  loco.color = hex(0xE8443A), loco.footing = false;
  house(c, loco, {RoofShape::Flat, 0, 1.5, RoofMat::Metal, hex(0x3A3A44)});
  const Pt f = Canvas::P(W * 0.34, 19, 5);
  cairo_rectangle(c.cr(), f.x - 2.5, f.y - 8, 5, 8);
  inked(c.cr(), hex(0x3A3A44), 0.5);
  k.idle(Idle::Smoke, {f.x, f.y - 8});
  // Half the cars' pitch of 22, so the wheels fall at the same places under each car. Depth -0.5
  // is just in front of the sides at 0, hence the painting after them.
  for (double x = -W * 0.28; x < W * 0.4; x += 11) {
    const Pt p = Canvas::P(x, 3, -0.5);
    disc(c.cr(), p.x, p.y, 2.6);
    inked(c.cr(), hex(0x2A2A30), 0.4);
  }
}

void giantPumpkin(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, R = W * 0.36;
  pad(c, -W * 0.47, W * 0.47, -6, W * 0.45, Ground::Dirt, 14);
  hayBale(c, -W * 0.36, W * 0.3, 12);
  const Pt g = Canvas::P(0, 0, W * 0.22);
  const Rgba o = hex(0xF08A24);
  for (int i = 0; i < 5; ++i) {
    // The ribs' half-widths come out as 0.41R, 0.48R, 0.55R, 0.48R and 0.41R. Their centres are
    // raised by 0.62R, the same as their half-height, so all five stand on g.y.
    const double off = (i - 2) * R * 0.34, rr = R * (0.55 - std::abs(i - 2) * 0.07);
    ellipse(c.cr(), g.x + off, g.y - R * 0.62, rr, R * 0.62);
    inked(c.cr(), i == 2 ? lighter(o, 0.08) : (i % 2 ? darker(o, 0.08) : o), 0.8);
  }
  cairo_rectangle(c.cr(), g.x - 4, g.y - R * 1.36, 8, 12);
  inked(c.cr(), hex(0x6A8A2A), 0.6);
  cairo_move_to(c.cr(), g.x + 4, g.y - R * 1.3);
  cairo_curve_to(c.cr(), g.x + 20, g.y - R * 1.5, g.x + 30, g.y - R * 1.2, g.x + 24, g.y - R * 1.05);
  stroke(c.cr(), hex(0x5CA83A), 1.6);
  // The door and window are measured upward from the ground, while the picture's y grows downward.
  // Moving the origin to the pumpkin's foot and flipping y lets them be placed here. The restore
  // must come before crop, which works in the canvas's own coordinates.
  cairo_save(c.cr());
  cairo_translate(c.cr(), g.x, g.y);
  cairo_scale(c.cr(), 1, -1);
  door(c.cr(), 0, 12, 18, pal::darkWood, true);
  window(c.cr(), -R * 0.5, R * 0.55, 7, 8, {pal::darkWood, false, {}, false, true, true});
  cairo_restore(c.cr());
  crop(c, W * 0.36, 2, Crop::Pumpkin, 1.1, k.seed);
  k.idle(Idle::Sparkle, {g.x - R * 0.3, g.y - R * 1.3});
}

void cloudCastle(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  const Pt g = Canvas::P(0, 0, W * 0.25);
  Rng rng(k.seed);
  c.blobShadow(0, W * 0.25, W * 0.4, 20);
  cairo_new_path(c.cr());
  for (int i = 0; i < 9; ++i) disc(c.cr(), g.x + (i - 4) * W * 0.1, g.y - 10 - (i % 2) * 6, W * rng.range(0.08, 0.11));
  cairo_path_t* cloud = cairo_copy_path(c.cr());
  // A stroke lies half inside its path, so it is drawn at twice kOutline and before the fill. The
  // fill then hides the inner half and the arcs where discs overlap, leaving one line round the
  // whole cloud. The copied path is what lets the same shape be filled afterwards.
  stroke(c.cr(), kInk, 2 * kOutline);
  cairo_append_path(c.cr(), cloud);
  setVerticalGradient(c.cr(), g.y - 26, g.y + 4, hex(0xFFFFFF), hex(0xC8DCF4));
  cairo_fill(c.cr());
  cairo_path_destroy(cloud);
  Block keep;
  keep.x0 = -W * 0.22, keep.x1 = W * 0.18, keep.z0 = W * 0.2, keep.z1 = W * 0.36, keep.y0 = 14, keep.h = 34;
  keep.wall = Wall::Plaster, keep.color = hex(0xF8E8F4);
  keep.front = [](cairo_t* cr, double w, double) {
    door(cr, w / 2, 10, 14, pal::gold, true);
    window(cr, w * 0.22, 18, 6, 9, {pal::gold, false, {}, false, true, false});
    window(cr, w * 0.78, 18, 6, 9, {pal::gold, false, {}, false, true, false});
  };
  house(c, keep, {RoofShape::Flat, 0, 1, RoofMat::Slate, hex(0xE8D8F0)});
  for (double x : {-W * 0.27, W * 0.23}) {
    Round t;
    // The tower ends at 12 + 50 = 62, the height passed to coneRoof below, and the roof's radius
    // of 11 overhangs the wall by 2. Change these together.
    t.cx = x, t.cz = W * 0.26, t.r = 9, t.y0 = 12, t.h = 50, t.wall = Wall::Plaster, t.color = hex(0xFFF4FA);
    t.detail = [](cairo_t* cr, double, double h) {
      window(cr, 0, h * 0.6, 4, 8, {pal::gold, false, {}, false, true, false});
    };
    tower(c, t);
    coneRoof(c, x, W * 0.26, 11, 62, 24, RoofMat::Scallop, hex(0x8EA8F0));
  }
  k.idle(Idle::Sparkle, Canvas::P(-W * 0.27, 90, W * 0.26));
  k.idle(Idle::Pennant, Canvas::P(W * 0.23, 88, W * 0.26));
}

}  // namespace

// The drawing functions are local to this file, so a new scene can be reached from outside only
// through a row here. The ids run from 11019 to 11026 without a gap.
std::vector<Kind> kindsWonders3() {
  return {
      {11019, 150, 150, 0.9, bambooGrove},  {11020, 170, 170, 0.6, stoneCircle}, {11021, 110, 110, 1.1, wishingWell},
      {11022, 120, 120, 0.9, musicBox},     {11023, 110, 110, 0.9, hotDogCart},  {11024, 170, 170, 0.6, toyTrain},
      {11025, 140, 140, 0.9, giantPumpkin}, {11026, 180, 180, 0.9, cloudCastle},
  };
}

}  // namespace artgen::farm

// By the water: bridge, dock, boathouse, lighthouse, watermill, hot spring.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// A band of water across the object, from z0 to z1.
void stream(Canvas& c, double x0, double x1, double z0, double z1) {
  // The sand has to go down before the water: the water polygon stops 2 units short of it in front
  // and behind, which leaves a thin bank in view along both long edges.
  patch(c, x0, x1, z0, z1, Ground::Sand, 6);
  cairo_t* cr = c.cr();
  const auto P = Canvas::P;
  polygon(cr, {P(x0, 0, z0 + 2), P(x1, 0, z0 + 2), P(x1, 0, z1 - 2), P(x0, 0, z1 - 2)});
  const Pt a = P(0, 0, z1), b = P(0, 0, z0);
  setVerticalGradient(cr, a.y, b.y, hex(0x7ACCF0), hex(0x3A9AD8));
  cairo_fill(cr);
  // Ripples keep 6 units off both ends, and the sine shifts each by up to 3 units in depth so they
  // don't form a straight row. For watermill at W = 140, x runs from 24.5 to 67.2 and ripples fall
  // at 30.5, 44.5 and 58.5.
  for (double x = x0 + 6; x < x1 - 6; x += 14) {
    const Pt p = P(x, 0, (z0 + z1) / 2 + std::sin(x) * 3);
    cairo_move_to(cr, p.x - 4, p.y);
    cairo_curve_to(cr, p.x - 2, p.y - 1, p.x + 2, p.y - 1, p.x + 4, p.y);
    stroke(cr, hex(0xFFFFFF, 0.6), 0.8);
  }
}

void pile(Canvas& c, double x, double z, double top) {
  const Pt a = Canvas::P(x, -1, z), b = Canvas::P(x, top, z);
  pole(c.cr(), a, b, pal::darkWood, 2.4);
}

void deck(Canvas& c, double x0, double x1, double z0, double z1, double y) {
  const auto P = Canvas::P;
  // The walking surface and its 2-unit front edge. The callback draws in the surface's own frame:
  // its first coordinate runs into depth, its second along x. A deck 14 wide gets seams at 0, 4.5,
  // 9 and 13.5.
  std::vector<Face> f = {{{P(x0, y, z0), P(x1, y, z0), P(x1, y, z1), P(x0, y, z1)},
                          {P(x0, y, z0), {kKX, -kKZ}, {1, 0}},
                          pal::lightWood,
                          [len = z1 - z0, w = x1 - x0](cairo_t* cr) {
                            for (double b = 0; b < w; b += 4.5) {
                              cairo_move_to(cr, 0, b);
                              cairo_line_to(cr, len, b);
                            }
                            stroke(cr, darker(pal::lightWood, 0.4), 0.5);
                          }},
                         {{P(x0, y, z0), P(x1, y, z0), P(x1, y - 2, z0), P(x0, y - 2, z0)}, {}, pal::wood, nullptr}};
  drawSolid(c.cr(), f);
}

void rowBoat(Canvas& c, double x, double z, double s, const Rgba& col) {
  const Pt p = Canvas::P(x, 0, z);
  // Sizes are in screen units around the projected point, with s as half the length. For s = 11
  // the rim sits 3.3 above the point and the curve bottoms out 1.65 below it, though its control
  // points lie at 3.3.
  cairo_move_to(c.cr(), p.x - s, p.y - s * 0.3);
  cairo_curve_to(c.cr(), p.x - s * 0.6, p.y + s * 0.3, p.x + s * 0.6, p.y + s * 0.3, p.x + s, p.y - s * 0.3);
  cairo_close_path(c.cr());
  inked(c.cr(), col, 0.6);
  ellipse(c.cr(), p.x, p.y - s * 0.3, s * 0.85, s * 0.15);
  fill(c.cr(), darker(col, 0.4));
}

void bridge(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  k.flat = true;
  pad(c, -W * 0.48, W * 0.48, -6, 46, Ground::Grass, 12);
  // The brook runs away from the viewer; the bridge arches over it from left to right.
  const auto P = Canvas::P;
  // The sand is 6 units wider than the water on either side and must be filled first. Both shapes
  // drift 8 units right over their 52 of depth, which the 0.15 slope of the ripples follows.
  polygon(c.cr(), {P(-30, 0, -6), P(26, 0, -6), P(34, 0, 46), P(-22, 0, 46)});
  fill(c.cr(), hex(0xE8D098));
  polygon(c.cr(), {P(-24, 0, -6), P(20, 0, -6), P(28, 0, 46), P(-16, 0, 46)});
  setVerticalGradient(c.cr(), P(0, 0, 46).y, P(0, 0, -6).y, hex(0x7ACCF0), hex(0x3A9AD8));
  cairo_fill(c.cr());
  for (double z = 2; z < 44; z += 9) {
    const Pt p = P(2 + z * 0.15, 0, z);
    cairo_move_to(c.cr(), p.x - 5, p.y);
    cairo_curve_to(c.cr(), p.x - 2, p.y - 1, p.x + 2, p.y - 1, p.x + 5, p.y);
    stroke(c.cr(), hex(0xFFFFFF, 0.6), 0.8);
  }
  const double x0 = -W * 0.4, x1 = W * 0.4, z0 = 14, z1 = 28, rise = 11;
  // Deck height above x. The span is centred on zero, so the cosine reaches 0 at both ends and 1
  // in the middle: 3 at the banks, 14 at the crown. Posts, handrails and planks all read it, so
  // they bend together.
  const auto y = [&](double x) { return 3 + rise * std::cos(M_PI * x / (x1 - x0)); };
  const auto rail = [&](double z) {
    for (double x = x0; x <= x1 + 0.1; x += (x1 - x0) / 6) {
      const Pt a = P(x, y(x), z), b = P(x, y(x) + 9, z);
      pole(c.cr(), a, b, pal::darkWood, 2);
    }
    for (double top : {5.0, 9.0}) {
      cairo_new_path(c.cr());
      for (double x = x0; x <= x1 + 0.01; x += 2) {
        const Pt p = P(x, y(x) + top, z);
        cairo_line_to(c.cr(), p.x, p.y);
      }
      // The copied path is stroked twice, ink at 3 and wood at 1.8 on top, which leaves 0.6 of ink
      // along each side. The copy belongs to this code and is destroyed once per handrail.
      cairo_path_t* path = cairo_copy_path(c.cr());
      stroke(c.cr(), kInk, 3);
      cairo_append_path(c.cr(), path);
      stroke(c.cr(), pal::wood, 1.8);
      cairo_path_destroy(path);
    }
  };
  c.groundShadow(x0, x1, z0, z1, 8);
  // Painted back to front: far rail, planks, then the near rail after the loop. In another order
  // the planks would cut through the near rail or the far one would show on top of them.
  rail(z1);
  for (double x = x0; x < x1 - 0.01; x += 3) {
    // The last plank is cut at x1, and the 0.01 in the loop test stops rounding from adding a
    // sliver. At W = 150 the tone test gives 0 at x = -60 and 1 at x = -57, so neighbours differ
    // there.
    const double xa = x, xb = std::min(x + 3, x1);
    std::vector<Face> plank = {
        {{P(xa, y(xa), z0), P(xb, y(xb), z0), P(xb, y(xb), z1), P(xa, y(xa), z1)},
         {},
         x / 3 - std::floor(x / 6) * 2 > 0.5 ? pal::lightWood : hex(0xE8B880),
         nullptr},
        {{P(xa, y(xa), z0), P(xb, y(xb), z0), P(xb, y(xb) - 2.5, z0), P(xa, y(xa) - 2.5, z0)}, {}, pal::wood, nullptr}};
    drawSolid(c.cr(), plank);
  }
  rail(z0);
  bush(c, -W * 0.44, 34, 6, pal::green), bush(c, W * 0.4, 38, 6, pal::green, &pal::pink);
  rock(c, -W * 0.1, 40, 4, k.seed), rock(c, W * 0.14, 2, 4, k.seed + 1);
}

void dock(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const int s = k.step;
  const double W = k.W, len = W * (0.45 + 0.12 * s);
  pad(c, -W * 0.48, W * 0.48, -6, 8, Ground::Sand);
  pond(c, W * 0.05, 30, W * 0.46, 24, false, k.seed, hex(0x4FB8E8));
  const double x0 = -W * 0.08, x1 = x0 + 14;
  // Far pairs come first so nearer ones overlap them, at z = 40, 30, 20 and 10. Their tops equal
  // the deck height of 4, and the deck is laid afterwards to cover them.
  for (double z = 40; z >= 6; z -= 10) pile(c, x0 + 1, z, 4), pile(c, x1 - 1, z, 4);
  deck(c, x0, x1, 0, 6 + len * 0.35, 4);
  if (s >= 2) rowBoat(c, x1 + 14, 24, 11, hex(0xE8544A));
  if (s >= 3) {
    deck(c, x0 - 18, x0, 28, 40, 4);
    barrel(c, x0 - 12, 32, 8);
    crate(c, x0 - 5, 34, 6, pal::lightWood);
  }
  bucket(c, x0 + 4, 2, 5);
  const Pt rod = Canvas::P(x1 - 2, 6, 12);
  cairo_move_to(c.cr(), rod.x, rod.y);
  cairo_line_to(c.cr(), rod.x + 16, rod.y - 12);
  stroke(c.cr(), pal::darkWood, 0.8);
  cairo_move_to(c.cr(), rod.x + 16, rod.y - 12);
  cairo_line_to(c.cr(), rod.x + 17, rod.y + 8);
  stroke(c.cr(), hex(0xFFFFFF, 0.8), 0.4);
}

void boathouse(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * 0.56;
  pond(c, 0, 12, W * 0.48, 18, false, k.seed, hex(0x4FB8E8));
  for (double x : {-w / 2 + 2, w / 2 - 2}) pile(c, x, 4, 6);
  Cottage m;
  m.x0 = -w / 2, m.x1 = w / 2, m.z0 = 6, m.z1 = 44, m.y0 = 5, m.h = 26 + s * 4, m.wall = Wall::Boards;
  m.color = s >= 2 ? pal::blue : pal::lightWood, m.door = false, m.windows = 0, m.sideWindows = 2;
  m.roof = {RoofShape::FrontGable, 18.0 + s * 2, 3, RoofMat::Shingle, pal::roofRed};
  // This w and h are the callback's own wall size, hiding the outer w. Heights count up from the
  // foot of the wall, so the round window at h + 5 lands in the gable above it.
  m.extra = [](cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.2, 0);
    cairo_line_to(cr, w * 0.2, h * 0.55);
    cairo_arc(cr, w / 2, h * 0.55, w * 0.3, M_PI, 0);
    cairo_line_to(cr, w * 0.8, 0);
    cairo_close_path(cr);
    inked(cr, hex(0x2A3A4A), 0.6);
    roundWindow(cr, w / 2, h + 5, 3);
  };
  cottage(c, m);
  rowBoat(c, 0, 2, 10, hex(0xF4F0E8));
  if (s >= 2) {
    deck(c, w / 2, W * 0.46, 8, 30, 5);
    barrel(c, W * 0.4, 18, 8);
    // The height adds up floor, wall, roof and 6 to spare. At step 2 that is 5 + 34 + 22 + 6 = 67,
    // and it follows when wall or roof sizes change.
    k.idle(Idle::Pennant, Canvas::P(0, m.y0 + m.h + m.roof.rise + 6, 6));
  }
}

void lighthouse(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.48, -6, 40, Ground::Sand, 14);
  for (int i = 0; i < 6; ++i) rock(c, -W * 0.4 + i * W * 0.15, 30 - (i % 2) * 10, 7 + (i % 3), k.seed + i);
  Cottage hut;
  hut.x0 = W * 0.08, hut.x1 = W * 0.44, hut.z0 = 4, hut.z1 = 30, hut.h = 18, hut.color = pal::white, hut.windows = 1;
  hut.doorColor = pal::doorBlue, hut.roof = {RoofShape::SideGable, 12, 3, RoofMat::Shingle, pal::roofRed};
  const Block hb = cottage(c, hut);
  k.idle(Idle::Smoke, chimney(c, hb, hut.roof, hut.x1 - 8, 18, 6));
  Round t;
  t.cx = -W * 0.12, t.cz = 16, t.r = 16, t.h = 120, t.taper = 0.7, t.wall = Wall::Plaster, t.color = pal::white;
  t.detail = [](cairo_t* cr, double r, double h) {
    // With h at 120 the bands start at 22, 56 and 90. Each is wider than the tower's diameter so
    // that it reaches both edges, and the door and window come later to stay on top.
    for (double y = 22; y < h; y += 34) {
      cairo_rectangle(cr, -r * 1.2, y, r * 2.4, 16);
      fill(cr, hex(0xE0443A));
    }
    door(cr, 0, 8, 13, pal::doorBlue, true);
    window(cr, 0, h * 0.45, 5, 8, {});
  };
  tower(c, t);
  const double top = t.h, rr = t.r * t.taper;
  const Pt g = Canvas::P(t.cx, top, t.cz);
  // From here the parts stack upwards, each covering the top of the one below. With rr = 11.2 the
  // gallery reaches 15.2, the lamp room is 9.2 and the dome 11.2, starting 12 above the gallery.
  ellipse(c.cr(), g.x, g.y, rr + 4, (rr + 4) * kKZ);
  inked(c.cr(), hex(0x3A3A44), 0.5);
  Round lamp;
  lamp.cx = t.cx, lamp.cz = t.cz, lamp.r = rr - 2, lamp.y0 = top, lamp.h = 12, lamp.wall = Wall::Glass,
  lamp.color = hex(0xFFF2B0);
  tower(c, lamp);
  domeRoof(c, t.cx, t.cz, rr, top + 12, 9, hex(0xE0443A));
  k.idle(Idle::Glow, Canvas::P(t.cx, top + 6, t.cz - lamp.r));
}

void watermill(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * 0.5, d = 36 + s * 3;
  pad(c, -W * 0.48, W * 0.48, -8, d + 6, Ground::Grass);
  stream(c, w * 0.35, W * 0.48, -6, d + 6);
  Cottage m;
  m.x0 = -W * 0.4, m.x1 = -W * 0.4 + w, m.z1 = d, m.h = 28 + s * 4, m.wall = s >= 3 ? Wall::Stone : Wall::Planks;
  m.color = s >= 3 ? hex(0xE2D8C4) : pal::lightWood, m.windows = s >= 2 ? 2 : 1, m.doorColor = pal::doorGreen;
  m.win.flowerBox = s >= 4, m.win.shutters = s >= 4;
  m.roof = {RoofShape::SideGable, 18.0 + s * 2, 4, s >= 3 ? RoofMat::Slate : RoofMat::Thatch,
            s >= 3 ? pal::roofSlate : pal::thatch};
  const Block b = cottage(c, m);
  if (s >= 2) k.idle(Idle::Smoke, chimney(c, b, m.roof, m.x0 + 10, d * 0.5 + 4, 8));
  // The wheel turns in the stream against the right wall.
  const double wr = 16 + s * 2;
  // Only the hub is painted here; the wheel goes out as an idle. Hub height and idle scale both
  // come from wr, so they must grow together: step 1 gives 18, a height of 14.4 and a scale of
  // 0.69, step 5 gives 26, 20.8 and 1.
  const Pt hub = Canvas::P(m.x1 + 4, wr * 0.8, d * 0.45);
  disc(c.cr(), hub.x, hub.y, 3);
  inked(c.cr(), hex(0x5A4A3A), 0.5);
  k.idle(Idle::WaterWheel, hub, wr / 26);
  if (s >= 3) sack(c, m.x0 - 2, -5, 9), sack(c, m.x0 + 6, -7, 8);
  if (s >= 5) lampPost(c, m.x0 + w * 0.7, -6, 16), fence(c, -W * 0.47, -7, m.x0 - 6, -7, Fence::Picket);
}

void hotSpring(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const int s = k.step;
  const double W = k.W, rx = W * 0.32, rz = rx * 0.6;
  pad(c, -W * 0.48, W * 0.48, -6, rz * 2 + 12, Ground::Gravel, 16);
  // The hut stands towards the back, so it is built before the pond, whose near parts then overlap
  // it.
  if (s >= 2) {
    Cottage hut;
    hut.x0 = W * 0.1, hut.x1 = W * 0.46, hut.z0 = rz * 1.4, hut.z1 = rz * 2.2, hut.h = 18, hut.wall = Wall::Planks;
    hut.color = pal::lightWood, hut.windows = 1, hut.doorColor = pal::doorRed;
    hut.roof = {RoofShape::SideGable, 12, 3, RoofMat::Tile, pal::roofTeal};
    cottage(c, hut);
  }
  pond(c, -W * 0.08, rz + 4, rx, rz, true, k.seed, hex(0x7AD6E0));
  k.idle(Idle::Smoke, Canvas::P(-W * 0.14, 2, rz + 4));
  k.idle(Idle::Smoke, Canvas::P(W * 0.02, 2, rz + 10));
  for (int i = 0; i < 3; ++i) rock(c, -W * 0.44 + i * 8, rz * 2 - i * 6, 5, k.seed + i);
  bucket(c, rx * 0.7, 0, 5);
}

}  // namespace

// The recipes are local to this source, so a row here is what makes one reachable from outside. A
// new recipe needs its own row, with a number no other row uses.
std::vector<Kind> kindsWater() {
  return {
      {42, 150, 150, 0.6, bridge},     {43, 130, 210, 0.6, dock},      {44, 140, 200, 1.2, boathouse},
      {45, 110, 110, 2.2, lighthouse}, {46, 140, 260, 1.1, watermill}, {67, 150, 210, 0.7, hotSpring},
  };
}

}  // namespace artgen::farm

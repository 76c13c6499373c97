// The park and the fair: pavilions, fountain, arch, tree house, camp, observatory, rides, stage.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// A round pavilion: a stepped floor, posts about it and a cone roof.
void pavilion(Canvas& c, double r, double h, const Rgba& floor, const Rgba& posts, const Rgba& roof, double rise,
              RoofMat mat, bool rail) {
  // The base has radius r + 2, so this centre puts its nearest point at z 0, the object's front
  // line.
  const double cz = r + 2;
  Round base;
  base.cx = 0, base.cz = cz, base.r = r + 2, base.h = 5, base.wall = Wall::Stone, base.color = floor;
  tower(c, base);
  // The middle of the floor's upper face, 5 up. Circles lying flat are drawn as ellipses, their
  // depth scaled by kKZ.
  const Pt top = Canvas::P(0, 5, cz);
  ellipse(c.cr(), top.x, top.y, r + 2, (r + 2) * kKZ);
  inked(c.cr(), lighter(floor, 0.2), 0.6);
  ellipse(c.cr(), top.x, top.y, r - 1, (r - 1) * kKZ);
  fill(c.cr(), pal::lightWood);
  // Board lines across the floor's ellipse. At height y its half width is a * sqrt(1 - y * y / (b
  // * b)), with a = r - 1 and b = a * kKZ. The max with 0 keeps rounding at the rim from giving
  // the square root of a negative number. All the lines join one path, stroked once after the
  // loop.
  for (double y = -(r - 1) * kKZ + 3; y < (r - 1) * kKZ - 1; y += 3) {
    const double hw = (r - 1) * std::sqrt(std::max(0.0, 1 - y * y / ((r - 1) * (r - 1) * kKZ * kKZ)));
    cairo_move_to(c.cr(), top.x - hw, top.y + y);
    cairo_line_to(c.cr(), top.x + hw, top.y + y);
  }
  stroke(c.cr(), darker(pal::lightWood, 0.3), 0.5);
  const int n = 8;
  // Draws post i only if it belongs to the asked half. z is cz - sin(a) * r, so a positive sine
  // means nearer to the viewer. The extra M_PI / n turns the ring by 22.5 degrees, so no post
  // falls on the dividing line: posts 0 to 3 are front and 4 to 7 back.
  const auto postAt = [&](int i, bool front) {
    const double a = i * 2 * M_PI / n + M_PI / n;
    const bool isFront = std::sin(a) > 0;
    if (isFront != front) return;
    const double x = std::cos(a) * r, z = cz - std::sin(a) * r;
    pole(c.cr(), Canvas::P(x, 5, z), Canvas::P(x, 5 + h, z), posts, 1.8);
    // Each post carries the rail to the next one, 5 above the floor. For i = 7 the next angle is a
    // full turn past post 0, which closes the ring.
    if (rail) {
      const double a2 = (i + 1) * 2 * M_PI / n + M_PI / n;
      const Pt p = Canvas::P(x, 10, z), q = Canvas::P(std::cos(a2) * r, 10, cz - std::sin(a2) * r);
      cairo_move_to(c.cr(), p.x, p.y);
      cairo_line_to(c.cr(), q.x, q.y);
      stroke(c.cr(), posts, 1.0);
    }
  };
  // The back half must come before the front half, so that near posts and rails cross over the far
  // ones.
  for (int i = 0; i < n; ++i) postAt(i, false);
  for (int i = 0; i < n; ++i) postAt(i, true);
  // The roof comes last: it starts at the post tops, 5 + h, and its eaves reach 5 beyond the ring
  // of posts, covering their ends.
  coneRoof(c, 0, cz, r + 5, 5 + h, rise, mat, roof);
}

void gazebo(Ctx& k) {
  const double W = k.W;
  pad(k.c, -W * 0.45, W * 0.45, -6, W * 0.6, Ground::Grass, 14);
  pavilion(k.c, W * 0.28, 26, pal::stone, pal::white, pal::roofGreen, 28, RoofMat::Shingle, true);
  bush(k.c, -W * 0.4, 4, 6, pal::green, &pal::pink), bush(k.c, W * 0.42, 6, 6, pal::green, &pal::pink);
  // Floor 5, posts 26 and roof 28 put the tip at 59; the pennant hangs 2 above it. The depth
  // repeats pavilion's own centre, r + 2. Change these numbers together with the call above.
  k.idle(Idle::Pennant, Canvas::P(0, 5 + 26 + 28 + 2, W * 0.28 + 2));
}

void bandstand(Ctx& k) {
  const double W = k.W;
  pad(k.c, -W * 0.46, W * 0.46, -6, W * 0.62, Ground::Paving, 14);
  pavilion(k.c, W * 0.32, 28, hex(0xE8DCC8), hex(0xE8E8F0), pal::roofRed, 30, RoofMat::Scallop, true);
  bench(k.c, -W * 0.32, -4, 14), bench(k.c, W * 0.3, -4, 14);
  // The roof's tip is at 5 + 28 + 30 = 63 and the flag goes 6 higher, at the top of the short
  // staff drawn below.
  k.idle(Idle::Flag, Canvas::P(0, 5 + 28 + 30 + 6, W * 0.32 + 2));
  const Pt tip = Canvas::P(0, 5 + 28 + 30, W * 0.32 + 2);
  // The upper end is given in canvas coordinates, where a smaller y is higher up.
  pole(k.c.cr(), tip, {tip.x, tip.y - 6}, hex(0xE0E0E6), 1);
}

void fountain(Ctx& k) {
  Canvas& c = k.c;
  // The basin's radius also sets the depth of the paving, so the pad keeps 6 behind the basin: its
  // far edge is at 2 * r + 2 and the pad ends at 2 * r + 8.
  const double W = k.W, r = W * 0.34;
  pad(c, -W * 0.47, W * 0.47, -6, r * 2 + 8, Ground::Paving, 14);
  Round basin;
  basin.cx = 0, basin.cz = r + 2, basin.r = r, basin.h = 9, basin.wall = Wall::Stone, basin.color = hex(0xE6DCC8);
  tower(c, basin);
  // The water lies level with the basin's upper edge at 9. It is 2 narrower than the basin, and
  // the rim stroked afterwards at the full radius overlaps its border.
  const Pt w = Canvas::P(0, 9, r + 2);
  ellipse(c.cr(), w.x, w.y, r - 2, (r - 2) * kKZ);
  fill(c.cr(), hex(0x5AB8E8));
  ellipse(c.cr(), w.x, w.y, r, r * kKZ);
  stroke(c.cr(), hex(0xC8BCA8), 2.4);
  // Drawn after the water because it rises out of it, from y0 9 to 9 + 16 = 25, where the bowl is
  // placed.
  Round column;
  column.cx = 0, column.cz = r + 2, column.r = 3.5, column.y0 = 9, column.h = 16, column.color = hex(0xE6DCC8);
  tower(c, column);
  const Pt bowl = Canvas::P(0, 25, r + 2);
  cairo_move_to(c.cr(), bowl.x - 10, bowl.y);
  cairo_curve_to(c.cr(), bowl.x - 8, bowl.y + 6, bowl.x + 8, bowl.y + 6, bowl.x + 10, bowl.y);
  cairo_close_path(c.cr());
  inked(c.cr(), hex(0xE6DCC8), 0.6);
  ellipse(c.cr(), bowl.x, bowl.y, 10, 2.6);
  inked(c.cr(), hex(0x8AD0F0), 0.5);
  // Takes a point already on the canvas, so it needs no Canvas::P; the spray starts just above the
  // water in the bowl.
  k.idle(Idle::Spray, {bowl.x, bowl.y - 1});
  for (int side : {-1, 1}) flowerPot(c, side * (r + 4), -2, 8, side < 0 ? hex(0xFF5A7A) : hex(0xFFD23A));
}

void roseArch(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -6, 26, Ground::Grass);
  patch(c, -10, 10, -6, 26, Ground::Gravel, 4);
  const Pt l = Canvas::P(-15, 0, 10), r = Canvas::P(15, 0, 10);
  const double h = 34;
  // The same path is stroked twice, dark at 4.6 and then white at 3.0, which leaves a dark edge of
  // 0.8 on both sides. The two copies must stay alike or the edge goes uneven.
  cairo_move_to(c.cr(), l.x, l.y);
  cairo_line_to(c.cr(), l.x, l.y - h);
  // The arc is centred between the post tops with half their distance as radius, so it begins
  // exactly on the left post and ends on the right one. With y pointing down, pi to 2 pi goes over
  // the top.
  cairo_arc(c.cr(), (l.x + r.x) / 2, l.y - h, (r.x - l.x) / 2, M_PI, 2 * M_PI);
  cairo_line_to(c.cr(), r.x, r.y);
  stroke(c.cr(), kInk, 4.6);
  cairo_move_to(c.cr(), l.x, l.y);
  cairo_line_to(c.cr(), l.x, l.y - h);
  cairo_arc(c.cr(), (l.x + r.x) / 2, l.y - h, (r.x - l.x) / 2, M_PI, 2 * M_PI);
  cairo_line_to(c.cr(), r.x, r.y);
  stroke(c.cr(), pal::white, 3.0);
  // Seeded from k.seed and drawn from inside the loop, so one more call to rng shifts every leaf
  // and rose after it.
  Rng rng(k.seed);
  // The 34 leaves follow the arch from foot to foot: t up to 0.3 climbs the left post, the middle
  // 0.4 follows the arc and the last 0.3 comes down the right post. For i = 5, t is about 0.15,
  // halfway up the left post.
  for (int i = 0; i < 34; ++i) {
    // In the arc branch the t * M_PI inside a is subtracted again, which leaves cos(M_PI + u *
    // M_PI) with u = (t - 0.3) / 0.4. So u = 0 is the left post, 0.5 the crown and 1 the right
    // post.
    const double t = i / 33.0, a = M_PI + t * M_PI;
    double x, y;
    if (t < 0.3)
      x = l.x, y = l.y - h * (t / 0.3);
    else if (t > 0.7)
      x = r.x, y = r.y - h * ((1 - t) / 0.3);
    else
      x = (l.x + r.x) / 2 + std::cos(a + (t - 0.3) / 0.4 * M_PI - t * M_PI) * (r.x - l.x) / 2,
      y = l.y - h - std::sin((t - 0.3) / 0.4 * M_PI) * (r.x - l.x) / 2;
    disc(c.cr(), x + rng.range(-2, 2), y + rng.range(-2, 2), 2.6);
    inked(c.cr(), hex(0x4E9A3A), 0.4);
    // Odd leaves carry a rose: red for i = 1, 5, 9 and pink for i = 3, 7, 11.
    if (i % 2)
      disc(c.cr(), x + rng.range(-1.5, 1.5), y + rng.range(-1.5, 1.5), 1.5),
          inked(c.cr(), i % 4 == 1 ? hex(0xF0405A) : hex(0xFF8AB0), 0.35);
  }
  bush(c, -W * 0.38, 2, 6, pal::green, &pal::roofPink), bush(c, W * 0.38, 2, 6, pal::green, &pal::roofPink);
}

void treeHouse(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W;
  pad(c, -W * 0.46, W * 0.46, -6, W * 0.5, Ground::Grass);
  // The tree is 10 taller with each step, while the hut's floor stays at 40.
  tree(c, W * 0.05, W * 0.26, 110 + s * 10, Tree::Oak, k.seed);
  Cottage hut;
  hut.x0 = -W * 0.18, hut.x1 = W * 0.16, hut.z0 = W * 0.18, hut.z1 = W * 0.36, hut.y0 = 40, hut.h = 18,
  hut.wall = Wall::Planks;
  hut.color = s >= 2 ? pal::yellow : pal::lightWood, hut.windows = 1, hut.sideWindows = 0, hut.doorH = 12,
  hut.doorW = 7;
  hut.roof = {RoofShape::FrontGable, 14, 3, RoofMat::Shingle, s >= 2 ? pal::roofBlue : pal::roofRed};
  // A platform in two faces: its upper side at 40, and a front edge down to 37 that makes it look
  // 3 thick. It sticks out 4 at the sides and 5 in front of the hut.
  std::vector<Face> floor = {{{Canvas::P(hut.x0 - 4, 40, hut.z0 - 5), Canvas::P(hut.x1 + 4, 40, hut.z0 - 5),
                               Canvas::P(hut.x1 + 4, 40, hut.z1 + 2), Canvas::P(hut.x0 - 4, 40, hut.z1 + 2)},
                              {},
                              pal::wood,
                              nullptr},
                             {{Canvas::P(hut.x0 - 4, 40, hut.z0 - 5), Canvas::P(hut.x1 + 4, 40, hut.z0 - 5),
                               Canvas::P(hut.x1 + 4, 37, hut.z0 - 5), Canvas::P(hut.x0 - 4, 37, hut.z0 - 5)},
                              {},
                              pal::darkWood,
                              nullptr}};
  // The platform goes over the tree and under the hut, so the order tree, floor, hut matters.
  drawSolid(c.cr(), floor);
  cottage(c, hut);
  // The ladder.
  for (double x : {hut.x0 + 2, hut.x0 + 7})
    pole(c.cr(), Canvas::P(x, 0, hut.z0 - 8), Canvas::P(x, 40, hut.z0 - 5), pal::darkWood, 1.2);
  // The ladder leans from z0 - 8 on the ground to z0 - 5 at height 40, and every rung follows that
  // slope by y * 3 / 40. At y = 24 the rung is 1.8 further back than the ladder's foot.
  for (double y = 4; y < 40; y += 5) {
    const Pt a = Canvas::P(hut.x0 + 2, y, hut.z0 - 8 + y * 3 / 40),
             b = Canvas::P(hut.x0 + 7, y, hut.z0 - 8 + y * 3 / 40);
    cairo_move_to(c.cr(), a.x, a.y);
    cairo_line_to(c.cr(), b.x, b.y);
    stroke(c.cr(), pal::darkWood, 1.0);
  }
  // Floor 40, walls 18 and roof 14 give the ridge at 72; the pennant is 2 above. These repeat the
  // hut's values and must follow them.
  if (s >= 2) k.idle(Idle::Pennant, Canvas::P((hut.x0 + hut.x1) / 2, 40 + 18 + 14 + 2, hut.z0 - 3));
}

void tent(Canvas& c, double x, double z, double w, const Rgba& col) {
  const auto P = Canvas::P;
  // Depth and height follow from the width: a tent 30 wide is 33 deep and 22.5 high.
  const double d = w * 1.1, h = w * 0.75;
  c.groundShadow(x - w / 2, x + w / 2, z, z + d, h);
  // The ridge runs from front to back above x. The right slope is darker, the left keeps the plain
  // colour and the front is lighter, so light seems to come from the left.
  std::vector<Face> f = {
      {{P(x + w / 2, 0, z), P(x + w / 2, 0, z + d), P(x, h, z + d), P(x, h, z)}, {}, darker(col, 0.25), nullptr},
      {{P(x - w / 2, 0, z), P(x - w / 2, 0, z + d), P(x, h, z + d), P(x, h, z)}, {}, col, nullptr},
      {{P(x - w / 2, 0, z), P(x + w / 2, 0, z), P(x, h, z)}, {}, lighter(col, 0.1), nullptr}};
  drawSolid(c.cr(), f);
  // The opening lies in the front face's own plane, so it has to be painted after the tent. It is
  // 0.32 w wide and 0.6 of the height, narrower than the face all the way up.
  polygon(c.cr(), {P(x - w * 0.16, 0, z), P(x + w * 0.16, 0, z), P(x, h * 0.6, z)});
  fill(c.cr(), darker(col, 0.55));
}

void campsite(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.48, W * 0.48, -6, W * 0.5, Ground::Grass);
  // The tree at the back is drawn first and the log seat in front last, so nearer things cover
  // those behind them.
  tree(c, -W * 0.38, W * 0.42, 44, Tree::Pine, k.seed);
  tent(c, -W * 0.2, W * 0.2, 30, hex(0xF08A24));
  tent(c, W * 0.22, W * 0.26, 26, hex(0x3F9A8A));
  const Pt fire = Canvas::P(0, 0, 6);
  // Seven stones on a ring 7 wide and 3 high to each side, worked out on the canvas; the smaller
  // height makes the ring look flat on the ground.
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * M_PI / 7;
    ellipse(c.cr(), fire.x + std::cos(a) * 7, fire.y + std::sin(a) * 3, 2.2, 1.6);
    inked(c.cr(), hex(0xA8A096), 0.4);
  }
  // The second log starts 1 lower on the left and ends 1.5 higher on the right, so the two cross.
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(c.cr(), fire.x - 5, fire.y - 1 + i);
    cairo_line_to(c.cr(), fire.x + 5, fire.y - 2 - i * 1.5);
    stroke(c.cr(), pal::darkWood, 1.6);
  }
  // No flame is painted here; this only marks where the glow goes, 4 above the middle of the ring.
  k.idle(Idle::Glow, {fire.x, fire.y - 4});
  logPile(c, W * 0.38, -2, 5);
  const Pt log = Canvas::P(-W * 0.12, 2.5, -4);
  ellipse(c.cr(), log.x, log.y, 9, 2.8);
  inked(c.cr(), pal::wood, 0.5);
}

void observatory(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  // The radius grows by 1 with each step, and the pad, wing, dome and telescope are all measured
  // from it.
  const double W = k.W, r = W * 0.24 + s;
  pad(c, -W * 0.46, W * 0.46, -6, r * 2 + 10, s >= 3 ? Ground::Paving : Ground::Grass, 14);
  // The wing begins at 0.4 r, which is left of the round body's right edge. It is drawn first, so
  // the body covers the place where they meet.
  if (s >= 2) {
    Cottage wing;
    wing.x0 = r * 0.4, wing.x1 = W * 0.44, wing.z0 = 6, wing.z1 = r * 1.8, wing.h = 22, wing.wall = Wall::Stone;
    wing.color = hex(0xE2DCD0), wing.windows = 1, wing.doorColor = pal::doorBlue;
    wing.roof = {RoofShape::Flat, 0, 2, RoofMat::Metal, hex(0x8A929C)};
    cottage(c, wing);
  }
  Round body;
  body.cx = -W * 0.1, body.cz = r + 2, body.r = r, body.h = 30 + s * 8, body.wall = Wall::Stone,
  body.color = pal::white;
  // Here x 0 is the middle of the round wall and y counts up from its foot. The window follows the
  // wall's height: at step 1 that is 38 and the window is at 22.8.
  body.detail = [](cairo_t* cr, double, double h) {
    door(cr, 0, 9, 15, pal::doorBlue, true);
    window(cr, 0, h * 0.6, 6, 8, {pal::white, false, {}, false, true, false});
  };
  tower(c, body);
  const double top = body.h;
  domeRoof(c, body.cx, body.cz, r, top, r * 0.85, hex(0xB8C4D0));
  // The dark slit stands a little in front of the dome's centre and rises 0.8 r, just under the
  // dome's 0.85 r. It is drawn after the dome, and the telescope after the slit it points out of.
  const Pt d = Canvas::P(body.cx, top, body.cz - r * 0.2);
  cairo_rectangle(c.cr(), d.x - 3, d.y - r * 0.8, 6, r * 0.8);
  fill(c.cr(), hex(0x2A3040));
  cairo_move_to(c.cr(), d.x, d.y - r * 0.45);
  cairo_line_to(c.cr(), d.x + 12, d.y - r * 0.8 - 8);
  stroke(c.cr(), kInk, 4.4);
  cairo_move_to(c.cr(), d.x, d.y - r * 0.45);
  cairo_line_to(c.cr(), d.x + 12, d.y - r * 0.8 - 8);
  stroke(c.cr(), pal::gold, 3);
  // The sparkle sits 2 to the right of the telescope's end and 4 above it, so it must move with
  // the two strokes above.
  if (s >= 4) k.idle(Idle::Sparkle, {d.x + 14, d.y - r * 0.8 - 12});
  if (s >= 3) lampPost(c, -W * 0.42, -4, 16);
}

void balloon(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -6, 30, Ground::Grass);
  patch(c, -22, 22, 2, 26, Ground::Dirt, 10);
  // Four sacks 13 apart, at x -20, -7, 6 and 19, alternating between z 4 and z 18 so that they
  // surround the middle.
  for (int i = 0; i < 4; ++i) sack(c, -20 + i * 13, 4 + (i % 2) * 14, 7);
  const Pt stake = Canvas::P(0, 0, 12);
  // Two separate ropes in one path, stroked together. Both end 30 above the stake's point.
  cairo_move_to(c.cr(), stake.x - 18, stake.y);
  cairo_line_to(c.cr(), stake.x - 4, stake.y - 30);
  cairo_move_to(c.cr(), stake.x + 20, stake.y + 2);
  cairo_line_to(c.cr(), stake.x + 4, stake.y - 30);
  stroke(c.cr(), hex(0xE8D8B0), 0.7);
  // The balloon itself is not painted here. Its anchor is 4 below the rope ends, so keep the 26
  // and the 30 in step.
  k.idle(Idle::Balloon, {stake.x, stake.y - 26});
}

void ferris(Ctx& k) {
  Canvas& c = k.c;
  // With the hub at R + 14, a wheel of radius R clears the ground by 14.
  const double W = k.W, R = W * 0.38, hubY = R + 14;
  pad(c, -W * 0.48, W * 0.48, -8, 26, Ground::Paving);
  const Pt hub = Canvas::P(0, hubY, 12);
  // On each side the rear leg at z 16 comes before the front one at z 8. All four end at the hub,
  // and the gold disc drawn next hides their ends.
  for (int side : {-1, 1}) {
    pole(c.cr(), Canvas::P(side * R * 0.55, 0, 16), hub, hex(0x8A94A0), 2.2);
    pole(c.cr(), Canvas::P(side * R * 0.55, 0, 8), hub, hex(0xA8B4C0), 2.4);
  }
  disc(c.cr(), hub.x, hub.y, 4);
  inked(c.cr(), pal::gold, 0.6);
  // The wheel is left to the idle, with a size that follows R: 1 when R is 62, so a smaller W
  // gives a smaller value. The legs above use the same R.
  k.idle(Idle::Ferris, hub, R / 62);
  // Standing at z -4 to 4, the booth is in front of the legs and so is drawn after them.
  Block booth;
  booth.x0 = -10, booth.x1 = 10, booth.z0 = -4, booth.z1 = 4, booth.h = 12, booth.wall = Wall::Planks,
  booth.color = pal::pink;
  house(c, booth, {RoofShape::FrontGable, 7, 2, RoofMat::Shingle, pal::roofRed});
}

void carousel(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.36, cz = r + 2;
  pad(c, -W * 0.47, W * 0.47, -6, r * 2 + 8, Ground::Paving, 14);
  Round base;
  base.cx = 0, base.cz = cz, base.r = r, base.h = 5, base.wall = Wall::Planks, base.color = hex(0xF4D06A);
  tower(c, base);
  const Pt top = Canvas::P(0, 5, cz);
  ellipse(c.cr(), top.x, top.y, r, r * kKZ);
  inked(c.cr(), hex(0xFFF0C8), 0.6);
  // The core stands on the floor at 5 and ends at 5 + 26 = 31, the height where the horse poles
  // end and the roof begins.
  Round core;
  core.cx = 0, core.cz = cz, core.r = 6, core.y0 = 5, core.h = 26, core.wall = Wall::Plaster,
  core.color = hex(0xF6B4C0);
  tower(c, core);
  // Horses stand every 60 degrees from 0.3 radians on. Those with a negative sine would be behind
  // the core and are skipped, as they would otherwise be painted over it; i = 0, 1 and 2 remain.
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + 0.3;
    if (std::sin(a) < 0) continue;
    const double x = std::cos(a) * r * 0.75, z = cz - std::sin(a) * r * 0.75;
    pole(c.cr(), Canvas::P(x, 5, z), Canvas::P(x, 31, z), pal::gold, 1.2);
    // The tiny step forward places the horse just in front of its own pole.
    animal(c, x, z - 0.01, Animal::Horse, 13, i % 2);
  }
  coneRoof(c, 0, cz, r + 3, 31, 30, RoofMat::Scallop, hex(0xE8544A));
  // The roof starts at 31 and rises 30, so its tip is at 61; the staff and the pennant at its end
  // build on that point.
  const Pt tip = Canvas::P(0, 31 + 30, cz);
  pole(c.cr(), tip, {tip.x, tip.y - 8}, hex(0xE0E0E6), 1);
  k.idle(Idle::Pennant, {tip.x, tip.y - 8});
}

void weatherStation(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W;
  pad(c, -W * 0.46, W * 0.46, -6, W * 0.5, Ground::Gravel);
  Cottage hut;
  hut.x0 = -W * 0.42, hut.x1 = -W * 0.02, hut.z0 = 8, hut.z1 = W * 0.4, hut.h = 20, hut.color = pal::white,
  hut.windows = 1;
  hut.doorColor = pal::doorBlue, hut.roof = {RoofShape::SideGable, 10, 3, RoofMat::Metal, hex(0x9AA6B4)};
  cottage(c, hut);
  // The mast is 8 taller with each step, and the arms and the pennant are placed from its head.
  const Pt foot = Canvas::P(W * 0.2, 0, 14), head = Canvas::P(W * 0.2, 46 + s * 8, 14);
  pole(c.cr(), foot, head, hex(0xD0D4DA), 1.4);
  // Three arms at 120 degrees, reaching 7 sideways but only 2.4 up or down, so that the level ring
  // looks seen from the side. The ball is drawn after its arm and covers the end.
  for (int i = 0; i < 3; ++i) {
    const double a = i * 2 * M_PI / 3;
    cairo_move_to(c.cr(), head.x, head.y);
    cairo_line_to(c.cr(), head.x + std::cos(a) * 7, head.y + std::sin(a) * 2.4);
    stroke(c.cr(), hex(0x4A4A52), 0.8);
    disc(c.cr(), head.x + std::cos(a) * 7, head.y + std::sin(a) * 2.4, 1.6);
    inked(c.cr(), hex(0xE0443A), 0.35);
  }
  // Canvas y grows downwards, so the pennant hangs 10 below the head, clear of the arms.
  k.idle(Idle::Pennant, {head.x, head.y + 10});
  // From step 2 on there is a domed tower as well. The dome repeats the tower's centre, radius 9
  // and height 14 as plain numbers, so a change to one must be made to the other.
  if (s >= 2) {
    Round radar;
    radar.cx = W * 0.34, radar.cz = W * 0.3, radar.r = 9, radar.h = 14, radar.wall = Wall::Plaster,
    radar.color = pal::white;
    tower(c, radar);
    domeRoof(c, W * 0.34, W * 0.3, 9, 14, 9, pal::white);
  }
}

void festivalStage(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, w = W * 0.8;
  pad(c, -W * 0.48, W * 0.48, -10, 44, Ground::Paving);
  // The backdrop starts at z 34, exactly where the stage ends, and is drawn first so that the
  // stage stands before it.
  Block back;
  back.x0 = -w / 2, back.x1 = w / 2, back.z0 = 34, back.z1 = 37, back.h = 44, back.wall = Wall::Plaster,
  back.color = hex(0x6A4AA0);
  // This w and h are the wall's own measures and hide the outer w. The stars are spread evenly
  // from 0.15 to 0.85 of the width and alternate between 0.55 and 0.75 of the height, well above
  // the 8 of the stage.
  back.front = [](cairo_t* cr, double w, double h) {
    for (int i = 0; i < 5; ++i) star(cr, w * (0.15 + 0.175 * i), h * (0.55 + 0.2 * (i % 2)), 3.5, pal::gold);
  };
  walls(c, back);
  Block stage;
  stage.x0 = -w / 2, stage.x1 = w / 2, stage.z0 = 4, stage.z1 = 34, stage.h = 8, stage.wall = Wall::Planks;
  stage.color = pal::wood, stage.footing = false;
  house(c, stage, {RoofShape::Flat, 0, 1, RoofMat::Shingle, pal::lightWood});
  // Bunting between the stage's front posts.
  for (int side : {-1, 1})
    pole(c.cr(), Canvas::P(side * w / 2, 0, 4), Canvas::P(side * w / 2, 46, 4), pal::darkWood, 1.8);
  const Pt a = Canvas::P(-w / 2, 44, 4), b = Canvas::P(w / 2, 44, 4);
  const Rgba flags[4] = {hex(0xE8544A), hex(0xF4C542), hex(0x4A90D8), hex(0x5CB03C)};
  // Twelve triangles along a string that sags by a sine, 0 at both posts and 6 in the middle. Each
  // one ends at the t where the next begins, so their corners meet. Both string ends have the same
  // height and depth, so a.y serves for the whole length.
  for (int i = 0; i < 12; ++i) {
    const double t0 = i / 12.0, t1 = (i + 1) / 12.0, sag0 = std::sin(t0 * M_PI) * 6, sag1 = std::sin(t1 * M_PI) * 6;
    const Pt p{a.x + (b.x - a.x) * t0, a.y + sag0}, q{a.x + (b.x - a.x) * t1, a.y + sag1};
    cairo_move_to(c.cr(), p.x, p.y);
    cairo_line_to(c.cr(), q.x, q.y);
    cairo_line_to(c.cr(), (p.x + q.x) / 2, (p.y + q.y) / 2 + 6);
    cairo_close_path(c.cr());
    inked(c.cr(), flags[i % 4], 0.4);
  }
  k.idle(Idle::Sparkle, Canvas::P(0, 40, 36));
  lampPost(c, -W * 0.46, -6, 20), lampPost(c, W * 0.44, -6, 20);
}

void picnic(Ctx& k) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W;
  pad(c, -W * 0.46, W * 0.46, -6, W * 0.55, Ground::Grass);
  tree(c, -W * 0.26, W * 0.42, 54, Tree::Oak, k.seed);
  const auto P = Canvas::P;
  polygon(c.cr(), {P(-4, 0.3, 6), P(W * 0.32, 0.3, 6), P(W * 0.32, 0.3, 30), P(-4, 0.3, 30)});
  // Keeps a copy of the blanket's outline before it is painted, to be used again as the clip. The
  // copy belongs to this function and must be freed with cairo_path_destroy.
  cairo_path_t* blanket = cairo_copy_path(c.cr());
  inked(c.cr(), hex(0xF4F0E8), 0.5);
  cairo_save(c.cr());
  cairo_append_path(c.cr(), blanket);
  cairo_clip(c.cr());
  // Bands 4 wide, every 8, up to the right edge. The last one can run past it, depending on W, and
  // the clip cuts it off.
  for (double x = -4; x < W * 0.32; x += 8) {
    polygon(c.cr(), {P(x, 0.3, 6), P(x + 4, 0.3, 6), P(x + 4, 0.3, 30), P(x, 0.3, 30)});
    fill(c.cr(), hex(0xE8544A, 0.8));
  }
  // The same bands the other way, also see-through. Where both cross, red covers 1 - 0.2 * 0.5 =
  // 0.9 of the cloth, which gives the darker squares of a checked pattern.
  for (double z = 6; z < 30; z += 8) {
    polygon(c.cr(), {P(-4, 0.3, z), P(W * 0.32, 0.3, z), P(W * 0.32, 0.3, z + 4), P(-4, 0.3, z + 4)});
    fill(c.cr(), hex(0xE8544A, 0.5));
  }
  // Ends the clip; without this the basket, strawberries and bench would be cut to the blanket.
  cairo_restore(c.cr());
  cairo_path_destroy(blanket);
  Block basket;
  basket.x0 = W * 0.08, basket.x1 = W * 0.2, basket.z0 = 14, basket.z1 = 21, basket.h = 7, basket.wall = Wall::Boards;
  basket.color = hex(0xD8A060), basket.footing = false;
  house(c, basket, {RoofShape::Flat, 0, 1, RoofMat::Thatch, hex(0xE8B870)});
  crop(c, W * 0.26, 10, Crop::Strawberry, 1, k.seed);
  bench(c, W * 0.36, 36, 14);
}

}  // namespace

// The recipes above are private to this file, so this table is the way the rest of the program
// reaches them. A new recipe needs a row here to be drawn.
std::vector<Kind> kindsPark() {
  return {
      {41, 130, 130, 0.9, picnic},        {59, 130, 130, 1.0, bandstand},   {60, 110, 110, 1.0, gazebo},
      {61, 100, 100, 0.8, fountain},      {62, 80, 80, 1.0, roseArch},      {64, 120, 160, 1.5, treeHouse},
      {65, 140, 140, 0.8, campsite},      {66, 110, 190, 1.3, observatory}, {78, 100, 100, 0.7, balloon},
      {79, 160, 160, 1.2, ferris},        {80, 130, 130, 1.0, carousel},    {90, 110, 160, 1.3, weatherStation},
      {94, 170, 170, 0.8, festivalStage},
  };
}

}  // namespace artgen::farm

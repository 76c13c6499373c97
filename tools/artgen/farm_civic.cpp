// The village's towers and halls: clock tower, school, chapel, town hall, fire station, station.
#include "farm_shop.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// Wall painters such as this one count y upwards from the foot of the wall, so the long hand,
// drawn to cy + r * 0.7, points straight up, and the short one points right and slightly up. The
// gold disc goes down first and is 1.2 wider than the cream one, which leaves the gold showing as
// a rim.
void clockFace(cairo_t* cr, double cx, double cy, double r) {
  disc(cr, cx, cy, r + 1.2);
  inked(cr, pal::gold, 0.5);
  disc(cr, cx, cy, r);
  fill(cr, hex(0xFFFCF2));
  // Twelve ticks stand 30 degrees apart and run from 0.78 to 0.92 of the radius. They are gathered
  // into one path and inked together after the loop.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.78, cy + std::sin(a) * r * 0.78);
    cairo_line_to(cr, cx + std::cos(a) * r * 0.92, cy + std::sin(a) * r * 0.92);
  }
  stroke(cr, kInk, 0.5);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy + r * 0.7);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 0.1);
  stroke(cr, kInk, 0.8);
}

// A square tower with a tall pyramid roof; returns the roof's tip.
Pt squareTower(Canvas& c, double cx, double z0, double w, double y0, double h, Wall wall, const Rgba& col,
               const Rgba& roof, double spire, const WallDetail& front) {
  // The depth is z0 + w, so the plan is square and one painter suits both front and side. Only a
  // tower that starts at y0 == 0 gets a footing; one set on a roof must not have it. The tip lies
  // at y0 + h + spire over the middle of the plan, so a clock tower at step 1 (h 60, spire 21)
  // ends at height 81.
  Block t;
  t.x0 = cx - w / 2, t.x1 = cx + w / 2, t.z0 = z0, t.z1 = z0 + w, t.y0 = y0, t.h = h, t.wall = wall, t.color = col;
  t.front = front;
  t.side = front;
  t.footing = y0 == 0;
  house(c, t, {RoofShape::Hip, spire, 2.5, RoofMat::Shingle, roof});
  return Canvas::P(cx, y0 + h + spire, z0 + w / 2);
}

// Back-to-front order matters here: the left wing is drawn before the tower and the right wing
// after it, each running 2 into the tower so that no gap shows. The tip returned by squareTower
// then places the flag or the gold ball.
void clockTower(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = 20 + s * 3, h = 44 + s * 16;
  pad(c, -W * 0.46, W * 0.46, -8, w + 10, s >= 3 ? Ground::Paving : Ground::Grass, 12);
  // Wings either side from the fourth form: the left one stands behind the tower's side.
  Cottage wing;
  // One Cottage serves both wings. The fields that stay the same are set here, and the x range is
  // filled in just before each call.
  wing.z0 = 4, wing.z1 = w - 2, wing.h = 22, wing.wall = Wall::Stone, wing.color = hex(0xE8DCC8), wing.door = false;
  wing.windows = 2, wing.win.arched = true, wing.sideWindows = 0;
  wing.roof = {RoofShape::SideGable, 10, 3, RoofMat::Slate, pal::roofSlate};
  // The commas keep the whole chain under the one condition. Split into separate statements, the
  // cottage call would run at every step. At step 4 the tower is 32 wide, so this wing ends at x =
  // -14 while the tower begins at -16.
  if (s >= 4) wing.x0 = -W * 0.44, wing.x1 = -w / 2 + 2, cottage(c, wing);
  const Wall wall = s >= 2 ? Wall::Stone : Wall::Planks;
  const Rgba col = s >= 2 ? hex(0xE2D6C0) : pal::lightWood;
  const Pt tip = squareTower(c, 0, 0, w, 0, h, wall, col, s >= 3 ? pal::roofBlue : pal::roofRed, 16 + s * 5,
                             [s](cairo_t* cr, double ww, double hh) {
                               door(cr, ww / 2, ww * 0.45, 16, pal::doorWood, true);
                               clockFace(cr, ww / 2, hh - ww * 0.38, ww * 0.3);
                               if (s >= 3)
                                 window(cr, ww / 2, hh * 0.45, ww * 0.3, 10, {pal::white, false, {}, false, true});
                             });
  // The left wing was drawn with sideWindows at 0, and this line raises it to 1, so the right wing
  // has to come second for the two to differ.
  if (s >= 4) wing.x0 = w / 2 - 2, wing.x1 = W * 0.44, wing.sideWindows = 1, cottage(c, wing);
  if (s >= 5) {
    // The flag is registered at the very point where the pole below ends, 12 above the tip. Canvas
    // y grows downwards, hence the minus; change both places together.
    k.idle(Idle::Flag, {tip.x, tip.y - 12});
    cairo_move_to(c.cr(), tip.x, tip.y);
    cairo_line_to(c.cr(), tip.x, tip.y - 12);
    stroke(c.cr(), hex(0xE0E0E6), 1.2);
    lampPost(c, -W * 0.4, -5, 18), lampPost(c, W * 0.4, -5, 18);
  } else if (s >= 3) {
    disc(c.cr(), tip.x, tip.y - 1.5, 1.8);
    inked(c.cr(), pal::gold, 0.4);
  }
}

void schoolhouse(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * 0.62, d = 40;
  pad(c, -W * 0.48, W * 0.48, -10, d + 8, Ground::Grass);
  Cottage m;
  // The house is moved 8 to the left to leave room for the flagpole. With W = 150 it is 93 wide
  // and runs from -54.5 to 38.5, while the pole stands at 60.
  m.x0 = -w / 2 - 8, m.x1 = w / 2 - 8, m.z1 = d, m.h = 28 + s * 4, m.wall = Wall::Planks, m.color = pal::barnRed;
  m.windows = 2 + s, m.winW = 8, m.winH = 12, m.doorColor = pal::white, m.win.frame = pal::white, m.sideWindows = 2;
  m.roof = {RoofShape::SideGable, 18, 4, RoofMat::Shingle, pal::roofSlate};
  const Block b = cottage(c, m);
  // Because of that shift the belfry takes its centre from the house's own x range and not from 0.
  const double cx = (m.x0 + m.x1) / 2;
  Block belfry;
  // The belfry starts 10 above the walls while the roof rises 18, so its foot is sunk 8 below the
  // ridge and no gap shows. It is drawn after the cottage so that it covers that stretch of roof.
  belfry.x0 = cx - 6, belfry.x1 = cx + 6, belfry.z0 = d / 2 - 5, belfry.z1 = d / 2 + 5, belfry.y0 = b.h + 10,
  belfry.h = 12;
  belfry.wall = Wall::Planks, belfry.color = pal::white, belfry.footing = false;
  // The painter's w and h hide the outer w: they are the belfry's own wall, 12 by 12, and not the
  // house's.
  belfry.front = [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, w * 0.2, h * 0.2, w * 0.6, h * 0.6);
    fill(cr, hex(0x3A2A22));
    emblem(cr, Emblem::Bell, w / 2, h * 0.5, w * 0.4);
  };
  house(c, belfry, {RoofShape::Hip, 9, 2, RoofMat::Shingle, pal::roofSlate});
  flagPole(c, W * 0.4, 4, 40);
  // flagPole takes x, z and height, while this call takes x, height and z. Both must name the same
  // spot, or the flag would wave away from its pole.
  k.idle(Idle::Flag, Canvas::P(W * 0.4, 40, 4));
  if (s >= 2) {
    // The two runs of fence leave an opening 12 wide, from x = -10 to x = 2, in front of the
    // house.
    fence(c, -W * 0.47, -9, -10, -9, Fence::Picket), fence(c, 2, -9, W * 0.34, -9, Fence::Picket);
    tree(c, -W * 0.42, d * 0.7, 32, Tree::Oak, k.seed);
  }
}

void chapel(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * 0.4, d = 48 + s * 6;
  pad(c, -W * 0.46, W * 0.46, -8, d + 8, s >= 2 ? Ground::Paving : Ground::Grass, 12);
  Cottage m;
  m.x0 = -w / 2 + 8, m.x1 = w / 2 + 8, m.z0 = 6, m.z1 = d, m.h = 28 + s * 4,
  m.wall = s >= 2 ? Wall::Stone : Wall::Planks;
  m.color = s >= 2 ? hex(0xECE4D4) : pal::white, m.door = false, m.windows = 0, m.sideWindows = 3;
  m.win.arched = true, m.winW = 6, m.winH = 13;
  // The literal is 20.0 and not 20 because s is an int: an int sum inside the braces would be a
  // narrowing conversion to double, which does not compile.
  m.roof = {RoofShape::FrontGable, 20.0 + s * 3, 3, RoofMat::Slate, pal::roofSlate};
  cottage(c, m);
  const double tw = 16 + s * 2;
  // The tower borrows wall and colour from the nave, so m has to be filled in first. Its front
  // stands at z = 0, ahead of the nave's 6, and it is therefore drawn after the nave. At step 1 it
  // is 18 wide and 52 high with a spire of 30.
  const Pt tip = squareTower(c, m.x0 + 2, 0, tw, 0, 40 + s * 12, m.wall, m.color, pal::roofSlate, 26 + s * 4,
                             [s](cairo_t* cr, double ww, double hh) {
                               door(cr, ww / 2, ww * 0.5, 16, pal::doorRed, true);
                               window(cr, ww / 2, hh * 0.55, 6, 11, {pal::white, false, {}, false, true, false});
                               if (s >= 2) roundWindow(cr, ww / 2, hh - 8, 4, pal::gold);
                             });
  // The upright and the crossbar share one path and one stroke. The bar is 7 wide and sits 6.5
  // above the tip; the sparkle below is placed 8 above it, on the cross.
  cairo_move_to(c.cr(), tip.x, tip.y);
  cairo_line_to(c.cr(), tip.x, tip.y - 10);
  cairo_move_to(c.cr(), tip.x - 3.5, tip.y - 6.5);
  cairo_line_to(c.cr(), tip.x + 3.5, tip.y - 6.5);
  stroke(c.cr(), pal::gold, 1.4);
  if (s >= 2) {
    bush(c, W * 0.38, 6, 7, pal::green, &pal::pink), bench(c, W * 0.3, -6, 14);
    k.idle(Idle::Sparkle, {tip.x, tip.y - 8});
  }
}

void townHall(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  // The hall shrinks from 0.6 to 0.44 of W at step 2 to make room for the wings, which appear at
  // the same step.
  const double W = k.W, w = W * (s >= 2 ? 0.44 : 0.6), d = 44 + s * 3;
  pad(c, -W * 0.48, W * 0.48, -12, d + 8, Ground::Paving, 10);
  Cottage wing;
  wing.z0 = 6, wing.z1 = d - 6, wing.h = 26, wing.wall = Wall::Brick, wing.color = pal::brick, wing.door = false;
  wing.windows = 2, wing.win.frame = pal::white, wing.sideWindows = 0;
  wing.roof = {RoofShape::Hip, 12, 3, RoofMat::Slate, pal::roofSlate};
  if (s >= 2) wing.x0 = -W * 0.46, wing.x1 = -w / 2 + 3, cottage(c, wing);
  Cottage m;
  m.x0 = -w / 2, m.x1 = w / 2, m.z1 = d, m.h = 42, m.wall = Wall::Stone, m.color = hex(0xECE2CE), m.windows = 2;
  m.win.arched = true, m.arched = true, m.doorW = 12, m.doorH = 18, m.doorColor = pal::doorRed, m.sideWindows = 2;
  m.roof = {RoofShape::Hip, 20.0 + s * 2, 4, RoofMat::Slate, pal::roofBlue};
  m.extra = [](cairo_t* cr, double w, double) {
    // Four columns stand at 0.3, 0.433, 0.567 and 0.7 of the width. The limit is 0.71 because the
    // repeated additions may land a hair above 0.7, and the last column would then be lost. For w
    // = 90 they stand at 27, 39, 51 and 63.
    for (double x = w * 0.3; x <= w * 0.71; x += w * 0.4 / 3) {
      cairo_rectangle(cr, x - 1.6, 0, 3.2, 22);
      inked(cr, pal::white, 0.35);
    }
    cairo_rectangle(cr, w * 0.26, 22, w * 0.48, 3);
    inked(cr, pal::white, 0.35);
  };
  const Block b = cottage(c, m);
  if (s >= 2) wing.x0 = w / 2 - 3, wing.x1 = W * 0.46, wing.sideWindows = 2, cottage(c, wing);
  // The clock turret starts 10 below the roof's peak so that its foot is buried in the slope. At
  // step 3 the walls are 42 and the roof 26, which puts it at height 58. Its z0 of d / 2 - 8 with
  // a width of 16 centres it on the depth.
  if (s >= 3) {
    const Pt tip =
        squareTower(c, 0, d / 2 - 8, 16, b.h + m.roof.rise - 10, 18, Wall::Stone, hex(0xECE2CE), pal::roofBlue, 14,
                    [](cairo_t* cr, double ww, double hh) { clockFace(cr, ww / 2, hh / 2, ww * 0.32); });
    if (s >= 4) {
      cairo_move_to(c.cr(), tip.x, tip.y);
      cairo_line_to(c.cr(), tip.x, tip.y - 12);
      stroke(c.cr(), hex(0xE0E0E6), 1.2);
      k.idle(Idle::Flag, {tip.x, tip.y - 12});
    }
  }
  if (s >= 4) lampPost(c, -W * 0.2, -9, 18), lampPost(c, W * 0.22, -9, 18);
}

void fireStation(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, w = W * 0.56, d = 42;
  pad(c, -W * 0.48, W * 0.48, -14, d + 8, Ground::Paving);
  Cottage m;
  m.x0 = -W * 0.36, m.x1 = -W * 0.36 + w, m.z1 = d, m.h = 34, m.wall = Wall::Brick, m.color = pal::brick,
  m.door = false;
  m.windows = 0, m.sideWindows = 2, m.win.frame = pal::white;
  m.roof = {RoofShape::Flat, 0, 2, RoofMat::Metal, hex(0x8A929C)};
  m.extra = [s](cairo_t* cr, double w, double h) {
    for (int i = 0; i < s + 1; ++i) {
      const double cx = w * (i + 0.5) / (s + 1);
      cairo_rectangle(cr, cx - w * 0.17, 0, w * 0.34, h * 0.6);
      inked(cr, hex(0xD8342E), 0.5);
      // The slat lines start at 3 and stop short of the door's top. On a wall 34 high the door is
      // 20.4 and gets six lines, from 3 to 18.
      for (double y = 3; y < h * 0.6; y += 3) {
        cairo_move_to(cr, cx - w * 0.17, y);
        cairo_line_to(cr, cx + w * 0.17, y);
      }
      stroke(cr, hex(0xA82A24), 0.5);
    }
    cairo_rectangle(cr, w * 0.2, h * 0.72, w * 0.6, h * 0.16);
    inked(cr, pal::white, 0.4);
    emblem(cr, Emblem::Bell, w / 2, h * 0.8, 4.5);
  };
  cottage(c, m);
  // The tower's near edge lies 1 beyond the hall: it is 14 wide and centred 8 past x1.
  squareTower(c, m.x1 + 8, 8, 14, 0, 56 + s * 6, Wall::Brick, pal::brick, pal::roofRed, 10,
              [](cairo_t* cr, double ww, double hh) { window(cr, ww / 2, hh * 0.7, ww * 0.45, 9, {pal::white}); });
  if (s >= 2) {
    // The fire engine, out front.
    Block truck;
    // The body is raised to y0 = 3, the height at which the wheels are centred. They are placed at
    // z = -11.5, just ahead of the truck's front face at -11, and drawn last so that they lie over
    // it.
    truck.x0 = -W * 0.3, truck.x1 = -W * 0.3 + 30, truck.z0 = -11, truck.z1 = -3, truck.y0 = 3, truck.h = 10;
    truck.wall = Wall::Metal, truck.color = hex(0xE0342E), truck.footing = false;
    house(c, truck, {RoofShape::Flat, 0, 1, RoofMat::Metal, hex(0xC8C8D0)});
    for (double wx : {truck.x0 + 6, truck.x1 - 6}) {
      const Pt p = Canvas::P(wx, 3, -11.5);
      disc(c.cr(), p.x, p.y, 3.4);
      inked(c.cr(), hex(0x2A2A30), 0.5);
    }
  }
}

void trainStation(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  const double W = k.W, d = 34;
  pad(c, -W * 0.48, W * 0.48, -22, d + 8, Ground::Gravel);
  // The track along the front, then the platform and the station house.
  for (double z : {-17.0, -11.0}) {
    const Pt a = Canvas::P(-W * 0.48, 0, z), b = Canvas::P(W * 0.46, 0, z);
    cairo_move_to(c.cr(), a.x, a.y);
    cairo_line_to(c.cr(), b.x, b.y);
    stroke(c.cr(), hex(0x6A6A72), 1.2);
  }
  // The sleepers, 7 apart, form a single path that is stroked once after the loop. They reach from
  // z = -19 to -9, which is 2 beyond the rails on either side.
  for (double x = -W * 0.46; x < W * 0.46; x += 7) {
    const Pt a = Canvas::P(x, 0, -19), b = Canvas::P(x, 0, -9);
    cairo_move_to(c.cr(), a.x, a.y);
    cairo_line_to(c.cr(), b.x, b.y);
  }
  stroke(c.cr(), pal::darkWood, 1.4);
  patch(c, -W * 0.46, W * 0.44, -6, 4, Ground::Paving, 2);
  Cottage m;
  // The house grows to the right only: its right end goes from 0.18 W at step 1 to 0.36 W at step
  // 4. The window count uses whole-number division, so steps 2 and 3 both give 3 and step 4 gives
  // 4.
  m.x0 = -W * 0.28, m.x1 = W * (0.12 + 0.06 * s), m.z0 = 6, m.z1 = d, m.h = 26 + s * 3, m.wall = Wall::Timber;
  m.color = pal::cream, m.windows = 2 + s / 2, m.doorColor = pal::doorGreen, m.win.frame = pal::white;
  m.roof = {s >= 3 ? RoofShape::Hip : RoofShape::SideGable, 16, 4, RoofMat::Shingle, pal::roofGreen};
  if (s >= 3) m.extra = [](cairo_t* cr, double w, double h) { clockFace(cr, w / 2, h - 6, 4.5); };
  const Block b = cottage(c, m);
  // The chimney is drawn as part of this argument, and what the call returns places the smoke.
  // Dropping the idle would drop the chimney as well.
  k.idle(Idle::Smoke, chimney(c, b, m.roof, m.x1 - 10, d * 0.6, 8));
  if (s >= 2) porch(c, m.x0 - 4, m.x1 + 4, 6, 20, 10, pal::roofGreen);
  bench(c, -W * 0.38, -1, 14);
  if (s >= 4) {
    // A little engine waiting at the platform.
    Block cab;
    cab.x0 = W * 0.26, cab.x1 = W * 0.36, cab.z0 = -19, cab.z1 = -9, cab.y0 = 3, cab.h = 16, cab.wall = Wall::Metal;
    cab.color = hex(0x2E7A4A), cab.footing = false;
    // The body is copied from the cab and keeps its z range, base height, wall and colour; only
    // the x range and the height are changed. The copy has to follow the cab's last assignment.
    Block body = cab;
    body.x0 = W * 0.02, body.x1 = W * 0.26, body.h = 10;
    house(c, body, {RoofShape::Flat, 0, 1, RoofMat::Metal, hex(0x3A3A44)});
    house(c, cab, {RoofShape::Flat, 0, 1.5, RoofMat::Metal, hex(0xD8342E)});
    // Height 13 is the top of the body, base 3 plus 10, and z = -14 is the middle of its depth. If
    // the body changes height, the funnel must follow.
    const Pt funnel = Canvas::P(W * 0.08, 13, -14);
    cairo_rectangle(c.cr(), funnel.x - 2.5, funnel.y - 8, 5, 8);
    inked(c.cr(), hex(0x3A3A44), 0.5);
    k.idle(Idle::Smoke, {funnel.x, funnel.y - 8});
    // The number of wheels depends on W. With W = 200 they start at 10 and go on by 9 while below
    // 72, which gives seven, the last at 64.
    for (double wx = W * 0.05; wx < W * 0.36; wx += 9) {
      const Pt p = Canvas::P(wx, 3, -19.5);
      disc(c.cr(), p.x, p.y, 3);
      inked(c.cr(), hex(0xD8342E), 0.5);
    }
  }
}

}  // namespace

// The painters above have internal linkage and are reached through this table, so a new building
// needs both a function and a row here.
std::vector<Kind> kindsCivic() {
  return {
      {58, 90, 200, 2.2, clockTower}, {72, 150, 230, 1.1, schoolhouse}, {73, 120, 200, 1.8, chapel},
      {74, 160, 280, 1.2, townHall},  {75, 150, 230, 1.3, fireStation}, {77, 170, 285, 1.0, trainStation},
  };
}

}  // namespace artgen::farm

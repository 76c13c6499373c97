// The New-Year square, the animal farms' road and enclosures, and the achievement monuments.
#include "farm_recipes.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

// Draws festival, pasture and monument sprites with cairo, one function per subject, and returns
// them as a table of Kind rows from kindsEvents(). A recipe gets the canvas and its width from
// Ctx, lays the ground with pad(), then paints over it. Nothing sorts by depth: later strokes
// cover earlier ones, so the order of calls is what puts things in front. Canvas::P turns x,
// height and depth into a screen point; offsets added to that point are screen units, where a
// smaller y is higher. Animated touches are not painted but registered through k.idle() at a
// screen point.
const Rgba kFestRed = hex(0xD8342E), kGoldTrim = hex(0xF4C542);

// The centre is (x, y) and s scales the whole shape, which reaches 1.2 s above the centre (cord)
// and 1.4 s below it (tassel). At s = 5 that is 6 up and 7 down, so leave that much room when
// hanging one.
void paperLantern(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y - s * 1.2);
  cairo_line_to(cr, x, y - s * 0.8);
  stroke(cr, kInk, 0.6);
  ellipse(cr, x, y, s * 0.8, s * 0.7);
  inked(cr, kFestRed, 0.45);
  for (double k : {-0.4, 0.4}) {
    ellipse(cr, x + k * s * 0.6, y, s * 0.16, s * 0.66);
    stroke(cr, hex(0xA82420), 0.4);
  }
  // Both caps go into one path and share a single fill. They come after the body and ribs so that
  // they hide the ends of the ribs, which reach 0.66 s from the centre while the caps start at
  // 0.62 s.
  cairo_rectangle(cr, x - s * 0.35, y - s * 0.8, s * 0.7, s * 0.18);
  cairo_rectangle(cr, x - s * 0.35, y + s * 0.62, s * 0.7, s * 0.18);
  fill(cr, kGoldTrim);
  cairo_move_to(cr, x, y + s * 0.8);
  cairo_line_to(cr, x, y + s * 1.4);
  stroke(cr, kGoldTrim, 0.8);
}

void luckyLantern(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -6, W * 0.4, Ground::Paving, 12);
  const Pt l = Canvas::P(-W * 0.3, 0, W * 0.2), r = Canvas::P(W * 0.3, 0, W * 0.2);
  pole(c.cr(), l, {l.x, l.y - 70}, kFestRed, 3);
  pole(c.cr(), r, {r.x, r.y - 70}, kFestRed, 3);
  pole(c.cr(), {l.x - 6, l.y - 70}, {r.x + 6, r.y - 70}, kFestRed, 3.4);
  pole(c.cr(), {l.x - 2, l.y - 64}, {r.x + 2, r.y - 64}, kGoldTrim, 1.4);
  // Both posts stand at the same depth, so l.y equals r.y and either one gives the height. The
  // same point later anchors the glow, which keeps the light on the big lantern if it is moved.
  const Pt m{(l.x + r.x) / 2, l.y - 40};
  paperLantern(c.cr(), m.x, m.y, 16);
  disc(c.cr(), m.x, m.y, 5);
  inked(c.cr(), kGoldTrim, 0.5);
  paperLantern(c.cr(), l.x + 12, l.y - 52, 6);
  paperLantern(c.cr(), r.x - 12, r.y - 52, 6);
  k.idle(Idle::Glow, m);
}

void riceCakeStall(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.46, W * 0.46, -6, 34, Ground::Paving);
  Block counter;
  // The counter is 11 high and spans depth 4 to 14. The rice cakes below use height 11 and depth 8
  // to rest on its top, so change these numbers together.
  counter.x0 = -W * 0.36, counter.x1 = W * 0.3, counter.z0 = 4, counter.z1 = 14, counter.h = 11,
  counter.wall = Wall::Planks;
  counter.color = kFestRed, counter.footing = false;
  counter.front = [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, h - 2, w, 2);
    fill(cr, kGoldTrim);
  };
  // The rear posts, at depth 26, have to be painted before the counter, which then covers their
  // lower part. The matching front posts at depth 4 follow after the counter and the cakes.
  for (double x : {-W * 0.34, W * 0.28}) pole(c.cr(), Canvas::P(x, 0, 26), Canvas::P(x, 26, 26), pal::darkWood, 1.6);
  house(c, counter, {RoofShape::Flat, 0, 1, RoofMat::Metal, pal::lightWood});
  for (int i = 0; i < 6; ++i) {
    const Pt p = Canvas::P(-W * 0.3 + i * W * 0.1, 11, 8);
    ellipse(c.cr(), p.x, p.y - 2, 4, 2.6);
    inked(c.cr(), i % 2 ? hex(0xFFFFFF) : hex(0xF8C8D8), 0.45);
  }
  for (double x : {-W * 0.34, W * 0.28}) pole(c.cr(), Canvas::P(x, 0, 4), Canvas::P(x, 26, 4), pal::darkWood, 1.6);
  awning(c, -W * 0.38, W * 0.32, 27, 32, 26, kFestRed, hex(0xF8E8C8));
  paperLantern(c.cr(), Canvas::P(-W * 0.34, 22, 2).x, Canvas::P(-W * 0.34, 22, 2).y, 5);
  paperLantern(c.cr(), Canvas::P(W * 0.28, 22, 2).x, Canvas::P(W * 0.28, 22, 2).y, 5);
}

void newYearGate(Ctx& k) {
  Canvas& c = k.c;
  const int s = k.step;
  // Height grows by 10 per step, 60 at step 1 and 70 at step 2. Beam, roof slab, plaque and
  // lanterns are all placed relative to h, so they rise with the columns.
  const double W = k.W, half = W * 0.3, h = 50 + s * 10;
  pad(c, -W * 0.46, W * 0.46, -6, 24, Ground::Paving, 10);
  for (int side : {-1, 1}) {
    Round col;
    col.cx = side * half, col.cz = 10, col.r = 4 + s, col.h = h, col.wall = Wall::Plaster, col.color = kFestRed;
    tower(c, col);
  }
  Block beam;
  // The crossbeam hangs below the column tops: at step 1 it covers heights 46 to 53 while the
  // columns end at 60. It reaches 10 past the column centres.
  beam.x0 = -half - 10, beam.x1 = half + 10, beam.z0 = 6, beam.z1 = 14, beam.y0 = h - 14, beam.h = 7;
  beam.wall = Wall::Plaster, beam.color = kFestRed, beam.footing = false;
  walls(c, beam);
  // Copying the beam carries over its depth, wall, colour and missing footing. Only the width,
  // base and thickness change, so an edit to the beam above also alters this slab unless it is
  // overridden here.
  Block top = beam;
  top.x0 -= 6, top.x1 += 6, top.y0 = h, top.h = 4;
  house(c, top, {RoofShape::SideGable, 8.0 + s * 4, 5, RoofMat::Tile, s >= 2 ? hex(0x3A6A5A) : hex(0x2A2A30)});
  const Pt plaque = Canvas::P(0, h - 5, 6);
  roundedRect(c.cr(), plaque.x - 9, plaque.y - 6, 18, 8, 1.5);
  inked(c.cr(), kGoldTrim, 0.5);
  // The plaque runs from 6 above its anchor to 2 below it, so its middle, and the star, sit 2
  // above the anchor.
  star(c.cr(), plaque.x, plaque.y - 2, 3, kFestRed);
  for (int side : {-1, 1}) {
    const Pt p = Canvas::P(side * half * 0.55, h - 22, 6);
    paperLantern(c.cr(), p.x, p.y, 6 + s);
  }
  if (s >= 2) {
    for (int side : {-1, 1}) flowerPot(c, side * (half + 14), -2, 9, kGoldTrim);
    k.idle(Idle::Sparkle, Canvas::P(0, h + 8 + s * 4 + 6, 10));
  }
}

// A fenced enclosure at the edge of the map with its animals and a shelter.
void enclosure(Ctx& k, Animal who, double size, int count, const Rgba& shed) {
  Canvas& c = k.c;
  k.flat = true;
  const double W = k.W, d = W * 0.55, x0 = -W * 0.47, x1 = W * 0.47;
  pad(c, x0, x1, -6, d + 6, Ground::Grass, 14);
  fenceBack(c, x0 + 3, x1 - 3, 2, d, Fence::Rail);
  Cottage m;
  m.x0 = x1 - W * 0.32, m.x1 = x1 - 8, m.z0 = d * 0.55, m.z1 = d - 4, m.h = 18, m.wall = Wall::Boards, m.color = shed;
  m.windows = 0, m.sideWindows = 0, m.doorW = 10, m.doorH = 13, m.barn = true, m.doorColor = shed;
  m.roof = {RoofShape::SideGable, 12, 3, RoofMat::Shingle, pal::roofBrown};
  cottage(c, m);
  Rng rng(k.seed);
  // Depth falls as i rises, so nearer animals are painted over farther ones. With count = 3 the
  // fractions are 3/4, 2/4 and 1/4 of the way from depth 6 to 0.7 d; dividing by count + 1 keeps
  // them off both ends. Only the sideways position and the facing are random.
  for (int i = 0; i < count; ++i)
    animal(c, lerp(x0 + 14, x1 - W * 0.2, rng.next()), lerp(6, d * 0.7, (count - i) / double(count + 1)), who, size,
           rng.next() > 0.5);
  hayBale(c, x0 + 14, d * 0.7, 8);
  // The front rail is two pieces that leave a gap of 16 units, from -8 to 8, as the entrance. It
  // stands at depth 2, in front of the nearest animal, and so comes last.
  fence(c, x0 + 3, 2, -8, 2, Fence::Rail);
  fence(c, 8, 2, x1 - 3, 2, Fence::Rail);
}

void ranchRoad(Ctx& k) {
  Canvas& c = k.c;
  // From step 2 the road is replaced completely by a horse pen. The early return matters, because
  // the road painted below would otherwise cover it.
  if (k.step >= 2) return enclosure(k, Animal::Horse, 17, 3, pal::wood);
  k.flat = true;
  const double W = k.W;
  pad(c, -W * 0.48, W * 0.48, -6, W * 0.4, Ground::Grass, 12);
  patch(c, -W * 0.48, W * 0.48, W * 0.12, W * 0.26, Ground::Dirt, 4);
  // fence() takes two end points, each as x then depth, while pad() and patch() take the x range
  // first and then the depth range. This rail runs at 0.3 W, just behind the dirt strip that ends
  // at 0.26 W.
  fence(c, -W * 0.46, W * 0.3, W * 0.46, W * 0.3, Fence::Rail);
  for (int i = 0; i < 4; ++i) bush(c, -W * 0.4 + i * W * 0.26, W * 0.05, 5, pal::green);
  const Pt g = Canvas::P(W * 0.36, 0, W * 0.06);
  pole(c.cr(), g, {g.x, g.y - 20}, pal::darkWood, 1.8);
  signBoard(c.cr(), g.x, g.y - 22, 18, 8, pal::lightWood, pal::roofRed);
  fence(c, -W * 0.46, 0, W * 0.46, 0, Fence::Rail);
}

// The last numbers are animal size and count. Seven chickens stand in depth rows from 7/8 down to
// 1/8 of the pen's animal range.
void chickenRun(Ctx& k) { enclosure(k, Animal::Chicken, 8, 7, pal::barnRed); }
void sheepMeadow(Ctx& k) { enclosure(k, Animal::Sheep, 15, 5, pal::lightWood); }
void cowPasture(Ctx& k) { enclosure(k, Animal::Cow, 19, 4, pal::barnRed); }

void trophyStand(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -6, W * 0.45, Ground::Paving, 14);
  plinth(c, -W * 0.26, W * 0.22, 6, W * 0.36, 18, hex(0xE8E0D0));
  // Centre of the plinth's top: x is midway between -0.26 W and 0.22 W, and 18 is the plinth
  // height. The cup is measured upward from here: foot 0 to 7, stem 7 to 16, bowl 16 to 40.
  const Pt g = Canvas::P(-W * 0.02, 18, W * 0.2);
  cairo_move_to(c.cr(), g.x - 14, g.y - 40);
  cairo_line_to(c.cr(), g.x + 14, g.y - 40);
  cairo_curve_to(c.cr(), g.x + 14, g.y - 22, g.x + 6, g.y - 16, g.x, g.y - 16);
  cairo_curve_to(c.cr(), g.x - 6, g.y - 16, g.x - 14, g.y - 22, g.x - 14, g.y - 40);
  cairo_close_path(c.cr());
  inked(c.cr(), pal::gold, 0.8);
  for (int side : {-1, 1}) {
    // cairo_arc joins any current point to the arc's start with a straight line, so the path is
    // cleared first. The angles open each handle outward, left half circle for side -1 and right
    // half for side 1.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), g.x + side * 15, g.y - 32, 5, side < 0 ? M_PI * 0.5 : -M_PI * 0.5,
              side < 0 ? M_PI * 1.5 : M_PI * 0.5);
    stroke(c.cr(), kInk, 3.4);
    cairo_new_path(c.cr());
    // The same arc is stroked again, thinner. Ink 3.4 wide under gold 2 wide leaves an outline of
    // 0.7 on each edge.
    cairo_arc(c.cr(), g.x + side * 15, g.y - 32, 5, side < 0 ? M_PI * 0.5 : -M_PI * 0.5,
              side < 0 ? M_PI * 1.5 : M_PI * 0.5);
    stroke(c.cr(), pal::gold, 2);
  }
  cairo_rectangle(c.cr(), g.x - 3, g.y - 16, 6, 9);
  cairo_rectangle(c.cr(), g.x - 9, g.y - 7, 18, 7);
  inked(c.cr(), pal::gold, 0.6);
  star(c.cr(), g.x, g.y - 30, 5, hex(0xFFF4C0));
  for (int side : {-1, 1}) {
    const Pt p = Canvas::P(side * W * 0.36, 0, 4);
    pole(c.cr(), p, {p.x, p.y - 12}, hex(0xC8C8D0), 1);
    cairo_move_to(c.cr(), p.x, p.y - 12);
    // Multiplying the x offsets by side mirrors the ribbon, so both stream away from the cup.
    cairo_curve_to(c.cr(), p.x + 8 * side, p.y - 14, p.x + 10 * side, p.y - 10, p.x + 12 * side, p.y - 12);
    stroke(c.cr(), hex(0xE8443A), 1.6);
  }
  k.idle(Idle::Sparkle, {g.x + 8, g.y - 44});
}

void championStatue(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W;
  pad(c, -W * 0.45, W * 0.45, -6, W * 0.45, Ground::Paving, 14);
  plinth(c, -W * 0.24, W * 0.2, 6, W * 0.34, 22, hex(0xD8D0C0));
  const Pt g = Canvas::P(-W * 0.02, 22, W * 0.2);
  const Rgba bronze = hex(0xE0B040);
  cairo_move_to(c.cr(), g.x - 8, g.y);
  cairo_line_to(c.cr(), g.x - 6, g.y - 30);
  cairo_line_to(c.cr(), g.x + 6, g.y - 30);
  cairo_line_to(c.cr(), g.x + 8, g.y);
  cairo_close_path(c.cr());
  inked(c.cr(), bronze, 0.8);
  // The head reaches down to 29.5 above the base and the shoulders are at 30, so the two overlap
  // slightly and no gap shows at the neck.
  disc(c.cr(), g.x, g.y - 36, 6.5);
  inked(c.cr(), bronze, 0.8);
  pole(c.cr(), {g.x + 5, g.y - 27}, {g.x + 14, g.y - 48}, bronze, 3);
  star(c.cr(), g.x + 15, g.y - 52, 6, hex(0xFFE27A));
  pole(c.cr(), {g.x - 5, g.y - 27}, {g.x - 12, g.y - 12}, bronze, 3);
  cairo_new_path(c.cr());
  // Screen y points down, so angles from 1.1 to 1.9 pi pass over the top of the head. Radius 8
  // with a stroke of 2 starts at 7, just outside the head's 6.5.
  cairo_arc(c.cr(), g.x, g.y - 36, 8, M_PI * 1.1, M_PI * 1.9);
  stroke(c.cr(), hex(0x6AA84A), 2);
  k.idle(Idle::Sparkle, {g.x + 15, g.y - 60});
}

void goldenWindmill(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.2;
  pad(c, -W * 0.45, W * 0.45, -6, r * 2 + 10, Ground::Paving, 12);
  Round t;
  t.cx = 0, t.cz = r, t.r = r, t.h = 100, t.taper = 0.72, t.wall = Wall::Stone, t.color = hex(0xF4E6C0);
  t.detail = [](cairo_t* cr, double rr, double h) {
    door(cr, 0, 9, 14, hex(0xC89A2A), true);
    window(cr, 0, h * 0.5, 6, 8, {pal::gold});
    cairo_rectangle(cr, -rr * 1.2, h * 0.3, rr * 2.4, 3);
    fill(cr, pal::gold);
  };
  tower(c, t);
  // The 0.72 repeats the tower's taper, so change both together. With W = 100, r is 20 and the cap
  // radius 17.4, which overhangs the narrowed top of 14.4 by 3.
  const double capR = r * 0.72 + 3;
  coneRoof(c, 0, r, capR, 100, 24, RoofMat::Shingle, pal::gold);
  // Depth r - capR is the front edge of the cap, where the hub must sit to face the viewer. No
  // sails are painted here; the hub point is handed to the idle effect instead.
  const Pt hub = Canvas::P(0, 104, r - capR);
  disc(c.cr(), hub.x, hub.y, 3.5);
  inked(c.cr(), pal::gold, 0.6);
  k.idle(Idle::GoldSails, hub, 0.8);
  k.idle(Idle::Sparkle, Canvas::P(0, 130, r));
}

void starFountain(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, r = W * 0.36;
  pad(c, -W * 0.47, W * 0.47, -6, r * 2 + 8, Ground::Paving, 14);
  Round basin;
  basin.cx = 0, basin.cz = r + 2, basin.r = r, basin.h = 10, basin.wall = Wall::Stone, basin.color = hex(0xE8E4F0);
  tower(c, basin);
  const Pt w = Canvas::P(0, 10, r + 2);
  // kKZ flattens a circle lying on the ground into its screen ellipse. The water is 2 smaller than
  // the basin, and the rim stroke then covers the seam.
  ellipse(c.cr(), w.x, w.y, r - 2, (r - 2) * kKZ);
  fill(c.cr(), hex(0x6AC8F0));
  ellipse(c.cr(), w.x, w.y, r, r * kKZ);
  stroke(c.cr(), hex(0xD0CCE0), 2.4);
  Round column;
  column.cx = 0, column.cz = r + 2, column.r = 3.5, column.y0 = 10, column.h = 22, column.color = hex(0xE8E4F0);
  // The column starts at height 10, the water level, and must follow the water fill, which would
  // otherwise cover its foot.
  tower(c, column);
  const Pt s = Canvas::P(0, 40, r + 2);
  star(c.cr(), s.x, s.y, 11, pal::gold);
  k.idle(Idle::Spray, {s.x, s.y - 11});
  k.idle(Idle::Sparkle, {s.x + 10, s.y - 12});
}

void victoryArch(Ctx& k) {
  Canvas& c = k.c;
  const double W = k.W, w = W * 0.7;
  pad(c, -W * 0.47, W * 0.47, -6, 32, Ground::Paving, 10);
  Block a;
  a.x0 = -w / 2, a.x1 = w / 2, a.z0 = 8, a.z1 = 24, a.h = 62, a.wall = Wall::Stone, a.color = hex(0xECE4D4);
  // Inside this callback w and h are the wall's own width and height; this w hides the outer one,
  // and x runs from 0 at the wall's edge instead of from the centre.
  a.front = [](cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.3, 0);
    cairo_line_to(cr, w * 0.3, h * 0.5);
    cairo_arc(cr, w / 2, h * 0.5, w * 0.2, M_PI, 0);
    cairo_line_to(cr, w * 0.7, 0);
    cairo_close_path(cr);
    inked(cr, hex(0x8AC0E0), 0.6);
    cairo_rectangle(cr, 0, h - 12, w, 3);
    fill(cr, pal::gold);
    star(cr, w / 2, h - 6, 4, pal::gold);
    for (double x : {w * 0.12, w * 0.88}) {
      // The pilasters end at h - 14, which is 48 for this wall, leaving 2 units below the gold
      // band that starts at 50.
      cairo_rectangle(cr, x - 2.5, 2, 5, h - 16);
      inked(cr, hex(0xF8F4EC), 0.35);
    }
  };
  house(c, a, {RoofShape::Flat, 0, 2, RoofMat::Slate, hex(0xF4ECDC)});
  for (int side : {-1, 1}) {
    const Pt p = Canvas::P(side * w * 0.4, 62, 16);
    pole(c.cr(), p, {p.x, p.y - 16}, hex(0xE0E0E6), 1);
    k.idle(Idle::Flag, {p.x, p.y - 16});
  }
  k.idle(Idle::Sparkle, Canvas::P(0, 72, 16));
}

void crystalGazebo(Ctx& k) {
  Canvas& c = k.c;
  // Heights stack up as base 6, glass 30 and roof 26, so the roof starts at 36 and its tip is at
  // 62. The later 6 + h sums repeat this, so a new base height must be changed in each of them.
  const double W = k.W, r = W * 0.3, cz = r + 2, h = 30;
  pad(c, -W * 0.46, W * 0.46, -6, r * 2 + 8, Ground::Paving, 14);
  Round base;
  base.cx = 0, base.cz = cz, base.r = r + 3, base.h = 6, base.wall = Wall::Stone, base.color = hex(0xE8F0F8);
  tower(c, base);
  const Pt top = Canvas::P(0, 6, cz);
  // The floor disc goes down before the glass walls that stand on it; painted later it would cover
  // their lower part.
  ellipse(c.cr(), top.x, top.y, r + 3, (r + 3) * kKZ);
  inked(c.cr(), hex(0xF4F8FC), 0.5);
  Round glass;
  glass.cx = 0, glass.cz = cz, glass.r = r, glass.y0 = 6, glass.h = h, glass.wall = Wall::Glass,
  glass.color = hex(0xC8F0FA);
  tower(c, glass);
  coneRoof(c, 0, cz, r + 4, 6 + h, 26, RoofMat::Glass, hex(0xA8E4F8));
  const Pt tip = Canvas::P(0, 6 + h + 26, cz);
  cairo_move_to(c.cr(), tip.x, tip.y - 12);
  cairo_line_to(c.cr(), tip.x + 5, tip.y - 4);
  cairo_line_to(c.cr(), tip.x, tip.y + 2);
  cairo_line_to(c.cr(), tip.x - 5, tip.y - 4);
  cairo_close_path(c.cr());
  inked(c.cr(), hex(0xB8F4FF), 0.5);
  k.idle(Idle::Sparkle, {tip.x, tip.y - 14});
  k.idle(Idle::Sparkle, Canvas::P(r * 0.6, 20, cz - r));
}

}  // namespace

// The recipes have internal linkage, so this table is how other code reaches them. A new recipe
// needs a row here, and its function must take a Ctx& to fit the last field.
std::vector<Kind> kindsEvents() {
  return {
      {20001, 100, 100, 1.0, luckyLantern},   {20002, 130, 130, 0.8, riceCakeStall},
      {20004, 130, 180, 1.0, newYearGate},    {30001, 190, 220, 0.6, ranchRoad},
      {30011, 190, 190, 0.6, chickenRun},     {30021, 210, 210, 0.6, sheepMeadow},
      {30031, 220, 220, 0.6, cowPasture},     {40001, 110, 110, 0.9, trophyStand},
      {40002, 110, 110, 1.0, championStatue}, {40003, 120, 120, 1.8, goldenWindmill},
      {40004, 120, 120, 0.8, starFountain},   {40005, 150, 150, 0.9, victoryArch},
      {40006, 120, 120, 1.0, crystalGazebo},
  };
}

}  // namespace artgen::farm

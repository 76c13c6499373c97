// A village building that grows with its forms, and the emblems on the signs of its trades.
#include "farm_shop.hpp"

#include <cmath>

namespace artgen::farm {

// Draws centred on (cx, cy) in multiples of r, half the size s, so a sign can grow without changes
// here. Kinds that share a shape share a case and differ in colour.
void emblem(cairo_t* cr, Emblem e, double cx, double cy, double s) {
  const double r = s / 2;
  switch (e) {
    case Emblem::Bread:
      ellipse(cr, cx, cy, r * 0.9, r * 0.5);
      inked(cr, hex(0xE0A050), 0.35);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * r * 0.35 - r * 0.1, cy - r * 0.25);
        cairo_line_to(cr, cx + i * r * 0.35 + r * 0.1, cy + r * 0.2);
      }
      stroke(cr, hex(0xF8D890), 0.5);
      break;
    case Emblem::Milk:
      roundedRect(cr, cx - r * 0.35, cy - r * 0.5, r * 0.7, r * 1.2, r * 0.15);
      inked(cr, pal::white, 0.35);
      cairo_rectangle(cr, cx - r * 0.35, cy + r * 0.1, r * 0.7, r * 0.3);
      fill(cr, hex(0x5A9AE0));
      break;
    case Emblem::Cheese:
      cairo_move_to(cr, cx - r * 0.8, cy + r * 0.45);
      cairo_line_to(cr, cx + r * 0.8, cy + r * 0.45);
      cairo_line_to(cr, cx + r * 0.8, cy - r * 0.1);
      cairo_line_to(cr, cx - r * 0.8, cy + r * 0.05);
      cairo_close_path(cr);
      inked(cr, hex(0xFFD040), 0.35);
      disc(cr, cx + r * 0.2, cy + r * 0.2, r * 0.12);
      fill(cr, hex(0xE0A020));
      break;
    case Emblem::Apple:
    case Emblem::Lemon:
      disc(cr, cx, cy + r * 0.1, r * 0.6);
      inked(cr, e == Emblem::Apple ? hex(0xE8342E) : hex(0xFFD93A), 0.35);
      cairo_move_to(cr, cx, cy - r * 0.4);
      cairo_line_to(cr, cx + r * 0.2, cy - r * 0.75);
      stroke(cr, hex(0x4E9A3A), 0.6);
      break;
    case Emblem::Fish:
      ellipse(cr, cx - r * 0.1, cy, r * 0.6, r * 0.32);
      // Begins a second outline in the same path, so body and tail are painted by one call in one
      // colour.
      cairo_move_to(cr, cx + r * 0.4, cy);
      cairo_line_to(cr, cx + r * 0.85, cy - r * 0.35);
      cairo_line_to(cr, cx + r * 0.85, cy + r * 0.35);
      cairo_close_path(cr);
      inked(cr, hex(0x6AB8E8), 0.35);
      break;
    case Emblem::Hammer:
    case Emblem::Horseshoe:
      if (e == Emblem::Hammer) {
        cairo_move_to(cr, cx - r * 0.5, cy + r * 0.6);
        cairo_line_to(cr, cx + r * 0.3, cy - r * 0.3);
        stroke(cr, pal::darkWood, r * 0.25);
        cairo_rectangle(cr, cx - r * 0.05, cy - r * 0.75, r * 0.75, r * 0.45);
        inked(cr, hex(0x8A929C), 0.35);
      } else {
        // With a current point left over, cairo_arc would first draw a line to the start of the
        // arc.
        cairo_new_path(cr);
        // Runs from 153 to 387 degrees by way of 270, which is up because y grows downwards, so
        // the shoe opens at the bottom.
        cairo_arc(cr, cx, cy, r * 0.55, M_PI * 0.85, M_PI * 2.15);
        stroke(cr, hex(0x6A727C), r * 0.3);
      }
      break;
    case Emblem::Pot:
      cairo_move_to(cr, cx - r * 0.3, cy - r * 0.6);
      cairo_curve_to(cr, cx - r * 0.9, cy - r * 0.1, cx - r * 0.6, cy + r * 0.6, cx, cy + r * 0.6);
      cairo_curve_to(cr, cx + r * 0.6, cy + r * 0.6, cx + r * 0.9, cy - r * 0.1, cx + r * 0.3, cy - r * 0.6);
      cairo_close_path(cr);
      inked(cr, hex(0xD46A3A), 0.35);
      break;
    case Emblem::Yarn:
      disc(cr, cx, cy, r * 0.6);
      inked(cr, hex(0xE86A9A), 0.35);
      // Three arcs of the right-hand side of a circle, each 0.3 r further along, read as wound
      // threads.
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx - r * 0.3 + i * r * 0.3, cy, r * 0.45, -1.2, 1.2);
        stroke(cr, hex(0xFFB0D0), 0.4);
      }
      break;
    case Emblem::Candle:
      cairo_rectangle(cr, cx - r * 0.22, cy - r * 0.3, r * 0.44, r * 0.95);
      inked(cr, hex(0xFFF4E0), 0.35);
      ellipse(cr, cx, cy - r * 0.55, r * 0.16, r * 0.26);
      fill(cr, hex(0xFFA020));
      break;
    case Emblem::Jar:
      roundedRect(cr, cx - r * 0.45, cy - r * 0.4, r * 0.9, r * 1.0, r * 0.2);
      inked(cr, hex(0xD0303A), 0.35);
      cairo_rectangle(cr, cx - r * 0.5, cy - r * 0.62, r, r * 0.25);
      inked(cr, hex(0xF4E0B0), 0.3);
      break;
    case Emblem::Flower:
      // 1.257 is about a fifth of a full turn in radians. The petals are gathered first and inked
      // together, then the centre covers the middle.
      for (int i = 0; i < 5; ++i)
        disc(cr, cx + std::cos(i * 1.257) * r * 0.38, cy + std::sin(i * 1.257) * r * 0.38, r * 0.3);
      inked(cr, hex(0xFF6A8A), 0.3);
      disc(cr, cx, cy, r * 0.22);
      fill(cr, hex(0xFFD23A));
      break;
    case Emblem::Letter:
      cairo_rectangle(cr, cx - r * 0.7, cy - r * 0.45, r * 1.4, r * 0.9);
      inked(cr, pal::white, 0.35);
      cairo_move_to(cr, cx - r * 0.7, cy - r * 0.45);
      cairo_line_to(cr, cx, cy + r * 0.1);
      cairo_line_to(cr, cx + r * 0.7, cy - r * 0.45);
      stroke(cr, hex(0xC84A3A), 0.6);
      break;
    case Emblem::Cup:
    case Emblem::Tea:
      cairo_move_to(cr, cx - r * 0.55, cy - r * 0.35);
      cairo_line_to(cr, cx + r * 0.4, cy - r * 0.35);
      cairo_curve_to(cr, cx + r * 0.4, cy + r * 0.5, cx - r * 0.55, cy + r * 0.5, cx - r * 0.55, cy - r * 0.35);
      cairo_close_path(cr);
      inked(cr, e == Emblem::Cup ? pal::white : hex(0x8CD0A0), 0.35);
      // Clears the current point so that no line joins the cup to the start of its handle.
      cairo_new_path(cr);
      cairo_arc(cr, cx + r * 0.45, cy - r * 0.05, r * 0.2, -1.5, 1.5);
      stroke(cr, kInk, 0.5);
      break;
    case Emblem::Book:
      cairo_rectangle(cr, cx - r * 0.7, cy - r * 0.45, r * 0.68, r * 0.9);
      cairo_rectangle(cr, cx + r * 0.02, cy - r * 0.45, r * 0.68, r * 0.9);
      inked(cr, hex(0x4A7AC8), 0.35);
      break;
    case Emblem::Bell:
      cairo_move_to(cr, cx - r * 0.6, cy + r * 0.4);
      cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.1, cx - r * 0.5, cy - r * 0.6, cx, cy - r * 0.6);
      cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.6, cx + r * 0.4, cy + r * 0.1, cx + r * 0.6, cy + r * 0.4);
      cairo_close_path(cr);
      inked(cr, pal::gold, 0.35);
      break;
    case Emblem::Star: star(cr, cx, cy, r * 0.7, pal::gold); break;
    case Emblem::Heart: heart(cr, cx, cy, r * 1.1, hex(0xF0506A)); break;
    case Emblem::Wheat:
      for (int i = -1; i <= 1; ++i) {
        // The three stalks share one foot and fan out by 0.4 r; each ear follows its stalk so that
        // it covers the tip.
        cairo_move_to(cr, cx, cy + r * 0.7);
        cairo_line_to(cr, cx + i * r * 0.4, cy - r * 0.3);
        stroke(cr, hex(0xC8962A), 0.5);
        ellipse(cr, cx + i * r * 0.45, cy - r * 0.45, r * 0.13, r * 0.3);
        inked(cr, hex(0xF4C542), 0.25);
      }
      break;
    case Emblem::Cross:
      cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.7, r * 0.24, r * 1.4);
      cairo_rectangle(cr, cx - r * 0.45, cy - r * 0.35, r * 0.9, r * 0.22);
      inked(cr, pal::gold, 0.3);
      break;
    case Emblem::Bed:
      cairo_rectangle(cr, cx - r * 0.7, cy - r * 0.1, r * 1.4, r * 0.45);
      inked(cr, hex(0x5A8AD0), 0.35);
      disc(cr, cx - r * 0.4, cy - r * 0.25, r * 0.2);
      inked(cr, pal::white, 0.3);
      break;
  }
}

// Draws from back to front: ground, wing, main house, then awning, flag and props. Later parts
// cover earlier ones, so the order of the calls matters.
void shopBuilding(Ctx& k, const Trade& s) {
  Canvas& c = k.c;
  // A building with a single step is shown at stage 4. Otherwise t from 0 to 1 gives stages 1 to
  // 5, so 0.5 gives 3.
  const int stage = k.steps == 1 ? 4 : 1 + int(std::lround(k.t() * 4));
  // From stage 3 the main house takes a smaller share of W to make room for the wing, yet grows
  // deeper and higher. At stage 2 the depth is 38 and the height 28; at stage 3 they are 41 and
  // 30, or 42 high for a tall trade.
  const double W = k.W, w = W * (stage >= 3 ? 0.5 : 0.6), d = 32 + stage * 3,
               h = stage >= 3 && s.tall ? 42 : 24 + stage * 2;
  pad(c, -W * 0.48, W * 0.48, -10, d + 8, s.ground);
  // The house spans -0.32 W to 0.28 W at first and -0.4 W to 0.1 W from stage 3. The wing then
  // ends at 0.4 W, so both stay on the pad, which reaches 0.48 W each way.
  const double x0 = -W * (stage >= 3 ? 0.4 : 0.32), x1 = x0 + w;
  if (stage >= 3) {
    Cottage wing;
    // Starts 2 units inside the main house, which is drawn later and hides the seam. The front is
    // set back by 3. From stage 3 h is at least 30, so the wing's height is always 24, lower than
    // the house.
    wing.x0 = x1 - 2, wing.x1 = x1 + W * 0.3, wing.z0 = 5, wing.z1 = d - 3, wing.h = std::min(h, 28.0) - 4;
    wing.wall = s.wingWall, wing.color = s.wingColor, wing.doorAt = 0.65, wing.windows = 1, wing.win = s.win;
    wing.doorColor = s.door;
    wing.roof = {RoofShape::SideGable, 14, 3, s.mat, s.wingRoof};
    const Block wb = cottage(c, wing);
    if (stage >= 5 && s.smoke)
      k.idle(Idle::Smoke, chimney(c, wb, wing.roof, wing.x1 - 8, (wing.z0 + wing.z1) / 2 + 3, 7));
  }
  Cottage m;
  m.x0 = x0, m.x1 = x1, m.z1 = d, m.h = h, m.wall = s.wall, m.color = s.color, m.doorColor = s.door;
  // The flower box needs both stage 2 and the trade's own setting; only the cottage's copy of the
  // window is changed, never the trade.
  m.windows = stage >= 2 ? 2 : 1, m.win = s.win, m.win.flowerBox = stage >= 2 && s.win.flowerBox;
  m.arched = s.arched, m.doorH = 16;
  // The roof rises 2.5 per stage, from 17.5 to 27.5. Trades with hipLater change shape at stage 4,
  // so code below must ask m.roof for the shape, not s.shape.
  m.roof = {stage >= 4 && s.hipLater ? RoofShape::Hip : s.shape, 15.0 + stage * 2.5, 4, s.mat, s.roof};
  const Emblem e = s.emblem;
  // Takes copies of the emblem and stage, so it does not depend on these locals when it is called.
  // Its w and h are its own parameters and hide the outer ones.
  m.extra = [e, stage](cairo_t* cr, double w, double h) {
    // The sign hangs 6 below h but never above 25: an h of 26 gives 20, one of 42 gives 25. Board
    // and emblem share this height and must move together.
    const double sy = std::min(h - 6, 25.0);
    signBoard(cr, w / 2, sy, 14 + stage, 7 + stage * 0.4, pal::lightWood, hex(0xFFF4D8));
    emblem(cr, e, w / 2, sy, 5 + stage * 0.4);
  };
  const Block b = cottage(c, m);
  if (s.smoke) k.idle(Idle::Smoke, chimney(c, b, m.roof, x0 + 9, d * 0.5 + 4, 9));
  // An awning colour with zero alpha means the trade has none.
  if (stage >= 2 && s.awningA.a > 0) awning(c, x0 + 3, x0 + w * 0.38, 0, 17, 7, s.awningA, s.awningB);
  if (stage >= 4 && s.flag) {
    // A front gable carries the pole in the middle of the house, other roofs at 70% of its width.
    const double fx = m.roof.shape == RoofShape::FrontGable ? (x0 + x1) / 2 : x0 + w * 0.7;
    // The foot sinks 1 unit into the roof so that no gap shows. The height comes from the roof as
    // it was built, after any change to a hip.
    const Pt foot = Canvas::P(fx, roofHeightAt(b, m.roof, fx, d * 0.5) - 1, d * 0.5);
    // The pole is stroked twice along the same line, wide in ink and then narrow in grey, which
    // leaves a dark edge on both sides.
    cairo_move_to(c.cr(), foot.x, foot.y);
    cairo_line_to(c.cr(), foot.x, foot.y - 16);
    stroke(c.cr(), kInk, 2.4);
    cairo_move_to(c.cr(), foot.x, foot.y);
    cairo_line_to(c.cr(), foot.x, foot.y - 16);
    stroke(c.cr(), hex(0xE0E0E6), 1.2);
    // The flag hangs from the pole's top, so this 16 must match the length drawn above.
    k.idle(Idle::Flag, {foot.x, foot.y - 16});
  }
  // Runs last, so a trade's props stand in front of everything else. It gets the stage and the
  // house's extent to place them by.
  if (s.props) s.props(c, W, stage, x0, x1, d);
}

}  // namespace artgen::farm

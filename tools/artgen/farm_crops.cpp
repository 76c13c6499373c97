// One plant of each crop, standing at its spot in a field.
#include "farm_scene.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

constexpr double kThin = 0.55;  // the outline of small plants

void leaf(cairo_t* cr, double x, double y, double dx, double dy, double w, const Rgba& c) {
  // The vector (-dy, dx) stands at right angles to the leaf and is as long as the leaf, so scaling
  // it by w / l gives a sideways push of exactly w. For the middle carrot leaf (0, -7) with w =
  // 1.2 the control points lie 1.2 to either side at 30 and 70 percent of the length. A leaf of
  // length zero divides by 1 instead of by 0.
  const double nx = -dy, ny = dx, l = std::hypot(dx, dy), k = w / (l > 0 ? l : 1);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + dx * 0.3 + nx * k, y + dy * 0.3 + ny * k, x + dx * 0.7 + nx * k, y + dy * 0.7 + ny * k, x + dx,
                 y + dy);
  cairo_curve_to(cr, x + dx * 0.7 - nx * k, y + dy * 0.7 - ny * k, x + dx * 0.3 - nx * k, y + dy * 0.3 - ny * k, x, y);
  cairo_close_path(cr);
  inked(cr, c, kThin);
}

void ball(cairo_t* cr, double x, double y, double rx, double ry, const Rgba& c) {
  ellipse(cr, x, y, rx, ry);
  inked(cr, c, kThin);
  // The highlight is placed up and to the left, y being negative upwards, and is drawn after the
  // ball so that it lies on top.
  ellipse(cr, x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.25);
  fill(cr, lighter(c, 0.5).withAlpha(0.7));
}

// The same curve is laid twice, first in ink and then in colour. The ink is 2 * kThin wider, so
// with w = 1.0 a line of 2.1 shows 0.55 on either side. The tip ends dx to the side and h above
// the foot.
void stem(cairo_t* cr, double x, double y, double dx, double h, const Rgba& c, double w = 1.0) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x, y - h * 0.5, x + dx, y - h * 0.7, x + dx, y - h);
  stroke(cr, kInk, w + 2 * kThin);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x, y - h * 0.5, x + dx, y - h * 0.7, x + dx, y - h);
  stroke(cr, c, w);
}

// Petals are centred at 0.6 r with a radius of 0.45 r, so they reach from 0.15 r to 1.05 r. The
// middle disc of 0.38 r is drawn last and hides their inner ends.
void petals(cairo_t* cr, double x, double y, double r, int n, const Rgba& c, const Rgba& mid) {
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * M_PI / n;
    ellipse(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.45, r * 0.45);
  }
  inked(cr, c, kThin);
  disc(cr, x, y, r * 0.38);
  inked(cr, mid, kThin * 0.8);
}

const Rgba kLeaf = hex(0x5CB03C), kDarkLeaf = hex(0x3F8E34);

}  // namespace

void crop(Canvas& c, double x, double z, Crop kind, double s, uint32_t seed) {
  cairo_t* cr = c.cr();
  // The product may wrap around, which is well defined for unsigned numbers. The added 1 makes
  // seed 0 start the generator at 1. Only wheat and rice draw from rng; herbs and flowers take
  // their colours straight from the seed.
  Rng rng(seed * 747796405u + 1);
  const Pt g = Canvas::P(x, 0, z);
  // From here to the restore at the end, a plant's foot is at (0, 0), up is negative y, and s
  // scales line widths along with shapes. A case must leave by break: a return would skip the
  // restore and shift everything drawn afterwards.
  cairo_save(cr);
  cairo_translate(cr, g.x, g.y);
  cairo_scale(cr, s, s);
  switch (kind) {
    case Crop::Cabbage:
      // Five leaves at 1.26 radians come close to a full turn. The vertical part is much smaller
      // than the horizontal one, which lays the ring flat as seen from the side. The ball then
      // covers the leaves' inner ends.
      for (int i = 0; i < 5; ++i) leaf(cr, 0, -2, std::cos(i * 1.26) * 5, std::sin(i * 1.26) * 2.2 - 1, 2, kDarkLeaf);
      ball(cr, 0, -3.2, 3.6, 3.0, hex(0x9BD46A));
      cairo_move_to(cr, 0, -5.8);
      cairo_line_to(cr, 0, -1.2);
      stroke(cr, hex(0x6FA84A), 0.5);
      break;
    case Crop::Carrot:
      // The leaves go first so that the root's top hides the point where they meet.
      for (int i = -1; i <= 1; ++i) leaf(cr, 0, -1, i * 2.5, -7, 1.2, kLeaf);
      ellipse(cr, 0, -0.6, 2.2, 1.2);
      inked(cr, hex(0xF28A1E), kThin);
      break;
    case Crop::Lettuce:
      // Seven steps of 0.9 radians again make about one full turn.
      for (int i = 0; i < 7; ++i)
        leaf(cr, 0, -1.5, std::cos(i * 0.9) * 4.2, std::sin(i * 0.9) * 2 - 2.2, 2.2, hex(0x9CDC5A));
      ball(cr, 0, -3, 2.4, 2, hex(0xC4EC7E));
      break;
    case Crop::Tomato:
      stem(cr, 0, 0, 0, 13, hex(0x9A6A3A), 0.9);
      // The parity of i swaps sides, starting on the left, while each leaf sits 2.4 higher than
      // the last: 4, 6.4, 8.8 and 11.2 on a stake 13 high.
      for (int i = 0; i < 4; ++i) leaf(cr, 0, -4 - i * 2.4, (i % 2 ? 4 : -4), -2, 1.6, kLeaf);
      for (int i = 0; i < 3; ++i) ball(cr, (i - 1) * 2.4, -5 - (i % 2) * 3.5, 1.6, 1.6, hex(0xE8382E));
      break;
    case Crop::Wheat:
    case Crop::Rice: {
      // A tuft of stalks, the ears on top: one outline and one fill for all of them.
      const bool rice = kind == Crop::Rice;
      double dx[7], h[7];
      // The random values are kept in arrays because the stalks are traced twice and the wheat
      // ears need the same tips. Drawing new numbers for each pass would pull outline, colour and
      // ears apart.
      for (int i = 0; i < 7; ++i) dx[i] = (i - 3) * 1.1 + rng.range(-0.3, 0.3), h[i] = rng.range(9, 12);
      const auto stalks = [&] {
        cairo_new_path(cr);
        for (int i = 0; i < 7; ++i) {
          cairo_move_to(cr, dx[i] * 0.4, 0);
          cairo_curve_to(cr, dx[i] * 0.4, -h[i] * 0.5, dx[i], -h[i] * 0.7, dx[i], -h[i]);
        }
      };
      // All stalks are inked before any is coloured, so no outline cuts across a neighbour. The
      // ink is 1.7 wide and the colour 0.6.
      stalks();
      stroke(cr, kInk, 0.6 + 2 * kThin);
      stalks();
      stroke(cr, rice ? hex(0x7CC44A) : hex(0xE3B64A), 0.6);
      // Rice stops at the green stalks; the ears are for wheat alone. Each is centred 1.5 above
      // its tip and is 2.2 tall to either side, so it overlaps the stalk by 0.7.
      if (!rice) {
        cairo_new_path(cr);
        for (int i = 0; i < 7; ++i) ellipse(cr, dx[i], -h[i] - 1.5, 0.9, 2.2);
        inked(cr, hex(0xF4CB5A), 0.4);
      }
      break;
    }
    case Crop::Corn:
      stem(cr, 0, 0, 0, 24, hex(0x6BB43E), 1.6);
      for (int i = 0; i < 4; ++i) leaf(cr, 0, -6 - i * 4, (i % 2 ? 7 : -7), 2, 1.4, kLeaf);
      ellipse(cr, 2.2, -14, 1.6, 3.6);
      inked(cr, hex(0xF6D04A), kThin);
      // This leaf comes after the cob and wraps its lower part. The three short stems that follow
      // start at -24, the top of the stalk, so they must move if its height changes.
      leaf(cr, 1.2, -10.5, 1.8, -6, 1.0, hex(0x9BD46A));
      for (int i = -1; i <= 1; ++i) stem(cr, 0, -24, i * 1.6, 3.5, hex(0xE4C06A), 0.5);
      break;
    // The braces are needed because o is initialised in this case: without them the jump to a
    // later label would pass over it and the switch would not compile.
    case Crop::Pumpkin: {
      leaf(cr, -2, -1, -7, -3, 3, kDarkLeaf);
      leaf(cr, 2, -1, 6, -4, 3, kLeaf);
      const Rgba o = hex(0xF08A24);
      ball(cr, 0, -3.6, 5.2, 3.8, o);
      for (double k : {-2.6, 0.0, 2.6}) {
        ellipse(cr, k, -3.6, 1.4, 3.6);
        stroke(cr, darker(o, 0.3), 0.5);
      }
      cairo_rectangle(cr, -0.7, -8.6, 1.4, 2.2);
      inked(cr, hex(0x6A8A2A), 0.4);
      break;
    }
    case Crop::Sunflower:
      stem(cr, 0, 0, 0.5, 20, hex(0x5CA83A), 1.2);
      leaf(cr, 0, -7, -5, -2, 2, kLeaf);
      leaf(cr, 0, -11, 5, -2, 2, kLeaf);
      // The head is centred 2 above the stem's tip at (0.5, -20) and covers it. Moving either one
      // means moving both.
      petals(cr, 0.5, -22, 5.2, 10, hex(0xFFCE1E), hex(0x7A4A1E));
      break;
    case Crop::Strawberry:
      for (int i = 0; i < 5; ++i) leaf(cr, 0, -1, std::cos(i * 1.26) * 5, std::sin(i * 1.26) * 2 - 2.5, 2.2, kLeaf);
      for (int i = 0; i < 3; ++i) {
        // The berries sit at -1.6, -3.0 and -1.6, so the middle one is raised. Each tapers to a
        // point 2.3 below its centre.
        const double bx = (i - 1) * 2.8, by = -1.6 - (i % 2) * 1.4;
        cairo_move_to(cr, bx - 1.5, by - 1.2);
        cairo_curve_to(cr, bx - 1.5, by + 1.6, bx - 0.4, by + 2.2, bx, by + 2.3);
        cairo_curve_to(cr, bx + 0.4, by + 2.2, bx + 1.5, by + 1.6, bx + 1.5, by - 1.2);
        cairo_close_path(cr);
        inked(cr, hex(0xEE2F3A), kThin);
        disc(cr, bx - 0.5, by, 0.25);
        disc(cr, bx + 0.5, by + 0.9, 0.25);
        fill(cr, hex(0xFFE9A0));
      }
      break;
    case Crop::Lavender:
      ellipse(cr, 0, -2.4, 4.6, 2.6);
      inked(cr, hex(0x7CA26A), kThin);
      for (int i = 0; i < 7; ++i) {
        const double dx = (i - 3) * 1.3;
        // A stem starts at half its final offset, which makes the bunch fan out. It ends at -10,
        // inside the flower spike that is centred at -9.5 and drawn over it.
        stem(cr, dx * 0.5, -2, dx, 8, hex(0x7CA26A), 0.4);
        ellipse(cr, dx, -9.5, 1.1, 2.6);
        inked(cr, i % 2 ? hex(0x9A6AD8) : hex(0xB488EA), 0.4);
      }
      break;
    case Crop::Cotton:
      stem(cr, 0, 0, 0, 9, hex(0x8A6A3A), 0.8);
      for (int i = 0; i < 4; ++i) leaf(cr, 0, -4 - i * 1.5, (i % 2 ? 4.5 : -4.5), -1.5, 1.5, kDarkLeaf);
      for (int i = 0; i < 4; ++i) {
        disc(cr, (i - 1.5) * 2.6, -8 - (i % 2) * 2.5, 1.9);
        inked(cr, hex(0xFBFBF6), kThin);
      }
      break;
    case Crop::Tea:
    case Crop::Herb: {
      // Tea has one fixed green, whereas a herb picks one of three by the remainder: seed 7 leaves
      // 1 and takes the second.
      const Rgba col = kind == Crop::Tea ? hex(0x3E9A46)
                                         : (seed % 3 == 0   ? hex(0x7CC65A)
                                            : seed % 3 == 1 ? hex(0x5AAE6A)
                                                            : hex(0x9AC84A));
      for (int i = 0; i < 5; ++i) ellipse(cr, (i - 2) * 2.1, -3.4 - (i % 2) * 1.4, 2.6, 2.4);
      inked(cr, col, kThin);
      for (int i = 0; i < 5; ++i) {
        // Without a new path, cairo would join the arc to the current point with a straight line.
        // With y pointing down, 1.1 to 1.7 pi runs from the left over the top of each clump.
        cairo_new_path(cr);
        cairo_arc(cr, (i - 2) * 2.1, -3.6 - (i % 2) * 1.4, 1.4, M_PI * 1.1, M_PI * 1.7);
        stroke(cr, lighter(col, 0.4), 0.5);
      }
      break;
    }
    case Crop::Flower: {
      const Rgba cols[5] = {hex(0xFF5A7A), hex(0xFFD23A), hex(0xB478F0), hex(0xFF8A3A), hex(0xFFFFFF)};
      ellipse(cr, 0, -2.2, 5, 2.6);
      inked(cr, kLeaf, kThin);
      // The remainder keeps the index between 0 and 4 for any seed, and the three heads get
      // neighbouring colours. Seed 4 gives entries 4, 0 and 1.
      for (int i = 0; i < 3; ++i)
        petals(cr, (i - 1) * 3.2, -4 - (i % 2) * 1.8, 2.6, 5, cols[(seed + i) % 5], hex(0xFFE27A));
      break;
    }
    case Crop::Grape:
      for (int i = 0; i < 4; ++i) leaf(cr, 0, -9, std::cos(i * 1.6) * 5, std::sin(i * 1.6) * 3 - 1, 2.6, kLeaf);
      for (int i = 0; i < 6; ++i) {
        // Whole-number division gives the row and the remainder the column. The second row is 0.7
        // to the right and 1.6 lower, so grape 4 lies at (0.7, -5.4).
        disc(cr, (i % 3 - 1) * 1.5 + (i / 3) * 0.7, -7 + (i / 3) * 1.6, 1.2);
        inked(cr, hex(0x7A3A9A), 0.4);
      }
      break;
    case Crop::Mushroom:
      for (int i = 0; i < 3; ++i) {
        const double mx = (i - 1) * 3.4, h = 3 + (i % 2) * 1.6;
        cairo_rectangle(cr, mx - 0.8, -h, 1.6, h);
        inked(cr, hex(0xF4EAD6), 0.4);
        cairo_new_path(cr);
        // The arc from pi to 2 pi is the upper half of a circle, and closing it draws the flat
        // underside at the top of the stalk.
        cairo_arc(cr, mx, -h, 2.6, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        inked(cr, i % 2 ? hex(0xD8443A) : hex(0xB07A4A), 0.45);
        disc(cr, mx - 0.8, -h - 1.2, 0.45);
        fill(cr, hex(0xFFFFFF, 0.9));
      }
      break;
    case Crop::Hay:
      cairo_move_to(cr, -6, 0);
      cairo_curve_to(cr, -6, -7, -3, -10, 0, -10);
      cairo_curve_to(cr, 3, -10, 6, -7, 6, 0);
      cairo_close_path(cr);
      inked(cr, hex(0xEBC25A), kThin);
      for (int i = 0; i < 6; ++i) {
        // The straws lean slightly inwards, from -4 to 4 at the bottom and from -3.5 to 3.5 at the
        // top, which keeps them within the dome.
        cairo_move_to(cr, -4 + i * 1.6, -1);
        cairo_line_to(cr, -3.5 + i * 1.4, -7 + (i % 2));
      }
      stroke(cr, hex(0xC89A3A), 0.5);
      break;
  }
  cairo_restore(cr);
}

}  // namespace artgen::farm

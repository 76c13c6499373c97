// UI/Delivery: the delivery screen. Tab boards, the four order card faces, ribbons and marks,
// the customers' portraits, the two bikes, crop, feed and reward icons, the crop game's buttons,
// board, card back, basket and try plate, the dialogs' plates and the help pages' pictures.
#include <cmath>
#include <string>
#include <vector>

#include "families.hpp"

namespace artgen {

namespace {

// Handed to the atlas that makeUiDelivery() builds; the pixel sizes in this code are not scaled by
// it.
constexpr double kPpu = 2.0;

// Paints the outline of the current path and uses the path up, so the next shape starts empty. The
// width is measured in the scale active at this moment, which is why the squashed shapes below
// restore the context before they come here.
void stroke(cairo_t* cr, const Rgba& c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
// The fill keeps the path so that the same outline can be stroked over it. Half the line lies
// inside the shape and covers the rim of the fill.
void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  stroke(cr, line, width);
}

// A rounded plate with a vertical gradient, an edge and a soft highlight; sliced by its corners.
Image plate(int w, int h, double r, const Rgba& top, const Rgba& bottom, const Rgba& edge, double edgeW = 5) {
  Image img(w, h);
  cairo_t* cr = img.cr();
  // The rectangle is inset by half the edge plus one pixel, because a stroke reaches half its
  // width to either side. With edgeW 5 it starts at 3.5 and the ink ends at 1, so the image does
  // not cut the edge off.
  roundedRect(cr, edgeW / 2 + 1, edgeW / 2 + 1, w - edgeW - 2, h - edgeW - 2, r);
  setVerticalGradient(cr, 0, h, top, bottom);
  cairo_fill_preserve(cr);
  stroke(cr, edge, edgeW);
  roundedRect(cr, edgeW + 4, edgeW + 3, w - 2 * edgeW - 8, (h - 2 * edgeW) * 0.42, r * 0.7);
  setColor(cr, hex(0xFFFFFF, 0.16));
  cairo_fill(cr);
  return img;
}
// The same border on all four sides. Twice b must stay below the plate's width and height, or no
// middle is left to stretch: a plate 80 high with a border of 36 keeps 8 rows.
NineSlice corners(int b) { return {b, b, b, b}; }

// The base lies at x, y and the tip len away along angle. As y grows downwards, -M_PI / 2 points
// up and larger angles turn clockwise. The path opens with a plain move_to, so a path still
// pending must be painted first, or it is filled along with the leaf.
void leaf(cairo_t* cr, double x, double y, double len, double angle, const Rgba& c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.38, len * 0.8, -len * 0.3, len, 0);
  cairo_curve_to(cr, len * 0.8, len * 0.3, len * 0.3, len * 0.38, 0, 0);
  fillStroke(cr, c, hex(0x2E6B1E), 2.5);
  cairo_restore(cr);
}

// Fills the current path but leaves it in place for the caller's stroke. The light spot sits up
// and to the left by 0.35 r, and the gradient ends at 1.1 r, so a shape of radius r stops just
// short of the full dark tone. The alpha of both colours is ignored.
void radial(cairo_t* cr, double x, double y, double r, const Rgba& light, const Rgba& dark) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, 1, x, y, r * 1.1);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// The crops and feeds, drawn into a square of side s.
void crop(cairo_t* cr, const std::string& kind, double s) {
  // The kinds are plain strings. One that matches no branch draws nothing and raises no error, so
  // icon() then returns a blank picture.
  const double c = s / 2;
  if (kind == "tomato") {
    cairo_save(cr);
    cairo_translate(cr, c, c + s * 0.05);
    cairo_scale(cr, 1.12, 1);
    circle(cr, 0, 0, s * 0.36);
    // The path outlives cairo_restore while the stretch does not: the shape stays 1.12 times as
    // wide as high, but the gradient and the outline are applied unstretched.
    cairo_restore(cr);
    radial(cr, c, c, s * 0.4, hex(0xFF8A70), hex(0xC81E1E));
    stroke(cr, hex(0x6A0E0E), 3);
    // The two M_PI / 2 cancel out, which leaves (i - 2) * 0.7 - 1.57. The middle leaf points
    // straight up, and the outer two lie almost flat at -2.97 and -0.17.
    for (int i = 0; i < 5; ++i) leaf(cr, c, c - s * 0.3, s * 0.2, -M_PI / 2 + (i - 2) * 0.7 + M_PI / 2 - 1.57, hex(0x5CB83A));
  } else if (kind == "potato") {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 1.3, 0.92);
    circle(cr, 0, 0, s * 0.3);
    cairo_restore(cr);
    radial(cr, c, c, s * 0.42, hex(0xF0CF8E), hex(0xA8773A));
    stroke(cr, hex(0x5A3A14), 3);
    for (auto [dx, dy] : {std::pair{-0.15, -0.08}, {0.1, 0.05}, {0.2, -0.12}, {-0.05, 0.14}}) {
      circle(cr, c + dx * s, c + dy * s, s * 0.025);
      setColor(cr, hex(0x7A5224));
      cairo_fill(cr);
    }
  } else if (kind == "carrot") {
    cairo_move_to(cr, c - s * 0.16, s * 0.3);
    cairo_curve_to(cr, c - s * 0.14, s * 0.55, c - s * 0.04, s * 0.8, c + s * 0.02, s * 0.9);
    cairo_curve_to(cr, c + s * 0.08, s * 0.78, c + s * 0.16, s * 0.55, c + s * 0.17, s * 0.3);
    cairo_close_path(cr);
    setVerticalGradient(cr, s * 0.3, s * 0.9, hex(0xFFA040), hex(0xE0620E));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x7A3000), 3);
    for (double y : {0.42, 0.55, 0.68}) {
      cairo_move_to(cr, c - s * 0.1, s * y);
      cairo_line_to(cr, c - s * 0.02, s * y + 3);
      stroke(cr, hex(0xB84A00), 2);
    }
    for (int i = 0; i < 3; ++i) leaf(cr, c, s * 0.31, s * 0.28, -M_PI / 2 + (i - 1) * 0.45, hex(0x4FA83A));
  } else if (kind == "lettuce") {
    // Three ruffled shapes of radius 0.4, 0.3 and 0.2 s, painted from the largest to the smallest;
    // the other way round the big one would hide the rest.
    for (int ring = 0; ring < 3; ++ring) {
      const double r = s * (0.4 - ring * 0.1);
      cairo_new_path(cr);
      for (int i = 0; i <= 48; ++i) {
        const double a = i * 2 * M_PI / 48;
        // The sine puts nine bumps of 7% on the radius. With 48 steps each bump gets about five
        // points, so more bumps need more steps to stay round.
        const double rr = r * (1 + 0.07 * std::sin(a * 9));
        const double x = c + rr * std::cos(a), y = c + s * 0.04 + rr * std::sin(a) * 0.9;
        i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
      }
      cairo_close_path(cr);
      // The weight is 0, 0.5 and 1 over the three rings; an integer division would lose the middle
      // tone.
      const Rgba g = hex(0x7ED957).mix(hex(0xC8F29A), ring / 2.0);
      fillStroke(cr, g, hex(0x2E7A1E), 2.5);
    }
  } else if (kind == "hay") {
    roundedRect(cr, s * 0.14, s * 0.28, s * 0.72, s * 0.5, s * 0.08);
    setVerticalGradient(cr, s * 0.28, s * 0.78, hex(0xFFE27A), hex(0xD9A530));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x7A5A10), 3);
    for (int i = 1; i < 8; ++i) {
      cairo_move_to(cr, s * (0.14 + 0.09 * i), s * 0.3);
      cairo_line_to(cr, s * (0.12 + 0.09 * i), s * 0.76);
      stroke(cr, hex(0xC8901E), 1.5);
    }
    for (double x : {0.32, 0.68}) {
      cairo_rectangle(cr, s * x - 4, s * 0.28, 8, s * 0.5);
      setColor(cr, hex(0xA8322C));
      cairo_fill(cr);
    }
  } else if (kind == "birdfeed") {
    cairo_move_to(cr, s * 0.26, s * 0.3);
    cairo_curve_to(cr, s * 0.14, s * 0.6, s * 0.18, s * 0.86, s * 0.5, s * 0.86);
    cairo_curve_to(cr, s * 0.82, s * 0.86, s * 0.86, s * 0.6, s * 0.74, s * 0.3);
    cairo_close_path(cr);
    setVerticalGradient(cr, s * 0.3, s * 0.86, hex(0xF2DDB0), hex(0xC8A470));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x6A4A20), 3);
    // The open mouth is a circle squashed to 35% of its height. At 0.5 s across it is slightly
    // wider than the sack's top edge of 0.48 s, and so hides that straight line.
    cairo_save(cr);
    cairo_translate(cr, c, s * 0.3);
    cairo_scale(cr, 1, 0.35);
    circle(cr, 0, 0, s * 0.25);
    cairo_restore(cr);
    fillStroke(cr, hex(0xE8B84A), hex(0x6A4A20), 2.5);
    for (int i = 0; i < 7; ++i) {
      circle(cr, c + (i - 3) * s * 0.05, s * 0.29 + (i % 2) * 4, s * 0.025);
      setColor(cr, hex(0x8A5A1E));
      cairo_fill(cr);
    }
    circle(cr, c, s * 0.6, s * 0.1);
    fillStroke(cr, hex(0xFFD24A), hex(0x8A5A1E), 2);
  }
}

// Ten points, 36 degrees apart, switch between r and 0.45 r, and the first is the tip that points
// up. The star is only added to the path; painting it is up to the caller.
void starPath(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    i ? cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a)) : cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

// Kinds without a branch here fall through to crop(), so one function serves rewards, crops and
// feeds. The surface starts transparent and stays so around the shape. Line widths are fixed in
// pixels and do not follow s.
Image icon(const std::string& kind, int s = 160) {
  Image img(s, s);
  cairo_t* cr = img.cr();
  const double c = s / 2.0;
  if (kind == "stars") {
    // A star reaches r above its centre but only about 0.81 r below it, here 67 and 54 pixels at s
    // = 160. Moving it 4 down evens out the margins.
    starPath(cr, c, c + 4, s * 0.42);
    radial(cr, c, c, s * 0.45, hex(0xFFF4A0), hex(0xF0A810));
    stroke(cr, hex(0x8A5A00), 4);
  } else if (kind == "coins") {
    // Runs from the highest coin to the lowest, each covering part of the one before. At s = 160
    // the centres lie at y = 64, 83.2 and 102.4.
    for (int i = 2; i >= 0; --i) {
      cairo_save(cr);
      cairo_translate(cr, c, c + s * 0.14 - i * s * 0.12);
      cairo_scale(cr, 1, 0.5);
      circle(cr, 0, 0, s * 0.32);
      cairo_restore(cr);
      fillStroke(cr, hex(0xFFD23A), hex(0x9A6A00), 3);
    }
    drawText(cr, Font::SansBold, "$", c, c - s * 0.1, s * 0.14, hex(0xB8780E));
  } else if (kind == "festival") {
    roundedRect(cr, s * 0.3, s * 0.3, s * 0.4, s * 0.4, s * 0.1);
    setVerticalGradient(cr, s * 0.3, s * 0.7, hex(0xFF8AB0), hex(0xE0306A));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x7A1034), 3);
    for (double sx : {-1.0, 1.0}) {
      cairo_move_to(cr, c + sx * s * 0.2, c);
      cairo_line_to(cr, c + sx * s * 0.42, c - s * 0.14);
      cairo_line_to(cr, c + sx * s * 0.42, c + s * 0.14);
      cairo_close_path(cr);
      fillStroke(cr, hex(0xFFD0E0), hex(0x7A1034), 3);
    }
  } else if (kind == "superlucky" || kind == "superluckycard") {
    roundedRect(cr, s * 0.2, s * 0.1, s * 0.6, s * 0.8, s * 0.08);
    setVerticalGradient(cr, s * 0.1, s * 0.9, hex(0xFFE98A), hex(0xE0A020));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x8A5A00), 4);
    starPath(cr, c, c, s * 0.2);
    fillStroke(cr, hex(0xFFFFFF), hex(0xC88A10), 3);
  } else if (kind == "itemset") {
    circle(cr, s * 0.32, s * 0.38, s * 0.17);
    fillStroke(cr, hex(0xFFE27A), hex(0x8A6A00), 3);
    circle(cr, s * 0.68, s * 0.38, s * 0.17);
    fillStroke(cr, hex(0x8AD0FF), hex(0x1E5A8A), 3);
    circle(cr, c, s * 0.68, s * 0.17);
    fillStroke(cr, hex(0xD0A0FF), hex(0x5A1E8A), 3);
    drawText(cr, Font::SansBold, "?", s * 0.32, s * 0.38, s * 0.12, hex(0x8A6A00));
    drawText(cr, Font::SansBold, "<", s * 0.68, s * 0.38, s * 0.12, hex(0x1E5A8A));
    starPath(cr, c, s * 0.68, s * 0.1);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
  } else if (kind == "design") {
    // The green card comes first and the white one over it, moved 10 pixels to either side and
    // tilted in opposite directions. The star then takes the front card's shift of 10.
    for (int i = 0; i < 2; ++i) {
      cairo_save(cr);
      cairo_translate(cr, c + (i ? 10 : -10), c);
      cairo_rotate(cr, i ? 0.18 : -0.18);
      roundedRect(cr, -s * 0.22, -s * 0.32, s * 0.44, s * 0.64, 10);
      cairo_restore(cr);
      fillStroke(cr, i ? hex(0xFFFFFF) : hex(0x4F9A2E), hex(0x3A2A10), 3);
    }
    starPath(cr, c + 10, c, s * 0.12);
    setColor(cr, hex(0xE0A020));
    cairo_fill(cr);
  } else {
    crop(cr, kind, s);
  }
  return img;
}

// A customer's round portrait: skin, hair colour and a hat or not.
Image portrait(const Rgba& hair, const Rgba& shirt, bool hat, bool longHair) {
  const int s = 192;
  Image img(s, s);
  cairo_t* cr = img.cr();
  const double c = s / 2.0;
  circle(cr, c, c, 90);
  setVerticalGradient(cr, 0, s, hex(0xCFEAF6), hex(0x9ED0E8));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xFFFFFF), 6);
  // The clip sits at 87, the inner edge of the 6 wide ring stroked at 90. Shoulders, hair and hat
  // are cut off there and cannot paint over the ring. It holds until the restore at the end.
  cairo_save(cr);
  circle(cr, c, c, 87);
  cairo_clip(cr);
  cairo_move_to(cr, c - 70, s);
  cairo_curve_to(cr, c - 66, c + 40, c + 66, c + 40, c + 70, s);
  cairo_close_path(cr);
  fillStroke(cr, shirt, hex(0x3A2A20), 3);
  // Long hair goes over the shirt but under the face, so it falls on the shoulders and shows on
  // both sides of the head.
  if (longHair) {
    roundedRect(cr, c - 48, c - 46, 96, 110, 40);
    setColor(cr, hair);
    cairo_fill(cr);
  }
  circle(cr, c, c - 6, 42);
  fillStroke(cr, hex(0xFFD9B8), hex(0x8A5A3A), 3);
  cairo_new_path(cr);
  // Angles past M_PI run over the top of the circle, as y grows downwards. Closing the arc draws a
  // chord at about c - 19, which leaves the eyes at c - 4 free.
  cairo_arc(cr, c, c - 12, 44, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  setColor(cr, hair);
  cairo_fill(cr);
  if (hat) {
    // Brim and crown overlap by 4 pixels and share one fill. Both outlines run clockwise, so
    // cairo's default winding rule fills the overlap too.
    cairo_rectangle(cr, c - 56, c - 46, 112, 10);
    roundedRect(cr, c - 34, c - 84, 68, 42, 10);
    setColor(cr, hex(0xC89A4A));
    cairo_fill(cr);
  }
  for (double dx : {-15.0, 15.0}) {
    circle(cr, c + dx, c - 4, 4.5);
    setColor(cr, hex(0x2A1A10));
    cairo_fill(cr);
  }
  // From 0.2 to 0.8 M_PI is the lower part of the circle, a smile. The fill before it left no
  // current point; with one, cairo would draw a line to the start of the arc.
  cairo_arc(cr, c, c + 10, 12, 0.2 * M_PI, 0.8 * M_PI);
  stroke(cr, hex(0x8A3A2A), 3);
  for (double dx : {-26.0, 26.0}) {
    circle(cr, c + dx, c + 8, 6);
    setColor(cr, hex(0xFF8A8A, 0.5));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  return img;
}

// A delivery bike with its crate; Quinn's is red with a flag.
Image bike(bool quinn) {
  const int w = 300, h = 200;
  Image img(w, h);
  cairo_t* cr = img.cr();
  const Rgba frame = quinn ? hex(0xE0403A) : hex(0x3A82D8), dark = hex(0x2A2A30);
  // The wheels come first, and the frame and the crate are laid over them. With radius 44 and a
  // stroke of 10 they reach down to 189 of 200.
  for (double x : {72.0, 228.0}) {
    circle(cr, x, 140, 44);
    stroke(cr, dark, 10);
    circle(cr, x, 140, 8);
    setColor(cr, dark);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 72, 140);
  cairo_line_to(cr, 130, 80);
  cairo_line_to(cr, 200, 80);
  cairo_line_to(cr, 228, 140);
  cairo_move_to(cr, 130, 80);
  cairo_line_to(cr, 150, 140);
  cairo_line_to(cr, 200, 80);
  stroke(cr, frame, 10);
  cairo_move_to(cr, 200, 80);
  cairo_line_to(cr, 212, 46);
  cairo_line_to(cr, 236, 42);
  stroke(cr, dark, 8);
  roundedRect(cr, 108, 62, 40, 12, 5);
  setColor(cr, dark);
  cairo_fill(cr);
  roundedRect(cr, 20, 40, 86, 58, 6);
  setVerticalGradient(cr, 40, 98, hex(0xE8B878), hex(0xB07A3A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x6A4020), 4);
  for (double x : {44.0, 82.0}) {
    cairo_move_to(cr, x, 42);
    cairo_line_to(cr, x, 96);
    stroke(cr, hex(0x8A5A2A), 3);
  }
  if (quinn) {
    cairo_move_to(cr, 30, 40);
    cairo_line_to(cr, 30, 4);
    stroke(cr, dark, 4);
    cairo_move_to(cr, 30, 4);
    cairo_line_to(cr, 64, 14);
    cairo_line_to(cr, 30, 24);
    cairo_close_path(cr);
    setColor(cr, hex(0xFFD23A));
    cairo_fill(cr);
    drawText(cr, Font::SansBold, "Q", 160, 36, 30, frame);
  }
  return img;
}

Image basket() {
  const int w = 480, h = 240;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 20, 70);
  cairo_line_to(cr, w - 20, 70);
  cairo_line_to(cr, w - 60, h - 10);
  cairo_line_to(cr, 60, h - 10);
  cairo_close_path(cr);
  setVerticalGradient(cr, 70, h, hex(0xE0A860), hex(0xA06A2A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x5A3410), 6);
  for (int i = 1; i < 4; ++i) {
    // The sides slope in by 1 pixel for every 4 down, so each hoop is shorter than the last: at y
    // = 110 the side is at x = 30 and the hoop starts at 38.
    cairo_move_to(cr, 30 + i * 8, 70 + i * 40);
    cairo_line_to(cr, w - 30 - i * 8, 70 + i * 40);
    stroke(cr, hex(0x8A5424), 4);
  }
  for (int i = 1; i < 10; ++i) {
    // Ten equal parts of the top edge, 44 each, are joined to ten of the bottom edge, 36 each,
    // which makes the staves lean towards the middle.
    cairo_move_to(cr, 20 + i * 44, 72);
    cairo_line_to(cr, 60 + i * 36, h - 12);
    stroke(cr, hex(0x8A5424), 3);
  }
  roundedRect(cr, 8, 52, w - 16, 30, 14);
  fillStroke(cr, hex(0xC8884A), hex(0x5A3410), 5);
  return img;
}

Image cardBack() {
  const int w = 264, h = 364;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, 22);
  setVerticalGradient(cr, 0, h, hex(0x6CC04A), hex(0x2E7A2A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xFFFFFF), 6);
  roundedRect(cr, 20, 20, w - 40, h - 40, 14);
  stroke(cr, hex(0xD8F2B8), 4);
  // Six leaves, 60 degrees apart, share their base in the middle; the disc drawn next hides where
  // they meet.
  for (int i = 0; i < 6; ++i) leaf(cr, w / 2.0, h / 2.0, 70, i * M_PI / 3, hex(0xA8E07A));
  circle(cr, w / 2.0, h / 2.0, 18);
  fillStroke(cr, hex(0xFFE27A), hex(0x7A5A10), 3);
  return img;
}

Image mark(const Rgba& fill, const std::string& text, int w, int h) {
  // The radius asked for is more than half the inset height, so roundedRect() cuts it down and the
  // ends become half circles. A 64 by 64 mark asks for 30, gets 29 and comes out as a disc.
  Image img = plate(w, h, h / 2.0 - 2, fill.mix(hex(0xFFFFFF), 0.3), fill, fill.mix(hex(0x000000), 0.45), 4);
  if (!text.empty()) drawText(img.cr(), Font::SansBold, text, w / 2.0, h / 2.0, h * 0.32, hex(0xFFFFFF));
  return img;
}

Image helpButton() {
  Image img(112, 112);
  cairo_t* cr = img.cr();
  circle(cr, 56, 56, 50);
  radial(cr, 56, 56, 52, hex(0x8AD0FF), hex(0x2E72C8));
  stroke(cr, hex(0xFFFFFF), 6);
  drawText(cr, Font::SansBold, "?", 56, 58, 34, hex(0xFFFFFF));
  return img;
}

Image closeButton() {
  Image img(128, 128);
  cairo_t* cr = img.cr();
  circle(cr, 64, 64, 56);
  radial(cr, 64, 64, 58, hex(0xFF8A7A), hex(0xC8302A));
  stroke(cr, hex(0xFFFFFF), 7);
  // The factor flips the slope: -1 runs from lower left to upper right, 1 from upper left to lower
  // right. Both lines wait in the path and are stroked as one.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 64 - 22, 64 - 22 * s);
    cairo_line_to(cr, 64 + 22, 64 + 22 * s);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke(cr, hex(0xFFFFFF), 12);
  return img;
}

Image cardIcon() {
  Image img(92, 120);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 80, 108, 10);
  setVerticalGradient(cr, 0, 120, hex(0x6CC04A), hex(0x2E7A2A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xFFFFFF), 5);
  starPath(cr, 46, 60, 20);
  setColor(cr, hex(0xFFE27A));
  cairo_fill(cr);
  return img;
}

Image dot() {
  Image img(40, 40);
  circle(img.cr(), 20, 20, 17);
  setColor(img.cr(), hex(0xFFFFFF));
  cairo_fill(img.cr());
  return img;
}

// A help page's picture: a small scene drawn from the icons above.
Image helpPicture(int page) {
  const int w = 880, h = 440;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, w - 8, h - 8, 30);
  setVerticalGradient(cr, 0, h, hex(0xFFF8E6), hex(0xF2E2BE));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xD9BE8E), 6);
  // Centres a part on x, y. The offset of minus half its size is taken in the scaled space, so it
  // needs no factor of its own. The part is painted at once, which lets callers pass a temporary
  // image.
  auto put = [&](const Image& part, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, part.surface(), -part.width() / 2.0, -part.height() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  // Points to the right only, as the barbs lie 26 pixels back from x1, so x1 must be the larger
  // end. The round cap stays set on this context afterwards.
  auto arrow = [&](double x0, double x1, double y) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    cairo_line_to(cr, x1 - 26, y - 22);
    cairo_move_to(cr, x1, y);
    cairo_line_to(cr, x1 - 26, y + 22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, hex(0xE0A020), 14);
  };
  switch (page) {
    case 0:  // cards in, a crop game out
      put(cardIcon(), 180, 220, 2.0);
      arrow(300, 500, 220);
      put(icon("tomato"), 680, 220, 1.6);
      break;
    case 1:  // turn two alike
      put(cardBack(), 200, 220, 0.9);
      put(cardBack(), 400, 220, 0.9);
      arrow(520, 620, 220);
      put(basket(), 740, 240, 0.55);
      break;
    case 2:  // designs give cards
      put(icon("design"), 220, 220, 1.8);
      drawText(cr, Font::SansBold, "+1", 460, 220, 60, hex(0x2E7A1E));
      put(cardIcon(), 660, 220, 2.0);
      break;
    case 3:  // crops to a customer
      put(icon("carrot"), 160, 220, 1.4);
      arrow(260, 380, 220);
      put(portrait(hex(0x6A3A1A), hex(0x4F9A2E), true, false), 500, 220, 1.2);
      arrow(620, 700, 220);
      put(icon("stars"), 780, 220, 1.0);
      break;
    case 4:  // the bikes
      // At 1.3 each bike image is 390 wide, so the two span 55 to 445 and 445 to 835 and just
      // meet.
      put(bike(true), 250, 220, 1.3);
      put(bike(false), 640, 220, 1.3);
      break;
    // Takes page 5 and any other number, so a further page needs a case of its own above.
    default:  // collect the reward
      put(icon("coins"), 260, 220, 1.6);
      put(icon("stars"), 460, 220, 1.4);
      put(icon("itemset"), 660, 220, 1.4);
      break;
  }
  return img;
}

}  // namespace

void addDeliveryIcons(Atlas& atlas) {
  // The loop variable hides the function crop() in here. The same word serves as the kind and as
  // the end of the sprite's name.
  for (const char* crop : {"tomato", "potato", "carrot", "lettuce"}) atlas.add(std::string("icon_grown_") + crop, icon(crop));
  atlas.add("animalfarm_icon_hay_big", icon("hay"));
  atlas.add("animalfarm_icon_birdsfeed_big", icon("birdfeed"));
  atlas.add("icon_stars", icon("stars"));
  atlas.add("icon_coins", icon("coins"));
  atlas.add("icon_festival", icon("festival"));
  atlas.add("icon_itemset", icon("itemset"));
  atlas.add("icon_character_dummy_04", icon("design"));
  atlas.add("superluckycard", icon("superluckycard"));
}

Atlas makeUiDelivery() {
  Atlas atlas("UI/Delivery", kPpu);
  addDeliveryIcons(atlas);
  atlas.add("icon_superlucky", icon("superlucky"));
  atlas.add("tab_bg", plate(200, 200, 30, hex(0xFFF8E8), hex(0xF4E6C6), hex(0xD9BE8E), 6), corners(48));
  // The four card faces share size, radius and border and differ only in their colours, so a
  // change of shape belongs in all four lines.
  atlas.add("card_normal", plate(200, 200, 28, hex(0xFFFDF4), hex(0xF6EAD0), hex(0xD9A844), 6), corners(44));
  atlas.add("card_finish", plate(200, 200, 28, hex(0xF0FFE0), hex(0xCDEFA8), hex(0x5CB83A), 6), corners(44));
  atlas.add("card_order", plate(200, 200, 28, hex(0xF4F0EA), hex(0xE2DACE), hex(0xB8AE9A), 6), corners(44));
  atlas.add("card_delivery", plate(200, 200, 28, hex(0xEAF6FF), hex(0xC6E4FA), hex(0x4A90D8), 6), corners(44));
  atlas.add("btn_send", plate(160, 120, 26, hex(0xFFFFFF), hex(0xE6E6E6), hex(0x9A7A3A), 5), corners(36));
  atlas.add("btn_green", plate(160, 120, 30, hex(0x9AE070), hex(0x4FA83A), hex(0x2E6B1E), 5), corners(40));
  atlas.add("btn_blue", plate(160, 120, 30, hex(0x8AC8FF), hex(0x3A82D8), hex(0x1E4A8A), 5), corners(40));
  atlas.add("btn_red", plate(160, 120, 30, hex(0xFF9A8A), hex(0xD8403A), hex(0x7A1A14), 5), corners(40));
  atlas.add("btn_yellow", plate(160, 120, 30, hex(0xFFE27A), hex(0xF0A810), hex(0x8A5A00), 5), corners(40));
  atlas.add("game_btn", plate(200, 200, 32, hex(0xFFF4D8), hex(0xF2D89A), hex(0xC8902E), 7), corners(50));
  atlas.add("tab_white", plate(160, 120, 30, hex(0xFFFFFF), hex(0xE8E8E8), hex(0xB8B8B8), 4), corners(40));
  atlas.add("tab_btn", plate(160, 120, 30, hex(0xA8D86A), hex(0x5C9A2E), hex(0x2E5A14), 5), corners(40));
  atlas.add("time_back", plate(120, 80, 36, hex(0x4A6A8A), hex(0x2A4A6A), hex(0x1A2A3A), 4), corners(36));
  atlas.add("try_plate", plate(120, 80, 36, hex(0x8A6A4A), hex(0x5A3A1E), hex(0x3A200C), 4), corners(36));
  atlas.add("row_bg", plate(120, 80, 30, hex(0xFFF8E8), hex(0xF0E0C0), hex(0xD9BE8E), 4), corners(34));
  atlas.add("board", plate(200, 200, 30, hex(0xE8F4D8), hex(0xC8E0A8), hex(0x7AA84A), 7), corners(48));
  atlas.add("blind", plate(40, 40, 2, hex(0x000000), hex(0x000000), hex(0x000000), 1), corners(8));
  atlas.add("ribbon", mark(hex(0xE0403A), "", 120, 60), corners(28));
  atlas.add("bigdeal", mark(hex(0xF0A810), "BIG DEAL", 220, 80));
  atlas.add("mark", mark(hex(0xE0403A), "!", 64, 64));
  atlas.add("stamp", mark(hex(0xFFFFFF), "", 60, 60));
  atlas.add("btn_help", helpButton());
  atlas.add("btn_close", closeButton());
  atlas.add("icon_card", cardIcon());
  atlas.add("card_back", cardBack());
  atlas.add("basket", basket());
  atlas.add("dot", dot());
  atlas.add("icon_bike_quinn", bike(true));
  atlas.add("icon_bike_common", bike(false));
  struct Face { const char* name; unsigned hair, shirt; bool hat, longHair; };
  for (const Face& f : {Face{"bob", 0x6A3A1A, 0x4F9A2E, true, false}, Face{"steve", 0x2A1A10, 0x3A82D8, false, false},
                        Face{"giana", 0xE0A020, 0xE0609A, false, true}, Face{"frank", 0x8A8A8A, 0x8A5A2A, true, false},
                        Face{"donald", 0xC8602A, 0x5A5AC8, false, false}, Face{"lotte", 0x8A3A1A, 0xE0A020, false, true},
                        Face{"james", 0x1A1A1A, 0xD8403A, true, false}})
    atlas.add(std::string("icon_chara_") + f.name, portrait(hex(f.hair), hex(f.shirt), f.hat, f.longHair));
  // The count goes with the pages helpPicture() draws: 0 to 4 have a case, and 5 uses the default.
  for (int i = 0; i < 6; ++i) atlas.add("help_" + std::to_string(i), helpPicture(i));
  return atlas;
}

}  // namespace artgen

// UI/Challenge, the result side: the won deal's title and point plate, the rank-up arrow, the
// reward popup's trophy, graph bar, marker, highlight and buttons, the share buttons and card,
// the leaderboard button and the mission strip's plate.
#include <cmath>
#include <string>

#include "families.hpp"

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979;

// Strokes whatever path the caller has built. cairo_stroke empties the path, so the next shape
// starts afresh; the colour and line width stay set on the context.
void strokeWith(cairo_t* cr, const Rgba& c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
// The fill has to keep the path, because the stroke still needs it. The line is centred on the
// path, so its inner half covers the rim of the fill.
void fillLine(cairo_t* cr, const Rgba& fill, const Rgba& line, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  strokeWith(cr, line, width);
}

// Leaves a closed five-pointed star as the current path and paints nothing. The ten corners lie 36
// degrees apart and alternate between r and 0.45 r, so r = 36 gives inner corners at 16.2. The
// first angle is -90 degrees, which points up because cairo's y grows downwards.
void star(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
    if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

// The won deal's ribbon with three stars above it.
Image successTitle() {
  Image img(520, 180);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 20, 70);
  cairo_line_to(cr, 500, 70);
  cairo_line_to(cr, 470, 120);
  cairo_line_to(cr, 500, 170);
  cairo_line_to(cr, 20, 170);
  cairo_line_to(cr, 50, 120);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 70, 0, 170);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.55, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.25, 0.2);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can go once the fill is done.
  cairo_pattern_destroy(p);
  strokeWith(cr, hex(0x8A2A18), 6);
  for (int i = 0; i < 3; ++i) {
    // The middle star stands larger and higher on the image's centre line: i = 1 gives x = 260, y
    // = 38, radius 36, while its neighbours sit at x = 180 and 340 with radius 28.
    star(cr, 180 + i * 80, i == 1 ? 38 : 48, i == 1 ? 36 : 28);
    fillLine(cr, hex(0xFFE066), hex(0xB07A10), 4);
  }
  return img;
}

// The box is inset by 4 because the 5 pixel edge is centred on it: half of it, 2.5, lies outside
// the box, which leaves 1.5 pixels clear to the image border.
Image plate(unsigned top, unsigned bottom, unsigned edge, int w, int h, double r) {
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, w - 8, h - 8, r);
  setVerticalGradient(cr, 4, h - 4, hex(top), hex(bottom));
  cairo_fill_preserve(cr);
  strokeWith(cr, hex(edge), 5);
  return img;
}

// One outline around x = 40: the head spans 6 to 74 and the shaft 26 to 54. Moving one side means
// moving its mirror point too.
Image upArrow() {
  Image img(80, 90);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 40, 6);
  cairo_line_to(cr, 74, 46);
  cairo_line_to(cr, 54, 46);
  cairo_line_to(cr, 54, 84);
  cairo_line_to(cr, 26, 84);
  cairo_line_to(cr, 26, 46);
  cairo_line_to(cr, 6, 46);
  cairo_close_path(cr);
  fillLine(cr, hex(0x5FD35A), hex(0x257A22), 5);
  return img;
}

// Painted from back to front, so each later part covers the one before: handles, cup, stem, base,
// then the star on the cup.
Image trophy() {
  Image img(220, 220);
  cairo_t* cr = img.cr();
  // Handles.
  cairo_arc(cr, 56, 80, 34, kPi / 2, 3 * kPi / 2);
  // This stroke also empties the path. Without that, the second cairo_arc would first draw a
  // straight line across from the end of the left handle.
  strokeWith(cr, hex(0xC88A10), 12);
  cairo_arc(cr, 164, 80, 34, -kPi / 2, kPi / 2);
  strokeWith(cr, hex(0xC88A10), 12);
  // Cup.
  cairo_move_to(cr, 50, 36);
  cairo_line_to(cr, 170, 36);
  cairo_curve_to(cr, 170, 110, 140, 140, 110, 140);
  cairo_curve_to(cr, 80, 140, 50, 110, 50, 36);
  cairo_close_path(cr);
  // The gradient runs sideways over exactly the cup's width, 50 to 170, with the palest stop
  // halfway, which makes the cup look round.
  cairo_pattern_t* p = cairo_pattern_create_linear(50, 0, 170, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.86, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.97, 0.7);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.65, 0.1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  strokeWith(cr, hex(0x9A6408), 5);
  // The stem fills the gap between the cup's bottom at y = 140 and the base's top at y = 170, so
  // the three heights depend on each other.
  cairo_rectangle(cr, 98, 140, 24, 30);
  fillLine(cr, hex(0xE8B030), hex(0x9A6408), 4);
  roundedRect(cr, 62, 170, 96, 34, 8);
  fillLine(cr, hex(0x8A4E2A), hex(0x5A2E14), 4);
  star(cr, 110, 84, 26);
  fillLine(cr, hex(0xFFFFFF, 0.9), hex(0xC88A10), 3);
  return img;
}

// A triangle pointing right, with its tip at (54, 30).
Image marker() {
  Image img(60, 60);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 54, 30);
  cairo_line_to(cr, 10, 6);
  cairo_line_to(cr, 10, 54);
  cairo_close_path(cr);
  fillLine(cr, hex(0xFF5A4A), hex(0x9A1E14), 4);
  return img;
}

// The fill is only 35 percent opaque, so whatever lies beneath shows through, while the outline is
// solid.
Image highlight() {
  Image img(160, 80);
  cairo_t* cr = img.cr();
  roundedRect(cr, 5, 5, 150, 70, 20);
  setColor(cr, hex(0xFFE066, 0.35));
  cairo_fill_preserve(cr);
  strokeWith(cr, hex(0xFFB020), 6);
  return img;
}

// Share targets: a message bubble, a group of people, a camera; plain pictures of what they do.
Image shareButton(int kind) {
  // Indexed by kind, which must be 0, 1 or 2. The order has to match the branches below and the
  // kShare names in addChallengeResultArt.
  static const unsigned kColour[3] = {0x3AA8E8, 0x4A66C0, 0xD0509A};
  Image img(100, 100);
  cairo_t* cr = img.cr();
  cairo_arc(cr, 50, 50, 44, 0, 2 * kPi);
  fillLine(cr, hex(kColour[kind]), hex(0xFFFFFF), 5);
  setColor(cr, hex(0xFFFFFF));
  if (kind == 0) {
    roundedRect(cr, 24, 28, 52, 34, 12);
    cairo_fill(cr);
    // The tail starts at y = 60, two pixels inside the bubble that ends at 62, so no seam shows
    // between them.
    cairo_move_to(cr, 36, 60);
    cairo_line_to(cr, 30, 74);
    cairo_line_to(cr, 48, 60);
    cairo_fill(cr);
  } else if (kind == 1) {
    for (int i = 0; i < 2; ++i) {
      cairo_arc(cr, 38 + i * 24, 38, 10, 0, 2 * kPi);
      cairo_fill(cr);
      // From pi to 2 pi is the upper half of the circle, as y grows downwards. The fill closes the
      // flat side by itself, which gives the shoulders.
      cairo_arc(cr, 38 + i * 24, 72, 16, kPi, 2 * kPi);
      cairo_fill(cr);
    }
  } else {
    roundedRect(cr, 24, 32, 52, 38, 10);
    cairo_fill(cr);
    // The lens takes the disc's own colour, so it looks like a hole in the white body.
    setColor(cr, hex(kColour[kind]));
    cairo_arc(cr, 50, 51, 12, 0, 2 * kPi);
    cairo_fill(cr);
  }
  return img;
}

Image podium() {
  Image img(100, 100);
  cairo_t* cr = img.cr();
  cairo_arc(cr, 50, 50, 44, 0, 2 * kPi);
  fillLine(cr, hex(0x5FB84A), hex(0xFFFFFF), 5);
  setColor(cr, hex(0xFFFFFF));
  // The three steps share a floor at y = 74 (52 + 22, 36 + 38, 60 + 14) and stand one pixel apart.
  // A new height needs a new top as well.
  cairo_rectangle(cr, 22, 52, 18, 22);
  cairo_rectangle(cr, 41, 36, 18, 38);
  cairo_rectangle(cr, 60, 60, 18, 14);
  cairo_fill(cr);
  return img;
}

Image shareCard() {
  Image img(512, 512);
  cairo_t* cr = img.cr();
  cairo_rectangle(cr, 0, 0, 512, 512);
  setVerticalGradient(cr, 0, 512, hex(0x4A5BC0), hex(0x1E2660));
  cairo_fill(cr);
  for (int i = 0; i < 14; ++i) {
    // The remainders scatter the stars without a random source, so each run draws the same card.
    // For i = 5 the star lands at x = 30 + 485 % 460 = 55, y = 24 + 265 = 289, with radius 6 + 1 *
    // 3 = 9.
    star(cr, 30 + (i * 97) % 460, 24 + (i * 53) % 470, 6 + i % 4 * 3);
    setColor(cr, hex(0xFFFFFF, 0.25));
    cairo_fill(cr);
  }
  roundedRect(cr, 36, 150, 440, 330, 36);
  // Drawn after the stars at 92 percent, so those behind the panel remain only as a faint trace.
  setColor(cr, hex(0xFFFFFF, 0.92));
  cairo_fill(cr);
  return img;
}

}  // namespace

void addChallengeResultArt(Atlas& atlas) {
  atlas.add("challenge_success_title", successTitle());
  // The braces are the nine-slice border. It has to take in the whole rounded corner, or the
  // corner would stretch with the middle: here inset 4 plus radius 36 makes 40, within 50.
  atlas.add("challenge_result_plate", plate(0xFFF6DC, 0xF2DCA6, 0xB8893A, 160, 120, 36), {50, 50, 50, 50});
  atlas.add("challenge_rank_up", upArrow());
  atlas.add("challenge_reward_trophy", trophy());
  atlas.add("challenge_graph_bar", plate(0x8EC8FF, 0x3E7AD0, 0x24508A, 60, 120, 12), {20, 20, 20, 20});
  atlas.add("challenge_graph_bar_mine", plate(0xFFE066, 0xF0A020, 0x9A6408, 60, 120, 12), {20, 20, 20, 20});
  atlas.add("challenge_marker", marker());
  atlas.add("challenge_select", highlight(), {30, 30, 30, 30});
  atlas.add("bt_2", plate(0xFFFFFF, 0xE0E0E0, 0x8A7A50, 120, 100, 30), {40, 40, 40, 40});
  atlas.add("challenge_reward_bt", plate(0x7CD46A, 0x3FA02E, 0x25661A, 120, 100, 30), {40, 40, 40, 40});
  atlas.add("challenge_dot", plate(0xC8D0E0, 0x9AA4B8, 0x6A7488, 30, 30, 13));
  atlas.add("challenge_dot_on", plate(0xFFE066, 0xF0A020, 0x9A6408, 30, 30, 13));
  static const char* kShare[3] = {"twitter", "facebook", "instagram"};
  // The position in kShare is also the kind passed to shareButton, so reordering the names alone
  // would put them on the wrong pictures.
  for (int i = 0; i < 3; ++i) atlas.add(std::string("challenge_share_") + kShare[i], shareButton(i));
  atlas.add("leaderboard_AOS", podium());
  atlas.add("challenge_share_card", shareCard());
  atlas.add("challenge_row", plate(0xFFFFFF, 0xEEF2FA, 0xB8C4DC, 120, 80, 20), {30, 30, 30, 30});
  atlas.add("challenge_strip", plate(0x2A3478, 0x1E2660, 0x4A5BC0, 160, 80, 24), {36, 36, 36, 36});
}

}  // namespace artgen

// The in-game win show (banner ribbon, streak flame, butterflies, burst spark) and the
// first-deal question's card, logo marks and level tag.
#include <cmath>

#include "families.hpp"
#include "suits.hpp"

namespace artgen {

namespace {

// Draws the win show's and the first-deal question's pictures and gathers them in two atlases,
// Ingame/Win and Ingame/TutorialAsk, both at 1 pixel per unit. Each helper paints one fixed-size
// Image, and the two makers at the end give them their sprite names. No nine-slice borders are
// passed here, so corners and ends are not protected if a sprite is stretched. The helpers sit in
// an unnamed namespace, which keeps this ribbon apart from the one in ui.cpp.
Image ribbon() {
  constexpr int w = 560, h = 180;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // Folded tails behind the band.
  for (int side : {-1, 1}) {
    // Multiplying by side turns the offsets inward: the left tail runs from 0 to 110, the right
    // from 560 to 450. The band begins at 60, so the last 50 pixels of each tail lie under it.
    const double x = side < 0 ? 0 : w;
    cairo_move_to(cr, x, 70);
    cairo_line_to(cr, x + side * -110, 70);
    cairo_line_to(cr, x + side * -110, 150);
    cairo_line_to(cr, x, 150);
    cairo_line_to(cr, x + side * -34, 110);
    cairo_close_path(cr);
    setColor(cr, hex(0xA3262C));
    cairo_fill(cr);
  }
  setVerticalGradient(cr, 30, 140, hex(0xF2545B), hex(0xC8323A));
  roundedRect(cr, 60, 30, w - 120, 110, 22);
  cairo_fill(cr);
  setColor(cr, hex(0xFFE08A, 0.9));
  cairo_set_line_width(cr, 5);
  roundedRect(cr, 70, 40, w - 140, 90, 16);
  cairo_stroke(cr);
  return img;
}

Image flame() {
  constexpr int s = 88;
  Image img(s, s);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, s / 2.0, 6);
  cairo_curve_to(cr, s * 0.95, s * 0.45, s * 0.85, s * 0.95, s / 2.0, s - 6);
  // Ends on the starting point, which closes the outline. One control height is 0.5 against 0.45
  // on the right, so the flame is slightly uneven.
  cairo_curve_to(cr, s * 0.15, s * 0.95, s * 0.05, s * 0.5, s / 2.0, 6);
  setVerticalGradient(cr, 6, s - 6, hex(0xFFD34D), hex(0xF0652B));
  cairo_fill(cr);
  return img;
}

Image spark() {
  constexpr int s = 64;
  Image img(s, s);
  cairo_t* cr = img.cr();
  cairo_pattern_t* glow = cairo_pattern_create_radial(s / 2.0, s / 2.0, 0, s / 2.0, s / 2.0, s / 2.0);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 1, 1, 0.6);
  // Alpha reaches zero at radius 32, the middle of each side, so the corners stay clear and no
  // square shows.
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  return img;
}

Image askCard() {
  constexpr int w = 220, h = 150;
  Image img(w, h);
  cairo_t* cr = img.cr();
  setVerticalGradient(cr, 0, h, hex(0x2F8F5B), hex(0x1E6B42));
  roundedRect(cr, 4, 4, w - 8, h - 8, 18);
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFF3D0));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  return img;
}

Image levelTag() {
  constexpr int w = 120, h = 40;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, w - 4, h - 4, 18);
  setColor(cr, hex(0xFFC93C));
  cairo_fill(cr);
  drawText(cr, Font::SansBold, "LV.1", w / 2.0, h / 2.0, 18, hex(0x5A3410));
  return img;
}

Image modeMark(Suit suit, const char* letter) {
  constexpr int s = 110;
  Image img(s, s);
  cairo_t* cr = img.cr();
  fillSuit(cr, suit, s / 2.0, s / 2.0, 92, hex(0xFFFFFF, 0.95));
  // The letter's green is the lower colour of askCard's gradient.
  drawText(cr, Font::SerifBold, letter, s / 2.0, s / 2.0 + 4, 30, hex(0x1E6B42));
  return img;
}

}  // namespace

Atlas makeIngameWin() {
  Atlas atlas("Ingame/Win", 1.0);
  atlas.add("win_ribbon", ribbon());
  atlas.add("win_streak", flame());
  addButterflies(atlas);
  atlas.add("spark", spark());
  return atlas;
}

Atlas makeIngameTutorialAsk() {
  Atlas atlas("Ingame/TutorialAsk", 1.0);
  atlas.add("bg_1", askCard());
  atlas.add("level_1", levelTag());
  atlas.add("k_1", modeMark(Suit::Heart, "K"));
  atlas.add("s_1", modeMark(Suit::Spade, "S"));
  atlas.add("p_1", modeMark(Suit::Diamond, "P"));
  atlas.add("f_1", modeMark(Suit::Clover, "F"));
  return atlas;
}

}  // namespace artgen

// The four game logos drawn on the table, and the card marks shared by every design: the combo
// ring and the challenge target mark.
#include "families.hpp"
#include "suits.hpp"

#include <cmath>

namespace artgen {

namespace {

Image logo(const char* name, Suit suit) {
  constexpr int w = 440, h = 96;
  Image img(w, h);
  cairo_t* cr = img.cr();
  const Rgba ink = hex(0xFFFFFF, 0.30);
  fillSuit(cr, suit, 44, h / 2.0, 60, ink);
  drawText(cr, Font::SerifBold, name, w / 2.0 + 42, h / 2.0, 40, ink);
  return img;
}

}  // namespace

Atlas makeUiLogos() {
  Atlas atlas("UI/Logos", 2.0);
  atlas.add("k_logo", logo("KLONDIKE", Suit::Heart));
  atlas.add("s_logo", logo("SPIDER", Suit::Spade));
  atlas.add("p_logo", logo("PYRAMID", Suit::Diamond));
  atlas.add("f_logo", logo("FREECELL", Suit::Clover));
  return atlas;
}

// A ring round the card's corner number that drains as the combo time runs out.
Image comboRing() {
  constexpr int size = 120;
  Image img(size, size);
  cairo_t* cr = img.cr();
  cairo_set_line_width(cr, 12);
  cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 10, 0, 2 * M_PI);
  setColor(cr, hex(0xFFB020));
  cairo_stroke(cr);
  cairo_set_line_width(cr, 4);
  cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 10, 0, 2 * M_PI);
  setColor(cr, hex(0xFFF2C0));
  cairo_stroke(cr);
  return img;
}

// The challenge target mark: a gold flag badge in the card's corner.
Image missionMark() {
  constexpr int size = 64;
  Image img(size, size);
  cairo_t* cr = img.cr();
  cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 3, 0, 2 * M_PI);
  setColor(cr, hex(0xE9A23B));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFFFFF));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 24, 48);
  cairo_line_to(cr, 24, 16);
  cairo_line_to(cr, 46, 24);
  cairo_line_to(cr, 24, 32);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  return img;
}

}  // namespace artgen

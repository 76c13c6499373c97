// Pictures of the small in-game help popups (master rules, number helper, puzzle album), the
// chance offer's four game pictures, the weekend gold card and the coin-buff mark.
#include "families.hpp"
#include "suits.hpp"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// This size applies to the felt pictures here; the gold card and the coin mark set their own. The
// unnamed namespace keeps these constants and card() apart from those of the same name in
// help.cpp.
constexpr int kW = 440, kH = 300;

void felt(cairo_t* cr, unsigned top, unsigned bottom) {
  roundedRect(cr, 2, 2, kW - 4, kH - 4, 18);
  setVerticalGradient(cr, 2, kH - 2, hex(top), hex(bottom));
  cairo_fill(cr);
}

// The centre is given, and the scale applies to the card, its corners, rank and pip. The border
// width and the 7 pixel inset of the back stay fixed, so a card at 1.5 is 105 by 144 with the same
// thin edge.
void card(cairo_t* cr, double cx, double cy, const char* rank, Suit suit, bool up = true, double scale = 1.0) {
  const double w = 70 * scale, h = 96 * scale;
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, 8 * scale);
  setColor(cr, up ? hex(0xFBF8F0) : hex(0x3A5FA8));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x000000, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (!up) {
    roundedRect(cr, cx - w / 2 + 7, cy - h / 2 + 7, w - 14, h - 14, 5);
    setColor(cr, hex(0xFFFFFF, 0.35));
    // The inner frame reuses the line width of 2 set for the border above.
    cairo_stroke(cr);
    return;
  }
  const Rgba ink = isRed(suit) ? hex(0xC03A3A) : hex(0x283040);
  drawText(cr, Font::SansBold, rank, cx - w / 2 + 18 * scale, cy - h / 2 + 20 * scale, 16 * scale, ink);
  fillSuit(cr, suit, cx, cy + 12 * scale, 34 * scale, ink);
}

// A round badge with a figure, e.g. the recycles left.
void badge(cairo_t* cr, double cx, double cy, const std::string& text, unsigned rgb) {
  cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
  setColor(cr, hex(rgb));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFFFFF));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  drawText(cr, Font::SansBold, text, cx, cy, 22, hex(0xFFFFFF));
}

void recycleArrow(cairo_t* cr, double cx, double cy) {
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, hex(0xFFD23C));
  // Angles grow clockwise on screen because y points down. The arc runs from 0.4 to about 5.68
  // radians, leaving a gap of 1 radian on the right.
  cairo_arc(cr, cx, cy, 34, 0.4, 2 * M_PI - 0.6);
  cairo_stroke(cr);
  // The head is a triangle at fixed offsets around the start of the arc, which lies about 31 right
  // of and 13 below the centre. It covers the round cap there; a new radius or start angle must be
  // changed in all three points too.
  cairo_move_to(cr, cx + 34 * std::cos(0.4) + 14, cy + 34 * std::sin(0.4) - 4);
  cairo_line_to(cr, cx + 34 * std::cos(0.4) - 6, cy + 34 * std::sin(0.4) + 14);
  cairo_line_to(cr, cx + 34 * std::cos(0.4) - 10, cy + 34 * std::sin(0.4) - 12);
  cairo_close_path(cr);
  cairo_fill(cr);
}

Image masterKlondike() {
  Image img(kW, kH);
  cairo_t* cr = img.cr();
  felt(cr, 0x3C8A5A, 0x24623E);
  card(cr, 90, 150, "", Suit::Spade, false);
  // The cards sit at x 190, 216 and 242, each over the one before. Only the last, on top, gets a
  // rank.
  for (int i = 0; i < 3; ++i) card(cr, 190 + i * 26, 150, i == 2 ? "7" : "", Suit::Heart);
  recycleArrow(cr, 350, 150);
  badge(cr, 390, 80, "2", 0xE04A44);
  return img;
}

Image masterSpider() {
  Image img(kW, kH);
  cairo_t* cr = img.cr();
  felt(cr, 0x3C8A5A, 0x24623E);
  const Suit order[] = {Suit::Spade, Suit::Heart, Suit::Clover, Suit::Diamond};
  const char* ranks[] = {"K", "Q", "J", "10"};
  // The centres are 90 apart and the cards 70 wide, which leaves gaps of 20. The ranks fall from
  // king to 10 while the suits differ.
  for (int i = 0; i < 4; ++i) card(cr, 85 + i * 90, 150, ranks[i], order[i]);
  return img;
}

Image masterPyramid() {
  Image img(kW, kH);
  cairo_t* cr = img.cr();
  felt(cr, 0x3C8A5A, 0x24623E);
  card(cr, 150, 100, "6", Suit::Diamond, true, 0.8);
  card(cr, 220, 100, "7", Suit::Spade, true, 0.8);
  drawText(cr, Font::SansBold, "= 13", 320, 100, 30, hex(0xFFD23C));
  recycleArrow(cr, 200, 225);
  // The badge is drawn after the arrow because the two overlap slightly here, and the figure must
  // stay on top.
  badge(cr, 250, 190, "1", 0xE04A44);
  return img;
}

Image masterFreecell() {
  Image img(kW, kH);
  cairo_t* cr = img.cr();
  felt(cr, 0x3C8A5A, 0x24623E);
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 3; ++row) {
      // Three cards are face down: the top ones of the first and last columns and the middle one
      // of the third. The row < 2 test keeps the bottom row face up.
      const bool hidden = (col + row) % 3 == 0 && row < 2;
      // Rows are 48 apart but cards about 86 tall, so each row covers the lower part of the one
      // above. The row loop must run downwards for that.
      card(cr, 90 + col * 88, 80 + row * 48, hidden ? "" : (row == 2 ? "9" : "4"), col % 2 ? Suit::Heart : Suit::Clover,
           !hidden, 0.9);
    }
  return img;
}

Image supportHelp() {
  Image img(kW, kH);
  cairo_t* cr = img.cr();
  felt(cr, 0x3A6F9A, 0x24506E);
  card(cr, 130, 150, "Q", Suit::Heart, true, 1.4);
  cairo_set_line_width(cr, 8);
  setColor(cr, hex(0xFFD23C));
  cairo_move_to(cr, 200, 150);
  cairo_line_to(cr, 250, 150);
  cairo_stroke(cr);
  // The size matches the queen beside it at scale 1.4: 70 becomes 98 and 96 becomes about 134. Her
  // value, 12, is written large in place of a rank and pip.
  const double x = 320, y = 150, w = 98, h = 134;
  roundedRect(cr, x - w / 2, y - h / 2, w, h, 11);
  setColor(cr, hex(0xFBF8F0));
  cairo_fill(cr);
  drawText(cr, Font::SansBold, "12", x, y, 50, hex(0xC03A3A));
  return img;
}

void puzzlePiece(cairo_t* cr, double x, double y, double s, unsigned rgb) {
  roundedRect(cr, x, y, s, s, 8);
  cairo_arc(cr, x + s, y + s / 2, s / 6, 0, 2 * M_PI);
  // Without a new sub-path, cairo_arc would join the end of the right-hand knob to the start of
  // the top one with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + s / 2, y, s / 6, 0, 2 * M_PI);
  setColor(cr, hex(rgb));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x000000, 0.25));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

Image albumHelp() {
  Image img(kW, kH);
  cairo_t* cr = img.cr();
  felt(cr, 0x8A5A3C, 0x623E24);
  roundedRect(cr, 60, 50, 200, 200, 14);
  setColor(cr, hex(0xFFFBF2));
  cairo_fill(cr);
  const unsigned colours[] = {0xF39A1E, 0x4CB640, 0x3A8BE0, 0xE04A44};
  // The column is i % 2 and the row i / 2, so the pieces land at 80,70, then 170,70, then 80,160.
  // The fourth place stays empty, and the last piece lies outside the album, ready to go in.
  for (int i = 0; i < 3; ++i) puzzlePiece(cr, 80 + (i % 2) * 90, 70 + (i / 2) * 90, 70, colours[i]);
  puzzlePiece(cr, 320, 120, 70, colours[3]);
  return img;
}

// The chance offer's picture per game: a glowing card fan in the game's colour.
Image chancePicture(unsigned glow, Suit suit, const char* rank) {
  Image img(kW, kH);
  cairo_t* cr = img.cr();
  felt(cr, glow, 0x1E3A2A);
  // The glow fades to nothing at radius 150, half the picture's height. Past that circle cairo
  // keeps using the last, fully transparent colour, so painting the whole surface leaves the felt
  // beyond it unchanged.
  cairo_pattern_t* ring = cairo_pattern_create_radial(kW / 2.0, kH / 2.0, 10, kW / 2.0, kH / 2.0, 150);
  cairo_pattern_add_color_stop_rgba(ring, 0, 1.0, 0.93, 0.6, 0.8);
  cairo_pattern_add_color_stop_rgba(ring, 1, 1.0, 0.85, 0.4, 0.0);
  cairo_set_source(cr, ring);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this drops only the one made here.
  cairo_pattern_destroy(ring);
  card(cr, kW / 2.0 - 70, 160, "", suit, false, 1.2);
  card(cr, kW / 2.0 + 70, 160, "", suit, false, 1.2);
  // The face card goes last so that it overlaps the two backs. It spans x 167.5 to 272.5 and
  // covers about 24 pixels of each.
  card(cr, kW / 2.0, 145, rank, suit, true, 1.5);
  return img;
}

Image goldCard() {
  constexpr int w = 120, h = 164;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, 12);
  setVerticalGradient(cr, 3, h - 3, hex(0xFFF1A8), hex(0xE0A21C));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x9A6A10));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  roundedRect(cr, 12, 12, w - 24, h - 24, 8);
  setColor(cr, hex(0xFFFFFF, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return img;
}

// The coin-buff mark on a level button: a coin with a flame-orange tag behind it.
Image coinBuffMark() {
  constexpr int w = 150, h = 64;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // A corner radius of half the tag's height, 24 of 48, rounds its ends into half circles.
  roundedRect(cr, 20, 8, w - 24, h - 16, (h - 16) / 2.0);
  setVerticalGradient(cr, 8, h - 8, hex(0xFF8A3C), hex(0xE0442C));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFFFFF));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The coin comes after the tag to cover its left end. Its rim is stroked with the width of 3
  // still set from the tag.
  cairo_arc(cr, 30, h / 2.0, 26, 0, 2 * M_PI);
  setVerticalGradient(cr, h / 2.0 - 26, h / 2.0 + 26, hex(0xFFE680), hex(0xF2A516));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x9A5A10));
  cairo_stroke(cr);
  return img;
}

}  // namespace

// The pictures go into the caller's atlas, which makeUiHelp creates and returns. The names are
// fixed here, so a renamed picture must also be renamed wherever it is looked up.
void addHelpPopupArt(Atlas& atlas) {
  atlas.add("master_help_k", masterKlondike());
  atlas.add("master_help_s", masterSpider());
  atlas.add("master_help_p", masterPyramid());
  atlas.add("master_help_f", masterFreecell());
  atlas.add("support_help", supportHelp());
  atlas.add("album_help", albumHelp());
  atlas.add("chance_0", chancePicture(0x3C8A5A, Suit::Heart, "A"));
  atlas.add("chance_1", chancePicture(0x3A6F9A, Suit::Spade, "K"));
  atlas.add("chance_2", chancePicture(0x6A4A9A, Suit::Diamond, "Q"));
  atlas.add("chance_3", chancePicture(0x9A6A3A, Suit::Clover, "7"));
  atlas.add("goldcard", goldCard());
  atlas.add("coinbuff_mark", coinBuffMark(), {40, 20, 40, 20});
}

}  // namespace artgen

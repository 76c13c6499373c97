// The grade cards of the reward popup (a face, a level badge and a game emblem per grade) and
// the four suits of the busy indicator.
#include "families.hpp"
#include "suits.hpp"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// Bronze, silver, gold, platinum, diamond, king of cards, ace: top and bottom shades.
constexpr struct { unsigned top, bottom; } kGradeColours[7] = {
    {0xE0A070, 0x9A5A2C}, {0xF2F4F7, 0x9AA3AE}, {0xFFE27A, 0xD49A1E}, {0xD9F2EE, 0x6FA8A0},
    {0xC8E8FF, 0x4A8FD0}, {0xD9B2FF, 0x7A3CC0}, {0xFF9A8A, 0xB0202A}};

// The grade index g runs from 0 to 6 and picks a row of kGradeColours, so a caller must keep it in
// that range. The same holds for levelBadge and emblem.
Image gradeFace(int g) {
  const int w = 170, h = 236;
  Image img(w, h);
  cairo_t* cr = img.cr();
  softRectShadow(img, 6, 8, w - 12, h - 14, 16, 3, hex(0x000000, 0.35));
  roundedRect(cr, 4, 4, w - 8, h - 12, 16);
  // The gradient ends match the card's own edges: the rectangle starts at y 4 and is h - 12 = 224
  // tall, so it ends at 228, which is h - 8. Change the two lines together.
  setVerticalGradient(cr, 4, h - 8, hex(kGradeColours[g].top), hex(kGradeColours[g].bottom));
  // Filling with preserve keeps the outline as the current path, so the stroke below follows the
  // same edge.
  cairo_fill_preserve(cr);
  setColor(cr, hex(kGradeColours[g].bottom).mix(hex(0), 0.4));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRect(cr, 14, 14, w - 28, h - 32, 10);
  setColor(cr, hex(0xFFFFFF, 0.45));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return img;
}

Image levelBadge(int g) {
  const int s = 76;
  Image img(s, s);
  cairo_t* cr = img.cr();
  // The radius is 35 in a 76 pixel square. Half of the 3 pixel rim adds 1.5, which still leaves a
  // small margin.
  cairo_arc(cr, s / 2.0, s / 2.0, s / 2.0 - 3, 0, 2 * M_PI);
  setVerticalGradient(cr, 3, s - 3, hex(kGradeColours[g].bottom).mix(hex(0), 0.2), hex(kGradeColours[g].bottom).mix(hex(0), 0.55));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFFFFF, 0.85));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  return img;
}

Image emblem(Suit suit, int g) {
  const int s = 110;
  Image img(s, s);
  cairo_t* cr = img.cr();
  const Rgba edge = hex(kGradeColours[g].bottom).mix(hex(0), 0.5);
  fillSuitOutlined(cr, suit, s / 2.0, s / 2.0, 84, hex(0xFFFFFF, 0.92), edge, 4);
  return img;
}

Image glow() {
  const int w = 250, h = 316;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // Twelve rays, 30 degrees apart and 0.24 radians wide, collect in one path and are filled once.
  // Their radius is h / 2 = 158 but half the width is 125, so the sideways rays are cut off by the
  // image edge.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, w / 2.0, h / 2.0);
    cairo_arc(cr, w / 2.0, h / 2.0, h / 2.0, a - 0.12, a + 0.12);
    cairo_close_path(cr);
  }
  setColor(cr, hex(0xFFF2A0, 0.55));
  cairo_fill(cr);
  blur(img, 6);
  return img;
}

Image suitMark(Suit suit) {
  const int s = 96;
  Image img(s, s);
  fillSuitShaded(img.cr(), suit, s / 2.0, s / 2.0, 80, isRed(suit) ? hex(0xF56B5E) : hex(0x59606B),
                 isRed(suit) ? hex(0xB52525) : hex(0x1C2026));
  return img;
}

}  // namespace

Atlas makeUiGrade() {
  Atlas atlas("UI/Grade", 2.0);
  const struct { const char* prefix; Suit suit; } games[] = {
      {"k", Suit::Heart}, {"s", Suit::Spade}, {"p", Suit::Diamond}, {"f", Suit::Clover}};
  for (int g = 0; g < 7; ++g) {
    // Names count from 1 while the index counts from 0: g = 0 gives bg_1, level_1, k_1, s_1, p_1
    // and f_1.
    const std::string n = std::to_string(g + 1);
    atlas.add("bg_" + n, gradeFace(g));
    atlas.add("level_" + n, levelBadge(g));
    for (const auto& game : games) atlas.add(std::string(game.prefix) + "_" + n, emblem(game.suit, g));
  }
  atlas.add("card_glow", glow());
  atlas.add("L_D", suitMark(Suit::Diamond));
  atlas.add("L_C", suitMark(Suit::Clover));
  atlas.add("L_S", suitMark(Suit::Spade));
  atlas.add("L_H", suitMark(Suit::Heart));
  return atlas;
}

}  // namespace artgen

// The lobby's own icons in UI/Icons: the challenge point that flies to its counter.
#include "families.hpp"

#include <cmath>
#include <utility>

namespace artgen {

namespace {

constexpr int kIcon = 96;

// A red medal with a gold five-point star: the challenge's colours.
void challengeMedal(cairo_t* cr) {
  const double c = kIcon / 2.0;
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 40, 0, 2 * M_PI);
  setVerticalGradient(cr, c - 40, c + 40, hex(0xFF7A6A), hex(0x9A1C3A));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x5A0E20));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 31, 0, 2 * M_PI);
  setColor(cr, hex(0xFFFFFF, 0.4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 24 : 10;
    const double a = -M_PI / 2 + i * M_PI / 5;
    if (i == 0) cairo_move_to(cr, c + r * std::cos(a), c + r * std::sin(a));
    else cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
  }
  cairo_close_path(cr);
  setVerticalGradient(cr, c - 24, c + 20, hex(0xFFEFA8), hex(0xE0A425));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x8A5A0A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

void addLobbyIcons(Atlas& atlas) {
  Image art(kIcon, kIcon);
  challengeMedal(art.cr());
  atlas.add("album_challenge_icon", std::move(art));
}

}  // namespace artgen

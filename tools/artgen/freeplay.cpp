// The free-play invitation's picture: three fanned cards on a glowing disc with a gold star.
#include "families.hpp"

#include <cmath>

namespace artgen {

namespace {

// Paints one picture of fixed size and returns it as the single entry of the UI/FreePlay atlas.
// fan sets the order: glow, shadow, the two tilted cards, the upright card over both, and the star
// last. card paints and leaves the context as it found it, while star just builds a path that fan
// then fills and strokes.
constexpr int kW = 360, kH = 260;

// The origin moves to the card's centre before the turn, so the angle tilts it in place and the
// shapes inside use centred coordinates.
void card(cairo_t* cr, double cx, double cy, double angle, unsigned face, unsigned edge) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  roundedRect(cr, -56, -80, 112, 160, 12);
  setVerticalGradient(cr, -80, 80, hex(0xFFFFFF), hex(face));
  cairo_fill_preserve(cr);
  setColor(cr, hex(edge));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // A suit-like diamond in the middle keeps the picture free of any language.
  cairo_move_to(cr, 0, -30);
  cairo_line_to(cr, 22, 0);
  cairo_line_to(cr, 0, 30);
  cairo_line_to(cr, -22, 0);
  cairo_close_path(cr);
  setColor(cr, hex(edge));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Ten points, 36 degrees apart, alternate between the outer and inner radius, starting straight up
// at -90 degrees.
void star(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + i * M_PI / 5;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

Image fan() {
  Image img(kW, kH);
  cairo_t* cr = img.cr();
  cairo_pattern_t* glow = cairo_pattern_create_radial(kW / 2.0, kH / 2.0 + 10, 10, kW / 2.0, kH / 2.0 + 10, 130);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.93, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.85, 0.4, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  softRectShadow(img, kW / 2.0 - 110, 70, 220, 170, 20, 8, hex(0x000000, 0.25));
  card(cr, kW / 2.0 - 62, 140, -0.32, 0xCFE8FF, 0x2F6FB0);
  card(cr, kW / 2.0 + 62, 140, 0.32, 0xFFD7D2, 0xC23A3A);
  card(cr, kW / 2.0, 128, 0.0, 0xFFF1C4, 0x3C8A3A);
  star(cr, kW / 2.0 + 96, 58, 40, 18);
  // The gradient's 18 to 98 is the star's centre, 58, plus and minus its outer radius of 40.
  setVerticalGradient(cr, 18, 98, hex(0xFFF27A), hex(0xF2A516));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x9A5A10));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

}  // namespace

Atlas makeUiFreePlay() {
  Atlas atlas("UI/FreePlay", 2.0);
  atlas.add("freeplay_fan", fan());
  return atlas;
}

}  // namespace artgen

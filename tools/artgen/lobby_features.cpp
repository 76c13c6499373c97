// The lobby features' marks: the lucky button's lock, the tutorial finger, the star bank's hot-time
// tag, the lucky help bubble and the glow behind a button with something to collect.
#include "families.hpp"

#include <cmath>

namespace artgen {

namespace {

// Adds a full circle to the current path and leaves the filling to the caller, so a caller can
// join it with other shapes. The new sub-path keeps cairo from drawing a line from the previous
// point to the start of the arc.
void disc(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

Image lockBg(int s) {
  Image img(s, s);
  cairo_t* cr = img.cr();
  disc(cr, s / 2.0, s / 2.0, s / 2.0 - 2);
  setColor(cr, hex(0x1A1410, 0.55));
  cairo_fill(cr);
  return img;
}

Image padlock(int s) {
  Image img(s, s);
  cairo_t* cr = img.cr();
  // The shackle, then the body with its keyhole.
  cairo_set_line_width(cr, s * 0.1);
  // With y growing downwards, the arc from pi to two pi passes over the top and ends at the right,
  // where the next line carries on as the right leg. The left leg needs its own move. Both legs
  // end at 0.5 of the size, just under the body's top edge at 0.48, so the body covers their ends.
  cairo_arc(cr, s * 0.5, s * 0.42, s * 0.2, M_PI, 2 * M_PI);
  cairo_line_to(cr, s * 0.7, s * 0.5);
  cairo_move_to(cr, s * 0.3, s * 0.42);
  cairo_line_to(cr, s * 0.3, s * 0.5);
  setColor(cr, hex(0xD8DEE6));
  cairo_stroke(cr);
  roundedRect(cr, s * 0.2, s * 0.48, s * 0.6, s * 0.42, s * 0.08);
  setVerticalGradient(cr, s * 0.48, s * 0.9, hex(0xFFD35A), hex(0xD08A1A));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x6A4410));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The round hole and the slot share one path and overlap between 0.66 and 0.70 of the size. Both
  // run the same way round, so the default winding rule keeps the overlap filled.
  disc(cr, s * 0.5, s * 0.64, s * 0.06);
  cairo_rectangle(cr, s * 0.47, s * 0.66, s * 0.06, s * 0.14);
  setColor(cr, hex(0x6A4410));
  cairo_fill(cr);
  return img;
}

Image finger(int w, int h) {
  Image img(w, h);
  cairo_t* cr = img.cr();
  // A pointing hand seen from above: the finger up, the fist below.
  roundedRect(cr, w * 0.38, h * 0.04, w * 0.24, h * 0.56, w * 0.12);
  roundedRect(cr, w * 0.18, h * 0.46, w * 0.64, h * 0.46, w * 0.2);
  setVerticalGradient(cr, 0, h, hex(0xFFF2E0), hex(0xF2C8A0));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x5A3A20));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Three short creases between the fingers, at 0.30, 0.44 and 0.58 of the width, stroked together
  // in the outline's colour but thinner.
  for (int i = 0; i < 3; ++i) {
    const double x = w * (0.3 + 0.14 * i);
    cairo_move_to(cr, x, h * 0.56);
    cairo_line_to(cr, x, h * 0.66);
  }
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return img;
}

Image hotTimeTag(int w, int h) {
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, w - 4, h - 4, h * 0.45);
  setVerticalGradient(cr, 0, h, hex(0xFF7A4A), hex(0xD0302A));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  drawText(cr, Font::SansCondensedBold, "HOT", w / 2.0, h / 2.0, h * 0.42, hex(0xFFFFFF));
  return img;
}

Image helpBubble(int w, int h) {
  Image img(w, h);
  cairo_t* cr = img.cr();
  // The lowest fifth of the picture is kept for the tail. At a height of 90 the body runs from 3
  // to 69, and the tail from 68 to 87, so its base overlaps the body by a pixel and leaves no gap.
  const double tail = h * 0.2;
  roundedRect(cr, 3, 3, w - 6, h - tail - 6, h * 0.22);
  cairo_move_to(cr, w * 0.44, h - tail - 4);
  cairo_line_to(cr, w * 0.5, h - 3);
  cairo_line_to(cr, w * 0.56, h - tail - 4);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFFDF4));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x8A5A2A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  return img;
}

Image glow(int s) {
  Image img(s, s);
  cairo_t* cr = img.cr();
  // The last stop has no alpha at half the size, so the glow fades out at the edge of the square,
  // and the corners beyond that radius stay clear.
  cairo_pattern_t* p = cairo_pattern_create_radial(s / 2.0, s / 2.0, 0, s / 2.0, s / 2.0, s / 2.0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.85, 0.3, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.2, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  return img;
}

}  // namespace

Atlas makeUiLobbyFeatures() {
  Atlas atlas("UI/LobbyFeatures", 2.0);
  atlas.add("lock_bg", lockBg(96));
  atlas.add("lock", padlock(64));
  atlas.add("finger", finger(72, 96), {}, 0.5, 0.0);
  atlas.add("hottime", hotTimeTag(84, 36));
  atlas.add("help_bubble", helpBubble(200, 90), {30, 24, 30, 36});
  atlas.add("fx_glow", glow(128));
  return atlas;
}

}  // namespace artgen

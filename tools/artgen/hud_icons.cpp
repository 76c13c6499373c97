// The in-game HUD's own icons: the treasure box.
#include "families.hpp"

#include <cmath>
#include <utility>

namespace artgen {

namespace {

// Draws one chest on a 120-pixel square and adds it to the atlas the caller passes in, which for
// makeUiIcons is the icon atlas and not the HUD one.
constexpr int kBox = 120;

void chest(cairo_t* cr) {
  const double c = kBox / 2.0;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Body, then the domed lid above it.
  roundedRect(cr, 14, 52, 92, 56, 8);
  setVerticalGradient(cr, 52, 108, hex(0xB8702E), hex(0x7A4318));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x4E2A0E));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 56);
  // Both control points sit at y 20, but the curve climbs only three quarters of the way to them,
  // from 56 to 29. That is why the gold bands can start at y 28 and still cover the lid's full
  // height.
  cairo_curve_to(cr, 14, 20, 106, 20, 106, 56);
  cairo_close_path(cr);
  setVerticalGradient(cr, 24, 56, hex(0xD08A3C), hex(0x9A5620));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x4E2A0E));
  cairo_stroke(cr);
  // Gold bands and the lock.
  for (double x : {30.0, 82.0}) {
    roundedRect(cr, x, 28, 9, 80, 3);
    setVerticalGradient(cr, 28, 108, hex(0xFFE27A), hex(0xD79A1C));
    cairo_fill(cr);
  }
  roundedRect(cr, c - 12, 46, 24, 28, 5);
  setVerticalGradient(cr, 46, 74, hex(0xFFEFA8), hex(0xE0A425));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x8A5A0A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, 57, 4, 0, 2 * M_PI);
  setColor(cr, hex(0x5A3A06));
  cairo_fill(cr);
  cairo_rectangle(cr, c - 1.5, 58, 3, 9);
  cairo_fill(cr);
}

}  // namespace

void addHudIcons(Atlas& atlas) {
  Image art(kBox, kBox);
  chest(art.cr());
  atlas.add("treasurebox", std::move(art));
}

}  // namespace artgen

// UI/Offers: the unlock notice's shadow and rays, the offer popups' package pictures, the
// delivery girl, the timer, the purchase-bonus gift and the coupon ticket.
#include <cmath>
#include <string>

#include "families.hpp"

namespace artgen {

namespace {

constexpr double kPixelsPerUnit = 2.0;

// Works on the path already on cr and uses it up. The line width and colour stay set afterwards,
// which later strokes may rely on, as the parcel's string in chara does.
void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Ten corners alternate between r and 0.45 r, the first pointing straight up. The outline scales
// with the star but stays at least 2 wide: r = 34 gives 2.72, while r = 18 would give 1.44 and is
// raised to 2.
void star(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    i == 0 ? cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a))
           : cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  setVerticalGradient(cr, cy - r, cy + r, hex(0xFFF08A), hex(0xF2A81E));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x9A5A08));
  cairo_set_line_width(cr, std::max(2.0, r * 0.08));
  cairo_stroke(cr);
}

// A soft dark frame under a big picture; slices.
Image shadow() {
  Image img(120, 120);
  // The rectangle keeps 14 pixels clear on all four sides (14 + 92 + 14 = 120), which leaves the
  // soft edge room to fade inside the image.
  softRectShadow(img, 14, 14, 92, 92, 18, 10, hex(0x000000, 0.45));
  return img;
}

Image rays() {
  Image img(560, 460);
  cairo_t* cr = img.cr();
  // With the origin at the centre of the image, the wedges can all be drawn pointing up and simply
  // turned into place.
  cairo_translate(cr, 280, 230);
  for (int i = 0; i < 16; ++i) {
    cairo_save(cr);
    // Sixteen wedges stand 22.5 degrees apart and are about 13 degrees wide, so clear gaps remain.
    // The save and restore around each one keep the turns from adding up.
    cairo_rotate(cr, i * M_PI / 8);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -34, -300);
    cairo_line_to(cr, 34, -300);
    cairo_close_path(cr);
    // The colour fades to nothing at radius 260 although the wedge runs on to 300, so its blunt
    // outer end is invisible.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 10, 0, 0, 260);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this one must be released here or a pattern
    // would leak on each turn.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  return img;
}

// A wrapped package box with a ribbon, stars and item bubbles around it.
Image package(unsigned box, unsigned ribbon, int stars) {
  Image img(420, 280);
  cairo_t* cr = img.cr();
  softRectShadow(img, 120, 90, 180, 170, 16, 8, hex(0x000000, 0.3));
  roundedRect(cr, 120, 110, 180, 150, 14);
  setVerticalGradient(cr, 110, 260, hex(box), hex(box, 1.0));
  fillStroke(cr, hex(box), hex(0x5a3418), 4);
  // The lid is drawn over the box and sticks out 12 pixels on both sides; the ribbon follows, so
  // it crosses lid and box in one strip.
  roundedRect(cr, 108, 80, 204, 46, 12);
  fillStroke(cr, hex(box), hex(0x5a3418), 4);
  cairo_rectangle(cr, 196, 80, 28, 180);
  fillStroke(cr, hex(ribbon), hex(0x5a3418), 3);
  for (double s : {-1.0, 1.0}) {
    // Both bow loops start and end at (210, 80), the middle of the ribbon's top, and s mirrors
    // them left and right.
    cairo_move_to(cr, 210, 80);
    cairo_curve_to(cr, 210 + s * 70, 20, 210 + s * 80, 90, 210, 80);
    fillStroke(cr, hex(ribbon), hex(0x5a3418), 3);
  }
  const double spots[][3] = {{60, 80, 34}, {360, 90, 30}, {70, 210, 26}, {355, 205, 28}, {210, 30, 0}};
  // Stars fill the spots in list order: 2 gives the upper left and upper right, 0 gives none, and
  // more than 4 still gives four.
  for (int i = 0; i < stars && i < 4; ++i) star(cr, spots[i][0], spots[i][1], spots[i][2]);
  return img;
}

// The delivery girl: cap, round face, overalls, a parcel under the arm.
Image chara() {
  Image img(220, 300);
  cairo_t* cr = img.cr();
  roundedRect(cr, 60, 150, 100, 130, 30);
  fillStroke(cr, hex(0x3A8BE0), hex(0x1E3A7A), 4);
  roundedRect(cr, 78, 170, 64, 70, 10);
  fillStroke(cr, hex(0xF6C84A), hex(0x8A5A10), 3);
  circle(cr, 110, 100, 56);
  fillStroke(cr, hex(0xFFD8B0), hex(0x8A5030), 4);
  // Angles grow clockwise on screen because y points down, so pi to 2 pi is the upper half;
  // closing the path adds the cap's straight lower edge.
  cairo_arc(cr, 110, 84, 60, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillStroke(cr, hex(0xE04A3A), hex(0x7A1A14), 4);
  roundedRect(cr, 110, 76, 80, 16, 8);
  fillStroke(cr, hex(0xE04A3A), hex(0x7A1A14), 3);
  for (double x : {90.0, 130.0}) {
    circle(cr, x, 108, 7);
    setColor(cr, hex(0x3A2418));
    cairo_fill(cr);
  }
  cairo_arc(cr, 110, 122, 16, 0.2, M_PI - 0.2);
  setColor(cr, hex(0x8A3020));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The parcel comes last so that it lies in front of the overalls.
  roundedRect(cr, 130, 190, 74, 60, 8);
  fillStroke(cr, hex(0xC89A5A), hex(0x6A4A20), 4);
  cairo_move_to(cr, 130, 220);
  cairo_line_to(cr, 204, 220);
  setColor(cr, hex(0x6A4A20));
  // No width is set here: the string takes the 4 left behind by the parcel's fillStroke.
  cairo_stroke(cr);
  return img;
}

Image timer() {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  roundedRect(cr, 26, 2, 12, 10, 3);
  fillStroke(cr, hex(0xF2A81E), hex(0x6A4A10), 2);
  circle(cr, 32, 36, 24);
  fillStroke(cr, hex(0xFFFFFF), hex(0x6A4A10), 4);
  cairo_move_to(cr, 32, 36);
  cairo_line_to(cr, 32, 20);
  // A second move_to starts the other hand from the centre again, so one stroke paints both hands
  // without joining their tips.
  cairo_move_to(cr, 32, 36);
  cairo_line_to(cr, 44, 40);
  setColor(cr, hex(0xD0343E));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

Image ticket() {
  Image img(120, 70);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 6, 112, 58, 10);
  fillStroke(cr, hex(0xFFB84A), hex(0x8A5010), 4);
  for (double y : {18.0, 30.0, 42.0, 54.0}) {
    circle(cr, 40, y, 3);
    setColor(cr, hex(0x8A5010));
    cairo_fill(cr);
  }
  // The star sits midway between the dots at x 40 and the ticket's right edge at x 116, in the
  // larger part of the ticket.
  star(cr, 78, 35, 18);
  return img;
}

}  // namespace

Atlas makeUiOffers() {
  Atlas atlas("UI/Offers", kPixelsPerUnit);
  atlas.add("unlock_shadow", shadow(), {40, 40, 40, 40});
  atlas.add("unlock_rays", rays());
  // The packages share one canvas size and differ only in box colour, ribbon colour and number of
  // stars.
  atlas.add("offer_starter", package(0x6ACB5A, 0xE04A3A, 2));
  atlas.add("offer_special", package(0x9A6AE0, 0xF6C84A, 3));
  atlas.add("offer_special2", package(0x3A8BE0, 0xF6C84A, 4));
  atlas.add("offer_delivery", package(0xC89A5A, 0xE04A3A, 2));
  atlas.add("offer_challenge", package(0xE07A3A, 0x3A8BE0, 3));
  atlas.add("offer_gift", package(0xF26A8A, 0xFFFFFF, 0));
  atlas.add("offer_chara", chara());
  atlas.add("offer_timer", timer());
  atlas.add("coupon_ticket", ticket());
  return atlas;
}

}  // namespace artgen

// Farm/Overlay: what floats over the map's objects: the build bar, the done badge, the name
// plate and the product bubbles.
#include "farm_recipes.hpp"

#include <cmath>
#include <functional>

namespace artgen::farm {

// Strokes whatever path is current on cr and, as cairo_stroke does, empties it. A caller that
// wants a fill as well must fill first with cairo_fill_preserve. The colour, width and round joins
// stay set on cr afterwards.
void strokeRound(cairo_t* cr, const Rgba& c, double w) {
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A white round bubble with a pointer below, the item drawn in its middle.
Image whiteBubble(const std::function<void(cairo_t*, double, double, double)>& item) {
  // The disc spans y 6 to 146 and the pointer's tip is at 174. The shadow pass moves everything
  // down by 4, to 178, so 180 rows hold both; a bigger radius or shadow needs a taller image.
  const int w = 160, h = 180;
  Image img(w, h);
  cairo_t* cr = img.cr();
  const double cx = w / 2.0, cy = 76, r = 70;
  const auto shape = [&](double dy) {
    cairo_new_path(cr);
    // The arc leaves a gap of 0.24 pi, about 43 degrees, centred on the bottom of the disc. The
    // line to the tip and the closing line fill that gap, so disc and pointer are one outline with
    // no seam.
    cairo_arc(cr, cx, cy + dy, r, M_PI * 0.62, M_PI * 2.38);
    cairo_line_to(cr, cx, h - 6 + dy);
    cairo_close_path(cr);
  };
  shape(4);
  setColor(cr, hex(0x000000, 0.22));
  cairo_fill(cr);
  shape(0);
  setVerticalGradient(cr, cy - r, cy + r, hex(0xFFFFFF), hex(0xE8EEF4));
  // The path is kept so that the brown outline runs over the same shape.
  cairo_fill_preserve(cr);
  strokeRound(cr, hex(0x6A5A4A), 4);
  // The item is drawn last and gets 0.62 of the bubble's radius, 43.4. An item may overshoot its r
  // a little: the candy reaches 1.15 r, about 50, still inside the 70 of the disc.
  item(cr, cx, cy, r * 0.62);
  return img;
}

namespace {


// Layers from back to front: a shadow one pixel lower, the wooden frame, the dark groove, then a
// thin light rim. The groove is 30 - 12 = 18 high, the same as the height of barFill.
Image barFrame() {
  const int w = 64, h = 30;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 1, 2, w - 2, h - 3, 13);
  setColor(cr, hex(0x000000, 0.25));
  cairo_fill(cr);
  roundedRect(cr, 1, 1, w - 2, h - 4, 13);
  setVerticalGradient(cr, 1, h - 3, hex(0x8A5A32), hex(0x5A3418));
  cairo_fill(cr);
  roundedRect(cr, 5, 5, w - 10, h - 12, 9);
  setVerticalGradient(cr, 5, h - 7, hex(0x2A1A10), hex(0x4A3222));
  cairo_fill(cr);
  roundedRect(cr, 1.5, 1.5, w - 3, h - 5, 12.5);
  strokeRound(cr, hex(0xFFE2A8, 0.55), 1.2);
  return img;
}

// A green body, a pale gloss over its upper part and a gold rim on top. The body's path is built
// again for the rim because the fills before it have used the path up.
Image barFill() {
  const int w = 40, h = 18;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 8.5);
  setVerticalGradient(cr, 0, h, hex(0xC8F05A), hex(0x4EA82E));
  cairo_fill(cr);
  roundedRect(cr, 3, 2, w - 6, h * 0.36, 4);
  setColor(cr, hex(0xFFFFFF, 0.45));
  cairo_fill(cr);
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 8.5);
  strokeRound(cr, hex(0xF4C542), 1.2);
  return img;
}

Image tick() {
  const int s = 60;
  Image img(s, s);
  cairo_t* cr = img.cr();
  disc(cr, s / 2.0, s / 2.0 + 2, s / 2.0 - 3);
  setColor(cr, hex(0x000000, 0.25));
  cairo_fill(cr);
  disc(cr, s / 2.0, s / 2.0, s / 2.0 - 3);
  setVerticalGradient(cr, 3, s - 3, hex(0x8AE05A), hex(0x2E9A3A));
  cairo_fill_preserve(cr);
  strokeRound(cr, hex(0xFFFFFF), 3.5);
  cairo_move_to(cr, s * 0.28, s * 0.52);
  cairo_line_to(cr, s * 0.44, s * 0.67);
  cairo_line_to(cr, s * 0.73, s * 0.36);
  strokeRound(cr, hex(0x1E6A28, 0.6), 9);
  cairo_move_to(cr, s * 0.28, s * 0.5);
  cairo_line_to(cr, s * 0.44, s * 0.65);
  cairo_line_to(cr, s * 0.73, s * 0.34);
  strokeRound(cr, hex(0xFFFFFF), 6);
  return img;
}

// The shadow is the plate's own shape moved down by 2, so only its lower edge shows. The thin
// inner line is inset by 4 more with a corner radius smaller by 4, which keeps the two borders
// parallel.
Image namePlate() {
  const int w = 96, h = 44;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 4, w - 4, h - 6, 14);
  setColor(cr, hex(0x000000, 0.25));
  cairo_fill(cr);
  roundedRect(cr, 2, 2, w - 4, h - 6, 14);
  setVerticalGradient(cr, 2, h - 4, hex(0xFFF8E6), hex(0xF2DDB2));
  cairo_fill_preserve(cr);
  strokeRound(cr, hex(0x9A6A3A), 3);
  roundedRect(cr, 6, 6, w - 12, h - 14, 10);
  strokeRound(cr, hex(0xD8B47A, 0.8), 1.2);
  return img;
}


// Has the signature whiteBubble expects of an item, as do the four painters after it. The darker
// disc 4 lower is left showing under the face and reads as the coin's thickness.
void coin(cairo_t* cr, double cx, double cy, double r) {
  disc(cr, cx, cy + 4, r);
  setColor(cr, hex(0xB8801A));
  cairo_fill(cr);
  disc(cr, cx, cy, r);
  setVerticalGradient(cr, cy - r, cy + r, hex(0xFFE88A), hex(0xF0A81C));
  cairo_fill_preserve(cr);
  strokeRound(cr, hex(0x9A6410), 3);
  disc(cr, cx, cy, r * 0.74);
  strokeRound(cr, hex(0xFFF4C0), 2);
  star(cr, cx, cy, r * 0.46, hex(0xFFD23A));
}

// The dark star below is shifted by 3 as an edge. The upper star is traced by hand, so that its
// path can take a gradient and then an outline.
void starItem(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, 0, 3);
  star(cr, cx, cy, r * 1.05, hex(0xC88A10), 0.48);
  cairo_restore(cr);
  // Starts with no current point, so the first cairo_line_to acts as a move and no stray line
  // leads into the star.
  cairo_new_sub_path(cr);
  // Ten points 36 degrees apart, starting straight up: even ones on the outer radius 1.05 r, odd
  // ones on the inner 0.5 r.
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.5 : r * 1.05;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  setVerticalGradient(cr, cy - r, cy + r, hex(0xFFF08A), hex(0xF8B81C));
  cairo_fill_preserve(cr);
  strokeRound(cr, hex(0x9A6410), 3);
}

// The wrapper ends go first: they begin at 0.5 r, inside the ball's 0.62 r, so the ball covers
// where they meet it.
void candy(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * r * 0.5, cy);
    cairo_line_to(cr, cx + side * r * 1.15, cy - r * 0.5);
    cairo_line_to(cr, cx + side * r * 1.05, cy + r * 0.55);
    cairo_close_path(cr);
    setColor(cr, hex(0xFF8AB8));
    cairo_fill_preserve(cr);
    strokeRound(cr, hex(0xA83A6A), 3);
  }
  disc(cr, cx, cy, r * 0.62);
  setVerticalGradient(cr, cy - r * 0.6, cy + r * 0.6, hex(0xFF7AA8), hex(0xE0306A));
  cairo_fill_preserve(cr);
  strokeRound(cr, hex(0xA83A6A), 3);
  // Three arcs with radii 0.2, 0.34 and 0.48 r, each turned a quarter turn from the last, make the
  // swirl. The largest stays inside the ball.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * (0.2 + 0.14 * i), M_PI * (0.2 + i * 0.5), M_PI * (1.1 + i * 0.5));
    strokeRound(cr, hex(0xFFFFFF, 0.85), 3);
  }
}

// Body and tail are filled as one path; the fill closes the tail by itself. The outline then
// traces the round box alone.
void chat(cairo_t* cr, double cx, double cy, double r) {
  roundedRect(cr, cx - r * 1.05, cy - r * 0.75, r * 2.1, r * 1.35, r * 0.45);
  cairo_move_to(cr, cx - r * 0.5, cy + r * 0.5);
  cairo_line_to(cr, cx - r * 0.7, cy + r * 1.0);
  cairo_line_to(cr, cx - r * 0.1, cy + r * 0.55);
  setColor(cr, hex(0x5AC06A));
  cairo_fill(cr);
  roundedRect(cr, cx - r * 1.05, cy - r * 0.75, r * 2.1, r * 1.35, r * 0.45);
  strokeRound(cr, hex(0x2E7A3A), 3);
  // The box runs from -0.75 r to 0.6 r, so its middle is near -0.07 r, where the dots sit.
  for (int i = -1; i <= 1; ++i) {
    disc(cr, cx + i * r * 0.55, cy - r * 0.07, r * 0.16);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
  }
}

void smile(cairo_t* cr, double cx, double cy, double r) {
  disc(cr, cx, cy, r);
  setVerticalGradient(cr, cy - r, cy + r, hex(0xFFE06A), hex(0xF8A81C));
  cairo_fill_preserve(cr);
  strokeRound(cr, hex(0x9A6410), 3);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * r * 0.36, cy - r * 0.2, r * 0.12, r * 0.18);
    setColor(cr, hex(0x4A2A12));
    cairo_fill(cr);
    ellipse(cr, cx + side * r * 0.62, cy + r * 0.22, r * 0.16, r * 0.1);
    setColor(cr, hex(0xF26A5A, 0.6));
    cairo_fill(cr);
  }
  // Clears the path first, since cairo_arc would otherwise draw a line from a leftover point to
  // the arc's start. With y pointing down, 0.15 pi to 0.85 pi passes through the bottom, which
  // turns the mouth up.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + r * 0.05, r * 0.52, 0.15 * M_PI, 0.85 * M_PI);
  strokeRound(cr, hex(0x4A2A12), 4);
}

}  // namespace

// Draws each image afresh and files it under its sprite name. The four numbers on the bars and the
// plate go with their corner sizes: barFrame's corners end at 1 + 13 = 14 and barFill's at 0.5 +
// 8.5 = 9, so change a radius and its numbers together.
Atlas makeOverlay() {
  Atlas atlas("Farm/Overlay", 2.0);
  atlas.add("farm_bar_bg", barFrame(), {14, 14, 14, 14});
  atlas.add("farm_bar_fill", barFill(), {9, 8, 9, 8});
  atlas.add("farm_bar_tick", tick());
  atlas.add("farm_name_plate", namePlate(), {20, 18, 20, 18});
  atlas.add("icon_coin", whiteBubble(coin));
  atlas.add("icon_star", whiteBubble(starItem));
  atlas.add("icon_eventcoin", whiteBubble(candy));
  atlas.add("skin_icon_spring", whiteBubble(chat));
  atlas.add("skin_icon_vacance", whiteBubble(smile));
  return atlas;
}

}  // namespace artgen::farm

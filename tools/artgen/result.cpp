// The result popup's own art: row icons and plates, "best" marks, the experience gauge and its
// point, the tier-up sparkle, the construction panel's progress bar, check and stand-in building.
#include "families.hpp"

#include <cmath>
#include <functional>
#include <string>

namespace artgen {

namespace {

// Side of the square icon canvas. The draw functions get its centre, 40, and place their shapes by
// offsets from it; the widest reach is 36, which leaves a few pixels for the outline and the
// shadow.
constexpr int kIcon = 80;

// Runs the draw function on a canvas of its own, because the shadow is made from the finished
// picture's alpha. The shadow is then laid down first and the picture on top of it.
Image icon(const std::function<void(cairo_t*, double)>& draw) {
  Image art(kIcon, kIcon);
  draw(art.cr(), kIcon / 2.0);
  Image out(kIcon, kIcon);
  Image shade(kIcon, kIcon);
  setColor(shade.cr(), hex(0x000000, 0.3));
  // Paints 30% black through the art's alpha, 2 pixels lower, which gives a silhouette of whatever
  // shape was drawn. Blurring comes after, while the shadow is still alone on its surface.
  cairo_mask_surface(shade.cr(), art.surface(), 0, 2);
  blur(shade, 2);
  cairo_set_source_surface(out.cr(), shade.surface(), 0, 0);
  cairo_paint(out.cr());
  cairo_set_source_surface(out.cr(), art.surface(), 0, 0);
  cairo_paint(out.cr());
  return out;
}

void outline(cairo_t* cr, unsigned rgb, double w = 3) {
  setColor(cr, hex(rgb));
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

void clock(cairo_t* cr, double c) {
  circle(cr, c, c, 32);
  setVerticalGradient(cr, c - 32, c + 32, hex(0x9FE3FF), hex(0x3A8FD0));
  cairo_fill_preserve(cr);
  outline(cr, 0x20507A);
  circle(cr, c, c, 24);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  // Both hands are separate subpaths from the centre, so a single stroke below draws them in the
  // same colour and width.
  cairo_move_to(cr, c, c);
  cairo_line_to(cr, c, c - 17);
  cairo_move_to(cr, c, c);
  cairo_line_to(cr, c + 12, c + 5);
  setColor(cr, hex(0x20507A));
  cairo_set_line_width(cr, 4);
  // The round cap stays set on this context, but icon() makes a new canvas for each drawing, so it
  // doesn't carry over to the next icon.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Three curves start and end at the tip, c - 34, to form the outer flame; the pale core is filled
// afterwards without an outline.
void flame(cairo_t* cr, double c) {
  cairo_move_to(cr, c, c - 34);
  cairo_curve_to(cr, c + 30, c - 8, c + 30, c + 30, c, c + 32);
  cairo_curve_to(cr, c - 30, c + 30, c - 28, c - 4, c - 6, c - 14);
  cairo_curve_to(cr, c - 6, c - 2, c + 2, c - 22, c, c - 34);
  cairo_close_path(cr);
  setVerticalGradient(cr, c - 34, c + 32, hex(0xFFD64A), hex(0xE0431E));
  cairo_fill_preserve(cr);
  outline(cr, 0x8A2410);
  cairo_move_to(cr, c, c + 2);
  cairo_curve_to(cr, c + 14, c + 12, c + 10, c + 28, c, c + 28);
  cairo_curve_to(cr, c - 12, c + 28, c - 12, c + 12, c, c + 2);
  setColor(cr, hex(0xFFF2A8));
  cairo_fill(cr);
}

// Adds a closed five-pointed star to the path and leaves filling and outlining to the caller. Both
// radii are in pixels. The first point is straight up, and odd points take the inner radius.
void starShape(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void combo(cairo_t* cr, double c) {
  starShape(cr, c - 10, c + 4, 22, 10);
  setVerticalGradient(cr, c - 20, c + 26, hex(0xFFF08A), hex(0xF2A81E));
  cairo_fill_preserve(cr);
  outline(cr, 0x9A5A10, 2.5);
  // The smaller star is drawn second so that it overlaps the larger one, with a gradient of its
  // own fitted to its height.
  starShape(cr, c + 16, c - 12, 16, 7);
  setVerticalGradient(cr, c - 28, c + 4, hex(0xFFF08A), hex(0xF2A81E));
  cairo_fill_preserve(cr);
  outline(cr, 0x9A5A10, 2.5);
}

void deck(cairo_t* cr, double c) {
  for (int i = 0; i < 3; ++i) {
    // Saved and restored for each card, otherwise the offsets and rotations would add up from one
    // card to the next.
    cairo_save(cr);
    cairo_translate(cr, c, c + 4);
    // Gives -0.28, 0 and 0.28 radians, about 16 degrees to either side. The pivot is 4 pixels
    // below the card's middle, so the cards spread more at the top.
    cairo_rotate(cr, (i - 1) * 0.28);
    roundedRect(cr, -15, -26, 30, 44, 5);
    setColor(cr, hex(i == 2 ? 0xFFFFFF : 0xE8E0D0));
    cairo_fill_preserve(cr);
    outline(cr, 0x5A4630, 2.5);
    cairo_restore(cr);
  }
  // Drawn after the loop, upright, on the white card that ended up in front.
  starShape(cr, c + 8, c, 8, 4);
  setColor(cr, hex(0xD84040));
  cairo_fill(cr);
}

void clover(cairo_t* cr, double c) {
  for (int i = 0; i < 4; ++i) {
    // The extra quarter of pi puts the leaves on the diagonals. Their centres are about 9 pixels
    // from the middle on both axes, less than their radius of 13, so they overlap there.
    const double a = i * M_PI / 2 + M_PI / 4;
    circle(cr, c + 13 * std::cos(a), c - 4 + 13 * std::sin(a), 13);
  }
  // The four leaves are still one path here, so a single gradient runs over the whole clover
  // instead of restarting in each leaf.
  setVerticalGradient(cr, c - 30, c + 22, hex(0x9BE870), hex(0x2E9A3A));
  cairo_fill_preserve(cr);
  outline(cr, 0x1E5A22, 2.5);
  cairo_move_to(cr, c, c + 8);
  cairo_curve_to(cr, c + 2, c + 20, c + 8, c + 28, c + 14, c + 32);
  outline(cr, 0x1E5A22, 4);
}

void noItem(cairo_t* cr, double c) {
  circle(cr, c, c, 30);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  outline(cr, 0xC8323C, 6);
  // The slash ends about 28.3 pixels from the centre, within the ring's band from 27 to 33, so its
  // square ends disappear into the ring.
  cairo_move_to(cr, c - 20, c - 20);
  cairo_line_to(cr, c + 20, c + 20);
  outline(cr, 0xC8323C, 6);
}

void book(cairo_t* cr, double c) {
  roundedRect(cr, c - 26, c - 28, 52, 56, 6);
  setVerticalGradient(cr, c - 28, c + 28, hex(0xB07AE0), hex(0x5A2E9A));
  cairo_fill_preserve(cr);
  outline(cr, 0x2E1460);
  roundedRect(cr, c - 18, c - 18, 36, 26, 4);
  setColor(cr, hex(0xFFFFFF, 0.85));
  cairo_fill(cr);
  // c - 5 is the middle of the label, which runs from c - 18 to c + 8.
  starShape(cr, c, c - 5, 9, 4);
  setColor(cr, hex(0xF2A81E));
  cairo_fill(cr);
}

void buff(cairo_t* cr, double c) {
  // The coin sits down and to the left of the centre to leave the upper right corner to the arrow.
  circle(cr, c - 4, c + 4, 26);
  setVerticalGradient(cr, c - 22, c + 30, hex(0xFFE98A), hex(0xE39A1A));
  cairo_fill_preserve(cr);
  outline(cr, 0x8A5A0A);
  // The arrow is symmetrical about c + 22: the head spans 14 pixels to either side and the shaft
  // 5.
  cairo_move_to(cr, c + 22, c - 34);
  cairo_line_to(cr, c + 36, c - 16);
  cairo_line_to(cr, c + 27, c - 16);
  cairo_line_to(cr, c + 27, c - 2);
  cairo_line_to(cr, c + 17, c - 2);
  cairo_line_to(cr, c + 17, c - 16);
  cairo_line_to(cr, c + 8, c - 16);
  cairo_close_path(cr);
  setColor(cr, hex(0x3CB84A));
  cairo_fill_preserve(cr);
  outline(cr, 0x1E6A2A, 2);
}

void crown(cairo_t* cr, double c) {
  cairo_move_to(cr, c - 30, c + 20);
  cairo_line_to(cr, c - 34, c - 16);
  cairo_line_to(cr, c - 14, c);
  cairo_line_to(cr, c, c - 26);
  cairo_line_to(cr, c + 14, c);
  cairo_line_to(cr, c + 34, c - 16);
  cairo_line_to(cr, c + 30, c + 20);
  cairo_close_path(cr);
  setVerticalGradient(cr, c - 26, c + 20, hex(0xFFEE8A), hex(0xDB9A10));
  cairo_fill_preserve(cr);
  outline(cr, 0x8A5A0A);
}

Image bestMark() {
  const int w = 96, h = 40;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, w - 4, h - 4, 12);
  setVerticalGradient(cr, 2, h - 2, hex(0xFF6A5A), hex(0xC8202E));
  cairo_fill_preserve(cr);
  outline(cr, 0x7A1018, 2.5);
  // Adds the letters to the path, centred on the mark, so the fill below paints them.
  textPath(cr, Font::SansBold, "BEST", w / 2.0, h / 2.0, 15);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  return img;
}

Image plate() {
  const int w = 60, h = 60;
  Image img(w, h);
  roundedRect(img.cr(), 1, 1, w - 2, h - 2, 14);
  setColor(img.cr(), hex(0xFFF8EA));
  cairo_fill_preserve(img.cr());
  outline(img.cr(), 0xE2D2B4, 2);
  return img;
}

// The half ring the experience gauge fills, left to right over the top.
Image halfRing(unsigned top, unsigned bottom, double width) {
  const int w = 300, h = 160;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, w / 2.0, h - 12.0, 122, M_PI, 2 * M_PI);
  setVerticalGradient(cr, 0, h, hex(top), hex(bottom));
  cairo_stroke(cr);
  return img;
}

Image glowDot(int size, unsigned rgb) {
  Image img(size, size);
  cairo_t* cr = img.cr();
  const double c = size / 2.0;
  // White at the centre, nearly full colour at 35% of the radius, clear at the edge. For the
  // 48-pixel point the colour is reached about 8 pixels out.
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  const Rgba k = hex(rgb);
  cairo_pattern_add_color_stop_rgba(p, 0.35, k.r, k.g, k.b, 0.9);
  // Keeps the colour's own red, green and blue at zero alpha, so the glow fades without a dark
  // fringe. Past the edge a gradient repeats its last stop, so the corners painted below stay
  // clear.
  cairo_pattern_add_color_stop_rgba(p, 1, k.r, k.g, k.b, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  return img;
}

Image sparkle() {
  const int s = 64;
  Image img(s, s);
  cairo_t* cr = img.cr();
  const double c = s / 2.0;
  cairo_move_to(cr, c, 2);
  // Both control points of a side lie together, 4 pixels from the centre on each axis. That pulls
  // the sides inwards and leaves four thin points.
  cairo_curve_to(cr, c + 4, c - 4, c + 4, c - 4, s - 2, c);
  cairo_curve_to(cr, c + 4, c + 4, c + 4, c + 4, c, s - 2);
  cairo_curve_to(cr, c - 4, c + 4, c - 4, c + 4, 2, c);
  cairo_curve_to(cr, c - 4, c - 4, c - 4, c - 4, c, 2);
  setColor(cr, hex(0xFFF6C0));
  cairo_fill(cr);
  return img;
}

Image bar(unsigned top, unsigned bottom) {
  const int w = 60, h = 30;
  Image img(w, h);
  roundedRect(img.cr(), 1, 1, w - 2, h - 2, 13);
  setVerticalGradient(img.cr(), 1, h - 1, hex(top), hex(bottom));
  cairo_fill(img.cr());
  return img;
}

Image check() {
  const int s = 64;
  Image img(s, s);
  cairo_t* cr = img.cr();
  circle(cr, 32, 32, 29);
  setColor(cr, hex(0x3CB84A));
  cairo_fill_preserve(cr);
  outline(cr, 0x1E6A2A);
  cairo_move_to(cr, 17, 33);
  cairo_line_to(cr, 28, 44);
  cairo_line_to(cr, 48, 21);
  setColor(cr, hex(0xFFFFFF));
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The tick is a single line of three points, so the join rounds its elbow as the cap rounds its
  // ends.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  return img;
}

// The stand-in construction of the panel: a small red barn.
Image barn() {
  const int w = 200, h = 180;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // A flat strip under the foot of the walls, from y = 150 to 172. The walls end at 160 and hide
  // its upper part.
  softRectShadow(img, 30, 150, 140, 22, 10, 4, hex(0x000000, 0.25));
  cairo_move_to(cr, 30, 70);
  cairo_line_to(cr, 100, 18);
  cairo_line_to(cr, 170, 70);
  cairo_line_to(cr, 170, 160);
  cairo_line_to(cr, 30, 160);
  cairo_close_path(cr);
  setVerticalGradient(cr, 18, 160, hex(0xE0584A), hex(0x9A2A22));
  cairo_fill_preserve(cr);
  outline(cr, 0x5A1410, 4);
  // The roof is an open line stroked over the top of the walls. It runs from x = 20 to 180, 10
  // pixels past the walls on both sides, to form the eaves.
  cairo_move_to(cr, 20, 76);
  cairo_line_to(cr, 100, 12);
  cairo_line_to(cr, 180, 76);
  setColor(cr, hex(0xF4EEE0));
  cairo_set_line_width(cr, 10);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_rectangle(cr, 76, 100, 48, 60);
  setColor(cr, hex(0xF4EEE0));
  cairo_fill(cr);
  cairo_move_to(cr, 76, 100);
  cairo_line_to(cr, 124, 160);
  cairo_move_to(cr, 124, 100);
  cairo_line_to(cr, 76, 160);
  outline(cr, 0x9A2A22, 5);
  circle(cr, 100, 62, 12);
  setColor(cr, hex(0xF4EEE0));
  cairo_fill(cr);
  return img;
}

}  // namespace

// Builds the atlas and returns it; writing it out is left to the caller.
Atlas makeUiResult() {
  Atlas atlas("UI/Result", 2.0);
  atlas.add("icon_time", icon(clock));
  atlas.add("icon_streak", icon(flame));
  atlas.add("icon_combo", icon(combo));
  atlas.add("icon_deck", icon(deck));
  atlas.add("icon_lucky", icon(clover));
  atlas.add("icon_noitem", icon(noItem));
  atlas.add("icon_collection", icon(book));
  atlas.add("icon_coinbuff", icon(buff));
  atlas.add("icon_level", icon(crown));
  atlas.add("best", bestMark());
  // The corners end at 1 + 14 = 15 pixels, inside the 20-pixel slices.
  atlas.add("row_plate", plate(), NineSlice{20, 20, 20, 20});
  atlas.add("gauge_out", halfRing(0xE8DFCF, 0xCFC2A8, 26));
  atlas.add("gauge_in", halfRing(0x9BE870, 0x3CA84A, 18));
  atlas.add("gauge_point", glowDot(48, 0xFFE46A));
  atlas.add("fx_tierpoint", sparkle());
  atlas.add("tierup_glow", glowDot(256, 0xFFD86A));
  // The slices are exactly the corner's 1 + 13 = 14 pixels. Of the 30-pixel height that leaves 2
  // pixels to stretch, so a larger radius in bar() would need a taller picture.
  atlas.add("progress_bg", bar(0xD8CDB8, 0xC2B49A), NineSlice{14, 14, 14, 14});
  atlas.add("progress_fill", bar(0xFFD24A, 0xF09A1A), NineSlice{14, 14, 14, 14});
  atlas.add("check", check());
  atlas.add("res_plant_standin", barn());
  return atlas;
}

}  // namespace artgen

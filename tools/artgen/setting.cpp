// The settings popup's sprites: tabs, switches, sliders, arrows, hands and the sign-in marks.
#include "families.hpp"

#include <cmath>

namespace artgen {

namespace {

// Draws the settings popup's sprites with cairo and packs them into the atlas "UI/Setting". The
// square icons are functions taking a context and a side length, so icon() can run any of them on
// a canvas of its own; shapes with other proportions build and return their own Image. Coordinates
// are mostly fractions of the side, while a few corner radii are fixed pixels. No drawing state
// passes from one sprite to the next. makeUiSetting is the entry point and ties each drawing to
// its sprite name.
constexpr double kPpu = 2.0;

// White shapes are tinted by the game (on/off and tab colours).
Image whiteRounded(int w, int h, double r) {
  Image img(w, h);
  // The shape stays 1 pixel clear of the image on all sides, so a 120 by 80 image holds a 118 by
  // 78 shape. Callers must count that pixel when they choose borders.
  roundedRect(img.cr(), 1, 1, w - 2, h - 2, r);
  setColor(img.cr(), hex(0xFFFFFF));
  cairo_fill(img.cr());
  return img;
}

Image tabShape() {
  Image img(120, 96);
  cairo_t* cr = img.cr();
  // The shape spans y 2 to 122 in an image 96 high. Its lower corners would begin to curve at 122
  // - 26 = 96, exactly the image's edge, so the sides stay straight to the bottom. A smaller
  // height would bring the curve into view.
  roundedRect(cr, 2, 2, 116, 120, 26);  // the bottom runs off the image: a tab
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  return img;
}

// The size is both the canvas side and the scale handed to draw. A plain function pointer is
// taken, so drawings with a further parameter need a small wrapper that fixes it, as speakerLow
// and arrowLeft do.
Image icon(void (*draw)(cairo_t*, double), int size = 96) {
  Image img(size, size);
  draw(img.cr(), size);
  return img;
}

void house(cairo_t* cr, double s) {
  setColor(cr, hex(0xFFFFFF));
  cairo_move_to(cr, s * 0.5, s * 0.14);
  cairo_line_to(cr, s * 0.9, s * 0.5);
  cairo_line_to(cr, s * 0.78, s * 0.5);
  cairo_line_to(cr, s * 0.78, s * 0.86);
  cairo_line_to(cr, s * 0.22, s * 0.86);
  cairo_line_to(cr, s * 0.22, s * 0.5);
  cairo_line_to(cr, s * 0.1, s * 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColor(cr, hex(0x000000, 0));
  // CLEAR erases to transparent whatever the source colour is, so the door is a real hole that a
  // tint can't fill. It reaches 0.6 + 0.26 = 0.86, the base of the walls.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  roundedRect(cr, s * 0.42, s * 0.6, s * 0.16, s * 0.26, 3);
  cairo_fill(cr);
  // Back to cairo's default operator, or later drawing on this context would erase as well.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void bars(cairo_t* cr, double s) {
  setColor(cr, hex(0xFFFFFF));
  const double xs[] = {0.16, 0.41, 0.66}, hs[] = {0.36, 0.62, 0.48};
  for (int i = 0; i < 3; ++i) {
    // The top is worked out from the height, so all bars stand on 0.86: the middle one runs from
    // 0.24 down to 0.86. Bars are 0.18 wide at steps of 0.25, leaving gaps of 0.07.
    roundedRect(cr, s * xs[i], s * (0.86 - hs[i]), s * 0.18, s * hs[i], 4);
    cairo_fill(cr);
  }
}

void gear(cairo_t* cr, double s) {
  setColor(cr, hex(0xFFFFFF));
  const double c = s / 2;
  for (int i = 0; i < 8; ++i) {
    // The angle i * 45 degrees is absolute, so the rotation has to be undone after each tooth;
    // otherwise the turns would add up.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, i * M_PI / 4);
    roundedRect(cr, -s * 0.08, -s * 0.42, s * 0.16, s * 0.2, 3);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The teeth reach from 0.22 to 0.42 of the side out from the centre. This disc of 0.3 covers
  // their inner ends and leaves 0.12 standing out.
  circle(cr, c, c, s * 0.3);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  circle(cr, c, c, s * 0.12);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void question(cairo_t* cr, double s) {
  setColor(cr, hex(0xFFFFFF));
  circle(cr, s / 2, s / 2, s * 0.4);
  cairo_set_line_width(cr, s * 0.08);
  cairo_stroke(cr);
  drawText(cr, Font::SansBold, "?", s / 2, s / 2, s * 0.4, hex(0xFFFFFF));
}

void speaker(cairo_t* cr, double s, int waves) {
  setColor(cr, hex(0x5B6B73));
  cairo_move_to(cr, s * 0.12, s * 0.38);
  cairo_line_to(cr, s * 0.3, s * 0.38);
  cairo_line_to(cr, s * 0.52, s * 0.18);
  cairo_line_to(cr, s * 0.52, s * 0.82);
  cairo_line_to(cr, s * 0.3, s * 0.62);
  cairo_line_to(cr, s * 0.12, s * 0.62);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, s * 0.07);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < waves; ++i) {
    cairo_new_sub_path(cr);
    // The radii are 0.16, 0.30 and 0.44, each arc opening 56.25 degrees above and below the axis.
    // The third ends at 0.52 + 0.44 plus half the line width, 0.995 of the side, so a fourth wave
    // would run off the image.
    cairo_arc(cr, s * 0.52, s * 0.5, s * (0.16 + 0.14 * i), -M_PI / 3.2, M_PI / 3.2);
    cairo_stroke(cr);
  }
}
void speakerLow(cairo_t* cr, double s) { speaker(cr, s, 1); }
void speakerHigh(cairo_t* cr, double s) { speaker(cr, s, 3); }

void muteMark(cairo_t* cr, double s) {
  setColor(cr, hex(0xE04A44));
  cairo_set_line_width(cr, s * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, s * 0.22, s * 0.22);
  cairo_line_to(cr, s * 0.78, s * 0.78);
  // A second move_to starts a separate line in the same path, so one stroke draws both arms of the
  // cross.
  cairo_move_to(cr, s * 0.78, s * 0.22);
  cairo_line_to(cr, s * 0.22, s * 0.78);
  cairo_stroke(cr);
}

void arrow(cairo_t* cr, double s, bool left) {
  circle(cr, s / 2, s / 2, s * 0.46);
  setColor(cr, hex(0x759885));
  cairo_fill(cr);
  setColor(cr, hex(0xFFFFFF));
  // The sign mirrors the triangle about the middle. Pointing left, the tip lies at 0.34 and the
  // base at 0.60; pointing right, they lie at 0.66 and 0.40.
  const double d = left ? -1 : 1;
  cairo_move_to(cr, s / 2 + d * s * 0.16, s / 2);
  cairo_line_to(cr, s / 2 - d * s * 0.1, s * 0.28);
  cairo_line_to(cr, s / 2 - d * s * 0.1, s * 0.72);
  cairo_close_path(cr);
  cairo_fill(cr);
}
void arrowLeft(cairo_t* cr, double s) { arrow(cr, s, true); }
void arrowRight(cairo_t* cr, double s) { arrow(cr, s, false); }

// A white hand, tinted by the game; the thumb points to the side it stands for.
void hand(cairo_t* cr, double s, bool left) {
  cairo_save(cr);
  if (left) {
    // Together these two calls map x to s - x. The shift is needed because the flip alone would
    // throw the hand off the canvas to the left.
    cairo_translate(cr, s, 0);
    cairo_scale(cr, -1, 1);
  }
  setColor(cr, hex(0xFFFFFF));
  roundedRect(cr, s * 0.26, s * 0.44, s * 0.46, s * 0.44, s * 0.14);
  cairo_fill(cr);
  const double fx[] = {0.27, 0.39, 0.51, 0.63}, fh[] = {0.34, 0.42, 0.4, 0.32};
  for (int i = 0; i < 4; ++i) {
    // Fingers differ at the top but all end at 0.60, well below the palm's upper edge at 0.44, so
    // the opaque white pieces merge into one outline.
    roundedRect(cr, s * fx[i], s * (0.56 - fh[i]), s * 0.1, s * fh[i] + s * 0.04, s * 0.05);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, s * 0.74, s * 0.62);
  cairo_rotate(cr, -0.7);
  roundedRect(cr, -s * 0.05, -s * 0.2, s * 0.11, s * 0.26, s * 0.05);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_restore(cr);
}
void handLeft(cairo_t* cr, double s) { hand(cr, s, true); }
void handRight(cairo_t* cr, double s) { hand(cr, s, false); }

void trophy(cairo_t* cr, double s) {
  circle(cr, s / 2, s / 2, s * 0.47);
  setVerticalGradient(cr, 0, s, hex(0x6FCF63), hex(0x3F9A36));
  cairo_fill(cr);
  setColor(cr, hex(0xFFD54A));
  cairo_move_to(cr, s * 0.3, s * 0.24);
  cairo_line_to(cr, s * 0.7, s * 0.24);
  cairo_curve_to(cr, s * 0.7, s * 0.5, s * 0.6, s * 0.56, s * 0.5, s * 0.58);
  cairo_curve_to(cr, s * 0.4, s * 0.56, s * 0.3, s * 0.5, s * 0.3, s * 0.24);
  cairo_fill(cr);
  cairo_rectangle(cr, s * 0.46, s * 0.56, s * 0.08, s * 0.14);
  cairo_fill(cr);
  roundedRect(cr, s * 0.34, s * 0.68, s * 0.32, s * 0.09, 3);
  cairo_fill(cr);
  cairo_set_line_width(cr, s * 0.05);
  setColor(cr, hex(0xFFD54A));
  cairo_new_sub_path(cr);
  cairo_arc(cr, s * 0.3, s * 0.34, s * 0.08, M_PI / 2, 3 * M_PI / 2);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  // The right handle needs the negative arc, which runs from the bottom through the right side to
  // the top. Plain cairo_arc with these angles would go round the left side, as the other handle
  // does.
  cairo_arc_negative(cr, s * 0.7, s * 0.34, s * 0.08, M_PI / 2, -M_PI / 2);
  cairo_stroke(cr);
}

void playGames(cairo_t* cr, double s) {
  roundedRect(cr, s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.2);
  setVerticalGradient(cr, 0, s, hex(0x4CC46E), hex(0x1E8E4A));
  cairo_fill(cr);
  setColor(cr, hex(0xFFFFFF));
  // The corners' x values average (0.38 + 0.74 + 0.38) / 3 = 0.5, so the triangle is centred by
  // its centroid and not by its bounding box.
  cairo_move_to(cr, s * 0.38, s * 0.26);
  cairo_line_to(cr, s * 0.74, s * 0.5);
  cairo_line_to(cr, s * 0.38, s * 0.74);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void socialMark(cairo_t* cr, double s) {
  roundedRect(cr, s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.2);
  setColor(cr, hex(0x3B5DB0));
  cairo_fill(cr);
  drawText(cr, Font::SansBold, "f", s * 0.56, s * 0.56, s * 0.5, hex(0xFFFFFF));
}

void appleMark(cairo_t* cr, double s) {
  circle(cr, s / 2, s / 2, s * 0.46);
  setColor(cr, hex(0x111111));
  cairo_fill(cr);
  setColor(cr, hex(0xFFFFFF));
  circle(cr, s * 0.42, s * 0.58, s * 0.17);
  cairo_fill(cr);
  circle(cr, s * 0.58, s * 0.58, s * 0.17);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, s * 0.56, s * 0.3);
  cairo_rotate(cr, 0.6);
  // The squash comes last in the calls and so acts first on the circle: it becomes an ellipse of
  // 0.1 by 0.05, which is then tilted without being skewed.
  cairo_scale(cr, 1, 0.5);
  circle(cr, 0, 0, s * 0.1);
  cairo_fill(cr);
  cairo_restore(cr);
}

void gameCenterMark(cairo_t* cr, double s) {
  roundedRect(cr, s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.2);
  setColor(cr, hex(0xF4F4F4));
  cairo_fill(cr);
  const struct { double x, y, r; unsigned c; } dots[] = {
      {0.4, 0.4, 0.2, 0xE85AAE}, {0.62, 0.38, 0.15, 0xF7B733}, {0.6, 0.64, 0.17, 0x3FB6E8}, {0.38, 0.64, 0.13, 0x8BD34A}};
  for (const auto& d : dots) {
    circle(cr, s * d.x, s * d.y, s * d.r);
    // At 0.85 opacity the dots show through where they overlap, so their order in the table
    // matters: later ones lie on top.
    setColor(cr, hex(d.c, 0.85));
    cairo_fill(cr);
  }
}

Image sliderThumb() {
  Image img(56, 56);
  circle(img.cr(), 28, 29, 24);
  setColor(img.cr(), hex(0x000000, 0.25));
  cairo_fill(img.cr());
  circle(img.cr(), 28, 27, 23);
  setVerticalGradient(img.cr(), 4, 50, hex(0xFFFFFF), hex(0xE4E9EC));
  // The path is kept because the outline below strokes the same circle. With the shadow's centre 2
  // pixels lower, a thin rim of it shows beneath the knob.
  cairo_fill_preserve(img.cr());
  setColor(img.cr(), hex(0x436878));
  cairo_set_line_width(img.cr(), 3);
  cairo_stroke(img.cr());
  return img;
}

// The upper half of a ring, white to be tinted: the grade gauge over a card.
Image gaugeRing() {
  Image img(160, 84);
  cairo_t* cr = img.cr();
  cairo_set_line_width(cr, 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, hex(0xFFFFFF));
  cairo_new_sub_path(cr);
  // With y pointing down, going from pi to 2 pi passes over the top. The 14 pixel line covers
  // radii 63 to 77, which leaves 3 pixels clear above and at the sides.
  cairo_arc(cr, 80, 80, 70, M_PI, 2 * M_PI);
  cairo_stroke(cr);
  return img;
}

Image pageDot() {
  Image img(28, 28);
  circle(img.cr(), 14, 14, 12);
  setColor(img.cr(), hex(0xFFFFFF));
  cairo_fill(img.cr());
  return img;
}

}  // namespace

Atlas makeUiSetting() {
  Atlas atlas("UI/Setting", kPpu);
  // The 30s exceed the corners' reach in tabShape, 2 + 26 = 28. A change to the margin or radius
  // there calls for a look at these numbers.
  atlas.add("tab_bg", tabShape(), {30, 10, 30, 30});
  atlas.add("tab_home", icon(house));
  atlas.add("tab_statistics", icon(bars));
  atlas.add("tab_setting", icon(gear));
  atlas.add("tab_help", icon(question));
  atlas.add("btn_switch", whiteRounded(120, 80, 30), {34, 34, 34, 34});
  atlas.add("slider_track", whiteRounded(60, 24, 11), {12, 11, 12, 11});
  atlas.add("slider_thumb", sliderThumb());
  atlas.add("icon_min", icon(speakerLow));
  atlas.add("icon_max", icon(speakerHigh));
  atlas.add("mute", icon(muteMark));
  atlas.add("arrow_left", icon(arrowLeft));
  atlas.add("arrow_right", icon(arrowRight));
  atlas.add("hand_left", icon(handLeft));
  atlas.add("hand_right", icon(handRight));
  atlas.add("leaderboard_AOS", icon(trophy, 100));
  atlas.add("icon_playgame", icon(playGames));
  atlas.add("icon_facebook", icon(socialMark));
  atlas.add("icon_apple_black", icon(appleMark));
  atlas.add("icon_gamecenter", icon(gameCenterMark));
  atlas.add("page_dot", pageDot());
  // The last two numbers match the ring's centre: 80 of 160 across, and 4 of 84 up from the
  // bottom, about 0.048.
  atlas.add("gauge_ring", gaugeRing(), {}, 0.5, 0.05);
  return atlas;
}

}  // namespace artgen

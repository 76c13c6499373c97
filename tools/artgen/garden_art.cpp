// UI/Farming: the garden popup and its explanation. Four crop card faces and a shared back, the
// fenced plot with its soil, a sprout and each crop's plant, the card and pet slots, the gardener,
// the buttons, the coin plate and the three illustrated explanation pages.
#include <cmath>
#include <string>
#include <vector>

#include "families.hpp"

namespace artgen {

namespace {

// Draws the UI/Farming pictures and packs them into an atlas in makeUiFarming. Each picture
// function creates an Image of fixed pixel size, paints it from back to front and returns it. The
// helpers stroke, fillStroke, leaf and fruit paint on a context passed in, so a crop looks alike
// on its card and its plant. One crop number runs through the code: 0 grape, 1 apple, 2 orange, 3
// corn, with -1 for the card back. tutorialPage calls other picture functions again and pastes the
// results scaled, so a change to a plant or the fence also shows there.
constexpr double kPixelsPerUnit = 2.0;

// Uses up the current path, since cairo_stroke clears it. A shape that also needs a fill must be
// filled first with cairo_fill_preserve, as fillStroke does.
void stroke(cairo_t* cr, const Rgba& c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  stroke(cr, line, width);
}
// The leaf is built lying along +x from its stalk at the origin and turned about that point.
// Picture y grows downward, so negative angles lift the tip: -0.5 points right and a little up,
// -2.7 left and a little up.
void leaf(cairo_t* cr, double x, double y, double len, double angle, const Rgba& c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.8, -len * 0.3, len, 0);
  cairo_curve_to(cr, len * 0.8, len * 0.3, len * 0.3, len * 0.35, 0, 0);
  fillStroke(cr, c, hex(0x2E6B1E), 2);
  cairo_restore(cr);
}

// The fruit of a crop at (x, y) of radius r.
void fruit(cairo_t* cr, int crop, double x, double y, double r) {
  // The default branch takes 3 and any number without a case of its own, so a new crop is drawn as
  // corn until it gets one.
  switch (crop) {
    case 0:  // grape bunch
      // The rows hold 4, 3, 2 and 1 grapes. Subtracting (3 - row) / 2.0 centres each row on x: row
      // 0 runs from -0.93r to 0.93r, and row 3 is a single grape at x.
      for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= 3 - row; ++i) {
          const double gx = x + (i - (3 - row) / 2.0) * r * 0.62, gy = y - r * 0.6 + row * r * 0.52;
          circle(cr, gx, gy, r * 0.34);
          cairo_pattern_t* p = cairo_pattern_create_radial(gx - r * 0.1, gy - r * 0.1, 1, gx, gy, r * 0.34);
          cairo_pattern_add_color_stop_rgb(p, 0, 0.78, 0.56, 0.95);
          cairo_pattern_add_color_stop_rgb(p, 1, 0.42, 0.18, 0.62);
          cairo_set_source(cr, p);
          cairo_fill_preserve(cr);
          // The context keeps its own reference to the pattern, so ours can be dropped while it is
          // still the source. Without this, each grape would leak one.
          cairo_pattern_destroy(p);
          stroke(cr, hex(0x3A1454), 1.5);
        }
      break;
    case 1: {  // apple
      circle(cr, x, y, r);
      cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, 1, x, y, r);
      cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.55, 0.5);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.1, 0.12);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      stroke(cr, hex(0x5A0A0A), 2);
      cairo_move_to(cr, x, y - r * 0.8);
      cairo_line_to(cr, x + r * 0.1, y - r * 1.2);
      stroke(cr, hex(0x5A3A1A), 3);
      leaf(cr, x + r * 0.1, y - r * 1.1, r * 0.7, -0.5, hex(0x6CC04A));
      break;
    }
    case 2: {  // orange
      circle(cr, x, y, r);
      cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, 1, x, y, r);
      cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.82, 0.4);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.45, 0.05);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      stroke(cr, hex(0x7A3A00), 2);
      leaf(cr, x, y - r * 0.95, r * 0.7, -0.3, hex(0x4FA83A));
      break;
    }
    default: {  // corn cob in its husk
      cairo_save(cr);
      cairo_translate(cr, x, y);
      // Squeezes the circle into a cob with half-axes of about 0.6r and 1.1r. The finished path
      // keeps its shape after the restore, so the outline is stroked at an even width instead of
      // being thinned sideways.
      cairo_scale(cr, 0.55, 1.0);
      circle(cr, 0, 0, r * 1.1);
      cairo_restore(cr);
      setVerticalGradient(cr, y - r, y + r, hex(0xFFE86A), hex(0xE8A820));
      cairo_fill_preserve(cr);
      stroke(cr, hex(0x8A5A08), 2);
      for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, x - r * 0.5, y + i * r * 0.26);
        cairo_line_to(cr, x + r * 0.5, y + i * r * 0.26);
      }
      stroke(cr, hex(0xC88A10, 0.6), 1.2);
      leaf(cr, x - r * 0.1, y + r * 1.0, r * 1.1, -2.0, hex(0x7CC850));
      leaf(cr, x + r * 0.1, y + r * 1.0, r * 1.1, -1.1, hex(0x6CB840));
      break;
    }
  }
}

const Rgba kCardTint[4] = {hex(0xE9D8FF), hex(0xFFE0DA), hex(0xFFEBCB), hex(0xFFF6C8)};

// A negative crop gives the shared back; otherwise crop must be 0 to 3, because it indexes
// kCardTint. The back returns early, before that lookup is reached.
Image cropCard(int crop) {
  const int w = 280, h = 392;
  Image img(w, h);
  cairo_t* cr = img.cr();
  softRectShadow(img, 8, 12, w - 16, h - 18, 26, 6, hex(0x000000, 0.35));
  roundedRect(cr, 6, 6, w - 12, h - 16, 26);
  fillStroke(cr, hex(0xFFFFFF), hex(0x8C5428), 4);
  // This panel path stays pending for whichever branch runs next to fill, so no other shape may be
  // added or painted in between.
  roundedRect(cr, 20, 20, w - 40, h - 44, 18);
  if (crop < 0) {
    setVerticalGradient(cr, 20, h - 24, hex(0x6FBF4A), hex(0x2F7A2A));
    cairo_fill(cr);
    // A seed-packet pattern: rows of small leaves and a big question sprout.
    for (int y = 50; y < h - 40; y += 44)
      for (int x = 46; x < w - 30; x += 48) leaf(cr, x, y, 18, -0.6, hex(0x9ADA6A, 0.7));
    circle(cr, w / 2.0, h / 2.0 - 6, 58);
    fillStroke(cr, hex(0xFFF6DA), hex(0x2E6B1E), 4);
    drawText(cr, Font::SansBold, "?", w / 2.0, h / 2.0 - 6, 56, hex(0x4F9A2E));
    return img;
  }
  setVerticalGradient(cr, 20, h - 24, kCardTint[crop], hex(0xFFFFFF));
  cairo_fill(cr);
  // Rays behind the fruit.
  for (int i = 0; i < 12; ++i) {
    // Twelve wedges, one each 30 degrees and 0.24 radians wide, start at the fruit's centre. They
    // gather in one path and are filled once, so the translucent white does not build up where
    // they meet. The fruit is painted over that meeting point.
    const double a = i * M_PI / 6;
    cairo_move_to(cr, w / 2.0, h / 2.0 - 20);
    cairo_line_to(cr, w / 2.0 + 180 * std::cos(a - 0.12), h / 2.0 - 20 + 180 * std::sin(a - 0.12));
    cairo_line_to(cr, w / 2.0 + 180 * std::cos(a + 0.12), h / 2.0 - 20 + 180 * std::sin(a + 0.12));
    cairo_close_path(cr);
  }
  setColor(cr, hex(0xFFFFFF, 0.45));
  cairo_fill(cr);
  fruit(cr, crop, w / 2.0, h / 2.0 - 20, 70);
  roundedRect(cr, 40, h - 86, w - 80, 44, 20);
  fillStroke(cr, hex(0x8C5428), hex(0x5E3517), 2);
  for (int i = 0; i < 3; ++i) {
    circle(cr, w / 2.0 + (i - 1) * 34, h - 64, 9);
    setColor(cr, hex(0xFFD24A));
    cairo_fill(cr);
  }
  return img;
}

Image soil() {
  const int w = 960, h = 460;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // The circle is squashed into an ellipse with half-axes of 472 and about 217. Restoring before
  // the gradient is set keeps the gradient's 0 to h in picture pixels.
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_scale(cr, 1.0, 0.46);
  circle(cr, 0, 0, w / 2.0 - 8);
  cairo_restore(cr);
  setVerticalGradient(cr, 0, h, hex(0x9A6A3A), hex(0x6A4222));
  cairo_fill(cr);
  // Furrows.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, 140, h / 2.0 + i * 44);
    cairo_curve_to(cr, 360, h / 2.0 + i * 44 - 16, 600, h / 2.0 + i * 44 - 16, w - 140, h / 2.0 + i * 44);
  }
  stroke(cr, hex(0x5A361C, 0.7), 10);
  // Repeats the seven furrows 8 pixels higher in a thinner, lighter stroke, which gives each dark
  // line a lit upper edge. The 44 spacing must match the loop above.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, 150, h / 2.0 + i * 44 - 8);
    cairo_curve_to(cr, 360, h / 2.0 + i * 44 - 24, 600, h / 2.0 + i * 44 - 24, w - 150, h / 2.0 + i * 44 - 8);
  }
  stroke(cr, hex(0xC08A52, 0.5), 4);
  return img;
}

Image fence() {
  const int w = 1120, h = 660;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // Grass around the plot.
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0 + 20);
  cairo_scale(cr, 1.0, 0.5);
  circle(cr, 0, 0, w / 2.0 - 10);
  cairo_restore(cr);
  setVerticalGradient(cr, 0, h, hex(0x9ADA5A), hex(0x4E9A2E));
  cairo_fill(cr);
  // Pickets along the back and the front.
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 15; ++i) {
      // t runs from 0 to 1 over the 15 pickets, and the sine bends both rows outward. The back row
      // goes from y 150 at the ends to 90 in the middle, the front row from 530 to 580.
      const double t = i / 14.0;
      const double x = 90 + t * (w - 180);
      const double arc = std::sin(t * M_PI);
      const double y = side == 0 ? 150 - arc * 60 : h - 130 + arc * 50;
      roundedRect(cr, x - 14, y - 60, 28, 86, 8);
      fillStroke(cr, hex(0xF6E6C8), hex(0x8C6A44), 3);
    }
  for (int side = 0; side < 2; ++side) {
    cairo_move_to(cr, 90, side == 0 ? 130 : h - 150);
    // With both controls at one height, the curve's middle goes three quarters of the way to them:
    // the back rail rises from 130 to about 62, where the middle picket spans 30 to 116. Change
    // the picket arc and these controls together, or the rail leaves the pickets.
    cairo_curve_to(cr, w / 3.0, side == 0 ? 40 : h - 90, 2 * w / 3.0, side == 0 ? 40 : h - 90, w - 90, side == 0 ? 130 : h - 150);
    stroke(cr, hex(0xD8C0A0), 10);
  }
  // Flowers in the grass.
  const double spots[][2] = {{120, 330}, {1000, 320}, {200, 520}, {930, 520}, {560, 610}};
  for (const auto& s : spots) {
    for (int p = 0; p < 5; ++p) {
      // 1.256 is about a fifth of a full turn in radians, which spreads the five petals evenly.
      circle(cr, s[0] + 12 * std::cos(p * 1.256), s[1] + 12 * std::sin(p * 1.256), 9);
      setColor(cr, hex(0xFFFFFF));
      cairo_fill(cr);
    }
    circle(cr, s[0], s[1], 7);
    setColor(cr, hex(0xFFC83A));
    cairo_fill(cr);
  }
  return img;
}

Image sprout() {
  Image img(88, 88);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 44, 80);
  cairo_curve_to(cr, 44, 60, 42, 50, 44, 36);
  stroke(cr, hex(0x3E8A22), 5);
  leaf(cr, 44, 40, 30, -2.6, hex(0x8AD65A));
  leaf(cr, 44, 40, 30, -0.5, hex(0x7ACB4A));
  // The flattened mound of soil is painted last so that it lies over the stem's foot at y 80.
  cairo_save(cr);
  cairo_translate(cr, 44, 82);
  cairo_scale(cr, 1.0, 0.35);
  circle(cr, 0, 0, 22);
  cairo_restore(cr);
  setColor(cr, hex(0x5A361C, 0.6));
  cairo_fill(cr);
  return img;
}

Image plant(int crop) {
  const int w = 172, h = 208;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h - 14);
  cairo_scale(cr, 1.0, 0.3);
  circle(cr, 0, 0, 46);
  cairo_restore(cr);
  setColor(cr, hex(0x3A2210, 0.45));
  cairo_fill(cr);
  // Corn grows on a straight stalk with no crown, so it is finished here and returns before the
  // tree is drawn. Its leaves alternate left, right, left, each 40 pixels above the last.
  if (crop == 3) {
    cairo_move_to(cr, w / 2.0, h - 16);
    cairo_line_to(cr, w / 2.0, 40);
    stroke(cr, hex(0x4E9A2E), 8);
    for (int i = 0; i < 3; ++i) leaf(cr, w / 2.0, h - 40 - i * 40, 56, i % 2 ? -0.4 : -2.7, hex(0x7CC850));
    fruit(cr, 3, w / 2.0 + 20, 90, 34);
    return img;
  }
  // A small tree or vine: trunk, crown, fruit.
  cairo_move_to(cr, w / 2.0, h - 16);
  // The trunk ends at y 108, inside the crown centred on 78, so the crown painted next hides its
  // top.
  cairo_curve_to(cr, w / 2.0 - 6, h - 60, w / 2.0 + 6, h - 80, w / 2.0, h - 100);
  stroke(cr, crop == 0 ? hex(0x6A4A2A) : hex(0x7A5030), 10);
  const double cy = 78;
  // The first entry has to name std::pair, because the list's type is deduced from it and the bare
  // braces after it follow. The blobs have no outline, so they merge into one crown.
  for (const auto& b : {std::pair{0.0, 0.0}, {-36.0, 14.0}, {36.0, 14.0}, {-20.0, -26.0}, {22.0, -24.0}}) {
    circle(cr, w / 2.0 + b.first, cy + b.second, 40);
    setColor(cr, hex(0x4FA83A));
    cairo_fill(cr);
  }
  for (const auto& b : {std::pair{-14.0, -10.0}, {18.0, 0.0}}) {
    circle(cr, w / 2.0 + b.first, cy + b.second - 10, 22);
    setColor(cr, hex(0x7ACB4A, 0.8));
    cairo_fill(cr);
  }
  // A bunch is drawn larger than a single fruit, so two at radius 26 take the place of three at
  // 17.
  if (crop == 0) {
    fruit(cr, 0, w / 2.0 - 30, cy + 20, 26);
    fruit(cr, 0, w / 2.0 + 30, cy + 24, 26);
  } else {
    fruit(cr, crop, w / 2.0 - 34, cy + 14, 17);
    fruit(cr, crop, w / 2.0 + 30, cy + 20, 17);
    fruit(cr, crop, w / 2.0 + 2, cy - 20, 17);
  }
  return img;
}

// Soft and blurry by nature: drawn at half the widget's size.
Image glow(int e) {
  const int w = 520, h = 300;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // One tint for each glow, so e must be 0, 1 or 2, the range makeUiFarming loops over.
  const Rgba tint[3] = {hex(0xFFF2A0), hex(0xFFB8E0), hex(0xA8F0FF)};
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, 10, w / 2.0, h / 2.0, h / 2.0);
  cairo_pattern_add_color_stop_rgba(p, 0, tint[e].r, tint[e].g, tint[e].b, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, tint[e].r, tint[e].g, tint[e].b, 0.0);
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  // The gradient is a circle of radius h / 2 = 150. Stretching x by w / h about the centre makes
  // it 260 wide on each side, so it fades to nothing right at the edges of the picture.
  cairo_scale(cr, w / static_cast<double>(h), 1.0);
  cairo_translate(cr, -w / 2.0, -h / 2.0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 14; ++i) {
    // Multiplying and taking the remainder scatters the sparkles without a random source, so the
    // picture is the same on each run. For i = 3, 411 % 400 gives x = 71 and 267 % 220 gives y =
    // 87. The offsets keep them off the borders.
    const double x = 60 + (i * 137) % (w - 120), y = 40 + (i * 89) % (h - 80);
    cairo_move_to(cr, x, y - 8);
    cairo_line_to(cr, x + 2.5, y - 2.5);
    cairo_line_to(cr, x + 8, y);
    cairo_line_to(cr, x + 2.5, y + 2.5);
    cairo_line_to(cr, x, y + 8);
    cairo_line_to(cr, x - 2.5, y + 2.5);
    cairo_line_to(cr, x - 8, y);
    cairo_line_to(cr, x - 2.5, y - 2.5);
    cairo_close_path(cr);
    setColor(cr, hex(0xFFFFFF, 0.9));
    cairo_fill(cr);
  }
  return img;
}

// The gardener: straw hat, beard, green overalls, a watering can.
Image gardener() {
  // Parts are painted in the order they overlap: the body covers the tops of the legs, the beard
  // covers the chin, and the hat goes last over the top of the head. Moving a block changes what
  // hides what.
  const int w = 340, h = 460;
  Image img(w, h);
  cairo_t* cr = img.cr();
  const double cx = w / 2.0;
  // Legs and boots.
  for (const double dx : {-34.0, 34.0}) {
    roundedRect(cr, cx + dx - 22, 330, 44, 96, 14);
    fillStroke(cr, hex(0x3E7A3A), hex(0x1E3A1C), 3);
    roundedRect(cr, cx + dx - 28, 410, 56, 34, 14);
    fillStroke(cr, hex(0x5A3A1A), hex(0x2A1808), 3);
  }
  // Body.
  roundedRect(cr, cx - 84, 190, 168, 170, 60);
  fillStroke(cr, hex(0xE8E0C8), hex(0x6A5A3A), 3);
  roundedRect(cr, cx - 70, 236, 140, 124, 30);
  fillStroke(cr, hex(0x4E9A4A), hex(0x1E3A1C), 3);
  for (const double dx : {-46.0, 46.0}) {
    circle(cr, cx + dx, 246, 8);
    setColor(cr, hex(0xFFD24A));
    cairo_fill(cr);
  }
  // Arms and the can.
  roundedRect(cr, cx - 120, 210, 44, 110, 20);
  fillStroke(cr, hex(0xE8E0C8), hex(0x6A5A3A), 3);
  roundedRect(cr, cx + 76, 210, 44, 110, 20);
  fillStroke(cr, hex(0xE8E0C8), hex(0x6A5A3A), 3);
  roundedRect(cr, cx + 84, 290, 76, 62, 12);
  fillStroke(cr, hex(0x7AB8E8), hex(0x24506A), 3);
  cairo_move_to(cr, cx + 156, 300);
  cairo_line_to(cr, cx + 196, 270);
  stroke(cr, hex(0x24506A), 10);
  // Head, beard, face.
  circle(cr, cx, 136, 70);
  fillStroke(cr, hex(0xFFD2AA), hex(0x8A5A3A), 3);
  cairo_move_to(cr, cx - 64, 140);
  // The lower curve sags to about y 207 and the upper one to about 162, which leaves a crescent
  // with its points at the sides of the face. The nose is painted afterwards so that it stays on
  // top.
  cairo_curve_to(cr, cx - 60, 230, cx + 60, 230, cx + 64, 140);
  cairo_curve_to(cr, cx + 30, 170, cx - 30, 170, cx - 64, 140);
  fillStroke(cr, hex(0xB8845A), hex(0x6A4222), 3);
  for (const double dx : {-24.0, 24.0}) {
    circle(cr, cx + dx, 124, 8);
    setColor(cr, hex(0x2A1808));
    cairo_fill(cr);
    circle(cr, cx + dx + 2, 121, 3);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
  }
  circle(cr, cx, 144, 12);
  setColor(cr, hex(0xF0A080));
  cairo_fill(cr);
  // Straw hat.
  cairo_save(cr);
  cairo_translate(cr, cx, 84);
  cairo_scale(cr, 1.0, 0.28);
  circle(cr, 0, 0, 118);
  cairo_restore(cr);
  fillStroke(cr, hex(0xF2D27A), hex(0x8A6A1A), 3);
  roundedRect(cr, cx - 60, 30, 120, 58, 26);
  fillStroke(cr, hex(0xF6DC8A), hex(0x8A6A1A), 3);
  roundedRect(cr, cx - 60, 66, 120, 16, 6);
  setColor(cr, hex(0xD8344E));
  cairo_fill(cr);
  return img;
}

// s is the width in both cases. A pet slot is a 224 square holding a round frame and returns
// early; a card slot is 208 by 288 with rounded corners.
Image slot(bool pet) {
  const int s = pet ? 224 : 208, h = pet ? 224 : 288;
  Image img(s, h);
  cairo_t* cr = img.cr();
  if (pet) {
    circle(cr, s / 2.0, h / 2.0, s / 2.0 - 8);
    setVerticalGradient(cr, 0, h, hex(0xFFF6DA), hex(0xF6D8A8));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xD9A844), 6);
    circle(cr, s / 2.0, h / 2.0, s / 2.0 - 20);
    stroke(cr, hex(0xFFFFFF, 0.8), 3);
    return img;
  }
  roundedRect(cr, 8, 8, s - 16, h - 16, 20);
  setVerticalGradient(cr, 8, h - 8, hex(0xFFFFFF), hex(0xEADCC0));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xD9A844), 6);
  roundedRect(cr, 20, 20, s - 40, h - 40, 12);
  stroke(cr, hex(0xC8B890, 0.8), 2);
  return img;
}

// Shared by the three buttons and the coin plate, which differ just in their colours. The shadow
// goes down first, and the pale strip near the top is laid over the finished face as a gloss.
Image button(const Rgba& top, const Rgba& bottom, const Rgba& line) {
  const int w = 200, h = 120;
  Image img(w, h);
  cairo_t* cr = img.cr();
  softRectShadow(img, 6, 12, w - 12, h - 16, 40, 4, hex(0x000000, 0.35));
  roundedRect(cr, 6, 6, w - 12, h - 18, 40);
  setVerticalGradient(cr, 6, h - 12, top, bottom);
  cairo_fill_preserve(cr);
  stroke(cr, line, 4);
  roundedRect(cr, 24, 14, w - 48, 18, 9);
  setColor(cr, hex(0xFFFFFF, 0.35));
  cairo_fill(cr);
  return img;
}

Image coinIcon() {
  Image img(152, 152);
  cairo_t* cr = img.cr();
  // The same disc, darker and 6 pixels lower, is painted first and shows as the coin's thickness
  // under the face. closeButton gets its raised look the same way.
  circle(cr, 76, 80, 66);
  setColor(cr, hex(0xB8780E));
  cairo_fill(cr);
  circle(cr, 76, 74, 66);
  setVerticalGradient(cr, 8, 140, hex(0xFFE680), hex(0xF2B01E));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x8A5A08), 4);
  circle(cr, 76, 74, 46);
  stroke(cr, hex(0xFFF6C0, 0.8), 4);
  drawText(cr, Font::SansBold, "C", 76, 74, 44, hex(0xB8780E));
  return img;
}

Image adIcon() {
  Image img(112, 112);
  cairo_t* cr = img.cr();
  roundedRect(cr, 8, 18, 96, 76, 16);
  fillStroke(cr, hex(0xFFFFFF), hex(0x2A6A9A), 4);
  cairo_move_to(cr, 44, 36);
  cairo_line_to(cr, 76, 56);
  cairo_line_to(cr, 44, 76);
  cairo_close_path(cr);
  setColor(cr, hex(0x2A8ADA));
  cairo_fill(cr);
  return img;
}

Image closeButton() {
  Image img(144, 144);
  cairo_t* cr = img.cr();
  circle(cr, 72, 76, 62);
  setColor(cr, hex(0x5E3517));
  cairo_fill(cr);
  circle(cr, 72, 70, 62);
  setVerticalGradient(cr, 8, 132, hex(0xF26A5A), hex(0xB8281E));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x5E1208), 4);
  cairo_move_to(cr, 48, 46);
  cairo_line_to(cr, 96, 94);
  // A second cairo_move_to starts a new line without joining it to the first, so one stroke paints
  // both arms of the cross.
  cairo_move_to(cr, 96, 46);
  cairo_line_to(cr, 48, 94);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke(cr, hex(0xFFFFFF), 14);
  return img;
}

Image point(const Rgba& c) {
  Image img(120, 120);
  cairo_t* cr = img.cr();
  circle(cr, 60, 60, 50);
  // The gradient's outer radius equals the circle's, 50, and its alpha there is 0, so the dot
  // fades out with no visible rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(60, 60, 4, 60, 60, 50);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  return img;
}

// The explanation pages: the picked card, the card designs flying in, the pets and the ad.
Image tutorialPage(int page) {
  const int w = 1040, h = 880;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 10, 10, w - 20, h - 20, 40);
  setVerticalGradient(cr, 10, h - 10, hex(0xCFEFFF), hex(0xB8E89A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x8C5428), 6);
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h - 200);
  cairo_scale(cr, 1.0, 0.34);
  circle(cr, 0, 0, 360);
  cairo_restore(cr);
  setColor(cr, hex(0x8A5A30));
  cairo_fill(cr);
  // Places a freshly drawn picture with its centre at (x, y), scaled about that centre. The
  // surface offsets are in the picture's own pixels because they apply after the scale. The
  // restore also drops the surface as source before the temporary picture goes away.
  auto paste = [&](Image&& part, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, part.surface(), -part.width() / 2.0, -part.height() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  if (page == 0) {
    // Card 2 is the picked one: it shows the orange, sits 40 pixels higher and is larger than the
    // three backs beside it. The plant below uses the same crop number, so change both together.
    for (int i = 0; i < 4; ++i) paste(cropCard(i == 2 ? 2 : -1), 200 + i * 210, 330 - (i == 2 ? 40 : 0), i == 2 ? 0.95 : 0.8);
    paste(plant(2), w / 2.0, h - 260, 1.2);
  } else if (page == 1) {
    paste(fence(), w / 2.0, h - 250, 0.75);
    for (int i = 0; i < 4; ++i) paste(slot(false), 230 + i * 190, 200 + (i % 2) * 40, 0.9);
    // i + 1 shows apple, orange and corn; grape is left out, as there are three places.
    for (int i = 0; i < 3; ++i) paste(plant(i + 1), 360 + i * 160, h - 270, 0.9);
  } else {
    // Page 2 lands here, as would any other number, since just 0 and 1 are tested.
    paste(fence(), w / 2.0, h - 250, 0.75);
    for (int i = 0; i < 3; ++i) paste(slot(true), 300 + i * 220, 190, 0.8);
    paste(gardener(), w - 220, h - 300, 0.9);
    paste(coinIcon(), 240, h - 300, 1.4);
    drawText(cr, Font::SansBold, "x2", 380, h - 300, 60, hex(0xD8344E));
  }
  return img;
}

// The garden bubble's icon: a sprout in a flower pot with a glint.
Image bubbleIcon() {
  Image img(160, 160);
  cairo_t* cr = img.cr();
  circle(cr, 80, 80, 72);
  fillStroke(cr, hex(0xFFFFFF), hex(0x8C5428), 5);
  cairo_move_to(cr, 46, 96);
  cairo_line_to(cr, 114, 96);
  cairo_line_to(cr, 104, 136);
  cairo_line_to(cr, 56, 136);
  cairo_close_path(cr);
  fillStroke(cr, hex(0xD8703A), hex(0x6A2A0A), 3);
  cairo_move_to(cr, 80, 96);
  cairo_line_to(cr, 80, 56);
  stroke(cr, hex(0x3E8A22), 6);
  leaf(cr, 80, 62, 34, -2.7, hex(0x8AD65A));
  leaf(cr, 80, 62, 34, -0.45, hex(0x7ACB4A));
  fruit(cr, 1, 104, 44, 14);
  return img;
}

}  // namespace

Atlas makeUiFarming() {
  Atlas atlas("UI/Farming", kPixelsPerUnit);
  // The order must match the crop numbers used by fruit, plant and kCardTint, because the index
  // picks both the name and the drawing. Swapping two names would store a picture under the wrong
  // crop.
  static const char* kCrops[] = {"grape", "apple", "orange", "corn"};
  atlas.add("crops_card_back", cropCard(-1));
  for (int c = 0; c < 4; ++c) {
    atlas.add(std::string("crops_card_") + kCrops[c], cropCard(c));
    atlas.add(std::string("plant_") + kCrops[c], plant(c), {}, 0.5, 0.5);
  }
  atlas.add("sprout", sprout());
  atlas.add("garden_soil", soil());
  atlas.add("garden_fence", fence());
  for (int e = 0; e < 3; ++e) atlas.add("garden_glow_" + std::to_string(e), glow(e));
  atlas.add("steve", gardener());
  atlas.add("slot_card", slot(false));
  atlas.add("slot_pet", slot(true));
  atlas.add("btn_next", button(hex(0xFFFFFF), hex(0xE8E0D0), hex(0x8A6A3A)), {44, 50, 44, 44});
  atlas.add("btn_ad", button(hex(0x7AD0FF), hex(0x2A8ADA), hex(0x14507A)), {44, 50, 44, 44});
  atlas.add("btn_small", button(hex(0xFFD86A), hex(0xE8A020), hex(0x8A5A08)), {44, 50, 44, 44});
  atlas.add("coin_plate", button(hex(0xFFF6DA), hex(0xF6E2B0), hex(0xD9A844)), {44, 50, 44, 44});
  atlas.add("coin_icon", coinIcon());
  atlas.add("ad_icon", adIcon());
  atlas.add("btn_close", closeButton());
  atlas.add("card_start", point(hex(0xFFF2A0)));
  atlas.add("pet_start", point(hex(0xFFC0E0)));
  for (int p = 0; p < 3; ++p) atlas.add("tutorial_" + std::to_string(p), tutorialPage(p));
  atlas.add("farming_bubble_icon", bubbleIcon());
  return atlas;
}

}  // namespace artgen

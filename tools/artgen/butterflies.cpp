// The win show's butterflies: twelve species, each in three flap frames (wings open, half raised,
// nearly closed), seen from above with the head up, as they ride between the two cards they carry.
#include <array>
#include <cmath>
#include <string>

#include "families.hpp"

namespace artgen {

namespace butterfly_art {

// Drawn at twice the size they show (64 x 54 units).
constexpr int kW = 128, kH = 108;
constexpr double kAxis = kW / 2.0;
// How far each frame's wings stand out from the body: open, half raised, nearly closed.
constexpr std::array<double, 3> kOpenness{1.0, 0.62, 0.3};

enum class Mark { Dots, Band, Eyes, Stripes, Tips, Plain };

struct Species {
  Rgba root, outer;   // the wing's colour at the body and at its edge
  Rgba margin;        // the dark rim along the outer edge
  Rgba mark;          // spots, band, tips or eyes
  Rgba vein;
  Mark pattern;
  bool tails = false;  // swallowtail lobes on the hind wings
  Rgba body = hex(0x2A2230);
};

const std::array<Species, 12>& species() {
  static const std::array<Species, 12> all{{
      {hex(0xE0761A), hex(0xFFB347), hex(0x24160F), hex(0xFFFFFF), hex(0x24160F, 0.85), Mark::Dots},
      {hex(0x1550C8), hex(0x6ED0FF), hex(0x0E1B38), hex(0xBFEFFF), hex(0x0E1B38, 0.35), Mark::Plain},
      {hex(0xF7C936), hex(0xFFEB8A), hex(0x2B2620), hex(0x2B2620), hex(0x2B2620, 0.5), Mark::Stripes, true},
      {hex(0xE2558F), hex(0xFFC2DA), hex(0x7E1F4A), hex(0xFFFFFF), hex(0x7E1F4A, 0.4), Mark::Dots},
      {hex(0x1E9A5C), hex(0x9CEB9B), hex(0x123F28), hex(0xE4FF9A), hex(0x123F28, 0.4), Mark::Band},
      {hex(0x2C2431), hex(0x453A4D), hex(0x17121B), hex(0xF0492F), hex(0x000000, 0.3), Mark::Band},
      {hex(0x5A31B8), hex(0xB28CFF), hex(0x241447), hex(0xF6F0FF), hex(0x241447, 0.4), Mark::Band},
      {hex(0xEDE9DA), hex(0xFFFFFF), hex(0x8E8C88), hex(0x3A3A40), hex(0x8E8C88, 0.45), Mark::Tips},
      {hex(0xA82A24), hex(0xD9573A), hex(0x3A1410), hex(0xFFD24A), hex(0x3A1410, 0.4), Mark::Eyes},
      {hex(0xD7E45A), hex(0xF7FFB4), hex(0x8D9A2E), hex(0xF08A24), hex(0x8D9A2E, 0.45), Mark::Plain},
      {hex(0x108E92), hex(0x7FE7DC), hex(0x0B3940), hex(0xFFD866), hex(0x0B3940, 0.45), Mark::Dots},
      {hex(0xF4F2E8), hex(0xFFFFFF), hex(0x9A9890), hex(0xF58A1F), hex(0x9A9890, 0.4), Mark::Tips, true},
  }};
  return all;
}

// The right wings in the wing's own frame: x out from the body axis, y down the canvas.
void foreWing(cairo_t* cr) {
  cairo_move_to(cr, 2, 36);
  cairo_curve_to(cr, 14, 18, 34, 6, 56, 7);
  cairo_curve_to(cr, 63, 16, 60, 34, 50, 45);
  cairo_curve_to(cr, 36, 50, 18, 50, 3, 46);
  cairo_close_path(cr);
}

void hindWing(cairo_t* cr, bool tails) {
  cairo_move_to(cr, 2, 47);
  cairo_curve_to(cr, 20, 45, 40, 48, 46, 59);
  cairo_curve_to(cr, 50, 72, 42, 86, 30, 92);
  if (tails) {
    cairo_curve_to(cr, 32, 97, 33, 102, 30, 104);
    cairo_curve_to(cr, 26, 103, 25, 97, 24, 94);
  }
  cairo_curve_to(cr, 14, 96, 6, 84, 2, 66);
  cairo_close_path(cr);
}

void disc(cairo_t* cr, double x, double y, double r, const Rgba& c) {
  circle(cr, x, y, r);
  setColor(cr, c);
  cairo_fill(cr);
}

// One wing pair's fill, marks, rim, veins and sheen; the current path is not used.
void paintWings(cairo_t* cr, const Species& s, bool fore) {
  const auto shape = [&] { fore ? foreWing(cr) : hindWing(cr, s.tails); };
  cairo_save(cr);
  shape();
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(2, 46, 4, 2, 46, fore ? 62 : 56);
  cairo_pattern_add_color_stop_rgba(g, 0, s.root.r, s.root.g, s.root.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, s.outer.r, s.outer.g, s.outer.b, 1);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);

  switch (s.pattern) {
    case Mark::Band:
      if (fore) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 24, 16);
        cairo_curve_to(cr, 34, 26, 40, 34, 46, 42);
        cairo_set_line_width(cr, 7);
        setColor(cr, s.mark);
        cairo_stroke(cr);
      } else {
        cairo_move_to(cr, 30, 52);
        cairo_curve_to(cr, 40, 62, 40, 76, 32, 88);
        cairo_set_line_width(cr, 4);
        setColor(cr, s.mark.withAlpha(0.8));
        cairo_stroke(cr);
      }
      break;
    case Mark::Stripes:
      cairo_set_line_width(cr, 3.2);
      setColor(cr, s.mark);
      if (fore) {
        for (const auto& [x0, x1] : {std::pair{12.0, 8.0}, std::pair{24.0, 20.0}, std::pair{36.0, 32.0}}) {
          cairo_move_to(cr, x0 + 4, 4);
          cairo_line_to(cr, x1, 50);
          cairo_stroke(cr);
        }
      } else {
        disc(cr, 30, 88, 3.2, hex(0x3A7BD5));
        disc(cr, 24, 91, 2.4, hex(0xE8503A));
      }
      break;
    case Mark::Eyes: {
      const double x = fore ? 43 : 30, y = fore ? 20 : 74, r = fore ? 9.5 : 8;
      disc(cr, x, y, r, s.mark);
      disc(cr, x, y, r * 0.72, hex(0x3B66C8));
      disc(cr, x, y, r * 0.42, hex(0x1A1420));
      disc(cr, x - r * 0.25, y - r * 0.25, r * 0.18, hex(0xFFFFFF, 0.9));
      break;
    }
    case Mark::Tips:
      if (fore) {
        circle(cr, 56, 12, 20);
        setColor(cr, s.mark);
        cairo_fill(cr);
        disc(cr, 36, 30, 3.4, hex(0x3A3A40));
      }
      break;
    case Mark::Plain:
      if (!fore || s.mark.r > 0.9) disc(cr, fore ? 38 : 26, fore ? 30 : 68, 3, s.mark);
      break;
    case Mark::Dots:
      break;
  }

  // Veins from the wing's root towards its edge.
  cairo_set_line_width(cr, 0.9);
  setColor(cr, s.vein);
  const std::array<std::pair<double, double>, 4> ends =
      fore ? std::array<std::pair<double, double>, 4>{{{56, 8}, {60, 22}, {54, 38}, {40, 48}}}
           : std::array<std::pair<double, double>, 4>{{{44, 58}, {46, 72}, {36, 88}, {20, 94}}};
  for (const auto& [x, y] : ends) {
    cairo_move_to(cr, 3, 46);
    cairo_curve_to(cr, (x + 3) * 0.45, 46 + (y - 46) * 0.2, x * 0.8, y * 0.95 + 2, x, y);
    cairo_stroke(cr);
  }

  // The dark rim, drawn as a wide stroke of the outline: the clip keeps its inner half.
  shape();
  cairo_set_line_width(cr, s.pattern == Mark::Plain || s.pattern == Mark::Tips ? 5 : 9);
  setColor(cr, s.margin);
  cairo_stroke(cr);
  if (s.pattern == Mark::Dots) {
    const std::array<std::pair<double, double>, 5> dots =
        fore ? std::array<std::pair<double, double>, 5>{{{52, 10}, {58, 18}, {58, 27}, {54, 36}, {48, 43}}}
             : std::array<std::pair<double, double>, 5>{{{44, 60}, {46, 70}, {42, 80}, {34, 88}, {24, 92}}};
    for (const auto& [x, y] : dots) disc(cr, x, y, 1.7, s.mark);
  }

  // A sheen along the leading edge.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, fore ? 4 : 46, 0, fore ? 30 : 70);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, fore ? 0.32 : 0.14);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);

  shape();
  cairo_set_line_width(cr, 1.2);
  setColor(cr, s.margin.mix(hex(0x000000), 0.4));
  cairo_stroke(cr);
}

// Both wing pairs, folded towards the body axis by `open`, a little darker as they rise.
void drawWings(cairo_t* cr, const Species& s, double open, bool silhouette) {
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, kAxis, 0);
    cairo_scale(cr, side * open, 1);
    if (silhouette) {
      foreWing(cr);
      hindWing(cr, s.tails);
      setColor(cr, hex(0x000000));
      cairo_fill(cr);
    } else {
      paintWings(cr, s, false);
      paintWings(cr, s, true);
      if (open < 1) {
        foreWing(cr);
        hindWing(cr, s.tails);
        setColor(cr, hex(0x000000, (1 - open) * 0.28));
        cairo_fill(cr);
      }
    }
    cairo_restore(cr);
  }
}

void drawBody(cairo_t* cr, const Species& s, bool silhouette) {
  const Rgba dark = silhouette ? hex(0x000000) : s.body;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.4);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kAxis + side * 1.5, 24);
    cairo_curve_to(cr, kAxis + side * 4, 14, kAxis + side * 10, 6, kAxis + side * 15, 3);
    setColor(cr, dark);
    cairo_stroke(cr);
    disc(cr, kAxis + side * 15, 3.5, 1.9, dark);
  }
  const auto ellipse = [&](double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, kAxis, y);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
  };
  ellipse(64, 3.6, 20);
  ellipse(40, 4.8, 9);
  ellipse(27, 4.2, 4.2);
  if (silhouette) {
    setColor(cr, dark);
    cairo_fill(cr);
    return;
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(kAxis - 5, 0, kAxis + 5, 0);
  const Rgba lit = s.body.mix(hex(0xFFFFFF), 0.35);
  cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, s.body.r * 0.6, s.body.g * 0.6, s.body.b * 0.6, 1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Rings along the abdomen.
  cairo_set_line_width(cr, 0.8);
  setColor(cr, hex(0x000000, 0.35));
  for (int i = 0; i < 5; ++i) {
    const double y = 52 + i * 6, half = 3.4 - i * 0.3;
    cairo_move_to(cr, kAxis - half, y);
    cairo_line_to(cr, kAxis + half, y);
    cairo_stroke(cr);
  }
  disc(cr, kAxis - 1.4, 25.6, 1.1, hex(0xFFFFFF, 0.7));
}

Image butterfly(const Species& s, double open) {
  Image img(kW, kH);
  cairo_t* cr = img.cr();
  // A soft shadow on the card below, falling down to the right.
  Image shade(kW, kH);
  drawWings(shade.cr(), s, open, true);
  drawBody(shade.cr(), s, true);
  blur(shade, 3);
  cairo_set_source_surface(cr, shade.surface(), 3, 4);
  cairo_paint_with_alpha(cr, 0.3);
  drawWings(cr, s, open, false);
  drawBody(cr, s, false);
  return img;
}

}  // namespace butterfly_art

void addButterflies(Atlas& atlas) {
  const auto& all = butterfly_art::species();
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t f = 0; f < butterfly_art::kOpenness.size(); ++f)
      atlas.add("butterfly_" + std::to_string(i + 1) + "_" + std::to_string(f),
                butterfly_art::butterfly(all[i], butterfly_art::kOpenness[f]));
}

}  // namespace artgen

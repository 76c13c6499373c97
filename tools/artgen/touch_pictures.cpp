// TableTouchEff/{id}: each table design's touch picture, the burst its touches give, shown over
// the design's picture in the shop. Most are light for the additive material: bright strokes on
// nothing, so they add to the picture below. Tables 52 and 56 draw theirs with plain alpha: solid
// petals and flakes with a dark edge that read on any felt. Each id sets its own colour, ray count,
// ring and sparkles, so no two match.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "families.hpp"
#include "look_family.hpp"

namespace artgen {

namespace {

constexpr int kTouchSize = 128;

void writeTouchPng(const std::filesystem::path& file, const Image& img) {
  std::filesystem::create_directories(file.parent_path());
  cairo_surface_flush(img.surface());
  if (cairo_surface_write_to_png(img.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

// The light of a design: its felt's hue turned a little, pale and bright.
Rgba touchLight(int id) {
  const Rgba felt = tableFelt(id);
  const double mx = std::max({felt.r, felt.g, felt.b}), mn = std::min({felt.r, felt.g, felt.b});
  double h = 0;
  if (mx > mn) {
    if (mx == felt.r) h = std::fmod((felt.g - felt.b) / (mx - mn) / 6 + 1, 1.0);
    else if (mx == felt.g) h = ((felt.b - felt.r) / (mx - mn) + 2) / 6;
    else h = ((felt.r - felt.g) / (mx - mn) + 4) / 6;
  }
  return hsv(h + 0.06 * ((id % 3) - 1), 0.28 + 0.06 * (id % 4), 1.0);
}

void radialGlow(cairo_t* cr, double c, double r, const Rgba& col, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.25, col.r, col.g, col.b, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A burst of light: a soft core, tapered rays, a thin ring at some designs and sparkles around.
Image lightBurst(int id) {
  Image img(kTouchSize, kTouchSize);
  cairo_t* cr = img.cr();
  const double c = kTouchSize / 2.0;
  const Rgba light = touchLight(id);
  const int rays = 4 + id % 5;
  const double turn = std::fmod(id * 2.399963, 2 * M_PI / rays);
  const double reach = c * (0.78 + 0.04 * (id % 5));
  radialGlow(cr, c, c * (0.42 + 0.03 * (id % 4)), light, 0.95);
  for (int k = 0; k < rays; ++k) {
    const double a = turn + k * 2 * M_PI / rays;
    const double len = reach * (k % 2 && id % 2 ? 0.62 : 1.0);
    const double w = c * (0.05 + 0.012 * (id % 3));
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, a);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, len, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(fade, 0.4, light.r, light.g, light.b, 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 1, light.r, light.g, light.b, 0);
    cairo_move_to(cr, 0, -w);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, 0, w);
    cairo_close_path(cr);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
  }
  if (id % 3 != 1) {
    setColor(cr, light.withAlpha(0.55));
    cairo_set_line_width(cr, 2.0 + id % 3);
    circle(cr, c, c, c * (0.5 + 0.05 * (id % 6)));
    cairo_stroke(cr);
  }
  const int sparks = 3 + id % 4;
  for (int k = 0; k < sparks; ++k) {
    const double a = turn + 0.5 + k * 2 * M_PI / sparks + 0.3 * std::sin(id + k);
    const double d = c * (0.62 + 0.12 * std::fmod(id * 0.37 + k * 0.53, 1.0));
    cairo_save(cr);
    cairo_translate(cr, c + d * std::cos(a) - c * 0.12, c + d * std::sin(a) - c * 0.12);
    radialGlow(cr, c * 0.12, c * 0.12, light, 0.9);
    cairo_restore(cr);
  }
  return img;
}

// A ring of solid shapes with a dark edge, for the designs whose touch picture blends with alpha:
// petals round a heart (52) or the arms of a flake (56).
Image solidBurst(int id) {
  Image img(kTouchSize, kTouchSize);
  cairo_t* cr = img.cr();
  const double c = kTouchSize / 2.0;
  const bool petals = id == 52;
  const Rgba fill = petals ? hsv(0.93, 0.45, 1.0) : hsv(0.56, 0.25, 1.0);
  const Rgba edge = petals ? hsv(0.93, 0.7, 0.55) : hsv(0.6, 0.6, 0.5);
  const int arms = petals ? 5 : 6;
  for (int k = 0; k < arms; ++k) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, k * 2 * M_PI / arms + (petals ? 0.0 : M_PI / 6));
    cairo_new_path(cr);
    if (petals) {
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, c * 0.32, -c * 0.28, c * 0.78, -c * 0.16, c * 0.8, 0);
      cairo_curve_to(cr, c * 0.78, c * 0.16, c * 0.32, c * 0.28, 0, 0);
    } else {
      cairo_rectangle(cr, 0, -c * 0.06, c * 0.78, c * 0.12);
      cairo_move_to(cr, c * 0.45, 0);
      cairo_line_to(cr, c * 0.62, -c * 0.2);
      cairo_line_to(cr, c * 0.68, -c * 0.15);
      cairo_line_to(cr, c * 0.53, 0);
      cairo_line_to(cr, c * 0.68, c * 0.15);
      cairo_line_to(cr, c * 0.62, c * 0.2);
      cairo_close_path(cr);
    }
    paintOutlined(cr, fill, edge, 2.5);
    cairo_restore(cr);
  }
  outlinedDisc(cr, c, c, c * (petals ? 0.2 : 0.14), petals ? hsv(0.13, 0.75, 1.0) : fill, edge, 2.5);
  return img;
}

}  // namespace

const std::vector<int>& touchPictureIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> v{1, 2, 3};
    v.insert(v.end(), familyTableIds().begin(), familyTableIds().end());
    return v;
  }();
  return ids;
}

void writeTouchPictures(const std::filesystem::path& root) {
  for (int id : touchPictureIds())
    writeTouchPng(root / "TableTouchEff" / (std::to_string(id) + ".png"), id == 52 || id == 56 ? solidBurst(id) : lightBurst(id));
}

}  // namespace artgen

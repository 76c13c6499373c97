// The particle systems' own pictures (the win show's sparks, glows and flares): loose textures,
// one image a file, white so that each system tints its particles; soft to the very edge, so a
// particle's square never shows.
#include <cmath>
#include <stdexcept>

#include "families.hpp"

namespace artgen {

namespace {

// A round dot: full white up to `core` of the radius, fading out to nothing at the edge.
Image softDot(int size, double core, double coreAlpha) {
  Image img(size, size);
  cairo_t* cr = img.cr();
  const double c = size / 2.0;
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, core, 1, 1, 1, coreAlpha);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, coreAlpha * 0.25);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  return img;
}

// A bright point with four thin rays, the glint at the heart of a burst.
Image flare(int size) {
  Image img = softDot(size, 0.08, 0.55);
  cairo_t* cr = img.cr();
  const double c = size / 2.0;
  for (int ray = 0; ray < 4; ++ray) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, ray * M_PI / 2);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, c, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0);
    cairo_move_to(cr, 0, -size * 0.035);
    cairo_line_to(cr, c, 0);
    cairo_line_to(cr, 0, size * 0.035);
    cairo_close_path(cr);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
  }
  return img;
}

// A paper scrap of the win confetti: a slim rounded strip with a crease, lit on one half, so a
// tinted particle reads as a turning piece of paper rather than a square.
Image confetti(int size) {
  Image img(size, size);
  cairo_t* cr = img.cr();
  const double c = size / 2.0, w = size * 0.34, h = size * 0.82, r = size * 0.07;
  cairo_translate(cr, c, c);
  cairo_rotate(cr, 0.35);
  cairo_new_path(cr);
  cairo_arc(cr, w / 2 - r, -h / 2 + r, r, -M_PI / 2, 0);
  cairo_arc(cr, w / 2 - r, h / 2 - r, r, 0, M_PI / 2);
  cairo_arc(cr, -w / 2 + r, h / 2 - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, -w / 2 + r, -h / 2 + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
  cairo_pattern_t* light = cairo_pattern_create_linear(-w / 2, 0, w / 2, 0);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(light, 0.48, 0.93, 0.93, 0.93, 1);
  cairo_pattern_add_color_stop_rgba(light, 0.52, 0.74, 0.74, 0.74, 1);
  cairo_pattern_add_color_stop_rgba(light, 1, 0.84, 0.84, 0.84, 1);
  cairo_set_source(cr, light);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(light);
  cairo_set_source_rgba(cr, 0.62, 0.62, 0.62, 0.9);
  cairo_set_line_width(cr, size * 0.025);
  cairo_stroke(cr);
  return img;
}

void writePng(const std::filesystem::path& file, const Image& img) {
  std::filesystem::create_directories(file.parent_path());
  cairo_surface_flush(img.surface());
  if (cairo_surface_write_to_png(img.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void writeParticleTextures(const std::filesystem::path& root) {
  writePng(root / "Effects/Spark.png", softDot(32, 0.2, 0.85));
  writePng(root / "Effects/Glow.png", softDot(128, 0.05, 0.5));
  writePng(root / "Effects/Flare.png", flare(128));
  writePng(root / "Effects/Confetti.png", confetti(64));
}

}  // namespace artgen

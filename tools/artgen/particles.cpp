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
}

}  // namespace artgen

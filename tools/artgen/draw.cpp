/*
 * Draws shapes, gradients, text and blurred shadows with cairo into images held in memory. The
 * path helpers only add to the context's current path, and the paint helpers fill or stroke that
 * path and use it up, so the order of calls decides what is painted together. Text becomes a path
 * as well, through font faces that are loaded on first use and shared until releaseFonts() frees
 * them. The blur leaves cairo and works on the raw pixels.
 */
#include "draw.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace artgen {

// Splits 0xRRGGBB into parts from 0 to 1, so 0xFF8A70 gives about 1.0, 0.54 and 0.44. Bits above
// the lowest 24 are ignored.
Rgba hex(unsigned rgb, double a) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

// The context is made from the surface, so the class must declare surface_ before cr_: members are
// set up in the order of declaration.
Image::Image(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_.get())) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Image::Image(Image&& o) noexcept
    : width_(o.width_), height_(o.height_), surface_(std::move(o.surface_)), cr_(o.cr_) {
  // Without this both objects would destroy the same context.
  o.cr_ = nullptr;
}

Image& Image::operator=(Image&& o) noexcept {
  if (this != &o) {
    if (cr_) cairo_destroy(cr_);
    width_ = o.width_;
    height_ = o.height_;
    surface_ = std::move(o.surface_);
    cr_ = o.cr_;
    o.cr_ = nullptr;
  }
  return *this;
}

Image::~Image() {
  if (cr_) cairo_destroy(cr_);
}

void setColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius too large for the box is cut to half its shorter side, so a box 54 high turns 28 into
  // 27. The four arcs run clockwise, and cairo joins them with the straight sides.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

namespace {

// Draws the arc of a circle between two angles, on the side that faces `towards`.
void arcFacing(cairo_t* cr, double cx, double cy, double r, double from, double to, double towards) {
  // Raising the end above the start gives the middle angle of the clockwise arc. If that lies
  // within 90 degrees of `towards`, this arc is the one wanted, otherwise the one going the other
  // way round.
  double end = to;
  while (end < from) end += 2 * M_PI;
  const double mid = (from + end) / 2;
  if (std::cos(mid - towards) > 0)
    cairo_arc(cr, cx, cy, r, from, to);
  else
    cairo_arc_negative(cr, cx, cy, r, from, to);
}

}  // namespace

void crescentPath(cairo_t* cr, double x1, double y1, double r1, double x2, double y2, double r2) {
  const double dx = x2 - x1, dy = y2 - y1, d = std::hypot(dx, dy);
  // a is the way from the first centre to the chord through the crossing points, and h half that
  // chord. Radii of 5 with centres 6 apart give a = 3 and h = 4. The centres must differ, since d
  // is a divisor. Circles that do not cross get h = 0, so both points coincide.
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d), h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
  const double bx = x1 + a * dx / d, by = y1 + a * dy / d;
  const double px = bx - h * dy / d, py = by + h * dx / d, qx = bx + h * dy / d, qy = by - h * dx / d;
  const double away = std::atan2(-dy, -dx);
  cairo_new_sub_path(cr);
  arcFacing(cr, x1, y1, r1, std::atan2(py - y1, px - x1), std::atan2(qy - y1, qx - x1), away);
  // Both arcs bulge away from the second centre, so what remains is the first disc with the second
  // one cut out of it.
  arcFacing(cr, x2, y2, r2, std::atan2(qy - y2, qx - x2), std::atan2(py - y2, px - x2), away);
  cairo_close_path(cr);
}

namespace {

// One horizontal or vertical box pass over all four premultiplied channels.
void boxPass(std::vector<uint32_t>& px, int w, int h, int radius, bool horizontal) {
  const int len = horizontal ? w : h, lines = horizontal ? h : w;
  const int window = 2 * radius + 1;
  // The results overwrite px, while the sliding sum must still subtract the old values, so they
  // are read from this copy.
  std::vector<uint32_t> line(len);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> uint32_t& { return horizontal ? px[l * w + i] : px[i * w + l]; };
    for (int i = 0; i < len; ++i) line[i] = at(i);
    std::array<int, 4> sum{};
    auto add = [&](int i, int sign) {
      if (i < 0 || i >= len) return;
      for (int c = 0; c < 4; ++c) sum[c] += sign * int((line[i] >> (8 * c)) & 0xff);
    };
    for (int i = -radius; i <= radius; ++i) add(i, 1);
    for (int i = 0; i < len; ++i) {
      uint32_t v = 0;
      for (int c = 0; c < 4; ++c) v |= uint32_t((sum[c] + window / 2) / window) << (8 * c);
      at(i) = v;
      add(i - radius, -1);
      add(i + radius + 1, 1);
    }
  }
}

}  // namespace

void blur(Image& img, int radius) {
  if (radius <= 0) return;
  cairo_surface_t* s = img.surface();
  // Cairo must finish its pending drawing before the pixels are read directly, and be told of the
  // change at the end. Rows are copied one by one because the stride may be longer than the width.
  cairo_surface_flush(s);
  const int w = img.width(), h = img.height(), stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<uint32_t> px(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    std::copy_n(reinterpret_cast<uint32_t*>(data + y * stride), w, px.begin() + y * w);
  // Three box passes come close to a Gaussian blur and spread colour by up to 3 * radius pixels.
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(px, w, h, radius, true);
    boxPass(px, w, h, radius, false);
  }
  for (int y = 0; y < h; ++y)
    std::copy_n(px.begin() + y * w, w, reinterpret_cast<uint32_t*>(data + y * stride));
  cairo_surface_mark_dirty(s);
}

void softRectShadow(Image& img, double x, double y, double w, double h, double r, int blurRadius,
                    const Rgba& color) {
  // The shadow gets an image of its own, so the blur leaves what is already in img alone. It is
  // painted on top of that, so call this before drawing the object that casts it.
  Image shadow(img.width(), img.height());
  roundedRect(shadow.cr(), x, y, w, h, r);
  setColor(shadow.cr(), color);
  cairo_fill(shadow.cr());
  blur(shadow, blurRadius);
  cairo_set_source_surface(img.cr(), shadow.surface(), 0, 0);
  cairo_paint(img.cr());
}

namespace {

const char* fontFile(Font f) {
  switch (f) {
    case Font::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Font::SansCondensedBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    case Font::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    case Font::SerifCondensedBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf";
    case Font::CjkBold: return "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
  }
  return "";
}

struct Fonts {
  FT_Library lib = nullptr;
  std::array<FT_Face, 5> faces{};
  std::array<cairo_font_face_t*, 5> cairoFaces{};
};
Fonts& fonts() {
  static Fonts f;
  return f;
}

cairo_font_face_t* face(Font which) {
  Fonts& f = fonts();
  const int i = int(which);
  if (f.cairoFaces[i]) return f.cairoFaces[i];
  if (!f.lib && FT_Init_FreeType(&f.lib)) throw std::runtime_error("cannot start FreeType");
  if (FT_New_Face(f.lib, fontFile(which), 0, &f.faces[i]))
    throw std::runtime_error(std::string("missing font ") + fontFile(which) +
                             " (install fonts-dejavu-core, fonts-dejavu-extra and fonts-noto-cjk)");
  // Cairo does not take over the FreeType face, which must stay open as long as this one is in
  // use.
  f.cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(f.faces[i], FT_LOAD_NO_HINTING);
  return f.cairoFaces[i];
}

}  // namespace

void releaseFonts() {
  Fonts& f = fonts();
  // The order matters: cairo's faces, its caches, the FreeType faces, then the library. The cache
  // reset requires that no cairo objects remain, so destroy the images first. The cleared pointers
  // let face() load again later.
  for (size_t i = 0; i < f.faces.size(); ++i) {
    if (f.cairoFaces[i]) cairo_font_face_destroy(f.cairoFaces[i]);
    f.cairoFaces[i] = nullptr;
  }
  // cairo may keep the faces referenced in its caches; reset them before FreeType goes.
  cairo_debug_reset_static_data();
  for (auto& fc : f.faces) {
    if (fc) FT_Done_Face(fc);
    fc = nullptr;
  }
  if (f.lib) FT_Done_FreeType(f.lib);
  f.lib = nullptr;
}

void textPath(cairo_t* cr, Font font, const std::string& text, double cx, double cy,
              double capHeight, double xScale) {
  cairo_save(cr);
  cairo_set_font_face(cr, face(font));
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
  // Measure the cap height of this face once per call: "H" ink height at size 100.
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t h;
  cairo_text_extents(cr, "H", &h);
  // If "H" is 73 high at size 100, a capHeight of 36.5 gives size 50.
  const double size = 100 * capHeight / h.height;
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, xScale, 1);
  // Centres the ink sideways, but sets the baseline half a capital below cy, so letters with tails
  // do not push the text up.
  cairo_move_to(cr, -(e.x_bearing + e.width / 2), capHeight / 2);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
}

void drawText(cairo_t* cr, Font font, const std::string& text, double cx, double cy,
              double capHeight, const Rgba& color, double xScale) {
  // Drops a path still pending, so paint earlier shapes before drawing text.
  cairo_new_path(cr);
  textPath(cr, font, text, cx, cy, capHeight, xScale);
  setColor(cr, color);
  cairo_fill(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void paintOutlined(cairo_t* cr, const Rgba& fill, const Rgba& line, double lineWidth) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, line);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgba& fill, const Rgba& line,
           double lineWidth) {
  roundedRect(cr, x, y, w, h, r);
  paintOutlined(cr, fill, line, lineWidth);
}

void outlinedDisc(cairo_t* cr, double cx, double cy, double r, const Rgba& fill, const Rgba& line, double lineWidth) {
  circle(cr, cx, cy, r);
  paintOutlined(cr, fill, line, lineWidth);
}

Image roundBadge(int size, double r, const Rgba& fill, const Rgba& line, double lineWidth) {
  // The line reaches lineWidth / 2 beyond r: at size 64 with a line of 4, r may be 30 at most
  // before the edge is cut off.
  Image img(size, size);
  outlinedDisc(img.cr(), size / 2.0, size / 2.0, r, fill, line, lineWidth);
  return img;
}

}  // namespace artgen

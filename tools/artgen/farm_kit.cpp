#include "farm_kit.hpp"

#include <algorithm>
#include <cmath>

namespace artgen::farm {

const Rgba kInk = hex(0x4A2A1C);
const Rgba kWhite = hex(0xFFFFFF);

Rgba lighter(const Rgba& c, double t) { return c.mix(hex(0xFFFFFF, c.a), t); }
Rgba darker(const Rgba& c, double t) { return c.mix(hex(0x2A1408, c.a), t); }

double Rng::next() {
  // xorshift32: small, fast and the same everywhere.
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return (s_ >> 8) / double(1 << 24);
}

uint32_t hashName(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

void applyAffine(cairo_t* cr, const Affine& m) {
  cairo_matrix_t t;
  cairo_matrix_init(&t, m.u.x, m.u.y, m.v.x, m.v.y, m.o.x, m.o.y);
  cairo_transform(cr, &t);
}

void polygon(cairo_t* cr, const std::vector<Pt>& pts) {
  cairo_new_sub_path(cr);
  for (const Pt& p : pts) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void disc(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void stroke(cairo_t* cr, const Rgba& c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void fill(cairo_t* cr, const Rgba& c) {
  setColor(cr, c);
  cairo_fill(cr);
}

void pole(cairo_t* cr, Pt a, Pt b, const Rgba& c, double width, double ink) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  stroke(cr, kInk, width + ink);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  stroke(cr, c, width);
}

void inked(cairo_t* cr, const Rgba& c, double width) {
  cairo_path_t* path = cairo_copy_path(cr);
  setColor(cr, kInk);
  cairo_set_line_width(cr, width * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  fill(cr, c);
}

void drawSolid(cairo_t* cr, const std::vector<Face>& faces) {
  cairo_new_path(cr);
  for (const Face& f : faces) polygon(cr, f.outline);
  setColor(cr, kInk);
  cairo_set_line_width(cr, kOutline * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  for (const Face& f : faces) {
    polygon(cr, f.outline);
    setColor(cr, f.color);
    cairo_fill_preserve(cr);
    if (f.detail) {
      cairo_save(cr);
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      applyAffine(cr, f.local);
      f.detail(cr);
      cairo_restore(cr);
    }
    cairo_new_path(cr);
    polygon(cr, f.outline);
    stroke(cr, darker(f.color, 0.55).withAlpha(0.8), 0.6);
  }
}

namespace {
constexpr double kShadowScale = kPx / 2;  // the shadow layer is drawn at half resolution
}  // namespace

Canvas::Canvas(double left, double right, double up, double down, uint32_t seed)
    : left_(left),
      up_(up),
      w_(int(std::ceil((left + right) * kPx))),
      h_(int(std::ceil((up + down) * kPx))),
      img_(w_, h_),
      shadow_((w_ + 1) / 2, (h_ + 1) / 2),
      rng_(seed) {
  cairo_scale(img_.cr(), kPx, kPx);
  cairo_translate(img_.cr(), left, up);
  cairo_scale(shadow_.cr(), kShadowScale, kShadowScale);
  cairo_translate(shadow_.cr(), left, up);
}

void Canvas::groundShadow(double x0, double x1, double z0, double z1, double height) {
  // Taller things throw longer shadows to the right.
  const double s = std::min(height * 0.22, 26.0);
  cairo_t* c = shadow();
  const Pt a = P(x0 - 2, 0, z0 - 2), b = P(x1 + 2 + s, 0, z0 - 2), d = P(x1 + 2 + s, 0, z1 + 2),
           e = P(x0 - 2, 0, z1 + 2);
  polygon(c, {{a.x, a.y + 1.5}, {b.x, b.y + 1.5}, d, e});
  fill(c, hex(0x000000));
}

void Canvas::blobShadow(double x, double z, double rx, double height) {
  const Pt p = P(x, 0, z);
  const double s = std::min(height * 0.15, 12.0);
  ellipse(shadow(), p.x + s * 0.5, p.y, rx + s * 0.5, rx * 0.42);
  fill(shadow(), hex(0x000000));
}

namespace {

// The rectangle of pixels with alpha above the threshold; empty when nothing is drawn.
struct Box {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};
Box alphaBox(cairo_surface_t* s, int threshold) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  Box b{w, h, 0, 0};
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x)
      if (int(row[x] >> 24) > threshold) {
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x + 1);
        b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y + 1);
      }
  }
  return b;
}

}  // namespace

Canvas::Result Canvas::finish() {
  Result r;
  const Box drawn = alphaBox(img_.surface(), 24), shade = alphaBox(shadow_.surface(), 0);
  if (drawn.empty()) return r;
  // Work only on the part that holds something: the drawing, and the shadow with its blur.
  constexpr int kBlur = 3, kReach = 3 * kBlur + 1;  // three box passes spread a half-size pixel this far
  Box area{std::max(0, drawn.x0 - 2), std::max(0, drawn.y0 - 2), std::min(w_, drawn.x1 + 2),
           std::min(h_, drawn.y1 + 2)};
  const int sx0 = shade.empty() ? 0 : std::max(0, shade.x0 - kReach),
            sy0 = shade.empty() ? 0 : std::max(0, shade.y0 - kReach);
  const int sx1 = shade.empty() ? 0 : std::min(shadow_.width(), shade.x1 + kReach);
  const int sy1 = shade.empty() ? 0 : std::min(shadow_.height(), shade.y1 + kReach);
  if (!shade.empty())
    area = {std::min(area.x0, 2 * sx0), std::min(area.y0, 2 * sy0), std::max(area.x1, std::min(w_, 2 * sx1)),
            std::max(area.y1, std::min(h_, 2 * sy1))};
  Image all(area.x1 - area.x0, area.y1 - area.y0);
  cairo_t* cr = all.cr();
  if (!shade.empty()) {
    Image soft(sx1 - sx0, sy1 - sy0);
    cairo_set_source_surface(soft.cr(), shadow_.surface(), -sx0, -sy0);
    cairo_paint(soft.cr());
    blur(soft, kBlur);
    cairo_save(cr);
    cairo_translate(cr, 2 * sx0 - area.x0, 2 * sy0 - area.y0);
    cairo_scale(cr, 2, 2);
    setColor(cr, hex(0x2E2410, 0.34));
    cairo_mask_surface(cr, soft.surface(), 0, 0);
    cairo_restore(cr);
  }
  cairo_set_source_surface(cr, img_.surface(), -area.x0, -area.y0);
  cairo_paint(cr);
  Box whole = alphaBox(all.surface(), 6);
  const int margin = 2, aw = all.width(), ah = all.height();
  whole.x0 = std::max(0, whole.x0 - margin), whole.y0 = std::max(0, whole.y0 - margin);
  whole.x1 = std::min(aw, whole.x1 + margin), whole.y1 = std::min(ah, whole.y1 + margin);
  const int cw = whole.x1 - whole.x0, ch = whole.y1 - whole.y0;
  r.image = Image(cw, ch);
  cairo_set_source_surface(r.image.cr(), all.surface(), -whole.x0, -whole.y0);
  cairo_paint(r.image.cr());
  // Back to canvas pixels: the crop's corner and the base point.
  const double cropX = area.x0 + whole.x0, cropY = area.y0 + whole.y0;
  const double baseX = left_ * kPx, baseY = up_ * kPx;
  r.pivotX = std::clamp((baseX - cropX) / cw, 0.0, 1.0);
  r.pivotY = std::clamp((cropY + ch - baseY) / ch, 0.0, 1.0);
  r.x0 = (drawn.x0 - baseX) / kPx, r.x1 = (drawn.x1 - baseX) / kPx;
  r.y0 = (baseY - drawn.y1) / kPx, r.y1 = (baseY - drawn.y0) / kPx;
  return r;
}

}  // namespace artgen::farm

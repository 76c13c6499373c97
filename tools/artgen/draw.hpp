// Small drawing helpers over cairo shared by every art family.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace artgen {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
  Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
  Rgba mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
};
Rgba hex(unsigned rgb, double a = 1.0);

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A premultiplied ARGB image with its own cairo context; the unit of every sprite.
class Image {
 public:
  Image(int width, int height);
  Image(Image&&) noexcept;
  Image& operator=(Image&&) noexcept;
  ~Image();
  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_.get(); }

 private:
  int width_, height_;
  Surface surface_;
  cairo_t* cr_;
};

void setColor(cairo_t* cr, const Rgba& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Vertical linear gradient from top colour to bottom colour over [y0, y1].
void setVerticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom);
// Blurs the image in place (three box passes, integer maths: deterministic).
void blur(Image& img, int radius);
// Paints a soft shadow of a rounded rectangle into the image.
void softRectShadow(Image& img, double x, double y, double w, double h, double r, int blurRadius,
                    const Rgba& color);

// Adds a crescent: the part of circle 1 outside circle 2 (the circles must intersect).
void crescentPath(cairo_t* cr, double x1, double y1, double r1, double x2, double y2, double r2);

// CjkBold covers Japanese, for the titles drawn in it.
enum class Font { SansBold, SansCondensedBold, SerifBold, SerifCondensedBold, CjkBold };
// Adds the outline of text to the path, centred at (cx, cy) on its cap height; xScale squeezes.
void textPath(cairo_t* cr, Font font, const std::string& text, double cx, double cy,
              double capHeight, double xScale = 1.0);
void drawText(cairo_t* cr, Font font, const std::string& text, double cx, double cy,
              double capHeight, const Rgba& color, double xScale = 1.0);
// Releases the loaded font faces (at exit; keeps leak checkers quiet).
void releaseFonts();

// Adds a full circle as a new sub-path.
void circle(cairo_t* cr, double cx, double cy, double r);

// Fills the current path, then strokes its outline over the fill.
void paintOutlined(cairo_t* cr, const Rgba& fill, const Rgba& line, double lineWidth);
// A rounded rectangle, filled and outlined: the UI's plates, frames and bars.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgba& fill, const Rgba& line,
           double lineWidth);
// A disc, filled and outlined.
void outlinedDisc(cairo_t* cr, double cx, double cy, double r, const Rgba& fill, const Rgba& line, double lineWidth);
// A square image with an outlined disc at its centre: badges, coins and round buttons start here.
Image roundBadge(int size, double r, const Rgba& fill, const Rgba& line, double lineWidth);

}  // namespace artgen

// The farm's drawing kit: a slanted top-down projection, a canvas that crops itself around the
// object's base point, solids drawn face by face with one outline, and the house colours.
#pragma once

#include "draw.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace artgen::farm {

constexpr double kPx = 1.5;   // pixels per farm unit
constexpr double kKX = 0.30;  // one unit of depth moves a point this far right on screen...
constexpr double kKZ = 0.50;  // ...and this far up

struct Pt {
  double x = 0, y = 0;
};

Rgba lighter(const Rgba& c, double t);
Rgba darker(const Rgba& c, double t);
extern const Rgba kInk;  // the outline of everything
extern const Rgba kWhite;
constexpr double kOutline = 1.3;  // outline width outside a solid, farm units

// Deterministic noise: the same name always draws the same picture.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  double next();  // 0..1
  double range(double a, double b) { return a + (b - a) * next(); }
  int below(int n) { return int(next() * n) % (n > 0 ? n : 1); }

 private:
  uint32_t s_;
};
uint32_t hashName(const std::string& s);

// Local coordinates of a face: (a, b) lands on o + a * u + b * v; b runs up the face.
struct Affine {
  Pt o, u, v;
};
void applyAffine(cairo_t* cr, const Affine& m);

void polygon(cairo_t* cr, const std::vector<Pt>& pts);
void disc(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void stroke(cairo_t* cr, const Rgba& c, double width);
void fill(cairo_t* cr, const Rgba& c);
// Fills the current path with an outline around it (the outline sits half outside).
void inked(cairo_t* cr, const Rgba& c, double width = kOutline);
// A straight line over a wider ink line: poles, beams, legs and limbs.
void pole(cairo_t* cr, Pt a, Pt b, const Rgba& c, double width, double ink = 1.2);

// One flat face of a solid: its screen outline, its local frame and what is painted on it.
struct Face {
  std::vector<Pt> outline;
  Affine local;
  Rgba color;
  std::function<void(cairo_t*)> detail;  // local coordinates, clipped to the face
};
// Outlines the faces together, then fills them in order: one silhouette line around the solid
// and fine seams between faces.
void drawSolid(cairo_t* cr, const std::vector<Face>& faces);

// A sprite being drawn: user space is farm units, y down, the base point at the origin.
class Canvas {
 public:
  // Room around the base point in farm units; the result is cropped to what was drawn.
  Canvas(double left, double right, double up, double down, uint32_t seed);
  cairo_t* cr() const { return img_.cr(); }
  cairo_t* shadow() const { return shadow_.cr(); }  // painted dark and blurred under the sprite
  Rng& rng() { return rng_; }
  static Pt P(double x, double y, double z) { return {x + z * kKX, -(y + z * kKZ)}; }
  // A ground polygon's shadow, thrown right as light comes from the upper left.
  void groundShadow(double x0, double x1, double z0, double z1, double height);
  void blobShadow(double x, double z, double rx, double height);

  struct Result {
    Image image{1, 1};
    double pivotX = 0.5, pivotY = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // drawn bounds in farm units from the base, y up
  };
  Result finish();

 private:
  double left_, up_;
  int w_, h_;
  Image img_, shadow_;
  Rng rng_;
};

}  // namespace artgen::farm

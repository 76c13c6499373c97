// Ground, water, trees and crops.
#include "farm_scene.hpp"

#include <algorithm>
#include <cmath>

namespace artgen::farm {

namespace {

// A closed path through the points with each corner rounded off by up to r.
void roundPoly(cairo_t* cr, const std::vector<Pt>& p, double r) {
  const size_t n = p.size();
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < n; ++i) {
    const Pt a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
    const double la = std::hypot(a.x - b.x, a.y - b.y), lc = std::hypot(c.x - b.x, c.y - b.y);
    const double ka = std::min(r, la / 2) / la, kc = std::min(r, lc / 2) / lc;
    const Pt s{b.x + (a.x - b.x) * ka, b.y + (a.y - b.y) * ka}, e{b.x + (c.x - b.x) * kc, b.y + (c.y - b.y) * kc};
    cairo_line_to(cr, s.x, s.y);
    cairo_curve_to(cr, b.x, b.y, b.x, b.y, e.x, e.y);
  }
  cairo_close_path(cr);
}

Rgba groundColor(Ground g) {
  switch (g) {
    case Ground::Grass: return hex(0x93CC4C);
    case Ground::Soil: return hex(0x9A6440);
    case Ground::Dirt: return hex(0xDDBB80);
    case Ground::Paving: return hex(0xCFC6B6);
    case Ground::Sand: return hex(0xF1DCA4);
    case Ground::Snow: return hex(0xF2F8FF);
    case Ground::Gravel: return hex(0xC2BBAE);
  }
  return hex(0x93CC4C);
}

// The union of a few circles around (cx, cy): the outline of leafy shapes.
void blobs(cairo_t* cr, Rng& rng, double cx, double cy, double r, int n) {
  disc(cr, cx, cy, r * 0.78);
  for (int i = 0; i < n; ++i) {
    const double a = (i + rng.range(-0.25, 0.25)) * 2 * M_PI / n;
    disc(cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.36, r * rng.range(0.46, 0.58));
  }
}

// Fills the current path with a body lit from the upper left, outlined.
void litBody(cairo_t* cr, const Rgba& c, double cx, double cy, double r, double ink = kOutline) {
  cairo_path_t* path = cairo_copy_path(cr);
  setColor(cr, kInk);
  cairo_set_line_width(cr, ink * 2);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.25);
  const Rgba l = lighter(c, 0.32), d = darker(c, 0.32);
  cairo_pattern_add_color_stop_rgba(p, 0, l.r, l.g, l.b, c.a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(p, 1, d.r, d.g, d.b, c.a);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_path_destroy(path);
}

void dot(cairo_t* cr, double x, double y, double r, const Rgba& c) {
  disc(cr, x, y, r);
  inked(cr, c, 0.45);
  disc(cr, x - r * 0.35, y - r * 0.35, r * 0.35);
  fill(cr, hex(0xFFFFFF, 0.6));
}

void blade(cairo_t* cr, double x, double y, double dx, double h) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + dx * 0.3, y - h * 0.6, x + dx * 0.8, y - h * 0.9, x + dx, y - h);
}

}  // namespace

void patch(Canvas& c, double x0, double x1, double z0, double z1, Ground g, double round) {
  cairo_t* cr = c.cr();
  const Rgba col = groundColor(g);
  const std::vector<Pt> pts = {Canvas::P(x0, 0, z0), Canvas::P(x1, 0, z0), Canvas::P(x1, 0, z1), Canvas::P(x0, 0, z1)};
  roundPoly(cr, {{pts[0].x, pts[0].y + 1.6}, {pts[1].x, pts[1].y + 1.6}, pts[2], pts[3]}, round);
  fill(cr, darker(col, 0.3));
  roundPoly(cr, pts, round);
  cairo_path_t* path = cairo_copy_path(cr);
  setColor(cr, col);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  Rng& rng = c.rng();
  const int n = int((x1 - x0) * (z1 - z0) / 60);
  for (int i = 0; i < n; ++i) {
    const Pt p = Canvas::P(rng.range(x0, x1), 0, rng.range(z0, z1));
    switch (g) {
      case Ground::Grass:
        blade(cr, p.x, p.y, -1.2, 2.6);
        blade(cr, p.x + 0.8, p.y, 1.2, 2.8);
        stroke(cr, darker(col, 0.22), 0.6);
        break;
      case Ground::Paving:
      case Ground::Gravel:
      case Ground::Dirt:
      case Ground::Sand:
      case Ground::Snow:
      case Ground::Soil:
        ellipse(cr, p.x, p.y, rng.range(0.6, 1.6), rng.range(0.4, 0.9));
        fill(cr, (i % 2 ? darker(col, 0.18) : lighter(col, 0.25)).withAlpha(0.8));
        break;
    }
  }
  if (g == Ground::Paving) {
    for (double z = z0 + 6; z < z1; z += 6) {
      const Pt a = Canvas::P(x0, 0, z), b = Canvas::P(x1, 0, z);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
    }
    int row = 0;
    for (double z = z0; z < z1; z += 6, ++row)
      for (double x = x0 + (row % 2) * 5; x < x1; x += 10) {
        const Pt a = Canvas::P(x, 0, z), b = Canvas::P(x, 0, z + 6);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
      }
    stroke(cr, darker(col, 0.25), 0.5);
  }
  cairo_restore(cr);
  cairo_append_path(cr, path);
  stroke(cr, darker(col, 0.35).withAlpha(0.7), 0.8);
  cairo_path_destroy(path);
}

void raisedBed(Canvas& c, double x0, double x1, double z0, double z1, const Rgba& frame) {
  cairo_t* cr = c.cr();
  const double h = 4;
  c.groundShadow(x0, x1, z0, z1, h);
  const Rgba soil = hex(0x8A5434);
  const auto P = Canvas::P;
  std::vector<Face> faces;
  faces.push_back({{P(x1, 0, z0), P(x1, 0, z1), P(x1, h, z1), P(x1, h, z0)}, {}, darker(frame, 0.3), nullptr});
  faces.push_back({{P(x0, 0, z0), P(x1, 0, z0), P(x1, h, z0), P(x0, h, z0)},
                   {P(x0, 0, z0), {1, 0}, {0, -1}},
                   frame,
                   [w = x1 - x0, frame, h](cairo_t* cr) {
                     cairo_move_to(cr, 0, h / 2);
                     cairo_line_to(cr, w, h / 2);
                     stroke(cr, darker(frame, 0.4), 0.5);
                   }});
  faces.push_back({{P(x0, h, z0), P(x1, h, z0), P(x1, h, z1), P(x0, h, z1)}, {}, frame, nullptr});
  drawSolid(cr, faces);
  const double in = 2.2;
  polygon(cr, {P(x0 + in, h, z0 + in), P(x1 - in, h, z0 + in), P(x1 - in, h, z1 - in), P(x0 + in, h, z1 - in)});
  fill(cr, soil);
  for (double z = z0 + in + 4; z < z1 - in - 1; z += 5) {
    const Pt a = P(x0 + in + 1, h, z), b = P(x1 - in - 1, h, z);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    stroke(cr, darker(soil, 0.35), 1.1);
    cairo_move_to(cr, a.x, a.y + 1);
    cairo_line_to(cr, b.x, b.y + 1);
    stroke(cr, lighter(soil, 0.2), 0.5);
  }
}

void pond(Canvas& c, double cx, double cz, double rx, double rz, bool rocks, uint32_t seed, const Rgba& water) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  std::vector<Pt> rim;
  const int n = 30;
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * M_PI / n, k = 1 + 0.07 * std::sin(a * 3 + seed % 7) + rng.range(-0.03, 0.03);
    rim.push_back(Canvas::P(cx + std::cos(a) * rx * k, 0, cz + std::sin(a) * rz * k));
  }
  roundPoly(cr, rim, 6);
  cairo_path_t* path = cairo_copy_path(cr);
  fill(cr, hex(0x7A6A4A));
  const Pt mid = Canvas::P(cx, 0, cz);
  cairo_save(cr);
  cairo_translate(cr, 0, 1.5);
  cairo_append_path(cr, path);
  cairo_restore(cr);
  setVerticalGradient(cr, mid.y - rz * kKZ, mid.y + rz * kKZ, lighter(water, 0.1), darker(water, 0.2));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  for (int i = 0; i < int(rx * rz / 140) + 3; ++i) {
    const Pt p = Canvas::P(cx + rng.range(-0.7, 0.7) * rx, 0, cz + rng.range(-0.6, 0.6) * rz);
    const double l = rng.range(3, 7);
    cairo_move_to(cr, p.x - l, p.y);
    cairo_curve_to(cr, p.x - l / 2, p.y - 1.2, p.x + l / 2, p.y - 1.2, p.x + l, p.y);
    stroke(cr, hex(0xFFFFFF, 0.55), 0.8);
  }
  cairo_restore(cr);
  if (rocks) {
    for (int i = 0; i < n; i += 1) {
      const Pt p = rim[(i * 7) % n];
      const double s = rng.range(2.2, 3.6);
      ellipse(cr, p.x, p.y, s * 1.2, s * 0.8);
      litBody(cr, hex(0xB9B3A8), p.x, p.y, s, 0.55);
    }
  } else {
    cairo_append_path(cr, path);
    stroke(cr, hex(0x5E8E3A), 1.4);
  }
  cairo_path_destroy(path);
}

void tree(Canvas& c, double x, double z, double size, Tree kind, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const Pt g = Canvas::P(x, 0, z);
  c.blobShadow(x, z, size * 0.32, size);
  const Rgba bark = kind == Tree::Olive ? hex(0x8A7A62) : hex(0x8B5A34);
  if (kind == Tree::Bamboo) {
    for (int i = 0; i < 5; ++i) {
      const double bx = g.x + (i - 2) * size * 0.12 + rng.range(-1, 1), h = size * rng.range(0.8, 1.05);
      cairo_rectangle(cr, bx - 1.4, g.y - h, 2.8, h);
      inked(cr, hex(0x7DB84A), 0.5);
      for (double y = g.y - 6; y > g.y - h; y -= 7) {
        cairo_move_to(cr, bx - 1.4, y);
        cairo_line_to(cr, bx + 1.4, y);
        stroke(cr, hex(0x4E8A2E), 0.7);
      }
      for (int k = 0; k < 3; ++k) {
        const double ly = g.y - h + 2 + k * 5, dir = k % 2 ? 1 : -1;
        cairo_move_to(cr, bx, ly);
        cairo_curve_to(cr, bx + dir * 4, ly - 3, bx + dir * 8, ly - 1, bx + dir * 10, ly + 2);
        cairo_curve_to(cr, bx + dir * 6, ly + 1, bx + dir * 3, ly + 1, bx, ly);
        inked(cr, hex(0x6FB04A), 0.4);
      }
    }
    return;
  }
  const double th = size * (kind == Tree::Pine ? 0.25 : 0.42), tw = size * 0.1;
  cairo_move_to(cr, g.x - tw * 0.7, g.y);
  cairo_line_to(cr, g.x - tw * 0.4, g.y - th);
  cairo_line_to(cr, g.x + tw * 0.4, g.y - th);
  cairo_line_to(cr, g.x + tw * 0.7, g.y);
  cairo_close_path(cr);
  inked(cr, bark, 0.8);
  if (kind == Tree::Pine) {
    for (int t = 0; t < 3; ++t) {
      const double base = g.y - th * 0.6 - t * size * 0.22, w = size * (0.42 - t * 0.1);
      cairo_move_to(cr, g.x - w, base);
      cairo_curve_to(cr, g.x - w * 0.5, base - size * 0.1, g.x - 2, base - size * 0.3, g.x, base - size * 0.36);
      cairo_curve_to(cr, g.x + 2, base - size * 0.3, g.x + w * 0.5, base - size * 0.1, g.x + w, base);
      cairo_curve_to(cr, g.x + w * 0.4, base + 2.5, g.x - w * 0.4, base + 2.5, g.x - w, base);
      cairo_close_path(cr);
      litBody(cr, hex(0x3E8E4A), g.x, base - size * 0.16, w);
    }
    return;
  }
  Rgba leaf = hex(0x5DAE3E);
  Rgba fruit = hex(0xE8342E);
  bool fruits = false;
  switch (kind) {
    case Tree::Apple: fruits = true; break;
    case Tree::Cherry:
      leaf = hex(0xF6A6C8);
      fruit = hex(0xFFFFFF);
      fruits = true;
      break;
    case Tree::Olive:
      leaf = hex(0x8FAE6A);
      fruit = hex(0x4A5A2A);
      fruits = true;
      break;
    case Tree::Maple: leaf = hex(0xEE7A2E); break;
    case Tree::Nut:
      leaf = hex(0x6BA84A);
      fruit = hex(0xA8723A);
      fruits = true;
      break;
    case Tree::Lemon:
      fruit = hex(0xFFD93A);
      fruits = true;
      break;
    default: break;
  }
  const double r = size * 0.4, cy = g.y - th - r * 0.55;
  cairo_new_path(cr);
  blobs(cr, rng, g.x, cy, r, 7);
  litBody(cr, leaf, g.x, cy, r);
  for (int i = 0; i < 6; ++i) {
    const double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.7) * r;
    const double px = g.x + std::cos(a) * d, py = cy + std::sin(a) * d * 0.8;
    cairo_new_path(cr);
    cairo_arc(cr, px, py, r * 0.22, M_PI * 1.1, M_PI * 1.7);
    stroke(cr, lighter(leaf, 0.35).withAlpha(0.8), 0.9);
  }
  if (fruits)
    for (int i = 0; i < 7; ++i) {
      const double a = rng.range(0, 2 * M_PI), d = rng.range(0.25, 0.8) * r;
      dot(cr, g.x + std::cos(a) * d, cy + std::sin(a) * d * 0.75, size * 0.04 + 0.6, fruit);
    }
}

void bush(Canvas& c, double x, double z, double r, const Rgba& color, const Rgba* blooms) {
  cairo_t* cr = c.cr();
  Rng rng(uint32_t(x * 131 + z * 71 + r));
  const Pt g = Canvas::P(x, 0, z);
  c.blobShadow(x, z, r, r);
  cairo_new_path(cr);
  blobs(cr, rng, g.x, g.y - r * 0.6, r, 5);
  litBody(cr, color, g.x, g.y - r * 0.6, r);
  if (blooms)
    for (int i = 0; i < int(r); ++i)
      dot(cr, g.x + rng.range(-0.75, 0.75) * r, g.y - r * 0.6 + rng.range(-0.6, 0.4) * r, 1.1, *blooms);
}

void field(Canvas& c, double x0, double x1, double z0, double z1, Crop kind, double dx, double dz, double scale,
           uint32_t seed) {
  Rng rng(seed);
  cairo_t* cr = c.cr();
  int row = 0;
  for (double z = z1 - dz / 2; z > z0; z -= dz, ++row) {
    // Each row stands on its ridge of earth (or in its strip of water, for rice).
    const Pt a = Canvas::P(x0 + 1, 0, z), b = Canvas::P(x1 - 1, 0, z);
    const double half = std::min(2.6, dz * 0.32);
    if (kind != Crop::Grape) {
      roundedRect(cr, a.x - 1, a.y - half, b.x - a.x + 2, 2 * half, half);
      fill(cr, kind == Crop::Rice ? hex(0x6CC0E8, 0.85) : hex(0x7A4A2C, 0.75));
      cairo_move_to(cr, a.x + half, a.y - half + 0.4);
      cairo_line_to(cr, b.x - half, b.y - half + 0.4);
      stroke(cr, kind == Crop::Rice ? hex(0xFFFFFF, 0.5) : hex(0xC08858, 0.7), 0.6);
    }
    for (double x = x0 + dx / 2 + (row % 2) * dx * 0.3; x < x1 - dx * 0.2; x += dx)
      crop(c, x + rng.range(-0.6, 0.6), z, kind, scale * rng.range(0.9, 1.08), seed + row * 97 + uint32_t(x * 7));
  }
}

}  // namespace artgen::farm

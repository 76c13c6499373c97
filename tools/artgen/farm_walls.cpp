// What hangs on walls: windows, doors, signs, awnings.
#include "farm_build.hpp"

#include <algorithm>
#include <cmath>

namespace artgen::farm {

namespace {

void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

}  // namespace

// Works in the wall's frame with y up; cx is the middle and y the bottom of the opening. Layers go
// from back to front, so the frame covers the inner edges of the shutters, and the sill and
// flowers come last.
void window(cairo_t* cr, double cx, double y, double w, double h, const WindowStyle& s) {
  const double x = cx - w / 2;
  if (s.shutters) {
    // Left edges of the two shutters. For an opening from 0 to 10 they span -5 to -0.8 and 10.8 to
    // 15.
    for (double sx : {x - w * 0.42 - 0.8, x + w + 0.8}) {
      cairo_rectangle(cr, sx, y, w * 0.42, h);
      inked(cr, s.shutter, 0.35);
      for (double yy = y + 1.6; yy < y + h - 0.8; yy += 1.8) line(cr, sx + 0.6, yy, sx + w * 0.42 - 0.6, yy);
      stroke(cr, darker(s.shutter, 0.35), 0.4);
    }
  }
  // A negative inset grows the shape, which gives the frame, and a positive one shrinks it for the
  // glass. An arched top is a half circle inside the height: 8 wide and 12 high, it springs at 8
  // and peaks at 12. The height must therefore be at least half the width.
  const auto outlinePath = [&](double inset) {
    const double xx = x + inset, yy = y + inset, ww = w - 2 * inset, hh = h - 2 * inset;
    cairo_new_sub_path(cr);
    if (s.arched) {
      cairo_move_to(cr, xx, yy);
      cairo_line_to(cr, xx + ww, yy);
      cairo_line_to(cr, xx + ww, yy + hh - ww / 2);
      cairo_arc(cr, xx + ww / 2, yy + hh - ww / 2, ww / 2, 0, M_PI);
      cairo_close_path(cr);
    } else {
      cairo_rectangle(cr, xx, yy, ww, hh);
    }
  };
  outlinePath(-1.2);
  inked(cr, s.frame, 0.4);
  outlinePath(0.3);
  setVerticalGradient(cr, y + h, y, hex(0xDDF4FF), hex(0x6FB3E0));
  cairo_fill(cr);
  // The clip holds the sheen and the top shadow inside the glass, even under an arch. It has to be
  // undone before the bars and the sill, which reach beyond the pane.
  cairo_save(cr);
  outlinePath(0.3);
  cairo_clip(cr);
  cairo_move_to(cr, x + w * 0.15, y);
  cairo_line_to(cr, x + w * 0.45, y);
  cairo_line_to(cr, x + w * 0.95, y + h);
  cairo_line_to(cr, x + w * 0.65, y + h);
  cairo_close_path(cr);
  fill(cr, hex(0xFFFFFF, 0.35));
  setVerticalGradient(cr, y + h, y + h - 3, hex(0x203040, 0.35), hex(0x203040, 0));
  cairo_paint(cr);
  cairo_restore(cr);
  if (s.cross) {
    line(cr, cx, y, cx, y + h);
    // Panes 7 high or lower get only the upright bar.
    if (h > 7) line(cr, x, y + h * 0.5, x + w, y + h * 0.5);
    stroke(cr, s.frame, 1.0);
  }
  cairo_rectangle(cr, x - 2, y - 2.2, w + 4, 2);
  inked(cr, darker(s.frame, 0.15), 0.3);
  if (s.flowerBox) {
    cairo_rectangle(cr, x - 1.5, y - 5.8, w + 3, 3.6);
    inked(cr, hex(0x9A5B32), 0.35);
    const Rgba blooms[3] = {hex(0xFF5A6E), hex(0xFFD23F), hex(0xFF8FC8)};
    int i = 0;
    // A bloom every 2.6 units: a width of 10 gives four, with the fourth repeating the first
    // colour. The box top meets the underside of the sill, and the leaves spill over it.
    for (double bx = x; bx <= x + w + 0.1; bx += 2.6, ++i) {
      disc(cr, bx, y - 1.8, 1.5);
      fill(cr, hex(0x4E9A3A));
      disc(cr, bx + 0.6, y - 1.0, 1.1);
      fill(cr, blooms[i % 3]);
    }
  }
}

void roundWindow(cairo_t* cr, double cx, double cy, double r, const Rgba& frame) {
  disc(cr, cx, cy, r + 1.2);
  inked(cr, frame, 0.4);
  // The glass is smaller than the disc beneath it, leaving a frame ring 1.5 wide.
  disc(cr, cx, cy, r - 0.3);
  setVerticalGradient(cr, cy + r, cy - r, hex(0xDDF4FF), hex(0x6FB3E0));
  cairo_fill(cr);
  line(cr, cx - r, cy, cx + r, cy);
  line(cr, cx, cy - r, cx, cy + r);
  stroke(cr, frame, 0.9);
}

void door(cairo_t* cr, double cx, double w, double h, const Rgba& color, bool arched, bool glass) {
  const double x = cx - w / 2;
  cairo_rectangle(cr, x - 2.5, -1.2, w + 5, 1.6);
  inked(cr, hex(0xA8A096), 0.3);
  // The foot stays at 0.3 whatever the inset, so the wider frame doesn't sink into the doorstep.
  // Arched versions share one centre and change only the radius, which keeps the frame even around
  // the curve.
  const auto shape = [&](double inset) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + inset, 0.3);
    cairo_line_to(cr, x + w - inset, 0.3);
    if (arched) {
      cairo_line_to(cr, x + w - inset, h - w / 2);
      cairo_arc(cr, cx, h - w / 2, w / 2 - inset, 0, M_PI);
    } else {
      cairo_line_to(cr, x + w - inset, h - inset);
      cairo_line_to(cr, x + inset, h - inset);
    }
    cairo_close_path(cr);
  };
  shape(-1.4);
  inked(cr, darker(color, 0.35), 0.4);
  shape(0.2);
  setVerticalGradient(cr, h, 0, lighter(color, 0.1), darker(color, 0.12));
  cairo_fill(cr);
  // Two joints at the thirds; the 0.5 margin keeps rounding from adding a third on the right edge.
  for (double px = x + w / 3; px < x + w - 0.5; px += w / 3) line(cr, px, 0.5, px, h - 1);
  stroke(cr, darker(color, 0.4).withAlpha(0.7), 0.5);
  if (glass) {
    cairo_rectangle(cr, x + w * 0.22, h * 0.55, w * 0.56, h * 0.3);
    setVerticalGradient(cr, h * 0.85, h * 0.55, hex(0xDDF4FF), hex(0x6FB3E0));
    // Keeps the path so the next stroke can outline the same pane.
    cairo_fill_preserve(cr);
    stroke(cr, darker(color, 0.35), 0.6);
  }
  disc(cr, x + w * 0.78, h * 0.45, 0.9);
  fill(cr, hex(0xF4C542));
}

void barnDoor(cairo_t* cr, double cx, double w, double h, const Rgba& color, const Rgba& trim) {
  const double x = cx - w / 2;
  cairo_rectangle(cr, x - 1.5, 0, w + 3, h + 1.5);
  inked(cr, trim, 0.4);
  cairo_rectangle(cr, x + 1, 0, w - 2, h - 1);
  fill(cr, darker(color, 0.1));
  for (double px = x + 1 + 5; px < x + w - 1; px += 5) line(cr, px, 0, px, h - 1);
  stroke(cr, darker(color, 0.45).withAlpha(0.7), 0.5);
  // Both leaves, border and crossed braces included, go into one path and are stroked together.
  for (int half = 0; half < 2; ++half) {
    const double a = x + 1 + half * (w - 2) / 2, b = a + (w - 2) / 2;
    cairo_rectangle(cr, a, 0, b - a, h - 1);
    line(cr, a, 0, b, h - 1);
    line(cr, a, h - 1, b, 0);
  }
  stroke(cr, trim, 1.5);
}

// Placed by its centre and symmetrical, so it looks the same whether y runs up, as on a wall, or
// down, as on the page.
void signBoard(cairo_t* cr, double cx, double cy, double w, double h, const Rgba& color, const Rgba& mark) {
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, 1.8);
  inked(cr, color, 0.45);
  roundedRect(cr, cx - w / 2 + 1.2, cy - h / 2 + 1.2, w - 2.4, h - 2.4, 1.2);
  stroke(cr, lighter(color, 0.35), 0.5);
  disc(cr, cx, cy, h * 0.28);
  fill(cr, mark);
}

// Unlike the wall fittings above, this draws in page space through Canvas::P, as the cloth leaves
// the wall: it starts at depth z and comes forward by out.
void awning(Canvas& c, double x0, double x1, double z, double y, double out, const Rgba& a, const Rgba& b) {
  cairo_t* cr = c.cr();
  // Stripes are about 7 wide, with at least 3: a width of 40 gives 5 of 8, and 15 gives 3 of 5.
  const int n = std::max(3, int((x1 - x0) / 7));
  const double sw = (x1 - x0) / n, drop = out * 0.7;
  const auto edge = [&](double x) { return Canvas::P(x, y - drop, z - out); };
  const auto back = [&](double x) { return Canvas::P(x, y, z); };
  cairo_new_path(cr);
  polygon(cr, {back(x0), back(x1), edge(x1), edge(x0)});
  for (int i = 0; i < n; ++i) {
    const Pt m = edge(x0 + (i + 0.5) * sw);
    ellipse(cr, m.x, m.y, sw / 2, 2.2);
  }
  // The whole silhouette is inked first at double width. The stripes then cover the inner half,
  // leaving an outline around the outside only.
  stroke(cr, kInk, kOutline * 2);
  for (int i = 0; i < n; ++i) {
    const double xa = x0 + i * sw, xb = xa + sw;
    const Rgba col = i % 2 ? b : a;
    polygon(cr, {back(xa), back(xb), edge(xb), edge(xa)});
    fill(cr, col);
    const Pt m = edge(xa + sw / 2);
    cairo_new_sub_path(cr);
    // The scale turns the unit arc into a half ellipse. Points already added keep their place, so
    // restoring the matrix before closing and filling is fine.
    cairo_save(cr);
    cairo_translate(cr, m.x, m.y);
    cairo_scale(cr, sw / 2, 2.2);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    fill(cr, darker(col, 0.12));
  }
  const Pt p0 = back(x0), p1 = back(x1);
  // Laid over the finished stripes, darkest at the wall and fading out at the front edge.
  setVerticalGradient(cr, p0.y, edge(x0).y, hex(0x000000, 0.18), hex(0x000000, 0));
  polygon(cr, {p0, p1, edge(x1), edge(x0)});
  cairo_fill(cr);
}

void windowRow(cairo_t* cr, double w, double y, double ww, double wh, int n, const WindowStyle& s, double margin) {
  // Splits the width between the margins into n equal slots and centres a window in each: w 60,
  // margin 6 and n 3 give 14, 30 and 46. With n 0 nothing is drawn.
  for (int i = 0; i < n; ++i) window(cr, margin + (w - 2 * margin) * (i + 0.5) / n, y, ww, wh, s);
}

}  // namespace artgen::farm

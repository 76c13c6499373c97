// Fences and the small things lying about: crates, barrels, sacks, carts, lamps, animals.
#include "farm_build.hpp"
#include "farm_scene.hpp"

#include <cmath>

namespace artgen::farm {

namespace {

const auto P = Canvas::P;

// Only adds a separate segment to the path; nothing shows until the caller strokes it, mostly
// through bar.
void lineTo3(cairo_t* cr, double x0, double y0, double z0, double x1, double y1, double z1) {
  const Pt a = P(x0, y0, z0), b = P(x1, y1, z1);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
}

// A bar with an outline: the rails of fences and the legs of things.
void bar(cairo_t* cr, const Rgba& c, double w) {
  // Stroking uses up the path, so a copy is kept for the second pass. Ink goes down first, 0.55
  // wider on each side, and the colour covers its middle: a bar of 1.5 sits on an ink line of 2.6.
  // The caller must have built the path beforehand, and the copy is freed here.
  cairo_path_t* path = cairo_copy_path(cr);
  stroke(cr, kInk, w + 2 * 0.55);
  cairo_append_path(cr, path);
  stroke(cr, c, w);
  cairo_path_destroy(path);
}

// A closed box without a roof: the walls first, then a lighter lid at y0 + h. A y0 above zero
// lifts it off the ground, as the cart does.
void box(Canvas& c, double x0, double x1, double z0, double z1, double y0, double h, const Rgba& col,
         const WallDetail& front = nullptr) {
  Block b;
  b.x0 = x0, b.x1 = x1, b.z0 = z0, b.z1 = z1, b.y0 = y0, b.h = h;
  b.wall = Wall::Boards, b.color = col, b.footing = false, b.front = front;
  walls(c, b);
  const double t = y0 + h;
  std::vector<Face> top = {{{P(x0, t, z0), P(x1, t, z0), P(x1, t, z1), P(x0, t, z1)}, {}, lighter(col, 0.15), nullptr}};
  drawSolid(c.cr(), top);
}

}  // namespace

void fence(Canvas& c, double x0, double z0, double x1, double z1, Fence kind) {
  cairo_t* cr = c.cr();
  const double len = std::hypot(x1 - x0, z1 - z0);
  // A fence without length draws nothing, not even one post.
  if (len <= 0) return;
  // Maps 0 to 1 along the fence to a ground point, so that the kinds below can space their parts
  // without caring about direction.
  const auto at = [&](double t) { return std::pair<double, double>{x0 + (x1 - x0) * t, z0 + (z1 - z0) * t}; };
  switch (kind) {
    case Fence::Picket:
    case Fence::Rail:
    case Fence::Iron: {
      const bool picket = kind == Fence::Picket, iron = kind == Fence::Iron;
      const Rgba col = picket ? hex(0xFFFBF0) : iron ? hex(0x3A3A48) : hex(0xB07A48);
      const double h = picket ? 9 : 8;
      // The rails go first so that the posts or pickets stand in front of them.
      for (double y : {h * 0.35, h * 0.75}) {
        lineTo3(cr, x0, y, z0, x1, y, z1);
        bar(cr, picket ? darker(col, 0.12) : col, iron ? 0.7 : 1.5);
      }
      const double step = picket ? 3.6 : iron ? 4 : 12;
      // Rounds to whole gaps and stretches them to fit, so both ends get a post. A rail fence of
      // 50 has round(4.17) = 4 gaps of 12.5 and therefore 5 posts.
      const int n = std::max(1, int(std::round(len / step)));
      for (int i = 0; i <= n; ++i) {
        const auto [x, z] = at(double(i) / n);
        const Pt g = P(x, 0, z);
        if (picket) {
          cairo_move_to(cr, g.x - 1.1, g.y);
          cairo_line_to(cr, g.x - 1.1, g.y - h + 1.2);
          cairo_line_to(cr, g.x, g.y - h);
          cairo_line_to(cr, g.x + 1.1, g.y - h + 1.2);
          cairo_line_to(cr, g.x + 1.1, g.y);
          cairo_close_path(cr);
          inked(cr, col, 0.5);
        } else if (iron) {
          cairo_move_to(cr, g.x, g.y);
          cairo_line_to(cr, g.x, g.y - h);
          stroke(cr, col, 0.8);
          disc(cr, g.x, g.y - h - 0.6, 0.9);
          fill(cr, hex(0xE8C050));
        } else {
          cairo_rectangle(cr, g.x - 1.4, g.y - h - 1, 2.8, h + 1);
          inked(cr, darker(col, 0.1), 0.55);
        }
      }
      break;
    }
    case Fence::Stone: {
      Rng rng(uint32_t(x0 * 7 + z0 * 13 + x1));
      const int n = std::max(2, int(len / 5));
      for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i <= n; ++i) {
          // Shifts the upper course by half a stone, and the extra 0.5 in the divisor keeps both
          // courses within the fence. With n = 10 the lower one runs from 0 to 0.95 and the upper
          // one from 0.05 to 1.
          const auto [x, z] = at((i + layer * 0.5) / (n + 0.5));
          const Pt g = P(x, 0, z);
          // The courses are 3.2 apart but the stones 3.6 high, so the upper ones overlap the lower
          // by 0.4 and leave no gap.
          roundedRect(cr, g.x - 3, g.y - 3.6 - layer * 3.2, 6, 3.6, 1.4);
          inked(cr, rng.next() > 0.5 ? hex(0xC4BDB0) : hex(0xB2AA9C), 0.5);
        }
      break;
    }
    case Fence::Hedge: {
      const int n = std::max(2, int(len / 4.5));
      // All bushes are gathered into one path before anything is painted, so the hedge gets a
      // single outline instead of one around every bush. This needs disc to add to the path
      // without clearing it.
      cairo_new_path(cr);
      for (int i = 0; i <= n; ++i) {
        const auto [x, z] = at(double(i) / n);
        const Pt g = P(x, 0, z);
        disc(cr, g.x, g.y - 5, 4.2);
        cairo_rectangle(cr, g.x - 4.2, g.y - 5, 8.4, 5);
      }
      // The outline is stroked at double width and the fill then covers its inner half along with
      // the lines between the bushes. Filling first would leave those lines visible.
      cairo_path_t* path = cairo_copy_path(cr);
      stroke(cr, kInk, kOutline * 2);
      cairo_append_path(cr, path);
      fill(cr, hex(0x4E9E3E));
      for (int i = 0; i <= n; ++i) {
        const auto [x, z] = at(double(i) / n);
        const Pt g = P(x, 0, z);
        cairo_new_path(cr);
        // This range of angles is the upper side of the circle, as y grows downwards on the
        // screen, so the light falls from above.
        cairo_arc(cr, g.x - 0.8, g.y - 5.6, 2.4, M_PI * 1.05, M_PI * 1.75);
        stroke(cr, hex(0x7CC65A), 0.9);
      }
      cairo_path_destroy(path);
      break;
    }
  }
}

// Leaves the z0 side open. The back goes first and the sides run from back to front, so that
// nearer pickets cover farther ones. Call it before drawing whatever stands inside.
void fenceBack(Canvas& c, double x0, double x1, double z0, double z1, Fence kind) {
  fence(c, x0, z1, x1, z1, kind);
  fence(c, x0, z1, x0, z0, kind);
  fence(c, x1, z1, x1, z0, kind);
}

void crate(Canvas& c, double x, double z, double s, const Rgba& wood) {
  // The wood colour is captured by value for the painter. The frame and its one diagonal brace
  // share a path and a single stroke.
  box(c, x - s / 2, x + s / 2, z - s / 2, z + s / 2, 0, s * 0.85, wood, [wood](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0.8, 0.8, w - 1.6, h - 1.6);
    cairo_move_to(cr, 0.8, 0.8);
    cairo_line_to(cr, w - 0.8, h - 0.8);
    stroke(cr, darker(wood, 0.35), 1.0);
  });
}

void barrel(Canvas& c, double x, double z, double s) {
  Round r;
  r.cx = x, r.cz = z, r.r = s * 0.42, r.h = s, r.wall = Wall::Boards, r.color = hex(0xB7773E);
  r.detail = [](cairo_t* cr, double rr, double h) {
    for (double y : {h * 0.2, h * 0.8}) {
      cairo_move_to(cr, -rr, y);
      // The hoops bow to suggest roundness. A curve with both control points 0.25 rr off its ends
      // strays three quarters of that at the middle: about 0.8 for s = 10, where rr is 4.2.
      cairo_curve_to(cr, -rr * 0.5, y - rr * 0.25, rr * 0.5, y - rr * 0.25, rr, y);
      stroke(cr, hex(0x5A5A62), 1.2);
    }
  };
  tower(c, r);
  const Pt t = P(x, s, z);
  // The lid is a circle flattened by kKZ, the factor for depth on the screen, and goes on after
  // the tower so that it closes its top.
  ellipse(c.cr(), t.x, t.y, r.r, r.r * kKZ);
  inked(c.cr(), hex(0xD09050), 0.5);
}

void sack(Canvas& c, double x, double z, double s, const Rgba& cloth) {
  cairo_t* cr = c.cr();
  const Pt g = P(x, 0, z);
  c.blobShadow(x, z, s * 0.5, s);
  // One outline from the left foot over the neck to the right foot. The neck narrows to 0.12 s on
  // each side at 0.86 s and the mouth widens again to 0.22 s, which makes the sack look tied where
  // the string is drawn.
  cairo_move_to(cr, g.x - s * 0.5, g.y);
  cairo_curve_to(cr, g.x - s * 0.62, g.y - s * 0.5, g.x - s * 0.3, g.y - s * 0.8, g.x - s * 0.12, g.y - s * 0.86);
  cairo_line_to(cr, g.x - s * 0.22, g.y - s * 1.02);
  cairo_line_to(cr, g.x + s * 0.22, g.y - s * 1.02);
  cairo_line_to(cr, g.x + s * 0.12, g.y - s * 0.86);
  cairo_curve_to(cr, g.x + s * 0.3, g.y - s * 0.8, g.x + s * 0.62, g.y - s * 0.5, g.x + s * 0.5, g.y);
  cairo_close_path(cr);
  inked(c.cr(), cloth, 0.6);
  cairo_move_to(cr, g.x - s * 0.14, g.y - s * 0.86);
  cairo_line_to(cr, g.x + s * 0.14, g.y - s * 0.86);
  stroke(cr, hex(0x8A5A2A), 1.0);
  ellipse(cr, g.x + s * 0.2, g.y - s * 0.35, s * 0.2, s * 0.3);
  fill(cr, darker(cloth, 0.2).withAlpha(0.5));
}

void hayBale(Canvas& c, double x, double z, double s) {
  const Rgba hay = hex(0xEBC55A);
  box(c, x - s * 0.7, x + s * 0.7, z - s * 0.4, z + s * 0.4, 0, s * 0.7, hay, [hay](cairo_t* cr, double w, double h) {
    // The straw is stroked before the two bands so that these lie on top. For s = 10 the front is
    // 7 high and gets four lines, at 1.4, 3, 4.6 and 6.2.
    for (double y = 1.4; y < h; y += 1.6) {
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, w, y + 0.4);
    }
    stroke(cr, darker(hay, 0.25).withAlpha(0.6), 0.4);
    for (double x : {w * 0.28, w * 0.72}) {
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x, h);
    }
    stroke(cr, hex(0xA0522D), 0.8);
  });
}

void bucket(Canvas& c, double x, double z, double s) {
  Round r;
  r.cx = x, r.cz = z, r.r = s * 0.4, r.h = s * 0.8, r.wall = Wall::Metal, r.color = hex(0xA8B4C0);
  tower(c, r);
  // The surface sits at r.h, which is 0.8 s here, not at s as on the barrel.
  const Pt t = P(x, r.h, z);
  ellipse(c.cr(), t.x, t.y, r.r, r.r * kKZ);
  inked(c.cr(), hex(0x5A8AC0), 0.4);
  // Starts afresh so that the arc is not joined to an earlier point. From pi to two pi it follows
  // the upper half on the screen, the far side of the rim.
  cairo_new_path(c.cr());
  cairo_arc(c.cr(), t.x, t.y, r.r, M_PI, 2 * M_PI);
  stroke(c.cr(), hex(0x5A5A62), 0.6);
}

void rock(Canvas& c, double x, double z, double s, uint32_t seed) {
  cairo_t* cr = c.cr();
  Rng rng(seed);
  const Pt g = P(x, 0, z);
  c.blobShadow(x, z, s * 0.7, s * 0.5);
  cairo_move_to(cr, g.x - s * 0.8, g.y);
  // The seed changes only this left shoulder, between 0.5 and 0.8 of s; the rest of the rock keeps
  // its shape at any seed.
  cairo_curve_to(cr, g.x - s * 0.9, g.y - s * rng.range(0.5, 0.8), g.x - s * 0.2, g.y - s * 0.9, g.x + s * 0.2,
                 g.y - s * 0.8);
  cairo_curve_to(cr, g.x + s * 0.7, g.y - s * 0.7, g.x + s * 0.9, g.y - s * 0.3, g.x + s * 0.8, g.y);
  cairo_close_path(cr);
  inked(cr, hex(0xB4AEA4), 0.7);
  ellipse(cr, g.x - s * 0.25, g.y - s * 0.55, s * 0.3, s * 0.12);
  fill(cr, hex(0xFFFFFF, 0.35));
}

void lampPost(Canvas& c, double x, double z, double h) {
  cairo_t* cr = c.cr();
  const Pt g = P(x, 0, z);
  c.blobShadow(x, z, 2.5, h);
  // The line is left unpainted on the path because bar strokes whatever path it finds.
  cairo_move_to(cr, g.x, g.y);
  cairo_line_to(cr, g.x, g.y - h);
  bar(cr, hex(0x3E3E4A), 1.4);
  // h is the height of the post alone. The lamp and its cap add 8.5, so a post of 20 reaches 28.5.
  roundedRect(cr, g.x - 2.6, g.y - h - 6, 5.2, 6, 1);
  inked(cr, hex(0xFFE27A), 0.6);
  cairo_move_to(cr, g.x - 3.4, g.y - h - 6);
  cairo_line_to(cr, g.x, g.y - h - 8.5);
  cairo_line_to(cr, g.x + 3.4, g.y - h - 6);
  cairo_close_path(cr);
  inked(cr, hex(0x3E3E4A), 0.5);
}

void bench(Canvas& c, double x, double z, double w) {
  cairo_t* cr = c.cr();
  c.groundShadow(x - w / 2, x + w / 2, z - 2, z + 3, 4);
  const Rgba wood = hex(0xC07A40);
  for (double lx : {x - w / 2 + 1.5, x + w / 2 - 1.5}) {
    lineTo3(cr, lx, 0, z, lx, 4, z);
    bar(cr, hex(0x4A4A52), 0.8);
  }
  // The backrest stands at the rear edge of the seat, so it is drawn before the seat, which comes
  // nearer to the viewer.
  for (double y : {8.0, 10.5}) {
    lineTo3(cr, x - w / 2, y, z + 2.5, x + w / 2, y, z + 2.5);
    bar(cr, wood, 1.8);
  }
  polygon(cr, {P(x - w / 2, 4, z - 1.5), P(x + w / 2, 4, z - 1.5), P(x + w / 2, 4, z + 2.5), P(x - w / 2, 4, z + 2.5)});
  inked(cr, wood, 0.6);
}

void cart(Canvas& c, double x, double z, double s, const Rgba& load) {
  cairo_t* cr = c.cr();
  const Rgba wood = hex(0xB8773E);
  box(c, x - s * 0.6, x + s * 0.6, z - s * 0.3, z + s * 0.3, s * 0.35, s * 0.4, wood);
  // 0.75 s is the top of the box, its base at 0.35 s plus its height of 0.4 s; change them
  // together or the load will float or sink.
  const Pt top = P(x, s * 0.75, z);
  ellipse(cr, top.x, top.y, s * 0.55, s * 0.22);
  inked(cr, load, 0.6);
  for (int i = 0; i < 4; ++i) {
    // Four heaps centred on the cart, at -0.375, -0.125, 0.125 and 0.375 of s, with the odd ones
    // 0.08 s higher.
    disc(cr, top.x + (i - 1.5) * s * 0.25, top.y - s * 0.08 * (i % 2), s * 0.14);
    inked(cr, lighter(load, 0.12), 0.45);
  }
  lineTo3(cr, x - s * 0.6, s * 0.45, z - s * 0.3, x - s * 1.1, s * 0.25, z - s * 0.3);
  bar(cr, wood, 1.2);
  for (double wx : {x - s * 0.25, x + s * 0.3}) {
    // The wheels lie just in front of the box, at 0.32 s against 0.3 s, and so are drawn last.
    // Their centre height equals their radius, which makes them touch the ground.
    const Pt w = P(wx, s * 0.3, z - s * 0.32);
    disc(cr, w.x, w.y, s * 0.3);
    inked(cr, hex(0x8A5A2A), 0.6);
    disc(cr, w.x, w.y, s * 0.1);
    fill(cr, hex(0x5A3A1A));
  }
}

void flowerPot(Canvas& c, double x, double z, double s, const Rgba& bloom) {
  cairo_t* cr = c.cr();
  const Pt g = P(x, 0, z);
  c.blobShadow(x, z, s * 0.4, s);
  cairo_move_to(cr, g.x - s * 0.35, g.y - s * 0.6);
  cairo_line_to(cr, g.x + s * 0.35, g.y - s * 0.6);
  cairo_line_to(cr, g.x + s * 0.25, g.y);
  cairo_line_to(cr, g.x - s * 0.25, g.y);
  cairo_close_path(cr);
  inked(cr, hex(0xD46A3A), 0.5);
  for (int i = 0; i < 5; ++i) {
    // Spreads five discs from -0.32 s to 0.32 s. The odd ones are raised and take the bloom
    // colour; the others are leaves.
    disc(cr, g.x + (i - 2) * s * 0.16, g.y - s * 0.75 - (i % 2) * s * 0.15, s * 0.16);
    inked(cr, i % 2 ? bloom : hex(0x5CB03C), 0.4);
  }
}

void logPile(Canvas& c, double x, double z, double s) {
  cairo_t* cr = c.cr();
  c.groundShadow(x - s, x + s, z - s * 0.3, z + s * 0.3, s);
  const int rowsN = 3;
  for (int r = 0; r < rowsN; ++r)
    for (int i = 0; i < rowsN - r; ++i) {
      // Row r holds 3 - r logs, centred over the row below. Dividing by 2.0 matters: the middle
      // row gets offsets -0.5 and 0.5, where whole-number division would give 0 and 1 and push it
      // aside. Rows rise by 0.52 s, less than a log's 0.6 s, so they nest.
      const Pt p = P(x + (i - (rowsN - r - 1) / 2.0) * s * 0.62, s * 0.3 + r * s * 0.52, z - s * 0.3);
      disc(cr, p.x, p.y, s * 0.3);
      inked(cr, hex(0xE2B07A), 0.5);
      disc(cr, p.x, p.y, s * 0.15);
      stroke(cr, hex(0xA8703E), 0.5);
    }
}

void milkCan(Canvas& c, double x, double z, double s) {
  Round r;
  r.cx = x, r.cz = z, r.r = s * 0.3, r.h = s * 0.7, r.wall = Wall::Plaster, r.color = hex(0xD4DCE4);
  tower(c, r);
  const Pt t = P(x, r.h, z);
  // The shoulder starts at the full width of the body and narrows to 0.45 of it. The cap is drawn
  // afterwards and reaches down to 0.17 s, just over the shoulder's upper edge at 0.18 s.
  cairo_move_to(c.cr(), t.x - r.r, t.y);
  cairo_line_to(c.cr(), t.x - r.r * 0.45, t.y - s * 0.18);
  cairo_line_to(c.cr(), t.x + r.r * 0.45, t.y - s * 0.18);
  cairo_line_to(c.cr(), t.x + r.r, t.y);
  cairo_close_path(c.cr());
  inked(c.cr(), hex(0xC4CCD6), 0.5);
  roundedRect(c.cr(), t.x - r.r * 0.55, t.y - s * 0.27, r.r * 1.1, s * 0.1, 0.6);
  inked(c.cr(), hex(0x9AA4B0), 0.4);
}

// Draws the pole and its knob only; a flag is up to the caller.
void flagPole(Canvas& c, double x, double z, double h) {
  cairo_t* cr = c.cr();
  const Pt g = P(x, 0, z);
  c.blobShadow(x, z, 2, h * 0.5);
  cairo_move_to(cr, g.x, g.y);
  cairo_line_to(cr, g.x, g.y - h);
  bar(cr, hex(0xD8D8DE), 1.1);
  // The knob's centre is 1 above the pole's end and its radius 1.4, so the two overlap and no gap
  // shows.
  disc(cr, g.x, g.y - h - 1, 1.4);
  inked(cr, hex(0xF4C542), 0.45);
}

}  // namespace artgen::farm

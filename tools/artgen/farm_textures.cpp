// The textures of walls and roofs, painted in a face's own frame (y up).
#include "farm_build.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace artgen::farm {

namespace {

// Spends one draw from the generator on a single call, so adding or removing a call shifts the
// shades of whatever is drawn after it. The sign of the draw picks lighter or darker, which keeps
// the amount passed on from being negative.
Rgba vary(Rng& rng, const Rgba& c, double amount) {
  const double v = rng.range(-amount, amount);
  return v > 0 ? lighter(c, v) : darker(c, -v);
}

// Only adds a segment to the current path. Callers gather a whole set of joints this way and
// stroke them together in one colour and width.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// One fill per shade of a colour for many small pieces: `each` adds the path of every piece whose
// shade is the one asked for, laying the pieces out the same way every time it is called.
void shaded(cairo_t* cr, const Rgba& c, double amount, const std::function<void(int)>& each) {
  // The order matches what shadeOf returns: 0 darker, 1 the plain colour, 2 lighter. A piece whose
  // index falls outside 0 to 2 would not be filled in any pass.
  const Rgba shades[3] = {darker(c, amount), c, lighter(c, amount)};
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(cr);
    each(k);
    fill(cr, shades[k]);
  }
}

// Picks a shade from the piece's position alone, with no generator state, so repeated passes over
// one layout agree. The multipliers are odd, so the lowest bit of the hash just follows the parity
// of the inputs and would show as a checkerboard; the shift drops it. For example, i 1, row 0,
// seed 0 gives 73856093, shifted to 577000, and 577000 % 3 is shade 1.
int shadeOf(int i, int row, uint32_t seed) {
  const uint32_t h = (uint32_t(i) * 73856093u) ^ (uint32_t(row) * 19349663u) ^ (seed * 83492791u);
  return int((h >> 7) % 3);
}

// Paints bands from the bottom up, one unit past both sides. The last band may rise above h: with
// h 20 and step 5.5 the bands start at 0, 5.5, 11 and 16.5, and the last one ends at 22. Nothing
// here clips that overhang.
void rows(cairo_t* cr, Rng& rng, const Rgba& c, double w, double h, double step, double amount) {
  for (double y = 0; y < h; y += step) {
    cairo_rectangle(cr, -1, y, w + 2, step);
    fill(cr, vary(rng, c, amount));
  }
}

}  // namespace

// The generator starts from the seed alone, so a wall repainted with the same arguments comes out
// the same. Materials that draw from it depend on the order of those draws. Paint spills a little
// outside the w by h face, because no clip is set here.
void paintWall(cairo_t* cr, Wall wall, const Rgba& color, double w, double h, uint32_t seed) {
  Rng rng(seed * 2654435761u + 7);
  switch (wall) {
    case Wall::Planks: {
      const double step = 5.5;
      rows(cr, rng, color, w, h, step, 0.05);
      for (double y = 0; y < h; y += step) line(cr, -1, y, w + 1, y);
      stroke(cr, darker(color, 0.4).withAlpha(0.7), 0.55);
      // With y up, 0.7 below the next joint is the upper edge of a plank, so the light line sits
      // just under the dark one.
      for (double y = step - 0.7; y < h; y += step) line(cr, -1, y, w + 1, y);
      stroke(cr, lighter(color, 0.25).withAlpha(0.6), 0.4);
      break;
    }
    case Wall::Boards: {
      const double step = 6.5;
      for (double x = 0; x < w; x += step) {
        cairo_rectangle(cr, x, -1, step, h + 2);
        fill(cr, vary(rng, color, 0.06));
      }
      // Starts one step in, so no seam falls on the left edge, while the highlights below start at
      // 0.8, just inside the first board.
      for (double x = step; x < w; x += step) line(cr, x, -1, x, h + 1);
      stroke(cr, darker(color, 0.45).withAlpha(0.75), 0.6);
      for (double x = 0.8; x < w; x += step) line(cr, x, -1, x, h + 1);
      stroke(cr, lighter(color, 0.2).withAlpha(0.5), 0.4);
      break;
    }
    case Wall::Brick: {
      // The pale mortar goes down first over the whole face and shows through the gaps between the
      // bricks.
      cairo_rectangle(cr, -1, -1, w + 2, h + 2);
      fill(cr, lighter(color, 0.35));
      // These are cell sizes, mortar included. The 0.4 inset on all sides leaves bricks of 8.2 by
      // 3.4 with joints 0.8 wide.
      const double bh = 4.2, bw = 9;
      shaded(cr, color, 0.08, [&](int shade) {
        int row = 0;
        for (double y = 0; y < h; y += bh, ++row) {
          int i = 0;
          // Odd rows start half a brick to the left, at -4.5, for the running bond. The index
          // restarts at 0 in each row, so the row has to go into the hash as well.
          for (double x = (row % 2) ? -bw / 2 : 0; x < w; x += bw, ++i)
            if (shadeOf(i, row, seed) == shade) cairo_rectangle(cr, x + 0.4, y + 0.4, bw - 0.8, bh - 0.8);
        }
      });
      break;
    }
    case Wall::Stone: {
      cairo_rectangle(cr, -1, -1, w + 2, h + 2);
      fill(cr, darker(color, 0.25));
      // Courses of stones of random sizes, laid out again for each shade and for the highlights.
      const auto stones = [&](const std::function<void(double, double, double, double, int)>& piece) {
        // A fresh generator per call makes the layout repeat exactly for the three shade passes
        // and the highlight pass. Drawing from the outer rng instead would move the stones between
        // passes, leaving overlaps and holes.
        Rng lay(seed * 2654435761u + 11);
        int row = 0;
        for (double y = 0; y < h; ++row) {
          const double rh = lay.range(5.5, 8);
          int i = 0;
          // The first stone starts up to 6 units left of the face, so the vertical joints of
          // neighbouring courses don't line up at the edge.
          for (double x = -lay.range(0, 6); x < w; ++i) {
            const double sw = lay.range(7, 14);
            piece(x, y, sw, rh, shadeOf(i, row, seed));
            x += sw;
          }
          y += rh;
        }
      };
      shaded(cr, color, 0.09, [&](int shade) {
        stones([&](double x, double y, double sw, double rh, int k) {
          // The callback gets the full cell and trims half a unit from each side, which lets the
          // dark base show as mortar. Stones of other shades are skipped here and picked up in
          // their own pass.
          if (k == shade) roundedRect(cr, x + 0.5, y + 0.5, sw - 1, rh - 1, 1.8);
        });
      });
      cairo_new_path(cr);
      stones([&](double x, double y, double sw, double rh, int) {
        line(cr, x + 1.5, y + rh - 1.0, x + sw - 1.5, y + rh - 1.0);
      });
      stroke(cr, lighter(color, 0.35).withAlpha(0.6), 0.5);
      break;
    }
    case Wall::Logs: {
      const double step = 6;
      for (double y = 0; y < h; y += step) {
        const Rgba c = vary(rng, color, 0.05);
        // Light at the top of the log and dark at its underside, which makes the flat band look
        // round.
        setVerticalGradient(cr, y + step, y, lighter(c, 0.18), darker(c, 0.2));
        cairo_rectangle(cr, -1, y, w + 2, step);
        cairo_fill(cr);
        line(cr, -1, y, w + 1, y);
        stroke(cr, darker(color, 0.55), 0.7);
        // One knot per full 30 units: a wall 65 wide gets 2 on each log. Walls under 30 get none,
        // so the range from 2 to w - 2 is not asked for on a face too narrow to hold it.
        for (int k = 0; k < int(w / 30); ++k) {
          ellipse(cr, rng.range(2, w - 2), y + step / 2, 1.2, 0.8);
          fill(cr, darker(color, 0.35).withAlpha(0.7));
        }
      }
      break;
    }
    case Wall::Plaster:
    case Wall::Timber: {
      cairo_rectangle(cr, -1, -1, w + 2, h + 2);
      fill(cr, color);
      // The number of faint blotches follows the area: 60 by 30 gives 1800 / 180, or 10.
      for (int k = 0; k < int(w * h / 180); ++k) {
        ellipse(cr, rng.range(0, w), rng.range(0, h), rng.range(1.5, 4), rng.range(1, 2.5));
        fill(cr, darker(color, 0.3).withAlpha(0.07));
      }
      if (wall == Wall::Timber) {
        const Rgba beam = hex(0x6E4428);
        // Bays are stretched to fill the width: w 50 rounds 2.5 up to 3 bays of about 16.7. The
        // lower limit of 1 keeps the division below valid on walls narrower than 10.
        const int bays = std::max(1, int(std::round(w / 20)));
        const double bw = w / bays;
        line(cr, -1, 5.5, w + 1, 5.5);
        line(cr, -1, h - 1.2, w + 1, h - 1.2);
        line(cr, -1, h * 0.55, w + 1, h * 0.55);
        for (int i = 0; i <= bays; ++i) line(cr, i * bw, 0, i * bw, h);
        // Braces rise to the right in even bays and fall in odd ones, so neighbours meet at a
        // shared post and form a zigzag above the middle rail.
        for (int i = 0; i < bays; ++i)
          if (i % 2 == 0)
            line(cr, i * bw, h * 0.55, (i + 1) * bw, h - 1.2);
          else
            line(cr, i * bw, h - 1.2, (i + 1) * bw, h * 0.55);
        stroke(cr, beam, 2.2);
      }
      break;
    }
    case Wall::Glass: {
      cairo_rectangle(cr, -1, -1, w + 2, h + 2);
      setVerticalGradient(cr, h, 0, hex(0xE4F8FF), hex(0x8ED0EA));
      cairo_fill(cr);
      // The added 1 gives even a narrow pane one streak.
      for (int k = 0; k < int(w / 16) + 1; ++k) {
        const double x = rng.range(0, w);
        cairo_move_to(cr, x, 2);
        cairo_line_to(cr, x + 6, h - 2);
        cairo_line_to(cr, x + 9, h - 2);
        cairo_line_to(cr, x + 3, 2);
        cairo_close_path(cr);
        fill(cr, hex(0xFFFFFF, 0.35));
      }
      // The spacing is adjusted so that bars land on both edges: w 40 gives 4 panes of 10, with
      // bars at 0, 10, 20, 30 and 40. The extra 0.1 keeps the last bar when repeated addition ends
      // slightly above w.
      for (double x = 0; x <= w + 0.1; x += w / std::max(1.0, std::round(w / 9))) {
        cairo_move_to(cr, x, -1);
        cairo_line_to(cr, x, h + 1);
      }
      for (double y = 0; y < h; y += 10) {
        cairo_move_to(cr, -1, y);
        cairo_line_to(cr, w + 1, y);
      }
      stroke(cr, hex(0xFFFFFF), 1.1);
      break;
    }
    case Wall::Metal: {
      const double step = 3.6;
      cairo_rectangle(cr, -1, -1, w + 2, h + 2);
      fill(cr, color);
      for (double x = 0; x < w; x += step) line(cr, x, -1, x, h + 1);
      stroke(cr, darker(color, 0.3).withAlpha(0.6), 0.8);
      for (double x = 1.4; x < w; x += step) line(cr, x, -1, x, h + 1);
      stroke(cr, lighter(color, 0.35).withAlpha(0.6), 0.5);
      break;
    }
  }
}

// Here y runs up the slope from the eave at 0 to len at the ridge. Of the materials, only thatch
// draws from rng; the small tiles take their shades from shadeOf.
void paintRoof(cairo_t* cr, RoofMat mat, const Rgba& color, double w, double len, uint32_t seed) {
  Rng rng(seed * 2246822519u + 3);
  switch (mat) {
    case RoofMat::Shingle:
    case RoofMat::Slate:
    case RoofMat::Scallop: {
      const double rh = mat == RoofMat::Slate ? 4.6 : 5.2, tw = mat == RoofMat::Slate ? 8 : 7;
      // Rows from the eave up: each row's tiles overlap the row below, drawn shade by shade.
      const auto tile = [&](double x, double y) {
        if (mat == RoofMat::Scallop) {
          cairo_new_sub_path(cr);
          cairo_move_to(cr, x, y + rh + 2);
          cairo_line_to(cr, x, y + tw / 2);
          cairo_arc_negative(cr, x + tw / 2, y + tw / 2, tw / 2, M_PI, 0);
          cairo_line_to(cr, x + tw, y + rh + 2);
          cairo_close_path(cr);
        } else {
          cairo_rectangle(cr, x + 0.35, y, tw - 0.7, rh + 1.2);
        }
      };
      int row = 0;
      // Runs one row height past len so the ridge is covered. The shade passes sit inside this
      // loop, unlike the brick ones, because tiles reach up into the next row: filling a whole
      // roof shade by shade would let lower tiles cover higher ones.
      for (double y = 0; y < len + rh; y += rh, ++row) {
        const double off = (row % 2) ? tw / 2 : 0;
        shaded(cr, color, 0.07, [&](int shade) {
          int i = 0;
          for (double x = -off; x < w + tw; x += tw, ++i)
            if (shadeOf(i, row, seed) == shade) tile(x, y);
        });
        cairo_new_path(cr);
        // Retraces the same tiles, with the same offset and limit as the fills, so the outlines
        // land on their edges.
        for (double x = -off; x < w + tw; x += tw) tile(x, y);
        stroke(cr, darker(color, 0.45).withAlpha(0.55), 0.5);
        line(cr, -1, y + 0.4, w + 1, y + 0.4);
        stroke(cr, darker(color, 0.5).withAlpha(0.35), 0.9);
      }
      break;
    }
    case RoofMat::Tile: {
      cairo_rectangle(cr, -1, -1, w + 2, len + 2);
      fill(cr, color);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 6.5, 0);
      const Rgba d = darker(color, 0.3), l = lighter(color, 0.25);
      // The first and last stops share the dark colour, so the repeats join without a visible seam
      // every 6.5 units.
      cairo_pattern_add_color_stop_rgba(p, 0, d.r, d.g, d.b, 1);
      cairo_pattern_add_color_stop_rgba(p, 0.45, l.r, l.g, l.b, 1);
      cairo_pattern_add_color_stop_rgba(p, 0.8, color.r, color.g, color.b, 1);
      cairo_pattern_add_color_stop_rgba(p, 1, d.r, d.g, d.b, 1);
      cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
      cairo_set_source(cr, p);
      cairo_rectangle(cr, -1, -1, w + 2, len + 2);
      cairo_fill(cr);
      // The context took its own reference in cairo_set_source, so this gives up only the local
      // one.
      cairo_pattern_destroy(p);
      for (double y = 0; y < len; y += 7.5) {
        line(cr, -1, y + 0.5, w + 1, y + 0.5);
        stroke(cr, darker(color, 0.55).withAlpha(0.5), 1.0);
      }
      break;
    }
    case RoofMat::Thatch: {
      cairo_rectangle(cr, -1, -1, w + 2, len + 2);
      fill(cr, color);
      const Rgba shades[3] = {darker(color, 0.3), lighter(color, 0.25), darker(color, 0.12)};
      for (int s = 0; s < 3; ++s) {
        for (double y = -2; y < len; y += 3.6)
          for (double x = rng.range(0, 2); x < w; x += rng.range(1.6, 3.2)) {
            const double l = rng.range(3, 6);
            line(cr, x, y + l, x + rng.range(-0.6, 0.6), y);
          }
        stroke(cr, shades[s].withAlpha(0.55), 0.5);
      }
      // Painted last, so the dark band from -1 to 2 covers the loose straw ends along the eave.
      cairo_rectangle(cr, -1, -1, w + 2, 3);
      fill(cr, darker(color, 0.25));
      break;
    }
    case RoofMat::Glass: {
      cairo_rectangle(cr, -1, -1, w + 2, len + 2);
      setVerticalGradient(cr, len, 0, hex(0xF0FBFF), hex(0xA6DCF0));
      cairo_fill(cr);
      for (double x = 0; x <= w + 0.1; x += w / std::max(1.0, std::round(w / 9))) {
        cairo_move_to(cr, x, -1);
        cairo_line_to(cr, x, len + 1);
      }
      stroke(cr, hex(0xFFFFFF), 1.1);
      cairo_move_to(cr, w * 0.2, len * 0.2);
      cairo_line_to(cr, w * 0.35, len * 0.8);
      stroke(cr, hex(0xFFFFFF, 0.6), 2.5);
      break;
    }
    case RoofMat::Metal: {
      cairo_rectangle(cr, -1, -1, w + 2, len + 2);
      fill(cr, color);
      for (double x = 0; x < w; x += 6) line(cr, x, -1, x, len + 1);
      stroke(cr, darker(color, 0.35).withAlpha(0.7), 1.0);
      for (double x = 1.6; x < w; x += 6) line(cr, x, -1, x, len + 1);
      stroke(cr, lighter(color, 0.4).withAlpha(0.7), 0.6);
      break;
    }
  }
}

}  // namespace artgen::farm

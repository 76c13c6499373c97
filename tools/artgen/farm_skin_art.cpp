// UI/FarmSkin: the skin ring over a held farm object (radial fill, slot frames, season and step
// icons, the New-Year badges, the notice plate), the press-and-hold help and the farm hub's
// entries (animal-farm pictures, lock, question mark, badge, finger). Farm/Skins: the six season
// dressings laid over a building's art, and the dressed buildings' templates.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "families.hpp"

namespace artgen {

namespace {

using nlohmann::json;
// Drawings that use it give their sizes in UI units and multiply by this, so a 64 unit icon is 128
// pixels wide. The atlas gets the same number, and the two must agree.
constexpr double kUiPx = 2.0;    // pixels per UI unit
// The dressings take only their picture size from this (300 units become 450 pixels); the shapes
// in them are placed in plain pixels.
constexpr double kFarmPx = 1.5;  // pixels per farm unit, as the farm's own atlases
constexpr double kPi = 3.14159265358979;

// The index is the season number everywhere below: in the switches, in kTints and in the skin
// table's eventType. The names become parts of sprite names, so a change of order or spelling has
// to be made in all those places at once.
const char* const kSeasons[] = {"valentine", "spring", "festival", "vacance", "halloween", "christmas"};

// Uses up the current path: the fill keeps it for the outline and the stroke then clears it, so
// the next shape starts clean. The outline is centred on the edge and covers half its width of the
// fill.
void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Only lays the path, from the tip at y + 0.9s round the notch at y - 0.35s; the caller has to
// fill it before starting another shape.
void heart(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y + s * 0.9);
  cairo_curve_to(cr, x - s * 1.3, y, x - s * 0.7, y - s * 1.0, x, y - s * 0.35);
  cairo_curve_to(cr, x + s * 0.7, y - s * 1.0, x + s * 1.3, y, x, y + s * 0.9);
  cairo_close_path(cr);
}

void blossom(cairo_t* cr, double x, double y, double r, const Rgba& petal) {
  for (int i = 0; i < 5; ++i) {
    // Petals sit 72 degrees apart, starting straight up because of the quarter turn taken off. All
    // five go into one path and are painted together, and the yellow centre then covers where they
    // meet.
    const double a = i * 2 * kPi / 5 - kPi / 2;
    circle(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.48);
  }
  fillStroke(cr, petal, petal.mix(hex(0x9A3060), 0.5), r * 0.08);
  circle(cr, x, y, r * 0.25);
  setColor(cr, hex(0xFFE070));
  cairo_fill(cr);
}

void lantern(cairo_t* cr, double x, double y, double s, const Rgba& body) {
  // The stretch is in force only while the circle is laid. Cairo keeps the path through a restore,
  // so the outline is stroked unstretched and has the same width all round. The pumpkin, the
  // barn's meadow and the animal heads do the same.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1.0, 1.25);
  circle(cr, 0, 0, s);
  cairo_restore(cr);
  fillStroke(cr, body, body.mix(hex(0x401000), 0.6), s * 0.12);
  // The ribs' control points lie 1.6 times as far out as their ends, so the outer two bow outwards
  // while the middle one, at 0, stays straight.
  for (double dx : {-0.45, 0.0, 0.45}) {
    cairo_move_to(cr, x + dx * s, y - s * 1.15);
    cairo_curve_to(cr, x + dx * s * 1.6, y, x + dx * s * 1.6, y, x + dx * s, y + s * 1.15);
  }
  setColor(cr, body.mix(hex(0x401000), 0.45));
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
  // The body reaches 1.25s up and down and the caps begin at 1.15s, so they overlap it and leave
  // no gap.
  cairo_rectangle(cr, x - s * 0.45, y - s * 1.45, s * 0.9, s * 0.3);
  cairo_rectangle(cr, x - s * 0.45, y + s * 1.15, s * 0.9, s * 0.3);
  setColor(cr, hex(0xE8B030));
  cairo_fill(cr);
}

void pumpkin(cairo_t* cr, double x, double y, double s, bool face) {
  // The middle lobe comes last so that it lies over the two side ones; each is filled and outlined
  // before the next.
  for (double dx : {-0.45, 0.45, 0.0}) {
    cairo_save(cr);
    cairo_translate(cr, x + dx * s, y);
    cairo_scale(cr, 0.62, 0.82);
    circle(cr, 0, 0, s);
    cairo_restore(cr);
    fillStroke(cr, hex(0xF08A1C), hex(0x8A3E08), s * 0.07);
  }
  cairo_rectangle(cr, x - s * 0.1, y - s * 1.1, s * 0.2, s * 0.35);
  setColor(cr, hex(0x4E7A22));
  cairo_fill(cr);
  if (!face) return;
  setColor(cr, hex(0x3A1A04));
  for (double dx : {-0.32, 0.32}) {
    cairo_move_to(cr, x + dx * s - s * 0.14, y - s * 0.12);
    cairo_line_to(cr, x + dx * s + s * 0.14, y - s * 0.12);
    cairo_line_to(cr, x + dx * s, y - s * 0.38);
    cairo_close_path(cr);
  }
  // The lower curve runs left to right and the upper one back again, which leaves a crescent. The
  // eyes are still in the path, so the one fill below paints eyes and mouth together.
  cairo_move_to(cr, x - s * 0.45, y + s * 0.2);
  cairo_curve_to(cr, x - s * 0.2, y + s * 0.55, x + s * 0.2, y + s * 0.55, x + s * 0.45, y + s * 0.2);
  cairo_curve_to(cr, x + s * 0.2, y + s * 0.35, x - s * 0.2, y + s * 0.35, x - s * 0.45, y + s * 0.2);
  cairo_fill(cr);
}

void snowflake(cairo_t* cr, double x, double y, double r, const Rgba& c) {
  setColor(cr, c);
  cairo_set_line_width(cr, r * 0.16);
  // The round cap stays set on the context after the call, so later open strokes on the same
  // picture get round ends too.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    const double ex = x + std::cos(a) * r, ey = y + std::sin(a) * r;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    const double mx = x + std::cos(a) * r * 0.6, my = y + std::sin(a) * r * 0.6;
    for (double side : {-1.0, 1.0}) {
      // The twigs leave the arm at 0.6r, turned 0.8 radians to either side. Their ends lie about
      // 0.81r from the middle, inside the arm's own reach.
      cairo_move_to(cr, mx, my);
      cairo_line_to(cr, mx + std::cos(a + side * 0.8) * r * 0.3, my + std::sin(a + side * 0.8) * r * 0.3);
    }
  }
  cairo_stroke(cr);
}

void umbrella(cairo_t* cr, double x, double y, double s) {
  // The stick goes first so that the canopy covers its upper end.
  cairo_move_to(cr, x, y - s * 0.6);
  cairo_line_to(cr, x + s * 0.15, y + s * 1.1);
  setColor(cr, hex(0x8A6A40));
  cairo_set_line_width(cr, s * 0.08);
  cairo_stroke(cr);
  const Rgba stripes[] = {hex(0xFF5A5A), hex(0xFFFFFF), hex(0x3AA8F0), hex(0xFFFFFF), hex(0xFFD040)};
  for (int i = 0; i < 5; ++i) {
    // Cairo's angles run clockwise on the page, so going from kPi to 2 * kPi sweeps the upper half
    // in five strips of 36 degrees. The strips meet at y - 0.6s, above the arc's centre at y -
    // 0.2s, which makes them look like cloth over a dome.
    const double a0 = kPi + i * kPi / 5, a1 = a0 + kPi / 5;
    cairo_move_to(cr, x, y - s * 0.6);
    cairo_arc(cr, x, y - s * 0.2, s, a0, a1);
    cairo_close_path(cr);
    fillStroke(cr, stripes[i], hex(0x6A4A30, 0.7), s * 0.04);
  }
}

void beachBall(cairo_t* cr, double x, double y, double r) {
  const Rgba cols[] = {hex(0xFF5A5A), hex(0xFFFFFF), hex(0x3AA8F0), hex(0xFFD040), hex(0xFFFFFF), hex(0x5ACB6A)};
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, r, i * kPi / 3, (i + 1) * kPi / 3);
    cairo_close_path(cr);
    setColor(cr, cols[i]);
    cairo_fill(cr);
  }
  // One outline after all six sectors; outlining each sector would draw lines through the middle
  // of the ball.
  circle(cr, x, y, r);
  setColor(cr, hex(0x404040, 0.6));
  cairo_set_line_width(cr, r * 0.08);
  cairo_stroke(cr);
}

void pine(cairo_t* cr, double x, double y, double s) {
  for (int t = 0; t < 3; ++t) {
    // With s = 40 the lowest tier is 36 to each side and stands on y, the next 27.2 with its foot
    // 18 higher, the last 18.4 with its foot 36 higher. Each upper tier is drawn over the tip of
    // the one beneath.
    const double w = s * (0.9 - t * 0.22), top = y - s * (0.6 + t * 0.5), bot = y - s * (0.0 + t * 0.45);
    cairo_move_to(cr, x, top - s * 0.35);
    cairo_line_to(cr, x + w, bot);
    cairo_line_to(cr, x - w, bot);
    cairo_close_path(cr);
    fillStroke(cr, hex(0x2E8A4A), hex(0x16502A), s * 0.05);
  }
  cairo_rectangle(cr, x - s * 0.12, y, s * 0.24, s * 0.3);
  setColor(cr, hex(0x7A4A22));
  cairo_fill(cr);
  const Rgba lights[] = {hex(0xFF4040), hex(0xFFE040), hex(0x40A0FF), hex(0xFF80E0)};
  for (int i = 0; i < 6; ++i) {
    // The sine scatters the lights to left and right in a fixed pattern, so the same tree comes
    // out on every run. Heights climb from 0.25s to 1.5s.
    circle(cr, x + std::sin(i * 2.1) * s * 0.45, y - s * (0.25 + i * 0.25), s * 0.08);
    setColor(cr, lights[i % 4]);
    cairo_fill(cr);
  }
}

// A string hung across the width with things along it.
template <class F>
void garland(cairo_t* cr, double w, double y, double sag, int count, const Rgba& rope, F&& item) {
  // The rope keeps 8 pixels clear of both sides. Its control points are sag lower than its ends,
  // so the middle dips by three quarters of sag.
  cairo_move_to(cr, 8, y);
  cairo_curve_to(cr, w * 0.3, y + sag, w * 0.7, y + sag, w - 8, y);
  setColor(cr, rope);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < count; ++i) {
    // The half step centres the things in equal shares of the width, so none hangs at an end of
    // the rope.
    const double t = (i + 0.5) / count;
    const double px = 8 + (w - 16) * t;
    // The curve's own dip, 3t(1 - t) times sag, written as a parabola that peaks at 0.75 sag. With
    // y = 20 and sag = 40 the middle thing hangs from 50.
    const double py = y + sag * 4 * t * (1 - t) * 0.75;
    // Called once the rope is stroked, so the things lie over it. An item must fill or stroke what
    // it lays down, or its path would run into the next one's.
    item(px, py, i);
  }
}

// The dressing over a building: garlands and toppings along the top edge.
Image topDressing(int season) {
  const double w = 300 * kFarmPx, h = 70 * kFarmPx;
  Image img{int(w), int(h)};
  cairo_t* cr = img.cr();
  // Seasons 0 to 4 each have a case. The default serves 5, christmas, and would also catch a
  // number out of range.
  switch (season) {
    case 0:
      garland(cr, w, 20, 40, 9, hex(0xC04060), [&](double x, double y, int i) {
        heart(cr, x, y + 12, i % 2 ? 13 : 17);
        fillStroke(cr, i % 2 ? hex(0xFF8AB0) : hex(0xFF4A7A), hex(0x9A1A40), 2.5);
      });
      break;
    case 1:
      garland(cr, w, 18, 36, 8, hex(0x6A9A3A), [&](double x, double y, int i) {
        // Size changes with every second blossom and colour with every third, so a pairing of the
        // two comes back only after six.
        blossom(cr, x, y + 10, i % 2 ? 14 : 18, i % 3 ? hex(0xFFC0D8) : hex(0xFFFFFF));
      });
      break;
    case 2:
      garland(cr, w, 16, 44, 7, hex(0x5A3A20), [&](double x, double y, int i) {
        lantern(cr, x, y + 24, 15, i % 2 ? hex(0xFF5030) : hex(0xFFB030));
      });
      break;
    case 3:
      garland(cr, w, 16, 30, 10, hex(0x4A7AA0), [&](double x, double y, int i) {
        cairo_move_to(cr, x - 12, y);
        cairo_line_to(cr, x + 12, y);
        cairo_line_to(cr, x, y + 26);
        cairo_close_path(cr);
        const Rgba flags[] = {hex(0x3AA8F0), hex(0xFFD040), hex(0xFF6A5A), hex(0x5ACB6A)};
        fillStroke(cr, flags[i % 4], hex(0x305070), 2);
      });
      break;
    case 4:
      garland(cr, w, 18, 38, 8, hex(0x402050), [&](double x, double y, int i) {
        // Odd places get a pumpkin and even ones a bat, four of each along the eight.
        if (i % 2) {
          pumpkin(cr, x, y + 18, 14, true);
        } else {
          // A bat.
          cairo_move_to(cr, x - 22, y + 8);
          cairo_curve_to(cr, x - 14, y - 4, x - 6, y + 2, x, y + 10);
          cairo_curve_to(cr, x + 6, y + 2, x + 14, y - 4, x + 22, y + 8);
          cairo_curve_to(cr, x + 12, y + 6, x + 8, y + 16, x, y + 20);
          cairo_curve_to(cr, x - 8, y + 16, x - 12, y + 6, x - 22, y + 8);
          fillStroke(cr, hex(0x3A2A4A), hex(0x1A0A2A), 2);
        }
      });
      break;
    default: {
      // Snow laid along the roof line, with icicles and lights.
      cairo_move_to(cr, 0, 30);
      // The upper edge runs left to right in drifts, each curve ending half a step past its own x.
      // The last one ends beyond the picture's right side, where it is cut off.
      for (int i = 0; i <= 12; ++i) {
        const double x = w * i / 12.0;
        cairo_curve_to(cr, x - w / 48, 10, x + w / 48, 10, x + w / 24, 24);
      }
      cairo_line_to(cr, w, 44);
      // The lower edge has to run back from right to left, so that closing the path gives a band
      // and not a crossed shape. Odd points hang down to 58 and even ones to 48, which makes the
      // icicles.
      for (int i = 12; i >= 0; --i) {
        const double x = w * i / 12.0;
        cairo_line_to(cr, x, 44 + (i % 2 ? 14 : 4));
      }
      cairo_close_path(cr);
      fillStroke(cr, hex(0xFFFFFF), hex(0xA8C8E8), 2.5);
      const Rgba lights[] = {hex(0xFF4040), hex(0xFFE040), hex(0x40C060), hex(0x40A0FF)};
      for (int i = 0; i < 12; ++i) {
        // The lights hang halfway between two points of the lower edge, where it is at 53; with
        // radius 6 around 62 they start just below the snow.
        circle(cr, w * (i + 0.5) / 12.0, 62, 6);
        setColor(cr, lights[i % 4]);
        cairo_fill(cr);
      }
      break;
    }
  }
  return img;
}

// What stands on the ground either side of the building.
Image baseDressing(int season) {
  const double w = 320 * kFarmPx, h = 70 * kFarmPx;
  Image img{int(w), int(h)};
  cairo_t* cr = img.cr();
  // The ground line lies 14 pixels above the picture's lower edge, at 91 of 105, and everything is
  // placed from it.
  const double y = h - 14;
  for (double side : {0.08, 0.92}) {
    const double x = w * side;
    switch (season) {
      case 0:
        heart(cr, x, y - 30, 24);
        fillStroke(cr, hex(0xFF4A7A), hex(0x9A1A40), 3);
        // The smaller heart moves towards the middle on either side, right of the left one and
        // left of the right one. The small pumpkin below follows the same rule, which keeps both
        // inside the picture.
        heart(cr, x + (side < 0.5 ? 34 : -34), y - 14, 14);
        fillStroke(cr, hex(0xFF9AC0), hex(0x9A1A40), 2);
        break;
      case 1:
        for (int i = 0; i < 3; ++i) blossom(cr, x + (i - 1) * 26, y - 12 - (i % 2) * 14, 13, i % 2 ? hex(0xFFE070) : hex(0xFFB0D0));
        break;
      case 2:
        lantern(cr, x, y - 40, 18, hex(0xFF5030));
        cairo_rectangle(cr, x - 3, y - 16, 6, 18);
        setColor(cr, hex(0x5A3A20));
        cairo_fill(cr);
        break;
      case 3:
        // Only this season has a different thing at each end; the others repeat theirs.
        if (side < 0.5) umbrella(cr, x, y - 40, 34);
        else beachBall(cr, x, y - 18, 18);
        break;
      case 4:
        pumpkin(cr, x, y - 24, 26, true);
        pumpkin(cr, x + (side < 0.5 ? 40 : -40), y - 12, 14, false);
        break;
      default:
        pine(cr, x, y - 14, 40);
        break;
    }
  }
  return img;
}

// The radial fill of the held press: a glowing ring.
Image progressRing() {
  Image img{int(150 * kUiPx), int(150 * kUiPx)};
  cairo_t* cr = img.cr();
  const double c = 75 * kUiPx;
  // A full circle, from 55 to 69 units out and so inside the picture's 75. The narrower white line
  // on the same radius becomes the bright core of the glow.
  cairo_arc(cr, c, c, 62 * kUiPx, 0, 2 * kPi);
  cairo_set_line_width(cr, 14 * kUiPx);
  setColor(cr, hex(0xFFE070, 0.95));
  cairo_stroke(cr);
  cairo_arc(cr, c, c, 62 * kUiPx, 0, 2 * kPi);
  cairo_set_line_width(cr, 5 * kUiPx);
  setColor(cr, hex(0xFFFFFF, 0.9));
  cairo_stroke(cr);
  return img;
}

// The slot frame, drawn white so the state colour tints it; the notch points at the object.
Image slotRound() {
  Image img{int(104 * kUiPx), int(104 * kUiPx)};
  cairo_t* cr = img.cr();
  const double c = 52 * kUiPx;
  // The notch is laid first and its flat side, 38 below the centre, disappears under the disc of
  // radius 42. Its tip at 51 stops one unit short of the picture's edge.
  cairo_move_to(cr, c - 10 * kUiPx, c + 38 * kUiPx);
  cairo_line_to(cr, c, c + 51 * kUiPx);
  cairo_line_to(cr, c + 10 * kUiPx, c + 38 * kUiPx);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  circle(cr, c, c, 42 * kUiPx);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  circle(cr, c, c, 42 * kUiPx);
  setColor(cr, hex(0x000000, 0.18));
  cairo_set_line_width(cr, 2 * kUiPx);
  cairo_stroke(cr);
  return img;
}

Image slotBg() {
  Image img{int(72 * kUiPx), int(72 * kUiPx)};
  cairo_t* cr = img.cr();
  const double c = 36 * kUiPx;
  circle(cr, c, c, 34 * kUiPx);
  // The inner circle sits 10 units above the centre, so the light tone falls on the upper part, as
  // if lit from above.
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c - 10 * kUiPx, 2, c, c, 34 * kUiPx);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.99, 0.94);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.88, 0.76);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern; this gives back the one the create call
  // returned, which would otherwise leak.
  cairo_pattern_destroy(p);
  return img;
}

// Grey for a look the player cannot choose yet.
void desaturate(Image& img) {
  cairo_surface_t* s = img.surface();
  // Cairo may still hold drawing back, so the surface is flushed before its bytes are touched. The
  // mark_dirty at the end tells it that they changed behind its back.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      unsigned char* p = data + y * stride + x * 4;
      // The bytes are taken as blue, green, red and alpha, the order of a 32 bit ARGB surface on a
      // little-endian machine; the weights 11, 59 and 30 are the usual shares of brightness.
      const int g = (p[0] * 11 + p[1] * 59 + p[2] * 30) / 100;
      // Colours are stored multiplied by alpha, so white at this pixel is the alpha itself and the
      // mix goes a quarter of the way there: grey 100 at alpha 255 becomes 138. No channel may
      // exceed its alpha, and the min below holds to that. Clear pixels stay clear.
      const int v = (g * 3 + p[3]) / 4;  // lighter, as a faded print
      p[0] = p[1] = p[2] = static_cast<unsigned char>(std::min(v, static_cast<int>(p[3])));
    }
  cairo_surface_mark_dirty(s);
}

Image seasonIcon(int season) {
  const double u = kUiPx, size = 64 * u;
  Image img{int(size), int(size)};
  cairo_t* cr = img.cr();
  const double c = size / 2;
  // The same motifs as the dressings, one to an icon, so that the icon and the dressed building
  // are recognised as one season. The default is christmas here too.
  switch (season) {
    case 0:
      heart(cr, c, c + 2 * u, 22 * u);
      fillStroke(cr, hex(0xFF4A7A), hex(0x9A1A40), 2.5 * u);
      // A small pale heart to the upper left, painted over the finished big one as a gleam.
      heart(cr, c - 8 * u, c - 4 * u, 6 * u);
      setColor(cr, hex(0xFFFFFF, 0.6));
      cairo_fill(cr);
      break;
    case 1: blossom(cr, c, c, 26 * u, hex(0xFFB8D4)); break;
    case 2: lantern(cr, c, c + 2 * u, 18 * u, hex(0xFF5030)); break;
    case 3:
      umbrella(cr, c - 4 * u, c - 2 * u, 24 * u);
      beachBall(cr, c + 16 * u, c + 18 * u, 9 * u);
      break;
    case 4: pumpkin(cr, c, c + 4 * u, 24 * u, true); break;
    default:
      snowflake(cr, c, c, 26 * u, hex(0x5AA8F0));
      break;
  }
  return img;
}

// The plain look: a little farmhouse.
Image originIcon() {
  const double u = kUiPx, size = 64 * u;
  Image img{int(size), int(size)};
  cairo_t* cr = img.cr();
  cairo_rectangle(cr, 14 * u, 30 * u, 36 * u, 24 * u);
  fillStroke(cr, hex(0xF4E2C0), hex(0x7A4A22), 2.5 * u);
  // The roof follows the wall because its lower edge, at 32, has to cover the wall's top at 30.
  cairo_move_to(cr, 8 * u, 32 * u);
  cairo_line_to(cr, 32 * u, 10 * u);
  cairo_line_to(cr, 56 * u, 32 * u);
  cairo_close_path(cr);
  fillStroke(cr, hex(0xD8503A), hex(0x7A2A1A), 2.5 * u);
  cairo_rectangle(cr, 27 * u, 40 * u, 10 * u, 14 * u);
  fillStroke(cr, hex(0x9A6034), hex(0x5A3018), 1.5 * u);
  return img;
}

// A step's number in a small round badge.
Image levelIcon(int level) {
  const double u = kUiPx, size = 30 * u;
  Image img{int(size), int(size)};
  cairo_t* cr = img.cr();
  // Radius 13.5 and half of the 2 unit outline make 14.5, just inside the half width of 15; a
  // larger ring would be cut off.
  circle(cr, size / 2, size / 2, 13.5 * u);
  fillStroke(cr, hex(0xFFD040), hex(0x8A5A08), 2 * u);
  drawText(cr, Font::SansBold, std::to_string(level), size / 2, size / 2, 11 * u, hex(0x5A3008));
  return img;
}

// A New-Year object's badge with its year.
Image yearIcon(const std::string& year, const Rgba& body) {
  const double u = kUiPx, size = 64 * u;
  Image img{int(size), int(size)};
  cairo_t* cr = img.cr();
  roundedRect(cr, 6 * u, 14 * u, 52 * u, 38 * u, 8 * u);
  fillStroke(cr, body, body.mix(hex(0x000000), 0.5), 2.5 * u);
  // Centred near the plate's upper left corner, on its top edge, so that half of the flake stands
  // above the plate.
  snowflake(cr, 12 * u, 14 * u, 8 * u, hex(0xFFFFFF));
  drawText(cr, Font::SansCondensedBold, year, size / 2, 34 * u, 12 * u, hex(0xFFFFFF));
  return img;
}

Image noticePlate() {
  const double u = kUiPx;
  Image img{int(120 * u), int(60 * u)};
  cairo_t* cr = img.cr();
  roundedRect(cr, 2 * u, 2 * u, 116 * u, 56 * u, 24 * u);
  fillStroke(cr, hex(0x3A2A1A, 0.85), hex(0xFFFFFF, 0.7), 2 * u);
  return img;
}

Image finger() {
  const double u = kUiPx;
  Image img{int(80 * u), int(100 * u)};
  cairo_t* cr = img.cr();
  roundedRect(cr, 28 * u, 6 * u, 20 * u, 56 * u, 10 * u);
  fillStroke(cr, hex(0xFFE2C8), hex(0x8A5A3A), 2.5 * u);
  // The hand overlaps the finger's lower end, from 44 to 62, and hides the outline there so the
  // two read as one shape.
  roundedRect(cr, 16 * u, 44 * u, 50 * u, 50 * u, 18 * u);
  fillStroke(cr, hex(0xFFE2C8), hex(0x8A5A3A), 2.5 * u);
  roundedRect(cr, 31 * u, 9 * u, 14 * u, 12 * u, 5 * u);
  setColor(cr, hex(0xFFFFFF, 0.8));
  cairo_fill(cr);
  return img;
}

// The help's picture: a barn on grass.
Image helpBarn() {
  const double u = kUiPx;
  Image img{int(300 * u), int(220 * u)};
  cairo_t* cr = img.cr();
  cairo_save(cr);
  // The squashed circle is the meadow, 140 wide and 42 high to each side of y = 190. The barn's
  // wall and door both end on that line, so they stand in the middle of the grass.
  cairo_translate(cr, 150 * u, 190 * u);
  cairo_scale(cr, 1, 0.3);
  circle(cr, 0, 0, 140 * u);
  cairo_restore(cr);
  setColor(cr, hex(0x8AD65A));
  cairo_fill(cr);
  cairo_rectangle(cr, 70 * u, 90 * u, 160 * u, 100 * u);
  fillStroke(cr, hex(0xD8503A), hex(0x6A2016), 3 * u);
  cairo_move_to(cr, 56 * u, 96 * u);
  cairo_line_to(cr, 150 * u, 30 * u);
  cairo_line_to(cr, 244 * u, 96 * u);
  cairo_close_path(cr);
  fillStroke(cr, hex(0x7A4A2A), hex(0x3A2010), 3 * u);
  cairo_rectangle(cr, 125 * u, 120 * u, 50 * u, 70 * u);
  fillStroke(cr, hex(0xF4E2C0), hex(0x6A2016), 3 * u);
  cairo_move_to(cr, 125 * u, 120 * u);
  cairo_line_to(cr, 175 * u, 190 * u);
  cairo_move_to(cr, 175 * u, 120 * u);
  cairo_line_to(cr, 125 * u, 190 * u);
  setColor(cr, hex(0x6A2016));
  cairo_set_line_width(cr, 3 * u);
  cairo_stroke(cr);
  return img;
}

// An animal's head, for the hub's entries.
Image animalHead(int kind) {
  const double u = kUiPx, size = 56 * u;
  Image img{int(size), int(size)};
  cairo_t* cr = img.cr();
  const double c = size / 2;
  const Rgba body[] = {hex(0xA8683A), hex(0xFFFFFF), hex(0xF4F0E6), hex(0xFFFFFF)};
  const Rgba line = hex(0x4A2A14);
  // Must match the order of names in makeUiFarmSkin: 0 horse, 1 chicken, 2 sheep, 3 cow.
  const int k = kind % 4;
  if (k == 0) {  // horse: long face, mane
    cairo_save(cr);
    cairo_translate(cr, c, c + 2 * u);
    cairo_scale(cr, 0.7, 1.0);
    circle(cr, 0, 0, 22 * u);
    cairo_restore(cr);
    fillStroke(cr, body[0], line, 2 * u);
    cairo_rectangle(cr, c - 6 * u, c - 26 * u, 12 * u, 16 * u);
    setColor(cr, hex(0x5A3418));
    cairo_fill(cr);
  } else if (k == 1) {  // chicken: round, red comb, beak
    // The comb goes before the head, which covers all but its top 5 units.
    circle(cr, c, c - 16 * u, 7 * u);
    setColor(cr, hex(0xE83A2A));
    cairo_fill(cr);
    circle(cr, c, c + 2 * u, 20 * u);
    fillStroke(cr, body[1], line, 2 * u);
    cairo_move_to(cr, c + 4 * u, c + 4 * u);
    cairo_line_to(cr, c + 14 * u, c + 8 * u);
    cairo_line_to(cr, c + 4 * u, c + 12 * u);
    setColor(cr, hex(0xF0A020));
    cairo_fill(cr);
  } else if (k == 2) {  // sheep: woolly ring, dark face
    for (int i = 0; i < 8; ++i)
      circle(cr, c + std::cos(i * kPi / 4) * 17 * u, c + std::sin(i * kPi / 4) * 17 * u, 9 * u);
    fillStroke(cr, body[2], hex(0xA09A8A), 1.5 * u);
    // The wool's circles leave a hole 8 units wide around the centre; the face, with radius 13,
    // closes it.
    circle(cr, c, c + 2 * u, 13 * u);
    setColor(cr, hex(0x4A3A30));
    cairo_fill(cr);
  } else {  // cow: white with patches, pink muzzle
    circle(cr, c, c, 21 * u);
    fillStroke(cr, body[3], line, 2 * u);
    circle(cr, c - 9 * u, c - 8 * u, 7 * u);
    setColor(cr, hex(0x2A2A2A));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, c, c + 11 * u);
    cairo_scale(cr, 1.0, 0.6);
    circle(cr, 0, 0, 13 * u);
    cairo_restore(cr);
    setColor(cr, hex(0xFFB0B8));
    cairo_fill(cr);
  }
  const double eyeY = k == 1 ? c - 2 * u : c - 2 * u;
  // The eyes are shared by all four heads and come last, on top of patches and faces. The sheep's
  // are white because dark ones would vanish on its dark face.
  for (double dx : {-7.0, 7.0}) {
    circle(cr, c + dx * u, eyeY, 2.6 * u);
    setColor(cr, k == 2 ? hex(0xFFFFFF) : hex(0x1A1A1A));
    cairo_fill(cr);
  }
  return img;
}

// The hub's picture of an animal farm: a fenced paddock with its barn.
Image farmPicture(int kind) {
  const double u = kUiPx;
  Image img{int(200 * u), int(140 * u)};
  cairo_t* cr = img.cr();
  roundedRect(cr, 4 * u, 4 * u, 192 * u, 132 * u, 18 * u);
  setVerticalGradient(cr, 4 * u, 136 * u, hex(0xBFE8FF), hex(0x9AD86A));
  cairo_fill(cr);
  // A negative kind has to leave here: further down it would index roofs with a negative number.
  // The grey veil over the meadow is the whole picture in that case.
  if (kind < 0) {  // coming soon: a dim field under a sign
    roundedRect(cr, 4 * u, 4 * u, 192 * u, 132 * u, 18 * u);
    setColor(cr, hex(0x6A6A6A, 0.55));
    cairo_fill(cr);
    return img;
  }
  const Rgba roofs[] = {hex(0xB8402A), hex(0xE0A030), hex(0x5A8AC8), hex(0x3A7A4A)};
  cairo_rectangle(cr, 30 * u, 48 * u, 70 * u, 50 * u);
  fillStroke(cr, hex(0xF4E2C0), hex(0x6A3A1A), 2 * u);
  cairo_move_to(cr, 22 * u, 52 * u);
  cairo_line_to(cr, 65 * u, 22 * u);
  cairo_line_to(cr, 108 * u, 52 * u);
  cairo_close_path(cr);
  fillStroke(cr, roofs[kind % 4], hex(0x4A2A14), 2 * u);
  // Posts stand every 24 units from 14 to 182. They share one path with the two rails, and as all
  // the rectangles turn the same way, the single fill leaves no holes where they cross.
  for (int i = 0; i < 8; ++i) {
    cairo_rectangle(cr, (14 + i * 24) * u, 100 * u, 5 * u, 26 * u);
  }
  cairo_rectangle(cr, 10 * u, 106 * u, 180 * u, 4 * u);
  cairo_rectangle(cr, 10 * u, 116 * u, 180 * u, 4 * u);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  return img;
}

Image padlock() {
  const double u = kUiPx;
  Image img{int(60 * u), int(70 * u)};
  cairo_t* cr = img.cr();
  // The half circle goes over the top and down its right leg to 34; the left leg is a line of its
  // own. The body, drawn later from 32 down, covers both ends.
  cairo_arc(cr, 30 * u, 30 * u, 14 * u, kPi, 2 * kPi);
  cairo_line_to(cr, 44 * u, 34 * u);
  cairo_move_to(cr, 16 * u, 34 * u);
  cairo_line_to(cr, 16 * u, 30 * u);
  setColor(cr, hex(0x8A8A9A));
  cairo_set_line_width(cr, 6 * u);
  cairo_stroke(cr);
  roundedRect(cr, 8 * u, 32 * u, 44 * u, 34 * u, 6 * u);
  fillStroke(cr, hex(0xFFC830), hex(0x8A5A08), 2.5 * u);
  circle(cr, 30 * u, 46 * u, 4 * u);
  cairo_rectangle(cr, 28 * u, 46 * u, 4 * u, 10 * u);
  setColor(cr, hex(0x5A3A08));
  cairo_fill(cr);
  return img;
}

Image questionMark() {
  const double u = kUiPx;
  Image img{int(60 * u), int(60 * u)};
  cairo_t* cr = img.cr();
  circle(cr, 30 * u, 30 * u, 27 * u);
  fillStroke(cr, hex(0x7A9AC8), hex(0x2A4A7A), 2.5 * u);
  drawText(cr, Font::SansBold, "?", 30 * u, 30 * u, 26 * u, hex(0xFFFFFF));
  return img;
}

Image plate(const Rgba& fill, const Rgba& line, double w, double h, double r) {
  const double u = kUiPx;
  Image img{int(w * u), int(h * u)};
  cairo_t* cr = img.cr();
  // The inset of 2 units leaves room for the outer half of the 3 unit line, so the rim is not cut
  // at the picture's edge.
  roundedRect(cr, 2 * u, 2 * u, (w - 4) * u, (h - 4) * u, r * u);
  fillStroke(cr, fill, line, 3 * u);
  return img;
}

Image badge() {
  const double u = kUiPx;
  Image img{int(36 * u), int(36 * u)};
  cairo_t* cr = img.cr();
  circle(cr, 18 * u, 18 * u, 15 * u);
  fillStroke(cr, hex(0xFF3A3A), hex(0xFFFFFF), 3 * u);
  drawText(cr, Font::SansBold, "!", 18 * u, 18 * u, 14 * u, hex(0xFFFFFF));
  return img;
}

// The depot's entry: a crate of vegetables on a scooter's carrier.
Image deliveryPicture() {
  const double u = kUiPx;
  Image img{int(200 * u), int(140 * u)};
  cairo_t* cr = img.cr();
  roundedRect(cr, 4 * u, 4 * u, 192 * u, 132 * u, 18 * u);
  setVerticalGradient(cr, 4 * u, 136 * u, hex(0xFFF0C8), hex(0xF0C878));
  cairo_fill(cr);
  for (double x : {60.0, 140.0}) {
    circle(cr, x * u, 108 * u, 16 * u);
    fillStroke(cr, hex(0x3A3A3A), hex(0x1A1A1A), 2 * u);
  }
  roundedRect(cr, 50 * u, 78 * u, 104 * u, 22 * u, 8 * u);
  fillStroke(cr, hex(0x3AA8F0), hex(0x1A5A8A), 2 * u);
  // The crate ends at 40 + 38 = 78, the top of the carrier it stands on. The vegetables are
  // centred on its upper edge and drawn after it, so they seem to swell out of it.
  cairo_rectangle(cr, 58 * u, 40 * u, 60 * u, 38 * u);
  fillStroke(cr, hex(0xC98A4B), hex(0x6A3A1A), 2 * u);
  const Rgba veg[] = {hex(0xE83A2A), hex(0xF08A1C), hex(0x6ACB3A)};
  for (int i = 0; i < 3; ++i) {
    circle(cr, (70 + i * 18) * u, 40 * u, 9 * u);
    setColor(cr, veg[i]);
    cairo_fill(cr);
  }
  return img;
}

// Throws when the file cannot be opened, and the parser throws on malformed text. Callers that can
// do without a file therefore test that it exists first.
json readJson(const std::filesystem::path& p) {
  std::ifstream in(p);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  return json::parse(in);
}

// Replaces a file of the same name. The folder has to be there already: an ofstream does not
// create one, and the failed open ends in the throw below.
void saveJson(const std::filesystem::path& p, const json& j) {
  std::ofstream out(p, std::ios::binary);
  out << j.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

// Looks at direct children only and gives the first match, or null. The pointer leads into node
// itself, so changes through it reach the document, and it holds only as long as that children
// array does not grow or shrink.
json* childNamed(json& node, const std::string& name) {
  if (!node.contains("children")) return nullptr;
  for (json& c : node["children"])
    if (c.value("name", "") == name) return &c;
  return nullptr;
}

// Two decimals keep the written files short: 1.234 becomes 1.23. Adding 0.0 turns a negative zero
// into a plain one, so -0.001 is not written as -0.0.
double r2(double v) { return std::round(v * 100) / 100 + 0.0; }

// Red, green and blue factors in the order of kSeasons. A 1.0 leaves a channel as it is;
// halloween, the fifth row, darkens the most.
const double kTints[6][3] = {{1.0, 0.9, 0.93}, {0.97, 1.0, 0.93}, {1.0, 0.95, 0.86},
                             {0.93, 0.99, 1.0}, {0.84, 0.8, 0.94}, {0.93, 0.96, 1.0}};

}  // namespace

Atlas makeUiFarmSkin() {
  Atlas atlas("UI/FarmSkin", kUiPx);
  atlas.add("skin_progress", progressRing());
  atlas.add("skin_slot_round", slotRound());
  atlas.add("skin_slot_bg", slotBg());
  atlas.add("skin_icon_origin", originIcon());
  // The first picture went straight into the atlas, so the grey twin is drawn anew and then faded
  // in place. Levels, seasons and years do the same, and each twin's name is the plain one with _d
  // added.
  Image originOff = originIcon();
  desaturate(originOff);
  atlas.add("skin_icon_origin_d", std::move(originOff));
  for (int level = 1; level <= 5; ++level) {
    atlas.add("skin_icon_" + std::to_string(level), levelIcon(level));
    Image off = levelIcon(level);
    desaturate(off);
    atlas.add("skin_icon_" + std::to_string(level) + "_d", std::move(off));
  }
  for (int s = 0; s < 6; ++s) {
    atlas.add(std::string("skin_icon_") + kSeasons[s], seasonIcon(s));
    Image off = seasonIcon(s);
    desaturate(off);
    atlas.add(std::string("skin_icon_") + kSeasons[s] + "_d", std::move(off));
  }
  const std::pair<const char*, unsigned> years[] = {{"2019", 0xC8402A}, {"2022", 0x3A7AC8}, {"2023", 0x2E8A4A}};
  for (const auto& [year, colour] : years) {
    atlas.add(std::string("skin_icon_") + year, yearIcon(year, hex(colour)));
    Image off = yearIcon(year, hex(colour));
    desaturate(off);
    atlas.add(std::string("skin_icon_") + year + "_d", std::move(off));
  }
  // The same drawing as skin_icon_vacance, kept under a second name.
  atlas.add("icon_vacance", seasonIcon(3));
  atlas.add("ui_noskin", noticePlate(), {48, 48, 48, 48});
  // Taken as fractions from the lower left, 0.45 and 0.95 of 80 by 100 units come to 36 across and
  // 5 down from the top, close to the fingertip at (38, 6).
  atlas.add("skin_finger", finger(), {}, 0.45, 0.95);
  atlas.add("skin_help_barn", helpBarn());
  const char* farms[] = {"horsefarm", "chickenfarm", "sheepfarm", "cowfarm"};
  const char* animals[] = {"horse", "chicken", "sheep", "cow"};
  // k picks both names and both pictures, so the two arrays must keep the order of the branches in
  // animalHead.
  for (int k = 0; k < 4; ++k) {
    atlas.add(std::string("animalfarm_icon_list_") + farms[k], farmPicture(k));
    atlas.add(std::string("animalfarm_char_") + animals[k], animalHead(k));
  }
  atlas.add("animalfarm_icon_list_comingsoon", farmPicture(-1));
  atlas.add("animalfarm_icon_delivery", deliveryPicture());
  atlas.add("hub_item_bg", plate(hex(0xFFF8E6), hex(0xC89A5A), 120, 120, 26), {56, 56, 56, 56});
  atlas.add("hub_name_back", plate(hex(0x7AB84A), hex(0x3A6A1A), 100, 56, 24), {50, 50, 50, 50});
  // The outline's alpha is 0, so this plate is a plain veil without a rim.
  atlas.add("hub_blind", plate(hex(0x2A2A2A, 0.55), hex(0x2A2A2A, 0.0), 120, 120, 26), {56, 56, 56, 56});
  atlas.add("hub_lock", padlock());
  atlas.add("hub_question", questionMark());
  atlas.add("hub_badge", badge());
  return atlas;
}

// Makes a dressed copy of a building for each usable row of the skin table. The buildings' own
// files must already be under root, since a row without one is passed over silently. No skin table
// means nothing to do, but with one present the step table is required and reading it throws if it
// is missing.
void writeFarmSkinLooks(const std::filesystem::path& root, const std::filesystem::path& tables) {
  const std::filesystem::path skinTable = tables / "ExportFarmSkin.json";
  if (!std::filesystem::exists(skinTable)) return;
  const json skins = readJson(skinTable);
  const json steps = readJson(tables / "ExportFarmStep.json");
  // A season's dressing lies over the object's most built form.
  std::map<int, std::pair<int, std::string>> lastForm;  // oid -> (step, res)
  for (const json& s : steps) {
    const int oid = s.value("oid", 0), step = s.value("step", 0);
    // Keeps the highest step whatever order the rows come in: steps 1, 3, 2 leave the res of 3.
    // With equal steps the first row stays.
    if (!lastForm.count(oid) || lastForm[oid].first < step) lastForm[oid] = {step, s.value("res", "")};
  }
  Atlas atlas("Farm/Skins", kFarmPx);
  for (int s = 0; s < 6; ++s) {
    atlas.add(std::string("skin_top_") + kSeasons[s], topDressing(s));
    atlas.add(std::string("skin_base_") + kSeasons[s], baseDressing(s), {}, 0.5, 0.0);
  }
  // Written before the rows are looked at, so the atlas holds all twelve dressings even if no
  // building uses them.
  atlas.write(root);
  for (const json& row : skins) {
    const int oid = row.value("oid", 0);
    const int season = row.value("eventType", -1);
    const std::string res = row.value("res", ""), resUi = row.value("res_ui", "");
    // A row is dropped if its object has no step, its season lies outside 0 to 5 or it names no
    // result. The range check also guards the kTints and kSeasons lookups below; a missing
    // eventType reads as -1 and fails it.
    if (!lastForm.count(oid) || season < 0 || season > 5 || res.empty()) continue;
    const std::string base = lastForm[oid].second;
    const std::filesystem::path baseFile = root / "Farms" / (base + ".json");
    if (!std::filesystem::exists(baseFile)) continue;
    // The look starts as a full copy of the building, so whatever is not changed below carries
    // over. The building's own file is only read.
    json look = readJson(baseFile);
    look["name"] = res;
    json* art = childNamed(look, "art");
    json* rootNode = childNamed(look, "Root");
    if (!art || !rootNode) continue;
    // The box the dressing is fitted to if Root has no BoxCollider2D. With several colliders the
    // last one counts.
    double x0 = -100, x1 = 100, y0 = 0, y1 = 100;
    for (const json& c : (*rootNode)["components"])
      if (c.value("type", "") == "BoxCollider2D") {
        const double w = c["size"][0], h = c["size"][1], ox = c["offset"][0], oy = c["offset"][1];
        // The offset is the box's centre: size 160 by 90 at offset (0, 45) gives x from -80 to 80
        // and y from 0 to 90.
        x0 = ox - w / 2, x1 = ox + w / 2, y0 = oy - h / 2, y1 = oy + h / 2;
      }
    // Only the renderers on art itself are tinted, not those of its children, and any colour they
    // had is replaced.
    for (json& c : (*art)["components"])
      if (c.value("type", "") == "SpriteRenderer")
        c["color"] = {kTints[season][0], kTints[season][1], kTints[season][2], 1.0};
    // Both dressings scale with the width alone, which keeps them near their drawn proportions. A
    // box 200 wide gets a top of 192 by 44, placed 32 below the box's upper edge, and a base of
    // 224 by 50, placed 4 below its lower edge.
    const double w = x1 - x0;
    const std::string name = kSeasons[season];
    json top = {{"name", "skin_top"},
                {"position", {r2((x0 + x1) / 2), r2(y1 - 0.16 * w), 0}},
                {"components",
                 {{{"type", "SpriteRenderer"},
                   {"atlas", "Farm/Skins"},
                   {"drawMode", "Sliced"},
                   {"sprite", "skin_top_" + name},
                   {"size", {r2(w * 0.96), r2(w * 0.22)}},
                   {"sortingOrder", 2}}}}};
    json bottom = {{"name", "skin_base"},
                   {"position", {r2((x0 + x1) / 2), r2(y0 - 4), 0}},
                   {"components",
                    {{{"type", "SpriteRenderer"},
                      {"atlas", "Farm/Skins"},
                      {"drawMode", "Sliced"},
                      {"sprite", "skin_base_" + name},
                      {"size", {r2(w * 1.12), r2(w * 0.25)}},
                      {"sortingOrder", 3}}}}};
    if (!art->contains("children")) (*art)["children"] = json::array();
    (*art)["children"].push_back(top);
    (*art)["children"].push_back(bottom);
    // Saved under the row's res, so two rows with the same res leave only the later one's look.
    saveJson(root / "Farms" / (res + ".json"), look);
    // The book's picture of the look: the building's own with the season's icon pinned on.
    const std::filesystem::path baseUi = root / "FarmUI" / ("ui_" + base + ".json");
    // The picture is optional: without a res_ui or a picture of the building, the look is still
    // saved and only this part is left out.
    if (!resUi.empty() && std::filesystem::exists(baseUi)) {
      json ui = readJson(baseUi);
      ui["name"] = resUi;
      json icon = {{"type", "UISprite"}, {"atlas", "UI/FarmSkin"}, {"sprite", "skin_icon_" + name},
                   {"width", 56},        {"height", 56},          {"depth", 11}};
      json pin = {{"name", "season"}, {"layer", "UI"}, {"position", {70, 40, 0}}};
      // json::array makes the list explicit, because braces around a single json value can be read
      // as a copy of that value and not as a list of one. The pin becomes the picture's only
      // child.
      pin["components"] = json::array({icon});
      ui["children"] = json::array({pin});
      saveJson(root / "FarmUI" / (resUi + ".json"), ui);
    }
  }
}

namespace {

// The enclosure animals' clips, shared by every farm (the enclosure asks for them by these names):
// the arrival drops in with a squash, the idles breathe at their own pace, the actions hop, shake,
// trot aside, stretch and graze. They move the place's "root", under which the model stands.
json EnclosureClipList(const std::filesystem::path& root) {
  const std::string base = "obj_zoo01_horsefarm_horse01_";
  json names = json::array();
  // Times are rounded to two decimals as well as values, so a key can sit up to 0.005 seconds off
  // the computed moment.
  const auto key = [](double t, double v) { return json::array({r2(t), r2(v)}); };
  const auto curve = [](const char* property, json keys) {
    return json{{"path", "root"}, {"property", property}, {"keys", std::move(keys)}};
  };
  // Writes the clip and notes its name in one step, so the returned list always matches the files
  // on disk.
  const auto clip = [&](const std::string& name, double length, bool loop, json curves) {
    saveJson(root / "Animations" / (base + name + ".json"),
             {{"length", length}, {"wrapMode", loop ? "Loop" : "Once"}, {"curves", std::move(curves)}});
    names.push_back(base + name);
  };
  // Falls from drop and lands at 55 percent of the length, wide and low, then bounces to 15
  // percent of the drop before it rests. For "in" that is 40 down to 0 at 0.33 s, up to 6 at 0.45
  // s and still at 0.6 s.
  const auto arrival = [&](const std::string& name, double drop, double length) {
    clip(name, length, false,
         {curve("localPosition.y", {key(0, drop), key(length * 0.55, 0), key(length * 0.75, drop * 0.15), key(length, 0)}),
          curve("localScale.x", {key(0, 0.6), key(length * 0.55, 1.12), key(length * 0.8, 0.96), key(length, 1)}),
          curve("localScale.y", {key(0, 0.6), key(length * 0.55, 0.88), key(length * 0.8, 1.05), key(length, 1)})});
  };
  // The last key repeats the first, so the loop closes without a jump. The width shrinks by a
  // third of what the height gains: a breath of 0.04 gives 1.04 high and, once rounded, 0.99 wide.
  const auto idle = [&](const std::string& name, double length, double breath) {
    clip(name, length, true,
         {curve("localScale.y", {key(0, 1), key(length / 2, 1 + breath), key(length, 1)}),
          curve("localScale.x", {key(0, 1), key(length / 2, 1 - breath / 3), key(length, 1)}),
          curve("localPosition.y", {key(0, 0), key(length, 0)})});
  };
  // A flat height curve for an action that stays on the ground; the action adds its own curves to
  // the returned array.
  const auto still = [&](double length) {
    return json::array({curve("localPosition.y", {key(0, 0), key(length, 0)})});
  };
  arrival("in", 40, 0.6);
  arrival("in_baby", 28, 0.5);
  // Lengths of 2.1, 2.4, 2.7 and 3.0 seconds, so animals on different idles drift out of step with
  // one another.
  for (int i = 1; i <= 4; ++i) idle("idle_0" + std::to_string(i), 1.8 + 0.3 * i, 0.025);
  idle("idle_baby", 1.2, 0.04);
  // 01 two hops.
  clip("action_01", 0.9, false,
       {curve("localPosition.y", {key(0, 0), key(0.2, 9), key(0.4, 0), key(0.6, 6), key(0.9, 0)}),
        curve("localScale.y", {key(0, 1), key(0.4, 0.92), key(0.5, 1), key(0.9, 1)})});
  // 02 a head shake.
  {
    json c = still(0.8);
    // The swings die away, 7, -7, 5, -4, and end at 0. The other actions also start and finish at
    // rest, with offsets and turns at 0 and scales at 1, where the idles begin.
    c.push_back(curve("localEulerAngles.z", {key(0, 0), key(0.15, 7), key(0.3, -7), key(0.45, 5), key(0.6, -4), key(0.8, 0)}));
    clip("action_02", 0.8, false, std::move(c));
  }
  // 03 a few trotting steps aside and back.
  clip("action_03", 1.6, false,
       {curve("localPosition.x", {key(0, 0), key(0.8, -8), key(1.6, 0)}),
        curve("localPosition.y", {key(0, 0), key(0.2, 3), key(0.4, 0), key(0.6, 3), key(0.8, 0), key(1.0, 3), key(1.2, 0),
                                  key(1.4, 3), key(1.6, 0)})});
  // 04 a stretch.
  clip("action_04", 1.2, false,
       {curve("localScale.y", {key(0, 1), key(0.4, 1.12), key(0.8, 1.12), key(1.2, 1)}),
        curve("localScale.x", {key(0, 1), key(0.4, 0.94), key(0.8, 0.94), key(1.2, 1)})});
  // 05 grazing: head down, a nibble, back up.
  clip("action_05", 1.5, false,
       {curve("localEulerAngles.z", {key(0, 0), key(0.3, 9), key(0.6, 7), key(0.8, 10), key(1.0, 7), key(1.5, 0)}),
        curve("localPosition.y", {key(0, 0), key(0.3, -3), key(1.2, -3), key(1.5, 0)})});
  // Two hops of 7, leaning one way at the top of the first and the other way at the top of the
  // second.
  clip("action_baby", 0.7, false,
       {curve("localPosition.y", {key(0, 0), key(0.15, 7), key(0.3, 0), key(0.45, 7), key(0.7, 0)}),
        curve("localEulerAngles.z", {key(0, 0), key(0.15, -6), key(0.45, 6), key(0.7, 0)})});
  return names;
}

}  // namespace

// Changes the farm files in place by appending, so it expects freshly written ones: a second run
// over the same files would add the places and components again. Looks copied from a farm after
// this call carry its pet places too. The clips are written even if none of the farms exists.
void writeEnclosures(const std::filesystem::path& root) {
  const json clips = EnclosureClipList(root);
  // The four animal farms with their animal, and the road into their zone.
  const std::pair<const char*, int> farms[] = {
      {"obj_30001_2", 1}, {"obj_30011_1", 2}, {"obj_30021_1", 3}, {"obj_30031_1", 4}};
  for (const auto& [name, animal] : farms) {
    const std::filesystem::path file = root / "Farms" / (std::string(name) + ".json");
    if (!std::filesystem::exists(file)) continue;
    json farm = readJson(file);
    json* rootNode = childNamed(farm, "Root");
    if (!rootNode) continue;
    // The pen's box, found as in writeFarmSkinLooks, with the same fallback when there is no
    // collider.
    double x0 = -100, x1 = 100, y0 = 0, y1 = 100;
    for (const json& c : (*rootNode)["components"])
      if (c.value("type", "") == "BoxCollider2D") {
        const double w = c["size"][0], h = c["size"][1], ox = c["offset"][0], oy = c["offset"][1];
        x0 = ox - w / 2, x1 = ox + w / 2, y0 = oy - h / 2, y1 = oy + h / 2;
      }
    // Four adult places across the pen's front half and the baby's in the middle.
    const double spots[5][2] = {{0.22, 0.35}, {0.42, 0.22}, {0.62, 0.3}, {0.8, 0.2}, {0.52, 0.42}};
    // In step with spots, whose pairs are fractions of the box from its lower left. In the
    // fallback box pet_01 stands at (-56, 35) and pet_baby at (4, 42).
    const char* names[5] = {"pet_01", "pet_02", "pet_03", "pet_04", "pet_baby"};
    if (!rootNode->contains("children")) (*rootNode)["children"] = json::array();
    for (int i = 0; i < 5; ++i) {
      json slot = {{"name", names[i]},
                   {"position", {r2(x0 + (x1 - x0) * spots[i][0]), r2(y0 + (y1 - y0) * spots[i][1]), 0}}};
      // Every place gets the whole list, adult and baby clips alike, and nothing plays until
      // something starts it.
      slot["components"] = json::array({{{"type", "Animation"}, {"playAutomatically", false}, {"clips", clips}}});
      // The clips' curves address a child called "root"; without it they would find nothing to
      // move.
      slot["children"] = json::array({{{"name", "root"}}});
      (*rootNode)["children"].push_back(slot);
    }
    // The number is the one paired with the file name above, 1 to 4 in the order horse, chicken,
    // sheep, cow used for the hub's pictures.
    farm["components"].push_back({{"type", "AgAnimalFarm"}, {"animalType", animal}});
    saveJson(file, farm);
  }
  const std::filesystem::path road = root / "Farms" / "obj_30001_1.json";
  if (std::filesystem::exists(road)) {
    json r = readJson(road);
    r["components"].push_back({{"type", "AgAnimalFarmRoad"}});
    saveJson(road, r);
  }
}

}  // namespace artgen

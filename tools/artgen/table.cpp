// Table designs: a felt tile that repeats seamlessly and the pile placeholders drawn on it.
// Design 3 also carries the garlands of its decoration template.
#include "families.hpp"
#include "look_family.hpp"
#include "suits.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

namespace {

// Builds one atlas per table design from an id, a felt colour, a seed and a garland flag. The felt
// is computed pixel by pixel from hashed noise, while the placeholders start from the shared slot
// picture and add a translucent mark. makeTable puts the id in front of every sprite name, and
// makeTables lists the three fixed designs before the family ones. Nothing here uses a random
// generator, so the same design always gives the same noise.
constexpr int kTile = 256;

// Unsigned arithmetic wraps around by definition, so overflow is harmless and equal inputs give
// equal results.
uint32_t hash2(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Keeps the low 24 bits and maps them to 0 to 1, both ends included.
double unit(uint32_t h) { return (h & 0xffffff) / double(0xffffff); }

// Value noise on a lattice that wraps at the tile edge, so the tile repeats seamlessly.
double periodicNoise(double x, double y, int cells, uint32_t seed) {
  const double fx = x * cells / kTile, fy = y * cells / kTile;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const double tx = fx - x0, ty = fy - y0;
  auto corner = [&](int cx, int cy) {
    // The remainder is taken twice because % keeps the sign in C++: -1 with 4 cells gives -1, then
    // 3.
    return unit(hash2(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed));
  };
  // Flattens the blend near each corner, so the lattice lines do not show as creases.
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double a = corner(x0, y0), b = corner(x0 + 1, y0), c = corner(x0, y0 + 1),
               d = corner(x0 + 1, y0 + 1);
  const double sx = smooth(tx), sy = smooth(ty);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

Image felt(const Rgba& base, uint32_t seed) {
  Image img(kTile, kTile);
  cairo_surface_t* s = img.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // The weights add up to 1, so cloud stays within 0 to 1. The three layers have cells of 64,
      // 32 and 8 pixels, and each has its own seed.
      const double cloud = periodicNoise(x, y, 4, seed + 1) * 0.5 + periodicNoise(x, y, 8, seed + 2) * 0.3 +
                           periodicNoise(x, y, 32, seed + 3) * 0.2;
      const double grain = unit(hash2(x, y, seed + 9)) - 0.5;
      // Fine diagonal weave, periodic in 256 (period 4 pixels).
      const double weave = ((x + y) % 4 < 2 ? 0.5 : -0.5) * 0.012;
      // Ranges from about 0.79 to 1.01, so mostly darker than the base colour. The clamp below
      // catches the part above 1. Table 1's green of 122 becomes 110 at a shade of 0.9.
      const double shade = 0.9 + 0.16 * (cloud - 0.5) + 0.05 * grain + weave;
      auto channel = [&](double c) {
        return uint32_t(std::lround(std::clamp(c * shade, 0.0, 1.0) * 255));
      };
      // The stride counts bytes, so the row is found before the cast. Alpha is always full, so
      // cairo's premultiplied colours equal the plain ones.
      reinterpret_cast<uint32_t*>(data + y * stride)[x] =
          0xff000000u | channel(base.r) << 16 | channel(base.g) << 8 | channel(base.b);
    }
  // Tells cairo that the pixels were changed directly; the flush before the loop is the other half
  // of that pair.
  cairo_surface_mark_dirty(s);
  return img;
}

const Rgba kMark = hex(0xFFFFFF, 0.32);

Image slot() {
  Image img(kCardW, kCardH);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, kCardW - 4, kCardH - 4, kCardRadius);
  setColor(cr, hex(0x000000, 0.12));
  cairo_fill_preserve(cr);
  setColor(cr, kMark);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return img;
}

Image letterSlot(const char* letter) {
  Image img = slot();
  drawText(img.cr(), Font::SansBold, letter, kCardW / 2.0, kCardH / 2.0, 64, kMark);
  return img;
}

Image refreshSlot() {
  Image img = slot();
  cairo_t* cr = img.cr();
  const double cx = kCardW / 2.0, cy = kCardH / 2.0, r = 34;
  cairo_set_line_width(cr, 9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, kMark);
  // Sweeps 306 degrees and leaves a gap of 54 centred at the top, with the arrow head on its right
  // side.
  cairo_arc(cr, cx, cy, r, -0.35 * M_PI, 1.35 * M_PI);
  cairo_stroke(cr);
  // Arrow head at the open end, pointing along the circle.
  const double a = -0.35 * M_PI, hx = cx + r * std::cos(a), hy = cy + r * std::sin(a);
  cairo_move_to(cr, hx + 14, hy + 2);
  cairo_line_to(cr, hx - 8, hy - 14);
  cairo_line_to(cr, hx - 6, hy + 14);
  cairo_close_path(cr);
  cairo_fill(cr);
  return img;
}

Image spiderSlot() {
  Image img = slot();
  fillSuit(img.cr(), Suit::Spade, kCardW / 2.0, kCardH / 2.0, 70, kMark);
  return img;
}

Image smallMark() {
  Image img(72, 72);
  fillSuit(img.cr(), Suit::Diamond, 36, 36, 44, kMark);
  return img;
}

// A garland strip for the top or bottom edge of the screen: a cord with hanging suit charms.
Image garland(bool top) {
  constexpr int w = 640, h = 96;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // For the bottom strip the sag is negative, so the cord bows upwards and the charms stand above
  // it.
  const double cordY = top ? 18 : h - 18, sag = top ? 22 : -22;
  cairo_set_line_width(cr, 4);
  setColor(cr, hex(0xE9C46A));
  for (int i = 0; i < 4; ++i) {
    const double x0 = i * w / 4.0, x1 = (i + 1) * w / 4.0;
    cairo_move_to(cr, x0, cordY);
    // Each span starts and ends at cordY, so strips laid side by side meet.
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, cordY + sag, x1 - (x1 - x0) / 3, cordY + sag, x1, cordY);
  }
  cairo_stroke(cr);
  const Suit suits[] = {Suit::Heart, Suit::Spade, Suit::Diamond, Suit::Clover};
  for (int i = 0; i < 8; ++i) {
    // A curve with both control points at sag reaches three quarters of it, 16.5 of 22, hence the
    // 0.75. Charm centres land at y = 52.5 in the top strip and 43.5 in the bottom one, mirrored
    // about the middle.
    const double x = 40 + i * 80.0, y = cordY + sag * 0.75 + (top ? 18 : -18);
    const Suit suit = suits[i % 4];
    const bool red = suit == Suit::Heart || suit == Suit::Diamond;
    fillSuitOutlined(cr, suit, x, y, 30, red ? hex(0xC8423B) : hex(0x27313F), hex(0xF7F1E3), 2.5);
  }
  return img;
}

struct TableDesign {
  int id;
  Rgba felt;
  uint32_t seed;
  bool garlands;
};

Atlas makeTable(const TableDesign& d) {
  const std::string id = std::to_string(d.id);
  Atlas atlas("Tables/Table_" + id, kCardPixelsPerUnit);
  atlas.add(id + "_pattern", felt(d.felt, d.seed));
  atlas.add(id + "_A", letterSlot("A"));
  atlas.add(id + "_k", letterSlot("K"));
  atlas.add(id + "_card", slot());
  atlas.add(id + "_refresh", refreshSlot());
  atlas.add(id + "_spider", spiderSlot());
  atlas.add(id + "_small", smallMark());
  if (d.garlands) {
    atlas.add(id + "_deco_top", garland(true));
    atlas.add(id + "_deco_bot", garland(false));
  }
  return atlas;
}

}  // namespace

// Lets table 1 be built alone; makeTables calls it too, so both give the same design.
Atlas makeTable1() { return makeTable({1, hex(0x2D7A4E), 0, false}); }

std::vector<Atlas> makeTables() {
  std::vector<Atlas> tables;
  tables.push_back(makeTable1());
  tables.push_back(makeTable({2, hex(0x2B5C8F), 20, false}));
  tables.push_back(makeTable({3, hex(0x8C3B34), 40, true}));
  // The family tables: the felt of each member's own colour and grain; decorated ones hang garlands.
  for (int id : familyTableIds()) {
    const bool deco = id == 34 || id == 38 || id == 39 || id == 40 || id == 55 || id == 60 || id == 61 || id == 64 ||
                      id == 73 || id == 106 || id == 169;
    // Steps of 20 between ids keep the seeds apart, as felt adds up to 9 to each. Id 34 gets seed
    // 680.
    tables.push_back(makeTable({id, tableFelt(id), uint32_t(id * 20), deco}));
  }
  return tables;
}

}  // namespace artgen

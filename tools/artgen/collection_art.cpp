// UI/Collection: the collection book's pieces, drawn at two pixels per UI unit.
#include "collection_art.hpp"

#include <array>
#include <cmath>
#include <string>

#include "atlas.hpp"
#include "draw.hpp"

namespace artgen {

namespace {

// Handed to the Atlas. The sizes in the drawing code are pixels, so a badge of 100 pixels covers
// 50 UI units.
constexpr double kPx = 2.0;

// One collection's look. name becomes the ending of its sprite names, and the three colours serve
// the body, its outline and the mark on it.
struct Season {
  const char* name;
  unsigned fill, line, glyph;
};
// The six seasons, then the challenge's and the special collection.
const std::array<Season, 8> kSeasons = {{{"valentine", 0xF58CB4, 0xB0406E, 0xFFFFFF},
                                         {"spring", 0x9ED86A, 0x4E8A2E, 0xFFF6C0},
                                         {"festival", 0xF6A440, 0xA8601A, 0xFFF0D0},
                                         {"vacance", 0x5EC8F0, 0x1E7AA8, 0xFFFFFF},
                                         {"halloween", 0x9A6AD0, 0x4E2A80, 0xFFB040},
                                         {"christmas", 0xE85A4A, 0x8A1E16, 0xFFFFFF},
                                         {"challenge", 0xF2C440, 0x8A6A12, 0xFFFFFF},
                                         {"etc", 0x7AB0A0, 0x2E6A5A, 0xFFFFFF}}};

// The shadow goes first and the panel over it. Both have the same height, but the shadow starts 3
// pixels lower (8 against 5), so it shows along the bottom edge. The spare space below the panel,
// 7 pixels against 5 above, is there for it.
Image plate(unsigned fill, unsigned line, int w = 120, int h = 100, double r = 26) {
  Image img(w, h);
  softRectShadow(img, 6, 8, w - 12, h - 12, r, 4, hex(0x3A2410, 0.25));
  panel(img.cr(), 5, 5, w - 10, h - 12, r, hex(fill), hex(line), 5);
  return img;
}

// Starts at the bottom tip, 0.9 s below the centre, climbs the left lobe to the notch 0.45 s above
// it and returns by the mirrored right lobe. It only leaves a path; the caller paints it.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.4, cy - s * 0.1, cx - s * 0.7, cy - s * 1.1, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.7, cy - s * 1.1, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

// inner is a share of r, not a length: r = 28 with the default gives inner corners at 12.6.
// Smaller values make sharper points.
void starPath(cairo_t* cr, double cx, double cy, double r, double inner = 0.45) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
    if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

// Each collection's mark: heart, flower, lantern, sun, pumpkin, tree, trophy star, ribbon star.
void glyph(cairo_t* cr, int kind, double cx, double cy, double s, const Rgba& col) {
  // Some marks switch to a second colour for a detail, so the colour left on the context differs
  // by kind and callers must set their own afterwards.
  setColor(cr, col);
  switch (kind) {
    case 0: heartPath(cr, cx, cy, s); cairo_fill(cr); break;
    case 1:
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        // The petals sit 0.55 s out with radius 0.42 s, so the flower reaches 0.97 s. The yellow
        // centre comes last to cover where they meet.
        circle(cr, cx + s * 0.55 * std::cos(a), cy + s * 0.55 * std::sin(a), s * 0.42);
        cairo_fill(cr);
      }
      circle(cr, cx, cy, s * 0.3);
      setColor(cr, hex(0xF6C340));
      cairo_fill(cr);
      break;
    case 2:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, 1.0, 1.25);
      circle(cr, 0, 0, s * 0.7);
      // The path keeps the stretched shape it was built with, so the scale can be undone before
      // filling. The oval is 0.7 s by 0.875 s from its centre, and the bars at 0.85 s overlap it
      // slightly.
      cairo_restore(cr);
      cairo_fill(cr);
      cairo_rectangle(cr, cx - s * 0.35, cy - s * 1.05, s * 0.7, s * 0.2);
      cairo_rectangle(cr, cx - s * 0.35, cy + s * 0.85, s * 0.7, s * 0.2);
      cairo_fill(cr);
      break;
    case 3:
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, cx + s * 0.6 * std::cos(a), cy + s * 0.6 * std::sin(a));
        cairo_line_to(cr, cx + s * 1.0 * std::cos(a), cy + s * 1.0 * std::sin(a));
      }
      cairo_set_line_width(cr, s * 0.18);
      // The stroke also empties the path, so the rays are not filled along with the disc.
      cairo_stroke(cr);
      circle(cr, cx, cy, s * 0.48);
      cairo_fill(cr);
      break;
    case 4:
      cairo_save(cr);
      // Moving the body down by 0.1 s makes room for the stem. The body's top is then at -0.62 s
      // and the stem ends at -0.6 s, so the two just overlap.
      cairo_translate(cr, cx, cy + s * 0.1);
      cairo_scale(cr, 1.25, 1.0);
      circle(cr, 0, 0, s * 0.72);
      cairo_restore(cr);
      cairo_fill(cr);
      cairo_rectangle(cr, cx - s * 0.1, cy - s * 0.95, s * 0.2, s * 0.35);
      setColor(cr, hex(0x4E8A2E));
      cairo_fill(cr);
      break;
    case 5:
      cairo_move_to(cr, cx, cy - s);
      cairo_line_to(cr, cx + s * 0.8, cy + s * 0.7);
      cairo_line_to(cr, cx - s * 0.8, cy + s * 0.7);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_rectangle(cr, cx - s * 0.15, cy + s * 0.7, s * 0.3, s * 0.3);
      setColor(cr, hex(0x8A5A2A));
      cairo_fill(cr);
      break;
    // Kinds 6 and 7, the challenge and special collections, both end up here and share the same
    // star; only their colours differ.
    default:
      starPath(cr, cx, cy, s);
      cairo_fill(cr);
      break;
  }
}

Image badge(const Season& s, int kind) {
  Image img(100, 100);
  cairo_t* cr = img.cr();
  // The shadow disc is 2 pixels larger and 4 lower than the badge, so it peeps out mainly below.
  circle(cr, 50, 52, 44);
  setColor(cr, hex(0x3A2410, 0.2));
  cairo_fill(cr);
  outlinedDisc(cr, 50, 48, 42, hex(s.fill), hex(s.line), 5);
  glyph(cr, kind, 50, 48, 24, hex(s.glyph));
  return img;
}

// A season's coin: gold rim, the season's colour inside and its mark.
Image coin(const Season& s, int kind) {
  Image img = roundBadge(64, 28, hex(0xF6C340), hex(0xA8731A), 3);
  cairo_t* cr = img.cr();
  // A radius of 20 inside the badge's 28 leaves the gold showing as a ring.
  circle(cr, 32, 32, 20);
  setColor(cr, hex(s.fill));
  cairo_fill(cr);
  glyph(cr, kind, 32, 32, 11, hex(s.glyph));
  return img;
}

Image banner(const Season& s) {
  Image img(240, 60);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, 236, 56, 24);
  // The colour fades downwards from 90 to 30 percent opacity, so the background shows through more
  // towards the bottom.
  setVerticalGradient(cr, 2, 58, hex(s.fill, 0.9), hex(s.fill, 0.3));
  cairo_fill(cr);
  return img;
}

Image arrow() {
  Image img(60, 44);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 8, 8);
  cairo_line_to(cr, 52, 8);
  cairo_line_to(cr, 30, 38);
  cairo_close_path(cr);
  setColor(cr, hex(0x8E5A2E));
  cairo_fill(cr);
  return img;
}

Image help() {
  Image img = roundBadge(72, 32, hex(0x5EA8E0), hex(0xFFFFFF), 4);
  drawText(img.cr(), Font::SansBold, "?", 36, 36, 40, hex(0xFFFFFF));
  return img;
}

Image starIcon() {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  // The centre is 2 pixels below the image's middle because a star reaches less far down than up:
  // with r = 28 it spans y = 6 to about 57.
  starPath(cr, 32, 34, 28);
  paintOutlined(cr, hex(0xFFD23A), hex(0xB07A10), 3);
  return img;
}

}  // namespace

// Fills one atlas with all the sprites and writes it under root at the end.
void writeUiCollection(const std::filesystem::path& root) {
  Atlas atlas("UI/Collection", kPx);
  atlas.add("collect_counter", plate(0x6E5A44, 0x4A3A2A, 100, 60, 24), {30, 20, 30, 26});
  atlas.add("collect_tab", plate(0xFFFFFF, 0xD8CBB0), {34, 34, 34, 40});
  atlas.add("collect_menu", plate(0xFFF8E6, 0xC89A5A), {34, 34, 34, 40});
  atlas.add("collect_grid", plate(0xF3E6C6, 0xD9C7A0), {34, 30, 34, 34});
  atlas.add("collect_item", plate(0xFFFDF6, 0xD9C7A0), {34, 34, 34, 40});
  atlas.add("collect_owned", plate(0x6CC24A, 0x2E7A1E, 120, 60, 24), {30, 20, 30, 26});
  atlas.add("collect_notbuy", plate(0xA8A8A8, 0x6A6A6A, 120, 60, 24), {30, 20, 30, 26});
  atlas.add("collect_arrow", arrow());
  atlas.add("collect_help", help());
  atlas.add("icon_star", starIcon());
  for (size_t i = 0; i < kSeasons.size(); ++i) {
    const Season& s = kSeasons[i];
    // The position in kSeasons is also the glyph's kind, so reordering the table changes which
    // mark each collection gets.
    atlas.add(std::string("collect_icon_") + s.name, badge(s, static_cast<int>(i)));
    atlas.add(std::string("collect_banner_") + s.name, banner(s), {40, 20, 40, 20});
    // Only the first six entries, the seasons, get a coin; the challenge and special collections
    // have none.
    if (i < 6) atlas.add(std::string("icon_") + s.name, coin(s, static_cast<int>(i)));
  }
  // Has to stay last, after every add above.
  atlas.write(root);
}

}  // namespace artgen

// Card backs (one shared atlas for every back design) and the card-level overlays.
#include "families.hpp"
#include "look_family.hpp"
#include "suits.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <string>

namespace artgen {

namespace {

constexpr double kInset = 9;  // white margin round the printed back

// Both painters are handed the design they belong to and take their colours from it, so any
// pattern can be paired with any emblem.
struct BackDesign {
  int id;
  Rgba top, bottom, line, accent;
  std::function<void(cairo_t*, const BackDesign&)> pattern;
  std::function<void(cairo_t*, const BackDesign&)> emblem;
};

// The clip stays in force until the caller's cairo_restore, so call this between a save and a
// restore.
void clipInner(cairo_t* cr) {
  roundedRect(cr, kInset, kInset, kCardW - 2 * kInset, kCardH - 2 * kInset, kCardRadius - 5);
  cairo_clip(cr);
}

void lattice(cairo_t* cr, const BackDesign& d) {
  cairo_set_line_width(cr, 1.1);
  setColor(cr, d.line);
  const double step = 15;
  // Each k adds one falling and one rising 45-degree line. Starting at -kCardH matters because
  // that falling line reaches x = 0 only at the bottom edge; starting at 0 would leave the lower
  // left corner without falling lines.
  for (double k = -kCardH; k < kCardW + kCardH; k += step) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + kCardH, kCardH);
    cairo_move_to(cr, k, kCardH);
    cairo_line_to(cr, k + kCardH, 0);
  }
  // One stroke for the whole path keeps the translucent line colour even; separate strokes would
  // show darker or lighter spots at the crossings.
  cairo_stroke(cr);
  for (double y = 0; y <= kCardH + step; y += step)
    for (double x = std::fmod(y / step, 2) < 1 ? 0 : step / 2; x <= kCardW; x += step) {
      // Without a new sub-path, cairo_arc would join each dot to the previous one with a straight
      // line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + (int(y / step) % 2 ? 0 : step / 2), y, 1.5, 0, 2 * M_PI);
    }
  setColor(cr, d.accent.withAlpha(0.55));
  cairo_fill(cr);
}

// Staggered rows of small diamonds with a dot between each pair.
void diamonds(cairo_t* cr, const BackDesign& d) {
  const double step = 14;
  for (int row = 0; row * step / 2 < kCardH + step; ++row)
    for (int col = 0; col * step < kCardW + step; ++col) {
      // Rows are 7 apart and odd rows shift by 7, so row 1 starts at (7, 7), between the first two
      // diamonds of row 0.
      const double x = col * step + (row % 2 ? step / 2 : 0), y = row * step / 2;
      fillSuit(cr, Suit::Diamond, x, y, 9, d.line);
      cairo_new_path(cr);
      cairo_arc(cr, x + step / 2, y, 1.1, 0, 2 * M_PI);
      setColor(cr, d.accent.withAlpha(0.4));
      cairo_fill(cr);
    }
}

void sunburst(cairo_t* cr, const BackDesign& d) {
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  const int rays = 36;
  // Stepping by two fills every other 10-degree slice: 0 to 10, 20 to 30 and so on, 18 rays in
  // all.
  for (int i = 0; i < rays; i += 2) {
    const double a0 = i * 2 * M_PI / rays, a1 = (i + 1) * 2 * M_PI / rays;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 300 * std::cos(a0), cy + 300 * std::sin(a0));
    cairo_line_to(cr, cx + 300 * std::cos(a1), cy + 300 * std::sin(a1));
    cairo_close_path(cr);
  }
  setColor(cr, d.line);
  cairo_fill(cr);
}

void starfield(cairo_t* cr, const BackDesign& d) {
  // The seed restarts on each call, so every back with this pattern has its stars in the same
  // places and repeated runs agree. Unsigned overflow in the update wraps by definition, and the
  // top 24 bits give a value from 0 up to but not including 1.
  uint32_t seed = 2004;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / double(1u << 24);
  };
  for (int i = 0; i < 70; ++i) {
    // Each star takes four draws in a fixed order: x, y, radius, then opacity. Adding or moving a
    // draw rearranges the whole field.
    const double x = next() * kCardW, y = next() * kCardH, r = 0.5 + next() * 1.3;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColor(cr, d.accent.withAlpha(0.35 + next() * 0.5));
    cairo_fill(cr);
  }
}

// Diagonal bands, alternately wide and narrow.
void stripes(cairo_t* cr, const BackDesign& d) {
  cairo_set_line_width(cr, 5);
  setColor(cr, d.line);
  for (double k = -kCardH; k < kCardW + kCardH; k += 18) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + kCardH * 0.6, kCardH);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.2);
  setColor(cr, d.accent.withAlpha(0.45));
  // Starting 9 later, half the spacing of 18, puts each thin line midway between two wide ones.
  for (double k = -kCardH + 9; k < kCardW + kCardH; k += 18) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + kCardH * 0.6, kCardH);
  }
  cairo_stroke(cr);
}

// Rings of dots round the centre.
void dots(cairo_t* cr, const BackDesign& d) {
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  for (int ringNo = 1; ringNo < 12; ++ringNo) {
    const double r = ringNo * 12.0;
    // The count grows with the radius, so the dots stay about 12.6 apart along every ring: ring 1
    // has 6 at radius 12, ring 2 has 12 at radius 24. The extra 0.3 radians per ring keeps them
    // from lining up in spokes.
    const int count = 6 * ringNo;
    for (int i = 0; i < count; ++i) {
      const double a = i * 2 * M_PI / count + ringNo * 0.3;
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), 2.2, 0, 2 * M_PI);
    }
  }
  // Dots need more opacity than thin lines to show: an alpha of 0.16 becomes 0.352, and the cap
  // keeps stronger ones at 1.
  setColor(cr, d.line.withAlpha(std::min(1.0, d.line.a * 2.2)));
  cairo_fill(cr);
}

void ring(cairo_t* cr, double cx, double cy, double r, double width, const Rgba& c) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_line_width(cr, width);
  setColor(cr, c);
  cairo_stroke(cr);
}

// Emblems call this before drawing anything else, since the filled disc covers what lies beneath
// it. For r = 36 the inner ring sits at 31.5, which bounds the room left for the motif.
void medallionBase(cairo_t* cr, const BackDesign& d, double r) {
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setVerticalGradient(cr, cy - r, cy + r, d.top.mix(hex(0xFFFFFF), 0.1), d.bottom);
  cairo_fill(cr);
  ring(cr, cx, cy, r, 2.4, d.accent);
  ring(cr, cx, cy, r - 4.5, 0.9, d.accent.withAlpha(0.8));
}

void suitsEmblem(cairo_t* cr, const BackDesign& d) {
  medallionBase(cr, d, 36);
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  const Suit order[] = {Suit::Spade, Suit::Heart, Suit::Clover, Suit::Diamond};
  for (int i = 0; i < 4; ++i) {
    // Canvas y grows downwards, so -90 degrees is the top: spade above, then clockwise heart,
    // clover and diamond.
    const double a = -M_PI / 2 + i * M_PI / 2;
    fillSuit(cr, order[i], cx + 15 * std::cos(a), cy + 15 * std::sin(a), 16, d.accent);
  }
}

void rosetteEmblem(cairo_t* cr, const BackDesign& d) {
  medallionBase(cr, d, 36);
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * M_PI / 4);
    cairo_new_path(cr);
    // Scaling after the rotation stretches the circle along the petal's own axis. The ellipse is
    // 12 wide and reaches from 0.7 to 28.7 off the centre, inside the inner ring at 31.5. The
    // restore drops the transform but keeps the path for the fill.
    cairo_scale(cr, 6, 14);
    cairo_arc(cr, 0, -1.05, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, d.accent);
    cairo_fill(cr);
  }
  // Covers the inner ends of the petals, so it has to come after them.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
  setColor(cr, d.bottom);
  cairo_fill(cr);
  ring(cr, cx, cy, 6, 1.5, d.accent);
}

void leafEmblem(cairo_t* cr, const BackDesign& d) {
  medallionBase(cr, d, 38);
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 6);
    // The leaves share a base 6 below the centre and lean -0.75, 0 and 0.75 radians, about 43
    // degrees to either side.
    cairo_rotate(cr, (i - 1) * 0.75);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -13, -10, -10, -28, 0, -34);
    cairo_curve_to(cr, 10, -28, 13, -10, 0, 0);
    cairo_close_path(cr);
    setColor(cr, d.accent);
    cairo_fill(cr);
    // The midrib uses the leaf's own coordinates, so it is stroked before the restore.
    cairo_move_to(cr, 0, -2);
    cairo_line_to(cr, 0, -30);
    setColor(cr, d.bottom);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + 6);
  cairo_line_to(cr, cx, cy + 24);
  setColor(cr, d.accent);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
}

void moonEmblem(cairo_t* cr, const BackDesign& d) {
  medallionBase(cr, d, 38);
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  cairo_new_path(cr);
  crescentPath(cr, cx - 3, cy, 22, cx + 7, cy - 6, 19);
  setColor(cr, d.accent);
  cairo_fill(cr);
  // The first entry names the tuple type for the other two. The small discs set no colour and keep
  // the crescent's accent.
  for (auto [x, y, r] : {std::tuple{cx + 14.0, cy + 10.0, 2.6}, {cx + 20.0, cy - 16.0, 1.8},
                         {cx + 6.0, cy + 22.0, 1.6}}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Paints from the bottom layer up: card stock, then the ground, pattern, vignette and emblem
// inside the clip, then the frame lines. The emblem follows the vignette so that it is not
// darkened.
Image back(const BackDesign& d) {
  Image img(kCardW, kCardH);
  cairo_t* cr = img.cr();
  // The inset is half the 1.5 line width, so the outline stroked on this path stays wholly inside
  // the image.
  roundedRect(cr, 0.75, 0.75, kCardW - 1.5, kCardH - 1.5, kCardRadius);
  setVerticalGradient(cr, 0, kCardH, hex(0xFFFFFF), hex(0xEEEDE8));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xB4B0A8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_save(cr);
  clipInner(cr);
  setVerticalGradient(cr, 0, kCardH, d.top, d.bottom);
  cairo_paint(cr);
  d.pattern(cr, d);
  // Darken the rim so the pattern sits inside a frame.
  cairo_pattern_t* vignette =
      cairo_pattern_create_radial(kCardW / 2.0, kCardH / 2.0, 40, kCardW / 2.0, kCardH / 2.0, 150);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.28);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
  d.emblem(cr, d);
  // The clip must go before the frame is drawn: the last outline runs right along its edge and
  // would lose its outer half.
  cairo_restore(cr);
  roundedRect(cr, kInset + 4, kInset + 4, kCardW - 2 * kInset - 8, kCardH - 2 * kInset - 8, 4);
  setColor(cr, d.accent.withAlpha(0.85));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  roundedRect(cr, kInset, kInset, kCardW - 2 * kInset, kCardH - 2 * kInset, kCardRadius - 5);
  setColor(cr, d.bottom.mix(hex(0), 0.3));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  return img;
}

// A soft glow round the card edge, sliced so it can frame a whole run.
Image glow(const Rgba& c) {
  // The 24 extra pixels leave 12 on each side for the glow to spread past the card.
  Image img(kCardW + 24, kCardH + 24);
  roundedRect(img.cr(), 8, 8, kCardW + 8, kCardH + 8, kCardRadius + 4);
  setColor(img.cr(), c);
  cairo_set_line_width(img.cr(), 6);
  cairo_stroke(img.cr());
  // Only the wide stroke is blurred; the brighter, thinner one is added afterwards and stays
  // crisp.
  blur(img, 3);
  roundedRect(img.cr(), 11, 11, kCardW + 2, kCardH + 2, kCardRadius + 1);
  setColor(img.cr(), c.mix(hex(0xFFFFFF), 0.35));
  cairo_set_line_width(img.cr(), 3);
  cairo_stroke(img.cr());
  return img;
}

}  // namespace

// Sprite names must be unique across all the groups added here, because Atlas::add throws on a
// repeat, for example if a family id matched one of the fixed designs. Nothing is packed or saved
// until the caller writes the returned atlas.
Atlas makeCardBacks() {
  const BackDesign designs[] = {
      {2001, hex(0x2C5BA8), hex(0x173A78), hex(0xFFFFFF, 0.16), hex(0xE9C46A), lattice, suitsEmblem},
      {2002, hex(0xC23B3B), hex(0x8A1F27), hex(0xFFFFFF, 0.13), hex(0xF3D58A), diamonds, rosetteEmblem},
      {2003, hex(0x2F8A5B), hex(0x175238), hex(0xFFFFFF, 0.09), hex(0xF0D98C), sunburst, leafEmblem},
      {2004, hex(0x4A3A8C), hex(0x221A4E), hex(0xFFFFFF, 0.1), hex(0xF5E3A1), starfield, moonEmblem},
  };
  Atlas atlas("Cards/CardBack", kCardPixelsPerUnit);
  for (const auto& d : designs) atlas.add(std::to_string(d.id), back(d));
  // The family backs: six patterns by four emblems, each member in its own colours.
  using Paint = std::function<void(cairo_t*, const BackDesign&)>;
  const Paint patterns[] = {lattice, diamonds, sunburst, starfield, stripes, dots};
  const Paint emblems[] = {suitsEmblem, rosetteEmblem, leafEmblem, moonEmblem};
  const auto& ids = familyBackIds();
  for (size_t i = 0; i < ids.size(); ++i) {
    // The step spreads neighbouring hues far apart: the first four are about 0.05, 0.43, 0.81 and
    // 0.20.
    const double h = std::fmod(i * 0.381966 + 0.05, 1.0);
    // Adding i / 6 to the emblem index makes all 24 pairs appear before one repeats: pattern 0
    // meets emblems 0, 3, 2 and 1 at i = 0, 6, 12 and 18. With i % 4 alone, the pairs would repeat
    // after 12.
    const BackDesign d{ids[i], hsv(h, 0.62, 0.66), hsv(h + 0.02, 0.72, 0.36), hex(0xFFFFFF, 0.08 + 0.02 * (i % 5)),
                       hsv(h + 0.12 * ((i % 3) - 1), 0.35, 0.96), patterns[i % 6], emblems[(i / 6 + i) % 4]};
    atlas.add(std::to_string(d.id), back(d));
  }

  Image shadow(kCardW, kCardH);
  // The shape is drawn 7 in from each edge so that the blur has room to fade within a card-sized
  // image.
  roundedRect(shadow.cr(), 7, 7, kCardW - 14, kCardH - 14, kCardRadius);
  setColor(shadow.cr(), hex(0x000000, 0.45));
  cairo_fill(shadow.cr());
  blur(shadow, 3);
  atlas.add("card_shadow", std::move(shadow), {26, 26, 26, 26});
  // One border serves the three glows because they have the same size and differ only in colour.
  const NineSlice glowBorder{34, 34, 34, 34};
  atlas.add("card_select", glow(hex(0xFFD54A)), glowBorder);
  atlas.add("card_hint", glow(hex(0x5CE1E6)), glowBorder);
  atlas.add("card_magic", glow(hex(0xD67BFF)), glowBorder);
  // These two are added without a border, so their JSON entries carry no "border" key.
  atlas.add("card_ring", comboRing());
  atlas.add("card_mission", missionMark());
  return atlas;
}

}  // namespace artgen

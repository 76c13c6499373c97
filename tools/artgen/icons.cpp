// Icons for currencies and the in-game items.
#include "families.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

namespace artgen {

namespace {

// Paints icons on a square canvas of kIcon pixels and collects them in the UI/Icons atlas. The
// painters take only a cairo context and assume that canvas size, which lets withShadow run them
// on a scratch image and pile run them scaled down. Each one uses up the paths it builds, so
// several can draw on one context in turn. makeUiIcons pairs painters with sprite names, then
// passes the same atlas to the add functions for further icons.
constexpr int kIcon = 120;

// Builds a closed path of 2 * points corners that alternate between the outer and inner radius,
// and leaves it for the caller to fill or stroke. With 5 points that is 10 corners, 36 degrees
// apart. The default rotation puts the first tip straight up, because y grows downward.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = -M_PI / 2) {
  for (int i = 0; i < 2 * points; ++i) {
    const double a = rotation + i * M_PI / points, r = i % 2 ? inner : outer;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Draws the icon, then puts a soft drop shadow of its own shape under it.
Image withShadow(const std::function<void(cairo_t*)>& draw) {
  Image art(kIcon, kIcon);
  draw(art.cr());
  Image out(kIcon, kIcon);
  Image shade(kIcon, kIcon);
  setColor(shade.cr(), hex(0x000000, 0.35));
  // The mask uses only the alpha of the finished art, so the shade is a flat 35 percent black
  // silhouette, shifted 3 pixels down. Art that touches the bottom edge would lose that part of
  // its shadow.
  cairo_mask_surface(shade.cr(), art.surface(), 0, 3);
  blur(shade, 2);
  cairo_set_source_surface(out.cr(), shade.surface(), 0, 0);
  cairo_paint(out.cr());
  cairo_set_source_surface(out.cr(), art.surface(), 0, 0);
  cairo_paint(out.cr());
  return out;
}

void coin(cairo_t* cr) {
  const double c = kIcon / 2.0;
  circle(cr, c, c + 3, 50);
  setColor(cr, hex(0xC07F12));
  cairo_fill(cr);
  circle(cr, c, c, 50);
  setVerticalGradient(cr, c - 50, c + 50, hex(0xFFE88A), hex(0xF0A81C));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xA86A0C));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  circle(cr, c, c, 38);
  setVerticalGradient(cr, c - 38, c + 38, hex(0xF3B42C), hex(0xFFDB6A));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xC98A14));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  starPath(cr, c, c + 1, 25, 11, 5);
  setColor(cr, hex(0xFFF4BF));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xC98A14));
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // A glint from 198 to 261 degrees, the upper left. Radius 44 lies midway between the inner disc
  // at 38 and the rim at 50.
  cairo_arc(cr, c, c, 44, 1.1 * M_PI, 1.45 * M_PI);
  setColor(cr, hex(0xFFFFFF, 0.75));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void star(cairo_t* cr) {
  const double c = kIcon / 2.0;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A five-pointed star reaches 50 up but only 50 * cos 36 = 40.5 down, so its centre is lowered
  // by 5: it then spans c - 45 to about c + 45.5.
  starPath(cr, c, c + 5, 50, 23, 5);
  setVerticalGradient(cr, c - 45, c + 50, hex(0xFFE45C), hex(0xF7A21B));
  cairo_set_line_width(cr, 8);
  // The 8-pixel stroke in the fill's own gradient widens the star by 4 pixels and rounds its tips.
  // The path must survive this and the fill, because the thin dark outline is drawn along it last.
  cairo_stroke_preserve(cr);
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xC9700C));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  starPath(cr, c, c + 5, 30, 14, 5);
  setColor(cr, hex(0xFFF3A6, 0.7));
  cairo_fill(cr);
  circle(cr, c - 14, c - 8, 5);
  setColor(cr, hex(0xFFFFFF, 0.8));
  cairo_fill(cr);
}

void moon(cairo_t* cr) {
  const double c = kIcon / 2.0;
  cairo_new_path(cr);
  crescentPath(cr, c - 4, c + 2, 46, c + 18, c - 14, 38);
  setVerticalGradient(cr, c - 44, c + 48, hex(0xFFF4B8), hex(0xF2BE3C));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xB98514));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (auto [x, y, r] : {std::tuple{c - 28.0, c + 8.0, 6.0}, {c - 12.0, c + 30.0, 4.5},
                         {c - 30.0, c - 14.0, 3.5}}) {
    circle(cr, x, y, r);
    setColor(cr, hex(0xE3A92E, 0.55));
    cairo_fill(cr);
  }
  starPath(cr, c + 34, c + 18, 11, 3.5, 4);
  setColor(cr, hex(0xFFF6C8));
  cairo_fill(cr);
}

void hint(cairo_t* cr) {
  const double c = kIcon / 2.0;
  // Light rays behind the bulb.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 5);
  setColor(cr, hex(0xFFD23F));
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI + i * M_PI / 4;
    cairo_move_to(cr, c + 42 * std::cos(a), 48 + 42 * std::sin(a));
    cairo_line_to(cr, c + 54 * std::cos(a), 48 + 54 * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The arc goes clockwise from about 140 to 400 degrees, leaving the bottom open for the neck. It
  // ends near (c + 23, 67), since 30 * cos 40 = 23 and 48 + 30 * sin 40 = 67. The last curve below
  // returns to the mirrored point (c - 23, 67), so radius, angles and that point must change
  // together.
  cairo_arc(cr, c, 48, 30, 0.78 * M_PI, 2.22 * M_PI);
  cairo_curve_to(cr, c + 16, 74, c + 13, 82, c + 13, 88);
  cairo_line_to(cr, c - 13, 88);
  cairo_curve_to(cr, c - 13, 82, c - 16, 74, c - 23, 67);
  cairo_close_path(cr);
  setVerticalGradient(cr, 18, 88, hex(0xFFF6B0), hex(0xFFC629));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xC98A10));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  circle(cr, c - 11, 38, 7);
  setColor(cr, hex(0xFFFFFF, 0.8));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, c - 15, 89 + i * 7, 30, 6, 3);
    setColor(cr, i % 2 ? hex(0x7F8A99) : hex(0xA9B3C1));
    cairo_fill(cr);
  }
  roundedRect(cr, c - 8, 109, 16, 6, 3);
  setColor(cr, hex(0x5F6875));
  cairo_fill(cr);
}

void undo(cairo_t* cr) {
  const double c = kIcon / 2.0;
  // The band and the head are filled one by one so their overlap never cancels.
  auto band = [&] {
    cairo_new_path(cr);
    // Going out along radius 38 and back along radius 20 in the other direction makes a closed
    // ring segment; cairo adds the straight ends. The middle radius of 29 puts its upper end at y
    // = c + 8 - 29 = c - 21, the height of the arrow tip.
    cairo_arc(cr, c + 4, c + 8, 38, -0.5 * M_PI, 0.72 * M_PI);
    cairo_arc_negative(cr, c + 4, c + 8, 20, 0.72 * M_PI, -0.5 * M_PI);
    cairo_close_path(cr);
  };
  auto head = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, c - 34, c - 21);
    cairo_line_to(cr, c + 8, c - 54);
    cairo_line_to(cr, c + 8, c + 12);
    cairo_close_path(cr);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  // All outlines come before all fills. If each part were outlined and filled in turn, the head's
  // dark edge would cut across the band. The std::function wrappers give the two lambdas one
  // common type, which the brace list needs.
  for (auto& part : {std::function<void()>(band), std::function<void()>(head)}) {
    part();
    setColor(cr, hex(0x1D5FA8));
    cairo_stroke(cr);
  }
  for (auto& part : {std::function<void()>(band), std::function<void()>(head)}) {
    part();
    setVerticalGradient(cr, c - 54, c + 46, hex(0x7CC4FF), hex(0x2F86E0));
    cairo_fill(cr);
  }
}

void sparkle(cairo_t* cr, double x, double y, double r, const Rgba& col) {
  starPath(cr, x, y, r, r * 0.28, 4, 0);
  setColor(cr, col);
  cairo_fill(cr);
}

void magic(cairo_t* cr) {
  const double c = kIcon / 2.0;
  cairo_save(cr);
  cairo_translate(cr, c + 4, c + 8);
  cairo_rotate(cr, M_PI / 4);
  roundedRect(cr, -7, -28, 14, 78, 5);
  setColor(cr, hex(0x3B2F4F));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x1E1729));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRect(cr, -7, -28, 14, 16, 5);
  setColor(cr, hex(0xF2F2F7));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  starPath(cr, c - 22, c - 18, 28, 12, 5);
  setVerticalGradient(cr, c - 46, c + 10, hex(0xFFEE7A), hex(0xF6A623));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xC9700C));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  sparkle(cr, c + 24, c - 36, 11, hex(0xD98BFF));
  sparkle(cr, c + 38, c - 10, 7, hex(0x7FDBFF));
  sparkle(cr, c - 44, c + 20, 8, hex(0xD98BFF));
}

// The challenge point: a cut violet gem.
void point(cairo_t* cr) {
  const double c = kIcon / 2.0;
  // The outline and the facet lines share these heights and half widths, so a change here moves
  // both together. With c = 60 the gem spans x 12 to 108 and y 20 to 110.
  const double top = c - 40, girdle = c - 14, bottom = c + 50, half = 48, table = 24;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, c - table, top);
  cairo_line_to(cr, c + table, top);
  cairo_line_to(cr, c + half, girdle);
  cairo_line_to(cr, c, bottom);
  cairo_line_to(cr, c - half, girdle);
  cairo_close_path(cr);
  setVerticalGradient(cr, top, bottom, hex(0xD7A6FF), hex(0x6A2BC2));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x43197F));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Facets: the crown band and the pavilion cuts.
  cairo_new_path(cr);
  cairo_move_to(cr, c - half, girdle);
  cairo_line_to(cr, c + half, girdle);
  cairo_move_to(cr, c - table, top);
  cairo_line_to(cr, c - 12, girdle);
  cairo_line_to(cr, c, bottom);
  cairo_line_to(cr, c + 12, girdle);
  cairo_line_to(cr, c + table, top);
  setColor(cr, hex(0xF3E4FF, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  sparkle(cr, c - 20, top + 10, 9, hex(0xFFFFFF, 0.9));
}

// The season package's corner mark: a scalloped red rosette holding a gold star.
void festivalMark(cairo_t* cr) {
  const double c = kIcon / 2.0;
  starPath(cr, c, c, 54, 46, 14);
  setVerticalGradient(cr, c - 54, c + 54, hex(0xF2604A), hex(0xB0242B));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x7E1A1F));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  circle(cr, c, c, 36);
  setColor(cr, hex(0xFFF4DC));
  cairo_fill(cr);
  starPath(cr, c, c + 2, 28, 12, 5);
  setVerticalGradient(cr, c - 28, c + 28, hex(0xFFE27A), hex(0xE79A1C));
  cairo_fill(cr);
}

// A heap of `count` copies of an icon, smaller ones behind, for the larger shop packs.
void pile(cairo_t* cr, void (*draw)(cairo_t*), int count) {
  // Each spot is an x offset, a y offset and a scale. The table allows at most 5 copies: the last
  // takes spots[4] and the ones before it take spots[0] onward, so a count of 4 uses 0, 1, 2 and
  // 4. A count of 0 draws nothing.
  static const double spots[5][3] = {{-26, 14, 0.55}, {26, 14, 0.55}, {-14, -16, 0.5}, {16, -18, 0.5}, {0, 10, 0.72}};
  for (int i = 0; i < count; ++i) {
    // The last copy is the biggest, drawn on top in the middle.
    const double* at = i == count - 1 ? spots[4] : spots[i];
    cairo_save(cr);
    // Scales about the icon's centre: the second translate brings (60, 60) to the origin, where it
    // is scaled and then set at its spot. With the first spot the centre lands on (34, 74) at 55
    // percent size. Line widths shrink by the same factor.
    cairo_translate(cr, kIcon / 2.0 + at[0], kIcon / 2.0 + at[1]);
    cairo_scale(cr, at[2], at[2]);
    cairo_translate(cr, -kIcon / 2.0, -kIcon / 2.0);
    draw(cr);
    cairo_restore(cr);
  }
}

}  // namespace

Atlas makeUiIcons() {
  Atlas atlas("UI/Icons", 2.0);
  atlas.add("icon_coin", withShadow(coin));
  atlas.add("icon_star", withShadow(star));
  atlas.add("icon_moon", withShadow(moon));
  atlas.add("icon_hint", withShadow(hint));
  atlas.add("icon_undo", withShadow(undo));
  atlas.add("icon_magic", withShadow(magic));
  atlas.add("icon_point", withShadow(point));
  atlas.add("icon_eventcoin", withShadow(point));
  atlas.add("icon_superlucky", withShadow(star));
  // The shop's star packs and the package popups' amounts grow with the heap.
  for (int n = 2; n <= 5; ++n) atlas.add("star" + std::to_string(n), withShadow([n](cairo_t* cr) { pile(cr, star, n); }));
  atlas.add("moon4", withShadow([](cairo_t* cr) { pile(cr, moon, 4); }));
  atlas.add("pkg_festival_mark", withShadow(festivalMark));
  // The item bar's icons, and the larger ones of the returned-items offer.
  const struct { const char* name; void (*draw)(cairo_t*); } items[] = {{"hint", hint}, {"undo", undo}, {"magic", magic}};
  for (const auto& it : items) {
    // The plain, _b and _c names get the same drawing at the same size; they differ only by name.
    atlas.add(std::string("item_") + it.name, withShadow(it.draw));
    atlas.add(std::string("item_") + it.name + "_b", withShadow(it.draw));
    atlas.add(std::string("item_") + it.name + "_c", withShadow(it.draw));
    // The timed free item: the item under a small clock face.
    atlas.add(std::string("item_") + it.name + "_t", withShadow([draw = it.draw](cairo_t* cr) {
      draw(cr);
      // The clock's centre and radius are fractions of kIcon, here (88.8, 86.4) and 26.4 pixels,
      // so its 6-pixel rim ends at x = 118.2 of 120.
      circle(cr, kIcon * 0.74, kIcon * 0.72, kIcon * 0.22);
      setColor(cr, hex(0xFFFFFF));
      cairo_fill_preserve(cr);
      setColor(cr, hex(0x2A5A9A));
      cairo_set_line_width(cr, kIcon * 0.05);
      cairo_stroke(cr);
      cairo_move_to(cr, kIcon * 0.74, kIcon * 0.72);
      cairo_line_to(cr, kIcon * 0.74, kIcon * 0.59);
      cairo_move_to(cr, kIcon * 0.74, kIcon * 0.72);
      cairo_line_to(cr, kIcon * 0.84, kIcon * 0.76);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }));
  }
  addHudIcons(atlas);
  addLobbyIcons(atlas);
  addDeliveryIcons(atlas);
  addChallengeShopIcons(atlas);
  return atlas;
}

}  // namespace artgen

// The challenge-point shop's art: in UI/Challenge the shop frame, tabs, six banners, the entry
// plate, ad badge, lock and price plate, the package banner and popup, the reward glow, the
// tutorial's focus frame and finger, and the challenge pets' portraits; in UI/Icons the point
// heap and the super lucky ticket, which fly and sit beside the other item icons.
#include <cmath>
#include <string>

#include "families.hpp"

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979;

// Strokes the current path and empties it, so a shape that also needs a fill must be filled first
// with cairo_fill_preserve.
void line(cairo_t* cr, const Rgba& c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The box is inset by the full edge width, and half of the line falls outside it. An edge of 6 on
// a 200 pixel plate gives a 188 pixel box and leaves 3 pixels clear all round. The size comes
// first in the arguments and the colours last.
Image plate(int w, int h, double r, unsigned top, unsigned bottom, unsigned edge, double edgeWidth = 5) {
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, edgeWidth, edgeWidth, w - 2 * edgeWidth, h - 2 * edgeWidth, r);
  setVerticalGradient(cr, edgeWidth, h - edgeWidth, hex(top), hex(bottom));
  cairo_fill_preserve(cr);
  line(cr, hex(edge), edgeWidth);
  return img;
}

// A banner: a sky band over a hill with a motif per banner.
Image banner(int index) {
  // Top and bottom colour of the sky for each banner; index must lie in 0 to 5.
  static const unsigned kSky[6][2] = {{0x8FD3FF, 0x4AA8E8}, {0xFFD08A, 0xF59A3C}, {0xB8F0A8, 0x5CC25A},
                                      {0xF3C2FF, 0xB07AE8}, {0xA8F0E8, 0x38B8B0}, {0xFFE29A, 0xE8B830}};
  Image img(600, 140);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, 592, 132, 24);
  setVerticalGradient(cr, 4, 136, hex(kSky[index][0]), hex(kSky[index][1]));
  cairo_fill_preserve(cr);
  // The clip keeps the hill and the motifs inside the rounded band. cairo_clip takes the path that
  // the fill preserved and empties it, and the save is what lets the clip be lifted again later.
  cairo_save(cr);
  cairo_clip(cr);
  cairo_move_to(cr, 0, 110);
  // The hill runs to both image sides and the bottom, past the band's edge; the clip trims it.
  cairo_curve_to(cr, 150, 70, 420, 130, 600, 90);
  cairo_line_to(cr, 600, 140);
  cairo_line_to(cr, 0, 140);
  cairo_close_path(cr);
  setColor(cr, hex(0x5CB85C, 0.85));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Three motifs at x = 420, 475 and 530, with the middle one raised by 14 pixels.
    const double x = 420 + i * 55, y = 70 - (i % 2) * 14;
    // Banners 0 to 2 get houses, 3 to 5 get paw prints.
    if (index < 3) {  // little houses
      cairo_rectangle(cr, x - 18, y, 36, 30);
      setColor(cr, hex(0xFFF4DC));
      cairo_fill(cr);
      cairo_move_to(cr, x - 24, y);
      cairo_line_to(cr, x, y - 22);
      cairo_line_to(cr, x + 24, y);
      cairo_close_path(cr);
      setColor(cr, hex(i == 1 ? 0x3E6FD0 : 0xD04A3A));
      cairo_fill(cr);
    } else {  // paw prints
      circle(cr, x, y + 12, 12);
      // Pad and toes are gathered first and filled once below. The toes end at y - 1 and the pad
      // begins at y, so they stay separate shapes.
      for (int t = 0; t < 3; ++t) circle(cr, x - 12 + t * 12, y - 6, 5);
      setColor(cr, hex(0xFFFFFF, 0.85));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  // The path has to be built again, since the clip used it up. It is stroked after the restore,
  // because the clip would cut away the outer half of the outline.
  roundedRect(cr, 4, 4, 592, 132, 24);
  line(cr, hex(0xFFFFFF, 0.9), 5);
  return img;
}

Image tab(bool pet, bool item) {
  Image img(200, 90);
  cairo_t* cr = img.cr();
  // The box reaches down to y = 104 in an image only 90 high. Its lower corners and bottom line
  // fall outside, so the tab is rounded at the top and open below.
  roundedRect(cr, 4, 4, 192, 100, 26);
  setVerticalGradient(cr, 4, 90, hex(0xFFFFFF), hex(0xDCE4F6));
  cairo_fill_preserve(cr);
  line(cr, hex(0x2E3A8A), 5);
  // The dot's colour is all that tells the tabs apart. pet wins over item, and with both false the
  // tab gets the third colour, used for the camp tab.
  setColor(cr, hex(pet ? 0xE07A3A : item ? 0x7A4AD0 : 0x3E8A2E));
  circle(cr, 34, 45, 16);
  cairo_fill(cr);
  return img;
}

Image adBadge() {
  Image img(70, 44);
  cairo_t* cr = img.cr();
  roundedRect(cr, 3, 3, 64, 38, 10);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  cairo_move_to(cr, 26, 12);
  cairo_line_to(cr, 46, 22);
  cairo_line_to(cr, 26, 32);
  cairo_close_path(cr);
  setColor(cr, hex(0x3A7AE0));
  cairo_fill(cr);
  return img;
}

Image lockMark() {
  Image img(80, 96);
  cairo_t* cr = img.cr();
  // The upper half ring ends at y = 38, right where the body's outline begins (40 less half of its
  // 4 pixel line). Moving one part means moving the other.
  cairo_arc(cr, 40, 38, 22, kPi, 2 * kPi);
  line(cr, hex(0x8A93A8), 10);
  roundedRect(cr, 12, 40, 56, 48, 10);
  setVerticalGradient(cr, 40, 88, hex(0xFFD86A), hex(0xE8A020));
  cairo_fill_preserve(cr);
  line(cr, hex(0x8A5A08), 4);
  return img;
}

Image glowCircle() {
  Image img(256, 256);
  cairo_t* cr = img.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 8, 128, 128, 126);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.7, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.85, 0.35, 0.45);
  // The last stop is fully transparent at radius 126. Cairo carries the end colour on beyond it,
  // so painting the whole image leaves the corners empty.
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.2, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Twelve wedges, 30 degrees apart. Each is 0.16 radians wide, about 20 pixels at the rim (126 *
  // 0.16), and all of them are filled in one go.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_move_to(cr, 128, 128);
    cairo_line_to(cr, 128 + 126 * std::cos(a - 0.08), 128 + 126 * std::sin(a - 0.08));
    cairo_line_to(cr, 128 + 126 * std::cos(a + 0.08), 128 + 126 * std::sin(a + 0.08));
    cairo_close_path(cr);
  }
  setColor(cr, hex(0xFFF2A8, 0.25));
  cairo_fill(cr);
  return img;
}

// Four tips touch the image's edges and the inner corners sit 3 pixels either side of the centre,
// 16. An outline would have no room at the tips.
Image sparkle() {
  Image img(32, 32);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 16, 0);
  cairo_line_to(cr, 19, 13);
  cairo_line_to(cr, 32, 16);
  cairo_line_to(cr, 19, 19);
  cairo_line_to(cr, 16, 32);
  cairo_line_to(cr, 13, 19);
  cairo_line_to(cr, 0, 16);
  cairo_line_to(cr, 13, 13);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFF6C0));
  cairo_fill(cr);
  return img;
}

// The tutorial's focus frame: a bright rounded outline, nine-sliced to any size.
Image focusFrame() {
  Image img(120, 120);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 108, 108, 24);
  // Only the line is drawn, so the middle stays transparent and what is framed remains visible.
  line(cr, hex(0xFFE27A), 8);
  return img;
}

Image finger() {
  Image img(110, 140);
  cairo_t* cr = img.cr();
  // Finger and hand overlap between y = 60 and 86 and are painted as one path, fill first and
  // outline after.
  roundedRect(cr, 40, 6, 30, 80, 15);
  roundedRect(cr, 18, 60, 76, 70, 26);
  setColor(cr, hex(0xFFE0C4));
  cairo_fill_preserve(cr);
  line(cr, hex(0x8A5A3A), 5);
  return img;
}

// A pet's portrait: a round face with ears by kind.
Image petFace(int index) {
  // Indexed by pet, 0 to 5, in the order of the sprite names challenge_pet_101 to
  // challenge_pet_106.
  static const unsigned kFur[6] = {0xC88A50, 0xF0A860, 0xF4F0EA, 0x6AB46A, 0xA07850, 0x6AA8E0};
  Image img(180, 180);
  cairo_t* cr = img.cr();
  const Rgba fur = hex(kFur[index]), edge = hex(0x4A3018);
  if (index == 2) {  // long ears
    roundedRect(cr, 50, 4, 26, 80, 13);
    // Pets 3 and 5 get no ears here. Their path is then empty, and the fill and stroke that follow
    // draw nothing.
    roundedRect(cr, 104, 4, 26, 80, 13);
  } else if (index != 3 && index != 5) {
    circle(cr, 48, 50, 24);
    circle(cr, 132, 50, 24);
  }
  setColor(cr, fur);
  cairo_fill_preserve(cr);
  line(cr, edge, 4);
  // The head comes after the ears so that it hides their lower parts.
  circle(cr, 90, 100, 66);
  setColor(cr, fur);
  cairo_fill_preserve(cr);
  line(cr, edge, 5);
  // side takes the values -1 and 1, which puts the eyes at x = 66 and 114. Pet 4 gets wide whites
  // of radius 16 instead of 9, with the same pupil.
  for (int side = -1; side <= 1; side += 2) {
    circle(cr, 90 + side * 24, 92, index == 4 ? 16 : 9);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    circle(cr, 90 + side * 24, 92, 6);
    setColor(cr, hex(0x2A1A10));
    cairo_fill(cr);
  }
  circle(cr, 90, 118, 8);
  setColor(cr, hex(0x5A3020));
  cairo_fill(cr);
  return img;
}

// The heap of three point coins of the free-points entry.
// A treasure chest: a domed wooden lid over the box, two gold bands, a gold rim and lock.
Image chest() {
  // Painted from back to front: box, lid, bands, rim, lock, glint. The lid ends at y = 82, over
  // the box that starts at 74, and the rim from 72 to 86 then covers that joint.
  Image img(200, 160);
  cairo_t* cr = img.cr();
  const Rgba gold = hex(0xFFE27A), goldDeep = hex(0xE0A020), goldEdge = hex(0x8A5A08), wood = hex(0x4A2A10);
  roundedRect(cr, 16, 74, 168, 78, 10);
  setVerticalGradient(cr, 74, 152, hex(0xC8782E), hex(0x8A4A1E));
  cairo_fill_preserve(cr);
  line(cr, wood, 5);
  cairo_move_to(cr, 16, 82);
  cairo_line_to(cr, 16, 52);
  // The control points at y = 10 only pull the curve: its top is at (52 + 3 * 10 + 3 * 10 + 52) /
  // 8 = 20.5, which is why the lid's gradient starts at 20.
  cairo_curve_to(cr, 16, 10, 184, 10, 184, 52);
  cairo_line_to(cr, 184, 82);
  cairo_close_path(cr);
  setVerticalGradient(cr, 20, 82, hex(0xE39A4C), hex(0xA85A24));
  cairo_fill_preserve(cr);
  line(cr, wood, 5);
  // The left edges of two bands 16 pixels wide, mirrored about the chest's centre at x = 100.
  for (double x : {44.0, 140.0}) {
    cairo_rectangle(cr, x, 24, 16, 126);
    setVerticalGradient(cr, 24, 150, gold, goldDeep);
    cairo_fill_preserve(cr);
    line(cr, goldEdge, 2.5);
  }
  roundedRect(cr, 12, 72, 176, 14, 5);
  setVerticalGradient(cr, 72, 86, gold, goldDeep);
  cairo_fill_preserve(cr);
  line(cr, goldEdge, 2.5);
  roundedRect(cr, 82, 70, 36, 42, 8);
  setVerticalGradient(cr, 70, 112, gold, goldDeep);
  cairo_fill_preserve(cr);
  line(cr, goldEdge, 3);
  circle(cr, 100, 86, 5);
  setColor(cr, wood);
  cairo_fill(cr);
  // The keyhole's slot needs no new colour, since a fill leaves the wood colour set.
  cairo_rectangle(cr, 98, 88, 4, 12);
  cairo_fill(cr);
  // A glint on the lid.
  cairo_move_to(cr, 70, 36);
  cairo_curve_to(cr, 84, 28, 100, 26, 116, 28);
  line(cr, hex(0xFFFFFF, 0.45), 4);
  return img;
}

Image pointHeap() {
  Image img(308, 196);
  cairo_t* cr = img.cr();
  // The order is the stacking order. Each coin is finished, letter included, before the next, so
  // the last and highest one lies over the two below.
  const double at[3][2] = {{96, 118}, {212, 118}, {154, 74}};
  for (const auto& p : at) {
    circle(cr, p[0], p[1], 64);
    // The gradient follows each coin's own top and bottom, so all three are shaded alike whatever
    // their height.
    setVerticalGradient(cr, p[1] - 64, p[1] + 64, hex(0x8FD8FF), hex(0x2E7AD0));
    cairo_fill_preserve(cr);
    line(cr, hex(0x1E4A8A), 7);
    drawText(cr, Font::SansBold, "P", p[0], p[1], 46, hex(0xFFFFFF));
  }
  return img;
}

Image ticket() {
  Image img(184, 124);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 14, 172, 96, 16);
  setVerticalGradient(cr, 14, 110, hex(0xFF9A3C), hex(0xD04A1A));
  cairo_fill_preserve(cr);
  line(cr, hex(0x6A2A08), 6);
  // Five dots from y = 30 to 94, centred on the ticket's middle at 62. They form one path, and the
  // colour set afterwards applies to all of them.
  for (int i = 0; i < 5; ++i) circle(cr, 132, 30 + i * 16, 3);
  setColor(cr, hex(0xFFE2B0));
  cairo_fill(cr);
  drawText(cr, Font::SansBold, "SL", 70, 62, 34, hex(0xFFFFFF));
  return img;
}

}  // namespace

void addChallengeShopArt(Atlas& atlas) {
  atlas.add("clgshop_frame", plate(200, 200, 40, 0xFFF8EC, 0xF2E2C4, 0x8A5A28, 6), {60, 60, 60, 60});
  // Zero borders on one axis leave the tab's height as a single band, while 40 at the sides keeps
  // the rounded corners (4 + 26 = 30) out of the stretched part.
  atlas.add("clgshop_tab_camp", tab(false, false), {40, 0, 40, 0});
  atlas.add("clgshop_tab_pet", tab(true, false), {40, 0, 40, 0});
  atlas.add("clgshop_tab_item", tab(false, true), {40, 0, 40, 0});
  // The sprite names count from 1, banner from 0: banner(0) becomes clgshop_banner_1.
  for (int i = 0; i < 6; ++i) atlas.add("clgshop_banner_" + std::to_string(i + 1), banner(i));
  atlas.add("clgshop_entry", plate(200, 160, 26, 0xFFFFFF, 0xEAF0FA, 0x7A9AD0), {50, 50, 50, 50});
  atlas.add("clgshop_icon_bg", plate(120, 120, 30, 0xFFF2C8, 0xF5D88A, 0xC89A3A), {40, 40, 40, 40});
  atlas.add("clgshop_btn", plate(160, 90, 30, 0xFFFFFF, 0xE8ECF4, 0x4A5BC0), {40, 40, 40, 40});
  atlas.add("clgshop_ad", adBadge());
  atlas.add("clgshop_lock", lockMark());
  atlas.add("clgshop_new", plate(80, 44, 18, 0xFF7A6A, 0xE03A3A, 0xFFFFFF, 3), {20, 0, 20, 0});
  atlas.add("fx_glow_circle", glowCircle());
  atlas.add("fx_reward", sparkle());
  atlas.add("clgpkg_banner", plate(240, 200, 34, 0xFFE9A8, 0xF5B84E, 0xA8741A, 6), {60, 60, 60, 60});
  atlas.add("clgpkg_chest", chest());
  atlas.add("clgpkg_timebox", plate(120, 60, 24, 0x2E3A8A, 0x1E2660, 0xFFE27A, 3), {30, 0, 30, 0});
  atlas.add("tuto_focus", focusFrame(), {40, 40, 40, 40});
  atlas.add("tuto_finger", finger());
  atlas.add("tuto_textbox", plate(200, 160, 30, 0xFFFFFF, 0xF2F4FA, 0x4A5BC0), {50, 50, 50, 50});
  // The pet number is 101 plus the index into kFur, so petFace(2), the one with long ears, is
  // challenge_pet_103.
  for (int i = 0; i < 6; ++i) atlas.add("challenge_pet_" + std::to_string(101 + i), petFace(i));
}

void addChallengeShopIcons(Atlas& atlas) {
  atlas.add("challenge_point_3", pointHeap());
  atlas.add("halloween_SLBT", ticket());
}

}  // namespace artgen

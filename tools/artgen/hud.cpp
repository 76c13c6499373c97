// The in-game HUD: bar backgrounds, counter backs, item buttons, the level choice, combo words.
#include "families.hpp"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// Paints each HUD sprite as layered cairo shapes and packs the results into the UI/Hud atlas.
// Every painter makes an Image of its own, draws on that image's context from the back layer to
// the front and returns it, so the painters share no drawing state and can run in any order.
// makeUiHud is the entry point: it picks the colours, the sprite names and, for shapes that
// stretch, the slice margins, which depend on the corner sizes drawn here.
constexpr double kPi = 3.14159265358979323846;

// A horizontal strip with a soft top or bottom edge; sliced so it stretches across any screen.
Image bar(const Rgba& top, const Rgba& bottom, bool lineBelow) {
  const int w = 64, h = 64;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_rectangle(cr, 0, 0, w, h);
  setVerticalGradient(cr, 0, h, top, bottom);
  cairo_fill(cr);
  // The light line is 3 pixels thick, at y 61 to 64 with lineBelow and at y 0 to 3 without. Either
  // way it fits inside the margins of 4 that makeUiHud passes, so a thicker line needs wider
  // margins.
  cairo_rectangle(cr, 0, lineBelow ? h - 3 : 0, w, 3);
  setColor(cr, hex(0xFFFFFF, 0.25));
  cairo_fill(cr);
  return img;
}

// The radius is half the inner height, (40 - 4) / 2 = 18, which makes the short ends true half
// circles. The 2-pixel inset leaves room for the outer half of the edge stroke.
Image pill(const Rgba& fill, const Rgba& edge) {
  const int w = 72, h = 40;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, edge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return img;
}

Image roundButton(const Rgba& base) {
  const int s = 96;
  Image img(s, s);
  cairo_t* cr = img.cr();
  softRectShadow(img, 8, 12, s - 16, s - 18, (s - 16) / 2.0, 3, hex(0x000000, 0.3));
  cairo_arc(cr, s / 2.0, s / 2.0 + 3, s / 2.0 - 6, 0, 2 * kPi);
  setColor(cr, base.mix(hex(0), 0.4));
  cairo_fill(cr);
  cairo_arc(cr, s / 2.0, s / 2.0, s / 2.0 - 6, 0, 2 * kPi);
  setVerticalGradient(cr, 6, s - 6, base.mix(hex(0xFFFFFF), 0.35), base);
  cairo_fill(cr);
  return img;
}

// The radius stops one pixel short of the image edge so the smoothed rim is not cut off. For s = 8
// the radius is 3, and margins of 3 leave 2 pixels in the middle to stretch.
Image dot(const Rgba& c, int s) {
  Image img(s, s);
  cairo_t* cr = img.cr();
  cairo_arc(cr, s / 2.0, s / 2.0, s / 2.0 - 1, 0, 2 * kPi);
  setColor(cr, c);
  cairo_fill(cr);
  return img;
}

// Two bars, the pause mark.
Image pauseMark() {
  const int s = 56;
  Image img(s, s);
  cairo_t* cr = img.cr();
  for (double x : {14.0, 32.0}) roundedRect(cr, x, 10, 10, 36, 4);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  return img;
}

// A dealt hand with a plus: the new-game mark.
Image newGameMark() {
  const int s = 56;
  Image img(s, s);
  cairo_t* cr = img.cr();
  roundedRect(cr, 10, 8, 26, 36, 4);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  roundedRect(cr, 20, 14, 26, 36, 4);
  setColor(cr, hex(0xE8EEF5));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x3A5A7A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The plus is centred on the front card: 20 + 26 / 2 = 33 and 14 + 36 / 2 = 32. It keeps the
  // card outline's colour, since only the line width changes before its stroke.
  cairo_move_to(cr, 33, 24);
  cairo_line_to(cr, 33, 40);
  cairo_move_to(cr, 25, 32);
  cairo_line_to(cr, 41, 32);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

Image lockMark() {
  const int w = 40, h = 48;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_arc(cr, w / 2.0, 18, 10, kPi, 2 * kPi);
  setColor(cr, hex(0xD8DEE6));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  roundedRect(cr, 6, 18, w - 12, h - 22, 5);
  setVerticalGradient(cr, 18, h - 4, hex(0xFFD35A), hex(0xD8962A));
  cairo_fill(cr);
  cairo_arc(cr, w / 2.0, 30, 3.5, 0, 2 * kPi);
  setColor(cr, hex(0x6E4A10));
  cairo_fill(cr);
  return img;
}

Image infinityMark() {
  const int w = 56, h = 32;
  Image img(w, h);
  cairo_t* cr = img.cr();
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    cairo_translate(cr, side ? 38 : 18, 16);
    cairo_scale(cr, 1.0, 0.75);
    cairo_arc(cr, 0, 0, 10, 0, 2 * kPi);
    // Restoring before the stroke matters: the path keeps its squashed points, while the pen is
    // back to an even 4 pixels.
    cairo_restore(cr);
  }
  setColor(cr, hex(0xFFFFFF));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  return img;
}

// The treasure box: a chest with a gold band and lock.
Image chest() {
  const int w = 120, h = 88;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 30, w - 12, h - 36, 8);
  setVerticalGradient(cr, 30, h - 6, hex(0xB8743A), hex(0x7A4520));
  cairo_fill(cr);
  roundedRect(cr, 6, 8, w - 12, 30, 12);
  setVerticalGradient(cr, 8, 38, hex(0xD08A48), hex(0x9A5A2A));
  cairo_fill(cr);
  cairo_rectangle(cr, 6, 34, w - 12, 8);
  cairo_rectangle(cr, w / 2.0 - 6, 8, 12, h - 14);
  setColor(cr, hex(0xF2C94C));
  cairo_fill(cr);
  roundedRect(cr, w / 2.0 - 10, 30, 20, 22, 4);
  setColor(cr, hex(0xFFE27A));
  cairo_fill(cr);
  return img;
}

// "COMBO n": a word that grows warmer with the count.
Image comboWord(int n) {
  // One colour per count, read as kColours[n - 1], so n must lie in 1 to 5. The loop in makeUiHud
  // keeps to that; a longer combo needs another entry here first.
  static constexpr unsigned kColours[5] = {0x7BD3FF, 0x6FE08A, 0xFFD84D, 0xFF9A3C, 0xFF4F6A};
  const int w = 220, h = 72;
  Image img(w, h);
  cairo_t* cr = img.cr();
  const std::string word = "COMBO " + std::to_string(n);
  textPath(cr, Font::SansBold, word, w / 2.0, h / 2.0, 30, 0.95);
  setColor(cr, hex(0x3A2410));
  cairo_set_line_width(cr, 7);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The outline goes first and the fill then covers its inner half, which leaves 3.5 of the 7
  // pixels around the letters without thinning them.
  cairo_stroke_preserve(cr);
  setVerticalGradient(cr, 18, h - 18, hex(0xFFFFFF), hex(kColours[n - 1]));
  cairo_fill(cr);
  return img;
}

}  // namespace

Atlas makeUiHud() {
  Atlas atlas("UI/Hud", 2.0);
  const NineSlice flat{4, 4, 4, 4};
  atlas.add("top_bg", bar(hex(0x16324A, 0.92), hex(0x0F2436, 0.92), true), flat);
  // Light below: the bottom captions take the table's darker caption colour.
  atlas.add("bot_bg", bar(hex(0xF4F1E8, 0.94), hex(0xDCD6C6, 0.94), false), flat);
  atlas.add("line", dot(hex(0xFFFFFF, 0.35), 8), {3, 3, 3, 3});
  atlas.add("counter_back", pill(hex(0x000000, 0.45), hex(0xFFFFFF, 0.25)), {18, 18, 18, 18});
  atlas.add("message_bar", pill(hex(0x000000, 0.7), hex(0xFFFFFF, 0.3)), {18, 18, 18, 18});
  atlas.add("count_badge", dot(hex(0xE04A44), 32), {14, 14, 14, 14});
  atlas.add("gauge_step", dot(hex(0xFFFFFF), 20));
  atlas.add("btn_item", roundButton(hex(0x3A8BE0)));
  atlas.add("btn_pause", roundButton(hex(0x8F99A6)));
  atlas.add("icon_pause", pauseMark());
  atlas.add("icon_newgame", newGameMark());
  atlas.add("lock", lockMark());
  atlas.add("infinity", infinityMark());
  atlas.add("bubble", pill(hex(0xFFFBF2), hex(0xD7BE95)), {18, 18, 18, 18});
  atlas.add("box", chest());
  for (int n = 1; n <= 5; ++n) atlas.add("COMBO" + std::to_string(n), comboWord(n));
  return atlas;
}

}  // namespace artgen

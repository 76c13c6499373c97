// UI/FarmPopup: the farm's build and finished-farm popups. A wooden frame with a cream inside, a
// title plank with corner flourishes and gems that glow gold for a finished construction and stay
// a quiet grey-beige for the next one, the art's meadow panel, the progress bar and its tick, the
// star box, the button, and the picture of the finished farm.
#include "families.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace artgen {

namespace {

// Paints each sprite of the popups into its own image and gathers them by name into one atlas.
// Every painter builds up its image from back to front, usually shadow, filled shape, outline and
// highlight, with gradients given in absolute image coordinates. Ornaments that have two states
// take a flag which picks their palette, and the atlas builder calls them once for each state. The
// scale here is handed to the atlas; at two pixels per unit, a bar of 360 units has to be painted
// 720 pixels wide.
constexpr double kPixelsPerUnit = 2.0;

// cairo_stroke empties the path, so a shape that needs a second stroke must be laid again. A fill
// before the outline has to be the preserving kind for the same reason.
void stroke(cairo_t* cr, const Rgba& c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The two looks of every ornament: gold for a finished construction, grey-beige for the next.
struct Tone {
  // In most ornaments light and dark are the ends of a gradient, mid is a plain colour and line is
  // the outline.
  Rgba light, mid, dark, line;
};
Tone toneOf(bool on) {
  if (on) return {hex(0xFFF0A0), hex(0xF2C23A), hex(0xC98A16), hex(0x8A5A0E)};
  return {hex(0xF1ECE0), hex(0xCFC7B4), hex(0xA59C88), hex(0x7A7262)};
}

Image frame() {
  const int s = 240;
  Image img(s, s);
  cairo_t* cr = img.cr();
  softRectShadow(img, 12, 18, s - 24, s - 26, 40, 6, hex(0x000000, 0.4));
  // The plank ends at y 226 of 240, which leaves room below for the shadow. The gradient's end, s
  // - 14, is that same 226 and must follow if the rectangle changes.
  roundedRect(cr, 8, 8, s - 16, s - 22, 38);
  setVerticalGradient(cr, 8, s - 14, hex(0xC98B4B), hex(0x8C5428));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x5E3517), 3);
  // Wood grain along the rim.
  for (int i = 0; i < 3; ++i) {
    // Each ring moves in by 3 on every side, so width and height shrink by 6 while the corner
    // radius drops by 2. The comparison counts as 1 for the first ring only, giving it an opacity
    // of 0.12 against 0.08.
    roundedRect(cr, 14 + i * 3, 14 + i * 3, s - 28 - i * 6, s - 34 - i * 6, 32 - i * 2);
    stroke(cr, hex(0xFFFFFF, 0.08 + 0.04 * (i == 0)), 1.2);
  }
  roundedRect(cr, 40, 12, s - 80, 6, 3);
  setColor(cr, hex(0xFFFFFF, 0.28));
  cairo_fill(cr);
  roundedRect(cr, 24, 24, s - 48, s - 52, 24);
  setColor(cr, hex(0x6A3C1A));
  cairo_fill(cr);
  // This lies 3 pixels inside the dark rectangle on all sides, which turns the dark one into a
  // thin inner rim.
  roundedRect(cr, 27, 27, s - 54, s - 58, 22);
  setVerticalGradient(cr, 27, s - 31, hex(0xFFFAEE), hex(0xFBEACB));
  cairo_fill(cr);
  return img;
}

Image titlePlate() {
  const int w = 240, h = 110;
  Image img(w, h);
  cairo_t* cr = img.cr();
  softRectShadow(img, 8, 12, w - 16, h - 18, 22, 4, hex(0x000000, 0.35));
  roundedRect(cr, 6, 6, w - 12, h - 16, 22);
  setVerticalGradient(cr, 6, h - 10, hex(0x8E5A30), hex(0x5C3519));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x3A200C), 3);
  // This pale line is inset from the plank's edge and only stroked, so the wood gradient shows
  // through.
  roundedRect(cr, 14, 14, w - 28, h - 32, 16);
  stroke(cr, hex(0xFFE2A8, 0.35), 2);
  // Nails at the plank's ends.
  for (const double x : {26.0, w - 26.0}) {
    circle(cr, x, h / 2.0 - 4, 5);
    setColor(cr, hex(0xE8C890));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x3A200C), 1.5);
  }
  return img;
}

// A corner flourish for the title plank: a curl that opens to the lower right; the template
// mirrors it for the other corners.
Image flourish(bool on) {
  const int s = 96;
  const Tone t = toneOf(on);
  Image img(s, s);
  cairo_t* cr = img.cr();
  // The curl is stroked three times along the same line, and each stroke consumes the path, so the
  // lambda lays it afresh. Widths 14 and 9 leave an outline of 2.5 pixels on each side, and the
  // last stroke adds a thin highlight.
  auto path = [&] {
    cairo_move_to(cr, 14, 86);
    cairo_curve_to(cr, 8, 50, 22, 18, 56, 12);
    cairo_curve_to(cr, 78, 8, 90, 24, 80, 36);
    cairo_curve_to(cr, 72, 46, 56, 40, 60, 30);
  };
  path();
  stroke(cr, t.line, 14);
  path();
  stroke(cr, t.mid, 9);
  path();
  stroke(cr, t.light.withAlpha(0.7), 3);
  // A leaf on the curl.
  cairo_move_to(cr, 22, 56);
  cairo_curve_to(cr, 34, 44, 50, 48, 54, 58);
  cairo_curve_to(cr, 42, 68, 30, 66, 22, 56);
  setVerticalGradient(cr, 44, 68, t.light, t.dark);
  cairo_fill_preserve(cr);
  stroke(cr, t.line, 2);
  // The ball is centred on the curl's starting point and covers its cut end.
  circle(cr, 14, 86, 7);
  setColor(cr, t.mid);
  cairo_fill_preserve(cr);
  stroke(cr, t.line, 2);
  return img;
}

Image diamond(bool on) {
  const int s = 72;
  Image img(s, s);
  cairo_t* cr = img.cr();
  const Tone t = toneOf(on);
  const double c = s / 2.0;
  // r is half the height, and the half width is 0.78 of it. Calls with 32, 28 and 16 nest an
  // outline, a setting and a stone around the same centre, so they must run from large to small.
  auto gem = [&](double r) {
    cairo_move_to(cr, c, c - r);
    cairo_line_to(cr, c + r * 0.78, c);
    cairo_line_to(cr, c, c + r);
    cairo_line_to(cr, c - r * 0.78, c);
    cairo_close_path(cr);
  };
  gem(32);
  setColor(cr, t.line);
  cairo_fill(cr);
  gem(28);
  setVerticalGradient(cr, c - 28, c + 28, t.light, t.dark);
  cairo_fill(cr);
  gem(16);
  // The stone has its own colours, red when on and grey when off, because the tone only covers the
  // metal around it.
  setVerticalGradient(cr, c - 16, c + 16, on ? hex(0xFF9AA8) : hex(0xE4E0D8), on ? hex(0xD8344E) : hex(0x9C968A));
  cairo_fill(cr);
  cairo_move_to(cr, c - 6, c - 9);
  cairo_line_to(cr, c, c - 14);
  cairo_line_to(cr, c + 2, c - 6);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFFFFF, 0.75));
  cairo_fill(cr);
  return img;
}

Image dot(bool on) {
  const int s = 40;
  Image img(s, s);
  cairo_t* cr = img.cr();
  const Tone t = toneOf(on);
  circle(cr, s / 2.0, s / 2.0, 17);
  setColor(cr, t.line);
  cairo_fill(cr);
  // Radius 14 inside 17 leaves an outline of 3. The gradient from 6 to 34 is the inner disc's
  // exact extent, 20 plus and minus 14.
  circle(cr, s / 2.0, s / 2.0, 14);
  setVerticalGradient(cr, 6, 34, t.light, t.dark);
  cairo_fill(cr);
  circle(cr, s / 2.0 - 5, s / 2.0 - 5, 4);
  setColor(cr, hex(0xFFFFFF, 0.8));
  cairo_fill(cr);
  return img;
}

// The popup's bottom corner: wheat ears and leaves tied in a bunch, leaning to the upper right.
Image sheaf(bool on) {
  const int s = 180;
  Image img(s, s);
  cairo_t* cr = img.cr();
  const Tone t = toneOf(on);
  const Rgba leafTop = on ? hex(0x9BD66A) : hex(0xD9D3C4), leafBottom = on ? hex(0x3E8E3A) : hex(0x9A927F);
  const Rgba leafLine = on ? hex(0x2A5E28) : hex(0x6E6758);
  // The angle turns the leaf about its base. Negative angles point upwards because y grows
  // downwards.
  auto leaf = [&](double x, double y, double angle, double len) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.22, len * 0.75, -len * 0.2, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.2, len * 0.3, len * 0.22, 0, 0);
    // Cairo keeps path points as already transformed, so the leaf stays rotated after the restore.
    // The gradient then runs in image space, and every leaf is lit from above whatever its angle.
    cairo_restore(cr);
    setVerticalGradient(cr, y - len, y + len * 0.3, leafTop, leafBottom);
    cairo_fill_preserve(cr);
    stroke(cr, leafLine, 2);
  };
  leaf(30, 150, -0.15, 120);
  leaf(30, 150, -1.45, 120);
  leaf(34, 146, -0.8, 100);
  // Wheat ears: a stalk and its grains.
  auto ear = [&](double angle, double len) {
    const double ex = 30 + std::cos(angle) * len, ey = 150 + std::sin(angle) * len;
    cairo_move_to(cr, 30, 150);
    cairo_line_to(cr, ex, ey);
    stroke(cr, t.dark, 3);
    for (int i = 0; i < 5; ++i) {
      // Five pairs of grains sit at 60 to 100 percent of the stalk. For a length of 130 that is
      // from 78 to 130 pixels out, which leaves the lower stalk bare.
      const double f = 0.6 + i * 0.1;
      const double gx = 30 + std::cos(angle) * len * f, gy = 150 + std::sin(angle) * len * f;
      for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, gx, gy);
        cairo_rotate(cr, angle + side * 0.5);
        cairo_scale(cr, 1.0, 0.55);
        // The circle touches the origin with its left edge, so each grain grows out of the stalk
        // and leans 0.5 radians to its side. The scale flattens it to about 14 by 7.7, and
        // restoring before the stroke keeps the outline's width even.
        circle(cr, 7, 0, 7);
        cairo_restore(cr);
        setVerticalGradient(cr, gy - 8, gy + 8, t.light, t.mid);
        cairo_fill_preserve(cr);
        stroke(cr, t.line, 1.2);
      }
    }
  };
  ear(-0.5, 130);
  ear(-1.05, 130);
  ear(-0.78, 150);
  // The bow that ties them.
  circle(cr, 30, 150, 14);
  setColor(cr, on ? hex(0xE0483E) : hex(0xB8B0A0));
  cairo_fill_preserve(cr);
  stroke(cr, on ? hex(0x8A201A) : hex(0x6E6758), 2.5);
  return img;
}

// Sky over a meadow, behind the construction's art.
Image meadow() {
  const int w = 240, h = 200;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, w - 8, h - 8, 28);
  cairo_save(cr);
  // Clipping keeps the hill inside the rounded corners, and the preserved path is then filled as
  // the sky.
  cairo_clip_preserve(cr);
  setVerticalGradient(cr, 4, h - 4, hex(0xBFE6F6), hex(0xEAF7F0));
  cairo_fill(cr);
  cairo_move_to(cr, 0, h * 0.62);
  cairo_curve_to(cr, w * 0.3, h * 0.52, w * 0.7, h * 0.56, w, h * 0.6);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  setVerticalGradient(cr, h * 0.52, h, hex(0xA6DA74), hex(0x6FB54A));
  cairo_fill(cr);
  cairo_restore(cr);
  // The fill used up the path, so it is laid again. The border is stroked after the restore
  // because the clip would cut away its outer half.
  roundedRect(cr, 4, 4, w - 8, h - 8, 28);
  stroke(cr, hex(0xD9BE8E), 4);
  return img;
}

// Soft gold rays behind a finished construction.
Image rays() {
  const int s = 400;
  Image img(s, s);
  cairo_t* cr = img.cr();
  const double c = s / 2.0;
  for (int i = 0; i < 16; ++i) {
    // Sixteen rays are 22.5 degrees apart, and each is 0.18 radians, about 10 degrees, wide, so
    // the gaps are slightly wider than the rays. They collect in one path and share one fill.
    const double a = i * M_PI / 8;
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, c - 4, a - 0.09, a + 0.09);
    cairo_close_path(cr);
  }
  cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 20, c, c, c);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1.0, 0.93, 0.55, 0.85);
  // The opacity reaches zero at the image's edge, so the rays fade out instead of ending in a
  // visible arc.
  cairo_pattern_add_color_stop_rgba(fade, 1, 1.0, 0.85, 0.35, 0.0);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  // The context holds its own reference to the source, so destroying the pattern here only
  // releases ours.
  cairo_pattern_destroy(fade);
  circle(cr, c, c, c * 0.55);
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.97, 0.8, 0.7);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.9, 0.5, 0.0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  return img;
}

// The star box and the price plate are both made here from different colours, so a change of shape
// affects both.
Image plate(const Rgba& top, const Rgba& bottom, const Rgba& edge) {
  const int s = 80;
  Image img(s, s);
  cairo_t* cr = img.cr();
  roundedRect(cr, 3, 3, s - 6, s - 6, 24);
  setVerticalGradient(cr, 3, s - 3, top, bottom);
  cairo_fill_preserve(cr);
  stroke(cr, edge, 3);
  return img;
}

// The bar is drawn at the size it shows (360 x 34 units): a filled sprite cuts it as it is.
Image bar(bool fill) {
  const int w = 720, h = 68;
  Image img(w, h);
  cairo_t* cr = img.cr();
  // A radius of half the height makes the ends full half circles. Track and fill use the same
  // rectangle, so the fill lies exactly over the track.
  roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0);
  if (fill) {
    setVerticalGradient(cr, 3, h - 3, hex(0xB6EE6A), hex(0x4CA83A));
    cairo_fill(cr);
    // This is a gloss strip on the upper part. The filled version has no outline, unlike the
    // track.
    roundedRect(cr, 16, 9, w - 32, 16, 8);
    setColor(cr, hex(0xFFFFFF, 0.45));
    cairo_fill(cr);
  } else {
    setVerticalGradient(cr, 3, h - 3, hex(0x5A3A20), hex(0x7A5434));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x3A200C), 4);
  }
  return img;
}

Image check() {
  const int s = 96;
  Image img(s, s);
  cairo_t* cr = img.cr();
  softRectShadow(img, 10, 14, s - 20, s - 20, (s - 20) / 2.0, 3, hex(0x000000, 0.3));
  circle(cr, s / 2.0, s / 2.0, 40);
  setVerticalGradient(cr, 8, 88, hex(0x8EE05A), hex(0x2E9A3A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xFFFFFF), 5);
  cairo_move_to(cr, 27, 50);
  cairo_line_to(cr, 42, 65);
  cairo_line_to(cr, 70, 33);
  // Cap and join stay set on the context, so they hold for the second tick too, but the path does
  // not and is laid twice. Widths 14 and 9 leave a dark edge of 2.5 pixels.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  stroke(cr, hex(0x1E6A28), 14);
  cairo_move_to(cr, 27, 50);
  cairo_line_to(cr, 42, 65);
  cairo_line_to(cr, 70, 33);
  stroke(cr, hex(0xFFFFFF), 9);
  return img;
}

Image button() {
  const int w = 140, h = 110;
  Image img(w, h);
  cairo_t* cr = img.cr();
  softRectShadow(img, 6, 12, w - 12, h - 16, 32, 3, hex(0x000000, 0.3));
  // This darker shape ends at y 104 and the face above it at 94, so 10 pixels remain visible as
  // the button's thickness.
  roundedRect(cr, 4, 8, w - 8, h - 14, 32);
  setColor(cr, hex(0xA85E10));
  cairo_fill(cr);
  roundedRect(cr, 4, 4, w - 8, h - 20, 32);
  setVerticalGradient(cr, 4, h - 16, hex(0xFFD66A), hex(0xF29A1E));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xA85E10), 2.5);
  roundedRect(cr, 14, 9, w - 28, 26, 13);
  setVerticalGradient(cr, 9, 35, hex(0xFFFFFF, 0.6), hex(0xFFFFFF, 0.05));
  cairo_fill(cr);
  return img;
}

// The finished farm: fields, the farmhouse and barn, a windmill and trees under a rainbow.
Image finishedFarm() {
  const int w = 920, h = 600;
  Image img(w, h);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, w - 8, h - 8, 40);
  // The clip holds until the matching restore near the end, so hills, fields and fence may run
  // past the rounded border without spilling out.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setVerticalGradient(cr, 0, h * 0.6, hex(0x8FD3F4), hex(0xE4F6FB));
  cairo_fill(cr);
  // Sun and rainbow.
  cairo_pattern_t* sun = cairo_pattern_create_radial(760, 110, 10, 760, 110, 120);
  cairo_pattern_add_color_stop_rgba(sun, 0, 1.0, 0.98, 0.8, 1.0);
  cairo_pattern_add_color_stop_rgba(sun, 0.4, 1.0, 0.88, 0.4, 0.9);
  cairo_pattern_add_color_stop_rgba(sun, 1, 1.0, 0.9, 0.5, 0.0);
  cairo_set_source(cr, sun);
  // Paint covers the whole clipped area, but beyond the last stop the gradient stays fully
  // transparent, so only the disc of radius 120 shows.
  cairo_paint(cr);
  cairo_pattern_destroy(sun);
  const unsigned bands[] = {0xF2706A, 0xF6A45A, 0xF8D760, 0x8DD46E, 0x6AB6E8, 0x9C86D8};
  for (int i = 0; i < 6; ++i) {
    // The radius falls by 14 for each band, the same as the stroke width, so the bands meet
    // without gaps. From pi to 2 pi is the upper half, as y points down, and the hills painted
    // later hide the ends at y 470.
    cairo_arc(cr, 380, 470, 340 - i * 14, M_PI, 2 * M_PI);
    stroke(cr, hex(bands[i], 0.55), 14);
  }
  // Clouds.
  for (const auto& [x, y, s] : {std::tuple{150.0, 110.0, 1.0}, std::tuple{560.0, 70.0, 0.8}}) {
    for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 34.0}, std::tuple{38.0, -14.0, 42.0}, std::tuple{82.0, 0.0, 32.0}})
      circle(cr, x + dx * s, y + dy * s, r * s);
    // The fill comes after the inner loop, so the three puffs form one shape and their overlaps
    // don't show through the slight transparency.
    setColor(cr, hex(0xFFFFFF, 0.95));
    cairo_fill(cr);
  }
  // Hills and fields.
  auto hill = [&](double y0, double y1, double y2, unsigned top, unsigned bottom) {
    cairo_move_to(cr, 0, y0);
    cairo_curve_to(cr, w * 0.3, y1, w * 0.6, y2, w, y0 + 10);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    setVerticalGradient(cr, std::min(y1, y2), h, hex(top), hex(bottom));
    cairo_fill(cr);
  };
  hill(330, 270, 300, 0x9CD56C, 0x5FA843);
  hill(420, 380, 400, 0xB7E27A, 0x78BC4E);
  for (int row = 0; row < 4; ++row) {
    const double y = 470 + row * 30;
    cairo_move_to(cr, 40, y);
    cairo_curve_to(cr, 300, y - 10, 600, y + 6, 900, y - 4);
    // The rows at 470 and 530 are green, those at 500 and 560 gold. The partial opacity lets the
    // field show through.
    stroke(cr, hex(row % 2 ? 0xE8C860 : 0x5E9E3A, 0.7), 10);
  }
  // Trees.
  for (const auto& [x, y, s] : {std::tuple{90.0, 360.0, 1.0}, std::tuple{830.0, 370.0, 1.1}, std::tuple{660.0, 300.0, 0.7}}) {
    // The trunk goes first so that the crown covers its top. All offsets are multiplied by s, so a
    // tree scales about its point x, y.
    cairo_rectangle(cr, x - 7 * s, y, 14 * s, 40 * s);
    setColor(cr, hex(0x7A4A24));
    cairo_fill(cr);
    circle(cr, x, y - 10 * s, 40 * s);
    circle(cr, x - 24 * s, y + 8 * s, 28 * s);
    circle(cr, x + 24 * s, y + 8 * s, 28 * s);
    setVerticalGradient(cr, y - 50 * s, y + 36 * s, hex(0x7CCB5A), hex(0x3C8A34));
    cairo_fill(cr);
  }
  // The barn.
  const double bx = 520, by = 300;
  cairo_move_to(cr, bx, by + 40);
  cairo_line_to(cr, bx + 80, by - 20);
  cairo_line_to(cr, bx + 160, by + 40);
  cairo_line_to(cr, bx + 160, by + 150);
  cairo_line_to(cr, bx, by + 150);
  cairo_close_path(cr);
  setVerticalGradient(cr, by - 20, by + 150, hex(0xE0584A), hex(0xA8322C));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x5E1A16), 4);
  // The open line follows the roof 10 pixels beyond each wall, and its width of 12 covers the edge
  // of the outline beneath.
  cairo_move_to(cr, bx - 10, by + 46);
  cairo_line_to(cr, bx + 80, by - 32);
  cairo_line_to(cr, bx + 170, by + 46);
  stroke(cr, hex(0xF6EEDC), 12);
  cairo_rectangle(cr, bx + 52, by + 80, 56, 70);
  setColor(cr, hex(0xF6EEDC));
  cairo_fill(cr);
  // Two separate lines from corner to corner of the door go into one stroke and form the cross.
  cairo_move_to(cr, bx + 52, by + 80);
  cairo_line_to(cr, bx + 108, by + 150);
  cairo_move_to(cr, bx + 108, by + 80);
  cairo_line_to(cr, bx + 52, by + 150);
  stroke(cr, hex(0xA8322C), 6);
  // The farmhouse.
  const double hx = 250, hy = 320;
  cairo_rectangle(cr, hx, hy + 30, 170, 120);
  setVerticalGradient(cr, hy + 30, hy + 150, hex(0xFFF2D6), hex(0xE8CFA0));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x7A5030), 3);
  // The roof overhangs the walls by 20 on each side, and its lower edge lies 6 below their top,
  // which hides the joint.
  cairo_move_to(cr, hx - 20, hy + 36);
  cairo_line_to(cr, hx + 85, hy - 40);
  cairo_line_to(cr, hx + 190, hy + 36);
  cairo_close_path(cr);
  setVerticalGradient(cr, hy - 40, hy + 36, hex(0x5A8ED8), hex(0x2E5EA8));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x1E3A6A), 3);
  cairo_rectangle(cr, hx + 70, hy + 90, 34, 60);
  setColor(cr, hex(0x8A5A30));
  cairo_fill(cr);
  for (const double wx : {hx + 22, hx + 122}) {
    cairo_rectangle(cr, wx, hy + 62, 30, 30);
    setColor(cr, hex(0xBDE6F8));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x7A5030), 3);
  }
  // The windmill.
  const double mx = 740, my = 260;
  cairo_move_to(cr, mx - 24, my + 140);
  cairo_line_to(cr, mx - 12, my);
  cairo_line_to(cr, mx + 12, my);
  cairo_line_to(cr, mx + 24, my + 140);
  cairo_close_path(cr);
  setColor(cr, hex(0xF6EEDC));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x7A5030), 3);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, mx, my);
    // Four sails at quarter turns are tilted together by 0.4 radians. Each starts 6 pixels from
    // the hub's centre, and the hub, painted last, covers that gap.
    cairo_rotate(cr, 0.4 + i * M_PI / 2);
    cairo_rectangle(cr, 6, -10, 76, 20);
    cairo_restore(cr);
    setColor(cr, hex(0xFFFFFF, 0.95));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x7A5030), 2.5);
  }
  circle(cr, mx, my, 8);
  setColor(cr, hex(0x7A5030));
  cairo_fill(cr);
  // A fence along the front.
  for (int i = 0; i < 18; ++i) {
    // Eighteen posts 50 apart start at 30 and end at 894, inside the width of 920. The rails come
    // afterwards and lie over them.
    const double x = 30 + i * 50;
    roundedRect(cr, x, 530, 14, 56, 4);
    setColor(cr, hex(0xF4E2C0));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x8A6030), 2);
  }
  cairo_rectangle(cr, 20, 546, w - 40, 10);
  cairo_rectangle(cr, 20, 568, w - 40, 10);
  setColor(cr, hex(0xE8D0A4));
  cairo_fill(cr);
  cairo_restore(cr);
  // The border is stroked once the clip is gone, otherwise only its inner half would remain.
  roundedRect(cr, 4, 4, w - 8, h - 8, 40);
  stroke(cr, hex(0xD9BE8E), 8);
  return img;
}

}  // namespace

Atlas makeUiFarmPopup() {
  Atlas atlas("UI/FarmPopup", kPixelsPerUnit);
  atlas.add("farm_frame", frame(), {80, 80, 80, 80});
  atlas.add("title_plate", titlePlate(), {50, 40, 50, 40});
  // Each ornament is stored twice under one base name, for example quest_on and quest_off. The
  // popup's other sprites have a single version and no suffix.
  for (const bool on : {true, false}) {
    const char* tag = on ? "_on" : "_off";
    atlas.add(std::string("quest") + tag, flourish(on));
    atlas.add(std::string("diamond") + tag, diamond(on));
    atlas.add(std::string("circle") + tag, dot(on));
    atlas.add(std::string("questpopup") + tag, sheaf(on));
  }
  atlas.add("meadow", meadow(), {60, 60, 60, 60});
  atlas.add("fx_rays", rays());
  atlas.add("star_box", plate(hex(0xFFF6DA), hex(0xF6E2B0), hex(0xD9A844)), {30, 30, 30, 30});
  atlas.add("price_plate", plate(hex(0x7A4E2C), hex(0x5A361C), hex(0x3A200C)), {30, 30, 30, 30});
  atlas.add("progress_bg", bar(false));
  atlas.add("progress_fill", bar(true));
  atlas.add("check", check());
  atlas.add("btn_build", button(), {44, 50, 44, 44});
  atlas.add("farm_finished", finishedFarm());
  return atlas;
}

}  // namespace artgen

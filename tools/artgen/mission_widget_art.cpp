// UI/DailyWidget: the lobby's daily-mission helpers (eight farm folk portraits on their round
// seats), their speech bubbles, gauges and buttons, and the older achievements popup's rows.
#include <cmath>

#include "families.hpp"

namespace artgen {

namespace {

// Strokes the path already built on cr, and cairo_stroke then clears it, so the caller starts the
// next shape with an empty path.
void mwOutline(cairo_t* cr, unsigned rgb, double width) {
  setColor(cr, hex(rgb));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Paints the current path with a vertical blend, then outlines the same path; the preserving fill
// is what leaves a path for mwOutline. y0 and y1 are image rows, not fractions, so they must
// follow the shape when it moves: the head, centred on row 110 with radius 58, passes 52 and 168.
void mwFill(cairo_t* cr, unsigned top, unsigned bottom, double y0, double y1, unsigned line, double width) {
  setVerticalGradient(cr, y0, y1, hex(top), hex(bottom));
  cairo_fill_preserve(cr);
  mwOutline(cr, line, width);
}

// The brace lists in makeUiDailyWidget fill these fields by position, so reordering them would
// swap colours or flags without a compile error.
struct Folk {
  unsigned skin, hair, shirt;
  int hat;     // 0 none, 1 straw hat, 2 cap, 3 bow
  bool beard;
  bool longHair;
};

// A round farm-folk portrait, head and shoulders, 220 x 220 pixels.
Image portrait(const Folk& f) {
  // Paints from back to front, so the order of the blocks decides what hides what: shoulders, long
  // hair, head, fringe, beard, face, hat.
  Image img(220, 220);
  cairo_t* cr = img.cr();
  // shoulders
  cairo_move_to(cr, 30, 220);
  cairo_curve_to(cr, 40, 160, 180, 160, 190, 220);
  cairo_close_path(cr);
  // The mask makes the lower, darker shade by dropping low bits of the colour channels: shirt
  // 0x4AA85A & 0xC0C0C0 gives 0x408040. Masking can lower a channel but not raise it, so the
  // bottom is never brighter than the top.
  mwFill(cr, f.shirt, f.shirt & 0xC0C0C0, 160, 220, 0x3A2A1A, 5);
  // Long hair goes down before the head, which then covers its middle. It is 116 wide, the same as
  // the head's diameter, so it shows beside the cheeks and below the chin.
  if (f.longHair) {
    roundedRect(cr, 52, 70, 116, 120, 44);
    mwFill(cr, f.hair, f.hair & 0xB0B0B0, 70, 190, 0x2A1A0A, 4);
  }
  circle(cr, 110, 110, 58);
  mwFill(cr, f.skin, f.skin & 0xF0D0B0, 52, 168, 0x8A5A3A, 4);
  // hair on top
  cairo_move_to(cr, 54, 106);
  // Two curves between the same end points make a crescent. At the centre the upper one passes
  // near row 57 and the lower one near row 85, which leaves the forehead bare.
  cairo_curve_to(cr, 56, 40, 164, 40, 166, 106);
  cairo_curve_to(cr, 140, 78, 84, 78, 54, 106);
  mwFill(cr, f.hair, f.hair & 0xB0B0B0, 50, 106, 0x2A1A0A, 4);
  if (f.beard) {
    cairo_move_to(cr, 62, 120);
    // The same crescent idea turned over: at the centre the beard runs from about row 140 down to
    // about row 170.
    cairo_curve_to(cr, 70, 186, 150, 186, 158, 120);
    cairo_curve_to(cr, 136, 146, 84, 146, 62, 120);
    mwFill(cr, f.hair, f.hair & 0xB0B0B0, 120, 180, 0x2A1A0A, 3);
  }
  // eyes, cheeks and smile
  for (double x : {90.0, 130.0}) {
    circle(cr, x, 112, 7);
    setColor(cr, hex(0x2A1608));
    cairo_fill(cr);
    circle(cr, x - 6, 132, 8);
    setColor(cr, hex(0xF29A8A, 0.55));
    cairo_fill(cr);
  }
  // The mouth is stroked after the beard because its lowest point, row 147, lies inside the beard
  // and would otherwise be painted over.
  cairo_move_to(cr, 94, 138);
  cairo_curve_to(cr, 102, 150, 118, 150, 126, 138);
  mwOutline(cr, 0x7A2A1A, 4);
  // Hats come last so they cover the hair. Value 0, or a number with no branch here, leaves the
  // head bare.
  if (f.hat == 1) {
    // The brim is a circle of radius 86 flattened to about 24 rows either side of row 62, hence
    // the gradient from 38 to 86. The scale is undone before mwFill so that the outline keeps an
    // even width; cairo keeps the path across the restore.
    cairo_save(cr);
    cairo_translate(cr, 110, 62);
    cairo_scale(cr, 1.0, 0.28);
    circle(cr, 0, 0, 86);
    cairo_restore(cr);
    mwFill(cr, 0xFFE27A, 0xE8B83A, 38, 86, 0x8A6A12, 4);
    roundedRect(cr, 74, 16, 72, 50, 22);
    mwFill(cr, 0xFFE27A, 0xE8B83A, 16, 66, 0x8A6A12, 4);
  } else if (f.hat == 2) {
    cairo_move_to(cr, 56, 76);
    cairo_curve_to(cr, 60, 22, 160, 22, 164, 76);
    cairo_close_path(cr);
    mwFill(cr, 0x4A8AE8, 0x2A5AB8, 22, 76, 0x12305A, 4);
    roundedRect(cr, 120, 64, 70, 16, 8);
    mwFill(cr, 0x4A8AE8, 0x2A5AB8, 64, 80, 0x12305A, 3);
  } else if (f.hat == 3) {
    // Two triangles meet at the knot (150, 58); side only mirrors the outer edge, to x 124 or x
    // 176.
    for (int side : {-1, 1}) {
      cairo_move_to(cr, 150, 58);
      cairo_line_to(cr, 150 + side * 26, 40);
      cairo_line_to(cr, 150 + side * 26, 76);
      cairo_close_path(cr);
      mwFill(cr, 0xFF7AA8, 0xE84A7A, 40, 76, 0x8A1A3A, 3);
    }
  }
  return img;
}

// The round seat behind a portrait: warm yellow when a mission waits to be claimed, else grey.
Image seat(bool yes) {
  Image img(240, 240);
  cairo_t* cr = img.cr();
  // Radius 110 plus half of the 8-pixel outline reaches 114 from the centre, inside the 120
  // available, so the rim is not cut off.
  circle(cr, 120, 120, 110);
  if (yes) {
    mwFill(cr, 0xFFF0A0, 0xF2B83A, 10, 230, 0x9A6A0A, 8);
  } else {
    mwFill(cr, 0xF4F0E6, 0xCFC8B8, 10, 230, 0x7A7262, 8);
  }
  return img;
}

// The tab under a seat that opens the bubbles.
Image seatBottom(bool yes) {
  Image img(200, 70);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 188, 58, 28);
  if (yes) {
    mwFill(cr, 0x8AD85A, 0x4A9A2A, 6, 64, 0x2A5A12, 5);
  } else {
    mwFill(cr, 0xE8E2D2, 0xBEB6A2, 6, 64, 0x6A6252, 5);
  }
  return img;
}

// A speech bubble pointing left at its speaker.
Image speech() {
  Image img(200, 160);
  cairo_t* cr = img.cr();
  roundedRect(cr, 20, 6, 174, 146, 34);
  setColor(cr, hex(0xFFFDF6));
  cairo_fill_preserve(cr);
  mwOutline(cr, 0x9A7A4A, 5);
  // The tail is left open on purpose: filling closes it by itself, but the stroke then draws just
  // the two slanted sides and no line across the mouth of the tail.
  cairo_move_to(cr, 24, 60);
  cairo_line_to(cr, 2, 80);
  cairo_line_to(cr, 24, 96);
  setColor(cr, hex(0xFFFDF6));
  cairo_fill_preserve(cr);
  mwOutline(cr, 0x9A7A4A, 5);
  // This patch covers line work left where the tail joins the body, so both read as one shape. It
  // has to come after both outlines.
  cairo_rectangle(cr, 22, 62, 10, 32);
  setColor(cr, hex(0xFFFDF6));
  cairo_fill(cr);
  return img;
}

// The corner radius 17 is half the height of 34, which gives fully round ends. The gauge's trough
// and its fill both come from here at one size, so their shapes match.
Image bar(unsigned top, unsigned bottom, unsigned line) {
  Image img(120, 40);
  cairo_t* cr = img.cr();
  roundedRect(cr, 3, 3, 114, 34, 17);
  mwFill(cr, top, bottom, 3, 37, line, 3);
  return img;
}

// A light button that takes its colour from the widget's tint.
Image tintButton() {
  // White and light grey carry no hue of their own, which leaves the colour to the tint.
  Image img(160, 80);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, 152, 70, 26);
  mwFill(cr, 0xFFFFFF, 0xE6E6E6, 4, 74, 0x6A5A3A, 4);
  return img;
}

Image giveUpButton() {
  Image img(90, 90);
  cairo_t* cr = img.cr();
  circle(cr, 45, 45, 38);
  mwFill(cr, 0xF28A7A, 0xC8382A, 7, 83, 0x6A1208, 5);
  // s flips the slope: -1 draws from (30, 30) to (60, 60), 1 draws from (30, 60) to (60, 30), and
  // together they form the cross.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, 30, 45 + s * 15);
    cairo_line_to(cr, 60, 45 - s * 15);
    mwOutline(cr, 0xFFFFFF, 9);
  }
  return img;
}

Image bang() {
  Image img(64, 64);
  cairo_t* cr = img.cr();
  circle(cr, 32, 32, 28);
  mwFill(cr, 0xFF6A5A, 0xE0281A, 4, 60, 0xFFFFFF, 5);
  drawText(cr, Font::SansBold, "!", 32, 44, 38, hex(0xFFFFFF));
  return img;
}

Image tvMark() {
  Image img(80, 64);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 68, 50, 10);
  mwFill(cr, 0x5A4A8A, 0x3A2A6A, 6, 56, 0x1A1034, 4);
  cairo_move_to(cr, 32, 20);
  cairo_line_to(cr, 52, 31);
  cairo_line_to(cr, 32, 42);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  return img;
}

Image stamp() {
  Image img(60, 60);
  cairo_t* cr = img.cr();
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting straight up, alternate between radius 26 and 12 to
    // form a five-pointed star. For i = 0 the point is (30, 4); for i = 1 it is about (37, 20).
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 12 : 26;
    if (i == 0) {
      cairo_move_to(cr, 30 + r * std::cos(a), 30 + r * std::sin(a));
    } else {
      cairo_line_to(cr, 30 + r * std::cos(a), 30 + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
  mwFill(cr, 0xFFFFFF, 0xE8E8E8, 4, 56, 0x5A5A5A, 3);
  return img;
}

Image completeMark() {
  Image img(150, 80);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 138, 68, 14);
  // Only stroked, so the inside of the frame stays transparent and whatever lies behind shows
  // through.
  mwOutline(cr, 0x358692, 7);
  cairo_move_to(cr, 40, 42);
  cairo_line_to(cr, 64, 60);
  cairo_line_to(cr, 110, 20);
  mwOutline(cr, 0x358692, 10);
  return img;
}

Image rowBack() {
  Image img(120, 80);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, 112, 72, 16);
  setColor(cr, hex(0xF3E8CE));
  cairo_fill(cr);
  return img;
}

}  // namespace

Atlas makeUiDailyWidget() {
  Atlas atlas("UI/DailyWidget", 2.0);
  const struct {
    const char* name;
    Folk folk;
  } folks[] = {
      {"icon_chara_alex", {0xFFD8B8, 0x8A4A1A, 0x4AA85A, 2, false, false}},
      {"icon_chara_bob", {0xFFDCB8, 0xB87A3A, 0xE84A3A, 1, true, false}},
      {"icon_chara_donald", {0xF2C8A0, 0xE8E8E8, 0x4A72C8, 2, false, false}},
      {"icon_chara_frank", {0xE8B890, 0x2A1A0A, 0xF2A83A, 0, true, false}},
      {"icon_chara_gianna", {0xFFE0C8, 0x3A2010, 0xC85AC8, 3, false, true}},
      {"icon_chara_lotte", {0xFFE4D0, 0xF2C84A, 0x5AB8E8, 3, false, true}},
      {"icon_chara_steve", {0xC89A70, 0x1A1008, 0x7A5AE8, 0, false, false}},
      {"icon_chara_quinn", {0xFFDCC0, 0xD85A2A, 0x3AB8A8, 1, false, true}},
  };
  // A new face needs only a row in the table above; portrait reads everything it draws from that
  // row.
  for (const auto& f : folks) atlas.add(f.name, portrait(f.folk));
  // The yes and no versions share one function and differ in colour alone, so swapping one sprite
  // for the other does not shift the layout.
  atlas.add("dailyyes", seat(true));
  atlas.add("dailyno", seat(false));
  atlas.add("dailyyesbot", seatBottom(true), {30, 30, 30, 30});
  atlas.add("dailynobot", seatBottom(false), {30, 30, 30, 30});
  atlas.add("daily_bubble", speech(), {60, 50, 40, 50});
  atlas.add("daily_gauge_bg", bar(0x6A5A4A, 0x4A3A2A, 0x2A1A0A), {18, 18, 18, 18});
  atlas.add("daily_gauge_fill", bar(0x9AE85A, 0x4AB82A, 0x2A6A12), {18, 18, 18, 18});
  atlas.add("daily_btn", tintButton(), {30, 30, 30, 30});
  atlas.add("daily_giveup", giveUpButton());
  atlas.add("daily_bang", bang());
  atlas.add("daily_tv", tvMark());
  atlas.add("achieve_stamp", stamp());
  atlas.add("achieve_complete", completeMark());
  atlas.add("achieve_row", rowBack(), {30, 30, 30, 30});
  return atlas;
}

}  // namespace artgen

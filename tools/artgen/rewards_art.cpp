// UI/Rewards: the star bank (its jar, gauge, tier marks, row cells, lock and check, hot-time
// flag), the treasure box popup (the chest shut and open, its rays) and the win box.
#include <cmath>
#include <string>

#include "families.hpp"

namespace artgen {

namespace {

constexpr double kPixelsPerUnit = 2.0;

// Sets colour and width but not the cap or join, so a caller that wants round ends sets them on
// the context beforehand. The path is cleared afterwards.
void stroke(cairo_t* cr, const Rgba& c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Here inner is a share of r, not a radius in pixels: with r = 28 the inner corners lie 12.6 from
// the centre. The function just adds the path, and the caller paints it.
void starPath(cairo_t* cr, double cx, double cy, double r, double inner = 0.45) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
    if (i == 0) {
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    } else {
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

void goldStar(cairo_t* cr, double cx, double cy, double r) {
  starPath(cr, cx, cy, r);
  setVerticalGradient(cr, cy - r, cy + r, hex(0xFFF08A), hex(0xF2A81E));
  cairo_fill_preserve(cr);
  // The outline grows with the star but never gets thinner than 2 pixels: r = 90 gives 7.2, while
  // r = 22 would give 1.76 and is raised to 2.
  stroke(cr, hex(0x9A5A08), std::max(2.0, r * 0.08));
}

// A rounded panel that slices: the frame, the cells, the gauge's back.
Image panel(int w, int h, double r, const Rgba& top, const Rgba& bottom, const Rgba& line, double lineWidth) {
  Image img(w, h);
  cairo_t* cr = img.cr();
  // The shadow reaches down to h - 2 and the body to h - 8, so 6 pixels of it show below the
  // panel.
  softRectShadow(img, 4, 8, w - 8, h - 10, r, 3, hex(0x000000, 0.3));
  roundedRect(cr, 4, 4, w - 8, h - 12, r);
  setVerticalGradient(cr, 4, h - 8, top, bottom);
  cairo_fill_preserve(cr);
  stroke(cr, line, lineWidth);
  // The sheen keeps 14 pixels from both sides whatever the width, so its round ends stay inside
  // the side slices and its middle stretches with the panel.
  roundedRect(cr, 14, 10, w - 28, 12, 6);
  setColor(cr, hex(0xFFFFFF, 0.3));
  cairo_fill(cr);
  return img;
}

// The bank: a round glass jar with a coin slot in its gold lid, filled with stars.
Image jar() {
  Image img(360, 380);
  cairo_t* cr = img.cr();
  // The scale is in force just while the path is built, which turns the circle into an ellipse
  // 142.5 pixels high each way. After the restore the outline is drawn at an even width.
  cairo_save(cr);
  cairo_translate(cr, 180, 220);
  cairo_scale(cr, 1.0, 0.95);
  circle(cr, 0, 0, 150);
  cairo_restore(cr);
  // The bright inner circle is moved up and to the left of the jar's centre, so the glass looks
  // lit from that side.
  cairo_pattern_t* glass = cairo_pattern_create_radial(130, 170, 20, 180, 220, 160);
  cairo_pattern_add_color_stop_rgba(glass, 0, 0.9, 0.97, 1.0, 0.95);
  cairo_pattern_add_color_stop_rgba(glass, 1, 0.55, 0.78, 0.92, 0.95);
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  stroke(cr, hex(0x2A6A8A), 6);
  // Centre x, centre y and radius of the stars, which are drawn in this order, later ones over
  // earlier ones.
  const double stars[][3] = {{120, 290, 34}, {185, 300, 38}, {250, 285, 34}, {150, 245, 30}, {220, 245, 32},
                             {185, 205, 28}, {110, 230, 22}, {262, 230, 24}};
  for (const auto& s : stars) goldStar(cr, s[0], s[1], s[2]);
  // The lid covers y = 40 to 104 and so hides the top of the glass, which begins at about y = 78.
  roundedRect(cr, 80, 40, 200, 64, 18);
  setVerticalGradient(cr, 40, 104, hex(0xFFE27A), hex(0xD8901A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x8A5208), 5);
  roundedRect(cr, 140, 60, 80, 16, 8);
  setColor(cr, hex(0x5A3208));
  cairo_fill(cr);
  // The reflection comes after the stars so that they appear to be behind the glass.
  cairo_move_to(cr, 110, 160);
  cairo_curve_to(cr, 96, 200, 96, 250, 112, 290);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke(cr, hex(0xFFFFFF, 0.7), 10);
  return img;
}

// Added to the atlas without slices, so its round ends belong to a picture of fixed proportions.
Image gaugeFill() {
  Image img(560, 44);
  cairo_t* cr = img.cr();
  roundedRect(cr, 2, 2, 556, 40, 20);
  setVerticalGradient(cr, 2, 42, hex(0xFFE46A), hex(0xF29A12));
  cairo_fill(cr);
  roundedRect(cr, 12, 6, 536, 10, 5);
  setColor(cr, hex(0xFFFFFF, 0.45));
  cairo_fill(cr);
  return img;
}

Image tierMark(bool complete) {
  Image img(96, 96);
  cairo_t* cr = img.cr();
  // The darker disc lies 4 pixels lower than the face drawn over it, so a thin rim shows
  // underneath and gives the mark thickness.
  circle(cr, 48, 50, 42);
  setColor(cr, complete ? hex(0x8A4A08) : hex(0x5A5A6A));
  cairo_fill(cr);
  circle(cr, 48, 46, 42);
  setVerticalGradient(cr, 4, 88, complete ? hex(0xFFF2A0) : hex(0xE8E8F0), complete ? hex(0xF2A21A) : hex(0xA8A8B8));
  cairo_fill(cr);
  starPath(cr, 48, 48, 28);
  setColor(cr, complete ? hex(0xFFFFFF) : hex(0x7A7A8A));
  cairo_fill(cr);
  return img;
}

Image valueBubble() {
  Image img(150, 78);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 4, 142, 56, 28);
  cairo_move_to(cr, 62, 58);
  // The tip is at x = 75, half of the 150-pixel width, so centring the bubble over a point makes
  // the tip point at it.
  cairo_line_to(cr, 75, 74);
  cairo_line_to(cr, 88, 58);
  cairo_close_path(cr);
  setColor(cr, hex(0x6A3A9A));
  cairo_fill(cr);
  return img;
}

Image checkMark() {
  Image img(96, 96);
  cairo_t* cr = img.cr();
  circle(cr, 48, 48, 42);
  setVerticalGradient(cr, 6, 90, hex(0x8AE05A), hex(0x2E9A2A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x1A5A12), 4);
  cairo_move_to(cr, 26, 50);
  cairo_line_to(cr, 42, 66);
  cairo_line_to(cr, 72, 32);
  // Set before stroke() is called, as it keeps the context's cap and join.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  stroke(cr, hex(0xFFFFFF), 11);
  return img;
}

Image padlock() {
  Image img(88, 104);
  cairo_t* cr = img.cr();
  cairo_arc(cr, 44, 44, 24, M_PI, 2 * M_PI);
  // Extends the shackle's legs from y = 44 to 52, the left one as a separate subpath. The body is
  // drawn afterwards from y = 48 and hides their ends.
  cairo_line_to(cr, 68, 52);
  cairo_move_to(cr, 20, 52);
  cairo_line_to(cr, 20, 44);
  stroke(cr, hex(0x6A6A7A), 10);
  roundedRect(cr, 8, 48, 72, 52, 10);
  setVerticalGradient(cr, 48, 100, hex(0xFFD25A), hex(0xC8861A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x7A4A08), 4);
  circle(cr, 44, 70, 7);
  setColor(cr, hex(0x5A3208));
  cairo_fill(cr);
  return img;
}

Image hotTime() {
  Image img(170, 80);
  cairo_t* cr = img.cr();
  roundedRect(cr, 4, 6, 162, 66, 22);
  setVerticalGradient(cr, 6, 72, hex(0xFF7A4A), hex(0xD8281E));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x7A1008), 4);
  // The flame keeps to the left end of the flag, and the word is centred at x = 104 to use the
  // rest.
  cairo_move_to(cr, 34, 60);
  cairo_curve_to(cr, 14, 44, 34, 28, 30, 12);
  cairo_curve_to(cr, 48, 24, 56, 40, 46, 60);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFE27A));
  cairo_fill(cr);
  drawText(cr, Font::SansBold, "HOT", 104, 40, 26, hex(0xFFFFFF));
  return img;
}

Image roundButton(const Rgba& top, const Rgba& bottom, const Rgba& line, bool cross) {
  Image img(120, 120);
  cairo_t* cr = img.cr();
  // A disc in the line colour, 6 pixels below the face, forms the button's lower edge. The cross
  // and the question mark are centred on the face at y = 58, not on the image's middle at 60.
  circle(cr, 60, 64, 52);
  setColor(cr, line);
  cairo_fill(cr);
  circle(cr, 60, 58, 52);
  setVerticalGradient(cr, 6, 110, top, bottom);
  cairo_fill_preserve(cr);
  stroke(cr, line, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (cross) {
    cairo_move_to(cr, 40, 38);
    cairo_line_to(cr, 80, 78);
    cairo_move_to(cr, 80, 38);
    cairo_line_to(cr, 40, 78);
    stroke(cr, hex(0xFFFFFF), 12);
  } else {
    drawText(cr, Font::SansBold, "?", 60, 58, 44, hex(0xFFFFFF));
  }
  return img;
}

// The treasure chest, shut or open with its glow.
Image chest(bool open) {
  Image img(300, 260);
  cairo_t* cr = img.cr();
  if (open) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(150, 110, 10, 150, 110, 130);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.95, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.85, 0.3, 0.0);
    cairo_set_source(cr, glow);
    // Painted first, so the light is behind the chest. The last stop is fully clear and continues
    // outwards, so painting the whole image adds nothing beyond the 130-pixel radius.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
  }
  roundedRect(cr, 30, 120, 240, 124, 16);
  setVerticalGradient(cr, 120, 244, hex(0xC8782A), hex(0x7A3E12));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x4A2208), 6);
  for (double x : {70.0, 230.0}) {
    cairo_rectangle(cr, x - 12, 120, 24, 124);
    setColor(cr, hex(0xF2C24A));
    cairo_fill(cr);
  }
  if (open) {
    cairo_move_to(cr, 30, 120);
    cairo_line_to(cr, 50, 30);
    cairo_line_to(cr, 250, 30);
    cairo_line_to(cr, 270, 120);
    cairo_close_path(cr);
    setVerticalGradient(cr, 30, 120, hex(0x5A2A0A), hex(0x9A5218));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x4A2208), 6);
    for (int i = 0; i < 5; ++i) {
      // Coins at x = 90, 120, 150, 180 and 210, with the odd ones 8 pixels higher. They come after
      // the body and the lid, so they cover the rim between the two.
      circle(cr, 90 + i * 30, 118 - (i % 2) * 8, 16);
      setVerticalGradient(cr, 96, 136, hex(0xFFF08A), hex(0xE8A01A));
      cairo_fill(cr);
    }
  } else {
    cairo_move_to(cr, 30, 126);
    cairo_curve_to(cr, 30, 40, 270, 40, 270, 126);
    cairo_close_path(cr);
    setVerticalGradient(cr, 50, 126, hex(0xE0903A), hex(0x9A5218));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x4A2208), 6);
    // The clasp spans y = 104 to 160 and so bridges the seam at 126 where the lid meets the body.
    roundedRect(cr, 128, 104, 44, 56, 8);
    setVerticalGradient(cr, 104, 160, hex(0xFFF08A), hex(0xD8901A));
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x6A3A08), 4);
  }
  return img;
}


// The win box: a wrapped gift whose decorations pile up with the streak (ribbon, gems, star,
// crown), shut or burst open, on a vertical streak bar with its marker.
Image giftBox(bool open) {
  Image img(300, 300);
  cairo_t* cr = img.cr();
  softRectShadow(img, 40, 120, 220, 170, 18, 4, hex(0x000000, 0.3));
  roundedRect(cr, 40, 130, 220, 150, 16);
  setVerticalGradient(cr, 130, 280, hex(0x5AB8F2), hex(0x2A6AC8));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x123A7A), 6);
  cairo_rectangle(cr, 134, 130, 32, 150);
  setVerticalGradient(cr, 130, 280, hex(0xFFE27A), hex(0xE0A020));
  cairo_fill(cr);
  cairo_save(cr);
  if (open) {
    // Cairo applies the latest transform to the points first: the lid is shifted by (-20, -40),
    // then turned about 20 degrees anticlockwise around (150, 96). Its centre goes from (150, 118)
    // to about (125, 86).
    cairo_translate(cr, 150, 96);
    cairo_rotate(cr, -0.35);
    cairo_translate(cr, -150, -96);
    cairo_translate(cr, -20, -40);
  }
  roundedRect(cr, 28, 92, 244, 52, 14);
  setVerticalGradient(cr, 92, 144, hex(0x7ACCFF), hex(0x3A82DA));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x123A7A), 6);
  cairo_rectangle(cr, 134, 92, 32, 52);
  setColor(cr, hex(0xFFD24A));
  cairo_fill(cr);
  // Ends the tilt, so the glow below is placed in plain image coordinates.
  cairo_restore(cr);
  if (open) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(150, 130, 10, 150, 130, 120);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.97, 0.7, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.4, 0);
    cairo_set_source(cr, glow);
    // Unlike the chest's glow this one is painted last, over the box and the lid, as light
    // bursting out of the opening.
    circle(cr, 150, 130, 120);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }
  return img;
}

// Draws one decoration on a clear canvas of the same 300 by 300 size as giftBox, in the box's
// coordinates. Laid over the box at the same position, the pictures fit without offsets and can be
// stacked.
Image giftDeco(int n) {
  Image img(300, 300);
  cairo_t* cr = img.cr();
  switch (n) {
    case 1:  // the bow on the lid
      // Mirrors the loops about x = 150, where the ribbon runs, with their centres at 116 and 184.
      // The knot is drawn afterwards to cover the gap between them.
      for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 150 + side * 34, 78);
        cairo_scale(cr, 1.0, 0.62);
        circle(cr, 0, 0, 38);
        cairo_restore(cr);
        setVerticalGradient(cr, 50, 104, hex(0xFF7A8A), hex(0xD8283A));
        cairo_fill_preserve(cr);
        stroke(cr, hex(0x7A0818), 4);
      }
      circle(cr, 150, 80, 16);
      setColor(cr, hex(0xFFD24A));
      cairo_fill(cr);
      break;
    case 2:  // gems along the front
      for (int i = 0; i < 3; ++i) {
        // Places the gems at x = 84, 150 and 216, so the middle one, in the other colour, sits on
        // the ribbon.
        const double x = 84 + i * 66;
        cairo_move_to(cr, x, 194);
        cairo_line_to(cr, x + 16, 210);
        cairo_line_to(cr, x, 230);
        cairo_line_to(cr, x - 16, 210);
        cairo_close_path(cr);
        setColor(cr, i == 1 ? hex(0xFF5A8A) : hex(0x6AF2A8));
        cairo_fill_preserve(cr);
        stroke(cr, hex(0x1A3A5A), 3);
      }
      break;
    case 3:  // a gold star on the ribbon
      goldStar(cr, 150, 206, 40);
      break;
    // Number 4 from makeUiRewards ends up here, and so would any number other than 1 to 3.
    default:  // the crown on top
      cairo_move_to(cr, 100, 52);
      cairo_line_to(cr, 108, 10);
      cairo_line_to(cr, 130, 34);
      cairo_line_to(cr, 150, 4);
      cairo_line_to(cr, 170, 34);
      cairo_line_to(cr, 192, 10);
      cairo_line_to(cr, 200, 52);
      cairo_close_path(cr);
      setVerticalGradient(cr, 4, 52, hex(0xFFF08A), hex(0xE0A020));
      cairo_fill_preserve(cr);
      stroke(cr, hex(0x8A5208), 4);
      break;
  }
  return img;
}

Image streakBar() {
  Image img(60, 300);
  cairo_t* cr = img.cr();
  roundedRect(cr, 8, 8, 44, 284, 22);
  setVerticalGradient(cr, 8, 292, hex(0xFF9A4A), hex(0x5A3A7A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x24123A), 4);
  // Marks at y = 65, 122, 179 and 236 split the 284-pixel bar into five nearly equal steps. They
  // are collected in one path and stroked together after the loop.
  for (int i = 1; i < 5; ++i) {
    cairo_move_to(cr, 14, 8 + i * 57);
    cairo_line_to(cr, 46, 8 + i * 57);
  }
  stroke(cr, hex(0xFFFFFF, 0.5), 3);
  return img;
}

Image streakMarker() {
  Image img(72, 56);
  cairo_t* cr = img.cr();
  // The tip is on the left at y = 28, half the height, so the marker's vertical centre is the
  // level it points to.
  cairo_move_to(cr, 6, 28);
  cairo_line_to(cr, 28, 6);
  cairo_line_to(cr, 66, 6);
  cairo_line_to(cr, 66, 50);
  cairo_line_to(cr, 28, 50);
  cairo_close_path(cr);
  setVerticalGradient(cr, 6, 50, hex(0xFFF08A), hex(0xF2A81E));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0x8A5208), 4);
  return img;
}


// The lucky card's back: a clover on green, or for the super lucky a gold star on purple.
Image luckyCard(bool super) {
  Image img(300, 420);
  cairo_t* cr = img.cr();
  softRectShadow(img, 10, 14, 280, 396, 24, 4, hex(0x000000, 0.3));
  roundedRect(cr, 10, 10, 280, 396, 24);
  if (super) {
    setVerticalGradient(cr, 10, 406, hex(0x9A6AE8), hex(0x4A228A));
  } else {
    setVerticalGradient(cr, 10, 406, hex(0x7AD86A), hex(0x2A8A3A));
  }
  cairo_fill_preserve(cr);
  stroke(cr, super ? hex(0xFFD24A) : hex(0xFFFFFF), 8);
  roundedRect(cr, 30, 30, 240, 356, 16);
  stroke(cr, hex(0xFFFFFF, 0.5), 3);
  if (super) {
    goldStar(cr, 150, 208, 90);
  } else {
    for (int i = 0; i < 4; ++i) {
      // Leaves on the diagonals, about 27 pixels from the centre on both axes. They are filled one
      // by one in a solid colour, so their overlaps don't show.
      const double a = i * M_PI / 2 + M_PI / 4;
      circle(cr, 150 + 38 * std::cos(a), 200 + 38 * std::sin(a), 40);
      setColor(cr, hex(0xE8FFD8));
      cairo_fill(cr);
    }
    cairo_move_to(cr, 150, 210);
    cairo_curve_to(cr, 160, 260, 170, 290, 190, 310);
    stroke(cr, hex(0xE8FFD8), 10);
  }
  return img;
}

}  // namespace

// Declared outside the unnamed namespace on purpose: inside it, this would name a separate
// function local to this file, and the link to the definition would fail.
void addRandomBoxArt(Atlas& atlas);  // randombox_art.cpp

Atlas makeUiRewards() {
  Atlas atlas("UI/Rewards", kPixelsPerUnit);
  // The frame's corners end at 4 + 40 = 44 pixels, inside the 60-pixel slices.
  atlas.add("bank_frame", panel(240, 240, 40, hex(0xFFF6E2), hex(0xF6DDB0), hex(0x9A6A2A), 6), {60, 60, 60, 60});
  atlas.add("bank_jar", jar());
  atlas.add("bank_gauge_bg", panel(160, 60, 26, hex(0x5A3A7A), hex(0x3A2256), hex(0x24123A), 4), {40, 28, 40, 28});
  atlas.add("bank_gauge_fill", gaugeFill());
  atlas.add("bank_gradestar_bg", tierMark(false));
  atlas.add("bank_gradestar_bg_complete", tierMark(true));
  atlas.add("bank_value_bg", valueBubble());
  // The plain and the open cell have the same size, radius and slices, so one can replace the
  // other without a shift in layout.
  atlas.add("bank_cell", panel(160, 160, 26, hex(0xECE4F4), hex(0xC8BCD8), hex(0x6A5A8A), 4), {40, 40, 40, 40});
  atlas.add("bank_cell_open", panel(160, 160, 26, hex(0xFFF6C8), hex(0xFFD86A), hex(0xA8740E), 4), {40, 40, 40, 40});
  atlas.add("bank_check", checkMark());
  atlas.add("bank_lock", padlock());
  atlas.add("bank_hottime", hotTime());
  atlas.add("bank_timer_bg", panel(160, 64, 28, hex(0x4A3A5A), hex(0x2A1E3A), hex(0x1A1024), 3), {40, 30, 40, 30});
  atlas.add("btn_close", roundButton(hex(0xF26A5A), hex(0xB8281E), hex(0x5E1208), true));
  atlas.add("btn_help", roundButton(hex(0x7AC8FF), hex(0x2A7ADA), hex(0x12407A), false));
  atlas.add("treasure_closed", chest(false));
  atlas.add("treasure_open", chest(true));
  atlas.add("winbox_closed", giftBox(false));
  atlas.add("winbox_open", giftBox(true));
  // The number at the end of the name is the one giftDeco switches on: 1 bow, 2 gems, 3 star, 4
  // crown.
  for (int n = 1; n <= 4; ++n) atlas.add("winbox_deco_" + std::to_string(n), giftDeco(n));
  atlas.add("winbox_streakbar", streakBar());
  atlas.add("winbox_marker", streakMarker());
  atlas.add("luckycard", luckyCard(false));
  atlas.add("superluckycard", luckyCard(true));
  atlas.add("winbox_slot", panel(140, 160, 24, hex(0xFFF6E2), hex(0xF2D8A8), hex(0x9A6A2A), 4), {36, 36, 36, 36});
  // Puts the random box's pictures into this same atlas, so it has to come before the return.
  addRandomBoxArt(atlas);
  return atlas;
}

}  // namespace artgen

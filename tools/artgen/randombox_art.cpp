// UI/Rewards, the random box: the farm hand in his straw hat, his cart, the gift on it, his
// speech bubble and the star and coin piles the reward shows.
#include <cmath>

#include "families.hpp"

namespace artgen {

namespace {

// Uses up the current path: cairo_stroke clears it, so the next shape starts afresh.
void outline(cairo_t* cr, unsigned rgb, double width) {
  setColor(cr, hex(rgb));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Fills the current path and then strokes it; the fill has to preserve the path or there would be
// nothing left to outline. y0 and y1 are positions in the image, not offsets in the shape, so
// callers pass the shape's own top and bottom: a leg at y = 470 and 100 high gets 470 and 570.
void fillOutlined(cairo_t* cr, unsigned top, unsigned bottom, double y0, double y1, unsigned line, double width) {
  setVerticalGradient(cr, y0, y1, hex(top), hex(bottom));
  cairo_fill_preserve(cr);
  outline(cr, line, width);
}

// Painted from back to front, so the order of the blocks matters: the shirt covers the tops of the
// legs, the hands cover the ends of the sleeves, and the hat comes last to cover the top of the
// head.
Image bob() {
  Image img(400, 600);
  cairo_t* cr = img.cr();
  // legs and boots
  roundedRect(cr, 140, 470, 50, 100, 18);
  fillOutlined(cr, 0x3A5A9A, 0x24386A, 470, 570, 0x16224A, 5);
  roundedRect(cr, 210, 470, 50, 100, 18);
  fillOutlined(cr, 0x3A5A9A, 0x24386A, 470, 570, 0x16224A, 5);
  roundedRect(cr, 124, 550, 76, 36, 14);
  fillOutlined(cr, 0x7A4A22, 0x4A2A12, 550, 586, 0x2A1608, 5);
  roundedRect(cr, 200, 550, 76, 36, 14);
  fillOutlined(cr, 0x7A4A22, 0x4A2A12, 550, 586, 0x2A1608, 5);
  // body: a check shirt under dungarees
  roundedRect(cr, 110, 270, 180, 220, 60);
  fillOutlined(cr, 0xE84A3A, 0xB8281E, 270, 490, 0x6A1208, 6);
  roundedRect(cr, 135, 340, 130, 150, 30);
  fillOutlined(cr, 0x4A72C8, 0x2A4A9A, 340, 490, 0x16224A, 5);
  circle(cr, 160, 360, 9);
  setColor(cr, hex(0xFFD86A));
  cairo_fill(cr);
  // The gold set for the first button is still the source; filling clears the path but not the
  // colour.
  circle(cr, 240, 360, 9);
  cairo_fill(cr);
  // arms
  roundedRect(cr, 70, 290, 50, 150, 24);
  fillOutlined(cr, 0xE84A3A, 0xB8281E, 290, 440, 0x6A1208, 5);
  roundedRect(cr, 280, 290, 50, 150, 24);
  fillOutlined(cr, 0xE84A3A, 0xB8281E, 290, 440, 0x6A1208, 5);
  circle(cr, 95, 450, 26);
  fillOutlined(cr, 0xFFD8B0, 0xF2B888, 424, 476, 0x8A5A3A, 4);
  circle(cr, 305, 450, 26);
  fillOutlined(cr, 0xFFD8B0, 0xF2B888, 424, 476, 0x8A5A3A, 4);
  // head, beard and face
  circle(cr, 200, 200, 90);
  fillOutlined(cr, 0xFFDCB8, 0xF2B888, 110, 290, 0x8A5A3A, 5);
  // Two curves between the same end points make a crescent. At the middle the lower one reaches y
  // = 215 + 0.75 * 105, about 294, and the upper one about 241, which leaves the face above it
  // free.
  cairo_move_to(cr, 120, 215);
  cairo_curve_to(cr, 130, 320, 270, 320, 280, 215);
  cairo_curve_to(cr, 240, 250, 160, 250, 120, 215);
  fillOutlined(cr, 0xB87A3A, 0x8A5222, 215, 300, 0x4A2A12, 4);
  circle(cr, 168, 190, 11);
  setColor(cr, hex(0x2A1608));
  cairo_fill(cr);
  circle(cr, 232, 190, 11);
  cairo_fill(cr);
  circle(cr, 200, 222, 16);
  fillOutlined(cr, 0xF29A7A, 0xD8785A, 206, 238, 0x8A4A2A, 3);
  // straw hat
  cairo_save(cr);
  cairo_translate(cr, 200, 130);
  cairo_scale(cr, 1.0, 0.3);
  circle(cr, 0, 0, 150);
  cairo_restore(cr);
  fillOutlined(cr, 0xFFE27A, 0xE8B83A, 85, 175, 0x8A6A12, 5);
  roundedRect(cr, 130, 50, 140, 90, 40);
  fillOutlined(cr, 0xFFE27A, 0xE8B83A, 50, 140, 0x8A6A12, 5);
  cairo_rectangle(cr, 132, 110, 136, 18);
  setColor(cr, hex(0xC83A2A));
  cairo_fill(cr);
  return img;
}

Image cart() {
  Image img(600, 400);
  cairo_t* cr = img.cr();
  // the bed and its planks
  roundedRect(cr, 40, 120, 520, 160, 20);
  fillOutlined(cr, 0xC88A4A, 0x8A5222, 120, 280, 0x4A2A12, 7);
  // Three lines at y = 160, 200 and 240 divide the 160-pixel bed into four equal planks.
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, 40, 120 + 40 * i);
    cairo_line_to(cr, 560, 120 + 40 * i);
    outline(cr, 0x6A3A18, 3);
  }
  // the handle
  cairo_move_to(cr, 40, 200);
  cairo_line_to(cr, 0, 150);
  outline(cr, 0x4A2A12, 14);
  // the wheels
  for (double x : {150.0, 450.0}) {
    circle(cr, x, 300, 80);
    fillOutlined(cr, 0x7A4A22, 0x4A2A12, 220, 380, 0x2A1608, 8);
    circle(cr, x, 300, 50);
    setColor(cr, hex(0xE8C88A));
    cairo_fill(cr);
    // Six spokes, 60 degrees apart, from the centre to the edge of the pale disc.
    for (int s = 0; s < 6; ++s) {
      const double a = s * M_PI / 3;
      cairo_move_to(cr, x, 300);
      cairo_line_to(cr, x + 50 * std::cos(a), 300 + 50 * std::sin(a));
      outline(cr, 0x4A2A12, 6);
    }
    // The hub is drawn after the spokes to hide the point where they meet.
    circle(cr, x, 300, 14);
    setColor(cr, hex(0x2A1608));
    cairo_fill(cr);
  }
  return img;
}

Image gift() {
  Image img(300, 300);
  cairo_t* cr = img.cr();
  roundedRect(cr, 30, 110, 240, 170, 16);
  fillOutlined(cr, 0x7AC8FF, 0x2A7ADA, 110, 280, 0x12407A, 6);
  roundedRect(cr, 15, 80, 270, 60, 14);
  fillOutlined(cr, 0x9AD8FF, 0x4A98E8, 80, 140, 0x12407A, 6);
  cairo_rectangle(cr, 128, 80, 44, 200);
  fillOutlined(cr, 0xFFE27A, 0xE8A81E, 80, 280, 0x8A5208, 4);
  // The sign mirrors the loop about x = 150, the middle of the ribbon.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 150, 80);
    cairo_curve_to(cr, 150 + side * 30, 10, 150 + side * 110, 20, 150 + side * 70, 78);
    cairo_close_path(cr);
    fillOutlined(cr, 0xFFE27A, 0xE8A81E, 20, 80, 0x8A5208, 4);
  }
  drawText(cr, Font::SansBold, "?", 150, 210, 70, hex(0xFFFFFF));
  return img;
}

Image bubble() {
  Image img(160, 120);
  cairo_t* cr = img.cr();
  roundedRect(cr, 6, 6, 148, 100, 30);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  outline(cr, 0x8A6A4A, 4);
  return img;
}

// Draws the same six-spot pyramid as stars or as coins, so both pictures have the same size and
// layout.
Image pile(bool stars) {
  Image img(440, 400);
  cairo_t* cr = img.cr();
  // Centre x, centre y and radius. The bottom row comes first and the top one last, so upper
  // pieces overlap the ones below.
  const double spots[][3] = {{120, 300, 70}, {220, 310, 76}, {320, 300, 70}, {170, 220, 66}, {270, 220, 66},
                             {220, 140, 62}};
  for (const auto& s : spots) {
    if (stars) {
      for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up, alternate between the full radius and
        // 45% of it. For the first spot, point 0 is (120, 230) and point 1 about (138.5, 274.5).
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? s[2] * 0.45 : s[2];
        if (i == 0) {
          cairo_move_to(cr, s[0] + r * std::cos(a), s[1] + r * std::sin(a));
        } else {
          cairo_line_to(cr, s[0] + r * std::cos(a), s[1] + r * std::sin(a));
        }
      }
      cairo_close_path(cr);
      fillOutlined(cr, 0xFFF08A, 0xF2A81E, s[1] - s[2], s[1] + s[2], 0x9A5A08, 5);
    } else {
      circle(cr, s[0], s[1], s[2]);
      fillOutlined(cr, 0xFFE27A, 0xD8901A, s[1] - s[2], s[1] + s[2], 0x8A5208, 5);
      circle(cr, s[0], s[1], s[2] * 0.62);
      outline(cr, 0xB8740E, 4);
    }
  }
  return img;
}

}  // namespace

// Adds to the caller's atlas and writes nothing itself; makeUiRewards calls it last, before
// returning that atlas.
void addRandomBoxArt(Atlas& atlas) {
  atlas.add("randombox_bob", bob());
  atlas.add("randombox_cart", cart());
  atlas.add("randombox_gift", gift());
  // The corners end at 6 + 30 = 36, inside the 40-pixel slices, so the bubble can stretch around
  // its text.
  atlas.add("randombox_bubble", bubble(), {40, 40, 40, 40});
  atlas.add("randombox_star_pile", pile(true));
  atlas.add("randombox_coin_pile", pile(false));
}

}  // namespace artgen

// The lobby's own sprites: menu icons, the challenge card, counter pills, badges and the signs
// of the side and offer buttons.
#include "families.hpp"
#include "suits.hpp"

#include <cmath>
#include <functional>
#include <string>

namespace artgen {

namespace {

// Paints the lobby sprites into the UI/Lobby atlas. Most of them are a coloured tile with a glyph:
// makeUiLobby pairs names and colours with glyph functions, and tile draws the ground, then calls
// the glyph with the tile size. Glyphs place their shapes as fractions of that size, so they also
// work elsewhere, as the trophy does on the challenge card. The small helpers work on the
// context's current path: disc opens a sub-path of its own, while fillInk and stroke use the path
// up.
void disc(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void stroke(cairo_t* cr, const Rgba& c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A square tile with a drop shadow and a glossy face: the ground of every menu icon and sign.
Image tile(int s, unsigned top, unsigned bottom, bool round, const std::function<void(cairo_t*, double)>& glyph) {
  Image img(s, s);
  cairo_t* cr = img.cr();
  // The 6 percent margin has to hold the shadow, which drops 3 pixels. At s = 112 it is 6.72
  // pixels; a much smaller tile would clip the shadow.
  const double m = s * 0.06;
  if (round) {
    disc(cr, s / 2.0, s / 2.0 + 3, s / 2.0 - m);
    setColor(cr, hex(0x000000, 0.25));
    cairo_fill(cr);
    // Both branches end with the face's path still pending, so the gradient, fill and border below
    // serve either shape.
    disc(cr, s / 2.0, s / 2.0, s / 2.0 - m);
  } else {
    softRectShadow(img, m, m + 3, s - 2 * m, s - 2 * m, s * 0.2, 3, hex(0x000000, 0.35));
    roundedRect(cr, m, m, s - 2 * m, s - 2 * m, s * 0.2);
  }
  setVerticalGradient(cr, m, s - m, hex(top), hex(bottom));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xFFFFFF, 0.9), 3);
  cairo_save(cr);
  glyph(cr, s);
  cairo_restore(cr);
  return img;
}

const Rgba kInk = hex(0xFFFFFF);
const Rgba kEdge = hex(0x3A2A1A, 0.55);

// Fills the current path and outlines it, then leaves no path behind, so a glyph must call it once
// for each shape that needs its own edge.
void fillInk(cairo_t* cr) {
  setColor(cr, kInk);
  cairo_fill_preserve(cr);
  stroke(cr, kEdge, 2);
}

void house(cairo_t* cr, double s) {
  cairo_move_to(cr, s * 0.2, s * 0.5);
  cairo_line_to(cr, s * 0.5, s * 0.24);
  cairo_line_to(cr, s * 0.8, s * 0.5);
  cairo_line_to(cr, s * 0.72, s * 0.5);
  cairo_line_to(cr, s * 0.72, s * 0.78);
  cairo_line_to(cr, s * 0.28, s * 0.78);
  cairo_line_to(cr, s * 0.28, s * 0.5);
  cairo_close_path(cr);
  fillInk(cr);
  cairo_rectangle(cr, s * 0.44, s * 0.6, s * 0.12, s * 0.18);
  setColor(cr, hex(0x8A5A2A));
  cairo_fill(cr);
}

void checklist(cairo_t* cr, double s) {
  roundedRect(cr, s * 0.26, s * 0.2, s * 0.48, s * 0.6, s * 0.06);
  fillInk(cr);
  for (int i = 0; i < 3; ++i) {
    // Rows sit at 0.34, 0.50 and 0.66 of the size. A fourth at 0.82 would fall off the sheet,
    // which ends at 0.80.
    const double y = s * (0.34 + 0.16 * i);
    cairo_move_to(cr, s * 0.33, y);
    cairo_line_to(cr, s * 0.37, y + s * 0.04);
    cairo_line_to(cr, s * 0.43, y - s * 0.04);
    stroke(cr, hex(0x3DA64A), 3);
    cairo_move_to(cr, s * 0.48, y);
    cairo_line_to(cr, s * 0.67, y);
    stroke(cr, hex(0x9AA3AE), 3);
  }
}

void paw(cairo_t* cr, double s) {
  disc(cr, s * 0.5, s * 0.6, s * 0.16);
  fillInk(cr);
  const double toes[4][2] = {{0.3, 0.42}, {0.42, 0.3}, {0.58, 0.3}, {0.7, 0.42}};
  for (const auto& t : toes) {
    disc(cr, s * t[0], s * t[1], s * 0.075);
    fillInk(cr);
  }
}

void cardsFan(cairo_t* cr, double s) {
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, s * 0.5, s * 0.55);
    cairo_rotate(cr, (i ? 0.25 : -0.25));
    roundedRect(cr, -s * 0.15, -s * 0.22, s * 0.3, s * 0.42, s * 0.04);
    fillInk(cr);
    if (i) fillSuit(cr, Suit::Heart, 0, 0, s * 0.16, hex(0xD23A3A));
    cairo_restore(cr);
  }
}

void bag(cairo_t* cr, double s) {
  roundedRect(cr, s * 0.26, s * 0.38, s * 0.48, s * 0.4, s * 0.06);
  fillInk(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, s * 0.5, s * 0.38, s * 0.12, M_PI, 2 * M_PI);
  stroke(cr, kInk, 4);
}

void gear(cairo_t* cr, double s) {
  const double c = s / 2, r1 = s * 0.27, r2 = s * 0.2;
  for (int i = 0; i < 16; ++i) {
    // Sixteen steps of 22.5 degrees alternate between r1 and r2, which gives 8 teeth. Each step
    // holds its radius from a0 to a1, and the next step's a0 equals this a1, so the sides of the
    // teeth run straight toward the centre.
    const double a = i * M_PI / 8, r = i % 2 ? r2 : r1;
    const double a0 = a - M_PI / 16, a1 = a + M_PI / 16;
    if (i == 0) cairo_move_to(cr, c + r * std::cos(a0), c + r * std::sin(a0));
    cairo_line_to(cr, c + r * std::cos(a0), c + r * std::sin(a0));
    cairo_line_to(cr, c + r * std::cos(a1), c + r * std::sin(a1));
  }
  cairo_close_path(cr);
  fillInk(cr);
  disc(cr, c, c, s * 0.08);
  setColor(cr, hex(0x6A7A8A));
  cairo_fill(cr);
}

// The first tip points straight up, and the inner corners sit at 0.45 of the radius, 36 degrees
// from the tips beside them. The path is built, filled and outlined here, so the caller picks only
// the place, the size and the fill colour.
void star(cairo_t* cr, double cx, double cy, double r, const Rgba& fill) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  stroke(cr, kEdge, 2);
}

// The size is a fraction of the tile, so the default gives 0.22 * 112 = 24.6. Longer texts must
// pass less: PASS uses 0.16, while a single question mark uses 0.34.
void word(cairo_t* cr, double s, const std::string& text, double size = 0.22) {
  textPath(cr, Font::SansBold, text, s / 2, s / 2, s * size);
  fillInk(cr);
}

void giftBox(cairo_t* cr, double s) {
  roundedRect(cr, s * 0.26, s * 0.42, s * 0.48, s * 0.34, s * 0.04);
  fillInk(cr);
  cairo_rectangle(cr, s * 0.46, s * 0.42, s * 0.08, s * 0.34);
  setColor(cr, hex(0xE0404A));
  cairo_fill(cr);
  // The lid comes last so that it covers the top of the ribbon and of the box, which both start at
  // 0.42 while the lid reaches down to 0.44.
  roundedRect(cr, s * 0.22, s * 0.32, s * 0.56, s * 0.12, s * 0.03);
  fillInk(cr);
}

void trophy(cairo_t* cr, double s) {
  cairo_move_to(cr, s * 0.32, s * 0.24);
  cairo_line_to(cr, s * 0.68, s * 0.24);
  // The two curves mirror each other about x = 0.5 and meet at the cup's lowest point, (0.5,
  // 0.56), where the stem begins.
  cairo_curve_to(cr, s * 0.68, s * 0.5, s * 0.58, s * 0.56, s * 0.5, s * 0.56);
  cairo_curve_to(cr, s * 0.42, s * 0.56, s * 0.32, s * 0.5, s * 0.32, s * 0.24);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFD54A));
  cairo_fill_preserve(cr);
  stroke(cr, kEdge, 2);
  cairo_rectangle(cr, s * 0.46, s * 0.56, s * 0.08, s * 0.12);
  cairo_rectangle(cr, s * 0.36, s * 0.68, s * 0.28, s * 0.08);
  setColor(cr, hex(0xFFD54A));
  cairo_fill_preserve(cr);
  stroke(cr, kEdge, 2);
}

// The challenge card: a crimson face with a trophy, or its grey, locked form.
Image challengeCard(bool open) {
  const int w = 170, h = 236;
  Image img(w, h);
  cairo_t* cr = img.cr();
  softRectShadow(img, 6, 8, w - 12, h - 14, 16, 3, hex(0x000000, 0.35));
  roundedRect(cr, 4, 4, w - 8, h - 12, 16);
  setVerticalGradient(cr, 4, h - 8, hex(open ? 0xFF7A6A : 0xC9CDD2), hex(open ? 0x9A1C3A : 0x6E747C));
  cairo_fill_preserve(cr);
  stroke(cr, hex(open ? 0x5A0E20 : 0x3E4248), 3);
  roundedRect(cr, 14, 14, w - 28, h - 32, 10);
  stroke(cr, hex(0xFFFFFF, 0.45), 2);
  cairo_save(cr);
  // Centres the 120-pixel trophy: 170 / 2 - 60 = 25. Its foot ends at y = 30 + 0.76 * 120 = 121,
  // clear of the lock, whose shackle starts near y 136.
  cairo_translate(cr, w / 2.0 - 60, 30);
  trophy(cr, 120);
  cairo_restore(cr);
  if (!open) {
    roundedRect(cr, w / 2.0 - 18, 150, 36, 28, 5);
    setColor(cr, hex(0x4A4F56));
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2.0, 150, 12, M_PI, 2 * M_PI);
    stroke(cr, hex(0x4A4F56), 5);
  }
  return img;
}

// A rounded pill for a counter's value, stretched by its slices.
Image pill(unsigned fill, double alpha) {
  const int w = 64, h = 48;
  Image img(w, h);
  // The corners end at 2 + 20 = 22, the margin makeUiLobby passes for this sprite, which leaves 20
  // by 4 pixels to stretch. Radius and margin must change together.
  roundedRect(img.cr(), 2, 2, w - 4, h - 4, 20);
  setColor(img.cr(), hex(fill, alpha));
  cairo_fill_preserve(img.cr());
  stroke(img.cr(), hex(0xFFFFFF, 0.55), 2);
  return img;
}

Image barPanel() {
  const int w = 96, h = 96;
  Image img(w, h);
  roundedRect(img.cr(), 2, 2, w - 4, h - 4, 30);
  setVerticalGradient(img.cr(), 2, h - 2, hex(0xFFF6E4, 0.96), hex(0xF1DDB8, 0.96));
  cairo_fill_preserve(img.cr());
  stroke(img.cr(), hex(0xC9A56E), 3);
  return img;
}

Image badge() {
  const int s = 40;
  Image img(s, s);
  // Radius 18 plus half of the 3-pixel border gives 19.5, just inside the 20 available.
  disc(img.cr(), s / 2.0, s / 2.0, s / 2.0 - 2);
  setColor(img.cr(), hex(0xF0384A));
  cairo_fill_preserve(img.cr());
  stroke(img.cr(), hex(0xFFFFFF), 3);
  textPath(img.cr(), Font::SansBold, "!", s / 2.0, s / 2.0, 16);
  setColor(img.cr(), kInk);
  cairo_fill(img.cr());
  return img;
}

Image ribbonTag() {
  const int w = 110, h = 40;
  Image img(w, h);
  cairo_t* cr = img.cr();
  cairo_move_to(cr, 4, 4);
  cairo_line_to(cr, w - 4, 4);
  // The notch at each end is 10 deep, on the left reaching x = 14, so the margins of 16 keep both
  // notches out of the stretched part.
  cairo_line_to(cr, w - 14, h / 2.0);
  cairo_line_to(cr, w - 4, h - 4);
  cairo_line_to(cr, 4, h - 4);
  cairo_line_to(cr, 14, h / 2.0);
  cairo_close_path(cr);
  setVerticalGradient(cr, 4, h - 4, hex(0xFFE05A), hex(0xF29A1A));
  cairo_fill_preserve(cr);
  stroke(cr, hex(0xA8620C), 2);
  return img;
}

Image speechBubble() {
  const int w = 96, h = 64;
  Image img(w, h);
  // The box stops at y 52 of 64 and leaves the rest to the tail, whose tip is at (48, 62).
  roundedRect(img.cr(), 2, 2, w - 4, h - 14, 16);
  cairo_move_to(img.cr(), w / 2.0 - 8, h - 13);
  cairo_line_to(img.cr(), w / 2.0, h - 2);
  cairo_line_to(img.cr(), w / 2.0 + 8, h - 13);
  setColor(img.cr(), hex(0x2A2A3A, 0.88));
  cairo_fill(img.cr());
  return img;
}

}  // namespace

Atlas makeUiLobby() {
  Atlas atlas("UI/Lobby", 2.0);
  const int s = 112;
  struct Icon {
    const char* name;
    unsigned top, bottom;
    void (*glyph)(cairo_t*, double);
  };
  // One row per menu tile: name, upper and lower colour, glyph. The glyph field is a plain
  // function pointer, so a lambda would fit here only if it captures nothing.
  const Icon menu[] = {{"menu_farm", 0x8ED66A, 0x3E9A3A, house},     {"menu_mission", 0x7AC8FF, 0x2A78C8, checklist},
                       {"menu_collection", 0xFFC27A, 0xD0782A, paw}, {"menu_card", 0xD9A2FF, 0x7A44C0, cardsFan},
                       {"menu_shop", 0xFF9A9A, 0xC83A4A, bag},       {"menu_config", 0xC6D0DA, 0x6A7A8A, gear}};
  for (const Icon& i : menu) atlas.add(i.name, tile(s, i.top, i.bottom, false, i.glyph));

  atlas.add("grade_challenge", challengeCard(true));
  atlas.add("grade_challenge_d", challengeCard(false));
  atlas.add("counter_bg", pill(0x3A2A1A, 0.55), {22, 22, 22, 22});
  atlas.add("bar_bottom", barPanel(), {34, 34, 34, 34});
  atlas.add("noti", badge());
  atlas.add("recommend", ribbonTag(), {16, 0, 16, 0});
  atlas.add("bubble", speechBubble(), {20, 16, 20, 20});

  // The round signs of the side and offer buttons.
  const auto sign = [&](const char* name, unsigned top, unsigned bottom, std::function<void(cairo_t*, double)> g) {
    atlas.add(name, tile(s, top, bottom, true, std::move(g)));
  };
  sign("sign_lucky", 0x9CF08A, 0x2E9A4A, [](cairo_t* cr, double z) {
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_translate(cr, z / 2, z / 2);
      // Four hearts, each a quarter turn further about the tile's centre, make a four-leaf clover.
      // The save and restore keep the turns from adding up, so i gives the full angle.
      cairo_rotate(cr, i * M_PI / 2);
      fillSuit(cr, Suit::Heart, 0, -z * 0.14, z * 0.2, hex(0xFFFFFF));
      cairo_restore(cr);
    }
  });
  sign("sign_weekend", 0xFFE27A, 0xD49A1E, [](cairo_t* cr, double z) { star(cr, z / 2, z / 2, z * 0.26, kInk); });
  sign("sign_season", 0xFFB0D0, 0xD0407A, [](cairo_t* cr, double z) {
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * M_PI / 5;
      // Neighbouring petals overlap, as their centres are 2 * 0.13 * sin 36 = 0.15 apart and their
      // radii are 0.1. The golden centre is drawn last to cover the middle.
      disc(cr, z / 2 + z * 0.13 * std::cos(a), z / 2 + z * 0.13 * std::sin(a), z * 0.1);
      fillInk(cr);
    }
    disc(cr, z / 2, z / 2, z * 0.08);
    setColor(cr, hex(0xFFD54A));
    cairo_fill(cr);
  });
  sign("sign_holiday", 0xA0E0FF, 0x3A8AD0, [](cairo_t* cr, double z) { star(cr, z / 2, z / 2, z * 0.26, hex(0xFFE27A)); });
  sign("sign_anniversary", 0xFFC0A0, 0xE0604A, giftBox);
  sign("sign_noads", 0xFF8A8A, 0xC0303A, [](cairo_t* cr, double z) {
    word(cr, z, "AD");
    disc(cr, z / 2, z / 2, z * 0.3);
    // The slash reaches 0.21 * 1.414 = 0.297 from the centre each way, so its ends meet the ring
    // of radius 0.3. Ring and slash share one stroke, laid over the word.
    cairo_move_to(cr, z * 0.29, z * 0.71);
    cairo_line_to(cr, z * 0.71, z * 0.29);
    stroke(cr, kInk, 5);
  });
  sign("sign_starbank", 0xB0A0FF, 0x5A44C0, [](cairo_t* cr, double z) {
    roundedRect(cr, z * 0.28, z * 0.36, z * 0.44, z * 0.4, z * 0.1);
    fillInk(cr);
    star(cr, z / 2, z * 0.56, z * 0.12, hex(0xFFD54A));
  });
  sign("sign_randombox", 0xFFD08A, 0xC8782A, [](cairo_t* cr, double z) { word(cr, z, "?", 0.34); });
  sign("sign_album", 0x9AE0D0, 0x2A9A8A, [](cairo_t* cr, double z) {
    roundedRect(cr, z * 0.3, z * 0.26, z * 0.4, z * 0.48, z * 0.04);
    fillInk(cr);
    cairo_move_to(cr, z * 0.38, z * 0.26);
    cairo_line_to(cr, z * 0.38, z * 0.74);
    stroke(cr, hex(0x2A9A8A), 3);
  });
  sign("sign_pass", 0xFFE27A, 0xE07A1A, [](cairo_t* cr, double z) { word(cr, z, "PASS", 0.16); });
  sign("sign_winbox", 0xFF9A6A, 0xC0401A, trophy);
  sign("sign_coinbuff", 0xFFE88A, 0xF0A81C, [](cairo_t* cr, double z) { word(cr, z, "x2", 0.26); });
  sign("sign_camera", 0xC6D0DA, 0x6A7A8A, [](cairo_t* cr, double z) {
    roundedRect(cr, z * 0.24, z * 0.36, z * 0.52, z * 0.36, z * 0.06);
    fillInk(cr);
    disc(cr, z / 2, z * 0.54, z * 0.1);
    setColor(cr, hex(0x4A5A6A));
    cairo_fill(cr);
  });
  sign("sign_pack", 0xFF9AC0, 0xC03A7A, giftBox);
  sign("sign_newyear", 0xFF6A5A, 0xB0202A, [](cairo_t* cr, double z) { word(cr, z, "2023", 0.14); });
  return atlas;
}

}  // namespace artgen

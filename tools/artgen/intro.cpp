// The intro's art: the splash and loading backgrounds (normal and seasonal), the game's title in Latin and Japanese letters (normal and seasonal), and
// the loading bar.
#include "families.hpp"
#include "suits.hpp"

#include <cmath>

namespace artgen {

namespace {

// Backgrounds are drawn at half a pixel per UI unit: smooth shapes stretch well.
constexpr double kBgPixelsPerUnit = 0.5;
constexpr int kBgW = 400, kBgH = 568;  // 800 x 1136 units: the design area and side room

struct Palette {
  Rgba skyTop, skyBottom, hillBack, hillFront, accent;
};

const Palette kSpring{hex(0x7EC8F2), hex(0xDDF3FF), hex(0x8CCB5E), hex(0x5DA844), hex(0xFFE27A)};
const Palette kWinter{hex(0x3D5A9E), hex(0xB9C9EE), hex(0xE3ECF7), hex(0xC5D4EA), hex(0xFFFFFF)};

// Fills everything from a sine crest down to the image bottom. The factor 0.5 + 0.5 * sin stays
// within 0 to 1, so the crest lies between baseY - height and baseY: for the back hill about 380
// to 420. The step of 4 divides kBgW, so the last point lands exactly on the right edge.
void hill(cairo_t* cr, double baseY, double height, double phase, const Rgba& c) {
  cairo_move_to(cr, 0, kBgH);
  for (int x = 0; x <= kBgW; x += 4)
    cairo_line_to(cr, x, baseY - height * (0.5 + 0.5 * std::sin(x / 70.0 + phase)));
  cairo_line_to(cr, kBgW, kBgH);
  cairo_close_path(cr);
  setColor(cr, c);
  cairo_fill(cr);
}

// A small barn on the front hill: the farm half of the game.
void barn(cairo_t* cr, double x, double y) {
  setColor(cr, hex(0xC8483A));
  cairo_rectangle(cr, x, y, 44, 30);
  cairo_fill(cr);
  cairo_move_to(cr, x - 4, y);
  cairo_line_to(cr, x + 22, y - 20);
  cairo_line_to(cr, x + 48, y);
  cairo_close_path(cr);
  setColor(cr, hex(0x8E2F27));
  cairo_fill(cr);
  setColor(cr, hex(0xFFF4E0));
  cairo_rectangle(cr, x + 16, y + 12, 12, 18);
  cairo_fill(cr);
}

// Painted back to front: sky, the disc in the sky, back hill, front hill, barn, snow. The barn's
// foot, near y 484, lies below the front hill's crest at that place, so the barn must follow the
// hill to look planted on it.
Image landscape(const Palette& p, bool snow) {
  Image img(kBgW, kBgH);
  cairo_t* cr = img.cr();
  setVerticalGradient(cr, 0, kBgH * 0.7, p.skyTop, p.skyBottom);
  cairo_paint(cr);
  cairo_arc(cr, kBgW * 0.78, kBgH * 0.16, 26, 0, 2 * M_PI);
  setColor(cr, p.accent.withAlpha(snow ? 0.85 : 1.0));
  cairo_fill(cr);
  hill(cr, kBgH * 0.74, 40, 0.6, p.hillBack);
  hill(cr, kBgH * 0.84, 30, 2.1, p.hillFront);
  barn(cr, kBgW * 0.62, kBgH * 0.80);
  if (snow) {
    setColor(cr, hex(0xFFFFFF, 0.9));
    for (int i = 0; i < 60; ++i) {
      // Scatters the flakes without random numbers, so each run gives the same picture. Flake 7
      // lands at x = 471.1 - 400 = 71.1 and y = 293.3, with radius 1.5 + 1 = 2.5.
      const double x = std::fmod(i * 67.3, kBgW), y = std::fmod(i * 41.9, kBgH * 0.8);
      cairo_arc(cr, x, y, 1.5 + (i % 3), 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  return img;
}

// Titles are drawn at two pixels per UI unit: 520 x 240 units.
constexpr double kTitlePixelsPerUnit = 2.0;
constexpr int kTitleW = 1040, kTitleH = 480;

// Three fanned cards above the name: the solitaire half of the game.
void cardFan(cairo_t* cr, double cx, double cy, const Rgba& back) {
  const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Clover};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // The turning point lies 40 below cy and the cards sit just above it, so a tilt of 0.32
    // radians, about 18 degrees, spreads them like a held hand.
    cairo_translate(cr, cx, cy + 40);
    cairo_rotate(cr, (i - 1) * 0.32);
    roundedRect(cr, -52, -150, 104, 144, 12);
    setColor(cr, i == 1 ? hex(0xFFFFFF) : back);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x5A3B24));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const Rgba ink = suits[i] == Suit::Heart ? hex(0xD23A3A) : hex(0x222222);
    fillSuit(cr, suits[i], 0, -80, 56, i == 1 ? ink : hex(0xFFFFFF, 0.85));
    cairo_restore(cr);
  }
}

}  // namespace

// Layers go down in order: card fan, shadow, plate, lettering, then the season's snowflakes, which
// lie over the plate's upper corners. The season flag does not touch the plate's colours; those
// come from the caller.
Image introTitle(const std::string& name, Font font, const Rgba& plate, const Rgba& edge, bool season) {
  Image img(kTitleW, kTitleH);
  cairo_t* cr = img.cr();
  cardFan(cr, kTitleW / 2.0, 150, season ? hex(0x3E6FC4) : hex(0x3F8F3A));
  softRectShadow(img, 90, 230, kTitleW - 180, 180, 60, 10, hex(0x000000, 0.35));
  roundedRect(cr, 80, 220, kTitleW - 160, 180, 60);
  setVerticalGradient(cr, 220, 400, plate, plate.mix(edge, 0.35));
  cairo_fill_preserve(cr);
  setColor(cr, edge);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  textPath(cr, font, name, kTitleW / 2.0, 310, 78, 1.0);
  setColor(cr, hex(0x5A3B24));
  cairo_set_line_width(cr, 14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
  if (season) {
    setColor(cr, hex(0xFFFFFF));
    for (double x : {120.0, kTitleW - 120.0}) {
      cairo_save(cr);
      cairo_translate(cr, x, 230);
      cairo_set_line_width(cr, 8);
      for (int k = 0; k < 3; ++k) {
        // The turns add up to 60, 120 and 180 degrees, so three lines through the centre make six
        // arms.
        cairo_rotate(cr, M_PI / 3);
        cairo_move_to(cr, -36, 0);
        cairo_line_to(cr, 36, 0);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  return img;
}

namespace {

Image title(const std::string& name, Font font, const Rgba& plate, const Rgba& edge, bool season) {
  return introTitle(name, font, plate, edge, season);
}

// The trough and the fill share a 240 by 40 canvas. The round ends finish at x = 2 + 18 = 20 here
// and at 4 + 16 = 20 in barFill, so one margin of 20 suits both, and the fill's extra 2-pixel
// inset leaves a dark rim around it.
Image barBack() {
  Image img(240, 40);
  roundedRect(img.cr(), 2, 2, 236, 36, 18);
  setColor(img.cr(), hex(0x000000, 0.45));
  cairo_fill(img.cr());
  return img;
}

Image barFill() {
  Image img(240, 40);
  roundedRect(img.cr(), 4, 4, 232, 32, 16);
  setVerticalGradient(img.cr(), 4, 36, hex(0xFFE27A), hex(0xF39A1E));
  cairo_fill(img.cr());
  return img;
}

}  // namespace

Atlas makeIntroBackgrounds() {
  Atlas atlas("UI/IntroBg", kBgPixelsPerUnit);
  atlas.add("splash_bg", landscape(kSpring, false));
  atlas.add("loading_bg", landscape(kSpring, false));
  atlas.add("loading_bg_season", landscape(kWinter, true));
  return atlas;
}

Atlas makeIntroTitles() {
  Atlas atlas("UI/IntroTitle", kTitlePixelsPerUnit);
  const Rgba plate = hex(0xF6B83C), edge = hex(0x8E5A22);
  const Rgba winterPlate = hex(0x8FB8F0), winterEdge = hex(0x2D4F8E);
  atlas.add("splash_title", title("Cardstead", Font::SerifBold, plate, edge, false));
  atlas.add("loading_title", title("Cardstead", Font::SerifBold, plate, edge, false));
  atlas.add("loading_title_jp", title("カードステッド", Font::CjkBold, plate, edge, false));
  // A season title needs both the winter colours and the true flag: the flag alone turns the card
  // backs blue and adds the snowflakes, but leaves the plate as passed.
  atlas.add("loading_title_season", title("Cardstead", Font::SerifBold, winterPlate, winterEdge, true));
  atlas.add("loading_title_jp_season", title("カードステッド", Font::CjkBold, winterPlate, winterEdge, true));
  atlas.add("progress_bg", barBack(), {20, 0, 20, 0});
  atlas.add("progress_fill", barFill(), {20, 0, 20, 0});
  return atlas;
}

}  // namespace artgen

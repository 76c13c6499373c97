// Front 1010, the layered design: a blank face, one suit layer per suit (corner suits and a centre
// medallion), ranks in the suit colours, and for 2 to 10 an extension per colour and rank (the
// rank's studs on a ring round the medallion). Aces and courts carry their own picture layer, a
// little smaller than the card so the game reads it as a layer, not a complete face.
#include "card_style.hpp"
#include "families.hpp"

#include <cmath>
#include <string>

namespace artgen {

namespace {

constexpr int kId = 1010;
// Where the card object puts the rank (its template's number node) and the corner suit below it,
// in card pixels.
constexpr double kRankX = kCardW / 2.0 - 28 * kCardPixelsPerUnit, kRankY = kCardH / 2.0 - 45 * kCardPixelsPerUnit;
constexpr double kCornerSuitY = kRankY + 29, kCornerSuit = 19;
// Aces and courts: a layer this much smaller on each side than the card.
constexpr int kInset = 2;

const FrontStyle& layeredStyle() {
  static const FrontStyle s = [] {
    FrontStyle st = vintageStyle();
    st.id = kId;
    st.faceTop = hex(0xF6FAFF);
    st.faceBottom = hex(0xDDE9F6);
    st.border = hex(0x5D7CA6);
    st.innerFrame = true;
    st.frameLine = hex(0x9CB6D8);
    st.red = hex(0xC8324F);
    st.black = hex(0x1D3157);
    st.indexFont = Font::SerifBold;
    st.court = CourtKind::Figure;
    st.palette.redRobe = hex(0xB93A56);
    st.palette.blackRobe = hex(0x2E4B7C);
    st.palette.gold = hex(0xE3B04A);
    st.palette.frameFill = hex(0xEEF4FC);
    return st;
  }();
  return s;
}

const Rgba& colourInk(bool red) { return red ? layeredStyle().red : layeredStyle().black; }

void cornerSuits(cairo_t* cr, Suit s) {
  const FrontStyle& st = layeredStyle();
  fillSuit(cr, s, kRankX, kCornerSuitY, kCornerSuit, st.ink(s));
  cairo_save(cr);
  cairo_translate(cr, kCardW / 2.0, kCardH / 2.0);
  cairo_rotate(cr, M_PI);
  cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
  fillSuit(cr, s, kRankX, kCornerSuitY, kCornerSuit, st.ink(s));
  cairo_restore(cr);
}

// The suit layer: corners and the medallion the studs ring.
Image suitLayer(Suit s) {
  const FrontStyle& st = layeredStyle();
  Image img(kCardW, kCardH);
  cairo_t* cr = img.cr();
  cornerSuits(cr, s);
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  cairo_arc(cr, cx, cy, 25, 0, 2 * M_PI);
  setColor(cr, st.ink(s).withAlpha(0.08));
  cairo_fill_preserve(cr);
  setColor(cr, st.frameLine);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  fillSuitShaded(cr, s, cx, cy, 30, st.ink(s).mix(hex(0xFFFFFF), 0.15), st.ink(s).mix(hex(0), 0.1));
  return img;
}

// The rank's studs on an upright ring, the first at the top, evenly round.
Image extension(bool red, int number) {
  Image img(kCardW, kCardH);
  cairo_t* cr = img.cr();
  const Rgba& ink = colourInk(red);
  const double cx = kCardW / 2.0, cy = kCardH / 2.0, rx = 46, ry = 66;
  cairo_set_line_width(cr, 1);
  setColor(cr, ink.withAlpha(0.18));
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_stroke(cr);
  for (int i = 0; i < number; ++i) {
    const double a = -M_PI / 2 + 2 * M_PI * i / number;
    const double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
    cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
    setColor(cr, ink);
    cairo_fill(cr);
    cairo_arc(cr, x, y, 5.5, 0, 2 * M_PI);
    setColor(cr, ink.mix(hex(0xFFFFFF), 0.45));
    cairo_fill(cr);
    cairo_arc(cr, x - 2, y - 2, 2, 0, 2 * M_PI);
    setColor(cr, hex(0xFFFFFF, 0.8));
    cairo_fill(cr);
  }
  return img;
}

// An ace or a court with its corner suits, on a layer kInset smaller each side.
Image pictureLayer(Suit s, int number) {
  const FrontStyle& st = layeredStyle();
  Image img(kCardW - 2 * kInset, kCardH - 2 * kInset);
  cairo_t* cr = img.cr();
  cairo_translate(cr, -kInset, -kInset);
  if (number == 1) {
    drawAce(cr, st, s);
  } else {
    // The court picture a little smaller, so the rank in the corner stands clear of its frame.
    cairo_save(cr);
    cairo_translate(cr, kCardW / 2.0 + 6, kCardH / 2.0 + 8);
    cairo_scale(cr, 0.84, 0.84);
    cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
    drawCourt(cr, st, s, number);
    cairo_restore(cr);
  }
  cornerSuits(cr, s);
  return img;
}

Image rankIn(const Rgba& ink, int number) {
  const FrontStyle& st = layeredStyle();
  const double cap = 27;
  const int h = int(cap) + 8, w = int(cap * 1.5) + 8;
  Image img(w, h);
  drawText(img.cr(), st.indexFont, rankText(number), w / 2.0, h / 2.0, cap, ink, number == 10 ? 0.72 : 1.0);
  return img;
}

Image rank(bool red, int number) { return rankIn(colourInk(red), number); }

void paintAt(cairo_t* cr, const Image& layer, double x, double y) {
  cairo_set_source_surface(cr, layer.surface(), x, y);
  cairo_paint(cr);
}

}  // namespace

Atlas makeLayeredFront() {
  const std::string f = std::to_string(kId);
  Atlas atlas("Cards/Card" + f, kCardPixelsPerUnit);
  Image blank(kCardW, kCardH);
  drawFaceBlank(blank.cr(), layeredStyle());
  atlas.add(f + "_front", std::move(blank));
  for (Suit s : kSuits) {
    atlas.add(f + "_" + suitLetter(s), suitLayer(s));
    for (int n : {1, 11, 12, 13}) atlas.add(f + "_" + suitLetter(s) + "_" + std::to_string(n), pictureLayer(s, n));
  }
  // One white number per rank: the card tints it by the suit's colour.
  for (int n = 1; n <= 13; ++n) atlas.add(f + "_" + std::to_string(n), rankIn(Rgba{1, 1, 1, 1}, n));
  for (int n = 2; n <= 10; ++n) {
    atlas.add(f + "_r_" + std::to_string(n), extension(true, n));
    atlas.add(f + "_b_" + std::to_string(n), extension(false, n));
  }
  return atlas;
}

Image layeredFrontFace(Suit s, int number) {
  Image img(kCardW, kCardH);
  cairo_t* cr = img.cr();
  drawFaceBlank(cr, layeredStyle());
  if (number == 1 || number > 10) {
    paintAt(cr, pictureLayer(s, number), kInset, kInset);
  } else {
    paintAt(cr, suitLayer(s), 0, 0);
    paintAt(cr, extension(isRed(s), number), 0, 0);
  }
  const Image r = rank(isRed(s), number);
  paintAt(cr, r, kRankX - r.width() / 2.0, kRankY - r.height() / 2.0);
  return img;
}

}  // namespace artgen

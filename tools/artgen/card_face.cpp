// Card face background, corner indices, pips and aces.
#include "card_style.hpp"
#include "families.hpp"

#include <cmath>
#include <utility>
#include <vector>

namespace artgen {

namespace {

// Defines the three built-in front styles and draws the parts of a face that are not court cards:
// the blank, the corner indices, the pips and the ace. The styles are tables of colours and
// measurements, and the drawing functions read them instead of testing for a particular design. A
// face starts with the blank, since it paints the whole card, then takes its middle, then its
// corners. Upside-down halves come from turning the context for the indices and from a flip flag
// for the pips.
CourtPalette warmPalette() {
  return {hex(0xB8393B), hex(0x34497A), hex(0xE2AC3F), hex(0xF4D6B8), hex(0xEFA7A0, 0.55),
          hex(0xD9DCE3), hex(0x8A4B22), hex(0x5A3A22), hex(0xFBF6EA)};
}

// Values are matched to CourtPalette by position: two robes, gold, skin, cheek, three hair
// colours, frame fill. The cheek is half transparent so that the skin shows through.
CourtPalette agedPalette() {
  return {hex(0x8E2F2F), hex(0x2E5560), hex(0xC79A3E), hex(0xEFD3B2), hex(0xD99A86, 0.5),
          hex(0xE4DFD2), hex(0x6E4424), hex(0x4A3220), hex(0xF3E8CF)};
}

}  // namespace

// Built once on first use, and the reference stays valid for the rest of the run. The values
// follow FrontStyle's field order, so a field added in the middle must be added here too. For
// example, 30, 21, 24 are the index cap height and centre, and 20, 21, 53 the small suit's size
// and centre.
const FrontStyle& classicStyle() {
  static const FrontStyle s{
      1001, hex(0xFFFFFF), hex(0xF3F1EC), hex(0xB9B4AA), false, hex(0),
      Rgba{0.764, 0.298, 0.298}, Rgba{0.27, 0.309, 0.415},
      Font::SansCondensedBold, 30, 21, 24, 20, 21, 53, 0.8,
      31, 86, 29, 46, false, CourtKind::Figure, warmPalette()};
  return s;
}

// The small suit shares the rank's row at y = 28 but sits across the card at x = 150, not under
// the rank as in the other two.
const FrontStyle& modernStyle() {
  static const FrontStyle s{
      1002, hex(0xFFFFFF), hex(0xFFFFFF), hex(0xA9B1BF), false, hex(0),
      hex(0xE0393E), hex(0x1F2433),
      Font::SansBold, 36, 24, 28, 26, 150, 28, 0.7,
      28, 100, 29, 45, false, CourtKind::Monogram, warmPalette()};
  return s;
}

// The only one of the three with the inner double rule and outlined pips. The other two leave
// frameLine black because it is read only when innerFrame is set.
const FrontStyle& vintageStyle() {
  static const FrontStyle s{
      1003, hex(0xFBF4E3), hex(0xEEE1C4), hex(0x9A8461), true, hex(0xB29B72),
      hex(0x9C2A2A), hex(0x222226),
      Font::SerifCondensedBold, 29, 22, 25, 20, 22, 54, 0.78,
      30, 82, 29, 46, true, CourtKind::Figure, agedPalette()};
  return s;
}

std::string rankText(int number) {
  switch (number) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(number);
  }
}

void drawFaceBlank(cairo_t* cr, const FrontStyle& st) {
  const double w = kCardW, h = kCardH;
  // Inset by half the 1.5 border, so the stroke's outer edge falls on the card's bounds.
  roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, kCardRadius);
  setVerticalGradient(cr, 0, h, st.faceTop, st.faceBottom);
  cairo_fill_preserve(cr);
  // The edge darkens slightly towards the bottom, which reads as thickness.
  setVerticalGradient(cr, 0, h, st.border.mix(hex(0xFFFFFF), 0.25), st.border);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (st.innerFrame) {
    cairo_set_line_width(cr, 1.2);
    setColor(cr, st.frameLine);
    // The corner radius shrinks with the inset, which keeps the rules roughly parallel to the
    // card's edge.
    roundedRect(cr, 5.5, 5.5, w - 11, h - 11, kCardRadius - 4);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.8);
    roundedRect(cr, 8, 8, w - 16, h - 16, kCardRadius - 6);
    cairo_stroke(cr);
  }
}

namespace {

void drawIndexOnce(cairo_t* cr, const FrontStyle& st, Suit s, int number) {
  const std::string text = rankText(number);
  // Ten is the only rank with two characters, so it alone is narrowed.
  const double squeeze = number == 10 ? st.tenSqueeze : 1.0;
  drawText(cr, st.indexFont, text, st.indexX, st.indexY, st.indexCap, st.ink(s), squeeze);
  fillSuit(cr, s, st.indexSuitX, st.indexSuitY, st.indexSuitSize, st.ink(s));
}

// Sends (x, y) to (kCardW - x, kCardH - y). The caller must save and restore around it.
void rotateAboutCentre(cairo_t* cr) {
  cairo_translate(cr, kCardW / 2.0, kCardH / 2.0);
  cairo_rotate(cr, M_PI);
  cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
}

}  // namespace

void drawCorners(cairo_t* cr, const FrontStyle& st, Suit s, int number) {
  drawIndexOnce(cr, st, s, number);
  cairo_save(cr);
  rotateAboutCentre(cr);
  drawIndexOnce(cr, st, s, number);
  cairo_restore(cr);
}

namespace {

struct Pip {
  double x, y;
};

// The classic arrangements: three columns, pips below the middle turned upside down.
std::vector<Pip> pipLayout(const FrontStyle& st, int n) {
  const double M = kCardW / 2.0, L = M - st.pipSpreadX, R = M + st.pipSpreadX;
  // The bottom row mirrors the top one, so mid is the card's centre.
  const double top = st.pipTop, bottom = kCardH - st.pipTop, mid = (top + bottom) / 2;
  // Nines and tens have four rows in the outer columns, hence the thirds. Sevens and eights use
  // the quarter points below for the single middle pips.
  const double q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
  const double upper = (top + mid) / 2, lower = (mid + bottom) / 2;
  switch (n) {
    case 2: return {{M, top}, {M, bottom}};
    case 3: return {{M, top}, {M, mid}, {M, bottom}};
    case 4: return {{L, top}, {R, top}, {L, bottom}, {R, bottom}};
    case 5: return {{L, top}, {R, top}, {M, mid}, {L, bottom}, {R, bottom}};
    case 6: return {{L, top}, {R, top}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
    case 7:
      return {{L, top}, {R, top}, {M, upper}, {L, mid}, {R, mid}, {L, bottom}, {R, bottom}};
    case 8:
      return {{L, top}, {R, top}, {M, upper}, {L, mid},
              {R, mid}, {M, lower}, {L, bottom}, {R, bottom}};
    case 9:
      return {{L, top}, {R, top}, {L, q1}, {R, q1}, {M, mid},
              {L, q2}, {R, q2}, {L, bottom}, {R, bottom}};
    case 10: {
      // The middle pips of a ten lie halfway between its first two rows and its last two.
      const double a = (top + q1) / 2, b = (q2 + bottom) / 2;
      return {{L, top}, {R, top}, {M, a}, {L, q1}, {R, q1},
              {L, q2}, {R, q2}, {M, b}, {L, bottom}, {R, bottom}};
    }
  }
  // Any other count gives an empty list, and drawPips then draws nothing.
  return {};
}

void drawPip(cairo_t* cr, const FrontStyle& st, Suit s, double x, double y, double size,
             bool flipped) {
  if (st.outlinedPips)
    fillSuitOutlined(cr, s, x, y, size, st.ink(s), st.ink(s).mix(hex(0), 0.45), 0.9, flipped);
  else
    fillSuit(cr, s, x, y, size, st.ink(s), flipped);
}

}  // namespace

void drawPips(cairo_t* cr, const FrontStyle& st, Suit s, int number) {
  // The half-unit margin below keeps a centre pip upright even if rounding puts it a hair under
  // the middle.
  const double mid = kCardH / 2.0;
  for (const Pip& p : pipLayout(st, number))
    drawPip(cr, st, s, p.x, p.y, st.pipSize, p.y > mid + 0.5);
}

void drawAce(cairo_t* cr, const FrontStyle& st, Suit s) {
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  const Rgba ink = st.ink(s);
  if (s == Suit::Spade && st.court == CourtKind::Figure) {
    // The ace of spades carries the deck's ornament: a ring with four studs.
    cairo_set_line_width(cr, 1.4);
    setColor(cr, ink.withAlpha(0.55));
    // An arc joins on to any open path, so this counts on the path being empty, as it is after the
    // stroke that ends drawFaceBlank.
    cairo_arc(cr, cx, cy, 56, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_arc(cr, cx, cy, 60, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      const double a = i * M_PI / 2;
      // Radius 58 centres the studs between the rings at 56 and 60.
      fillSuit(cr, Suit::Diamond, cx + 58 * std::cos(a), cy + 58 * std::sin(a), 11,
               st.palette.gold.mix(ink, 0.2));
    }
    drawPip(cr, st, s, cx, cy, st.aceSize * 1.06, false);
    // A small light inlay keeps the big shape from reading as a blot.
    fillSuit(cr, s, cx, cy - 2, st.aceSize * 0.36, st.faceTop.withAlpha(0.9));
    fillSuit(cr, s, cx, cy - 2, st.aceSize * 0.22, ink);
    return;
  }
  if (st.court == CourtKind::Monogram) {
    // A faint disc behind the ace, painted first so that the suit lies over it.
    cairo_arc(cr, cx, cy, 58, 0, 2 * M_PI);
    setColor(cr, ink.withAlpha(0.07));
    cairo_fill(cr);
  }
  if (st.outlinedPips)
    drawPip(cr, st, s, cx, cy, st.aceSize, false);
  else
    fillSuitShaded(cr, s, cx, cy, st.aceSize, ink.mix(hex(0xFFFFFF), 0.14), ink.mix(hex(0), 0.08));
}

}  // namespace artgen

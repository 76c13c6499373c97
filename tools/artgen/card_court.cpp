// Jacks, queens and kings: a double-ended figure in a frame, or a monogram medallion.
#include "card_style.hpp"
#include "families.hpp"

#include <cmath>

namespace artgen {

namespace {

// Draws a jack, queen or king either as a framed double-ended figure or as a letter on a
// medallion, as the style's court kind selects. The figure is one upright bust drawn twice, the
// second time turned half round, with each pass clipped to its own half of the frame. Its parts
// are painted back to front, so the order of calls is the layering. The gold rule and dividing
// line go on last and cover the seam. All steps share one cairo context, where colour and line
// width persist until set again or restored.
constexpr double kFrameX = 38, kFrameY = 14, kFrameW = 98, kFrameH = 208;
constexpr double kFigureScale = 1.06;
constexpr double kHeadScale = 1.15;  // about the neck, so faces read at phone size

// Only adds to the path. The unit circle is scaled while the path is built and the matrix restored
// before returning, so a later stroke has even width instead of being stretched with the ellipse.
// Both radii must be non-zero, since cairo rejects a scale of 0 and puts the context in an error
// state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& c) {
  cairo_new_path(cr);
  ellipse(cr, cx, cy, rx, ry);
  setColor(cr, c);
  cairo_fill(cr);
}

// Round caps carry the ink half a width past both ends. The cap and width stay set on the context
// afterwards.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgba& c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, c);
  cairo_stroke(cr);
}

// Lives for one draw call: it holds a reference to the style and borrows the context. The fields
// are filled by position in figureCourt, so their order matters.
struct Figure {
  const FrontStyle& st;
  Suit suit;
  int number;  // 11 jack, 12 queen, 13 king
  cairo_t* cr;

  Rgba robe() const { return isRed(suit) ? st.palette.redRobe : st.palette.blackRobe; }
  // The opposite suit colour's robe, so the sash, cap and crown stone stand out from the garment.
  Rgba second() const { return isRed(suit) ? st.palette.blackRobe : st.palette.redRobe; }
  Rgba outline() const { return robe().mix(hex(0), 0.55); }
  Rgba hair() const {
    return number == 13 ? st.palette.hairKing : number == 12 ? st.palette.hairQueen : st.palette.hairJack;
  }

  // Drawn in half-card space: origin at the frame centre, the figure rising to y = -92.
  void draw() const {
    // The queen's back hair goes down before the body so that the robe covers its ends. The head
    // comes after the body and held item, and the hand last so that it closes over the shaft. Only
    // the head parts get the neck scaling, hence the save and restore around them.
    cairo_save(cr);
    aboutNeck();
    if (number == 12) hairBehind();
    cairo_restore(cr);
    body();
    heldItem();
    cairo_save(cr);
    aboutNeck();
    head();
    headwear();
    cairo_restore(cr);
    heldItemFront();
    fillSuit(cr, suit, -35, -76, 17, st.ink(suit));
  }

  // Scales about y = -46, which stays put while a point at y = -66 moves to -46 - 20 * 1.15 = -69.
  // The head therefore stays joined to the collar. The caller must save and restore the context.
  void aboutNeck() const {
    cairo_translate(cr, 0, -46);
    cairo_scale(cr, kHeadScale, kHeadScale);
    cairo_translate(cr, 0, 46);
  }

  void body() const {
    // Shoulders run out of the frame, so the frame cuts the bust off straight.
    auto robePath = [&] {
      // A lambda because stroking consumes the path and the brocade needs the same outline again
      // as a clip. The hem at y = 2 passes the half's edge at 0, so no gap shows at the dividing
      // line.
      cairo_new_path(cr);
      cairo_move_to(cr, -62, 2);
      cairo_line_to(cr, -62, -26);
      cairo_curve_to(cr, -50, -38, -32, -42, -12, -46);
      cairo_line_to(cr, 12, -46);
      cairo_curve_to(cr, 32, -42, 50, -38, 62, -26);
      cairo_line_to(cr, 62, 2);
      cairo_close_path(cr);
    };
    robePath();
    setVerticalGradient(cr, -46, 0, robe().mix(hex(0xFFFFFF), 0.12), robe());
    cairo_fill_preserve(cr);
    setColor(cr, outline());
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Brocade: a lattice of small gold dots over the cloth.
    cairo_save(cr);
    // The dot grid is wider than the robe, so the clip trims it to the shoulders. The restore
    // below lifts the clip before the sash is drawn.
    robePath();
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int row = 0; row < 7; ++row)
      for (int col = -8; col <= 8; ++col) {
        // Without a new sub-path cairo would join each dot to the one before it with a line.
        cairo_new_sub_path(cr);
        // Odd rows shift by half a step: column 0 lies at x = 0 in row 0 and at 3.5 in row 1.
        cairo_arc(cr, col * 7.0 + (row % 2 ? 3.5 : 0), -44 + row * 7.0, 0.9, 0, 2 * M_PI);
      }
    setColor(cr, st.palette.gold.withAlpha(0.55));
    cairo_fill(cr);
    cairo_restore(cr);
    // A sash in the second colour, trimmed with gold.
    cairo_new_path(cr);
    cairo_move_to(cr, -42, -37);
    cairo_line_to(cr, -28, -42);
    cairo_line_to(cr, 40, 2);
    cairo_line_to(cr, 20, 2);
    cairo_close_path(cr);
    setColor(cr, second());
    cairo_fill_preserve(cr);
    setColor(cr, st.palette.gold);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The centre placket with studs.
    cairo_new_path(cr);
    cairo_rectangle(cr, -6, -46, 12, 48);
    setColor(cr, st.palette.gold);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) fillEllipse(cr, 0, -36 + i * 10, 2, 2, robe().mix(hex(0), 0.2));
    // Medallion with the suit on the chest.
    fillEllipse(cr, -24, -22, 9, 9, st.palette.gold);
    // White at 7.4 over gold at 9 leaves a gold ring 1.6 wide.
    fillEllipse(cr, -24, -22, 7.4, 7.4, hex(0xFFFFFF));
    fillSuit(cr, suit, -24, -22, 10, st.ink(suit));
    // Ruff collar of small scallops.
    for (int i = -3; i <= 3; ++i) {
      cairo_new_path(cr);
      // Centres are 5 apart and circles 7.2 across, so each scallop overlaps its left neighbour.
      // The row sags at the ends, from y = -46 in the middle to -43.6 at i = 3.
      cairo_arc(cr, i * 5.0, -46 + std::abs(i) * 0.8, 3.6, 0, 2 * M_PI);
      setColor(cr, hex(0xFFFFFF));
      cairo_fill_preserve(cr);
      setColor(cr, hex(0x9AA0AA));
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
    }
  }

  // Bulges past the face's half-width of 11.5, so it still shows on both sides once the head is
  // painted over it.
  void hairBehind() const {
    cairo_new_path(cr);
    cairo_move_to(cr, -15, -50);
    cairo_curve_to(cr, -22, -64, -18, -84, 0, -84);
    cairo_curve_to(cr, 18, -84, 22, -64, 15, -50);
    cairo_close_path(cr);
    setColor(cr, hair());
    cairo_fill(cr);
  }

  void head() const {
    const Rgba skin = st.palette.skin;
    cairo_new_path(cr);
    cairo_rectangle(cr, -4.5, -56, 9, 10);
    setColor(cr, skin.mix(hex(0), 0.08));
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, -64, 11.5, 13.5);
    setColor(cr, skin);
    cairo_fill_preserve(cr);
    setColor(cr, skin.mix(hex(0), 0.35));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    fillEllipse(cr, -6.5, -60, 2.6, 1.8, st.palette.cheek);
    fillEllipse(cr, 6.5, -60, 2.6, 1.8, st.palette.cheek);
    const Rgba eye = hex(0x2B2B33);
    fillEllipse(cr, -4.3, -65, 1.3, 1.5, eye);
    fillEllipse(cr, 4.3, -65, 1.3, 1.5, eye);
    line(cr, -6.5, -68.5, -2.5, -69, 0.9, hair().mix(hex(0), 0.3));
    line(cr, 6.5, -68.5, 2.5, -69, 0.9, hair().mix(hex(0), 0.3));
    line(cr, 0, -64, -0.8, -60.5, 0.8, skin.mix(hex(0), 0.35));
    cairo_new_path(cr);
    // With y pointing down, the angles from 36 to 144 degrees pass through the bottom of the
    // circle, which makes a smile.
    cairo_arc(cr, 0, -59, 3, 0.2 * M_PI, 0.8 * M_PI);
    setColor(cr, hex(0xB0474A));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Hair goes on after the features, so the beard covers the lowest part of the mouth.
    if (number == 13) beard();
    if (number == 11) fringe(-76);
    if (number == 12) fringe(-77);
  }

  void beard() const {
    cairo_new_path(cr);
    cairo_move_to(cr, -11.5, -64);
    cairo_curve_to(cr, -12, -52, -7, -44, 0, -42);
    cairo_curve_to(cr, 7, -44, 12, -52, 11.5, -64);
    cairo_curve_to(cr, 8, -57, 4, -56, 0, -56.5);
    cairo_curve_to(cr, -4, -56, -8, -57, -11.5, -64);
    cairo_close_path(cr);
    setColor(cr, hair());
    cairo_fill_preserve(cr);
    setColor(cr, hair().mix(hex(0), 0.3));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // Moustache.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -59.5);
    cairo_curve_to(cr, -3, -62, -7, -61, -8, -58);
    cairo_curve_to(cr, -5, -59.5, -2, -58.5, 0, -58);
    cairo_curve_to(cr, 2, -58.5, 5, -59.5, 8, -58);
    cairo_curve_to(cr, 7, -61, 3, -62, 0, -59.5);
    cairo_close_path(cr);
    setColor(cr, hair().mix(hex(0), 0.15));
    cairo_fill(cr);
  }

  // The top value is the height of the curve's control points, not of the hair. The curve peaks at
  // a quarter of -64 plus three quarters of top, so -76 gives -73.
  void fringe(double top) const {
    cairo_new_path(cr);
    cairo_move_to(cr, -12, -64);
    cairo_curve_to(cr, -13, top, 13, top, 12, -64);
    cairo_curve_to(cr, 8, -70, -8, -70, -12, -64);
    cairo_close_path(cr);
    setColor(cr, hair());
    cairo_fill(cr);
  }

  void headwear() const {
    const Rgba gold = st.palette.gold, goldDark = gold.mix(hex(0), 0.35);
    cairo_set_line_width(cr, 0.9);
    if (number == 13) {
      cairo_new_path(cr);
      cairo_move_to(cr, -14, -75);
      cairo_line_to(cr, -15, -88);
      cairo_line_to(cr, -7.5, -81);
      cairo_line_to(cr, 0, -91);
      cairo_line_to(cr, 7.5, -81);
      cairo_line_to(cr, 15, -88);
      cairo_line_to(cr, 14, -75);
      cairo_close_path(cr);
      setColor(cr, gold);
      cairo_fill_preserve(cr);
      setColor(cr, goldDark);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_rectangle(cr, -14.5, -79, 29, 5);
      setColor(cr, goldDark);
      cairo_fill(cr);
      fillEllipse(cr, 0, -76.5, 2.2, 2.2, second());
      fillEllipse(cr, -8, -76.5, 1.6, 1.6, hex(0xFFFFFF));
      fillEllipse(cr, 8, -76.5, 1.6, 1.6, hex(0xFFFFFF));
      // The balls sit on the crown's three tall points, whose middle one is 3 higher than the
      // outer two.
      for (double x : {-15.0, 0.0, 15.0}) fillEllipse(cr, x, x == 0 ? -91 : -88, 2.1, 2.1, robe());
    } else if (number == 12) {
      cairo_new_path(cr);
      cairo_move_to(cr, -12, -76);
      cairo_curve_to(cr, -8, -88, 8, -88, 12, -76);
      cairo_close_path(cr);
      setColor(cr, gold);
      cairo_fill_preserve(cr);
      setColor(cr, goldDark);
      cairo_stroke(cr);
      // Five pearls follow the tiara's arc, the middle one lifted by a further 2: y is -86.5 at
      // the centre, then -82.7 and -80.9 outwards.
      for (int i = -2; i <= 2; ++i)
        fillEllipse(cr, i * 5.2, -84.5 + std::abs(i) * 1.8 + (i == 0 ? -2 : 0), 2, 2, hex(0xFFFFFF));
      fillEllipse(cr, 0, -80, 2.3, 2.6, robe());
    } else {
      // A soft cap with a feather.
      cairo_new_path(cr);
      // The feather precedes the cap, which then hides its root.
      cairo_move_to(cr, 16, -84);
      cairo_curve_to(cr, 27, -88, 31, -78, 26, -70);
      cairo_curve_to(cr, 25, -77, 21, -82, 11, -79);
      cairo_close_path(cr);
      setColor(cr, hex(0xFFFFFF));
      cairo_fill_preserve(cr);
      setColor(cr, hex(0x9AA0AA));
      cairo_stroke(cr);
      cairo_new_path(cr);
      ellipse(cr, 0, -78, 17, 6.5);
      setColor(cr, second());
      cairo_fill_preserve(cr);
      setColor(cr, second().mix(hex(0), 0.4));
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_rectangle(cr, -12.5, -76, 25, 3.5);
      setColor(cr, gold);
      cairo_fill(cr);
    }
  }

  void heldItem() const {
    const Rgba gold = st.palette.gold;
    if (number == 13) {
      // A wider dark line under the gold one leaves an edge of 0.7 on each side of the sceptre.
      line(cr, 34, -4, 38, -84, 3, gold.mix(hex(0), 0.3));
      line(cr, 34, -4, 38, -84, 1.6, gold);
      fillEllipse(cr, 38.2, -87, 4.2, 4.2, gold);
      line(cr, 38.2, -94, 38.2, -90, 1.4, gold);
      line(cr, 36, -92.5, 40.4, -92.5, 1.4, gold);
    } else if (number == 11) {
      line(cr, -36, 0, -38, -82, 2.4, hex(0x6B4A2B));
      cairo_new_path(cr);
      cairo_move_to(cr, -38, -96);
      cairo_curve_to(cr, -33, -90, -33, -84, -38, -80);
      cairo_curve_to(cr, -43, -84, -43, -90, -38, -96);
      cairo_close_path(cr);
      setColor(cr, hex(0xC9CED6));
      cairo_fill_preserve(cr);
      setColor(cr, hex(0x7D838C));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
  }

  // The queen has nothing in heldItem, so her whole flower is drawn here, over the robe. The
  // king's and jack's hands are placed on the shafts drawn earlier.
  void heldItemFront() const {
    const Rgba skin = st.palette.skin;
    if (number == 13) {
      fillEllipse(cr, 35.5, -30, 4, 4, skin);
    } else if (number == 12) {
      line(cr, -30, -24, -34, -52, 1.3, hex(0x4E7A3A));
      for (int i = 0; i < 5; ++i) {
        // Starts a quarter turn back so that the first petal points straight up, with the others
        // 72 degrees apart.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        fillEllipse(cr, -34 + 3.6 * std::cos(a), -55 + 3.6 * std::sin(a), 2.8, 2.8,
                    robe().mix(hex(0xFFFFFF), 0.25));
      }
      fillEllipse(cr, -34, -55, 2, 2, st.palette.gold);
      fillEllipse(cr, -30, -26, 4, 4, skin);
    } else {
      fillEllipse(cr, -36, -30, 4, 4, skin);
    }
  }
};

void frame(cairo_t* cr, const FrontStyle& st, Suit s) {
  const Rgba edge = st.ink(s);
  roundedRect(cr, kFrameX, kFrameY, kFrameW, kFrameH, 5);
  setColor(cr, st.palette.frameFill);
  cairo_fill_preserve(cr);
  setColor(cr, edge);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void figureCourt(cairo_t* cr, const FrontStyle& st, Suit s, int number) {
  frame(cr, st, s);
  const double cx = kFrameX + kFrameW / 2, cy = kFrameY + kFrameH / 2;
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The half turn lets the same upright drawing fill the lower half.
    if (half) cairo_rotate(cr, M_PI);
    cairo_new_path(cr);
    // Set before the figure scale so that it stays in frame units: x from -47 to 47 and y from
    // -102 to 0. That keeps the bust off the frame's border and out of the other half.
    cairo_rectangle(cr, -kFrameW / 2 + 2, -kFrameH / 2 + 2, kFrameW - 4, kFrameH / 2 - 2);
    cairo_clip(cr);
    cairo_scale(cr, kFigureScale, kFigureScale);
    Figure{st, s, number, cr}.draw();
    cairo_restore(cr);
  }
  // Gold inner rule and the dividing line between the two halves.
  roundedRect(cr, kFrameX + 3, kFrameY + 3, kFrameW - 6, kFrameH - 6, 3);
  setColor(cr, st.palette.gold);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  line(cr, kFrameX + 3, cy, kFrameX + kFrameW - 3, cy, 1.4, st.ink(s));
  fillSuit(cr, Suit::Diamond, cx, cy, 9, st.palette.gold);
}

void monogramCourt(cairo_t* cr, const FrontStyle& st, Suit s, int number) {
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  const Rgba ink = st.ink(s);
  // Laurel of small leaves round the medallion.
  for (int i = 0; i < 28; ++i) {
    const double a = i * 2 * M_PI / 28;
    // Leaves are about 12.9 degrees apart, so this drops three at each end, such as i = 6, 7 and
    // 8, and keeps 22. The gaps face the suit signs above and below.
    if (std::abs(std::sin(a)) > 0.96) continue;  // open at top and bottom
    cairo_save(cr);
    cairo_translate(cr, cx + 50 * std::cos(a), cy + 50 * std::sin(a));
    // The leaf is long in y, so the quarter turn points it along the radius. The 0.5 radian tilt
    // alternates to either side.
    cairo_rotate(cr, a + M_PI / 2 + (i % 2 ? 0.5 : -0.5));
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 2.6, 6);
    setColor(cr, ink.withAlpha(0.7));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  fillEllipse(cr, cx, cy, 42, 42, ink);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 37, 0, 2 * M_PI);
  setColor(cr, hex(0xFFFFFF, 0.85));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  drawText(cr, Font::SerifBold, rankText(number), cx, cy, 38, hex(0xFFFFFF));
  fillSuit(cr, s, cx, cy - 70, 26, ink);
  fillSuit(cr, s, cx, cy + 70, 26, ink, true);
}

}  // namespace

// Called with numbers above 10, after the blank face and before the corner indices.
void drawCourt(cairo_t* cr, const FrontStyle& st, Suit s, int number) {
  if (st.court == CourtKind::Figure)
    figureCourt(cr, st, s, number);
  else
    monogramCourt(cr, st, s, number);
}

}  // namespace artgen

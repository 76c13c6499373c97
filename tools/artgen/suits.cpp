#include "suits.hpp"

#include <cmath>

namespace artgen {

char suitLetter(Suit s) {
  switch (s) {
    case Suit::Clover: return 'C';
    case Suit::Diamond: return 'D';
    case Suit::Heart: return 'H';
    case Suit::Spade: return 'S';
  }
  return '?';
}

bool isRed(Suit s) { return s == Suit::Diamond || s == Suit::Heart; }

namespace {

// Shapes live in a unit box centred on the origin, y pointing down.
void heartPath(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.47);
  cairo_curve_to(cr, -0.22, 0.27, -0.5, 0.08, -0.5, -0.17);
  cairo_curve_to(cr, -0.5, -0.37, -0.37, -0.47, -0.245, -0.47);
  cairo_curve_to(cr, -0.11, -0.47, -0.03, -0.39, 0, -0.29);
  cairo_curve_to(cr, 0.03, -0.39, 0.11, -0.47, 0.245, -0.47);
  cairo_curve_to(cr, 0.37, -0.47, 0.5, -0.37, 0.5, -0.17);
  cairo_curve_to(cr, 0.5, 0.08, 0.22, 0.27, 0, 0.47);
  cairo_close_path(cr);
}

void diamondPath(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.11, -0.32, 0.24, -0.15, 0.39, 0);
  cairo_curve_to(cr, 0.24, 0.15, 0.11, 0.32, 0, 0.5);
  cairo_curve_to(cr, -0.11, 0.32, -0.24, 0.15, -0.39, 0);
  cairo_curve_to(cr, -0.24, -0.15, -0.11, -0.32, 0, -0.5);
  cairo_close_path(cr);
}

// A flared foot shared by spade and club, from a narrow neck at y0 to the base at 0.5.
void stemPath(cairo_t* cr, double y0) {
  cairo_move_to(cr, -0.035, y0);
  cairo_curve_to(cr, -0.04, 0.3, -0.1, 0.43, -0.2, 0.5);
  cairo_line_to(cr, 0.2, 0.5);
  cairo_curve_to(cr, 0.1, 0.43, 0.04, 0.3, 0.035, y0);
  cairo_close_path(cr);
}

void spadeBodyPath(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.2, -0.28, 0.5, -0.12, 0.5, 0.1);
  cairo_curve_to(cr, 0.5, 0.27, 0.38, 0.35, 0.255, 0.35);
  cairo_curve_to(cr, 0.14, 0.35, 0.05, 0.3, 0, 0.2);
  cairo_curve_to(cr, -0.05, 0.3, -0.14, 0.35, -0.255, 0.35);
  cairo_curve_to(cr, -0.38, 0.35, -0.5, 0.27, -0.5, 0.1);
  cairo_curve_to(cr, -0.5, -0.12, -0.2, -0.28, 0, -0.5);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

// Each part of a symbol is filled on its own so overlapping parts never cancel out.
template <typename Paint>
void forEachPart(cairo_t* cr, Suit s, Paint paint) {
  switch (s) {
    case Suit::Heart: heartPath(cr); paint(); break;
    case Suit::Diamond: diamondPath(cr); paint(); break;
    case Suit::Spade:
      spadeBodyPath(cr); paint();
      stemPath(cr, 0.15); paint();
      break;
    case Suit::Clover:
      circlePath(cr, 0, -0.255, 0.235); paint();
      circlePath(cr, -0.255, 0.105, 0.235); paint();
      circlePath(cr, 0.255, 0.105, 0.235); paint();
      circlePath(cr, 0, 0.04, 0.14); paint();
      stemPath(cr, 0.05); paint();
      break;
  }
}

void placeUnit(cairo_t* cr, double cx, double cy, double size, bool flipped) {
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  if (flipped) cairo_rotate(cr, M_PI);
}

// The symbol's coverage as one mask: the parts' coverages are added, so where parts meet their
// soft edges sum to a solid join (no seam) and where they overlap a see-through colour is not
// laid twice (no brighter dot). `draw` makes each part's shape in unit space and fills or strokes it.
template <typename Draw>
cairo_pattern_t* suitMask(cairo_t* cr, Suit s, double cx, double cy, double size, bool flipped, Draw draw) {
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  cairo_save(cr);
  placeUnit(cr, cx, cy, size, flipped);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  forEachPart(cr, s, [&] { draw(); });
  cairo_restore(cr);
  return cairo_pop_group(cr);
}

void paintThrough(cairo_t* cr, cairo_pattern_t* mask) {
  cairo_mask(cr, mask);
  cairo_pattern_destroy(mask);
}

}  // namespace

void fillSuit(cairo_t* cr, Suit s, double cx, double cy, double size, const Rgba& color,
              bool flipped) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_pattern_t* mask = suitMask(cr, s, cx, cy, size, flipped, [&] { cairo_fill(cr); });
  setColor(cr, color);
  paintThrough(cr, mask);
  cairo_restore(cr);
}

void fillSuitShaded(cairo_t* cr, Suit s, double cx, double cy, double size, const Rgba& top,
                    const Rgba& bottom) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_pattern_t* mask = suitMask(cr, s, cx, cy, size, false, [&] { cairo_fill(cr); });
  // The gradient runs over the symbol's box, top to bottom.
  setVerticalGradient(cr, cy - 0.5 * size, cy + 0.5 * size, top, bottom);
  paintThrough(cr, mask);
  cairo_restore(cr);
}

void fillSuitOutlined(cairo_t* cr, Suit s, double cx, double cy, double size, const Rgba& fill,
                      const Rgba& outline, double line, bool flipped) {
  cairo_save(cr);
  cairo_new_path(cr);
  // The outline lies outside the symbol only: the parts' strokes inside it would show through a
  // see-through fill as grey lines where the parts overlap.
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  cairo_save(cr);
  placeUnit(cr, cx, cy, size, flipped);
  cairo_set_line_width(cr, 3 * line / size);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  forEachPart(cr, s, [&] { cairo_stroke(cr); });
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  forEachPart(cr, s, [&] { cairo_fill(cr); });
  cairo_restore(cr);
  cairo_pattern_t* ring = cairo_pop_group(cr);
  setColor(cr, outline);
  paintThrough(cr, ring);
  cairo_pattern_t* body = suitMask(cr, s, cx, cy, size, flipped, [&] { cairo_fill(cr); });
  setColor(cr, fill);
  paintThrough(cr, body);
  cairo_restore(cr);
}

}  // namespace artgen

// The four suit symbols as vector shapes.
#pragma once

#include "draw.hpp"

namespace artgen {

enum class Suit { Clover, Diamond, Heart, Spade };
constexpr Suit kSuits[] = {Suit::Clover, Suit::Diamond, Suit::Heart, Suit::Spade};
// Letters used in sprite names: C, D, H, S.
char suitLetter(Suit s);
bool isRed(Suit s);

// Fills the suit symbol centred at (cx, cy), `size` pixels tall, upside down when flipped.
void fillSuit(cairo_t* cr, Suit s, double cx, double cy, double size, const Rgba& color,
              bool flipped = false);
// Same shape with a vertical gradient from `top` to `bottom` (large symbols).
void fillSuitShaded(cairo_t* cr, Suit s, double cx, double cy, double size, const Rgba& top,
                    const Rgba& bottom);
// Same shape with a thin outline of `line` pixels drawn around it (engraved look).
void fillSuitOutlined(cairo_t* cr, Suit s, double cx, double cy, double size, const Rgba& fill,
                      const Rgba& outline, double line, bool flipped = false);

}  // namespace artgen

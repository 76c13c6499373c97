// What distinguishes one card-front design from another.
#pragma once

#include "draw.hpp"
#include "suits.hpp"

#include <string>

namespace artgen {

enum class CourtKind { Figure, Monogram };

struct CourtPalette {
  Rgba redRobe, blackRobe;  // main garment colour by suit colour
  Rgba gold, skin, cheek;
  Rgba hairKing, hairQueen, hairJack;
  Rgba frameFill;
};

struct FrontStyle {
  int id;
  Rgba faceTop, faceBottom, border;
  bool innerFrame;  // a thin double rule inside the edge
  Rgba frameLine;
  Rgba red, black;  // ink of red and black suits
  Font indexFont;
  double indexCap, indexX, indexY;  // rank glyph cap height and centre
  double indexSuitSize, indexSuitX, indexSuitY;
  double tenSqueeze;  // horizontal squeeze of "10" in the corner
  double pipSize, aceSize;
  double pipSpreadX, pipTop;  // outer pip columns' distance from the centre; first row
  bool outlinedPips;
  CourtKind court;
  CourtPalette palette;

  const Rgba& ink(Suit s) const { return isRed(s) ? red : black; }
};

const FrontStyle& classicStyle();
const FrontStyle& modernStyle();
const FrontStyle& vintageStyle();
// The `index`-th family front, numbered `id`.
FrontStyle familyFrontStyle(int id, int index);

std::string rankText(int number);  // "A", "2" .. "10", "J", "Q", "K"

// Drawing pieces of a face, in card pixel space (kCardW x kCardH).
void drawFaceBlank(cairo_t* cr, const FrontStyle& st);
void drawCorners(cairo_t* cr, const FrontStyle& st, Suit s, int number);
void drawPips(cairo_t* cr, const FrontStyle& st, Suit s, int number);
void drawAce(cairo_t* cr, const FrontStyle& st, Suit s);
void drawCourt(cairo_t* cr, const FrontStyle& st, Suit s, int number);

// Front 1010, the layered design: its atlas, and one card of it with its layers put together.
class Atlas;
Atlas makeLayeredFront();
Image layeredFrontFace(Suit s, int number);

}  // namespace artgen

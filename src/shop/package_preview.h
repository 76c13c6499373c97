#pragma once
#include <vector>

#include "cardgame/rules/card_enums.h"

namespace cardstead {

// One preview card's face: open cards show a drawn suit and number, the others the 5 of clubs
// face down. `order` is the draw order (0 none).
struct PreviewFace {
  CGCARD_SHAPE shape = CGCARD_SHAPE::CLOVER;
  int number = 5;
  bool open = false;
  int order = 0;
};

// The faces of `count` preview cards: indexes 2, 5, 9, 14 (steps growing by one) open, each with a
// different suit and one of 1, two of 11..13 and one of 2..10, drawn from the shared random source.
std::vector<PreviewFace> ShuffleDeckFaces(int count);
// The preview's pattern size for a sprite of `width` x `height` pixels: 360 high, and as wide as
// its aspect gives when it is at least 360 wide, else 360.
struct PatternSize {
  int width, height;
};
PatternSize PreviewPatternSize(int width, int height);

}  // namespace cardstead

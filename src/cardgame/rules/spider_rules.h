#pragma once
#include <array>
#include <vector>

#include "cardgame/rules/card.h"

// Spider: eight columns, five stock piles of eight, six foundations of completed runs.
namespace cardrules::spider {

inline constexpr int kColumns = 8;
inline constexpr int kStockPiles = 5;
inline constexpr int kStockPileCards = 8;
inline constexpr int kDeckCards = 78;

// In sequence: the lower card lies on a face-up card of its suit one higher.
constexpr bool CheckValidCard(Card card, Card parent, bool parent_face_up) {
  return parent_face_up && card.shape == parent.shape && parent.number == card.number + 1;
}
// A movable run onto a column's top card: any suit one higher.
constexpr bool CanDropOnCard(Card src, Card dest) { return dest.number == src.number + 1; }
// A stock deal is refused while a column is empty and more than 7 cards lie in the columns.
constexpr bool CanDealStock(int cards_in_columns, bool any_empty_column) {
  return !(any_empty_column && cards_in_columns > 7);
}
// Cards in a completed run, King at the bottom to Ace on top.
inline constexpr int kRunCards = 13;

// The deal's suit sets in creation order: one suit for all six, or two suits alternating.
inline std::vector<CGCARD_SHAPE> SetShapes(bool two_suits, CGCARD_SHAPE main, CGCARD_SHAPE second) {
  std::vector<CGCARD_SHAPE> s;
  for (int i = 0; i < 6; ++i) s.push_back(two_suits && (i & 1) ? second : main);
  return s;
}

// The card-list places that the EASY deal gives to column 0, bottom to top.
inline constexpr std::array<int, 13> kEasyColumnZeroIndexes = {32, 40, 48, 56, 64, 70, 71,
                                                                72, 73, 74, 75, 76, 77};

// The EASY arrangement: for n from 13 down to 1 the first card numbered n swaps with the card at
// the table place 13 - n, so column 0 holds King (bottom) to Ace.
void SortEasyModeCard(std::vector<Card>& list);

struct Layout {
  std::array<std::vector<Card>, kColumns> columns;  // bottom to top; only the top is face up
  std::array<std::vector<Card>, kStockPiles> stock; // entry k of a pile goes to column 7 - k
  bool easy = false;  // column 0 holds the arranged run, face up, which leaves before play
};

// Normal deal: the stock takes the first 40 cards into piles 0 to 4, the columns the next 38 row
// by row (row 4 ends after column 5). EASY: piles 1 to 4 take 32, the columns 46 with rows 5 to 12
// for column 0 only. The EASY arrangement must already be applied to `list`.
Layout LayOut(const std::vector<Card>& list, GAME_LEVEL level);

}  // namespace cardrules::spider

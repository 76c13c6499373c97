#pragma once
#include <array>
#include <vector>

#include "cardgame/rules/card.h"

// Klondike: seven columns, four foundations, one stock-and-waste list of 24 cards.
namespace cardrules::klondike {

inline constexpr int kColumns = 7;
inline constexpr int kTableauCards = 28;
inline constexpr int kStockCards = 24;
inline constexpr int kDefaultRecycleLimit = 2;

// A card onto a column's top card: alternate colours, one lower. Any face-up card of a column may
// go with the cards lying on it, so the source need not be a top card.
constexpr bool CanStackOnTableau(Card src, Card dest) {
  return IsAlternateColour(src, dest) && src.number == dest.number - 1;
}
// An empty column takes a King only.
constexpr bool CanPlaceOnEmptyColumn(Card src) { return src.number == kKing; }
// A single card onto a foundation: an Ace onto an empty one, else same suit one higher.
constexpr bool CanStackOnFoundation(Card src, Card top) {
  return top.number == 0 ? src.number == kAce : src.shape == top.shape && src.number == top.number + 1;
}
// Cards turned per stock tap.
constexpr int DrawCount(bool draw_three) { return draw_three ? 3 : 1; }
// Recycling the waste: unlimited below MASTER; at MASTER while fewer recycles than the limit.
constexpr bool CanRecycle(GAME_LEVEL level, int recycles_made, int limit) {
  return level != GAME_LEVEL::MASTER || recycles_made < limit;
}
// The recycle limit of a deal: the odds row's division at MASTER (below 2 becomes 1), else 2.
constexpr int RecycleLimit(GAME_LEVEL level, int division) {
  return level == GAME_LEVEL::MASTER ? (division < 2 ? 1 : division) : kDefaultRecycleLimit;
}
// The table test of a won deal: no face-down column card, and at draw three at most one card left
// in the stock-and-waste list.
constexpr bool IsTableWin(bool draw_three, int face_down_in_columns, int waste_pile_cards) {
  if (draw_three && waste_pile_cards > 1) return false;
  return face_down_in_columns == 0;
}

// The deal laid out: column i gets i + 1 cards (row r gives one card to each column r to 6), the
// rest form the stock list from the end of the deal backwards (deal card 51 is drawn first).
struct Layout {
  std::array<std::vector<Card>, kColumns> columns;  // bottom to top; only the top is face up
  std::vector<Card> waste;                          // the stock list in draw order
};

inline Layout LayOut(const std::vector<Card>& deal) {
  Layout layout;
  int k = 0;
  for (int row = 0; row < kColumns; ++row)
    for (int col = row; col < kColumns; ++col) layout.columns[size_t(col)].push_back(deal[size_t(k++)]);
  for (int i = int(deal.size()) - 1; i >= kTableauCards; --i) layout.waste.push_back(deal[size_t(i)]);
  return layout;
}

}  // namespace cardrules::klondike

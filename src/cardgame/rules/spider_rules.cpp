/*
 * Arranges and lays out a Spider deal; SortEasyModeCard puts cards at the list places that LayOut
 * later deals to column 0, so the two must agree on the dealing order.
 */
#include "cardgame/rules/spider_rules.h"

#include <utility>

namespace cardrules::spider {

void SortEasyModeCard(std::vector<Card>& list) {
  for (int n = 13; n >= 1; --n) {
    size_t place = size_t(kEasyColumnZeroIndexes[size_t(13 - n)]);
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].number != n) continue;
      // The places are distinct, so later swaps leave the cards already placed alone.
      if (place < list.size()) std::swap(list[i], list[place]);
      break;
    }
  }
}

Layout LayOut(const std::vector<Card>& list, GAME_LEVEL level) {
  const bool easy = level == GAME_LEVEL::EASY;
  Layout layout;
  layout.easy = easy;
  size_t k = 0;
  for (int pile = easy ? 1 : 0; pile < kStockPiles; ++pile)
    for (int i = 0; i < kStockPileCards && k < list.size(); ++i) layout.stock[size_t(pile)].push_back(list[k++]);
  int rows = easy ? 13 : 5;
  for (int r = 0; r < rows; ++r) {
    // Four rows of 8 and one of 6 make 38 cards; EASY adds eight single cards.
    int last = r < 4 ? 7 : (r == 4 ? 5 : 0);
    for (int c = 0; c <= last && k < list.size(); ++c) layout.columns[size_t(c)].push_back(list[k++]);
  }
  return layout;
}

}  // namespace cardrules::spider

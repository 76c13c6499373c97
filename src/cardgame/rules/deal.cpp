/*
 * Builds card lists and turns a deal number into a repeatable order, using the sort and shuffle
 * templates of the header.
 */
#include "cardgame/rules/deal.h"

namespace cardrules {

// A valid number returns without a draw; otherwise the loop ends only when the callback gives a
// valid one.
int NormalizeDealNumber(int number, const std::function<int()>& random_1_to_31999) {
  while (!IsNumberedDeal(number)) number = random_1_to_31999();
  return number;
}

void SortCardDataList(std::vector<Card>& list) {
  SortCardDataList(list, [](Card c) { return c; });
}

std::vector<Card> CreateDeck(const std::vector<CGCARD_SHAPE>& set_shapes) {
  std::vector<Card> cards;
  cards.reserve(set_shapes.size() * 13);
  for (CGCARD_SHAPE s : set_shapes)
    for (int n = 1; n <= 13; ++n) cards.push_back({s, n});
  return cards;
}

std::vector<Card> StandardDeck() {
  return CreateDeck({CGCARD_SHAPE::CLOVER, CGCARD_SHAPE::DIAMOND, CGCARD_SHAPE::HEART, CGCARD_SHAPE::SPADE});
}

std::vector<Card> NumberedDeal(int number, std::vector<Card> created) {
  // Sorting first makes the result independent of the order in which the cards were created.
  SortCardDataList(created);
  ShuffleCardDataList(created, number);
  return created;
}

void ApplyEasyDeckOrder(std::vector<Card>& list, const std::vector<Card>& line, bool number_only) {
  ApplyEasyDeckOrder(list, line, number_only, [](Card c) { return c; });
}

bool IsWholeStandardDeck(std::vector<Card> cards) {
  std::vector<Card> deck = StandardDeck();
  SortCardDataList(cards);
  SortCardDataList(deck);
  // Equality after sorting also rejects missing, extra and duplicate cards.
  return cards == deck;
}

}  // namespace cardrules

#include "cardgame/rules/deal.h"

#include <algorithm>

namespace cardrules {

int NormalizeDealNumber(int number, const std::function<int()>& random_1_to_31999) {
  while (!IsNumberedDeal(number)) number = random_1_to_31999();
  return number;
}

void SortCardDataList(std::vector<Card>& list) {
  std::stable_sort(list.begin(), list.end(), [](Card a, Card b) {
    if (a.number != b.number) return a.number < b.number;
    return uint8_t(a.shape) < uint8_t(b.shape);
  });
}

std::vector<Card> CreateDeck(const std::vector<Shape>& set_shapes) {
  std::vector<Card> cards;
  cards.reserve(set_shapes.size() * 13);
  for (Shape s : set_shapes)
    for (int n = 1; n <= 13; ++n) cards.push_back({s, n});
  return cards;
}

std::vector<Card> StandardDeck() {
  return CreateDeck({Shape::CLOVER, Shape::DIAMOND, Shape::HEART, Shape::SPADE});
}

std::vector<Card> NumberedDeal(int number, std::vector<Card> created) {
  SortCardDataList(created);
  ShuffleCardDataList(created, number);
  return created;
}

void ApplyEasyDeckOrder(std::vector<Card>& list, const std::vector<Card>& line, bool number_only) {
  for (size_t k = 0; k < line.size() && k < list.size(); ++k) {
    for (size_t i = list.size(); i-- > 0;) {
      bool match = list[i].number == line[k].number && (number_only || list[i].shape == line[k].shape);
      if (!match) continue;
      Card card = list[i];
      list.erase(list.begin() + std::ptrdiff_t(i));
      list.insert(list.begin() + std::ptrdiff_t(k), card);
      break;
    }
  }
}

}  // namespace cardrules

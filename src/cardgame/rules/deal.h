#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "cardgame/rules/card.h"

// How a deal number becomes an order of the card list.
namespace cardrules {

// The seeded generator of numbered deals: a 32-bit linear congruential generator whose output is
// bits 16 to 30 of the new seed.
class CGRandom {
 public:
  explicit CGRandom(int32_t seed) : _seed(seed) {}
  int Next() {
    _seed = int32_t(uint32_t(_seed) * 214013u + 2531011u);
    return int((uint32_t(_seed) >> 16) & 0x7FFF);
  }

 private:
  int32_t _seed;
};

inline constexpr int kMinDealNumber = 1;
inline constexpr int kMaxDealNumber = 32000;
inline constexpr int kExcludedDealNumber = 11982;

constexpr bool IsNumberedDeal(int number) {
  return number >= kMinDealNumber && number <= kMaxDealNumber && number != kExcludedDealNumber;
}

// Replaces a number that names no numbered deal by draws of `random_1_to_31999` until it does.
int NormalizeDealNumber(int number, const std::function<int()>& random_1_to_31999);

// The seeded shuffle: from the last index down to 0 (index 0 included, it draws one value too).
template <typename T>
void ShuffleCardDataList(std::vector<T>& list, int number) {
  CGRandom random(number);
  for (int i = int(list.size()) - 1; i >= 0; --i) {
    int j = random.Next() % (i + 1);
    std::swap(list[size_t(i)], list[size_t(j)]);
  }
}

// Sorts by number, then by suit (CLOVER, DIAMOND, HEART, SPADE); equal cards keep their order.
// `card_of` reads the card value of an item of another type.
template <typename T, typename CardOf>
void SortCardDataList(std::vector<T>& list, CardOf card_of) {
  std::stable_sort(list.begin(), list.end(), [&](const T& x, const T& y) {
    Card a = card_of(x), b = card_of(y);
    if (a.number != b.number) return a.number < b.number;
    return int(a.shape) < int(b.shape);
  });
}
void SortCardDataList(std::vector<Card>& list);

// `sets` suit sets Ace to King in creation order; `shapes` gives the suit of each set in turn.
std::vector<Card> CreateDeck(const std::vector<CGCARD_SHAPE>& set_shapes);
// The four suits in creation order, one set each.
std::vector<Card> StandardDeck();

// The 52 cards of the standard deck, each once, in any order: a stored deal that is not is unusable.
bool IsWholeStandardDeck(std::vector<Card> cards);

// The numbered deal: sort the created cards, then shuffle them with the number.
std::vector<Card> NumberedDeal(int number, std::vector<Card> created);
inline std::vector<Card> NumberedDeal(int number) { return NumberedDeal(number, StandardDeck()); }

// An easy deal's card order applied to the created list: for each line card in order, the last
// matching card of the list moves to that place. Spider matches by number only.
template <typename T, typename CardOf>
void ApplyEasyDeckOrder(std::vector<T>& list, const std::vector<Card>& line, bool number_only, CardOf card_of) {
  for (size_t k = 0; k < line.size() && k < list.size(); ++k) {
    for (size_t i = list.size(); i-- > 0;) {
      Card c = card_of(list[i]);
      bool match = c.number == line[k].number && (number_only || c.shape == line[k].shape);
      if (!match) continue;
      T item = std::move(list[i]);
      list.erase(list.begin() + std::ptrdiff_t(i));
      list.insert(list.begin() + std::ptrdiff_t(k), std::move(item));
      break;
    }
  }
}
void ApplyEasyDeckOrder(std::vector<Card>& list, const std::vector<Card>& line, bool number_only);

// Win-rate bucket of the odds pickers, shared with the table store: (winRate - 1) / 10 truncated
// toward zero.
constexpr int WinRateBucket(int win_rate) { return (win_rate - 1) / 10; }

// Stored Klondike deal number: file x 10000 + line.
constexpr int StoredDealNumber(int file, int line) { return file * 10000 + line; }
constexpr int StoredDealFile(int number) { return number / 10000; }
constexpr int StoredDealLine(int number) { return number % 10000; }
constexpr bool IsStoredDealNumber(int number) {
  return number >= 1 && StoredDealFile(number) >= 1 && StoredDealFile(number) <= 50 &&
         StoredDealLine(number) <= 999;
}

}  // namespace cardrules

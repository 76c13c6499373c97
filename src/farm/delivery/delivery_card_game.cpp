/*
 * Holds the card game's board rules as free functions without shared state. A game is first
 * checked with CanPlayGame, then GetCardList draws and scatters the pairs, LayoutFor gives the
 * slots and DealOrder the sequence in which cards fly to them. The number of cards is the common
 * key: it is the price, the board size and twice the number of pairs.
 */
#include "farm/delivery/delivery_card_game.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/random.h"

namespace cardstead::delivery_game {

// Only these six sizes have a board. With 6 cards and 3 columns, card 4 sits in column 1, row 1,
// at x = -182 + 178 = -4 and y = 114 - 237 = -123.
std::optional<BoardLayout> LayoutFor(int cards) {
  struct Row {
    int cards;
    BoardLayout layout;
  };
  static const std::array<Row, 6> kRows{{
      {6, {3, {-182, 114}, {178, 237}, 132, 182}},
      {8, {4, {-228, 101}, {153, 213}, 116, 158}},
      {12, {4, {-231, 179}, {156, 194}, 114, 156}},
      {16, {4, {-216, 265}, {145, 175}, 102, 140}},
      {20, {4, {-203, 292}, {131, 151}, 96, 132}},
      {24, {4, {-203, 362}, {131, 151}, 96, 132}},
  }};
  for (const Row& row : kRows)
    if (row.cards == cards) return row.layout;
  return std::nullopt;
}

// For 6 cards in 3 columns the order is 0, 1, 3, 2, 4, 5.
std::vector<int> DealOrder(int activeCount, int pooled) {
  const int c = activeCount == 6 ? 3 : 4;
  std::vector<int> order;
  std::vector<bool> moved(static_cast<size_t>(std::max(pooled, activeCount)), false);
  auto move = [&](int i) {
    moved[static_cast<size_t>(i)] = true;
    order.push_back(i);
  };
  if (activeCount <= 0) return order;
  move(0);
  for (int i = 1; i < pooled; ++i) {
    if (i >= activeCount || moved[static_cast<size_t>(i)]) continue;
    move(i);
    // One row down and one column left is c - 1 indices further on.
    for (int j = i + (c - 1); j < activeCount; j += c - 1) {
      if (!moved[static_cast<size_t>(j)]) move(j);
      // The left column ends the diagonal; another step would wrap to the right edge of the same
      // row.
      if (j % c == 0) break;
    }
  }
  return order;
}

std::optional<std::vector<int>> GetCardList(int size, const std::vector<int>& ownedDesigns) {
  const int pairs = size / 2;
  const std::set<int> distinct(ownedDesigns.begin(), ownedDesigns.end());
  if (size <= 0 || static_cast<int>(distinct.size()) < pairs) return std::nullopt;
  std::vector<int> picked;
  // Repeats are drawn again, so the check for enough distinct designs above has to come first.
  while (static_cast<int>(picked.size()) < pairs) {
    const int id = ownedDesigns[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ownedDesigns.size())))];
    if (std::find(picked.begin(), picked.end(), id) == picked.end()) picked.push_back(id);
  }
  std::vector<int> cards(static_cast<size_t>(size), 0);
  std::vector<bool> taken(static_cast<size_t>(size), false);
  // Each pass puts every picked design in one free slot, which makes the pairs. `taken` marks the
  // slots, since a 0 in `cards` could also be an id.
  for (int pass = 0; pass < 2; ++pass)
    for (int id : picked) {
      int at = engine::Random::Range(0, size);
      while (taken[static_cast<size_t>(at)]) at = engine::Random::Range(0, size);
      taken[static_cast<size_t>(at)] = true;
      cards[static_cast<size_t>(at)] = id;
    }
  return cards;
}

// The price doubles as the card count: 12 needs 12 cards in hand and 6 distinct designs.
bool CanPlayGame(int myCard, int price, const std::vector<int>& ownedDesigns) {
  if (price <= 0 || myCard < price) return false;
  const std::set<int> distinct(ownedDesigns.begin(), ownedDesigns.end());
  return static_cast<int>(distinct.size()) >= price / 2;
}

}  // namespace cardstead::delivery_game

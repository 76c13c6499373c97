#pragma once
#include <array>
#include <vector>

#include "cardgame/rules/card.h"

// Pyramid: seven rows of 1 to 7 face-up cards, a stock of 24, a free cell of one card. EASY draws
// onto three open piles (each top playable, unlimited recycles); HARD and MASTER draw up to three
// onto one waste (top playable, recycles limited at MASTER).
namespace cardrules::pyramid {

inline constexpr int kRows = 7;
inline constexpr int kPyramidCards = 28;
inline constexpr int kStockCards = 24;
inline constexpr int kOpenPiles = 3;
inline constexpr int kClearSum = 13;

// Slot index of (row, k), rows from 1 (top) to 7, k from 0.
constexpr int SlotIndex(int row, int k) { return (row - 1) * row / 2 + k; }

// A King clears alone; two cards clear when their numbers add up to 13.
constexpr bool IsClearKing(Card c) { return c.number == kKing; }
constexpr bool IsClearPair(Card a, Card b) { return a.number + b.number == kClearSum; }
// A row card is playable when it is in the bottom row or both slots covering it are empty.
constexpr bool IsUnlockSlot(int row, bool cover_left_filled, bool cover_right_filled) {
  return row == kRows || (!cover_left_filled && !cover_right_filled);
}
// The waste is recycled onto the stock only at HARD and MASTER, at MASTER below the limit; EASY
// gathers its open piles back without limit.
constexpr bool CanRecycle(GAME_LEVEL level, int recycles_made, int limit) {
  return level != GAME_LEVEL::MASTER || recycles_made < limit;
}
// Won when the top row holds no card (which needs the whole pyramid cleared).
constexpr bool IsTableWin(bool top_slot_filled) { return !top_slot_filled; }

struct Layout {
  std::array<Card, kPyramidCards> slots;  // row by row from the top, left to right
  std::vector<Card> stock;                // bottom to top; the top (last) is drawn first
};

// The pyramid takes the last 28 cards from the top of the stock (card 51 at the top slot); the
// stock keeps cards 0 to 23 with card 23 on top.
inline Layout LayOut(const std::vector<Card>& list) {
  Layout layout;
  for (int p = 0; p < kPyramidCards; ++p) layout.slots[size_t(p)] = list[size_t(51 - p)];
  layout.stock.assign(list.begin(), list.begin() + kStockCards);
  return layout;
}

}  // namespace cardrules::pyramid

#pragma once
#include <cstddef>
#include <cstdint>

#include "cardgame/rules/card_enums.h"

// Plain card values shared by the four games' rules, the solvers and the stored deal formats.
namespace cardrules {

// The card engine's own suit and level types; the suit order is the deck's sort order.
using cardstead::CGCARD_SHAPE;
using cardstead::GAME_LEVEL;

struct Card {
  CGCARD_SHAPE shape = CGCARD_SHAPE::CLOVER;
  int number = 0;  // 1 (Ace) to 13 (King); 0 means no card
  friend bool operator==(const Card&, const Card&) = default;
};

inline constexpr int kKing = 13;
inline constexpr int kAce = 1;

constexpr bool IsRed(CGCARD_SHAPE s) { return s == CGCARD_SHAPE::DIAMOND || s == CGCARD_SHAPE::HEART; }
constexpr bool IsRed(Card c) { return IsRed(c.shape); }
constexpr bool IsAlternateColour(Card a, Card b) { return IsRed(a) != IsRed(b); }

// A one-byte code for compact solver states: number in the low nibble, suit above; 0 is "none".
constexpr uint8_t CardCode(Card c) { return uint8_t(c.number | (uint8_t(c.shape) << 4)); }
constexpr Card CardFromCode(uint8_t code) { return Card{CGCARD_SHAPE(code >> 4), code & 15}; }

}  // namespace cardrules

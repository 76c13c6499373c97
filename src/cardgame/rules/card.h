#pragma once
#include <cstddef>
#include <cstdint>

// Plain card values shared by the four games' rules, the solvers and the stored deal formats.
namespace cardrules {

// Suit order is the deck's sort order: CLOVER, DIAMOND, HEART, SPADE.
enum class Shape : uint8_t { CLOVER = 0, DIAMOND = 1, HEART = 2, SPADE = 3 };

struct Card {
  Shape shape = Shape::CLOVER;
  int number = 0;  // 1 (Ace) to 13 (King); 0 means no card
  friend bool operator==(const Card&, const Card&) = default;
};

inline constexpr int kKing = 13;
inline constexpr int kAce = 1;

constexpr bool IsRed(Shape s) { return s == Shape::DIAMOND || s == Shape::HEART; }
constexpr bool IsRed(Card c) { return IsRed(c.shape); }
constexpr bool IsAlternateColour(Card a, Card b) { return IsRed(a) != IsRed(b); }

// A one-byte code for compact solver states: number in the low nibble, suit above; 0 is "none".
constexpr uint8_t CardCode(Card c) { return uint8_t(c.number | (uint8_t(c.shape) << 4)); }
constexpr Card CardFromCode(uint8_t code) { return Card{Shape(code >> 4), code & 15}; }

}  // namespace cardrules

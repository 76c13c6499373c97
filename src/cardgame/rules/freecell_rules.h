#pragma once
#include <array>
#include <vector>

#include "cardgame/rules/card.h"

// FreeCell: eight columns, free cells (four at EASY, three above), four foundations.
namespace cardrules::freecell {

inline constexpr int kColumns = 8;
inline constexpr int kTemplateFreeCells = 4;

// Usable free cells: all at EASY, the last one is hidden at HARD and MASTER.
constexpr int FreeCellCount(GAME_LEVEL level) {
  return level == GAME_LEVEL::EASY ? kTemplateFreeCells : kTemplateFreeCells - 1;
}

// In sequence on a column: both face up, colours differ, the child one lower.
constexpr bool IsCardSequenceTree(Card parent, bool parent_up, Card child, bool child_up) {
  return parent_up && child_up && IsAlternateColour(parent, child) && child.number == parent.number - 1;
}
// In sequence on a foundation: an Ace on an empty one, else same suit one higher.
constexpr bool IsCardSequenceBase(Card top, Card child) {
  return top.number == 0 ? child.number == kAce : top.shape == child.shape && child.number == top.number + 1;
}
// The longest run that may move with f empty usable free cells and k empty columns other than the
// target: (f + 1) x (1 + k (k + 1) / 2).
constexpr int GetMaxMoveCardCount(int empty_free_cells, int empty_other_columns) {
  int k = empty_other_columns;
  return (empty_free_cells + 1) * (1 + k * (k + 1) / 2);
}
// The automatic move home takes a card at most one above the lowest foundation (0 when any
// foundation is empty).
constexpr bool IsAutoMoveCandidate(int card_number, int lowest_foundation) {
  return card_number <= lowest_foundation + 1;
}

// Face-down patterns of MASTER (card-list indexes), chosen by deal number modulo 20.
const std::vector<int>& MasterHidePattern(int game_no);

struct Layout {
  std::array<std::vector<Card>, kColumns> columns;      // bottom to top
  std::array<std::vector<bool>, kColumns> face_down;     // same shape; MASTER pattern marks
};

// Deal from the end of the list: card 51 to column 0, card 50 to column 1, and so on in turn.
Layout LayOut(const std::vector<Card>& list, const std::vector<int>* hide_pattern);

}  // namespace cardrules::freecell

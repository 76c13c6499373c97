/*
 * Lays a FreeCell deal out over the columns and holds the face-down patterns for it. A pattern
 * lists places in the card list, not in the columns, and LayOut tests each place as it deals.
 */
#include "cardgame/rules/freecell_rules.h"

#include <algorithm>

namespace cardrules::freecell {

const std::vector<int>& MasterHidePattern(int game_no) {
  // No pattern has an index below 8: in a 52-card deal, cards 7 to 0 are dealt last and become the
  // tops of the eight columns, so each top card starts face up.
  static const std::array<std::vector<int>, 20> patterns = {{
      {8, 9, 14, 15, 24, 25, 30, 31},
      {15, 22, 24, 29, 33, 38, 40, 47},
      {11, 17, 23, 26, 29, 32, 38, 44},
      {44, 45, 46, 47, 48, 49, 50, 51},
      {8, 17, 19, 26, 33, 35, 40, 47},
      {12, 14, 21, 23, 28, 30, 37, 39, 44, 46},
      {12, 14, 21, 28, 30, 33, 35, 42, 49, 51},
      {12, 14, 20, 22, 28, 30, 36, 38, 44, 46},
      {8, 15, 17, 22, 26, 29, 35, 36, 42, 49},
      {8, 10, 23, 24, 25, 26, 27, 39, 41, 43},
      {13, 15, 17, 19, 20, 22, 24, 26, 29, 31, 33, 35},
      {8, 9, 10, 11, 20, 24, 29, 31, 33, 35, 38, 42},
      {9, 11, 17, 19, 25, 27, 33, 35, 41, 43, 49, 51},
      {12, 15, 21, 24, 30, 33, 36, 39, 42, 45, 48, 51},
      {8, 10, 17, 19, 20, 26, 29, 35, 36, 38, 45, 47},
      {8, 15, 16, 22, 23, 24, 25, 31, 32, 39, 40, 47, 48},
      {8, 15, 17, 22, 24, 26, 31, 33, 35, 40, 42, 49, 51},
      {12, 14, 16, 21, 23, 28, 30, 32, 37, 39, 44, 46, 48},
      {11, 15, 18, 24, 25, 28, 32, 33, 37, 39, 42, 46, 51},
      {15, 18, 22, 24, 28, 31, 34, 37, 41, 43, 44, 47, 50},
  }};
  // A negative number would give a negative remainder, so it takes pattern 0; deal 45 takes
  // pattern 5.
  int index = game_no < 0 ? 0 : game_no % 20;
  return patterns[size_t(index)];
}

Layout LayOut(const std::vector<Card>& list, const std::vector<int>* hide_pattern) {
  Layout layout;
  int dealt = 0;
  for (int i = int(list.size()) - 1; i >= 0; --i, ++dealt) {
    size_t col = size_t(dealt % kColumns);
    // A null pattern hides nothing.
    bool hidden = hide_pattern && std::find(hide_pattern->begin(), hide_pattern->end(), i) != hide_pattern->end();
    layout.columns[col].push_back(list[size_t(i)]);
    layout.face_down[col].push_back(hidden);
  }
  return layout;
}

}  // namespace cardrules::freecell

#pragma once
#include <array>
#include <optional>
#include <vector>

#include "cardgame/rules/klondike_rules.h"

namespace dealgen {

using cardrules::Card;

// A plain Klondike table that plays by the rules one action at a time: the reference the solver's
// lines are replayed on, and the table the simulated player plays.
struct KlondikeGame {
  bool draw_three = false;
  bool master = false;
  int recycle_limit = cardrules::klondike::kDefaultRecycleLimit;

  std::array<std::vector<Card>, 7> columns;
  std::array<int, 7> face_down{};
  std::array<int, 4> foundation{};  // top number per suit (index = shape)
  std::vector<Card> waste;          // drawn cards first, then the stock
  int current = 0;                  // number of drawn cards
  int recycles = 0;

  void Deal(const std::vector<Card>& deal);
  // The stock tap: draws, or recycles an empty stock; false when nothing happens.
  bool Tap();
  std::optional<Card> WasteTop() const;
  Card FoundationTop(int suit) const;

  bool WasteToFoundation();
  bool WasteToColumn(int col);
  bool ColumnToFoundation(int col);
  // Moves the card at `index` of `from` and everything on it.
  bool RunToColumn(int from, int index, int to);
  bool FoundationToColumn(int suit, int col);

  int FaceDownCount() const;
  bool Won() const;

 private:
  void TurnTop(int col);
};

}  // namespace dealgen

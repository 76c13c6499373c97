#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/rules/card.h"
#include "depth_first_search.h"

namespace dealgen {

struct FreecellOptions {
  int free_cells = 4;              // 4 at EASY, 3 at HARD and MASTER
  const std::vector<int>* hidden = nullptr;  // MASTER face-down pattern
  SearchLimit limit;
};

using FreecellOutcome = SearchOutcome;

// One move of a winning line, as a player makes it; the game's automatic homes follow each one.
struct FreecellStep {
  enum Kind : uint8_t { ColumnToFoundation, CellToFoundation, RunToColumn, CellToColumn, ColumnToCell };
  Kind kind = ColumnToFoundation;
  uint8_t from = 0;   // column or free cell
  uint8_t count = 1;  // cards of a run
  uint8_t to = 0;     // column or free cell
  friend bool operator==(const FreecellStep&, const FreecellStep&) = default;
};

struct FreecellLine {
  SolveResult result = SolveResult::Undecided;
  std::vector<FreecellStep> line;  // the win, when Winnable
  uint64_t nodes = 0;
};

// Decides FreeCell deals; keeps its tables between deals, sized to the largest search so far.
class FreecellSolver {
 public:
  FreecellSolver();
  ~FreecellSolver();
  // Throws std::invalid_argument for a list that is not 52 distinct cards, a budget of 0 or a
  // free-cell count outside 1 to 4.
  FreecellLine Solve(const std::vector<cardrules::Card>& deal, const FreecellOptions& options);
  uint64_t PeakBytes() const;  // the largest position set and stack held so far

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A table as the search keys it: columns bottom first, free cells (number 0: empty), the top
// number of each suit's foundation.
struct FreecellTable {
  std::array<std::vector<cardrules::Card>, 8> columns;
  std::array<cardrules::Card, 4> cells{};
  std::array<int, 4> found{};
};
// Equal for tables equal up to the order of the columns and of the free cells.
uint64_t FreecellTableHash(const FreecellTable& table);

// The same checks as FreecellSolver::Solve.
void CheckFreecellInput(const std::vector<cardrules::Card>& deal, const FreecellOptions& options);

// Replays a line on the rules table: how many moves from the start were legal there, and whether
// the table was won after them.
struct FreecellReplay {
  size_t legal = 0;
  bool won = false;
};
FreecellReplay ReplayFreecellLine(const std::vector<cardrules::Card>& deal, const FreecellOptions& options,
                                  const std::vector<FreecellStep>& line);
// True when every move of the line is legal on the rules table and the line ends won.
bool VerifyFreecellLine(const std::vector<cardrules::Card>& deal, const FreecellOptions& options,
                        const std::vector<FreecellStep>& line);

// The line as the replay files write it, one move a line: the moved card (a run by its base card)
// then where it goes: the card it goes onto, B a foundation, F<i> free cell i, T<i> empty column
// i. A deal with a card to go home at once starts with that card's move home. Throws
// std::invalid_argument for a line that does not replay.
std::vector<std::string> FreecellLineText(const std::vector<cardrules::Card>& deal, const FreecellOptions& options,
                                          const std::vector<FreecellStep>& line);

// A win only when its line replays; kept for the generator's verdicts.
FreecellOutcome SolveFreecell(const std::vector<cardrules::Card>& deal, const FreecellOptions& options);
int FreecellWinRate(const std::vector<cardrules::Card>& deal, const FreecellOptions& options, uint32_t seed, int plays);

}  // namespace dealgen

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/rules/card.h"
#include "solve_result.h"
#include "transposition.h"

namespace dealgen {

// One step of a winning line. Stock plays name the card; the replay taps the stock until it is
// the waste's top card.
struct KlondikeStep {
  enum Kind : uint8_t { ColumnToFoundation, RunToColumn, StockToFoundation, StockToColumn, FoundationToColumn };
  Kind kind;
  int from = 0;   // column, or suit for a foundation card
  int index = 0;  // run start in the column
  int to = 0;     // destination column
  cardrules::Card card;
};

struct KlondikeOptions {
  bool draw_three = false;
  int recycle_limit = -1;  // -1: unlimited (below MASTER)
  SearchLimit limit;
  // Off only to check that the complete search's dropping the move that undoes the one before
  // changes nothing but the count of states.
  bool drop_reversals = true;
  // Off only to check that the complete search's not trying again, after a move, the moves that
  // commute with it and were tried before it changes nothing but the count of states.
  bool sleep_commuting = true;
};

struct KlondikeOutcome {
  SolveResult result = SolveResult::Undecided;
  std::vector<KlondikeStep> line;
  uint64_t nodes = 0;
  uint64_t stored = 0;  // of those, the new states the complete searches entered
};

// Decides whether a Klondike deal (52 cards in deal order) can be won with all cards known.
class KlondikeSolver {
 public:
  explicit KlondikeSolver(int table_bits = 21);
  ~KlondikeSolver();
  KlondikeOutcome Solve(const std::vector<cardrules::Card>& deal, const KlondikeOptions& options);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Replays a line on the rules table; true when it is legal throughout and ends in a win.
bool VerifyKlondikeLine(const std::vector<cardrules::Card>& deal, const KlondikeOptions& options,
                        const std::vector<KlondikeStep>& line);

// A verified line in the replay-file words, one action each: "D" a stock tap, else the card moved
// (rank then suit letter, "TS" the ten of spades) and where it goes: B its foundation, T<i> empty
// column i, or the card it goes onto. Throws std::invalid_argument for a line that does not win.
std::vector<std::string> KlondikeLineText(const std::vector<cardrules::Card>& deal, const KlondikeOptions& options,
                                          const std::vector<KlondikeStep>& line);

}  // namespace dealgen

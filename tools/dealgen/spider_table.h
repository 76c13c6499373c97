#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "cardgame/rules/card.h"
#include "cardgame/rules/spider_rules.h"

// The Spider table as the solver and the simulated player play it: columns with their face-down
// counts, the stock piles, completed runs; moves of same-suit runs and stock deals.
namespace dealgen {

struct SpiderMove {
  int from, count, to;  // from -1: a stock deal
  bool deal() const { return from < 0; }
};

struct SpiderTable {
  std::array<std::vector<cardrules::Card>, 8> col;
  std::array<int, 8> down{};  // face-down cards at the bottom of each column
  std::array<std::vector<cardrules::Card>, 5> stock;
  int next_pile = 0;  // first stock pile still holding cards
  int runs_done = 0;

  int InColumns() const;
  bool AnyEmpty() const;
  int EmptyColumns() const;
  int Hidden() const;
  bool StockLeft() const { return next_pile < 5 && !stock[size_t(next_pile)].empty(); }
  int StockPilesLeft() const;
  bool CanDeal() const { return StockLeft() && cardrules::spider::CanDealStock(InColumns(), AnyEmpty()); }
  // Length of the same-suit run at the top of column c.
  int TopRun(int c) const;
  bool Won() const;
  uint64_t Hash() const;
  // Cards that are face down or not lying in sequence on the card below.
  int Disorder() const;

  // Moves leave a completed run at the top of a column for a foundation, and turn a face-down
  // card that they uncover.
  bool Deal();
  void MoveRun(int from, int count, int to);
  void Apply(const SpiderMove& m);

  void Uncover(int c);
  void TakeRun(int c);
};

SpiderTable SpiderTableFromLayout(const cardrules::spider::Layout& layout);

// Every legal run move (a run onto an empty column only into the first one, and never a whole
// column), then the stock deal when stock is left (the caller checks that it may be dealt).
void SpiderMoves(const SpiderTable& t, std::vector<SpiderMove>& out);

}  // namespace dealgen

#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "big_stack.h"
#include "solve_result.h"
#include "transposition.h"

namespace dealgen {

struct SearchOutcome {
  SolveResult result = SolveResult::Undecided;
  int steps = 0;  // moves of the winning line
  uint64_t nodes = 0;
};

// A depth-first search for a winning line, best-scored child first, with a node budget and a
// set of positions already expanded. `Game` gives the table and its rules:
//   using Table; using Move;
//   bool Won(const Table&) const;  uint64_t Hash(const Table&) const;
//   void Moves(const Table&, std::vector<Move>&) const;
//   bool Play(const Table&, const Move&, Table& child) const;  // false: the move is refused here
//   int Score(const Table& child, const Move&) const;          // higher is tried first
template <class Game>
class DepthFirstSearch {
 public:
  using Table = typename Game::Table;
  using Move = typename Game::Move;

  DepthFirstSearch(const Game& game, uint64_t budget) : game_(game), budget_(budget) {}

  // Winnable with a line, Unwinnable when every position was expanded, else Undecided.
  SearchOutcome Run(Table start) {
    path_.clear();
    bool won = false;
    RunWithBigStack([&] { won = Search(start, 0); });
    SearchOutcome out;
    out.nodes = nodes_;
    out.steps = depth_won_;
    out.result = won ? SolveResult::Winnable : aborted_ ? SolveResult::Undecided : SolveResult::Unwinnable;
    return out;
  }
  // The moves of the winning line after a Winnable run.
  const std::vector<Move>& Line() const { return path_; }

 private:
  struct Child {
    int score;
    size_t move;
    Table table;
  };

  bool Search(Table& t, int depth) {
    if (game_.Won(t)) {
      depth_won_ = depth;
      return true;
    }
    if (++nodes_ > budget_ || seen_.Full()) {
      aborted_ = true;
      return false;
    }
    if (!seen_.Insert(game_.Hash(t))) return false;
    std::vector<Move> moves;
    game_.Moves(t, moves);
    std::vector<Child> children;
    children.reserve(moves.size());
    for (size_t i = 0; i < moves.size(); ++i) {
      Table child;
      if (!game_.Play(t, moves[i], child)) continue;
      int score = game_.Score(child, moves[i]);
      children.push_back({score, i, std::move(child)});
    }
    std::stable_sort(children.begin(), children.end(), [](const Child& a, const Child& b) { return a.score > b.score; });
    for (Child& child : children) {
      path_.push_back(moves[child.move]);
      if (Search(child.table, depth + 1)) return true;
      path_.pop_back();
      if (aborted_) return false;
    }
    return false;
  }

  const Game& game_;
  uint64_t budget_;
  TranspositionSet seen_{21};
  uint64_t nodes_ = 0;
  bool aborted_ = false;
  int depth_won_ = 0;
  std::vector<Move> path_;
};

}  // namespace dealgen

#include "spider_solver.h"

#include "cardgame/rules/deal.h"
#include "spider_table.h"

namespace dealgen {
namespace sp = cardrules::spider;
using cardrules::Card;
using cardstead::CGCARD_SHAPE;

namespace {

// Suits never change who can win: a two-suit deal is laid with the lower suit of the sort order
// first, so CLOVER and HEART stand for every choice of the two suits.
constexpr CGCARD_SHAPE kMain = CGCARD_SHAPE::CLOVER, kSecond = CGCARD_SHAPE::HEART;

// The rules the solver searches by.
struct SolverGame {
  using Table = SpiderTable;
  using Move = SpiderMove;
  bool Won(const Table& t) const { return t.Won(); }
  uint64_t Hash(const Table& t) const { return t.Hash(); }
  void Moves(const Table& t, std::vector<Move>& out) const { SpiderMoves(t, out); }
  bool Play(const Table& t, const Move& m, Table& child) const {
    if (m.deal() && !t.CanDeal()) return false;
    child = t;
    child.Apply(m);
    return true;
  }
  int Score(const Table& child, const Move& m) const {
    return -10 * child.Disorder() + 100 * child.runs_done + 8 * child.EmptyColumns() - (m.deal() ? 30 : 0);
  }
};

}  // namespace

SpiderOutcome SolveSpider(const sp::Layout& layout, const SpiderOptions& options) {
  SolverGame game;
  DepthFirstSearch<SolverGame> search(game, options.limit.nodes);
  SpiderOutcome out{search.Run(SpiderTableFromLayout(layout)), {}};
  if (out.result == SolveResult::Winnable) out.line = search.Line();
  return out;
}

std::vector<Card> SpiderDealList(int number, bool two_suits) {
  return cardrules::NumberedDeal(number, cardrules::CreateDeck(sp::SetShapes(two_suits, kMain, kSecond)));
}

std::vector<Card> SpiderEasyList(const std::vector<Card>& line, bool two_suits) {
  std::vector<Card> list = cardrules::CreateDeck(sp::SetShapes(two_suits, kMain, kSecond));
  cardrules::ApplyEasyDeckOrder(list, line, true);
  return list;
}

}  // namespace dealgen

// The FreeCell solver: its wins replay on the rules table, its lost verdicts agree with a complete
// search without its shortcuts, equal tables key equal, and bad input is refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "cardgame/rules/deal.h"
#include "cardgame/rules/freecell_rules.h"
#include "freecell_solver.h"

namespace dealgen {
namespace {

using cardrules::Card;
using cardstead::CGCARD_SHAPE;

FreecellOptions Options(int cells, uint64_t nodes, const std::vector<int>* hidden = nullptr) {
  FreecellOptions o;
  o.free_cells = cells;
  o.limit.nodes = nodes;
  o.hidden = hidden;
  return o;
}

TEST(FreecellSolverTest, WinsReplayOnTheRulesTableAndRepeat) {
  struct Case {
    int deal, cells;
    bool master;
  } cases[] = {
      // Four cells: the first deal, an often quoted one, and a few that took long to win before.
      {1, 4, false}, {617, 4, false}, {19057, 4, false}, {27721, 4, false}, {4321, 4, false},
      // Three cells, and three with the face-down pattern of the deal number.
      {1, 3, false}, {2, 3, false}, {5, 3, true}, {13, 3, true}, {20, 3, true},
  };
  FreecellSolver shared;
  for (const Case& c : cases) {
    std::vector<Card> deal = cardrules::NumberedDeal(c.deal);
    const std::vector<int>* hidden = c.master ? &cardrules::freecell::MasterHidePattern(c.deal) : nullptr;
    FreecellOptions o = Options(c.cells, 200000, hidden);
    FreecellLine won = shared.Solve(deal, o);
    ASSERT_EQ(won.result, SolveResult::Winnable) << "deal " << c.deal << ", " << c.cells << " cells";
    EXPECT_TRUE(VerifyFreecellLine(deal, o, won.line)) << "deal " << c.deal;
  }
  // A solver that searched other, larger deals before answers as a new one does.
  for (int d : {1, 617, 19057}) {
    std::vector<Card> deal = cardrules::NumberedDeal(d);
    FreecellLine fresh = FreecellSolver().Solve(deal, Options(4, 200000));
    FreecellLine reused = shared.Solve(deal, Options(4, 200000));
    EXPECT_EQ(reused.line, fresh.line) << "deal " << d;
    EXPECT_EQ(reused.nodes, fresh.nodes) << "deal " << d;
  }
}

TEST(FreecellSolverTest, TheHardestTenDealsWinWithinTheBenchmarkBudget) {
  // The ten of 1 to 32,000 (four cells) won with the most positions, 49,000 to 344,000, and
  // those that were among them under other weightings and turns (10353, 8044, and 11230, which
  // shorter search rounds once left undecided).
  FreecellSolver solver;
  for (int d : {3681, 25315, 1464, 17863, 8436, 28920, 27978, 8613, 11854, 7107, 10353, 8044, 11230}) {
    std::vector<Card> deal = cardrules::NumberedDeal(d);
    FreecellOptions o = Options(4, 1000000);
    FreecellLine won = solver.Solve(deal, o);
    ASSERT_EQ(won.result, SolveResult::Winnable) << "deal " << d;
    EXPECT_TRUE(VerifyFreecellLine(deal, o, won.line)) << "deal " << d;
  }
  EXPECT_LT(solver.PeakBytes(), uint64_t(200) << 20);
}

TEST(FreecellSolverTest, TheDealWithoutAWinIsProvedLost) {
  // The depth-first search, which tries every move, runs out of tables to expand within the
  // benchmark's budget.
  std::vector<Card> deal = cardrules::NumberedDeal(cardrules::kExcludedDealNumber);
  EXPECT_EQ(FreecellSolver().Solve(deal, Options(4, 1000000)).result, SolveResult::Unwinnable);
}

TEST(FreecellSolverTest, VerdictsAgreeWithACompleteSearchWithOneFreeCell) {
  // One free cell leaves small searches: the plain search of the generator, with no safe-move
  // shortcut and no score, expands every reachable table before it calls a deal lost. Most of
  // these are lost, so every shortcut of the complete search (the cards sent home alone above
  // all) meets many tables it must not cut a win from. Left out: the deals whose complete search
  // takes long (12, 27, 50) or ends undecided (33, 37).
  FreecellSolver solver;
  int lost = 0, won = 0;
  for (int d = 1; d <= 60; ++d) {
    if (d == 12 || d == 27 || d == 33 || d == 37 || d == 50) continue;
    std::vector<Card> deal = cardrules::NumberedDeal(d);
    FreecellOptions o = Options(1, 1500000);
    SolveResult complete = SolveFreecell(deal, o).result;
    ASSERT_NE(complete, SolveResult::Undecided) << "deal " << d;
    FreecellLine fast = solver.Solve(deal, o);
    EXPECT_EQ(fast.result, complete) << "deal " << d;
    if (fast.result == SolveResult::Winnable) {
      EXPECT_TRUE(VerifyFreecellLine(deal, o, fast.line)) << "deal " << d;
    }
    (complete == SolveResult::Winnable ? won : lost)++;
  }
  EXPECT_GE(lost, 40);
  EXPECT_GE(won, 10);
}

TEST(FreecellSolverTest, BrokenLinesDoNotReplay) {
  std::vector<Card> deal = cardrules::NumberedDeal(1);
  FreecellOptions o = Options(4, 200000);
  std::vector<FreecellStep> line = FreecellSolver().Solve(deal, o).line;
  ASSERT_TRUE(VerifyFreecellLine(deal, o, line));
  std::vector<FreecellStep> short_line(line.begin(), line.end() - 1);
  FreecellReplay partial = ReplayFreecellLine(deal, o, short_line);
  EXPECT_EQ(partial.legal, short_line.size());
  EXPECT_FALSE(partial.won) << "a line one move short";
  EXPECT_FALSE(VerifyFreecellLine(deal, o, short_line));
  // Deal 1 starts with no card home and no sequence of more than two cards on a column.
  struct Case {
    const char* what;
    FreecellStep step;
  } cases[] = {
      {"a run longer than the column's sequence", {FreecellStep::RunToColumn, 0, 5, 1}},
      {"a move from an empty free cell", {FreecellStep::CellToColumn, 0, 1, 1}},
      {"a free cell beyond the table's", {FreecellStep::CellToFoundation, 7, 1, 0}},
      {"a column beyond the table's", {FreecellStep::ColumnToCell, 9, 1, 0}},
      {"a card home out of turn", {FreecellStep::ColumnToFoundation, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    std::vector<FreecellStep> broken = line;
    broken.insert(broken.begin(), c.step);
    EXPECT_EQ(ReplayFreecellLine(deal, o, broken).legal, 0u) << c.what;
    EXPECT_FALSE(VerifyFreecellLine(deal, o, broken)) << c.what;
  }
  // The line uses more free cells than a one-cell table has.
  EXPECT_FALSE(VerifyFreecellLine(deal, Options(1, 10), line)) << "a line of four cells replayed with one";
}

TEST(FreecellSolverTest, EqualTablesUpToColumnAndCellOrderKeyEqual) {
  auto card = [](int suit, int number) { return Card{CGCARD_SHAPE(suit), number}; };
  FreecellTable a;
  a.columns[0] = {card(0, 13), card(1, 12), card(3, 11)};
  a.columns[3] = {card(2, 9)};
  a.columns[5] = {card(3, 5), card(0, 7)};
  a.cells = {card(1, 4), Card{}, card(2, 6), Card{}};
  a.found = {3, 2, 1, 0};
  FreecellTable b;
  b.columns[7] = a.columns[0];
  b.columns[1] = a.columns[5];
  b.columns[2] = a.columns[3];
  b.cells = {Card{}, card(2, 6), Card{}, card(1, 4)};
  b.found = a.found;
  EXPECT_EQ(FreecellTableHash(a), FreecellTableHash(b));
  FreecellTable swapped_cards = a;  // same columns as sets of cards, other order inside one
  std::swap(swapped_cards.columns[5][0], swapped_cards.columns[5][1]);
  FreecellTable other_found = a;
  other_found.found = {3, 2, 0, 1};
  FreecellTable card_moved = a;  // the cell card lies on its column instead
  card_moved.columns[5].push_back(card_moved.cells[2]);
  card_moved.cells[2] = Card{};
  for (const FreecellTable* t : {&swapped_cards, &other_found, &card_moved}) EXPECT_NE(FreecellTableHash(*t), FreecellTableHash(a));
}

TEST(FreecellSolverTest, RefusesBadInputWithAnError) {
  std::vector<Card> deal = cardrules::NumberedDeal(1);
  std::vector<Card> short_deal(deal.begin(), deal.end() - 1);
  std::vector<Card> repeated = deal;
  repeated[5] = repeated[6];
  std::vector<Card> no_card = deal;
  no_card[0].number = 0;
  std::vector<Card> high_card = deal;
  high_card[0].number = 14;
  struct Case {
    const char* what;
    const std::vector<Card>* deal;
    FreecellOptions options;
  } cases[] = {
      {"a budget of 0", &deal, Options(4, 0)},
      {"no free cell", &deal, Options(0, 1000)},
      {"five free cells", &deal, Options(5, 1000)},
      {"51 cards", &short_deal, Options(4, 1000)},
      {"a repeated card", &repeated, Options(4, 1000)},
      {"a card numbered 0", &no_card, Options(4, 1000)},
      {"a card numbered 14", &high_card, Options(4, 1000)},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(FreecellSolver().Solve(*c.deal, c.options), std::invalid_argument) << c.what;
    EXPECT_THROW(VerifyFreecellLine(*c.deal, c.options, {}), std::invalid_argument) << c.what;
  }
}

}  // namespace
}  // namespace dealgen

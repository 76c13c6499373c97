// The Klondike solver: its wins replay on the rules table, its lost verdicts come from a sound
// test of the table, and it answers the same way every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "cardgame/rules/deal.h"
#include "klondike_blockage.h"
#include "klondike_game.h"
#include "klondike_player.h"
#include "klondike_solver.h"

namespace dealgen {
namespace {

using cardrules::Card;

// Card codes: number | suit << 4 (CLOVER 0, DIAMOND 1, HEART 2, SPADE 3).
constexpr uint8_t C(int number) { return uint8_t(number); }
constexpr uint8_t D(int number) { return uint8_t(number | 1 << 4); }
constexpr uint8_t H(int number) { return uint8_t(number | 2 << 4); }
constexpr uint8_t S(int number) { return uint8_t(number | 3 << 4); }

// A table with the given columns (bottom first; all but the top card face down), the foundations
// filled to `found`, and every other card in the stock.
struct Table {
  uint8_t col[7][32] = {};
  int len[7] = {}, down[7] = {}, found[4] = {};
  uint8_t where[64] = {}, pos[64] = {};

  Table(std::initializer_list<std::vector<uint8_t>> columns, std::initializer_list<int> foundations = {0, 0, 0, 0}) {
    int s = 0;
    for (int f : foundations) found[s++] = f;
    for (int suit = 0; suit < 4; ++suit)
      for (int r = 1; r <= 13; ++r)
        where[r | suit << 4] = r <= found[suit] ? KlondikeTableView::kOnFoundation : KlondikeTableView::kInStock;
    int c = 0;
    for (const auto& cards : columns) {
      for (uint8_t code : cards) {
        col[c][len[c]] = code;
        where[code] = uint8_t(c);
        pos[code] = uint8_t(len[c]++);
      }
      down[c] = len[c] > 0 ? len[c] - 1 : 0;
      ++c;
    }
  }
  // The top `cards` of column c face up.
  Table& Up(int c, int cards) {
    down[c] = len[c] - cards;
    return *this;
  }
  // The stock list when its order matters: `first` at its front, the other stock cards after them
  // in code order, the first `drawn` of them in the waste (-1: all).
  uint8_t stock[52] = {};
  int n = 0, cur = 0, draw = 1;
  bool listed = false, recycle = true;
  Table& Stock(int cards_per_tap, std::vector<uint8_t> first, int drawn, bool can_recycle) {
    listed = true, draw = cards_per_tap, recycle = can_recycle;
    for (uint8_t code : first) stock[n++] = code;
    for (int code = 0; code < 64; ++code)
      if ((code & 15) >= 1 && (code & 15) <= 13 && where[code] == KlondikeTableView::kInStock &&
          std::find(first.begin(), first.end(), code) == first.end())
        stock[n++] = uint8_t(code);
    cur = drawn < 0 ? n : drawn;
    return *this;
  }
  bool Blocked() const {
    KlondikeTableView v{col, len, down, found, where, pos};
    if (listed) v.stock = stock, v.stock_len = n, v.cur = cur, v.draw = draw, v.can_recycle = recycle;
    return KlondikeTableBlocked(v);
  }
};

TEST(KlondikeBlockageTest, CallsATableLostOnlyWhenAFaceDownCardCanNeverBeTurned) {
  struct Case {
    const char* what;
    Table table;
    bool blocked;
  } cases[] = {
      // The Five of hearts must leave to turn the cards below it, and both Sixes it could go on
      // and the Four its foundation needs lie under it.
      {"parents and foundation buried below", Table({{C(6), S(6), H(4), H(5)}}), true},
      {"one parent in the stock", Table({{C(6), H(9), H(4), H(5)}}), false},
      // Hearts one to four all in the stock: the Five goes home straight from the column.
      {"foundation reachable from the stock", Table({{C(6), S(6), C(9), H(5)}}), false},
      {"foundation already there", Table({{C(6), S(6), H(4), H(5)}}, {0, 0, 4, 0}), false},
      // The Six of spades is in the stock, but it can only reach the table on a red Seven, and
      // both of those are buried under the Five too.
      {"stock parent that can never be laid out", Table({{H(7), D(7), C(6), H(4), H(5)}}), true},
      {"stock parent laid on an open Seven", Table({{H(7), C(6), H(4), H(5)}, {D(7)}}), false},
      {"King with empty columns", Table({{C(2), D(13)}, {S(12)}}), false},
      // The Ten of spades can move onto the Jack, but the Nine of hearts rides along and covers it
      // still: the Nine of diamonds has no Ten to go to, and the Aces under it never come out.
      {"a run moved on still covers its base",
       Table({{C(2), S(10), H(9)}, {C(10), D(1), H(1), D(9)}, {D(11)}}).Up(0, 2), true},
      {"the run's top goes home and uncovers it",
       Table({{C(2), S(10), H(9)}, {C(10), D(1), C(1), D(9)}, {D(11)}}, {0, 0, 8, 0}).Up(0, 2), false},
      {"nothing below the top cards", Table({{C(6)}, {S(6)}}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.table.Blocked(), c.blocked) << c.what;
}

// The Five of hearts can leave only onto the Six of spades in the stock: its other parent, the
// Four it needs at home and the Four of diamonds lie under it. The Five of diamonds, whose parents
// are the two black Sixes, can then never leave the stock.
TEST(KlondikeBlockageTest, AStockCardIsAtHandOnlyWhereATapOrAPlayCanShowIt) {
  const std::vector<uint8_t> buried = {C(6), D(4), H(4), C(4), S(4), H(5)};
  struct Case {
    const char* what;
    Table table;
    bool blocked;
  } cases[] = {
      {"every stock card at hand", Table({buried}), false},
      {"draw one, the Six after a recycle", Table({buried}).Stock(1, {S(6), D(5)}, -1, true), false},
      {"the Six first in the list: no tap lands on it", Table({buried}).Stock(3, {S(6), D(5)}, -1, true), true},
      {"the Six on a tap's place", Table({buried}).Stock(3, {D(5), D(3), S(6)}, 0, true), false},
      // One card drawn: this pass's taps land on places 3, 6 and on, the next pass's on 2, 5 and on.
      {"the Six on a tap's place after the recycle", Table({buried}).Stock(3, {D(5), D(2), S(6), D(3)}, 1, true), false},
      {"the Six between this pass's taps, no recycle", Table({buried}).Stock(3, {D(5), D(2), S(6), D(3)}, 1, false), true},
      // The Ace on the tap's place goes home; after the recycle the Six is a tap's place.
      {"a card before it leaves", Table({buried}).Stock(3, {H(3), D(3), C(1), S(6), D(5)}, 0, true), false},
      {"a card before it leaves, but no recycle", Table({buried}).Stock(3, {H(3), D(3), C(1), S(6), D(5)}, 0, false), true},
      {"the waste's top goes home and shows it", Table({buried}).Stock(3, {D(5), S(6), C(1)}, 3, false), false},
      {"the card after it never leaves", Table({buried}).Stock(3, {S(6), D(5), C(1)}, 3, false), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.table.Blocked(), c.blocked) << c.what;
}

// Two red Nines lie on face-down cards; their parents are the Ten of spades, free, and the Ten
// of clubs, under the Two of hearts below the Nine of diamonds. The first Nine to move takes the
// Ten of spades and can leave it only home; the second then needs the Ten of clubs, which the Two
// of hearts uncovers only by going home, after the Ace under the Nine of hearts. The plain
// fixpoint lets both Nines use the one Ten.
TEST(KlondikeBlockageTest, TwinsThatEachNeedTheOtherMovedFirstLoseTheTable) {
  const std::vector<uint8_t> diamonds = {D(1), C(3), C(10), H(2), D(9)}, hearts = {S(3), H(1), H(9)};
  struct Case {
    const char* what;
    Table table;
    bool blocked;
  } cases[] = {
      {"one Ten for both Nines", Table({diamonds, hearts, {S(10)}}), true},
      // Diamonds one to eight come home from the stock, and the Nine of diamonds after them.
      {"the first Nine can go home", Table({{C(3), C(10), H(2), D(9)}, hearts, {S(10)}}), false},
      {"the other Ten free too", Table({{D(1), C(3), C(5), H(2), D(9)}, hearts, {S(10)}, {C(10)}}), false},
      // Deal 2 after some play, a table its search kept coming back to: the Nines of hearts and
      // diamonds need the Ten of spades, the Ten of clubs lies under the Nine of diamonds.
      {"deal 2",
       Table({{C(13), D(12), C(11)}, {H(10)}, {S(5), D(3), H(9), C(8), H(7)},
              {S(13), H(12), S(11), D(10), S(9), H(8), S(7), H(6), C(5), H(4), C(3)}, {D(7), S(6), H(5), C(4), H(3)},
              {H(13), C(12), H(11), S(10)}, {D(8), H(2), C(10), C(1), C(7), D(9), S(8)}},
             {0, 2, 1, 3})
           .Up(0, 3).Up(2, 3).Up(3, 11).Up(4, 5).Up(5, 4).Up(6, 2),
       true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.table.Blocked(), c.blocked) << c.what;
}

// The rules table seen as the lost-table test sees the solver's, stock list and place included.
struct GameView {
  uint8_t col[7][32] = {};
  int len[7] = {}, down[7] = {}, found[4] = {};
  uint8_t where[64] = {}, pos[64] = {}, stock[24] = {};
  KlondikeTableView view{col, len, down, found, where, pos};

  explicit GameView(const KlondikeGame& g) {
    for (int s = 0; s < 4; ++s) {
      found[s] = g.foundation[size_t(s)];
      for (int r = 1; r <= found[s]; ++r) where[r | s << 4] = KlondikeTableView::kOnFoundation;
    }
    for (int c = 0; c < 7; ++c) {
      len[c] = int(g.columns[size_t(c)].size());
      down[c] = g.face_down[size_t(c)];
      for (int i = 0; i < len[c]; ++i) {
        uint8_t code = cardrules::CardCode(g.columns[size_t(c)][size_t(i)]);
        col[c][i] = code, where[code] = uint8_t(c), pos[code] = uint8_t(i);
      }
    }
    for (size_t i = 0; i < g.waste.size(); ++i) {
      stock[i] = cardrules::CardCode(g.waste[i]);
      where[stock[i]] = KlondikeTableView::kInStock;
    }
    view.stock = stock, view.stock_len = int(g.waste.size()), view.cur = g.current;
    view.draw = cardrules::klondike::DrawCount(g.draw_three);
    view.can_recycle = cardrules::klondike::CanRecycle(g.master ? cardstead::GAME_LEVEL::MASTER : cardstead::GAME_LEVEL::HARD,
                                                       g.recycles, g.recycle_limit);
  }
};

// Deal 2 as dealt: the red Nines lie on face-down cards, the Ten of clubs under the Nine of
// diamonds, the Ten of spades free once the Nine of spades moves. With the Nine of hearts held,
// the Seven of clubs lies under its twin the Seven of spades in the same column and can leave only
// after it, when the one red Eight it could take is held by that twin: so it is held too, the Ten
// of clubs never comes free and neither Nine can move second.
TEST(KlondikeBlockageTest, ATwinStuckUnderItsTwinIsHeldInTheOtherTwinsWorld) {
  for (bool three : {false, true}) {
    KlondikeGame g;
    g.draw_three = three;
    g.Deal(cardrules::NumberedDeal(2));
    EXPECT_TRUE(KlondikeTableBlocked(GameView(g).view)) << three;
  }
}

// Every table a winning line passes through, each stock tap included, is winnable, so the test
// must never call one lost. The lines come from the solver and, unbiased by its search, from the
// draw-three player's won games.
TEST(KlondikeBlockageTest, NoTableAlongAWinningLineIsCalledLost) {
  KlondikeSolver solver(18);
  struct Variant {
    bool draw_three;
    int recycle_limit, deals, min_lines;
    bool player;
  } variants[] = {{false, -1, 300, 200, false}, {true, -1, 300, 150, false}, {true, 2, 100, 15, false},
                  {false, 1, 100, 30, false},   {true, -1, 80, 10, true},     {true, 3, 80, 6, true}};
  for (const Variant& v : variants) {
    int lines = 0;
    for (int number = 1; number <= v.deals; ++number) {
      std::vector<Card> deal = cardrules::NumberedDeal(number);
      std::vector<KlondikeStep> line;
      if (v.player) {
        KlondikePlayOptions play;
        play.draw_three = true, play.strong = true;
        play.master = v.recycle_limit >= 0, play.recycle_limit = v.recycle_limit;
        bool won = false;
        for (uint32_t seed = 1; seed <= 2 && !won; ++seed) {
          line.clear();  // the player adds to the line it is given
          won = PlayKlondike(deal, play, seed * 97 + uint32_t(number), &line);
        }
        if (!won) continue;
      } else {
        KlondikeOptions o;
        o.draw_three = v.draw_three;
        o.recycle_limit = v.recycle_limit;
        o.limit.nodes = 20000;
        KlondikeOutcome out = solver.Solve(deal, o);
        if (out.result != SolveResult::Winnable) continue;
        line = out.line;
      }
      ++lines;
      KlondikeGame g;
      g.draw_three = v.draw_three, g.master = v.recycle_limit >= 0, g.recycle_limit = v.recycle_limit;
      g.Deal(deal);
      size_t step = 0;
      auto lost = [&] { return KlondikeTableBlocked(GameView(g).view); };
      for (const KlondikeStep& s : line) {
        ASSERT_FALSE(lost()) << number << " before step " << step;
        bool ok = false;
        switch (s.kind) {
          case KlondikeStep::ColumnToFoundation: ok = g.ColumnToFoundation(s.from); break;
          case KlondikeStep::RunToColumn: ok = g.RunToColumn(s.from, s.index, s.to); break;
          case KlondikeStep::FoundationToColumn: ok = g.FoundationToColumn(s.from, s.to); break;
          case KlondikeStep::StockToFoundation:
          case KlondikeStep::StockToColumn:
            for (int taps = 0; taps < 80 && !(g.WasteTop() && *g.WasteTop() == s.card); ++taps) {
              ASSERT_TRUE(g.Tap()) << number;
              ASSERT_FALSE(lost()) << number << " tapping before step " << step;
            }
            ok = s.kind == KlondikeStep::StockToFoundation ? g.WasteToFoundation() : g.WasteToColumn(s.to);
            break;
        }
        ASSERT_TRUE(ok) << number << " step " << step;
        ++step;
      }
      EXPECT_TRUE(g.Won()) << number;
      EXPECT_FALSE(lost()) << number;
    }
    EXPECT_GE(lines, v.min_lines) << v.draw_three << " " << v.recycle_limit << " " << v.player;
  }
}

// The search skips the lost-table test after a move that commits to nothing (a home move, a card
// brought back from home, a run moved from one parent to the other): on random games, each such
// move from a table the fixpoint passes leaves one it passes too.
TEST(KlondikeBlockageTest, AMoveThatCommitsToNothingLeavesATableThatPasses) {
  uint64_t rng = 7;
  auto next = [&] { return rng = rng * 6364136223846793005ull + 1442695040888963407ull, rng >> 33; };
  int checked = 0;
  for (bool three : {false, true})
    for (int number = 1; number <= 30; ++number) {
      KlondikeGame g;
      g.draw_three = three;
      g.Deal(cardrules::NumberedDeal(number));
      auto passes = [](const KlondikeGame& t) { return !KlondikeTableBlocked(GameView(t).view, false); };
      for (int step = 0; step < 150; ++step) {
        std::vector<KlondikeGame> children, uncommitted;
        auto add = [&](KlondikeGame child, bool ok, bool commits) {
          if (!ok) return;
          if (!commits) uncommitted.push_back(child);
          children.push_back(std::move(child));
        };
        KlondikeGame t = g;
        add(t, t.Tap(), true);
        t = g, add(t, t.WasteToFoundation(), true);
        for (int c = 0; c < 7; ++c) {
          t = g, add(t, t.WasteToColumn(c), true);
          t = g, add(t, t.ColumnToFoundation(c), false);
          for (int s = 0; s < 4; ++s) t = g, add(t, t.FoundationToColumn(s, c), false);
          const int size = int(g.columns[size_t(c)].size());
          for (int i = g.face_down[size_t(c)]; i < size; ++i)
            for (int to = 0; to < 7; ++to)
              if (to != c) t = g, add(t, t.RunToColumn(c, i, to), i == 0 || i == g.face_down[size_t(c)]);
        }
        if (children.empty()) break;
        if (passes(g))
          for (const KlondikeGame& child : uncommitted) {
            ASSERT_TRUE(passes(child)) << number << " draw three " << three << " step " << step;
            ++checked;
          }
        g = children[next() % children.size()];
      }
    }
  EXPECT_GT(checked, 1000);
}

// Not a check: prints each deal's verdict, to compare solvers on many deals. Run with
// KLONDIKE_VERDICTS="FROM TO STATES" and --gtest_also_run_disabled_tests.
TEST(KlondikeSolverTest, DISABLED_PrintVerdicts) {
  int from = 1, to = 1000;
  unsigned long long states = 100000;
  if (const char* e = std::getenv("KLONDIKE_VERDICTS")) std::sscanf(e, "%d %d %llu", &from, &to, &states);
  KlondikeSolver solver;
  for (int number = from; number <= to; ++number)
    for (bool three : {false, true}) {
      std::vector<Card> deal = cardrules::NumberedDeal(number);
      KlondikeOptions o;
      o.draw_three = three;
      o.limit.nodes = states;
      KlondikeOutcome out = solver.Solve(deal, o);
      if (out.result == SolveResult::Winnable && !VerifyKlondikeLine(deal, o, out.line)) out.result = SolveResult::Undecided;
      std::printf("%d %d %c %llu\n", number, three ? 3 : 1, "WLU"[int(out.result)], (unsigned long long)out.nodes);
    }
}

TEST(KlondikeSolverTest, WinsReplayOnTheRulesTableAndVerdictsRepeat) {
  KlondikeSolver solver(18);
  struct Case {
    bool draw_three;
    int recycle_limit;
    int min_won;
  } variants[] = {{false, -1, 8}, {true, -1, 8}, {true, 2, 2}};
  for (const Case& v : variants) {
    int won = 0, lost = 0;
    for (int number = 1; number <= 12; ++number) {
      std::vector<Card> deal = cardrules::NumberedDeal(number);
      KlondikeOptions o;
      o.draw_three = v.draw_three;
      o.recycle_limit = v.recycle_limit;
      o.limit.nodes = 50000;
      KlondikeOutcome out = solver.Solve(deal, o);
      if (out.result == SolveResult::Winnable) {
        ++won;
        EXPECT_TRUE(VerifyKlondikeLine(deal, o, out.line)) << number;
        // The same line without its first move does not replay.
        ASSERT_FALSE(out.line.empty()) << number;
        std::vector<KlondikeStep> cut(out.line.begin() + 1, out.line.end());
        EXPECT_FALSE(VerifyKlondikeLine(deal, o, cut)) << number;
      }
      if (out.result == SolveResult::Unwinnable) ++lost;
      KlondikeOutcome again = solver.Solve(deal, o);
      EXPECT_EQ(again.result, out.result) << number;
      EXPECT_EQ(again.line.size(), out.line.size()) << number;
    }
    EXPECT_GE(won, v.min_won) << v.draw_three << " " << v.recycle_limit;
    EXPECT_GE(lost, 1) << v.draw_three << " " << v.recycle_limit;
  }
  // No budget is an error, not a verdict.
  KlondikeOptions none;
  none.limit.nodes = 0;
  EXPECT_THROW(solver.Solve(cardrules::NumberedDeal(1), none), std::invalid_argument);
}

// Deals whose wins the quick dives miss: the line comes from the later searches and must replay.
TEST(KlondikeSolverTest, WinsFoundAfterTheDivesReplay) {
  KlondikeSolver solver(18);
  struct Case {
    bool draw_three;
    int number;
  } cases[] = {{false, 35}, {false, 59}, {true, 58}, {true, 98}};
  for (const Case& c : cases) {
    std::vector<Card> deal = cardrules::NumberedDeal(c.number);
    KlondikeOptions o;
    o.draw_three = c.draw_three;
    o.limit.nodes = 50000;
    KlondikeOutcome out = solver.Solve(deal, o);
    ASSERT_EQ(out.result, SolveResult::Winnable) << c.number;
    EXPECT_TRUE(VerifyKlondikeLine(deal, o, out.line)) << c.number;
  }
}

// A numbered deal solved at draw three within 100,000 states: it must be won, by a line that
// replays on the rules table.
KlondikeOutcome WonAtDrawThree(KlondikeSolver& solver, int number) {
  std::vector<Card> deal = cardrules::NumberedDeal(number);
  KlondikeOptions o;
  o.draw_three = true;
  o.limit.nodes = 100000;
  KlondikeOutcome out = solver.Solve(deal, o);
  EXPECT_EQ(out.result, SolveResult::Winnable) << number;
  EXPECT_TRUE(out.result != SolveResult::Winnable || VerifyKlondikeLine(deal, o, out.line)) << number;
  return out;
}

// The finders' use of the lost-table test. Dives that skip condemned tables win these deals in a
// few thousand states, where plain dives take tens of thousands; a best-first search whose
// heap runs dry has searched the whole tree, so its lost verdict, reached before any dive, is the
// one the complete search gives when the best-first share is too small to finish.
TEST(KlondikeSolverTest, FindersCutLostTablesAndADryBestFirstSearchProvesLoss) {
  KlondikeSolver solver(18);
  for (int number : {25, 308})
    EXPECT_LT(WonAtDrawThree(solver, number).nodes, 4000u) << number << ": not won by the dives that cut lost tables";
  struct Case {
    bool draw_three;
    int number;
  } lost[] = {{true, 36}, {true, 160}, {true, 167}, {false, 124}, {false, 160}, {false, 300}};
  for (const Case& c : lost) {
    std::vector<Card> deal = cardrules::NumberedDeal(c.number);
    KlondikeOptions o;
    o.draw_three = c.draw_three;
    o.limit.nodes = 200000;  // a best-first share of 2,000 states
    KlondikeOutcome dry = solver.Solve(deal, o);
    EXPECT_EQ(dry.result, SolveResult::Unwinnable) << c.number;
    EXPECT_LE(dry.nodes, 2000u) << c.number << ": not settled by the best-first search";
    o.limit.nodes = 20000;  // 200: the complete search decides
    KlondikeOutcome complete = solver.Solve(deal, o);
    EXPECT_EQ(complete.result, SolveResult::Unwinnable) << c.number;
    EXPECT_GT(complete.nodes, 2200u) << c.number << ": settled before the complete search";
  }
}

// Deals won only by the last, complete search at draw three, where a state also stands for the
// stock places tapping reaches from it: the line must still replay.
TEST(KlondikeSolverTest, DrawThreeWinsOfTheCompleteSearchReplay) {
  KlondikeSolver solver(18);
  // The best-first search and the dives spend 11 % of the budget before the complete search.
  for (int number : {21, 41})
    EXPECT_GT(WonAtDrawThree(solver, number).nodes, 11000u) << number << ": won before the complete search";
}

// The complete search drops the move that undoes the one before (it leads back to a table being
// expanded): on deals its search decides, the verdict and any line are the same without the drop,
// in fewer states.
TEST(KlondikeSolverTest, DroppingReversalsChangesNoVerdictOfTheCompleteSearch) {
  KlondikeSolver solver(18);
  struct Case {
    bool draw_three;
    int number;
    SolveResult result;
  } cases[] = {{false, 167, SolveResult::Unwinnable}, {false, 683, SolveResult::Unwinnable},
               {false, 929, SolveResult::Unwinnable}, {true, 167, SolveResult::Unwinnable},
               {true, 21, SolveResult::Winnable},     {true, 41, SolveResult::Winnable}};
  uint64_t saved = 0;
  for (const Case& c : cases) {
    std::vector<Card> deal = cardrules::NumberedDeal(c.number);
    KlondikeOptions o;
    o.draw_three = c.draw_three;
    o.limit.nodes = 200000;  // room for the states the drop saves
    KlondikeOutcome dropped = solver.Solve(deal, o);
    o.drop_reversals = false;
    KlondikeOutcome kept = solver.Solve(deal, o);
    EXPECT_EQ(dropped.result, c.result) << c.number;
    EXPECT_EQ(kept.result, c.result) << c.number;
    EXPECT_EQ(dropped.line.size(), kept.line.size()) << c.number;
    EXPECT_LE(dropped.nodes, kept.nodes) << c.number;
    saved += kept.nodes - dropped.nodes;
  }
  EXPECT_GT(saved, 1000u);
}

// The complete search does not try again, after a move, a commuting move tried before it whose
// child tried this one: that table is in the seen table already. On deals its search decides, the
// same new states are entered in the same order, so the verdict and the line are the very same, in
// fewer states counted.
TEST(KlondikeSolverTest, SleepingCommutingMovesChangesNothingButTheCount) {
  KlondikeSolver solver(18);
  struct Case {
    bool draw_three;
    int number;
    SolveResult result;
  } cases[] = {{false, 24, SolveResult::Unwinnable}, {true, 5, SolveResult::Unwinnable},
               {true, 104, SolveResult::Unwinnable}, {true, 134, SolveResult::Unwinnable},
               {true, 105, SolveResult::Winnable},   {true, 191, SolveResult::Winnable}};
  auto same_line = [](const std::vector<KlondikeStep>& a, const std::vector<KlondikeStep>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const KlondikeStep& x, const KlondikeStep& y) {
             return x.kind == y.kind && x.from == y.from && x.index == y.index && x.to == y.to && x.card == y.card;
           });
  };
  uint64_t saved = 0, total = 0;
  for (const Case& c : cases) {
    std::vector<Card> deal = cardrules::NumberedDeal(c.number);
    KlondikeOptions o;
    o.draw_three = c.draw_three;
    o.limit.nodes = 200000;
    KlondikeOutcome slept = solver.Solve(deal, o);
    o.sleep_commuting = false;
    KlondikeOutcome tried = solver.Solve(deal, o);
    EXPECT_EQ(slept.result, c.result) << c.number;
    EXPECT_EQ(tried.result, c.result) << c.number;
    EXPECT_TRUE(same_line(slept.line, tried.line)) << c.number;
    EXPECT_EQ(slept.stored, tried.stored) << c.number << ": a sleeping move reached a new state";
    EXPECT_LE(slept.nodes, tried.nodes) << c.number;
    saved += tried.nodes - slept.nodes;
    total += tried.nodes;
  }
  EXPECT_GT(saved * 100, total) << saved << " of " << total;  // at least 1 %
}

// Deals whose draw-three trees outgrow the budget but whose draw-one tree is small and lost: the
// draw-one verdict carries over to draw three, with or without a recycle limit, and the draw-three
// player never wins them.
TEST(KlondikeSolverTest, ADealLostAtDrawOneIsLostAtEveryStricterVariant) {
  KlondikeSolver solver(18);
  for (int number : {463, 795}) {
    std::vector<Card> deal = cardrules::NumberedDeal(number);
    struct Variant {
      bool draw_three;
      int recycle_limit;
    } variants[] = {{false, -1}, {true, -1}, {true, 2}, {false, 1}};
    for (const Variant& v : variants) {
      KlondikeOptions o;
      o.draw_three = v.draw_three;
      o.recycle_limit = v.recycle_limit;
      o.limit.nodes = 100000;
      EXPECT_EQ(solver.Solve(deal, o).result, SolveResult::Unwinnable) << number << " " << v.draw_three << " " << v.recycle_limit;
    }
    KlondikePlayOptions play;
    play.draw_three = true;
    play.strong = true;
    EXPECT_EQ(KlondikeWinRate(deal, play, uint32_t(number), 100), 0) << number;
  }
}

// A lost verdict is a proof, so nothing may contradict it: no game of the simulated player wins
// the deal, and a deal lost at draw one (every stock card at hand) is never won at draw three.
TEST(KlondikeSolverTest, LostVerdictsHoldAgainstPlayedGamesAndTheOtherDraw) {
  KlondikeSolver solver(18);
  int lost = 0;
  for (int number = 1; number <= 40; ++number) {
    std::vector<Card> deal = cardrules::NumberedDeal(number);
    SolveResult result[2];
    for (bool three : {false, true}) {
      KlondikeOptions o;
      o.draw_three = three;
      o.limit.nodes = 20000;
      result[three] = solver.Solve(deal, o).result;
      if (result[three] != SolveResult::Unwinnable) continue;
      ++lost;
      KlondikePlayOptions play;
      play.draw_three = three;
      play.strong = three;
      EXPECT_EQ(KlondikeWinRate(deal, play, uint32_t(number), 100), 0) << number << " " << three;
    }
    if (result[0] == SolveResult::Unwinnable) {
      EXPECT_NE(result[1], SolveResult::Winnable) << number;
    }
  }
  EXPECT_GE(lost, 3);
}

// The draw-three player of the win-rate model wins far more games than the plain one, on more
// deals.
TEST(KlondikePlayerTest, DrawThreePlayerWinsMoreDealsThanThePlainOne) {
  int plain_sum = 0, strong_sum = 0, plain_deals = 0, strong_deals = 0;
  for (int number = 1; number <= 120; ++number) {
    std::vector<Card> deal = cardrules::NumberedDeal(number);
    KlondikePlayOptions plain;
    plain.draw_three = true;
    KlondikePlayOptions strong = plain;
    strong.strong = true;
    int a = KlondikeWinRate(deal, plain, uint32_t(number), 20), b = KlondikeWinRate(deal, strong, uint32_t(number), 20);
    plain_sum += a, strong_sum += b, plain_deals += a > 0, strong_deals += b > 0;
  }
  EXPECT_GT(strong_sum, plain_sum * 2);
  EXPECT_GE(strong_deals, plain_deals + 5);
}

}  // namespace
}  // namespace dealgen

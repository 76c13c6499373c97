#include "spider_solver.h"

#include <algorithm>
#include <array>

#include "cardgame/rules/deal.h"
#include "engine/core/random.h"
#include "big_stack.h"
#include "transposition.h"

namespace dealgen {
namespace sp = cardrules::spider;
using cardrules::Card;
using cardrules::Shape;

namespace {

// Suits never change who can win: a two-suit deal is laid with the lower suit of the sort order
// first, so CLOVER and HEART stand for every choice of the two suits.
constexpr Shape kMain = Shape::CLOVER, kSecond = Shape::HEART;

struct Table {
  std::array<std::vector<Card>, 8> col;
  std::array<int, 8> down{};
  std::array<std::vector<Card>, 5> stock;
  int next_pile = 0;  // first stock pile still holding cards
  int runs_done = 0;

  int InColumns() const {
    int n = 0;
    for (const auto& c : col) n += int(c.size());
    return n;
  }
  bool AnyEmpty() const {
    for (const auto& c : col)
      if (c.empty()) return true;
    return false;
  }
  bool StockLeft() const { return next_pile < 5 && !stock[size_t(next_pile)].empty(); }
  // Length of the same-suit run at the top of column c.
  int TopRun(int c) const {
    const auto& v = col[size_t(c)];
    if (v.empty()) return 0;
    int n = 1;
    for (int i = int(v.size()) - 1; i > down[size_t(c)]; --i, ++n)
      if (!sp::CheckValidCard(v[size_t(i)], v[size_t(i - 1)], i - 1 >= down[size_t(c)])) break;
    return n;
  }
  void Uncover(int c) {
    int size = int(col[size_t(c)].size());
    if (down[size_t(c)] >= size) down[size_t(c)] = std::max(0, size - 1);
  }
  // A completed run at the top of a column leaves for a foundation.
  void TakeRun(int c) {
    if (TopRun(c) >= sp::kRunCards && col[size_t(c)][col[size_t(c)].size() - 13].number == cardrules::kKing) {
      col[size_t(c)].resize(col[size_t(c)].size() - 13);
      Uncover(c);
      ++runs_done;
    }
  }
  bool Deal() {
    if (!StockLeft() || !sp::CanDealStock(InColumns(), AnyEmpty())) return false;
    auto& pile = stock[size_t(next_pile)];
    for (int k = 7; k >= 0; --k) {
      col[size_t(7 - k)].push_back(pile[size_t(k)]);
      TakeRun(7 - k);
    }
    pile.clear();
    ++next_pile;
    return true;
  }
  void MoveRun(int a, int n, int b) {
    auto& v = col[size_t(a)];
    auto& w = col[size_t(b)];
    w.insert(w.end(), v.end() - n, v.end());
    v.resize(v.size() - size_t(n));
    Uncover(a);
    TakeRun(b);
  }
  bool Won() const {
    if (StockLeft()) return false;
    for (int c = 0; c < 8; ++c)
      if (down[size_t(c)] > 0 || TopRun(c) != int(col[size_t(c)].size())) return false;
    return true;
  }
  uint64_t Hash() const {
    uint64_t h = Mix64(uint64_t(next_pile));
    for (int c = 0; c < 8; ++c) {
      uint64_t x = uint64_t(down[size_t(c)]) << 56;
      for (const Card& k : col[size_t(c)]) x = Mix64(x ^ cardrules::CardCode(k));
      h += Mix64(x);
    }
    return h;
  }
  // Cards that are face down or not lying in sequence on the card below.
  int Disorder() const {
    int d = 0;
    for (int c = 0; c < 8; ++c) d += int(col[size_t(c)].size()) - TopRun(c) + down[size_t(c)];
    return d;
  }
};

Table FromLayout(const sp::Layout& layout) {
  Table t;
  for (int c = 0; c < 8; ++c) {
    t.col[size_t(c)] = layout.columns[size_t(c)];
    t.down[size_t(c)] = std::max(0, int(t.col[size_t(c)].size()) - 1);
  }
  for (int p = 0; p < 5; ++p) t.stock[size_t(p)] = layout.stock[size_t(p)];
  while (t.next_pile < 5 && t.stock[size_t(t.next_pile)].empty()) ++t.next_pile;
  if (layout.easy) {
    t.down[0] = 0;  // the arranged run is dealt face up and leaves at once
    t.TakeRun(0);
  }
  return t;
}

struct Move {
  int from, count, to;  // from -1: a stock deal
};

void Generate(const Table& t, std::vector<Move>& out) {
  out.clear();
  int first_empty = -1;
  for (int c = 0; c < 8; ++c)
    if (t.col[size_t(c)].empty()) { first_empty = c; break; }
  for (int a = 0; a < 8; ++a) {
    const auto& v = t.col[size_t(a)];
    if (v.empty()) continue;
    int run = t.TopRun(a);
    for (int n = 1; n <= run; ++n) {
      Card base = v[v.size() - size_t(n)];
      bool whole = n == int(v.size());
      for (int b = 0; b < 8; ++b) {
        if (b == a) continue;
        const auto& w = t.col[size_t(b)];
        if (w.empty()) {
          if (b == first_empty && !whole) out.push_back({a, n, b});
        } else if (sp::CanDropOnCard(base, w.back())) {
          out.push_back({a, n, b});
        }
      }
    }
  }
  if (t.StockLeft()) out.push_back({-1, 0, 0});
}

void Apply(Table& t, const Move& m) {
  if (m.from < 0) t.Deal();
  else t.MoveRun(m.from, m.count, m.to);
}

struct Searcher {
  TranspositionSet seen{21};
  uint64_t nodes = 0, budget = 0;
  bool aborted = false;
  int depth_won = 0;

  bool Search(Table& t, int depth) {
    if (t.Won()) {
      depth_won = depth;
      return true;
    }
    if (++nodes > budget || seen.Full()) {
      aborted = true;
      return false;
    }
    if (!seen.Insert(t.Hash())) return false;
    std::vector<Move> moves;
    Generate(t, moves);
    std::vector<std::pair<int, Table>> children;
    for (const Move& m : moves) {
      Table child = t;
      if (m.from < 0 && !sp::CanDealStock(t.InColumns(), t.AnyEmpty())) continue;
      Apply(child, m);
      int empty = 0;
      for (const auto& c : child.col) empty += c.empty();
      int score = -10 * child.Disorder() + 100 * child.runs_done + 8 * empty - (m.from < 0 ? 30 : 0);
      children.push_back({score, std::move(child)});
    }
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [score, child] : children) {
      if (Search(child, depth + 1)) return true;
      if (aborted) return false;
    }
    return false;
  }
};

// How the player values a table.
int PlayerScore(const Table& t) {
  int empty = 0, hidden = 0;
  for (const auto& c : t.col) empty += c.empty();
  for (int d : t.down) hidden += d;
  // Turning a face-down card is worth more than keeping a run in one suit.
  return -10 * t.Disorder() - 12 * hidden + 100 * t.runs_done + 5 * empty;
}

// The simulated player: turns face-down cards first, builds same-suit runs, empties columns,
// deals the stock when it has nothing better, never repeats a position; random tie-breaks.
bool PlayOnce(const sp::Layout& layout, uint32_t seed) {
  engine::RandomSource rng(seed);
  Table t = FromLayout(layout);
  TranspositionSet seen(14);
  std::vector<Move> moves;
  for (int step = 0; step < 1000; ++step) {
    if (t.Won()) return true;
    seen.Insert(t.Hash());
    Generate(t, moves);
    int best = -1000000;
    std::vector<Table> choices;
    for (const Move& m : moves) {
      if (m.from < 0 && !sp::CanDealStock(t.InColumns(), t.AnyEmpty())) continue;
      Table child = t;
      Apply(child, m);
      if (seen.Contains(child.Hash())) continue;
      int score = PlayerScore(child) - (m.from < 0 ? 15 : 0);
      score += int(rng.Below(6));
      if (score > best) best = score, choices.clear();
      if (score == best) choices.push_back(std::move(child));
    }
    if (choices.empty()) return false;
    t = choices[rng.Below(uint32_t(choices.size()))];
  }
  return t.Won();
}

}  // namespace

SpiderOutcome SolveSpider(const sp::Layout& layout, const SpiderOptions& options) {
  Table t = FromLayout(layout);
  Searcher s;
  s.budget = options.limit.nodes;
  SpiderOutcome out;
  bool won = false;
  RunWithBigStack([&] { won = s.Search(t, 0); });
  out.nodes = s.nodes;
  out.steps = s.depth_won;
  out.result = won ? SolveResult::Winnable : s.aborted ? SolveResult::Undecided : SolveResult::Unwinnable;
  return out;
}

int SpiderWinRate(const sp::Layout& layout, uint32_t seed, int plays) {
  int wins = 0;
  for (int i = 0; i < plays; ++i) wins += PlayOnce(layout, seed * 7919u + uint32_t(i) * 104729u + 1u);
  return plays > 0 ? (wins * 100 + plays / 2) / plays : 0;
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

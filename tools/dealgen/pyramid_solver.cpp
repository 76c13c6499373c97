#include "pyramid_solver.h"

#include <algorithm>
#include <array>

#include "cardgame/rules/pyramid_rules.h"
#include "engine/core/random.h"
#include "big_stack.h"
#include "transposition.h"

namespace dealgen {
namespace py = cardrules::pyramid;
using cardrules::Card;

namespace {

// The whole table of one Pyramid deal; small enough to copy per search step.
struct Table {
  std::array<Card, 28> slot;
  uint32_t present = (1u << 28) - 1;
  // HARD and MASTER: the stock-and-waste list in draw order; `drawn` of them are on the waste.
  // EASY: `list` is the stock bottom to top and the open piles hold the drawn cards.
  std::vector<Card> list;
  int drawn = 0;
  std::array<std::vector<Card>, 3> open;
  Card free_cell;
  int recycles = 0;

  static int Row(int p) { int r = 1; while (py::SlotIndex(r + 1, 0) <= p) ++r; return r; }
  bool Playable(int p) const {
    if (!(present >> p & 1)) return false;
    int r = Row(p), k = p - py::SlotIndex(r, 0);
    if (r == py::kRows) return true;
    int left = py::SlotIndex(r + 1, k), right = left + 1;
    return py::IsUnlockSlot(r, present >> left & 1, present >> right & 1);
  }
};

// A playable card and where it lies: 0..27 a slot, 100 the waste top, 101..103 an open pile, 200
// the free cell.
struct Source {
  int where;
  Card card;
};

struct Game {
  PyramidOptions opt;
  Table t;

  void Deal(const std::vector<Card>& deal) {
    py::Layout layout = py::LayOut(deal);
    t.slot = layout.slots;
    if (opt.easy) {
      t.list = layout.stock;  // bottom to top
    } else {
      t.list.assign(layout.stock.rbegin(), layout.stock.rend());  // top first: draw order
    }
  }

  std::vector<Source> PlayableCards() const {
    std::vector<Source> out;
    for (int p = 0; p < 28; ++p)
      if (t.Playable(p)) out.push_back({p, t.slot[size_t(p)]});
    if (opt.easy) {
      for (int j = 0; j < 3; ++j)
        if (!t.open[size_t(j)].empty()) out.push_back({101 + j, t.open[size_t(j)].back()});
    } else if (t.drawn > 0) {
      out.push_back({100, t.list[size_t(t.drawn - 1)]});
    }
    if (t.free_cell.number) out.push_back({200, t.free_cell});
    return out;
  }

  void Remove(int where) {
    if (where < 28) t.present &= ~(1u << where);
    else if (where == 100) t.list.erase(t.list.begin() + (t.drawn - 1)), --t.drawn;
    else if (where < 200) t.open[size_t(where - 101)].pop_back();
    else t.free_cell = {};
  }

  // The stock tap: draw, or recycle / gather; false when nothing happens.
  bool Tap() {
    if (opt.easy) {
      if (!t.list.empty()) {
        for (int j = 0; j < 3 && !t.list.empty(); ++j) t.open[size_t(j)].push_back(t.list.back()), t.list.pop_back();
        return true;
      }
      bool any = false;
      for (int j = 2; j >= 0; --j)
        while (!t.open[size_t(j)].empty()) any = true, t.list.push_back(t.open[size_t(j)].back()), t.open[size_t(j)].pop_back();
      if (any) ++t.recycles;
      return any;
    }
    int n = int(t.list.size());
    if (t.drawn < n) {
      t.drawn = std::min(n, t.drawn + 3);
      return true;
    }
    // A limit of 0 or more is the MASTER deal's.
    auto level = opt.recycle_limit >= 0 ? cardstead::GAME_LEVEL::MASTER : cardstead::GAME_LEVEL::HARD;
    if (n == 0 || !py::CanRecycle(level, t.recycles, opt.recycle_limit)) return false;
    t.drawn = 0;
    ++t.recycles;
    return true;
  }

  // Drag the top drawn card into the empty free cell.
  bool ToFreeCell(int where) {
    if (t.free_cell.number || where < 100 || where >= 200) return false;
    t.free_cell = where == 100 ? t.list[size_t(t.drawn - 1)] : t.open[size_t(where - 101)].back();
    Remove(where);
    return true;
  }

  bool Won() const { return py::IsTableWin(t.present & 1); }

  // Kings always leave at once: removing one never costs anything.
  void RemoveKings(std::vector<PyramidStep>* line = nullptr) {
    for (bool again = true; again;) {
      again = false;
      for (const Source& s : PlayableCards())
        if (py::IsClearKing(s.card)) {
          if (line) line->push_back({PyramidStep::King, s.card, {}});
          Remove(s.where);
          again = true;
          break;
        }
    }
  }

  uint64_t Hash() const {
    uint64_t h = Mix64(t.present);
    for (const Card& c : t.list) h = Mix64(h ^ cardrules::CardCode(c));
    h = Mix64(h ^ uint64_t(t.drawn) << 8 ^ cardrules::CardCode(t.free_cell));
    for (const auto& pile : t.open) {
      h = Mix64(h ^ 0x77);
      for (const Card& c : pile) h = Mix64(h ^ cardrules::CardCode(c));
    }
    if (opt.recycle_limit >= 0) h = Mix64(h ^ uint64_t(t.recycles) << 20);
    return h;
  }
};

struct Searcher {
  TranspositionSet seen{20};
  uint64_t nodes = 0, budget = 0;
  bool aborted = false;
  int best_depth = 0;
  std::vector<PyramidStep> path;  // the moves from the start to the table searched now

  bool Search(Game& g, int depth) {
    if (g.Won()) {
      best_depth = depth;
      return true;
    }
    if (++nodes > budget || seen.Full()) {
      aborted = true;
      return false;
    }
    if (!seen.Insert(g.Hash())) return false;
    std::vector<Source> cards = g.PlayableCards();
    Table saved = g.t;
    // Pairs first, pyramid cards before stock cards (they unlock more).
    std::vector<std::pair<int, int>> pairs;
    for (size_t i = 0; i < cards.size(); ++i)
      for (size_t j = i + 1; j < cards.size(); ++j)
        if (py::IsClearPair(cards[i].card, cards[j].card)) pairs.push_back({int(i), int(j)});
    std::stable_sort(pairs.begin(), pairs.end(), [&](auto a, auto b) {
      auto score = [&](auto p) { return (cards[size_t(p.first)].where < 28) + (cards[size_t(p.second)].where < 28); };
      return score(a) > score(b);
    });
    const size_t path_size = path.size();
    for (auto [i, j] : pairs) {
      int wi = cards[size_t(i)].where, wj = cards[size_t(j)].where;
      // The two cards lie in different places, so the order of removal does not matter.
      path.push_back({PyramidStep::Pair, cards[size_t(i)].card, cards[size_t(j)].card});
      g.Remove(wi);
      g.Remove(wj);
      g.RemoveKings(&path);
      if (Search(g, depth + 1)) return true;
      g.t = saved;
      path.resize(path_size);
      if (aborted) return false;
    }
    for (const Source& s : cards) {
      if (!g.ToFreeCell(s.where)) continue;
      path.push_back({PyramidStep::ToFreeCell, s.card, {}});
      g.RemoveKings(&path);
      if (Search(g, depth + 1)) return true;
      g.t = saved;
      path.resize(path_size);
      if (aborted) return false;
    }
    if (g.Tap()) {
      path.push_back({PyramidStep::Draw, {}, {}});
      g.RemoveKings(&path);
      if (Search(g, depth + 1)) return true;
      g.t = saved;
      path.resize(path_size);
    }
    return false;
  }
};

}  // namespace

PyramidOutcome SolvePyramid(const std::vector<Card>& deal, const PyramidOptions& options) {
  Game g;
  g.opt = options;
  g.Deal(deal);
  Searcher s;
  g.RemoveKings(&s.path);
  s.budget = options.limit.nodes;
  PyramidOutcome out;
  bool won = false;
  RunWithBigStack([&] { won = s.Search(g, 0); });
  out.nodes = s.nodes;
  out.steps = s.best_depth;
  if (won) out.line = std::move(s.path);
  out.result = won ? SolveResult::Winnable : s.aborted ? SolveResult::Undecided : SolveResult::Unwinnable;
  return out;
}

namespace {

// The simulated player: removes Kings, then a random pair (pyramid pairs before others), parks a
// drawn card in the free cell when its partner is still locked in the pyramid, else draws; gives
// up after a whole pass of the stock without a removal.
bool PlayPyramidOnce(const std::vector<Card>& deal, const PyramidOptions& options, uint32_t seed) {
  engine::RandomSource rng(seed);
  Game g;
  g.opt = options;
  g.Deal(deal);
  int idle = 0;
  for (int step = 0; step < 2000; ++step) {
    g.RemoveKings();
    if (g.Won()) return true;
    std::vector<Source> cards = g.PlayableCards();
    std::vector<std::pair<int, int>> pairs;
    int best = -1;
    for (size_t i = 0; i < cards.size(); ++i)
      for (size_t j = i + 1; j < cards.size(); ++j) {
        if (!py::IsClearPair(cards[i].card, cards[j].card)) continue;
        int score = (cards[i].where < 28) + (cards[j].where < 28);
        if (score > best) best = score, pairs.clear();
        if (score == best) pairs.push_back({int(i), int(j)});
      }
    if (!pairs.empty()) {
      auto [i, j] = pairs[rng.Below(uint32_t(pairs.size()))];
      int wi = cards[size_t(i)].where, wj = cards[size_t(j)].where;
      g.Remove(wi);
      g.Remove(wj);
      idle = 0;
      continue;
    }
    bool parked = false;
    if (!g.t.free_cell.number)
      for (const Source& s : cards) {
        if (s.where < 100 || s.where >= 200) continue;
        bool partner_locked = false;
        for (int p = 0; p < 28; ++p)
          if ((g.t.present >> p & 1) && !g.t.Playable(p) && py::IsClearPair(g.t.slot[size_t(p)], s.card)) partner_locked = true;
        if (partner_locked && rng.Below(2) == 0) {
          g.ToFreeCell(s.where);
          parked = true;
          break;
        }
      }
    if (parked) continue;
    if (idle > 20 || !g.Tap()) return g.Won();
    ++idle;
  }
  return g.Won();
}

}  // namespace

int PyramidWinRate(const std::vector<Card>& deal, const PyramidOptions& options, uint32_t seed, int plays) {
  int wins = 0;
  for (int i = 0; i < plays; ++i) wins += PlayPyramidOnce(deal, options, seed * 7919u + uint32_t(i) * 104729u + 1u);
  return plays > 0 ? (wins * 100 + plays / 2) / plays : 0;
}

}  // namespace dealgen

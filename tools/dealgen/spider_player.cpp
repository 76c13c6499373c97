#include "spider_player.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/random.h"
#include "spider_table.h"
#include "transposition.h"

namespace dealgen {
namespace {

using cardrules::Card;

// A card the player has not seen yet: it lies in sequence on nothing and nothing on it.
constexpr Card kUnseen{cardstead::CGCARD_SHAPE::CLOVER, -1};

// The table after the next stock deal as the player pictures it before dealing: one unseen
// card on every column.
SpiderTable BlindDeal(const SpiderTable& t) {
  SpiderTable b = t;
  for (auto& c : b.col) c.push_back(kUnseen);
  b.stock[size_t(b.next_pile)].clear();
  ++b.next_pile;
  return b;
}

// ---- One suit: the best next table by a fixed score ----

// How the player values a table.
int PlayerScore(const SpiderTable& t) {
  // Turning a face-down card is worth more than keeping a run in one suit.
  return -10 * t.Disorder() - 12 * t.Hidden() + 100 * t.runs_done + 5 * t.EmptyColumns();
}

// Turns face-down cards first, builds same-suit runs, empties columns, deals the stock when it
// has nothing better, never repeats a position; random tie-breaks.
bool PlayOneSuit(const cardrules::spider::Layout& layout, uint32_t seed) {
  engine::RandomSource rng(seed);
  SpiderTable t = SpiderTableFromLayout(layout);
  TranspositionSet seen(14);
  std::vector<SpiderMove> moves;
  for (int step = 0; step < 1000; ++step) {
    if (t.Won()) return true;
    seen.Insert(t.Hash());
    SpiderMoves(t, moves);
    int best = -1000000;
    std::vector<SpiderTable> choices;
    for (const SpiderMove& m : moves) {
      if (m.deal() && !t.CanDeal()) continue;
      SpiderTable child = t;
      child.Apply(m);
      if (!m.deal() && seen.Contains(child.Hash())) continue;
      // The dealt cards are valued before they are seen.
      int score = m.deal() ? PlayerScore(BlindDeal(t)) - 15 : PlayerScore(child);
      score += int(rng.Below(6));
      if (score > best) best = score, choices.clear();
      if (score == best) choices.push_back(std::move(child));
    }
    if (choices.empty()) return false;
    t = choices[rng.Below(uint32_t(choices.size()))];
  }
  return t.Won();
}

// ---- Two suits: short plans among the face-up cards ----

// Weights of the two-suit valuation: a face-down card, a completed run, an empty column, a card
// lying on its own suit one higher, on another suit one higher, and on any other card.
struct Weights {
  int hidden = 40, run = 300, empty = 30, suited = 15, ranked = 4, broken = -6;
};
constexpr Weights kWeights;

// The table as the player can see it: face-down cards are only counted.
int Value(const SpiderTable& t) {
  int v = -kWeights.hidden * t.Hidden() + kWeights.run * t.runs_done + kWeights.empty * t.EmptyColumns();
  for (int c = 0; c < 8; ++c) {
    const auto& col = t.col[size_t(c)];
    for (size_t i = size_t(t.down[size_t(c)]) + 1; i < col.size(); ++i) {
      Card card = col[i], below = col[i - 1];
      if (card.number < 1 || below.number != card.number + 1) v += kWeights.broken;
      else v += card.shape == below.shape ? kWeights.suited : kWeights.ranked;
    }
  }
  return v;
}

// A run move played and taken back in place while planning.
struct Played {
  SpiderMove move;
  int down_from, down_to;
  bool completed;
  cardstead::CGCARD_SHAPE suit;
};

Played Play(SpiderTable& t, const SpiderMove& m) {
  const auto& from = t.col[size_t(m.from)];
  Played p{m, t.down[size_t(m.from)], t.down[size_t(m.to)], false, from[from.size() - size_t(m.count)].shape};
  int runs = t.runs_done;
  t.MoveRun(m.from, m.count, m.to);
  p.completed = t.runs_done != runs;
  return p;
}

void TakeBack(SpiderTable& t, const Played& p) {
  auto& to = t.col[size_t(p.move.to)];
  auto& from = t.col[size_t(p.move.from)];
  if (p.completed) {
    for (int n = cardrules::kKing; n >= cardrules::kAce; --n) to.push_back({p.suit, n});
    --t.runs_done;
  }
  from.insert(from.end(), to.end() - p.move.count, to.end());
  to.resize(to.size() - size_t(p.move.count));
  t.down[size_t(p.move.to)] = p.down_to;
  t.down[size_t(p.move.from)] = p.down_from;
}

// Table size for a planner's positions: at least half the slots stay free.
int BitsFor(int positions) {
  int bits = 12;
  while ((uint64_t(1) << bits) / 2 <= uint64_t(positions) + 1) ++bits;
  return bits;
}

// Searches move sequences among the face-up cards. A move that turns a card ends a plan: the
// player does not know the card yet (the valuation never reads a column's lowest face-up card,
// which is where a turned card lies).
struct Planner {
  const TranspositionSet& played;  // positions of the game so far
  engine::RandomSource& rng;
  TwoSuitReach reach;
  TranspositionSet local{BitsFor(reach.positions)};
  std::vector<std::vector<SpiderMove>> moves = std::vector<std::vector<SpiderMove>>(size_t(reach.depth));
  std::vector<SpiderMove> path, best_path;
  int best = 0, best_value = 0, nodes = 0;

  void Plan(SpiderTable& t) {
    local.Clear();
    local.Insert(t.Hash());
    path.clear(), best_path.clear();
    best = -1000000, nodes = 0;
    Search(t, 0);
  }

  void Search(SpiderTable& t, int depth) {
    if (depth == reach.depth) return;
    auto& list = moves[size_t(depth)];
    SpiderMoves(t, list);
    for (size_t i = 0; i < list.size() && nodes < reach.positions; ++i) {
      SpiderMove m = list[i];
      if (m.deal()) continue;
      Played p = Play(t, m);
      uint64_t h = t.Hash();
      if (local.Insert(h)) {
        ++nodes;
        path.push_back(m);
        bool turned = t.down[size_t(m.from)] < p.down_from || t.down[size_t(m.to)] < p.down_to;
        if (!played.Contains(h)) {
          int value = Value(t);
          int noisy = value * 4 + int(rng.Below(8));
          if (noisy > best) best = noisy, best_value = value, best_path = path;
        }
        if (!turned) Search(t, depth + 1);
        path.pop_back();
      }
      TakeBack(t, p);
    }
  }
};

// Plans a few moves ahead among the cards it sees, ending a plan where a card turns; takes the
// best plan when it gains, else deals, else plays on while positions are new.
bool PlayTwoSuits(const cardrules::spider::Layout& layout, uint32_t seed, const TwoSuitReach& reach) {
  engine::RandomSource rng(seed);
  SpiderTable t = SpiderTableFromLayout(layout);
  TranspositionSet played(14);
  Planner plan{played, rng, reach};
  for (int step = 0; step < 1000; ++step) {
    if (t.Won()) return true;
    played.Insert(t.Hash());
    uint64_t before = t.Hash();
    plan.Plan(t);
    if (t.Hash() != before) {  // planning plays moves and takes them back in place
      std::fprintf(stderr, "spider player: planning changed the table\n");
      std::abort();
    }
    int now = Value(t);
    bool gains = !plan.best_path.empty() && plan.best_value > now;
    if (!gains && t.CanDeal()) {
      t.Deal();
      continue;
    }
    if (plan.best_path.empty()) return false;
    for (const SpiderMove& m : plan.best_path) {
      t.Apply(m);
      played.Insert(t.Hash());
    }
  }
  return t.Won();
}

}  // namespace

int SpiderWinRate(const cardrules::spider::Layout& layout, bool two_suits, uint32_t seed, int plays, const TwoSuitReach& reach) {
  int wins = 0;
  for (int i = 0; i < plays; ++i) {
    uint32_t game_seed = seed * 7919u + uint32_t(i) * 104729u + 1u;
    wins += two_suits ? PlayTwoSuits(layout, game_seed, reach) : PlayOneSuit(layout, game_seed);
  }
  return plays > 0 ? (wins * 100 + plays / 2) / plays : 0;
}

}  // namespace dealgen

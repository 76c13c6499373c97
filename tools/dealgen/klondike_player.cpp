#include "klondike_player.h"

#include <algorithm>
#include <unordered_set>

#include "cardgame/rules/klondike_rules.h"
#include "engine/core/random.h"
#include "klondike_game.h"

namespace dealgen {
namespace kl = cardrules::klondike;

namespace {

struct Choice {
  int kind;  // 0 waste->foundation, 1 column->foundation, 2 run->column, 3 waste->column, 4 foundation->column
  int from, index, to;
};

// Home is sure not to strand anything when both foundations of the other colour are close.
bool SafeHome(const KlondikeGame& g, Card c) {
  if (c.number <= 2) return true;
  int o1 = cardrules::IsRed(c) ? 0 : 1;
  return g.foundation[size_t(o1)] >= c.number - 1 && g.foundation[size_t(3 - o1)] >= c.number - 1;
}

bool Do(KlondikeGame& g, const Choice& c) {
  switch (c.kind) {
    case 0: return g.WasteToFoundation();
    case 1: return g.ColumnToFoundation(c.from);
    case 2: return g.RunToColumn(c.from, c.index, c.to);
    case 3: return g.WasteToColumn(c.to);
    default: return g.FoundationToColumn(c.from, c.to);
  }
}

// The whole table as the player could tell it apart (columns, foundations, the stock's place),
// hashed: two tables of one game that hash alike are, for the player, the same.
uint64_t TableKey(const KlondikeGame& g) {
  uint64_t h = 0xcbf29ce484222325ull;
  auto add = [&h](int byte) { h = (h ^ uint64_t(uint8_t(byte))) * 0x100000001B3ull; };
  for (int c = 0; c < 7; ++c) {
    add(0x80 | g.face_down[size_t(c)]);
    for (Card k : g.columns[size_t(c)]) add(cardrules::CardCode(k));
  }
  for (int f : g.foundation) add(f);
  add(g.current);
  for (Card k : g.waste) add(cardrules::CardCode(k));
  return h;
}

int CardBit(Card c) { return int(c.shape) * 13 + c.number - 1; }

// Stock shifts a game may make before the player gives up: past a few, more cost long lost games
// and win hardly any (deals 1-150 at draw three, 30 games each: 12 win 13.0 % of games, 40 win
// 13.1 % in nearly twice the time).
constexpr int kMaxShifts = 12;
bool PlayStrong(KlondikeGame& g, engine::RandomSource& rng) {
  std::unordered_set<uint64_t> been{TableKey(g)};
  uint64_t seen = 0;  // stock cards the player has had on top of the waste
  int idle_taps = 0;
  bool stuck = false;  // a whole pass of the stock played nothing
  int shifts = 0;      // stock shifts made
  for (int step = 0; step < 3000; ++step) {
    if (g.Won()) return true;
    auto top = g.WasteTop();
    if (top) seen |= uint64_t(1) << CardBit(*top);
    // Could a card the player has seen in the stock, or a column's base, lie on `c`?
    auto wanted = [&](Card c) {
      for (size_t i = 0; i < g.waste.size(); ++i) {
        Card w = g.waste[i];
        if ((seen >> CardBit(w) & 1) && kl::CanStackOnTableau(w, c)) return true;
      }
      for (int d = 0; d < 7; ++d) {
        const auto& col = g.columns[size_t(d)];
        if (!col.empty() && g.face_down[size_t(d)] > 0 && kl::CanStackOnTableau(col[size_t(g.face_down[size_t(d)])], c)) return true;
      }
      return false;
    };
    struct Scored {
      int rank, score;
      Choice c;
    };
    std::vector<Scored> offers;
    auto offer = [&](int rank, int score, Choice c) {
      if (rank < 99) offers.push_back({rank, score, c});
    };
    if (top && kl::CanStackOnFoundation(*top, g.FoundationTop(int(top->shape))))
      offer(SafeHome(g, *top) ? 0 : 3, 0, {0, 0, 0, 0});
    int first_empty = -1;
    for (int c = 0; c < 7; ++c)
      if (g.columns[size_t(c)].empty()) { first_empty = c; break; }
    // A King that an emptied column would let turn a card or leave the waste.
    bool king_waits = top && top->number == 13;
    for (int c = 0; c < 7; ++c)
      if (int down = g.face_down[size_t(c)]; down > 0 && g.columns[size_t(c)][size_t(down)].number == 13) king_waits = true;
    for (int c = 0; c < 7; ++c) {
      const auto& col = g.columns[size_t(c)];
      if (col.empty()) continue;
      const int down = g.face_down[size_t(c)];
      Card t = col.back();
      bool turns = int(col.size()) - 1 == down && down > 0;
      if (kl::CanStackOnFoundation(t, g.FoundationTop(int(t.shape)))) offer(SafeHome(g, t) ? 0 : (turns ? 1 : 3), down, {1, c, 0, 0});
      for (int i = down; i < int(col.size()); ++i) {
        Card base = col[size_t(i)];
        // A split pays when the card it uncovers goes home or takes a card the player knows of.
        bool split = i > down;
        Card under = split ? col[size_t(i - 1)] : Card{};
        bool frees_home = split && kl::CanStackOnFoundation(under, g.FoundationTop(int(under.shape)));
        bool takes_top = split && top && kl::CanStackOnTableau(*top, under);
        for (int d = 0; d < 7; ++d) {
          if (d == c) continue;
          const auto& dest = g.columns[size_t(d)];
          if (dest.empty()) {
            if (d != first_empty || !kl::CanPlaceOnEmptyColumn(base)) continue;
            if (!split && down > 0) offer(1, down + 1, {2, c, i, d});
            else if (split && frees_home) offer(2, 1, {2, c, i, d});
            else if (stuck && split) offer(5, 0, {2, c, i, d});
          } else if (kl::CanStackOnTableau(base, dest.back())) {
            if (!split) offer(down > 0 ? 1 : (king_waits ? 2 : (stuck ? 5 : 99)), down, {2, c, i, d});
            else offer(frees_home || takes_top ? 2 : (stuck ? 5 : 99), frees_home || takes_top ? 1 : int(wanted(under)), {2, c, i, d});
          }
        }
      }
    }
    if (top)
      for (int d = 0; d < 7; ++d) {
        const auto& dest = g.columns[size_t(d)];
        bool fits = dest.empty() ? d == first_empty && kl::CanPlaceOnEmptyColumn(*top) : kl::CanStackOnTableau(*top, dest.back());
        if (fits) offer(2, 0, {3, 0, 0, d});
      }
    if (stuck && shifts >= kMaxShifts) return g.Won();
    // A foundation card brought down to take the waste card, or when stuck, to shift the stock.
    for (int s = 0; s < 4; ++s) {
      Card f = g.FoundationTop(s);
      if (f.number < 3) continue;
      bool takes_top = top && kl::CanStackOnTableau(*top, f);
      if (!takes_top && !stuck) continue;
      for (int d = 0; d < 7; ++d)
        if (!g.columns[size_t(d)].empty() && kl::CanStackOnTableau(f, g.columns[size_t(d)].back()))
          offer(takes_top ? 2 : 5, int(wanted(f)), {4, s, 0, d});
    }
    // The best rank, deeper columns first, at random among equals; a move back to a table the
    // player has been at is passed over for the next best.
    bool moved = false;
    while (!offers.empty() && !moved) {
      int best_rank = 99, top_score = -1;
      for (const Scored& o : offers)
        if (o.rank < best_rank || (o.rank == best_rank && o.score > top_score)) best_rank = o.rank, top_score = o.score;
      std::vector<size_t> pick;
      for (size_t i = 0; i < offers.size(); ++i)
        if (offers[i].rank == best_rank && offers[i].score == top_score) pick.push_back(i);
      size_t chosen = pick[rng.Below(uint32_t(pick.size()))];
      KlondikeGame next = g;
      if (Do(next, offers[chosen].c) && been.insert(TableKey(next)).second) {
        g = std::move(next);
        moved = true;
        // A stock shift is tried once per stuck pass, then the stock is looked through again.
        if (best_rank == 5) stuck = false, ++shifts;
      } else {
        offers.erase(offers.begin() + std::ptrdiff_t(chosen));
      }
    }
    if (moved) {
      idle_taps = 0;
      continue;
    }
    if (stuck) return g.Won();
    if (idle_taps > int(g.waste.size()) + 2 || !g.Tap()) {
      stuck = true, idle_taps = 0;
      continue;
    }
    ++idle_taps;
  }
  return g.Won();
}

}  // namespace

bool PlayKlondike(const std::vector<Card>& deal, const KlondikePlayOptions& options, uint32_t seed) {
  engine::RandomSource rng(seed);
  KlondikeGame g;
  g.draw_three = options.draw_three;
  g.master = options.master;
  g.recycle_limit = options.recycle_limit;
  g.Deal(deal);
  if (options.strong) return PlayStrong(g, rng);
  int idle_taps = 0;  // stock taps since the last card move
  for (int step = 0; step < 3000; ++step) {
    if (g.Won()) return true;
    // Gather the visible moves by priority: lower rank is better.
    std::vector<Choice> best;
    int best_rank = 99;
    auto offer = [&](int rank, Choice c) {
      if (rank < best_rank) best_rank = rank, best.clear();
      if (rank == best_rank) best.push_back(c);
    };
    auto top = g.WasteTop();
    if (top && kl::CanStackOnFoundation(*top, g.FoundationTop(int(top->shape))))
      offer(SafeHome(g, *top) ? 0 : 3, {0, 0, 0, 0});
    int first_empty = -1;
    for (int c = 0; c < 7; ++c)
      if (g.columns[size_t(c)].empty()) { first_empty = c; break; }
    for (int c = 0; c < 7; ++c) {
      const auto& col = g.columns[size_t(c)];
      if (col.empty()) continue;
      Card t = col.back();
      bool turns = int(col.size()) - 1 == g.face_down[size_t(c)] && g.face_down[size_t(c)] > 0;
      if (kl::CanStackOnFoundation(t, g.FoundationTop(int(t.shape)))) offer(SafeHome(g, t) ? 0 : (turns ? 1 : 3), {1, c, 0, 0});
      // The player moves whole face-up parts only, to turn a card or to bring a King down.
      int i = g.face_down[size_t(c)];
      Card base = col[size_t(i)];
      for (int d = 0; d < 7; ++d) {
        if (d == c) continue;
        const auto& dest = g.columns[size_t(d)];
        if (dest.empty()) {
          if (d == first_empty && kl::CanPlaceOnEmptyColumn(base) && i > 0) offer(2, {2, c, i, d});
        } else if (kl::CanStackOnTableau(base, dest.back())) {
          offer(i > 0 ? 1 : 4, {2, c, i, d});
        }
      }
    }
    if (top)
      for (int d = 0; d < 7; ++d) {
        const auto& dest = g.columns[size_t(d)];
        bool fits = dest.empty() ? d == first_empty && kl::CanPlaceOnEmptyColumn(*top) : kl::CanStackOnTableau(*top, dest.back());
        if (fits) offer(2, {3, 0, 0, d});
      }
    // Emptying a column without a King to bring in only shuffles cards: skip those moves then.
    if (best_rank == 4) best.clear(), best_rank = 99;
    if (!best.empty()) {
      Do(g, best[rng.Below(uint32_t(best.size()))]);
      idle_taps = 0;
      continue;
    }
    // Nothing to play: tap the stock; a whole pass with no play means the player gives up.
    if (idle_taps > int(g.waste.size()) + 2 || !g.Tap()) return g.Won();
    ++idle_taps;
  }
  return g.Won();
}

int KlondikeWinRate(const std::vector<Card>& deal, const KlondikePlayOptions& options, uint32_t seed, int plays) {
  int wins = 0;
  for (int i = 0; i < plays; ++i) wins += PlayKlondike(deal, options, seed * 7919u + uint32_t(i) * 104729u + 1u);
  return plays > 0 ? (wins * 100 + plays / 2) / plays : 0;
}

}  // namespace dealgen

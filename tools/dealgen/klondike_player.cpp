#include "klondike_player.h"

#include <algorithm>
#include <bit>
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

// A move as a step of the solver's lines, named on the table before it is played.
KlondikeStep StepOf(const KlondikeGame& g, const Choice& c) {
  using K = KlondikeStep;
  static constexpr K::Kind kinds[] = {K::StockToFoundation, K::ColumnToFoundation, K::RunToColumn, K::StockToColumn,
                                      K::FoundationToColumn};
  return {kinds[c.kind], c.from, c.index, c.to, c.kind == 0 || c.kind == 3 ? *g.WasteTop() : Card{}};
}

int CardBit(Card c) { return int(c.shape) * 13 + c.number - 1; }

// Stock cards the last tap turned up (all of them show, fanned on the waste).
uint64_t Drawn(const KlondikeGame& g, int before) {
  uint64_t bits = 0;
  for (int i = std::max(0, before); i < g.current; ++i) bits |= uint64_t(1) << CardBit(g.waste[size_t(i)]);
  return bits;
}

// A move of the look-ahead: `taps` stock taps, then the move (kind 5: the taps alone).
struct Step {
  Choice move;
  int taps;
};

// Every move the table allows. The stock counts as a row of cards: each card that taps can bring
// to the top of the waste within one round of the stock is a move of its own, taps and all. Runs go
// to the first empty column only, and a column's whole pile never moves to an empty one (that
// changes nothing). Taps that would turn up a stock card not yet seen end in a move of their own.
void LegalMoves(const KlondikeGame& g, uint64_t seen, std::vector<Step>& out) {
  out.clear();
  int first_empty = -1;
  for (int c = 0; c < 7 && first_empty < 0; ++c)
    if (g.columns[size_t(c)].empty()) first_empty = c;
  auto fits = [&](Card card, int d) {
    const auto& dest = g.columns[size_t(d)];
    return dest.empty() ? d == first_empty && kl::CanPlaceOnEmptyColumn(card) : kl::CanStackOnTableau(card, dest.back());
  };
  for (int c = 0; c < 7; ++c) {
    const auto& col = g.columns[size_t(c)];
    if (col.empty()) continue;
    if (kl::CanStackOnFoundation(col.back(), g.FoundationTop(int(col.back().shape)))) out.push_back({{1, c, 0, 0}, 0});
    for (int i = g.face_down[size_t(c)]; i < int(col.size()); ++i)
      for (int d = 0; d < 7; ++d)
        if (d != c && !(i == 0 && g.columns[size_t(d)].empty()) && fits(col[size_t(i)], d)) out.push_back({{2, c, i, d}, 0});
  }
  for (int s = 0; s < 4; ++s)
    if (Card f = g.FoundationTop(s); f.number >= 2)
      for (int d = 0; d < 7; ++d)
        if (!g.columns[size_t(d)].empty() && kl::CanStackOnTableau(f, g.columns[size_t(d)].back())) out.push_back({{4, s, 0, d}, 0});
  KlondikeGame stock = g;
  const int round = int(g.waste.size()) / 3 + 2;
  for (int taps = 0; taps <= round; ++taps) {
    if (taps > 0) {
      int before = stock.current;
      if (!stock.Tap()) break;
      if (Drawn(stock, before) & ~seen) {
        out.push_back({{5, 0, 0, 0}, taps});
        break;
      }
      if (stock.current == g.current) break;
    }
    auto top = stock.WasteTop();
    if (!top) continue;
    if (kl::CanStackOnFoundation(*top, stock.FoundationTop(int(top->shape)))) out.push_back({{0, 0, 0, 0}, taps});
    for (int d = 0; d < 7; ++d)
      if (fits(*top, d)) out.push_back({{3, 0, 0, d}, taps});
  }
}

bool Play(KlondikeGame& g, const Step& s) {
  for (int t = 0; t < s.taps; ++t)
    if (!g.Tap()) return false;
  return s.move.kind == 5 || Do(g, s.move);
}

// How far a table looks from a win, on what the player knows of it.
int Value(const KlondikeGame& g, uint64_t seen) {
  int v = 0;
  for (int c = 0; c < 7; ++c) {
    int down = g.face_down[size_t(c)];
    v -= 50 * down + 3 * down * down;
  }
  for (int f : g.foundation) v += 10 * f;
  return v + 2 * std::popcount(seen) - 2 * int(g.waste.size()) - (g.master ? 30 * g.recycles : 0);
}

// Up to this many points of seeded noise on each table's value: the player's lines (and so its
// wins) vary by game, and it may take a line that loses a little (a card brought down, a stock
// card laid out) where one that keeps the value is not in sight. (Deals 1-200, 40 games each, 30
// tables a decision: 91 deals won at least once, 101 with 30 points, 62 with none, which also wins
// most of its deals all or nothing.)
constexpr uint32_t kNoise = 20;

// The planning player: at each decision it searches the tables its moves lead to, in breadth-first
// order over at most `budget` of them, and plays the line to the one of highest noisy value, when
// that is at least the table's own and is a table the game has not been at. A line ends where it
// shows a card (turned in a column, or a stock card not seen yet), so the search reads no
// face-down card and no unseen stock card. It never returns to a table, so a game cannot loop.
bool PlayPlanner(KlondikeGame& g, engine::RandomSource& rng, int budget, std::vector<KlondikeStep>* played) {
  uint64_t seen = 0;
  auto key = [](const KlondikeGame& t) { return TableKey(t) * 31 + uint64_t(t.recycles); };
  struct Node {
    KlondikeGame g;
    int parent = -1;
    Step move{};
    uint64_t seen = 0;
    bool leaf = false;  // the line showed a card here: not searched on
  };
  std::vector<Node> nodes;  // kept between decisions so that their tables' storage is reused
  std::vector<Step> moves, line;
  std::unordered_set<uint64_t> visited, been{TableKey(g)};
  KlondikeGame next;
  auto add = [&nodes](size_t at) -> Node& {
    if (nodes.size() <= at) nodes.resize(at + 1);
    return nodes[at];
  };
  for (int decision = 0; decision < 1000; ++decision) {  // far more than a game takes
    if (g.Won()) return true;
    seen |= Drawn(g, 0);
    const int now = Value(g, seen), down = g.FaceDownCount();
    add(0) = {g, -1, {{}, 0}, seen, false};
    size_t count = 1;
    visited.clear();
    visited.insert(key(g));
    int best = -1, best_value = now, best_bonus = -1;
    int expanded = 0;
    for (size_t at = 0; at < count && expanded < budget; ++at) {
      if (nodes[at].leaf) continue;
      ++expanded;
      LegalMoves(nodes[at].g, nodes[at].seen, moves);
      for (const Step& m : moves) {
        next = nodes[at].g;
        if (!Play(next, m) || !visited.insert(key(next)).second) continue;
        uint64_t next_seen = nodes[at].seen | Drawn(next, 0);
        int value = Value(next, next_seen) + int(rng.Below(kNoise));
        if (value >= now && !been.count(TableKey(next))) {
          int bonus = int(rng.Below(8));
          if (value > best_value || (value == best_value && bonus > best_bonus)) best_value = value, best_bonus = bonus, best = int(count);
        }
        Node& n = add(count++);
        std::swap(n.g, next);
        n.parent = int(at), n.move = m, n.seen = next_seen, n.leaf = m.move.kind == 5 || n.g.FaceDownCount() < down;
      }
    }
    if (best < 0) return false;
    line.clear();
    for (int n = best; n > 0; n = nodes[size_t(n)].parent) line.push_back(nodes[size_t(n)].move);
    for (auto m = line.rbegin(); m != line.rend(); ++m) {
      for (int t = 0; t < m->taps; ++t) g.Tap();
      if (m->move.kind != 5) {
        if (played) played->push_back(StepOf(g, m->move));
        Do(g, m->move);
      }
      been.insert(TableKey(g));
    }
  }
  return g.Won();
}

}  // namespace

bool PlayKlondike(const std::vector<Card>& deal, const KlondikePlayOptions& options, uint32_t seed,
                  std::vector<KlondikeStep>* line) {
  engine::RandomSource rng(seed);
  KlondikeGame g;
  g.draw_three = options.draw_three;
  g.master = options.master;
  g.recycle_limit = options.recycle_limit;
  g.Deal(deal);
  if (options.strong) return PlayPlanner(g, rng, std::max(1, options.plan_budget), line);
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

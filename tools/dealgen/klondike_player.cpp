#include "klondike_player.h"

#include "cardgame/rules/klondike_rules.h"
#include "engine/core/random.h"
#include "klondike_game.h"

namespace dealgen {
namespace kl = cardrules::klondike;

namespace {

struct Choice {
  int kind;  // 0 waste->foundation, 1 column->foundation, 2 run->column, 3 waste->column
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
    default: return g.WasteToColumn(c.to);
  }
}

}  // namespace

bool PlayKlondike(const std::vector<Card>& deal, const KlondikePlayOptions& options, uint32_t seed) {
  engine::RandomSource rng(seed);
  KlondikeGame g;
  g.draw_three = options.draw_three;
  g.master = options.master;
  g.recycle_limit = options.recycle_limit;
  g.Deal(deal);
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

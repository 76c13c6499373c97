#include "klondike_blockage.h"

#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dealgen {

namespace {

inline uint64_t Bit(uint8_t code) { return uint64_t(1) << code; }
constexpr uint64_t kRanks = 0x3FFE;  // numbers 1 to 13 of one suit
constexpr uint64_t kCards = kRanks | kRanks << 16 | kRanks << 32 | kRanks << 48;
constexpr uint64_t kKings = 0x2000ull | 0x2000ull << 16 | 0x2000ull << 32 | 0x2000ull << 48;

// The cards (suits 0 to 3, clubs, diamonds, hearts, spades) that have a parent in `up`: a card
// of the other colour one number higher.
inline uint64_t WithParent(uint64_t up) {
  uint64_t black = (up | up >> 48) & 0xFFFF, red = (up >> 16 | up >> 32) & 0xFFFF;
  return (red >> 1 | (black >> 1) << 16 | (black >> 1) << 32 | (red >> 1) << 48) & kCards;
}

// The cards whose place is a column, read off `where` sixteen codes at a time.
inline uint64_t OnTable(const uint8_t* where) {
  uint64_t m = 0;
#if defined(__SSE2__)
  const __m128i six = _mm_set1_epi8(6);
  for (int i = 0; i < 4; ++i) {
    __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(where + 16 * i));
    __m128i in_column = _mm_cmpeq_epi8(_mm_min_epu8(w, six), w);  // w <= 6, unsigned
    m |= uint64_t(uint16_t(_mm_movemask_epi8(in_column))) << (16 * i);
  }
#else
  for (int i = 0; i < 64; ++i) m |= uint64_t(where[i] < 7) << i;
#endif
  return m & kCards;
}

// A least fixpoint over three kinds of events: a column card leaves the place it lies in now, a
// card reaches its foundation, and a stock card shows on the waste's top. An event is derived only
// when one of the ways it can happen in play has its preconditions derived already, so every event
// of a real game is derived: a card that must leave but never does proves the table lost.
//
// A card leaves by riding on the face-up card below it, or by a move of its own: onto one
// of its two parents when that parent can be uncovered, to its foundation, or (a King) into a
// column that can be emptied. A stock or foundation card serves as a parent once it could have
// been put on the table. A column card is uncovered once the card lying on it moves off by a move
// of its own; cards that only ride along when it moves still cover it.
//
// A stock card shows when a tap lands on it or the card after it is played off the waste's top.
// Playing the top keeps the step between the pass's taps and the cards still to come, so a tap
// lands on a card in the current pass only if it does now, and in a later pass only if its place
// at the recycle (its place now less the cards before it that have left) is a tap's.
//
// The sets are bit masks over card codes; every rule is monotone, so the order the rules run in
// changes only how soon the fixpoint is reached, never the answer.
//
// A card can also be held in place: its own moves are left out. That fixpoint holds every event a
// game has before the card's first move of its own, since none of those events needs that move.
struct Closure {
  const KlondikeTableView* view;
  uint64_t on_table = 0, face_up = 0, up = 0;  // up: cards that can be uncovered
  int clear[7];  // every card of the column from this place up has left
  bool empty_column = false;
  int pending = 0;  // columns whose face-down cards are not all turnable yet
  uint64_t home = 0, foundation = 0, loose = 0, stock_cards = 0;
  int top[4];
  uint64_t at_hand = 0, shown = 0;  // shown holds stock places
  uint64_t own = 0, placed = 0;
  uint64_t bottoms = 0, firsts = 0, must = 0;

  explicit Closure(const KlondikeTableView& table) : view(&table) {
    const KlondikeTableView& t = *view;
    for (int c = 0; c < 7; ++c) {
      const int n = t.len[c];
      clear[c] = n;
      if (n == 0) {
        empty_column = true;
        continue;
      }
      if (t.down[c] > 0 && n > 1) ++pending;
      for (int j = t.down[c]; j < n; ++j) face_up |= Bit(t.col[c][j]);
      if (t.down[c] > 0) bottoms |= Bit(t.col[c][0]), firsts |= t.down[c] < n ? Bit(t.col[c][t.down[c]]) : 0;
      up |= Bit(t.col[c][n - 1]);
    }
    on_table = OnTable(t.where);
    // The cards lying directly on a face-down card: each must make a move of its own in any win.
    must = (on_table & ~face_up & ~bottoms) | firsts;
    for (int s = 0; s < 4; ++s) home |= ((uint64_t(2) << t.found[s]) - 2) << (16 * s);
    foundation = home, loose = kCards & ~on_table, stock_cards = loose & ~foundation;
    for (int s = 0; s < 4; ++s) top[s] = t.found[s];
    // Stock cards at hand; with no list, all of them.
    at_hand = t.stock ? 0 : stock_cards;
    if (t.stock) {
      const int sn = t.stock_len;
      if (t.cur > 0) Show(t.cur - 1);
      for (int p = t.cur + t.draw - 1; p < sn; p += t.draw) Show(p);
      if (sn > t.cur) Show(sn - 1);
    }
  }
  void Show(int p) {
    const KlondikeTableView& t = *view;
    shown |= uint64_t(1) << p;
    at_hand |= Bit(t.stock[p]);
  }
  void ShowStock(uint64_t gone) {
    const KlondikeTableView& t = *view;
    const int sn = t.stock_len, tap = t.draw - 1;
    uint64_t left = 0;  // stock places whose card has left
    for (int p = 0; p < sn; ++p) left |= (gone >> t.stock[p] & 1) << p;
    for (uint64_t todo = ~shown & ((uint64_t(1) << sn) - 1); todo; todo &= todo - 1) {
      const int p = __builtin_ctzll(todo);
      bool now = left >> (p + 1) & 1;  // the card after it played off the waste's top
      if (!now && t.can_recycle) {
        const int before = __builtin_popcountll(left & ((uint64_t(1) << p) - 1));
        if (before >= tap) now = true;  // the places less 0..before cover every remainder
        for (int d = 0; !now && d <= before; ++d) now = (p - d) % t.draw == tap;
      }
      if (now) Show(p);
    }
  }
  uint64_t Exposed(int c) const {
    const KlondikeTableView& t = *view;
    return clear[c] > 0 && clear[c] <= t.down[c] ? Bit(t.col[c][clear[c] - 1]) : 0;
  }
  // Runs to the fixpoint with the cards in `held` never moving by themselves. True when every
  // face-down card can be turned or `done` holds: both only grow, so it stops there.
  template <class Done>
  bool Run(uint64_t held, Done done) {
    return Run(held, done, [](const Closure&, uint64_t) {});
  }
  // As above; `before` sees the state, then the cards about to make their first move of their own.
  template <class Done, class Before>
  bool Run(uint64_t held, Done done, Before before) {
    const KlondikeTableView& t = *view;
    const int sn = t.stock ? t.stock_len : 0;
    uint64_t stock_gone = ~uint64_t(0);  // stock cards placed or home when the stock was last swept
    uint64_t scanned = face_up;
    for (int c = 0; c < 7; ++c) scanned |= Exposed(c);
    for (bool changed = true; changed;) {
      if (done(*this)) return true;
      changed = false;
      if (sn > 0) {
        uint64_t gone = (placed | home) & stock_cards;
        if (gone != stock_gone) {
          stock_gone = gone;
          uint64_t had = at_hand;
          ShowStock(gone);
          changed |= at_hand != had;
        }
      }
      uint64_t parent = WithParent(up) | (empty_column ? kKings : 0);
      // Stock and foundation cards laid on the table.
      uint64_t lay = parent & loose & (at_hand | foundation) & ~placed;
      if (lay) {
        placed |= lay;
        up |= lay;
        changed = true;
      }
      // Foundations: each suit climbs while its next card is uncovered or at hand.
      const uint64_t reach = (up & on_table) | at_hand;
      for (int s = 0; s < 4; ++s) {
        uint64_t next = ~(reach >> (16 * s)) >> (top[s] + 1);
        int climb = __builtin_ctzll(next);
        if (climb == 0) continue;
        home |= ((uint64_t(1) << climb) - 1) << (16 * s + top[s] + 1);
        top[s] += climb;
        changed = true;
      }
      // Column cards that move by themselves: onto a parent, home, or a King into an empty column.
      uint64_t moves = (parent | home) & scanned & ~own & ~held;
      if (moves) {
        before(*this, moves);
        own |= moves;
        changed = true;
        for (uint64_t m = moves; m; m &= m - 1) {
          uint8_t code = uint8_t(__builtin_ctzll(m));
          int c = t.where[code], p = t.pos[code];
          if (p > 0) up |= Bit(t.col[c][p - 1]);
          if (p >= clear[c]) continue;
          bool was_pending = t.down[c] > 0 && clear[c] > 1;
          clear[c] = p;  // it and every card above it have left
          if (p == 0) empty_column = true;
          scanned |= Exposed(c);
          if (was_pending && p <= 1 && --pending == 0) return true;
        }
      }
    }
    return false;
  }
};

// Twins: two column cards of one colour and number, Queens or lower. Once x has made a move of its
// own it lies on one of the two parents they share until it goes home: from a parent it can only
// ride along, go to the other parent or go home. So when y's first move of its own comes after
// x's, by then x has moved, and y needs its foundation ready, x home, or both parents uncovered.
// The fixpoint with y held holds every event before y's move, so that is where those are read.
// (Two Kings competing for emptied columns, the same argument with columns, decided no more deals.)
bool MovesAfter(const Closure& g, uint8_t x, uint8_t y) {
  if (!(g.own & Bit(x))) return false;
  const int rx = x & 15, ry = y & 15;
  if (g.top[y >> 4] >= ry - 1 || g.top[x >> 4] >= rx) return true;
  const int o1 = (y >> 4) == 1 || (y >> 4) == 2 ? 0 : 1;
  const uint64_t both = Bit(uint8_t((ry + 1) | o1 << 4)) | Bit(uint8_t((ry + 1) | (3 - o1) << 4));
  return (g.up & both) == both;
}

}  // namespace

bool KlondikeTableBlocked(const KlondikeTableView& t, bool twins) {
  const Closure start(t);
  if (start.pending == 0) return false;
  // Two twins that both must move: one of them moves second, and neither can.
  const uint64_t must = start.must;
  // Twins in one column: the upper lies on a face-down card, so it leaves only by a move of its
  // own, and the lower (a run never holds two cards of one number) moves only after that. A lower
  // twin that cannot move after its upper in the world before some card's first move does not
  // move in that world at all, so it is held there too.
  uint8_t upper[8], lower[8];
  int stacked = 0;
  uint8_t pair_x[24], pair_y[24];
  int pairs = 0;
  uint64_t watch = 0;  // every card a held run may hold
  // The same colour's other suit: clubs with spades, diamonds with hearts.
  const uint64_t twin = must << 48 | must >> 48 | (must >> 16 & 0xFFFF) << 32 | (must >> 32 & 0xFFFF) << 16;
  for (uint64_t a = twins ? must & twin & ~kKings : 0; a; a &= a - 1) {  // none asked: the plain run alone
    const uint8_t y = uint8_t(__builtin_ctzll(a));
    const uint8_t x = uint8_t((y & 15) | (3 - (y >> 4)) << 4);
    if (t.where[x] == t.where[y] && t.pos[x] > t.pos[y] && stacked < 8) upper[stacked] = x, lower[stacked++] = y, watch |= Bit(y);
    if (x > y) pair_x[pairs] = x, pair_y[pairs++] = y, watch |= Bit(x) | Bit(y);
  }
  // The plain run's state just before a watched card's first move holds only events that need no
  // held card's move, so a held run may start there instead of at the table.
  static_assert(std::is_trivially_copyable_v<Closure>);
  alignas(Closure) unsigned char snap_bytes[8][sizeof(Closure)];  // left unset: most tables need none
  Closure* snaps = reinterpret_cast<Closure*>(snap_bytes);
  int snapped = 0;
  auto never = [](const Closure&) { return false; };
  auto record = [&](const Closure& c, uint64_t moves) {
    if ((moves & watch) && snapped < 8) std::memcpy(static_cast<void*>(&snaps[snapped++]), &c, sizeof(Closure));
  };
  Closure f = start;
  if (!(pairs ? f.Run(0, never, record) : f.Run(0, never))) return true;
  auto from = [&](uint64_t held) -> const Closure& {
    for (int k = snapped; k-- > 0;)
      if (!(snaps[k].own & held)) return snaps[k];
    return start;
  };
  for (int i = 0; i < pairs; ++i) {
    const uint8_t x = pair_x[i], y = pair_y[i];
    auto after = [&](uint8_t first, uint8_t second) {
      auto goal = [&](const Closure& h) { return MovesAfter(h, first, second); };
      uint64_t held = Bit(second);
      for (;;) {
        if (const Closure& s0 = from(held); !goal(s0)) {
          Closure g = s0;
          if (!g.Run(held, goal)) return false;
        }
        bool more = false;
        for (int k = 0; k < stacked && !more; ++k) {
          const uint8_t u = upper[k], v = lower[k];
          if ((held & (Bit(u) | Bit(v))) || u == first || v == first) continue;
          auto goal_v = [&](const Closure& c) { return MovesAfter(c, u, v); };
          const Closure& s0 = from(held | Bit(v));
          if (goal_v(s0)) continue;
          Closure h = s0;
          if (h.Run(held | Bit(v), goal_v)) continue;
          held |= Bit(v);
          more = true;
        }
        if (!more) return true;
      }
    };
    // First the order the plain run shows: the card that moved there first is first.
    const bool x_first = from(Bit(y)).own & Bit(x);
    const uint8_t u = x_first ? x : y, v = x_first ? y : x;
    if (!after(u, v) && !after(v, u)) return true;
  }
  return false;
}

}  // namespace dealgen

#include "klondike_solver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "cardgame/rules/deck_text.h"
#include "cardgame/rules/klondike_rules.h"
#include "klondike_blockage.h"
#include "klondike_game.h"

namespace dealgen {
namespace kl = cardrules::klondike;
using cardrules::Card;
using cardrules::CardCode;
using cardrules::CardFromCode;

namespace {

struct Zobrist {
  uint64_t card[64][32];
  uint64_t down[32];
  uint64_t found[4][16];
  Zobrist() {
    uint64_t s = 0x5EED;
    for (auto& row : card)
      for (auto& v : row) v = Mix64(s++);
    for (auto& v : down) v = Mix64(s++);
    for (auto& row : found)
      for (auto& v : row) v = Mix64(s++);
  }
};
// At namespace scope: a function's static would be checked on every card pushed.
const Zobrist kKeys;
inline const Zobrist& Keys() { return kKeys; }

inline int Suit(uint8_t code) { return code >> 4; }
inline int Rank(uint8_t code) { return code & 15; }
inline Card C(uint8_t code) { return CardFromCode(code); }
inline uint8_t Code(int suit, int rank) { return uint8_t(rank | (suit << 4)); }

// The foundation rule's answers for every card and height of its suit's foundation, asked of the
// rule once: the search asks this for nearly every card it looks at.
struct HomeFits {
  bool fits[14][64] = {};
  HomeFits() {
    for (int top = 0; top <= 13; ++top)
      for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
          fits[top][Code(suit, rank)] = kl::CanStackOnFoundation(C(Code(suit, rank)), top ? C(Code(suit, top)) : Card{});
  }
};
const HomeFits kHomeFits;
inline const HomeFits& HomeTable() { return kHomeFits; }
// The other suit of the same colour (CLOVER-SPADE, DIAMOND-HEART).
inline int TwinSuit(int s) { return 3 - s; }

constexpr uint8_t kInStock = 7, kOnFoundation = 8;

// A set of state hashes, each with a place: a state counts as seen when its hash is stored with a
// place at most its own. Cleared per deal by forgetting only the slots used.
class PlaceTable {
 public:
  // As many slots as 2^bits plain ones would take in memory.
  explicit PlaceTable(int bits)
      : max_buckets_(size_t(1) << std::max(bits - 3, 0)), mask_(max_buckets_ - 1), buckets_(max_buckets_) {}
  // True when the state was not seen (and is now stored). A full table answers true, storing nothing.
  bool Insert(uint64_t hash, uint8_t place) {
    if (hash == 0) hash = 1;
    if (Full()) return true;
    for (uint64_t b = (hash >> 32) & mask_;; b = (b + 1) & mask_) {
      Bucket& k = buckets_[b];
      for (int i = 0; i < kSlots; ++i) {
        if (k.key[i] == hash) {
          if (k.place[i] <= place) return false;
          k.place[i] = place;
          return true;
        }
        if (k.key[i] == 0) {
          k.key[i] = hash;
          k.place[i] = place;
          used_.push_back(uint32_t(b * kSlots + size_t(i)));
          return true;
        }
      }
    }
  }
  // Whether the state counts as seen, storing nothing.
  bool Seen(uint64_t hash, uint8_t place) const {
    if (hash == 0) hash = 1;
    for (uint64_t b = (hash >> 32) & mask_;; b = (b + 1) & mask_) {
      const Bucket& k = buckets_[b];
      for (int i = 0; i < kSlots; ++i) {
        if (k.key[i] == hash) return k.place[i] <= place;
        if (k.key[i] == 0) return false;
      }
    }
  }
  // Forgets every state; the next search uses only the first buckets, enough for `states` stored:
  // a small table stays in the cache.
  void Clear(uint64_t states) {
    for (uint32_t i : used_) buckets_[i / kSlots].key[i % kSlots] = 0;
    used_.clear();
    size_t n = std::min<size_t>(512, max_buckets_);
    while (n < max_buckets_ && n * kSlots * 7 < states * 8) n *= 2;
    mask_ = n - 1;
  }
  bool Full() const { return used_.size() * 8 > (mask_ + 1) * kSlots * 7; }

 private:
  // One cache line: a probe mostly reads one line, keys and places together.
  static constexpr int kSlots = 7;
  struct alignas(64) Bucket {
    uint64_t key[kSlots] = {};
    uint8_t place[kSlots] = {};
  };
  size_t max_buckets_;
  uint64_t mask_;
  std::vector<Bucket> buckets_;
  std::vector<uint32_t> used_;
};

}  // namespace

struct KlondikeSolver::Impl {
  explicit Impl(int bits) : seen(bits) {}

  struct Move {
    KlondikeStep::Kind kind;
    uint8_t a, b, idx;
    bool recycle;
    int score;
  };
  struct Op {
    KlondikeStep::Kind kind;
    uint8_t a, b, idx;
    uint8_t card;
    bool flipped;
    int8_t prev_cur, prev_recycles;
    uint8_t stock_id;
  };

  PlaceTable seen;
  KlondikeOptions opt;
  bool cur_matters = false;
  uint8_t col[7][32];
  int len[7], down[7];
  // Each column's hash, kept up to date card by card, and the sum of their mixes: the table's
  // hash costs no work per state.
  uint64_t col_hash[7], col_mix[7], col_sum = 0;
  int found[4];
  uint8_t stock[24], stock_id[24];
  int n = 0, cur = 0, recycles = 0;
  uint32_t mask = 0;
  int total_down = 0;
  uint8_t where[64], pos[64];
  uint64_t nodes = 0;
  uint64_t stored = 0;  // new states the complete search entered
  std::vector<Op> ops;

  void Load(const std::vector<Card>& deal) {
    kl::Layout layout = kl::LayOut(deal);
    total_down = 0;
    col_sum = 0;
    for (uint64_t& m : col_mix) m = 0;
    for (int c = 0; c < 7; ++c) {
      len[c] = int(layout.columns[size_t(c)].size());
      down[c] = len[c] - 1;
      total_down += down[c];
      for (int i = 0; i < len[c]; ++i) {
        uint8_t code = CardCode(layout.columns[size_t(c)][size_t(i)]);
        col[c][i] = code;
        where[code] = uint8_t(c);
        pos[code] = uint8_t(i);
      }
      RehashColumn(c);
    }
    for (int& f : found) f = 0;
    n = int(layout.waste.size());
    for (int i = 0; i < n; ++i) {
      stock[i] = CardCode(layout.waste[size_t(i)]);
      stock_id[i] = uint8_t(i);
      where[stock[i]] = kInStock;
    }
    mask = n >= 32 ? ~0u : (1u << n) - 1;
    cur = 0;
    recycles = 0;
    ops.clear();
    nodes = 0;
  }

  void RehashColumn(int c) {
    const Zobrist& z = Keys();
    uint64_t h = z.down[down[c]];
    for (int i = 0; i < len[c]; ++i) h ^= z.card[col[c][i]][i];
    col_hash[c] = h;
    Remix(c);
  }
  void Remix(int c) {
    uint64_t m = Mix64(col_hash[c]);
    col_sum += m - col_mix[c];
    col_mix[c] = m;
  }
  // Takes the cards from `at` on off column c.
  void Cut(int c, int at) {
    const Zobrist& z = Keys();
    for (int i = at; i < len[c]; ++i) col_hash[c] ^= z.card[col[c][i]][i];
    len[c] = at;
  }

  uint64_t TableHash() const {
    const Zobrist& z = Keys();
    uint64_t h = col_sum;  // a sum: column order does not matter
    for (int s = 0; s < 4; ++s) h ^= z.found[s][found[s]];
    return h;
  }
  // The stock places tapping alone passes through from a place (without a recycle, or with one
  // when recycles are free) fall in chains: each place reaches the later ones of its chain, and
  // every place reaches the chain's end, which is the last place or, with free recycles, the whole
  // cycle the taps from a fresh stock pass through. A state is keyed by its table and chain.
  static constexpr uint64_t kChainEnd = 3;
  uint64_t ChainKey(uint64_t table, uint64_t chain) const {
    uint64_t st = mask | chain << 32;
    if (opt.recycle_limit >= 0) st |= uint64_t(recycles) << 40;
    return table ^ Mix64(st ^ 0xABCDEF);
  }
  // The state's own key (for the dives): its stock place counts where the stock place matters,
  // except that with free recycles every place on the fresh-stock cycle is one.
  uint64_t Hash() const {
    bool placed = opt.recycle_limit >= 0 || (cur_matters && !OnDrawCycle(cur));
    return ChainKey(TableHash(), placed ? uint64_t(cur) : 0);
  }
  // Marks the state seen; false when it was seen already, or at an earlier place of its chain:
  // each move of a state at a later place is also one of the earlier one's, leading to the same
  // table and stock place with as many recycles left, so searching the earlier one covers it. The
  // chain's end is marked too.
  bool Visit() {
    uint64_t table = TableHash();
    SeenEntry e = Entry(table);
    if (!seen.Insert(e.key, e.place)) return false;
    if (e.marks_end) seen.Insert(ChainKey(table, kChainEnd), 0);
    return true;
  }
  // The state's entry in the seen table: its chain's key and place, and whether the chain's end is
  // to be marked too.
  struct SeenEntry {
    uint64_t key;
    uint8_t place;
    bool marks_end;
  };
  SeenEntry Entry(uint64_t table) const {
    if (!cur_matters) return {ChainKey(table, 0), 0, false};
    if (cur == n || (opt.recycle_limit < 0 && OnDrawCycle(cur))) return {ChainKey(table, kChainEnd), 0, false};
    return {ChainKey(table, uint64_t(cur % kl::DrawCount(opt.draw_three))), uint8_t(cur), true};
  }

  // A recycle limit is searched as MASTER, free recycles as any level below it.
  bool CanRecycle() const {
    auto level = opt.recycle_limit >= 0 ? cardstead::GAME_LEVEL::MASTER : cardstead::GAME_LEVEL::HARD;
    return kl::CanRecycle(level, recycles, opt.recycle_limit);
  }
  bool CanHome(uint8_t code) const { return HomeTable().fits[found[Suit(code)]][code]; }
  // With free recycles, every stock place that tapping from a fresh stock passes through can be
  // reached again by tapping alone, so all of them make one state.
  bool OnDrawCycle(int at) const { return at == n || at % kl::DrawCount(opt.draw_three) == 0; }

  // Home is safe when no card still out could want this one below it: the cards that lie on it
  // are home, and so are the cards those would carry (the twin suit one lower still).
  bool SafeHome(uint8_t code) const {
    int r = Rank(code);
    if (r <= 2) return true;
    int o1 = cardrules::IsRed(C(code)) ? 0 : 1, o2 = 3 - o1;
    return found[o1] >= r - 1 && found[o2] >= r - 1 && found[TwinSuit(Suit(code))] >= r - 2;
  }
  // A card that could be moved somewhere right now: face up, in the stock (taken as reachable)
  // or on top of its foundation.
  bool Ready(uint8_t code) const {
    uint8_t w = where[code];
    if (w == kInStock) return true;
    if (w >= 7) return found[Suit(code)] == Rank(code);
    return pos[code] >= down[w];
  }
  // Either card that may lie on this one is ready to.
  bool ChildReady(uint8_t code) const {
    int r = Rank(code);
    if (r == 1) return false;
    int o1 = cardrules::IsRed(C(code)) ? 0 : 1;
    return Ready(Code(o1, r - 1)) || Ready(Code(3 - o1, r - 1));
  }
  // Sharper than Ready for the moves the search may make: a column's bottom card moves only to
  // free the column for a King that is waiting, a bottom King never.
  bool ReadyToMove(uint8_t code, bool bottom_may_move) const {
    uint8_t w = where[code];
    if (w >= 7) return Ready(code);
    if (pos[code] < down[w]) return false;
    if (pos[code] > 0) return true;
    return Rank(code) != 13 && bottom_may_move;
  }
  // A card that may lie on this one would be moved onto it by the search: from the stock or a
  // foundation, as the base of a column's face-up part, or splitting a run where the split pays.
  bool ChildWouldMove(uint8_t code, bool bottom_may_move) const {
    int r = Rank(code);
    if (r == 1) return false;
    int o1 = cardrules::IsRed(C(code)) ? 0 : 1;
    for (int s : {o1, 3 - o1}) {
      uint8_t child = Code(s, r - 1);
      uint8_t w = where[child];
      if (w >= 7) {
        if (Ready(child)) return true;
        continue;
      }
      int p = pos[child];
      if (p < down[w]) continue;
      if (p == down[w]) {
        if (p > 0 || bottom_may_move) return true;
        continue;
      }
      if (CanHome(col[w][p - 1]) || ReadyToMove(Code(TwinSuit(s), r - 1), bottom_may_move)) return true;
    }
    return false;
  }
  // The next card of the suit could go home right now (taken as such when in the stock).
  bool NextHomeReady(uint8_t code) const {
    if (Rank(code) == 13) return false;
    uint8_t next = uint8_t(code + 1);
    uint8_t w = where[next];
    return w == kInStock || (w < 7 && pos[next] == len[w] - 1 && pos[next] >= down[w]);
  }
  // A King could move into an emptied column right now and serve there: one that turns a card by
  // leaving, or one from the stock or a foundation with a Queen ready for it.
  bool KingReadyNow() const {
    for (int s = 0; s < 4; ++s) {
      uint8_t k = Code(s, 13);
      uint8_t w = where[k];
      if (w == kInStock && (cur_matters || ChildReady(k))) return true;
      if (w == kOnFoundation && found[s] == 13 && ChildReady(k)) return true;
      if (w < 7 && pos[k] == down[w] && down[w] > 0) return true;
    }
    return false;
  }
  void Flip(int c, Op& op) {
    op.flipped = false;
    if (len[c] > 0 && len[c] == down[c]) {
      col_hash[c] ^= Keys().down[down[c]] ^ Keys().down[down[c] - 1];
      --down[c];
      --total_down;
      op.flipped = true;
    }
  }
  void Unflip(int c) {
    col_hash[c] ^= Keys().down[down[c]] ^ Keys().down[down[c] + 1];
    ++down[c];
    ++total_down;
  }
  void Push(int c, uint8_t code) {
    col[c][len[c]] = code;
    col_hash[c] ^= Keys().card[code][len[c]];
    where[code] = uint8_t(c);
    pos[code] = uint8_t(len[c]);
    ++len[c];
  }
  uint8_t TakeStock(int p, bool recycle, Op& op) {
    op.prev_cur = int8_t(cur);
    op.prev_recycles = int8_t(recycles);
    if (recycle) ++recycles;
    uint8_t code = stock[p];
    op.stock_id = stock_id[p];
    mask &= ~(1u << stock_id[p]);
    for (int i = p; i + 1 < n; ++i) {
      stock[i] = stock[i + 1];
      stock_id[i] = stock_id[i + 1];
    }
    --n;
    cur = p;
    return code;
  }
  void PutStockBack(const Op& op) {
    int p = op.idx;
    for (int i = n; i > p; --i) {
      stock[i] = stock[i - 1];
      stock_id[i] = stock_id[i - 1];
    }
    stock[p] = op.card;
    stock_id[p] = op.stock_id;
    where[op.card] = kInStock;
    mask |= 1u << op.stock_id;
    ++n;
    cur = op.prev_cur;
    recycles = op.prev_recycles;
  }

  void Apply(const Move& m) {
    Op op{m.kind, m.a, m.b, m.idx, 0, false, 0, 0, 0};
    switch (m.kind) {
      case KlondikeStep::ColumnToFoundation: {
        uint8_t code = col[m.a][len[m.a] - 1];
        op.card = code;
        Cut(m.a, len[m.a] - 1);
        found[Suit(code)] = Rank(code);
        where[code] = kOnFoundation;
        Flip(m.a, op);
        Remix(m.a);
        break;
      }
      case KlondikeStep::RunToColumn: {
        op.card = col[m.a][m.idx];
        for (int i = m.idx; i < len[m.a]; ++i) Push(m.b, col[m.a][i]);
        Cut(m.a, m.idx);
        Flip(m.a, op);
        Remix(m.a);
        Remix(m.b);
        break;
      }
      case KlondikeStep::StockToFoundation: {
        uint8_t code = TakeStock(m.idx, m.recycle, op);
        op.card = code;
        found[Suit(code)] = Rank(code);
        where[code] = kOnFoundation;
        break;
      }
      case KlondikeStep::StockToColumn: {
        uint8_t code = TakeStock(m.idx, m.recycle, op);
        op.card = code;
        Push(m.b, code);
        Remix(m.b);
        break;
      }
      case KlondikeStep::FoundationToColumn: {
        uint8_t code = Code(m.a, found[m.a]);
        op.card = code;
        --found[m.a];
        Push(m.b, code);
        Remix(m.b);
        break;
      }
    }
    ops.push_back(op);
    Check("apply", m.kind);
  }

  void Check(const char* what, int kind) {
#ifdef DEALGEN_CHECK
    int total = 0;
    for (int c = 0; c < 7; ++c) {
      total += len[c];
      for (int i = 0; i < len[c]; ++i)
        if (where[col[c][i]] != c || pos[col[c][i]] != i) { std::fprintf(stderr, "%s %d: col %d pos %d\n", what, kind, c, i); std::abort(); }
    }
    uint64_t sum = 0;
    for (int c = 0; c < 7; ++c) {
      uint64_t h = Keys().down[down[c]];
      for (int i = 0; i < len[c]; ++i) h ^= Keys().card[col[c][i]][i];
      if (h != col_hash[c]) { std::fprintf(stderr, "%s %d: col %d hash\n", what, kind, c); std::abort(); }
      sum += Mix64(h);
    }
    if (sum != col_sum) { std::fprintf(stderr, "%s %d: hash sum\n", what, kind); std::abort(); }
    for (int f : found) total += f;
    total += n;
    if (total != 52) { std::fprintf(stderr, "%s %d: total %d\n", what, kind, total); std::abort(); }
#else
    (void)what; (void)kind;
#endif
  }

  void Undo() {
    Op op = ops.back();
    ops.pop_back();
    switch (op.kind) {
      case KlondikeStep::ColumnToFoundation:
        if (op.flipped) Unflip(op.a);
        Push(op.a, op.card);
        found[Suit(op.card)] = Rank(op.card) - 1;
        Remix(op.a);
        break;
      case KlondikeStep::RunToColumn: {
        if (op.flipped) Unflip(op.a);
        int start = pos[op.card];
        for (int i = start; i < len[op.b]; ++i) Push(op.a, col[op.b][i]);
        Cut(op.b, start);
        Remix(op.a);
        Remix(op.b);
        break;
      }
      case KlondikeStep::StockToFoundation:
        found[Suit(op.card)] = Rank(op.card) - 1;
        PutStockBack(op);
        break;
      case KlondikeStep::StockToColumn:
        Cut(op.b, len[op.b] - 1);
        PutStockBack(op);
        Remix(op.b);
        break;
      case KlondikeStep::FoundationToColumn:
        Cut(op.b, len[op.b] - 1);
        found[op.a] = Rank(op.card);
        where[op.card] = kOnFoundation;
        Remix(op.b);
        break;
    }
    Check("undo", op.kind);
  }

  void AutoHome() {
    for (bool progress = true; progress;) {
      progress = false;
      for (int c = 0; c < 7; ++c) {
        if (len[c] == 0) continue;
        uint8_t top = col[c][len[c] - 1];
        if (CanHome(top) && SafeHome(top)) {
          Apply({KlondikeStep::ColumnToFoundation, uint8_t(c), 0, 0, false, 0});
          progress = true;
        }
      }
      if (cur_matters) continue;
      for (int p = 0; p < n; ++p) {
        if (CanHome(stock[p]) && SafeHome(stock[p])) {
          Apply({KlondikeStep::StockToFoundation, 0, 0, uint8_t(p), false, 0});
          progress = true;
          break;
        }
      }
    }
  }

#ifdef DEALGEN_CHECK
  // Whether Visit would answer "seen", storing nothing.
  bool Seen() const {
    SeenEntry e = Entry(TableHash());
    return seen.Seen(e.key, e.place);
  }
#endif
  // Whether AutoHome could home a card after `m`, played where it had none to home (every state
  // the search holds): only a raised foundation or a column's new top can give it one. A card
  // taken off a foundation is not safe to home (Generate takes none that is).
  bool MayHome(const Move& m) const {
    auto top_safe = [&](int c) { return len[c] > 0 && CanHome(col[c][len[c] - 1]) && SafeHome(col[c][len[c] - 1]); };
    switch (m.kind) {
      case KlondikeStep::RunToColumn: return top_safe(m.a);
      case KlondikeStep::StockToColumn:
      case KlondikeStep::FoundationToColumn: return top_safe(m.b);
      default: return true;
    }
  }

  // Stock places that can become the waste's top card, each with whether a recycle is needed.
  int Reachable(uint8_t* places, bool* recycle) const {
    int count = 0;
    if (!cur_matters) {
      for (int p = 0; p < n; ++p) places[count] = uint8_t(p), recycle[count++] = false;
      return count;
    }
    int draw = kl::DrawCount(opt.draw_three);
    bool seen_place[25] = {};
    auto add = [&](int p, bool r) {
      if (p < 0 || p >= n || seen_place[p]) return;
      seen_place[p] = true;
      places[count] = uint8_t(p);
      recycle[count++] = r;
    };
    add(cur - 1, false);
    for (int q = cur; q < n;) q = std::min(n, q + draw), add(q - 1, false);
    if (CanRecycle())
      for (int q = 0; q < n;) q = std::min(n, q + draw), add(q - 1, true);
    return count;
  }

  int Generate(Move* moves) const {
    int count = 0;
    int first_empty = -1;
    int8_t top_of[64];  // the column a card tops, else -1
    std::fill(top_of, top_of + 64, int8_t(-1));
    for (int c = 6; c >= 0; --c)
      if (len[c] == 0) first_empty = c;
      else top_of[col[c][len[c] - 1]] = int8_t(c);
    // The columns a card may go onto, lowest first: the one empty column a King takes, else the
    // columns topped by one of its two parents.
    auto targets = [&](uint8_t code, int* out) {
      if (Rank(code) == 13) {
        out[0] = first_empty;
        return first_empty >= 0 ? 1 : 0;
      }
      int o1 = cardrules::IsRed(C(code)) ? 0 : 1, k = 0;
      for (int s : {o1, 3 - o1}) {
        int w = top_of[Code(s, Rank(code) + 1)];
        if (w >= 0) out[k++] = w;
      }
      if (k == 2 && out[0] > out[1]) std::swap(out[0], out[1]);
      return k;
    };
    int to[2];
    // The only moves left out are those that can wait: a line that plays one early wins as well
    // when it plays it just before the move it serves, and then the test below holds. Moves that
    // turn a card, and every stock play when the stock position matters, are always tried.
    bool free_stock = !cur_matters;
    bool king_now = KingReadyNow();
    bool column_for_king = first_empty < 0 && king_now;
    // Whether a bottom card could be the move served: the move before may fill the empty column.
    bool bottom_may_move = king_now;

    for (int a = 0; a < 7; ++a) {
      if (len[a] == 0) continue;
      uint8_t top = col[a][len[a] - 1];
      bool flips = len[a] - 1 == down[a] && down[a] > 0;
      if (CanHome(top)) {
        // Home serves the card below (it goes home or takes the twin) or the next of the suit.
        uint8_t twin = Code(TwinSuit(Suit(top)), Rank(top));
        if (flips || len[a] == 1 || CanHome(col[a][len[a] - 2]) || ReadyToMove(twin, bottom_may_move) || NextHomeReady(top))
          moves[count++] = {KlondikeStep::ColumnToFoundation, uint8_t(a), 0, 0, false, flips ? 1000 + down[a] : 300};
      }
      for (int i = down[a]; i < len[a]; ++i) {
        uint8_t code = col[a][i];
        int score;
        if (i == down[a]) {
          if (down[a] > 0) score = 900 + down[a];
          else if (Rank(code) == 13) continue;  // a King at the bottom gains nothing by moving
          else if (column_for_king) score = 200;
          else continue;
        } else {
          // A partial run move pays only if the card it uncovers goes home or can take the other
          // card of the moved card's colour and number.
          uint8_t below = col[a][i - 1];
          uint8_t twin = Code(TwinSuit(Suit(code)), Rank(code));
          if (CanHome(below)) score = 500;
          else if (ReadyToMove(twin, bottom_may_move)) score = 100;
          else continue;
        }
        for (int t = 0, k = targets(code, to); t < k; ++t)
          if (to[t] != a) moves[count++] = {KlondikeStep::RunToColumn, uint8_t(a), uint8_t(to[t]), uint8_t(i), false, score};
      }
    }
    uint8_t places[24];
    bool recycle[24];
    int reach = Reachable(places, recycle);
    for (int k = 0; k < reach; ++k) {
      int p = places[k];
      uint8_t code = stock[p];
      // With a recycle limit, a recycle spent early is often the one missing later.
      int penalty = recycle[k] ? (opt.recycle_limit >= 0 ? 400 : 20) : 0;
      if (CanHome(code) && (!free_stock || NextHomeReady(code)))
        moves[count++] = {KlondikeStep::StockToFoundation, 0, 0, uint8_t(p), recycle[k], 600 - penalty};
      if (free_stock && !ChildWouldMove(code, bottom_may_move)) continue;
      for (int t = 0, m = targets(code, to); t < m; ++t)
        moves[count++] = {KlondikeStep::StockToColumn, 0, uint8_t(to[t]), uint8_t(p), recycle[k], 450 - penalty};
    }
    for (int s = 0; s < 4; ++s) {
      int r = found[s];
      if (r < 3) continue;
      uint8_t code = Code(s, r);
      if (SafeHome(code)) continue;  // it would only come straight back
      if (!ChildWouldMove(code, bottom_may_move)) continue;
      for (int t = 0, k = targets(code, to); t < k; ++t)
        moves[count++] = {KlondikeStep::FoundationToColumn, uint8_t(s), uint8_t(to[t]), 0, false, 50};
    }
    // Best first, equal scores in the order made (an insertion sort: the lists are short).
    for (int i = 1; i < count; ++i) {
      Move m = moves[i];
      int j = i;
      for (; j > 0 && moves[j - 1].score < m.score; --j) moves[j] = moves[j - 1];
      moves[j] = m;
    }
    return count;
  }

  // The card a move picks up.
  uint8_t CardAt(const Move& m) const {
    switch (m.kind) {
      case KlondikeStep::ColumnToFoundation: return col[m.a][len[m.a] - 1];
      case KlondikeStep::RunToColumn: return col[m.a][m.idx];
      case KlondikeStep::FoundationToColumn: return Code(m.a, found[m.a]);
      default: return stock[m.idx];
    }
  }

  bool Won() const { return kl::IsTableWin(opt.draw_three, total_down, n); }
  // The dives ask only the fixpoint: the twin rule costs more than the few dives it would cut.
  bool Blocked(bool twins = true) const {
    KlondikeTableView v{col, len, down, found, where, pos};
    if (cur_matters) {
      v.stock = stock, v.stock_len = n, v.cur = cur, v.draw = kl::DrawCount(opt.draw_three);
      v.can_recycle = CanRecycle();
    }
    return KlondikeTableBlocked(v, twins);
  }

  // Whether the ops from `mark` on can make a table whose parent passed the lost-table test fail
  // its fixpoint: only a stock play, a move that turns a card or one that empties a column commits
  // to anything. After a home move, a card brought back from home or a run moved from one parent
  // to the other, every event of the fixpoint is derivable as before (the moved card can go
  // straight back), so the test is skipped there; the twin rule, which may still fire, runs on the
  // next committing table. A table entered by no move (the search's start) is tested.
  bool MayBlock(size_t mark) const {
    if (mark == ops.size()) return true;
    for (size_t i = mark; i < ops.size(); ++i) {
      const Op& op = ops[i];
      switch (op.kind) {
        case KlondikeStep::ColumnToFoundation:
        case KlondikeStep::FoundationToColumn: break;
        case KlondikeStep::RunToColumn:
          if (op.flipped || op.idx == 0) return true;
          break;
        default: return true;
      }
    }
    return false;
  }
  // Depth-first search with an explicit stack: lines can run to thousands of moves.
  struct Frame {
    size_t first, count, next, mark, done;
  };
  std::vector<Move> pool;
  std::vector<Frame> frames;
  // Per frame (from its `done` on), the moves tried there whose child was new and expanded, each
  // with the later moves of that frame that the child tries too and that commute with it.
  struct Done {
    Move move;
    uint64_t later;  // bit j: the frame's move j
  };
  std::vector<Done> done;

  // What a move of `kind` reads and changes: its columns, its suit's foundation, the stock.
  static uint32_t TouchMask(KlondikeStep::Kind kind, int a, int b, int suit) {
    constexpr uint32_t kStock = 1u << 16;
    const uint32_t home = 1u << (8 + suit);
    switch (kind) {
      case KlondikeStep::ColumnToFoundation: return 1u << a | home;
      case KlondikeStep::RunToColumn: return 1u << a | 1u << b;
      case KlondikeStep::StockToFoundation: return kStock | home;
      case KlondikeStep::StockToColumn: return kStock | 1u << b;
      case KlondikeStep::FoundationToColumn: return home | 1u << b;
    }
    return ~0u;
  }
  // A move's touches before it is played; a home move from a column or stock place the move
  // before emptied touches everything.
  uint32_t Touches(const Move& m) const {
    switch (m.kind) {
      case KlondikeStep::ColumnToFoundation:
        return len[m.a] == 0 ? ~0u : TouchMask(m.kind, m.a, m.b, Suit(col[m.a][len[m.a] - 1]));
      case KlondikeStep::StockToFoundation:
        return m.idx >= n ? ~0u : TouchMask(m.kind, m.a, m.b, Suit(stock[m.idx]));
      default: return TouchMask(m.kind, m.a, m.b, m.kind == KlondikeStep::FoundationToColumn ? m.a : 0);
    }
  }
  static bool SameMove(const Move& x, const Move& y) {
    return x.kind == y.kind && x.a == y.a && x.b == y.b && x.idx == y.idx && x.recycle == y.recycle;
  }

  // Expands the current state, entered by the ops from `mark` on, unless it is known already.
  //
  // Sleeping moves: two moves on disjoint columns, foundations and stock, each leaving AutoHome
  // nothing to do, reach one state in either order. When this state's move `b` follows such a
  // move `a` of the parent that was tried before it, whose child was new and listed `b` itself,
  // `a` is not tried here: that child has tried `b` already (its subtree ends before the parent's
  // next move), so the state `a` reaches from here is in the seen table and would only be a hit.
  // Dropping it changes nothing but the count of states: the same states are expanded in the
  // same order.
  void Enter(size_t mark, const Move* via = nullptr) {
    ++nodes;
    if (!Visit()) return;
    ++stored;
    const bool clean = via && opt.sleep_commuting && ops.size() == mark + 1;
    Move asleep[64];
    int sleeping = 0;
    size_t via_index = 0;
    if (clean) {
      const Frame& parent = frames.back();
      via_index = parent.next - 1;
      if (via_index < 64)
        for (size_t i = parent.done; i < done.size(); ++i)
          if (done[i].later >> via_index & 1) asleep[sleeping++] = done[i].move;
    }
    // A lost table: nothing below it can win. The test runs wherever the move can have made the
    // table fail it.
    if (MayBlock(mark) && Blocked()) return;
    Move moves[160];
    int count = Generate(moves);
    // The move that undoes the one that entered leads back to the table one step up the line,
    // which is being expanded and so already seen: dropping it changes nothing but the count.
    if (opt.drop_reversals && ops.size() == mark + 1 && !ops.back().flipped) {
      const Op& op = ops.back();
      count = int(std::remove_if(moves, moves + count, [&](const Move& m) { return Reverses(m, op); }) - moves);
    }
#ifdef DEALGEN_CHECK
    for (int k = 0; k < count; ++k)
      if (std::any_of(asleep, asleep + sleeping, [&](const Move& z) { return SameMove(moves[k], z); })) {
        size_t at = ops.size();
        Apply(moves[k]);
        AutoHome();
        if (!Seen()) { std::fprintf(stderr, "a sleeping move reaches a new state\n"); std::abort(); }
        while (ops.size() > at) Undo();
      }
#endif
    if (sleeping)
      count = int(std::remove_if(moves, moves + count, [&](const Move& m) {
                    return std::any_of(asleep, asleep + sleeping, [&](const Move& z) { return SameMove(m, z); });
                  }) - moves);
    if (clean) {
      // The parent's later moves this child tries too, on what `via` leaves untouched. The
      // touches are read here, after `via`: it changed none of a disjoint move's own.
      const Frame& parent = frames.back();
      uint64_t later = 0;
      uint32_t mine = TouchesDone(ops.back());
      for (size_t j = via_index + 1; j < parent.count && j < 64; ++j) {
        const Move& b = pool[parent.first + j];
        if (Touches(b) & mine) continue;
        if (std::any_of(moves, moves + count, [&](const Move& m) { return SameMove(m, b); })) later |= uint64_t(1) << j;
      }
      if (later) done.push_back({*via, later});
    }
    Frame f{pool.size(), size_t(count), 0, ops.size(), done.size()};
    pool.insert(pool.end(), moves, moves + count);
    frames.push_back(f);
  }
  // What the op just made read and changed (the Touches of its move, before it).
  static uint32_t TouchesDone(const Op& op) { return TouchMask(op.kind, op.a, op.b, Suit(op.card)); }
  // Whether `m` puts back exactly what `op` (which turned no card) did.
  bool Reverses(const Move& m, const Op& op) const {
    switch (op.kind) {
      case KlondikeStep::RunToColumn:
        return m.kind == KlondikeStep::RunToColumn && m.a == op.b && m.b == op.a && m.idx == pos[op.card];
      case KlondikeStep::FoundationToColumn: return m.kind == KlondikeStep::ColumnToFoundation && m.a == op.b;
      case KlondikeStep::ColumnToFoundation:
        return m.kind == KlondikeStep::FoundationToColumn && m.a == Suit(op.card) && m.b == op.a;
      default: return false;
    }
  }

  // Quick randomized dives along the best few moves: they find many wins that the ordered
  // search would reach only after a long detour. Each dive avoids repeating its own positions and
  // the tables the lost-table test condemns: it turns to its next move instead of spending itself
  // below a table that cannot win. Dives run until the budget ends.
  TranspositionSet dive_seen{16};
  bool Dives(uint64_t seed, uint64_t budget) {
    uint64_t rng = seed;
    auto next = [&] { return rng = Mix64(rng); };
    size_t root = ops.size();
    while (nodes <= budget) {
      dive_seen.Clear();
      dive_seen.Insert(Hash());
      for (int step = 0; step < 500; ++step) {
        if (Won()) return true;
        if (++nodes > budget) break;
        Move moves[160];
        int n_moves = Generate(moves);
        bool moved = false;
        // Best move most of the time, else one of the next few.
        int first = next() % 10 < 3 ? 0 : int(next() % 8);
        for (int k = 0; k < n_moves && !moved; ++k) {
          int i = (first + k) % n_moves;
          size_t mark = ops.size();
          Apply(moves[i]);
          AutoHome();
          if (dive_seen.Insert(Hash()) && !(MayBlock(mark) && Blocked(false))) moved = true;
          else while (ops.size() > mark) Undo();
        }
        if (!moved) break;
      }
      while (ops.size() > root) Undo();
    }
    return false;
  }

  // A whole table in few bytes, for the best-first search that jumps between positions; where
  // each card lies and the column hashes are rebuilt on the way back.
  struct Snapshot {
    uint8_t col[7][20];  // at most 6 face-down cards and a run from King to Ace
    uint8_t len[7], down[7];
    uint8_t found[4];
    uint8_t stock[24], stock_id[24];
    uint8_t n, cur, recycles, total_down;
    uint32_t mask;
  };
  void Save(Snapshot& t) const {
    for (int c = 0; c < 7; ++c) {
      std::copy(col[c], col[c] + len[c], t.col[c]);
      t.len[c] = uint8_t(len[c]);
      t.down[c] = uint8_t(down[c]);
    }
    for (int s = 0; s < 4; ++s) t.found[s] = uint8_t(found[s]);
    std::copy(stock, stock + n, t.stock);
    std::copy(stock_id, stock_id + n, t.stock_id);
    t.n = uint8_t(n), t.cur = uint8_t(cur), t.recycles = uint8_t(recycles), t.total_down = uint8_t(total_down);
    t.mask = mask;
  }
  void Restore(const Snapshot& t) {
    for (int s = 0; s < 4; ++s) {
      found[s] = t.found[s];
      for (int r = 1; r <= found[s]; ++r) where[Code(s, r)] = kOnFoundation;
    }
    for (int c = 0; c < 7; ++c) {
      len[c] = 0;
      down[c] = t.down[c];
      for (int i = 0; i < t.len[c]; ++i) Push(c, t.col[c][i]);
      RehashColumn(c);
    }
    n = t.n, cur = t.cur, recycles = t.recycles, total_down = t.total_down, mask = t.mask;
    for (int i = 0; i < n; ++i) {
      stock[i] = t.stock[i];
      stock_id[i] = t.stock_id[i];
      where[stock[i]] = kInStock;
    }
  }
  // How promising a table looks: face-down cards cost most, more so in deep columns; cards home,
  // empty columns and a short stock help.
  int Evaluate() const {
    int v = 0;
    for (int c = 0; c < 7; ++c) {
      v -= 20 * down[c] + down[c] * (down[c] + 1);
      if (len[c] == 0) v += 4;
    }
    for (int f : found) v += 3 * f;
    return v - n;
  }
  struct BestNode {
    Snapshot table;
    int parent;
    Move move;
  };
  std::vector<BestNode> best_nodes;
  std::vector<Move> best_line;
  // Greedy best-first search: always expands the most promising table seen so far. Finds the
  // wins that need a long detour the dives would not take. It drops the tables the lost-table test
  // condemns, so a heap that runs dry is a complete search's end: the moves, the seen test and the
  // lost-table test are the complete search's own, and every table stored was expanded or proved
  // lost (a later place of a chain is covered by the earlier one stored, as there). The deal is
  // then lost.
  enum class Find { Won, Lost, Open };
  Find BestFirst(uint64_t budget) {
    best_nodes.clear();
    best_line.clear();
    seen.Clear(budget * (cur_matters ? 2 : 1));  // a state and its chain's end at most
    if (Won()) return Find::Won;
    std::vector<std::pair<int64_t, int>> heap;
    auto push = [&](int index) {
      heap.push_back({int64_t(Evaluate()) * (1 << 24) + index, index});
      std::push_heap(heap.begin(), heap.end());
    };
    best_nodes.push_back({});
    Save(best_nodes.back().table);
    best_nodes.back().parent = -1;
    Visit();
    push(0);
    while (!heap.empty() && nodes < budget && !seen.Full()) {
      std::pop_heap(heap.begin(), heap.end());
      int at = heap.back().second;
      heap.pop_back();
      Restore(best_nodes[size_t(at)].table);
      ops.clear();
      Move moves[160];
      int count = Generate(moves);
      for (int k = 0; k < count; ++k) {
        Apply(moves[k]);
        AutoHome();
        ++nodes;
        if (Visit() && !(MayBlock(0) && Blocked())) {
          int index = int(best_nodes.size());
          best_nodes.push_back({});
          Save(best_nodes.back().table);
          best_nodes.back().parent = at;
          best_nodes.back().move = moves[k];
          if (Won()) {
            for (int i = index; best_nodes[size_t(i)].parent >= 0; i = best_nodes[size_t(i)].parent)
              best_line.push_back(best_nodes[size_t(i)].move);
            std::reverse(best_line.begin(), best_line.end());
            return Find::Won;
          }
          push(index);
        }
        while (!ops.empty()) Undo();
      }
    }
    // A full table stores nothing more, so only a dry heap with room left proves the end.
    return heap.empty() && !seen.Full() ? Find::Lost : Find::Open;
  }

  // The complete search from the current table: it wins, ends without a win (the deal is lost),
  // fills its table, or runs out after `until` states.
  enum class Run { Won, Lost, OutOfStates, Full };
  Run Search(uint64_t until) {
    pool.clear();
    frames.clear();
    done.clear();
    nodes = 0;
    stored = 0;
    if (Won()) return Run::Won;
    Enter(ops.size());
    while (!frames.empty()) {
      if (nodes >= until) return Run::OutOfStates;
      if (seen.Full()) return Run::Full;
      Frame& f = frames.back();
      while (ops.size() > f.mark) Undo();
      if (f.next == f.count) {
        pool.resize(f.first);
        done.resize(f.done);
        frames.pop_back();
        continue;
      }
      Move m = pool[f.first + f.next++];
      size_t mark = ops.size();
      Apply(m);
      if (MayHome(m)) AutoHome();
      if (Won()) return Run::Won;
      Enter(mark, &m);
    }
    return Run::Lost;
  }

  std::vector<KlondikeStep> Line() const {
    std::vector<KlondikeStep> line;
    for (const Op& op : ops) {
      KlondikeStep step{op.kind, op.a, op.idx, op.b, C(op.card)};
      if (op.kind == KlondikeStep::RunToColumn) step.index = op.idx;
      line.push_back(step);
    }
    return line;
  }
};

KlondikeSolver::KlondikeSolver(int table_bits) : impl_(std::make_unique<Impl>(table_bits)) {}
KlondikeSolver::~KlondikeSolver() = default;

KlondikeOutcome KlondikeSolver::Solve(const std::vector<Card>& deal, const KlondikeOptions& options) {
  if (options.limit.nodes == 0) throw std::invalid_argument("Klondike: a search budget of 0 states");
  using Run = Impl::Run;
  Impl& s = *impl_;
  KlondikeOutcome out;
  const uint64_t budget = options.limit.nodes;
  // Sets up the deal for a search under `rules` that stores up to `states` states.
  auto start = [&](const KlondikeOptions& rules, uint64_t states = 0) {
    s.opt = rules;
    s.cur_matters = rules.draw_three || rules.recycle_limit >= 0;
    s.seen.Clear(states * (s.cur_matters ? 2 : 1));  // a state and its chain's end at most
    s.Load(deal);
    s.AutoHome();
  };
  // The complete search under `rules` within `states`.
  auto complete = [&](const KlondikeOptions& rules, uint64_t states) {
    start(rules, states);
    Run run = s.Search(std::max<uint64_t>(states, 1));
    out.nodes += s.nodes;
    out.stored += s.stored;
    return run;
  };
  auto won_with_line = [&] {
    out.result = SolveResult::Winnable;
    out.line = s.Line();
    return out;
  };
  start(options);
  // 0. A face-down card that can never be turned decides at once.
  if (s.Blocked()) {
    out.result = SolveResult::Unwinnable;
    return out;
  }
  // Shares measured per phase on deals 1-1000 at both draws: the complete search decides the most
  // per state, so it gets the bulk; small finders first take the wins it would reach late.
  // 1. A short best-first search (1 %) settles the deals whose whole tree is small, lost ones too,
  // before the dives spend their share on them, and finds some wins that need a detour.
  s.nodes = 0;
  Impl::Find found = s.BestFirst(budget / 100);
  out.nodes += s.nodes;
  if (found == Impl::Find::Lost) {
    out.result = SolveResult::Unwinnable;
    return out;
  }
  if (found == Impl::Find::Won) {
    s.Load(deal);
    s.AutoHome();
    for (const Impl::Move& m : s.best_line) s.Apply(m), s.AutoHome();
    return won_with_line();
  }
  // 2. Dives that skip lost tables (10 %) find most of the other wins; per state they find more
  // than plain dives, which add nothing beside them.
  start(options);
  s.nodes = 0;
  const bool dived = s.Dives(12345, budget / 10);
  out.nodes += s.nodes;
  if (dived) return won_with_line();
  // 3. The complete search over the rest of the budget (89 %): its failure proves the deal lost.
  Run run = complete(options, budget > out.nodes ? budget - out.nodes : 1);
  if (run == Run::Won) return won_with_line();
  if (run == Run::Lost) {
    out.result = SolveResult::Unwinnable;
    return out;
  }
  // 4. Draw one with free recycles is a relaxation of every other variant (any stock card can be
  // brought to the waste's top, and what is left keeps its order), so a deal lost there is lost.
  // Its tree is much smaller; a twentieth of the budget settles most of those it can.
  if (options.draw_three || options.recycle_limit >= 0) {
    KlondikeOptions relaxed = options;
    relaxed.draw_three = false;
    relaxed.recycle_limit = -1;
    if (complete(relaxed, budget / 20) == Run::Lost) out.result = SolveResult::Unwinnable;
  }
  return out;
}

namespace {

KlondikeGame LineTable(const std::vector<Card>& deal, const KlondikeOptions& options) {
  KlondikeGame g;
  g.draw_three = options.draw_three;
  g.master = options.recycle_limit >= 0;
  g.recycle_limit = options.recycle_limit;
  g.Deal(deal);
  return g;
}

// Plays one step on the rules table; `taps` counts the stock taps a stock play needs first.
bool PlayStep(KlondikeGame& g, const KlondikeStep& step, int& taps) {
  taps = 0;
  switch (step.kind) {
    case KlondikeStep::ColumnToFoundation: return g.ColumnToFoundation(step.from);
    case KlondikeStep::RunToColumn: return g.RunToColumn(step.from, step.index, step.to);
    case KlondikeStep::FoundationToColumn: return g.FoundationToColumn(step.from, step.to);
    case KlondikeStep::StockToFoundation:
    case KlondikeStep::StockToColumn: {
      // Tap until the card shows; two full passes without it means it cannot be reached.
      for (; taps < 3 * 26 && !(g.WasteTop() && *g.WasteTop() == step.card); ++taps)
        if (!g.Tap()) break;
      if (!(g.WasteTop() && *g.WasteTop() == step.card)) return false;
      return step.kind == KlondikeStep::StockToFoundation ? g.WasteToFoundation() : g.WasteToColumn(step.to);
    }
  }
  return false;
}

}  // namespace

bool VerifyKlondikeLine(const std::vector<Card>& deal, const KlondikeOptions& options,
                        const std::vector<KlondikeStep>& line) {
  KlondikeGame g = LineTable(deal, options);
  int taps = 0;
  for (const KlondikeStep& step : line)
    if (!PlayStep(g, step, taps)) return false;
  return g.Won();
}

std::vector<std::string> KlondikeLineText(const std::vector<Card>& deal, const KlondikeOptions& options,
                                          const std::vector<KlondikeStep>& line) {
  auto name = [](Card c) { return std::string(1, "A23456789TJQK"[c.number - 1]) + cardrules::SuitLetter(c.shape); };
  std::vector<std::string> out;
  KlondikeGame g = LineTable(deal, options);
  for (const KlondikeStep& step : line) {
    Card moved = step.card;
    if (step.kind == KlondikeStep::ColumnToFoundation) moved = g.columns[size_t(step.from)].back();
    if (step.kind == KlondikeStep::RunToColumn) moved = g.columns[size_t(step.from)][size_t(step.index)];
    if (step.kind == KlondikeStep::FoundationToColumn) moved = g.FoundationTop(step.from);
    const bool home = step.kind == KlondikeStep::ColumnToFoundation || step.kind == KlondikeStep::StockToFoundation;
    const auto& onto = g.columns[size_t(step.to)];
    const std::string where = home ? "B" : onto.empty() ? "T" + std::to_string(step.to) : name(onto.back());
    int taps = 0;
    if (!PlayStep(g, step, taps)) throw std::invalid_argument("Klondike: the line does not replay");
    out.insert(out.end(), size_t(taps), "D");
    out.push_back(name(moved) + " " + where);
  }
  if (!g.Won()) throw std::invalid_argument("Klondike: the line does not win");
  return out;
}

}  // namespace dealgen

// The fast FreeCell search: positions of one byte a card (packed while stored), best-first and
// depth-first searches taking turns with growing quotas, each going on where it stopped, children
// scored by a cheap measure of the table they lead to, safe moves home played alone, and sets of
// position hashes equal up to column and free-cell order that grow with the positions seen.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>
#include <stdexcept>

#include "cardgame/rules/freecell_rules.h"
#include "freecell_solver.h"
#include "transposition.h"

namespace dealgen {
namespace fc = cardrules::freecell;
using cardrules::Card;

namespace {

// Room for a column: seven dealt cards and a run of twelve on the last, with a card to spare.
constexpr int kColumnRoom = 20;

constexpr int Number(uint8_t code) { return code & 15; }
constexpr int Suit(uint8_t code) { return code >> 4; }
Card Of(uint8_t code) { return cardrules::CardFromCode(code); }

struct Position {
  std::array<std::array<uint8_t, kColumnRoom>, 8> col;
  std::array<uint8_t, 8> len;
  std::array<uint8_t, 8> locked;  // cards at the bottom that no run may include (face down ones)
  // Each column's tail run, known once the position is scored: move generation reads it instead
  // of walking every column again. A move keeps it where it can (a run put on a card lengthens
  // it, cards taken off the tail of a longer run shorten it) and leaves 0 where the column must
  // be walked again.
  std::array<uint8_t, 8> run;
  std::array<uint8_t, 4> cell;
  std::array<uint8_t, 4> found;
};

// A position as the best-first pool stores it: the columns one after another (52 cards and room
// for the last copy's spill), a little over half the size of the working form. Columns are copied
// in fixed blocks of 16 bytes (the whole room for a longer one), which the compiler keeps inline.
struct PackedPosition {
  std::array<uint8_t, 52 + 16> cards;
  std::array<uint8_t, 8> len;
  std::array<uint8_t, 8> locked;
  std::array<uint8_t, 8> run;
  std::array<uint8_t, 4> cell;
  std::array<uint8_t, 4> found;
};
static_assert(kColumnRoom >= 16 && 52 - 17 + kColumnRoom <= 52 + 16);
// Written straight into its pool slot: packing into a temporary and copying that out made the
// copy's aligned loads wait on the packing's unaligned stores.
void PackInto(const Position& p, PackedPosition& out) {
  // Left uninitialised: zeroing it first cost more than the copy, and the bytes past the last
  // column are never read as cards.
  size_t at = 0;
  for (size_t c = 0; c < 8; ++c) {
    if (p.len[c] > 16) std::memcpy(&out.cards[at], p.col[c].data(), kColumnRoom);
    else std::memcpy(&out.cards[at], p.col[c].data(), 16);
    at += p.len[c];
  }
  out.len = p.len, out.locked = p.locked, out.run = p.run, out.cell = p.cell, out.found = p.found;
}
void Unpack(const PackedPosition& p, Position& out) {
  size_t at = 0;
  for (size_t c = 0; c < 8; ++c) {
    if (p.len[c] > 16) std::memcpy(out.col[c].data(), &p.cards[at], kColumnRoom);
    else std::memcpy(out.col[c].data(), &p.cards[at], 16);
    at += p.len[c];
  }
  out.len = p.len, out.locked = p.locked, out.run = p.run, out.cell = p.cell, out.found = p.found;
}

struct Move {
  FreecellStep step;
  int score;
};

// Weights of the table score: cards home, cards under the tail runs, cards lying on the next
// few cards home (how few: w[6]), empty free cells, empty columns, the longest run that may move,
// cards on the very next ones, cards lying on a lower card of their column. The searches take
// turns, each with its own weights: where one wanders, another often goes straight. The first
// and the last set came from a search over weights on the deals of 1 to 3,000 that took the
// others longest; both prize empty columns and the room to move long runs. The fourth, a blend
// of those two, was picked among a few such blends by each one's positions alone on deals 1 to
// 32,000 replayed against the others' turns.
struct Weights {
  int w[9];
};
constexpr Weights kWeights[] = {
    {{9, 3, 0, 2, 19, 11, 3, 4, 11}},
    {{15, 0, 0, 4, 10, 1, 0, 2, 8}},
    {{15, 2, 1, 3, 8, 1, 2, 2, 4}},
    {{12, 1, 4, 4, 17, 10, 2, 2, 11}},
    {{14, 0, 7, 6, 15, 8, 0, 1, 11}},
};
// Best first (the stored position of the highest score next) or depth first (the best child
// of the current position next), with the weights of the score. The best-first searches leave
// out parking a card that lies in sequence on its column and splitting a sequence into an empty
// column (seldom the way on, and what makes the searches wide); the depth-first one tries every
// move, so it alone proves a deal lost. The order is the order of their turns, chosen from each
// search's positions alone on deals 1 to 32,000 (the mix that spent the fewest in all).
struct Strategy {
  bool best_first;
  const Weights* weights;
};
constexpr Strategy kStrategies[] = {
    {true, &kWeights[4]}, {true, &kWeights[3]}, {true, &kWeights[0]}, {false, &kWeights[1]}, {true, &kWeights[2]},
};
// Each search's positions after its first turn, and how many times the turn before each later
// turn lets it reach. A search goes on where its last turn stopped, so longer turns cost nothing
// again; finer turns would give the weaker searches more of a deal the first one wins soon.
constexpr uint64_t kFirstRound = 1000;
constexpr uint64_t kRoundGrowth = 8;
// The best-first searches stop (undecided) at this many stored positions in their shared pool,
// about 120 MB, so a position-hungry deal cannot take the memory of the machine.
constexpr size_t kMaxStored = 1000000;

// Random keys of a card at each height of a column and in a free cell: a column's key is read
// from a table, with no chain of multiplications.
struct Keys {
  std::array<std::array<uint64_t, 64>, kColumnRoom> card;
  std::array<uint64_t, kColumnRoom + 1> lock;
  std::array<uint64_t, 64> cell;
  std::array<std::array<uint64_t, 16>, 4> found;  // each suit's foundation height
};
// Made before main, so that reading it costs no check of whether it was made yet.
const Keys kKeys = [] {
  Keys k;
  uint64_t n = 0x5EEDFC;
  for (auto& row : k.card)
    for (auto& v : row) v = Mix64(n++);
  for (auto& v : k.lock) v = Mix64(n++);
  for (auto& v : k.cell) v = Mix64(n++);
  for (auto& row : k.found)
    for (auto& v : row) v = Mix64(n++);
  return k;
}();
const Keys& KeyTable() { return kKeys; }
// A column's share of the key for its lock and length.
uint64_t LockKey(int locked, int len) { return KeyTable().lock[size_t(locked)] + uint64_t(len); }
// A column's share of the position key before its last mix: the lock's and the length's key,
// then each card's key at its height. The key adds the mixed shares up, so the column order drops out.
uint64_t RawColumnKey(const Position& p, int c) {
  const Keys& keys = KeyTable();
  int n = p.len[size_t(c)];
  uint64_t x = LockKey(p.locked[size_t(c)], n);
  for (int i = 0; i < n; ++i) x ^= keys.card[size_t(i)][p.col[size_t(c)][size_t(i)]];
  return x;
}
uint64_t ColumnKey(const Position& p, int c) { return Mix64(RawColumnKey(p, c)); }
uint64_t ColumnsKey(const Position& p) {
  uint64_t h = 0;
  for (int c = 0; c < 8; ++c) h += ColumnKey(p, c);
  return h;
}
// A child's raw column share from its parent's: a move only takes cards off a column's tail or
// puts them on, so the cards below the shorter of the two are the same and drop out.
uint64_t ChildRawColumnKey(const Position& parent, uint64_t raw, const Position& child, int c) {
  const Keys& keys = KeyTable();
  int from = parent.len[size_t(c)], to = child.len[size_t(c)];
  raw ^= LockKey(parent.locked[size_t(c)], from) ^ LockKey(child.locked[size_t(c)], to);
  const auto& longer = from > to ? parent.col[size_t(c)] : child.col[size_t(c)];
  for (int i = std::min(from, to); i < std::max(from, to); ++i) raw ^= keys.card[size_t(i)][longer[size_t(i)]];
  return raw;
}
// Equal up to the order of the columns and of the free cells, given the columns' sum of shares.
// The cells and the foundations add random keys read from a table, with no mix of their own.
uint64_t CellsKey(const Position& p) {
  const Keys& keys = KeyTable();
  return keys.cell[p.cell[0]] + keys.cell[p.cell[1]] + keys.cell[p.cell[2]] + keys.cell[p.cell[3]];
}
uint64_t FoundKey(const Position& p) {
  const Keys& keys = KeyTable();
  return keys.found[0][p.found[0]] ^ keys.found[1][p.found[1]] ^ keys.found[2][p.found[2]] ^ keys.found[3][p.found[3]];
}
uint64_t Hash(uint64_t columns, uint64_t cells, uint64_t found) { return (columns + cells) ^ found; }
uint64_t Hash(const Position& p, uint64_t columns) { return Hash(columns, CellsKey(p), FoundKey(p)); }
uint64_t Hash(const Position& p) { return Hash(p, ColumnsKey(p)); }

// What the children of one position reuse of its columns: their key shares and score shares,
// each worked out when a child first needs it, so no child walks an unchanged parent column.
struct ParentColumns {
  const Position* p = nullptr;
  std::array<uint64_t, 8> raw{}, key{};
  std::array<int, 8> score{}, disorder{};
  unsigned keys_known = 0, scores_known = 0;
  void Reset(const Position& parent) { p = &parent, keys_known = scores_known = 0; }
  uint64_t Raw(int c) {
    if (!(keys_known >> c & 1)) raw[size_t(c)] = RawColumnKey(*p, c), key[size_t(c)] = Mix64(raw[size_t(c)]), keys_known |= 1u << c;
    return raw[size_t(c)];
  }
  // The columns' sum of a child from its parent's, given the columns a move changed.
  uint64_t ChildKey(uint64_t parent_key, const Position& child, unsigned changed) {
    for (; changed; changed &= changed - 1) {
      int c = std::countr_zero(changed);
      uint64_t r = Raw(c);
      parent_key += Mix64(ChildRawColumnKey(*p, r, child, c)) - key[size_t(c)];
    }
    return parent_key;
  }
};

// The cards each card may lie on in sequence (at most two), as a list and as bits of their codes,
// from the rules' own test.
struct Parents {
  std::array<uint8_t, 64> count{};
  std::array<std::array<uint8_t, 2>, 64> of{};
  std::array<uint64_t, 64> bits{};
};
const Parents& CardParents() {
  static const Parents parents = [] {
    Parents out;
    for (int s = 0; s < 4; ++s)
      for (int r = 1; r <= 13; ++r)
        for (int ps = 0; ps < 4; ++ps)
          for (int pr = 1; pr <= 13; ++pr) {
            uint8_t child = uint8_t(s << 4 | r), parent = uint8_t(ps << 4 | pr);
            if (!fc::IsCardSequenceTree(Of(parent), true, Of(child), true)) continue;
            out.bits[child] |= uint64_t(1) << parent;
            if (out.count[child] < 2) out.of[child][out.count[child]++] = parent;
            else throw std::logic_error("FreeCell: a card with more than two parents");
          }
    return out;
  }();
  return parents;
}

// The stored positions by score, highest first and the newest first among equals: a stack for
// each integer score, so a push or a pop costs no walk down a heap of half a million entries.
class ScoreQueue {
 public:
  void Clear() {
    for (int i = low_; i <= high_; ++i) buckets_[size_t(i)].clear();
    low_ = 0;
    high_ = top_ = -1;
    size_ = 0;
  }
  bool Empty() const { return size_ == 0; }
  void Push(int score, uint32_t id) {
    if (buckets_.empty()) base_ = score - int(kMargin), buckets_.resize(2 * kMargin);
    if (score < base_) {
      int grow = base_ - score + int(kMargin);
      buckets_.insert(buckets_.begin(), size_t(grow), {});
      base_ -= grow;
      if (high_ >= 0) low_ += grow, high_ += grow, top_ += grow;
    }
    int i = score - base_;
    if (size_t(i) >= buckets_.size()) buckets_.resize(size_t(i) + kMargin);
    // The buckets' room is counted as it grows: adding it up after every deal cost a walk
    // over every bucket.
    auto& bucket = buckets_[size_t(i)];
    if (bucket.size() == bucket.capacity()) {
      size_t before = bucket.capacity();
      bucket.push_back(id);
      room_ += bucket.capacity() - before;
    } else {
      bucket.push_back(id);
    }
    low_ = high_ < 0 ? i : std::min(low_, i);
    high_ = std::max(high_, i), top_ = std::max(top_, i);
    ++size_;
  }
  uint32_t Pop() {
    while (buckets_[size_t(top_)].empty()) --top_;
    uint32_t id = buckets_[size_t(top_)].back();
    buckets_[size_t(top_)].pop_back();
    --size_;
    return id;
  }
  size_t Bytes() const { return buckets_.capacity() * sizeof(buckets_[0]) + room_ * sizeof(uint32_t); }

 private:
  static constexpr size_t kMargin = 1024;
  std::vector<std::vector<uint32_t>> buckets_;
  int base_ = 0;            // the score of the first bucket
  int low_ = 0, high_ = -1;  // the buckets used since the last Clear
  int top_ = -1;            // no bucket above it holds a position
  size_t size_ = 0;
  size_t room_ = 0;  // the buckets' capacities added up
};

}  // namespace

struct FreecellSolver::Impl {
  int cells = 4;
  std::array<uint32_t, 8> down{};  // dealt face-down cards by column index
  const Weights* weights = &kWeights[0];
  bool pruned = false;  // leaves out moves a win can need: the search then proves nothing lost
  uint64_t peak_bytes = 0;


  bool Up(const Position& p, int c, int i) const { return i >= p.locked[size_t(c)]; }
  int Lowest(const Position& p) const { return std::min(std::min(p.found[0], p.found[1]), std::min(p.found[2], p.found[3])); }
  bool Homes(const Position& p, uint8_t code) const { return Number(code) == p.found[size_t(Suit(code))] + 1; }
  const Parents& parents = CardParents();
  bool OnTop(uint8_t parent, uint8_t child) const { return parents.bits[child] >> parent & 1; }
  int TailRun(const Position& p, int c) const {
    int n = p.len[size_t(c)];
    if (n == 0) return 0;
    const auto& v = p.col[size_t(c)];
    int run = 1;
    for (int i = n - 1; i > 0 && Up(p, c, i - 1) && OnTop(v[size_t(i - 1)], v[size_t(i)]); --i) ++run;
    return run;
  }
  // Zero bytes counted eight at a time (a free cell past the table's count stays 0).
  static int ZeroBytes(uint64_t x) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);
    return int(((zero >> 7) * 0x0101010101010101ull) >> 56);
  }
  int EmptyCells(const Position& p) const {
    uint32_t c;
    std::memcpy(&c, p.cell.data(), 4);
    return ZeroBytes(uint64_t(c) | 0xFFFFFFFF00000000ull) - (4 - cells);
  }
  int EmptyColumns(const Position& p) const {
    uint64_t l;
    std::memcpy(&l, p.len.data(), 8);
    return ZeroBytes(l);
  }
  void Uncover(Position& p, int c) const {
    int size = p.len[size_t(c)];
    int l = std::min<int>(p.locked[size_t(c)], size);
    if (l == size && l > 0) {
      int k = size - 2;
      while (k >= 0 && !(down[size_t(c)] >> k & 1)) --k;
      l = k + 1;
    }
    p.locked[size_t(c)] = uint8_t(l);
  }
  // The game's automatic homes: free cells first, then column tails, again after each one.
  void AutoHome(Position& p, unsigned& changed) const {
    for (bool again = true; again;) {
      again = false;
      int m = Lowest(p);
      for (int i = 0; i < cells && !again; ++i) {
        uint8_t k = p.cell[size_t(i)];
        if (k && fc::IsAutoMoveCandidate(Number(k), m) && Homes(p, k)) p.found[size_t(Suit(k))]++, p.cell[size_t(i)] = 0, again = true;
      }
      for (int c = 0; c < 8 && !again; ++c) {
        int n = p.len[size_t(c)];
        if (!n) continue;
        uint8_t k = p.col[size_t(c)][size_t(n - 1)];
        if (fc::IsAutoMoveCandidate(Number(k), m) && Homes(p, k))
          p.found[size_t(Suit(k))]++, p.len[size_t(c)]--, Uncover(p, c), Shorten(p, c, 1), changed |= 1u << c, again = true;
      }
    }
  }
  // Column c lost m cards off its tail (they were part of its run).
  static void Shorten(Position& p, int c, int m) {
    uint8_t& r = p.run[size_t(c)];
    r = r > m ? uint8_t(r - m) : 0;
  }
  bool Won(const Position& p) const {
    for (int c = 0; c < 8; ++c)
      if (TailRun(p, c) != p.len[size_t(c)]) return false;
    return true;
  }
  // Whether the card a move left on column c's tail starts the automatic homes.
  bool StartsHomes(const Position& p, int c) const {
    int n = p.len[size_t(c)];
    if (!n) return false;
    uint8_t k = p.col[size_t(c)][size_t(n - 1)];
    return fc::IsAutoMoveCandidate(Number(k), Lowest(p)) && Homes(p, k);
  }
  // Plays the step and the automatic homes after it; answers the columns they changed. The
  // position before it has nothing left to go home, and a move to a column or a free cell
  // changes no foundation, so only the card it uncovers can start the homes.
  unsigned Apply(Position& p, const FreecellStep& s) const {
    unsigned changed = 0;
    switch (s.kind) {
      case FreecellStep::ColumnToFoundation: {
        uint8_t k = p.col[s.from][size_t(p.len[s.from] - 1)];
        p.found[size_t(Suit(k))]++;
        p.len[s.from]--;
        Uncover(p, s.from);
        Shorten(p, s.from, 1);
        changed = 1u << s.from;
        break;
      }
      case FreecellStep::CellToFoundation:
        p.found[size_t(Suit(p.cell[s.from]))]++;
        p.cell[s.from] = 0;
        break;
      case FreecellStep::RunToColumn: {
        int from_len = p.len[s.from] - s.count;
        std::memcpy(&p.col[s.to][p.len[s.to]], &p.col[s.from][size_t(from_len)], s.count);
        p.len[s.to] = uint8_t(p.len[s.to] + s.count);
        p.len[s.from] = uint8_t(from_len);
        Uncover(p, s.from);
        // The run lies in sequence on the card it goes to (or fills an empty column).
        p.run[s.to] = uint8_t(p.run[s.to] + s.count);
        Shorten(p, s.from, s.count);
        changed = 1u << s.from | 1u << s.to;
        if (!StartsHomes(p, s.from)) return changed;
        break;
      }
      case FreecellStep::CellToColumn:
        p.col[s.to][p.len[s.to]++] = p.cell[s.from];
        p.cell[s.from] = 0;
        p.run[s.to]++;
        return 1u << s.to;
      case FreecellStep::ColumnToCell:
        p.cell[s.to] = p.col[s.from][size_t(p.len[s.from] - 1)];
        p.len[s.from]--;
        Uncover(p, s.from);
        Shorten(p, s.from, 1);
        changed = 1u << s.from;
        if (!StartsHomes(p, s.from)) return changed;
        break;
    }
    AutoHome(p, changed);
    return changed;
  }

  // A column's share of the table score and its cards out of sequence. Up to 16 cards it is
  // worked out on all the cards at once, with no branch on where the column ends: the loop's
  // exit was the most mispredicted branch of the search.
  // The score's constants as lanes, kept while the foundations and the weights stay: the
  // children of one table mostly share both.
  struct ScoreLanes {
    __m128i found[4];  // each suit's foundation in every lane
    __m128i near, w2, w7;          // w6 + 1 in every byte, w2 and w7 in every 16-bit lane
  };
  mutable ScoreLanes lanes{};
  mutable uint32_t lanes_found = UINT32_MAX;
  mutable const Weights* lanes_weights = nullptr;
  const ScoreLanes& Lanes(const Position& p) const {
    uint32_t found;
    std::memcpy(&found, p.found.data(), 4);
    if (weights != lanes_weights) {
      const int* w = weights->w;
      lanes.near = _mm_set1_epi8(char(w[6] + 1)), lanes.w2 = _mm_set1_epi16(short(w[2])), lanes.w7 = _mm_set1_epi16(short(w[7]));
      lanes_weights = weights;
    }
    if (found != lanes_found) {
      for (size_t s = 0; s < 4; ++s) lanes.found[s] = _mm_set1_epi32(int(uint32_t(p.found[s]) * 0x01010101u));
      lanes_found = found;
    }
    return lanes;
  }
  // For each column length: which lanes hold a card, and how many cards lie on each (16 bits).
  struct LengthLanes {
    __m128i in, on_lo, on_hi;
  };
  static inline const std::array<LengthLanes, 17> kByLength = [] {
      std::array<LengthLanes, 17> out;
      for (int n = 0; n <= 16; ++n) {
        alignas(16) uint8_t in[16];
        alignas(16) int16_t on[16];
        for (int i = 0; i < 16; ++i) in[i] = i < n ? 0xFF : 0, on[i] = int16_t(std::max(0, n - 1 - i));
        out[size_t(n)] = {_mm_load_si128(reinterpret_cast<const __m128i*>(in)), _mm_load_si128(reinterpret_cast<const __m128i*>(on)),
                          _mm_load_si128(reinterpret_cast<const __m128i*>(on + 8))};
      }
      return out;
  }();
  int ColumnScore(const Position& p, int c, int& disorder) const {
    const int* w = weights->w;
    int n = p.len[size_t(c)];
    disorder = n - p.run[size_t(c)];
    if (n <= 16) {
      const ScoreLanes& k = Lanes(p);
      const LengthLanes& len = kByLength[size_t(n)];
      const __m128i low4 = _mm_set1_epi8(15), zero = _mm_setzero_si128();
      __m128i cards = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p.col[size_t(c)].data()));
      __m128i rank = _mm_and_si128(cards, low4);
      __m128i suit = _mm_and_si128(_mm_srli_epi16(cards, 4), low4);
      __m128i home = zero;
      for (int s = 0; s < 4; ++s) home = _mm_or_si128(home, _mm_and_si128(_mm_cmpeq_epi8(suit, _mm_set1_epi8(char(s))), k.found[s]));
      __m128i need = _mm_sub_epi8(rank, home);
      // Buried: w6 + 1 - need where that is above 0; next: need is 1. Weighed by the cards on top.
      __m128i near = _mm_subs_epu8(k.near, need);
      __m128i next = _mm_and_si128(_mm_cmpeq_epi8(need, _mm_set1_epi8(1)), _mm_set1_epi8(1));
      __m128i cost_lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(near, zero), k.w2), _mm_mullo_epi16(_mm_unpacklo_epi8(next, zero), k.w7));
      __m128i cost_hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(near, zero), k.w2), _mm_mullo_epi16(_mm_unpackhi_epi8(next, zero), k.w7));
      __m128i lying = _mm_add_epi32(_mm_madd_epi16(cost_lo, len.on_lo), _mm_madd_epi16(cost_hi, len.on_hi));
      lying = _mm_add_epi32(lying, _mm_shuffle_epi32(lying, 0x4E));
      lying = _mm_add_epi32(lying, _mm_shuffle_epi32(lying, 0xB1));
      // Blockers: cards above a lower card. With u = 14 - rank, a running maximum of u from the
      // bottom (lanes past the column only reach lanes past it).
      __m128i u = _mm_sub_epi8(_mm_set1_epi8(14), rank);
      __m128i top = _mm_max_epu8(u, _mm_slli_si128(u, 1));
      top = _mm_max_epu8(top, _mm_slli_si128(top, 2));
      top = _mm_max_epu8(top, _mm_slli_si128(top, 4));
      top = _mm_max_epu8(top, _mm_slli_si128(top, 8));
      __m128i blocks = _mm_and_si128(_mm_cmpgt_epi8(_mm_slli_si128(top, 1), u), len.in);
      // Counted by halves and quarters: without a popcount instruction in the target,
      // std::popcount is a library call.
      unsigned bits = unsigned(_mm_movemask_epi8(blocks));
      bits -= bits >> 1 & 0x5555u;
      bits = (bits & 0x3333u) + (bits >> 2 & 0x3333u);
      bits = (bits + (bits >> 4)) & 0x0F0Fu;
      int blockers = int((bits + (bits >> 8)) & 0x1Fu);
      return -w[1] * disorder - _mm_cvtsi128_si32(lying) - w[8] * blockers;
    }
    int low = 14, buried = 0, next_depth = 0, blockers = 0;
    for (int i = 0; i < n; ++i) {
      uint8_t k = p.col[size_t(c)][size_t(i)];
      int r = Number(k);
      blockers += r > low;
      low = std::min(low, r);
      int need = r - p.found[size_t(Suit(k))];
      if (need <= w[6]) buried += (n - 1 - i) * (w[6] + 1 - need);
      if (need == 1) next_depth += n - 1 - i;
    }
    return -w[1] * disorder - w[2] * buried - w[7] * next_depth - w[8] * blockers;
  }
  // The columns' shares added up, with their cards out of sequence.
  struct ColumnsScore {
    int score = 0, disorder = 0;
  };
  // Runs left 0 are worked out (all of them for a table from the deal, which starts at 0).
  ColumnsScore ScoreColumns(Position& p) const {
    ColumnsScore out;
    for (int c = 0; c < 8; ++c) {
      int d = 0;
      if (!p.run[size_t(c)]) p.run[size_t(c)] = uint8_t(TailRun(p, c));
      out.score += ColumnScore(p, c, d);
      out.disorder += d;
    }
    return out;
  }
  // A child's column shares from its parent's: only the changed columns differ, unless a card
  // went home, which changes what every column's cards need.
  ColumnsScore ChildColumnsScore(ParentColumns& parent, ColumnsScore from, Position& child, unsigned changed) const {
    if (std::memcmp(parent.p->found.data(), child.found.data(), 4) != 0) return ScoreColumns(child);
    for (; changed; changed &= changed - 1) {
      int c = std::countr_zero(changed);
      if (!(parent.scores_known >> c & 1)) {
        parent.score[size_t(c)] = ColumnScore(*parent.p, c, parent.disorder[size_t(c)]);
        parent.scores_known |= 1u << c;
      }
      int d_child = 0;
      if (!child.run[size_t(c)]) child.run[size_t(c)] = uint8_t(TailRun(child, c));
      from.score += ColumnScore(child, c, d_child) - parent.score[size_t(c)];
      from.disorder += d_child - parent.disorder[size_t(c)];
    }
    return from;
  }
  // Higher for tables nearer a win; the weights say how near (see Weights). `won` is set for a
  // table of nothing but sequences, which the game finishes alone.
  int Score(const Position& p, ColumnsScore columns, bool& won) const {
    const int* w = weights->w;
    int homed = p.found[0] + p.found[1] + p.found[2] + p.found[3];
    won = columns.disorder == 0;
    int free_cells = EmptyCells(p), free_columns = EmptyColumns(p);
    return w[0] * homed + columns.score + w[3] * free_cells + w[4] * free_columns +
           w[5] * fc::GetMaxMoveCardCount(free_cells, free_columns);
  }

  // Both foundations of the other colour at most one lower (or an ace or a two): every card that
  // could lie on it is home (a black ace can always go home itself), so in the tableau it could
  // only stand in the way. Sound for the complete search: a winning line from the table before
  // wins from the table after it, played with the moves of that card (and of cards only it held
  // up) left out; the table after has no fewer free cells and empty columns, so every run move
  // left keeps its room, and cards the game's own homes take early are of the same kind.
  bool SafeHome(const Position& p, uint8_t code) const {
    if (!Homes(p, code)) return false;
    int r = Number(code);
    if (r <= 2) return true;
    bool red = cardrules::IsRed(Of(code));
    for (int s = 0; s < 4; ++s)
      if (cardrules::IsRed(cardstead::CGCARD_SHAPE(s)) != red && p.found[size_t(s)] < r - 1) return false;
    return true;
  }

  void Generate(const Position& p, std::vector<Move>& out) const {
    out.clear();
    int first_empty = -1;
    for (int c = 0; c < 8 && first_empty < 0; ++c)
      if (p.len[size_t(c)] == 0) first_empty = c;
    int first_cell = -1;
    for (int i = 0; i < cells && first_cell < 0; ++i)
      if (p.cell[size_t(i)] == 0) first_cell = i;
    int empty_cells = EmptyCells(p), empty_columns = EmptyColumns(p);
    auto add = [&](FreecellStep::Kind kind, int from, int count, int to) {
      out.push_back({{kind, uint8_t(from), uint8_t(count), uint8_t(to)}, 0});
    };
    // A card home that no other card could ever need to rest on is the only move worth trying.
    for (int i = 0; i < cells; ++i)
      if (uint8_t k = p.cell[size_t(i)]; k && SafeHome(p, k)) return add(FreecellStep::CellToFoundation, i, 1, 0);
    for (int a = 0; a < 8; ++a)
      if (int n = p.len[size_t(a)]; n && SafeHome(p, p.col[size_t(a)][size_t(n - 1)]))
        return add(FreecellStep::ColumnToFoundation, a, 1, 0);
    // Which column, if any, each card tops: a card's place is found from its two possible
    // parents instead of by trying every column.
    // As a bit of its column; code 0 (no card) tops none, and stands for a king's missing parents.
    std::array<uint8_t, 64> topping{};
    for (int b = 0; b < 8; ++b)
      if (int m = p.len[size_t(b)]) topping[p.col[size_t(b)][size_t(m - 1)]] = uint8_t(1u << b);
    unsigned empty_bit = first_empty >= 0 ? 1u << first_empty : 0;
    // The columns topped by a parent of the card, as bits.
    auto places = [&](uint8_t k) { return unsigned(topping[parents.of[k][0]] | topping[parents.of[k][1]]); };
    for (int i = 0; i < cells; ++i) {
      uint8_t k = p.cell[size_t(i)];
      if (!k) continue;
      if (Homes(p, k)) add(FreecellStep::CellToFoundation, i, 1, 0);
      for (unsigned bits = places(k) | empty_bit; bits; bits &= bits - 1)
        add(FreecellStep::CellToColumn, i, 1, std::countr_zero(bits));
    }
    int cap_onto_card = fc::GetMaxMoveCardCount(empty_cells, empty_columns);
    int cap_into_empty = fc::GetMaxMoveCardCount(empty_cells, empty_columns - 1);
    for (int a = 0; a < 8; ++a) {
      int n = p.len[size_t(a)];
      if (!n) continue;
      const auto& v = p.col[size_t(a)];
      uint8_t tail = v[size_t(n - 1)];
      if (Homes(p, tail)) add(FreecellStep::ColumnToFoundation, a, 1, 0);
      int run = p.run[size_t(a)];
      // Onto a card only the run whose base is one lower can go: one length for each column.
      std::array<uint8_t, 8> count{};
      unsigned bits = empty_bit;
      for (int k = 1; k <= run && k <= cap_onto_card; ++k)
        for (unsigned b = places(v[size_t(n - k)]) & ~(1u << a); b; b &= b - 1) {
          int to = std::countr_zero(b);
          if (p.len[size_t(to)] + k <= kColumnRoom) count[size_t(to)] = uint8_t(k), bits |= 1u << to;
        }
      for (; bits; bits &= bits - 1) {
        int b = std::countr_zero(bits);
        if (b != first_empty) {
          add(FreecellStep::RunToColumn, a, count[size_t(b)], b);
          continue;
        }
        int cap = std::min(run, cap_into_empty);
        for (int k = 1; k <= cap; ++k)
          if (k < n && (k == run || !pruned)) add(FreecellStep::RunToColumn, a, k, b);
      }
      // The pruned searches never park a card that lies in sequence on the one below it (nor
      // split a sequence into an empty column, above).
      if (first_cell >= 0 && (run == 1 || !pruned)) add(FreecellStep::ColumnToCell, a, 1, first_cell);
    }
  }

  // The key of the child a move leads to (and its columns' sum), worked out from the parent alone
  // when nothing goes home after the move and no face-down card turns up: a child seen before
  // then costs no copy and no move. False when only the child itself can tell.
  bool ChildHashOf(const Position& p, ParentColumns& shares, const FreecellStep& s, uint64_t parent_columns, uint64_t& columns,
                   uint64_t& hash) const {
    const Keys& keys = KeyTable();
    uint64_t cells_sum = CellsKey(p);
    columns = parent_columns;
    // Column a gives up its k tail cards.
    auto leaves = [&](int a, int k) {
      int n = p.len[size_t(a)], left = n - k, lock = p.locked[size_t(a)];
      if (left > 0 && lock >= left) return false;
      if (left > 0) {
        uint8_t u = p.col[size_t(a)][size_t(left - 1)];
        if (fc::IsAutoMoveCandidate(Number(u), Lowest(p)) && Homes(p, u)) return false;
      }
      int new_lock = left == 0 ? 0 : lock;
      uint64_t raw = shares.Raw(a) ^ LockKey(lock, n) ^ LockKey(new_lock, left);
      for (int i = left; i < n; ++i) raw ^= keys.card[size_t(i)][p.col[size_t(a)][size_t(i)]];
      columns += Mix64(raw) - shares.key[size_t(a)];
      return true;
    };
    // Column b takes k cards on its tail.
    auto takes = [&](int b, const uint8_t* cards, int k) {
      int m = p.len[size_t(b)];
      int lock = p.locked[size_t(b)];
      uint64_t raw = shares.Raw(b) ^ LockKey(lock, m) ^ LockKey(lock, m + k);
      for (int j = 0; j < k; ++j) raw ^= keys.card[size_t(m + j)][cards[j]];
      columns += Mix64(raw) - shares.key[size_t(b)];
    };
    switch (s.kind) {
      case FreecellStep::RunToColumn: {
        const uint8_t* run = &p.col[s.from][size_t(p.len[s.from] - s.count)];
        if (!leaves(s.from, s.count)) return false;
        takes(s.to, run, s.count);
        break;
      }
      case FreecellStep::CellToColumn:
        takes(s.to, &p.cell[s.from], 1);
        cells_sum += keys.cell[0] - keys.cell[p.cell[s.from]];
        break;
      case FreecellStep::ColumnToCell:
        if (!leaves(s.from, 1)) return false;
        cells_sum += keys.cell[p.col[s.from][size_t(p.len[s.from] - 1)]] - keys.cell[0];
        break;
      default:
        return false;
    }
    hash = Hash(columns, cells_sum, FoundKey(p));
    return true;
  }

  // Best first: always expands the stored position of the highest score; ties go to the newest.
  // The best-first searches share one pool of stored positions (so the memory cap holds for all
  // of them at once), each with its own queue and seen set; each search pauses at the end of its
  // turn and goes on from there at its next one.
  struct Node {
    Node(const Position& p, uint64_t c, const ColumnsScore& sc, uint32_t from, FreecellStep st)
        : columns(c), score(sc), parent(from), step(st) {
      PackInto(p, pos);
    }
    PackedPosition pos;
    uint64_t columns;  // the position's ColumnsKey
    ColumnsScore score;
    uint32_t parent;
    FreecellStep step;
  };
  std::vector<Node> pool;
  std::vector<Move> moves;
  Position expanding{};
  ParentColumns shares;

  // Where a search stands between its turns.
  enum class Stand { Going, Won, Lost, Stopped };
  struct BestFirstState {
    GrowingHashSet seen;
    ScoreQueue queue;
    uint64_t nodes = 0;
    uint32_t won = UINT32_MAX;
  };

  // Expands positions until the search has spent `quota` of them in all, or is decided.
  Stand BestFirstTurn(BestFirstState& s, const Position& start, uint64_t quota) {
    if (s.nodes == 0) {
      s.seen.Reset();
      s.queue.Clear();
      s.won = UINT32_MAX;
      Position first = start;
      unsigned changed = 0;
      AutoHome(first, changed);
      uint64_t first_columns = ColumnsKey(first);
      s.seen.Insert(Hash(first, first_columns));
      ColumnsScore first_score = ScoreColumns(first);
      pool.emplace_back(first, first_columns, first_score, UINT32_MAX, FreecellStep{});
      uint32_t id = uint32_t(pool.size() - 1);
      if (Won(first)) {
        s.won = id;
        return Stand::Won;
      }
      s.queue.Push(0, id);
    }
    Stand stand = Stand::Going;
    while (s.nodes < quota) {
      if (s.queue.Empty()) {
        stand = pruned ? Stand::Stopped : Stand::Lost;
        break;
      }
      if (pool.size() >= kMaxStored) {
        stand = Stand::Stopped;
        break;
      }
      ++s.nodes;
      uint32_t at = s.queue.Pop();
      Unpack(pool[at].pos, expanding);
      const uint64_t parent_columns = pool[at].columns;
      const ColumnsScore parent_score = pool[at].score;
      Generate(expanding, moves);
      shares.Reset(expanding);
      for (const Move& m : moves) {
        uint64_t columns = 0, hash = 0;
        bool known = ChildHashOf(expanding, shares, m.step, parent_columns, columns, hash);
        if (known && !s.seen.Insert(hash)) continue;
        Position child = expanding;
        unsigned changed = Apply(child, m.step);
        if (!known) {
          columns = shares.ChildKey(parent_columns, child, changed);
          if (!s.seen.Insert(Hash(child, columns))) continue;
        }
#ifdef DEALGEN_CHECK
        if (known && (columns != shares.ChildKey(parent_columns, child, changed) || hash != Hash(child, columns))) std::abort();
#endif
        ColumnsScore column_score = ChildColumnsScore(shares, parent_score, child, changed);
        pool.emplace_back(child, columns, column_score, at, m.step);
        uint32_t id = uint32_t(pool.size() - 1);
        bool child_won = false;
        int score = Score(child, column_score, child_won);
        if (child_won) {
          s.won = id;
          stand = Stand::Won;
          break;
        }
        s.queue.Push(score, id);
      }
      if (stand == Stand::Won) break;
    }
    return stand;
  }
  std::vector<FreecellStep> PoolLine(uint32_t won) const {
    std::vector<FreecellStep> line;
    for (uint32_t i = won; pool[i].parent != UINT32_MAX; i = pool[i].parent) line.push_back(pool[i].step);
    std::reverse(line.begin(), line.end());
    return line;
  }

  // Depth first: the best child of the current position next; tries every move.
  struct Frame {
    Position pos;
    uint64_t columns = 0;  // the position's ColumnsKey
    ColumnsScore score;
    std::vector<Move> moves;
    size_t next = 0;
  };
  struct DepthFirstState {
    GrowingHashSet seen;
    std::vector<Frame> stack = std::vector<Frame>(64);
    size_t depth = 0;
    uint64_t nodes = 0;
  };
  // Enters a frame: 1 won, 0 expanded (its children ordered), -1 seen before.
  int Enter(DepthFirstState& s, Frame& f) {
    if (Won(f.pos)) return 1;
    if (!s.seen.Insert(Hash(f.pos, f.columns))) return -1;
    ++s.nodes;
    Generate(f.pos, f.moves);
    shares.Reset(f.pos);
    for (Move& m : f.moves) {
      Position child = f.pos;
      unsigned changed = Apply(child, m.step);
      bool child_won = false;
      int score = Score(child, ChildColumnsScore(shares, f.score, child, changed), child_won);
      m.score = child_won ? 1 << 30 : score;
    }
    std::stable_sort(f.moves.begin(), f.moves.end(), [](const Move& x, const Move& y) { return x.score > y.score; });
    f.next = 0;
    return 0;
  }
  Stand DepthFirstTurn(DepthFirstState& s, const Position& start, uint64_t quota) {
    if (s.nodes == 0) {
      s.seen.Reset();
      s.depth = 0;
      Frame& root = s.stack[0];
      root.pos = start;
      unsigned changed = 0;
      AutoHome(root.pos, changed);
      root.columns = ColumnsKey(root.pos);
      root.score = ScoreColumns(root.pos);
      if (Enter(s, root) == 1) return Stand::Won;
    }
    while (s.nodes < quota) {
      if (s.depth + 1 >= s.stack.size()) s.stack.resize(s.stack.size() * 2);
      Frame& f = s.stack[s.depth];
      if (f.next >= f.moves.size()) {
        if (s.depth == 0) return Stand::Lost;
        --s.depth;
        continue;
      }
      const Move& m = f.moves[f.next++];
      Frame& child = s.stack[s.depth + 1];
      child.pos = f.pos;
      unsigned changed = Apply(child.pos, m.step);
      shares.Reset(f.pos);
      child.columns = shares.ChildKey(f.columns, child.pos, changed);
      child.score = ChildColumnsScore(shares, f.score, child.pos, changed);
      int r = Enter(s, child);
      if (r == 1) {
        ++s.depth;
        return Stand::Won;
      }
      if (r == 0) ++s.depth;
    }
    return Stand::Going;
  }
  std::vector<FreecellStep> StackLine(const DepthFirstState& s) const {
    std::vector<FreecellStep> line;
    for (size_t d = 0; d < s.depth; ++d) line.push_back(s.stack[d].moves[s.stack[d].next - 1].step);
    return line;
  }

  static constexpr size_t kSearches = std::size(kStrategies);
  std::array<BestFirstState, kSearches> best_first;
  DepthFirstState depth_first;

  // Turns of the searches, each round a longer quota for every search still going, until one
  // wins, one proves the deal lost, or the budget is spent.
  FreecellLine Decide(const Position& start, uint64_t budget) {
    pool.clear();
    for (auto& s : best_first) s.nodes = 0;
    depth_first.nodes = 0;
    std::array<Stand, kSearches> stands;
    stands.fill(Stand::Going);
    FreecellLine out;
    uint64_t spent = 0;
    for (uint64_t quota = kFirstRound;; quota *= kRoundGrowth) {
      bool going = false;
      for (size_t i = 0; i < kSearches; ++i) {
        if (stands[i] != Stand::Going) continue;
        const Strategy& strategy = kStrategies[i];
        weights = strategy.weights;
        pruned = strategy.best_first;
        uint64_t& nodes = strategy.best_first ? best_first[i].nodes : depth_first.nodes;
        uint64_t before = nodes;
        uint64_t until = std::min(quota, nodes + (budget - spent));
        stands[i] = strategy.best_first ? BestFirstTurn(best_first[i], start, until) : DepthFirstTurn(depth_first, start, until);
        spent += nodes - before;
        out.nodes = spent;
        if (stands[i] == Stand::Won) {
          out.result = SolveResult::Winnable;
          out.line = strategy.best_first ? PoolLine(best_first[i].won) : StackLine(depth_first);
        } else if (stands[i] == Stand::Lost) {
          out.result = SolveResult::Unwinnable;
        }
        if (out.result != SolveResult::Undecided || spent >= budget) return Done(out);
        going = going || stands[i] == Stand::Going;
      }
      if (!going) return Done(out);
    }
  }
  FreecellLine Done(FreecellLine out) {
    uint64_t bytes = pool.capacity() * sizeof(Node) + depth_first.seen.Bytes() + depth_first.stack.capacity() * sizeof(Frame);
    for (const auto& s : best_first) bytes += s.seen.Bytes() + s.queue.Bytes();
    peak_bytes = std::max(peak_bytes, bytes);
    return out;
  }
};

FreecellSolver::FreecellSolver() : impl_(std::make_unique<Impl>()) {}
FreecellSolver::~FreecellSolver() = default;

uint64_t FreecellSolver::PeakBytes() const { return impl_->peak_bytes; }

uint64_t FreecellTableHash(const FreecellTable& table) {
  Position p{};
  for (size_t c = 0; c < 8; ++c) {
    if (table.columns[c].size() > size_t(kColumnRoom)) throw std::invalid_argument("FreeCell: a column too long");
    for (size_t i = 0; i < table.columns[c].size(); ++i) p.col[c][i] = cardrules::CardCode(table.columns[c][i]);
    p.len[c] = uint8_t(table.columns[c].size());
  }
  for (size_t i = 0; i < 4; ++i) p.cell[i] = table.cells[i].number ? cardrules::CardCode(table.cells[i]) : 0;
  for (size_t s = 0; s < 4; ++s) p.found[s] = uint8_t(table.found[s]);
  return Hash(p);
}

FreecellLine FreecellSolver::Solve(const std::vector<Card>& deal, const FreecellOptions& options) {
  CheckFreecellInput(deal, options);
  fc::Layout layout = fc::LayOut(deal, options.hidden);
  Position p{};
  impl_->cells = options.free_cells;
  for (int c = 0; c < 8; ++c) {
    const auto& cards = layout.columns[size_t(c)];
    const auto& down = layout.face_down[size_t(c)];
    uint32_t mask = 0;
    int lock = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
      p.col[size_t(c)][i] = cardrules::CardCode(cards[i]);
      if (down[i]) mask |= 1u << i, lock = int(i) + 1;
    }
    p.len[size_t(c)] = uint8_t(cards.size());
    p.locked[size_t(c)] = uint8_t(lock);
    impl_->down[size_t(c)] = mask;
  }
  return impl_->Decide(p, options.limit.nodes);
}

}  // namespace dealgen

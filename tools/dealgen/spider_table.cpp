/*
 * Plays Spider moves on an eight-column table and lists, hashes and measures positions. A column's
 * last element is its top card, and down[c] counts the face-down cards at its front. SpiderMoves
 * lists candidates and Apply carries one out through Deal or MoveRun, which both end in TakeRun to
 * clear a finished run. Legality of a run move is judged while listing, not in MoveRun.
 */
#include "spider_table.h"

#include <algorithm>

#include "transposition.h"

namespace dealgen {
namespace sp = cardrules::spider;

int SpiderTable::InColumns() const {
  int n = 0;
  for (const auto& c : col) n += int(c.size());
  return n;
}

bool SpiderTable::AnyEmpty() const { return EmptyColumns() > 0; }

int SpiderTable::EmptyColumns() const {
  int n = 0;
  for (const auto& c : col) n += c.empty();
  return n;
}

int SpiderTable::Hidden() const {
  int n = 0;
  for (int d : down) n += d;
  return n;
}

int SpiderTable::StockPilesLeft() const {
  int n = 0;
  for (int p = next_pile; p < 5; ++p) n += !stock[size_t(p)].empty();
  return n;
}

// Walks down from the top card and never crosses into the face-down part: 7 cards with 3 down give
// at most 4.
int SpiderTable::TopRun(int c) const {
  const auto& v = col[size_t(c)];
  if (v.empty()) return 0;
  int n = 1;
  for (int i = int(v.size()) - 1; i > down[size_t(c)]; --i, ++n)
    if (!sp::CheckValidCard(v[size_t(i)], v[size_t(i - 1)], i - 1 >= down[size_t(c)])) break;
  return n;
}

// Turns the new top card when only face-down cards remain: 5 cards with down 5 become down 4, and
// an emptied column gets 0.
void SpiderTable::Uncover(int c) {
  int size = int(col[size_t(c)].size());
  if (down[size_t(c)] >= size) down[size_t(c)] = std::max(0, size - 1);
}

void SpiderTable::TakeRun(int c) {
  auto& v = col[size_t(c)];
  if (TopRun(c) >= sp::kRunCards && v[v.size() - 13].number == cardrules::kKing) {
    v.resize(v.size() - 13);
    Uncover(c);
    ++runs_done;
  }
}

// The pile is dealt from its back, so pile[7] lands on column 0, and a run that a dealt card
// completes leaves at once.
bool SpiderTable::Deal() {
  if (!CanDeal()) return false;
  auto& pile = stock[size_t(next_pile)];
  for (int k = 7; k >= 0; --k) {
    col[size_t(7 - k)].push_back(pile[size_t(k)]);
    TakeRun(7 - k);
  }
  pile.clear();
  ++next_pile;
  return true;
}

// Columns a and b must differ, since the cards are inserted into one vector from the other.
void SpiderTable::MoveRun(int a, int n, int b) {
  auto& v = col[size_t(a)];
  auto& w = col[size_t(b)];
  w.insert(w.end(), v.end() - n, v.end());
  v.resize(v.size() - size_t(n));
  Uncover(a);
  TakeRun(b);
}

void SpiderTable::Apply(const SpiderMove& m) {
  if (m.deal()) Deal();
  else MoveRun(m.from, m.count, m.to);
}

// Columns need not be empty: with the stock gone and nothing face down, one unbroken run per
// column is enough.
bool SpiderTable::Won() const {
  if (StockLeft()) return false;
  for (int c = 0; c < 8; ++c)
    if (down[size_t(c)] > 0 || TopRun(c) != int(col[size_t(c)].size())) return false;
  return true;
}

uint64_t SpiderTable::Hash() const {
  // Stock cards and runs_done are left out because, within one deal, they follow from next_pile
  // and the columns.
  uint64_t h = Mix64(uint64_t(next_pile));
  for (int c = 0; c < 8; ++c) {
    uint64_t x = uint64_t(down[size_t(c)]) << 56;
    for (const cardrules::Card& k : col[size_t(c)]) x = Mix64(x ^ cardrules::CardCode(k));
    h += Mix64(x);
  }
  return h;
}

// Face-down cards count twice: 7 cards, 3 down and a top run of 2 give 5 + 3 = 8.
int SpiderTable::Disorder() const {
  int d = 0;
  for (int c = 0; c < 8; ++c) d += int(col[size_t(c)].size()) - TopRun(c) + down[size_t(c)];
  return d;
}

SpiderTable SpiderTableFromLayout(const sp::Layout& layout) {
  SpiderTable t;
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

void SpiderMoves(const SpiderTable& t, std::vector<SpiderMove>& out) {
  out.clear();
  int first_empty = -1;
  for (int c = 0; c < 8; ++c)
    if (t.col[size_t(c)].empty()) {
      first_empty = c;
      break;
    }
  for (int a = 0; a < 8; ++a) {
    const auto& v = t.col[size_t(a)];
    if (v.empty()) continue;
    int run = t.TopRun(a);
    for (int n = 1; n <= run; ++n) {
      cardrules::Card base = v[v.size() - size_t(n)];
      bool whole = n == int(v.size());
      for (int b = 0; b < 8; ++b) {
        if (b == a) continue;
        const auto& w = t.col[size_t(b)];
        if (w.empty()) {
          // Moving a whole column to an empty one would only relocate it.
          if (b == first_empty && !whole) out.push_back({a, n, b});
        } else if (sp::CanDropOnCard(base, w.back())) {
          out.push_back({a, n, b});
        }
      }
    }
  }
  // Listed even when CanDeal() is false; Deal() then changes nothing.
  if (t.StockLeft()) out.push_back({-1, 0, 0});
}

}  // namespace dealgen

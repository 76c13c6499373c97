#include "klondike_blockage.h"

namespace dealgen {

namespace {

inline int Suit(uint8_t code) { return code >> 4; }
inline int Rank(uint8_t code) { return code & 15; }
inline uint8_t Code(int suit, int rank) { return uint8_t(rank | (suit << 4)); }
inline bool RedSuit(int s) { return s == 1 || s == 2; }

}  // namespace

// A least fixpoint over three kinds of events: a column card leaves the place it lies in now, a
// card reaches its foundation, and a stock card shows on the waste's top. An event is derived only
// when one of the ways it can happen in play has its preconditions derived already, so every event
// of a real game is derived: a card that must leave but never does proves the table lost.
//
// A card leaves by riding on the card below it (face-up part), or by a move of its own: onto one
// of its two parents when that parent can be uncovered, to its foundation, or (a King) into a
// column that can be emptied. A stock or foundation card serves as a parent once it could have
// been put on the table.
//
// A stock card shows when a tap lands on it or the card after it is played off the waste's top.
// Playing the top keeps the step between the pass's taps and the cards still to come, so a tap
// lands on a card in the current pass only if it does now, and in a later pass only if its place
// at the recycle (its place now less the cards before it that have left) is a tap's.
bool KlondikeTableBlocked(const KlondikeTableView& t) {
  bool left[64] = {}, home[64] = {};
  int clear[7];  // every card of the column from this place up has left
  bool empty_column = false;
  for (int c = 0; c < 7; ++c) {
    clear[c] = t.len[c];
    if (t.len[c] == 0) empty_column = true;
  }
  for (int s = 0; s < 4; ++s)
    for (int r = 1; r <= t.found[s]; ++r) home[Code(s, r)] = true;

  // A stock or foundation card can lie on the table only once a parent for it (or, for a King, an
  // empty column) has been at hand.
  bool placed[64] = {};
  const int sn = t.stock ? t.stock_len : 0;
  bool shown[52] = {};
  uint8_t place[64] = {};
  for (int p = 0; p < sn; ++p) place[t.stock[p]] = uint8_t(p);
  auto at_hand = [&](uint8_t code) { return t.where[code] != KlondikeTableView::kInStock || !t.stock || shown[place[code]]; };
  auto gone = [&](int p) { return placed[t.stock[p]] || home[t.stock[p]]; };
  auto show_stock = [&] {
    bool changed = false;
    int before = 0;  // cards before p that have left the stock
    for (int p = 0; p < sn; ++p) {
      if (!shown[p]) {
        const int tap = t.draw - 1;
        bool show = p == t.cur - 1 || (p >= t.cur && ((p - t.cur) % t.draw == tap || p == sn - 1)) ||
                    (p + 1 < sn && gone(p + 1));
        for (int d = 0; t.can_recycle && !show && d <= before; ++d) show = (p - d) % t.draw == tap;
        if (show) shown[p] = changed = true;
      }
      if (gone(p)) ++before;
    }
    return changed;
  };

  // A column card is uncovered once the card lying on it moves off by a move of its own; cards
  // that only ride along when it moves still cover it.
  bool own[64] = {};
  auto uncovered = [&](uint8_t code) {
    uint8_t w = t.where[code];
    if (w >= 7) return placed[code];
    int p = t.pos[code];
    return p + 1 == t.len[w] || own[t.col[w][p + 1]];
  };
  auto place_loose_cards = [&] {
    bool changed = false;
    for (int r = 13; r >= 1; --r)
      for (int s = 0; s < 4; ++s) {
        uint8_t code = Code(s, r);
        if (t.where[code] < 7 || placed[code] || !at_hand(code)) continue;
        int p1 = RedSuit(s) ? 0 : 1;
        if (r == 13 ? empty_column : uncovered(Code(p1, r + 1)) || uncovered(Code(3 - p1, r + 1))) {
          placed[code] = true;
          changed = true;
        }
      }
    return changed;
  };
  // Columns whose face-down cards are not all turnable yet; none left: the table is not blocked.
  int pending = 0;
  for (int c = 0; c < 7; ++c)
    if (t.down[c] > 0 && clear[c] > 1) ++pending;
  if (pending == 0) return false;

  for (bool changed = true; changed;) {
    changed = show_stock();
    changed |= place_loose_cards();
    for (int s = 0; s < 4; ++s) {
      for (int r = t.found[s] + 1; r <= 13; ++r) {
        uint8_t code = Code(s, r);
        if (home[code]) continue;
        if (!home[Code(s, r - 1)] && r > 1) break;
        if (t.where[code] < 7 ? !uncovered(code) : !at_hand(code)) break;
        home[code] = true;
        changed = true;
      }
    }
    for (int c = 0; c < 7; ++c) {
      for (int j = t.len[c] - 1; j >= 0; --j) {
        bool face_up = j >= t.down[c];
        bool on_top = clear[c] <= j + 1;
        if (!face_up && !on_top) break;  // neither it nor any card below it can move yet
        uint8_t code = t.col[c][j];
        if (own[code]) continue;
        int r = Rank(code), p1 = RedSuit(Suit(code)) ? 0 : 1;
        bool moves = home[code] || (r == 13 ? empty_column : uncovered(Code(p1, r + 1)) || uncovered(Code(3 - p1, r + 1)));
        if (moves) own[code] = changed = true;
        bool rides = face_up && j > t.down[c] && left[t.col[c][j - 1]];
        if (left[code] || !(moves || rides)) continue;
        left[code] = true;
        changed = true;
        bool was_pending = t.down[c] > 0 && clear[c] > 1;
        while (clear[c] > 0 && left[t.col[c][clear[c] - 1]]) --clear[c];
        if (clear[c] == 0) empty_column = true;
        if (was_pending && clear[c] <= 1 && --pending == 0) return false;
      }
    }
  }
  return true;
}

}  // namespace dealgen

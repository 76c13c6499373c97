#pragma once
#include <cstdint>

namespace dealgen {

// A Klondike table as the solver holds it: card codes (number | suit << 4), where each card lies
// (a column 0 to 6, kInStock or kOnFoundation) and its place in that column.
struct KlondikeTableView {
  static constexpr uint8_t kInStock = 7, kOnFoundation = 8;
  const uint8_t (*col)[32];
  const int* len;
  const int* down;   // face-down cards per column
  const int* found;  // top number per suit
  const uint8_t* where;
  const uint8_t* pos;
  // The stock-and-waste list in draw order, when the stock place matters (draw three or a recycle
  // limit): the waste holds stock[0, cur), its top is stock[cur - 1]. Null: every stock card counts
  // as at hand.
  const uint8_t* stock = nullptr;
  int stock_len = 0;
  int cur = 0;
  int draw = 1;             // cards turned per tap
  bool can_recycle = true;  // the waste may still be turned over
};

// True when some face-down card can provably never be turned up: the table is lost whatever is
// played. That includes two twins (one colour and number) lying on face-down cards where neither
// can make its first move after the other's. The test relaxes the game (foundation cards count as
// always at hand, an emptied column as free for every King, a stock card as at hand once some tap
// or play could show it), so it never calls a winnable table lost. `twins` false asks only the
// plain relaxation, which costs less.
bool KlondikeTableBlocked(const KlondikeTableView& t, bool twins = true);

}  // namespace dealgen

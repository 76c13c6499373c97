/*
 * Holds the table's state and plays single actions on it, asking cardrules::klondike whether each
 * card fits. Every move tests first and writes last, so a false return leaves the table unchanged.
 * Tapping only shifts `current` along `waste`; cards leave that vector only when played. Moves
 * that take cards off a column end with TurnTop, which keeps the new top card face up.
 */
#include "klondike_game.h"

#include <algorithm>

namespace dealgen {
namespace kl = cardrules::klondike;
constexpr auto kMaster = cardstead::GAME_LEVEL::MASTER, kHard = cardstead::GAME_LEVEL::HARD;

void KlondikeGame::Deal(const std::vector<Card>& deal) {
  kl::Layout layout = kl::LayOut(deal);
  for (int c = 0; c < 7; ++c) {
    columns[size_t(c)] = layout.columns[size_t(c)];
    face_down[size_t(c)] = int(columns[size_t(c)].size()) - 1;
  }
  foundation = {};
  waste = layout.waste;
  current = 0;
  recycles = 0;
}

bool KlondikeGame::Tap() {
  if (waste.empty()) return false;
  if (current < int(waste.size())) {
    // The last draw may be short: with 5 cards and a draw of 3, `current` goes 0, 3, 5.
    current = std::min<int>(int(waste.size()), current + kl::DrawCount(draw_three));
    return true;
  }
  if (!kl::CanRecycle(master ? kMaster : kHard, recycles, recycle_limit)) return false;
  current = 0;
  ++recycles;
  return true;
}

std::optional<Card> KlondikeGame::WasteTop() const {
  if (current <= 0) return std::nullopt;
  return waste[size_t(current - 1)];
}

Card KlondikeGame::FoundationTop(int suit) const {
  int n = foundation[size_t(suit)];
  // Number 0 marks an empty foundation, which FoundationToColumn relies on.
  return n ? Card{cardstead::CGCARD_SHAPE(suit), n} : Card{};
}

void KlondikeGame::TurnTop(int col) {
  int& down = face_down[size_t(col)];
  // With 3 cards and 2 face down, losing the top leaves size 2, so `down` becomes 1.
  if (down > 0 && down >= int(columns[size_t(col)].size())) down = int(columns[size_t(col)].size()) - 1;
  if (down < 0) down = 0;
}

bool KlondikeGame::WasteToFoundation() {
  auto top = WasteTop();
  if (!top) return false;
  int s = int(top->shape);
  if (!kl::CanStackOnFoundation(*top, FoundationTop(s))) return false;
  foundation[size_t(s)] = top->number;
  waste.erase(waste.begin() + (current - 1));
  // The stock slid down one place, so the boundary must follow; otherwise an undrawn card would
  // become the top.
  --current;
  return true;
}

bool KlondikeGame::WasteToColumn(int col) {
  auto top = WasteTop();
  if (!top) return false;
  auto& dest = columns[size_t(col)];
  bool ok = dest.empty() ? kl::CanPlaceOnEmptyColumn(*top) : kl::CanStackOnTableau(*top, dest.back());
  if (!ok) return false;
  dest.push_back(*top);
  waste.erase(waste.begin() + (current - 1));
  --current;
  return true;
}

bool KlondikeGame::ColumnToFoundation(int col) {
  auto& src = columns[size_t(col)];
  if (src.empty() || face_down[size_t(col)] >= int(src.size())) return false;
  Card c = src.back();
  if (!kl::CanStackOnFoundation(c, FoundationTop(int(c.shape)))) return false;
  foundation[size_t(c.shape)] = c.number;
  src.pop_back();
  TurnTop(col);
  return true;
}

bool KlondikeGame::RunToColumn(int from, int index, int to) {
  // Inserting a vector's own range into itself is undefined, so the columns must differ.
  if (from == to) return false;
  auto& src = columns[size_t(from)];
  auto& dest = columns[size_t(to)];
  if (index < face_down[size_t(from)] || index >= int(src.size())) return false;
  // Testing the lowest moved card is enough: face-up cards above it were stacked by the same rule.
  Card c = src[size_t(index)];
  bool ok = dest.empty() ? kl::CanPlaceOnEmptyColumn(c) : kl::CanStackOnTableau(c, dest.back());
  if (!ok) return false;
  dest.insert(dest.end(), src.begin() + index, src.end());
  src.resize(size_t(index));
  TurnTop(from);
  return true;
}

bool KlondikeGame::FoundationToColumn(int suit, int col) {
  Card c = FoundationTop(suit);
  if (c.number == 0) return false;
  auto& dest = columns[size_t(col)];
  bool ok = dest.empty() ? kl::CanPlaceOnEmptyColumn(c) : kl::CanStackOnTableau(c, dest.back());
  if (!ok) return false;
  dest.push_back(c);
  --foundation[size_t(suit)];
  return true;
}

int KlondikeGame::FaceDownCount() const {
  int n = 0;
  for (int d : face_down) n += d;
  return n;
}

// The waste size counts drawn and undrawn cards alike, so `current` plays no part.
bool KlondikeGame::Won() const { return kl::IsTableWin(draw_three, FaceDownCount(), int(waste.size())); }

}  // namespace dealgen

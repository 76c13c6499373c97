#pragma once
#include <optional>
#include <vector>

#include "engine/core/math.h"

// The crop card game's rules that do not depend on the screen: the board layouts, the deal order
// and the draw of owned designs.
namespace cardstead::delivery_game {

struct BoardLayout {
  int columns = 4;
  engine::Vector2 start;
  engine::Vector2 space;
  int cardWidth = 0, cardHeight = 0;
  // Card i's slot, local to the card holder.
  engine::Vector2 Position(int i) const {
    return {start.x + space.x * static_cast<float>(i % columns), start.y - space.y * static_cast<float>(i / columns)};
  }
};

// The layout for that many cards; none for a count the board has no layout for.
std::optional<BoardLayout> LayoutFor(int cards);

// The order cards land in: along anti-diagonals from the top-left corner.
std::vector<int> DealOrder(int activeCount, int pooled = 24);

// `size` design ids in deal positions, each drawn design on two cards, no design twice. None when
// fewer distinct designs are owned than pairs are needed (the draw could not end).
std::optional<std::vector<int>> GetCardList(int size, const std::vector<int>& ownedDesigns);

// Whether a crop game of `price` cards can be paid and dealt: enough cards today, and enough
// distinct owned designs for its pairs. Refused games open the lack-of-cards notice, unpaid.
bool CanPlayGame(int myCard, int price, const std::vector<int>& ownedDesigns);

}  // namespace cardstead::delivery_game

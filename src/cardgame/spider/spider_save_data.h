#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/spider/cg_spider_types.h"
#include "foundation/weekend_event.h"
#include "foundation/game_enums.h"
#include "foundation/result.h"

namespace cardstead {

// Spider's own part of the saved game: the card ids of every pile (bottom card first, a stock
// pile in deal order), the undo list, the weekend-event record and the deal's two suits.
struct SpiderSavedState {
  static constexpr int kCards = 78;
  std::array<std::vector<int>, 5> waste;
  std::array<std::vector<int>, 6> foundation;
  std::array<std::vector<int>, 8> tableau;
  std::vector<SPIDER_UNDO_INFO> undo;
  bool undoReadable = true;  // false: the list did not read and is left empty
  WeekendEvent weekend;
  std::optional<std::array<CGCARD_SHAPE, 2>> shapes;  // none when missing or unreadable
};

// The text under the pile ids, 9000, 9100 and 9998 in that order.
std::string EncodeSpiderPlayData(const SpiderSavedState& state);
// An error when the text is no JSON object, a pile list does not read, or the piles do not hold
// each of the 78 cards once. A damaged undo list, weekend record or suit pair only loses itself.
Result<SpiderSavedState> DecodeSpiderPlayData(std::string_view text);

}  // namespace cardstead

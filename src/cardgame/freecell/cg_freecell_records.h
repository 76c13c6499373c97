#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/weekend_event.h"
#include "foundation/json_helper.h"
#include "foundation/result.h"

namespace cardstead {

// The FreeCell score values, set in the game template; a missing value reads 0.
struct CGFreecellScoreTable {
  int32_t comboCountMax = 0;
  int32_t sortingCard = 0;
  int32_t completeCard = 0;
  int32_t getElement = 0;

  static constexpr auto JsonFields() {
    using T = CGFreecellScoreTable;
    return std::make_tuple(Field("comboCountMax", &T::comboCountMax), Field("sortingCard", &T::sortingCard),
                           Field("completeCard", &T::completeCard), Field("getElement", &T::getElement));
  }
};

// One undo record. The two optional members after the seven say what the move turned face up:
// the object the card left, and (for the magic wand) the moved card itself; a record without them
// (an older save) turns nothing back.
struct FREECELL_UNDO_INFO {
  int32_t _actionCount = 0;
  int32_t _cardId = 0;
  int32_t _prevId = 0;
  int32_t _prevPosition = 0;
  int32_t _nowId = 0;
  int32_t _nowPosition = 0;
  int32_t _preScore = 0;
  std::optional<bool> _prevTurned;
  std::optional<bool> _cardTurned;

  FREECELL_UNDO_INFO() = default;
  FREECELL_UNDO_INFO(int action_count, int card_id, int prev_Id, int prev_position, int now_Id, int now_position,
                     int score)
      : _actionCount(action_count),
        _cardId(card_id),
        _prevId(prev_Id),
        _prevPosition(prev_position),
        _nowId(now_Id),
        _nowPosition(now_position),
        _preScore(score) {}

  static constexpr auto JsonFields() {
    using T = FREECELL_UNDO_INFO;
    return std::make_tuple(Field("_actionCount", &T::_actionCount), Field("_cardId", &T::_cardId),
                           Field("_prevId", &T::_prevId), Field("_prevPosition", &T::_prevPosition),
                           Field("_nowId", &T::_nowId), Field("_nowPosition", &T::_nowPosition),
                           Field("_preScore", &T::_preScore), Field("_prevTurned", &T::_prevTurned),
                           Field("_cardTurned", &T::_cardTurned));
  }
};

// The undo stack as the JSON text of its records, oldest first; written directly (a long deal
// keeps hundreds of records and is saved on every focus loss).
std::string WriteUndoList(const std::vector<FREECELL_UNDO_INFO>& list);

// The game's own part of a saved deal, as read from its play data.
struct CGFreeCellPlayData {
  std::map<int, std::vector<int>> piles;  // pile id to card ids, bottom card first
  std::vector<FREECELL_UNDO_INFO> undo;
  WeekendEvent weekend;
  std::optional<int> hideBatchIndex;
};

// The play data text: a JSON object from decimal keys to JSON texts; keys are written in the
// order given (foundations, free cells, columns, then 9999, 9100 and 9200).
std::string WriteFreeCellPlayData(const std::vector<std::pair<int, std::string>>& entries);

// Reads the play data for the given pile ids. Refused (with the reason): text that does not parse,
// a missing pile, undo or weekend key, a value of the wrong shape, or piles that do not hold each
// of the cards 1 to `card_count` exactly once.
Result<CGFreeCellPlayData> ReadFreeCellPlayData(std::string_view text, const std::vector<int>& pile_ids,
                                                int card_count);

}  // namespace cardstead

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_helper.h"

namespace cardstead {

// The score values of a Pyramid deal, set in the game's template.
struct CGPyramidTableData {
  int comboCountMax = 0;
  int clearNumberScore = 0;
  int remainCardScore = 0;
  std::vector<int> clearLineScore;  // by row number - 1; a missing entry scores 0
  int getElementScore = 0;
  int refreshDrawScore = 0;

  int LineScore(int row) const {
    return row >= 1 && row <= static_cast<int>(clearLineScore.size()) ? clearLineScore[static_cast<size_t>(row - 1)] : 0;
  }
};

// One undo step; an action pushes records numbered 1, 2, ... and the undo pops down to a 1.
struct PYRAMID_UNDO_INFO {
  int32_t _actionCount = 0;
  int32_t _cardId = 0;  // 0: a whole pile moved
  int32_t _prevPanelId = 0;
  int32_t _prevIndex = 0;
  int32_t _prevPosition = 0;
  int32_t _preScore = 0;

  PYRAMID_UNDO_INFO() = default;
  PYRAMID_UNDO_INFO(int action_count, int card_id, int prev_panel_id, int prev_index, int prev_position, int pre_score)
      : _actionCount(action_count), _cardId(card_id), _prevPanelId(prev_panel_id), _prevIndex(prev_index),
        _prevPosition(prev_position), _preScore(pre_score) {}
  friend bool operator==(const PYRAMID_UNDO_INFO&, const PYRAMID_UNDO_INFO&) = default;

  static constexpr auto JsonFields() {
    using T = PYRAMID_UNDO_INFO;
    return std::make_tuple(Field("_actionCount", &T::_actionCount), Field("_cardId", &T::_cardId),
                           Field("_prevPanelId", &T::_prevPanelId), Field("_prevIndex", &T::_prevIndex),
                           Field("_prevPosition", &T::_prevPosition), Field("_preScore", &T::_preScore));
  }
};

// The rule text with each card letter (a capital K, Q, J or A standing alone, no Latin letter or
// digit beside it) written as its number; every other letter of every word is kept.
std::string PyramidSupportText(std::string_view text);

}  // namespace cardstead

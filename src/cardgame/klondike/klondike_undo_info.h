/*
 * Holds what is needed to put the table back after one action: where the card was, where it went,
 * and the counts before it. CGGameKlondike appends these records to a list, and UseItemUndo takes
 * them off from the end.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/cg_record_data.h"
#include "cardgame/klondike/cg_card_klondike.h"
#include "foundation/json_helper.h"

namespace cardstead {

// One undo record: a card move, a chance move or a stock action (card id -1).
struct KLONDIKE_UNDO_INFO {
  using POS = CGCardKlondike::KLONDIKE_CARD_POSITION;
  POS _prePosition = POS::WASTE;
  int32_t _preLine = CGCardKlondike::NONE;
  POS _nowPosition = POS::WASTE;
  int32_t _nowLine = CGCardKlondike::NONE;
  int32_t _myCardId = -1;
  // Below 1 for the pile itself, otherwise the id of the card beneath.
  int32_t _preParentId = -1;
  // The card beneath was face down before the move, so undo turns it back.
  bool _preParentBack = false;
  int32_t _preScore = 0;
  int32_t _preStar = 0;
  // For a stock action this is the index after it, despite the name.
  int32_t _preWasteIndex = 0;
  // Cards opened by a draw; 0 for a recycle.
  int32_t _wasteOpenCount = 0;
  // Place in the waste list counted from 1 for a chance card, 0 for an ordinary play, -1 for a
  // stock action.
  int32_t _preWasteCardIndex = 0;
  bool _preMyBack = false;
  int32_t _preChanceCount = 0;

  KLONDIKE_UNDO_INFO() = default;
  KLONDIKE_UNDO_INFO(POS prePos, int preLine, POS nowPos, int nowLine, int cardId, int parentId, bool parentBack,
                     int wasteIndex, int openCount, const CGRecordData& record, int wasteCardIndex, bool myBack,
                     int chanceCount)
      : _prePosition(prePos), _preLine(preLine), _nowPosition(nowPos), _nowLine(nowLine), _myCardId(cardId),
        _preParentId(parentId), _preParentBack(parentBack), _preScore(record.score), _preStar(record.star),
        _preWasteIndex(wasteIndex), _wasteOpenCount(openCount), _preWasteCardIndex(wasteCardIndex),
        _preMyBack(myBack), _preChanceCount(chanceCount) {}

  friend bool operator==(const KLONDIKE_UNDO_INFO&, const KLONDIKE_UNDO_INFO&) = default;

  // These strings are the keys in the saved undo list, so changing one affects reading lists saved
  // earlier.
  static constexpr auto JsonFields() {
    using T = KLONDIKE_UNDO_INFO;
    return std::make_tuple(
        Field("_prePosition", &T::_prePosition), Field("_preLine", &T::_preLine),
        Field("_nowPosition", &T::_nowPosition), Field("_nowLine", &T::_nowLine), Field("_myCardId", &T::_myCardId),
        Field("_preParentId", &T::_preParentId), Field("_preParentBack", &T::_preParentBack),
        Field("_preScore", &T::_preScore), Field("_preStar", &T::_preStar),
        Field("_preWasteIndex", &T::_preWasteIndex), Field("_wasteOpenCount", &T::_wasteOpenCount),
        Field("_preWasteCardIndex", &T::_preWasteCardIndex), Field("_preMyBack", &T::_preMyBack),
        Field("_preChanceCount", &T::_preChanceCount));
  }
};

}  // namespace cardstead

/*
 * Gives the Spider code its shared vocabulary: where a card lies, what it lay on before a move,
 * and the undo record built from both. A place is a position plus a line, and the line doubles as
 * the index into the lists for that position. ParentInfo is filled before a card moves, and its
 * values then go into a SPIDER_UNDO_INFO.
 */
#pragma once
#include <cstdint>

#include "foundation/cg_record_data.h"
#include "engine/core/object.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

namespace cardstead {

class CGCardSpider;

// Where a Spider card lies and on which line of its kind.
enum class SPIDER_CARD_POSITION : int32_t { WASTE = 0, TABLEAU = 1, FOUNDATION = 2 };
// Counts from zero so that it can index the pile lists. NONE is 100, outside every list, and must
// not be used as an index.
enum class SPIDER_CARD_LINE : int32_t { ONE = 0, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NONE = 100 };
// The nineteen piles: five stock piles, eight columns, six foundations.
enum class SPIDER_PANEL_KIND : int32_t {
  WASTE1 = 0, WASTE2, WASTE3, WASTE4, WASTE5,
  // Values run on without gaps, and the move code tests kinds by range: up to WASTE5 is stock,
  // TABLEAU_1 to TABLEAU_8 is a column. A new kind placed between them would break those tests.
  TABLEAU_1 = 5, TABLEAU_2, TABLEAU_3, TABLEAU_4, TABLEAU_5, TABLEAU_6, TABLEAU_7, TABLEAU_8,
  FOUNDATION_1 = 13, FOUNDATION_2, FOUNDATION_3, FOUNDATION_4, FOUNDATION_5, FOUNDATION_6
};

// A plain cast without a range check: LineOf(7) is EIGHT, while 8 gives a value with no name.
inline SPIDER_CARD_LINE LineOf(int i) { return static_cast<SPIDER_CARD_LINE>(i); }
inline int LineIndex(SPIDER_CARD_LINE l) { return static_cast<int>(l); }

// Score values, set in the game's template.
struct CGSpiderScoreTable {
  int32_t cardRotOrEmpty = 0;
  int32_t completeCardDeck = 0;
  int32_t getElement = 0;
};

// What a moving card lay on before the move.
struct ParentInfo {
  // Means that the card had no parent at all. It is negative, so it can't match a card id, which
  // start at 1.
  static constexpr int kNothing = -999;
  ParentInfo(int parentId, bool isParentBack, CGCardSpider* parent)
      : _parentId(parentId), _isParentBack(isParentBack), _parent(parent) {}
  // The id of the card underneath, or the object id of the pile when the card lay directly on it.
  int _parentId = kNothing;
  bool _isParentBack = false;
  // Stays null when the card lay on a bare pile, even though _parentId is then set.
  CGCardSpider* _parent = nullptr;
};

// One card's change of place, kept for undo.
struct SPIDER_UNDO_INFO {
  SPIDER_CARD_POSITION _prePosition = SPIDER_CARD_POSITION::TABLEAU;
  SPIDER_CARD_LINE _preLine = SPIDER_CARD_LINE::NONE;
  SPIDER_CARD_POSITION _nowPosition = SPIDER_CARD_POSITION::TABLEAU;
  SPIDER_CARD_LINE _nowLine = SPIDER_CARD_LINE::NONE;
  int32_t _myCardId = 0;
  int32_t _preParentId = 0;
  bool _preParentBack = false;
  // Score and star are copied when the record is built, so the values depend on building it before
  // or after scoring.
  int32_t _preScore = 0;
  int32_t _preStar = 0;
  bool _isCompleteCardDeck = false;

  SPIDER_UNDO_INFO() = default;
  SPIDER_UNDO_INFO(SPIDER_CARD_POSITION pos, SPIDER_CARD_LINE line, SPIDER_CARD_POSITION nowPos,
                   SPIDER_CARD_LINE nowLine, int cardId, int parentId, bool parentBack, bool complete,
                   const CGRecordData& record)
      : _prePosition(pos), _preLine(line), _nowPosition(nowPos), _nowLine(nowLine), _myCardId(cardId),
        _preParentId(parentId), _preParentBack(parentBack), _preScore(record.score), _preStar(record.star),
        _isCompleteCardDeck(complete) {}

  // The strings are the keys of the saved form. Renaming one would part it from saves already
  // written.
  static constexpr auto JsonFields() {
    using T = SPIDER_UNDO_INFO;
    return std::make_tuple(Field("_prePosition", &T::_prePosition), Field("_preLine", &T::_preLine),
                           Field("_nowPosition", &T::_nowPosition), Field("_nowLine", &T::_nowLine),
                           Field("_myCardId", &T::_myCardId), Field("_preParentId", &T::_preParentId),
                           Field("_preParentBack", &T::_preParentBack), Field("_preScore", &T::_preScore),
                           Field("_preStar", &T::_preStar), Field("_isCompleteCardDeck", &T::_isCompleteCardDeck));
  }
};

}  // namespace cardstead

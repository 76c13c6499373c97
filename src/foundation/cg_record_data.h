#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/c_treasure_box.h"

namespace cardstead {

enum class GAME_WIN : int32_t { NONE = 0, SCORE = 1, CARD_SET = 2, CARD_CLEAR = 3 };

// One card as plain data: the id is its place in load order (1, 2, 3 ...).
struct CGCardData {
  int32_t id = 0;
  CGCARD_SHAPE shape = CGCARD_SHAPE::CLOVER;  // MAX in a target list: every suit of the number
  int32_t number = 0;

  static constexpr auto JsonFields() {
    using T = CGCardData;
    return std::make_tuple(Field("id", &T::id), Field("shape", &T::shape), Field("number", &T::number));
  }
};

// A challenge win condition.
struct CGGameWinInfo {
  GAME_WIN winType = GAME_WIN::NONE;
  int32_t winVal = 0;  // target score or count
  std::vector<CGCardData> cardList;

  static constexpr auto JsonFields() {
    using T = CGGameWinInfo;
    return std::make_tuple(Field("winType", &T::winType), Field("winVal", &T::winVal), Field("cardList", &T::cardList));
  }
};

// One deal's record, saved inside the saved game and handed to the result screen.
struct CGRecordData {
  static constexpr int CARD_FLIP_COUNT_DEFAULT = 2;

  int32_t score = 0;  // never below 0
  int32_t combo = 0;
  int32_t star = 0;
  int32_t eventCoin = 0;
  int32_t starMaster = 0;
  float playTime = 0.0f;  // seconds in PLAY
  int32_t itemHint = 0;
  int32_t itemUndo = 0;
  int32_t itemMagic = 0;
  bool isGameClear = false;
  int32_t gameShuffleNumber = 0;  // 0 for an easy deal
  CTreasureBox treasureBox;
  int32_t retryCount = 0;
  int32_t getGoldCardCount = 0;
  int32_t moveCount = 0;
  int32_t flipCount = 0;
  int32_t flipCountMax = CARD_FLIP_COUNT_DEFAULT;  // stock-recycle limit, at least 1
  std::optional<CGGameWinInfo> winInfo;
  bool missionComplete = false;
  std::optional<std::string> gameKey;  // a new GUID at each start and restart

  // Starts the deal's record again: a retry keeps the deal, its gold cards and limits; a new deal
  // keeps only the win condition.
  void Init(bool isRetry);

  static constexpr auto JsonFields() {
    using T = CGRecordData;
    return std::make_tuple(
        Field("score", &T::score), Field("combo", &T::combo), Field("star", &T::star),
        Field("eventCoin", &T::eventCoin),
        Field("starMaster", &T::starMaster), Field("playTime", &T::playTime), Field("itemHint", &T::itemHint),
        Field("itemUndo", &T::itemUndo), Field("itemMagic", &T::itemMagic), Field("isGameClear", &T::isGameClear),
        Field("gameShuffleNumber", &T::gameShuffleNumber), Field("treasureBox", &T::treasureBox),
        Field("retryCount", &T::retryCount), Field("getGoldCardCount", &T::getGoldCardCount),
        Field("moveCount", &T::moveCount), Field("flipCount", &T::flipCount), Field("flipCountMax", &T::flipCountMax),
        Field("winInfo", &T::winInfo), Field("missionComplete", &T::missionComplete), Field("gameKey", &T::gameKey));
  }
};

// A random identifier in the 36-character hyphenated form, drawn from the shared random source.
std::string NewGameKey();

}  // namespace cardstead

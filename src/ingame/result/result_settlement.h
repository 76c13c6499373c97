#pragma once
#include <cstdint>

#include "foundation/cg_record_data.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "ingame/result/result_bonus_tables.h"

namespace cardstead {

class AppManager;

// What the settlement needs to know of the rest of the game at the moment of the result.
struct ResultContext {
  GAME_MODE gameMode = GAME_MODE::KLONDIKE;
  GAME_LEVEL gameLevel = GAME_LEVEL::EASY;
  bool isChance = false;
  bool isTutorial = false;
  bool hasNextBuild = true;      // the farm still has a construction to fill
  bool weekendEventOn = false;
  bool coinBuffOpen = false;
  float coinBuffFactor = 1.3f;   // the level's coin-buff multiplier
  bool eventMoneyOn = false;     // the season event pays event coins
  int32_t rewardEventCoin = 0;   // configured event coins per deal
  bool hasPackage178 = false;    // the event-coin package is owned
  int32_t collectBonus = 0;      // card-collect bonus coins
  int32_t collectionBonus = 0;   // completed-collection bonus coins
  int32_t winExp = 100;
  int32_t loseExp = 10;
  bool deckChanged = false;
  int localHour = 12;
  int32_t cardFront = 0;
  int32_t cardBack = 0;
  int64_t now = 0;               // local clock ticks
  int32_t userCoin = 0;          // the player's coins and stars before the grants
  int32_t userStar = 0;
};

// Everything a settlement decided. Fields keep the popup's names.
struct ResultSettlement {
  int32_t _preUserCoin = 0, _preUserStar = 0;
  int32_t _getCoinValue = 0;
  int32_t _hardModeCoinValue = 0, _hardModeStarValue = 0;
  int32_t _timeBonusValue = 0, _streakBonusValue = 0;
  int32_t _deckBonusValue = 0, _collectionBonusValue = 0;
  int32_t _noitemBonusValue = 0, _coinBuffBonusValue = 0;
  int32_t _getComboValue = 0;
  bool _isSuperLucky = false;
  bool luckyApplied = false;  // the lucky bonus of this mode was taken by this deal
  ITEM_TYPE luckyItemType = ITEM_TYPE::NONE;
  int32_t _luckyBonusValue = 0, _superLuckyCoinValue = 0, _superLuckyStarValue = 0;
  int32_t _totalCoinValue = 0, _coinDoubleValue = 0, _totalStarValue = 0;
  int32_t luckyCoins = 0, luckyStars = 0;  // L and D
  int32_t _eventCoinValue = 0, baseEventCoinValue = 0, pkgBonusEventCoinValue = 0, _totalEventCoinValue = 0;
  int32_t getExp = 0;
  bool _coinBestEnable = false, _hardModeCoinBestEnable = false, _hardModeStarBestEnable = false,
       _timeBestEnable = false, _streakBestEnable = false, _comboBestEnable = false, _deckBestEnable = false,
       _collectionBestEnable = false, _noItemBestEnable = false, _luckyBestEnable = false,
       _luckyBestEnable2 = false;
};

// The pending wins-in-a-row notice: the mode of the newest win, read at the next lobby arrival.
inline constexpr const char* kWinsinarowPref = "WINSINAROW";
void CheckWinningStreak(GAME_MODE mode);

// Half to the even neighbour, as the package bonus rounds base / 2.
int32_t HalfToEven(int32_t base);
const char* ModeLetterName(GAME_MODE mode);  // "KLONDIKE", "SPIDER", ...

// A tutorial deal: its score as coins and nothing else.
ResultSettlement SettleTutorial(const CGRecordData& record, const ResultContext& ctx, AppManager& app);
// A finished deal: every row, grant, statistic, streak and progress report in the order the result
// makes them, into the player's record and the hub's hooks. Nothing is saved here.
ResultSettlement ScoreDataProc(CGRecordData& record, const ResultContext& ctx, const ResultBonusTables& tables,
                               AppManager& app);

}  // namespace cardstead

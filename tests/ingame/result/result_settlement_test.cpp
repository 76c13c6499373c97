#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "app/hub/play_records.h"
#include "foundation/date_time.h"
#include "ingame/result/result_settlement.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

// A won EASY Klondike deal: score 1,000, no item, 3 combo stars, 45 s, first win of the mode.
struct Deal {
  testing_support::TestEngine engine;  // the streak reaches the leaderboard service
  CGRecordData record;
  ResultContext ctx;
  UserPlayData play;
  UserLuckyBonus lucky;
  ResultBonusTables tables;

  Deal() {
    record.score = 1000;
    record.star = 3;
    record.playTime = 45.0f;
    record.isGameClear = true;
    record.getGoldCardCount = 1;
    lucky._gameMode = GAME_MODE::SPIDER;  // another mode's: untouched
    ctx.now = CivilToTicks(2026, 12, 27, 12);
  }
  ResultSettlement Settle() { return ScoreDataProc(record, ctx, tables, play, lucky); }
};

std::vector<std::string> Names(const ResultSettlement& s) {
  std::vector<std::string> out;
  for (const ResultCall& c : s.calls) out.push_back(c.ToString());
  return out;
}
bool Has(const ResultSettlement& s, const std::string& call) {
  const auto names = Names(s);
  return std::find(names.begin(), names.end(), call) != names.end();
}
int IndexOf(const ResultSettlement& s, const std::string& call) {
  const auto names = Names(s);
  auto it = std::find(names.begin(), names.end(), call);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

TEST(ResultSettlement, WorkedExample) {
  Deal d;
  const ResultSettlement s = d.Settle();
  EXPECT_EQ(s._hardModeCoinValue, 0);
  EXPECT_EQ(s._timeBonusValue, 521);
  EXPECT_EQ(s._streakBonusValue, 100);
  EXPECT_EQ(s._totalCoinValue, 1621);
  EXPECT_EQ(s._coinDoubleValue, 1621);
  EXPECT_EQ(s._totalStarValue, 3);
  EXPECT_EQ(s.getExp, 100);
  EXPECT_TRUE(Has(s, "AddItem COIN 1621"));
  EXPECT_TRUE(Has(s, "AddItem STAR 3"));
  EXPECT_TRUE(Has(s, "Prefs WINSINAROW 0"));
  EXPECT_FALSE(d.lucky._isComplete);
  PlayRecords rec(d.play);
  EXPECT_EQ(rec.WinningStreak(GAME_MODE::KLONDIKE), 1);
  EXPECT_EQ(rec.GetTotalWinGame(GAME_MODE::KLONDIKE), 1);
  EXPECT_EQ(rec.GetTotalGetCoin(GAME_MODE::KLONDIKE), 1621);
  EXPECT_TRUE(s._coinBestEnable && s._timeBestEnable && s._streakBestEnable && s._comboBestEnable);
  // A second equal deal sets no new best on the score row.
  const ResultSettlement s2 = d.Settle();
  EXPECT_FALSE(s2._coinBestEnable);
  EXPECT_EQ(s2._streakBonusValue, 100);  // streak 2 is still 10 %
}

TEST(ResultSettlement, LevelBonuses) {
  struct Case {
    GAME_LEVEL level;
    int hints;
    bool buff;
    int levelCoins, levelStar, noItem, buffCoins, total, stars;
  };
  for (const Case& c : {Case{GAME_LEVEL::HARD, 0, false, 500, 0, 0, 0, 2121, 3},
                        Case{GAME_LEVEL::MASTER, 0, false, 1000, 1, 300, 0, 2921, 4},
                        Case{GAME_LEVEL::MASTER, 1, false, 1000, 1, 0, 0, 2621, 4},
                        Case{GAME_LEVEL::EASY, 0, true, 0, 0, 0, 1300, 2921, 3}}) {
    Deal d;
    d.ctx.gameLevel = c.level;
    d.ctx.coinBuffOpen = c.buff;
    d.record.itemHint = c.hints;
    const ResultSettlement s = d.Settle();
    const std::string at = std::to_string(static_cast<int>(c.level)) + "/" + std::to_string(c.hints);
    EXPECT_EQ(s._hardModeCoinValue, c.levelCoins) << at;
    EXPECT_EQ(s._hardModeStarValue, c.levelStar) << at;
    EXPECT_EQ(s._noitemBonusValue, c.noItem) << at;
    EXPECT_EQ(s._coinBuffBonusValue, c.buffCoins) << at;
    EXPECT_EQ(s._totalCoinValue, c.total) << at;
    EXPECT_EQ(s._totalStarValue, c.stars) << at;
    EXPECT_EQ(d.record.starMaster, c.level == GAME_LEVEL::MASTER ? 1 : 0) << at;
  }
}

TEST(ResultSettlement, MasterNoItemBonusIsASinglePrecisionProduct) {
  Deal d;
  d.ctx.gameLevel = GAME_LEVEL::MASTER;
  d.record.score = 100;
  EXPECT_EQ(d.Settle()._noitemBonusValue, 31);
}

TEST(ResultSettlement, FinishedFarmGrantsNoCoinsButCountsThem) {
  Deal d;
  d.ctx.hasNextBuild = false;
  const ResultSettlement s = d.Settle();
  for (const std::string& n : Names(s)) {
    EXPECT_EQ(n.rfind("AddItem COIN", 0), std::string::npos) << n;
    EXPECT_EQ(n.rfind("Currency ", 0), std::string::npos) << n;
  }
  EXPECT_TRUE(Has(s, "AddItem STAR 3"));
  EXPECT_EQ(PlayRecords(d.play).GetTotalGetCoin(GAME_MODE::KLONDIKE), 1621);
}

TEST(ResultSettlement, TutorialPaysItsScoreOnly) {
  Deal d;
  d.ctx.isTutorial = true;
  d.ctx.hasNextBuild = false;
  const ResultSettlement s = SettleTutorial(d.record, d.ctx);
  EXPECT_EQ(Names(s), (std::vector<std::string>{"Currency stage_reward 1000", "AddItem COIN 1000"}));
  EXPECT_EQ(s._totalStarValue, 0);
  EXPECT_EQ(s.getExp, 0);
}

TEST(ResultSettlement, EventCoinsAndThePackageBonus) {
  struct Case {
    int configured, deal;
    bool package;
    int bonus, total;
  };
  for (const Case& c : {Case{5, 2, true, 4, 11}, Case{5, 0, true, 2, 7}, Case{7, 0, false, 4, 7}, Case{-3, 5, true, 2, 7}}) {
    Deal d;
    d.ctx.eventMoneyOn = true;
    d.ctx.rewardEventCoin = c.configured;
    d.ctx.hasPackage178 = c.package;
    d.record.eventCoin = c.deal;
    const ResultSettlement s = d.Settle();
    EXPECT_EQ(s.pkgBonusEventCoinValue, c.bonus) << c.configured << "+" << c.deal;
    EXPECT_EQ(s._totalEventCoinValue, c.total) << c.configured << "+" << c.deal;
    EXPECT_TRUE(Has(s, "AddItem EVENTCOIN " + std::to_string(c.total)));
  }
}

TEST(ResultSettlement, SuperLuckyMultipliesItsCoinPrizes) {
  Deal d;
  d.lucky._gameMode = GAME_MODE::KLONDIKE;
  d.lucky._isSuperLucky = true;
  d.lucky._superLuckyPrize = {{ITEM_TYPE::COIN, 2, 0}, {ITEM_TYPE::COIN, 3, 0}, {ITEM_TYPE::STAR, 4, 0}};
  const ResultSettlement s = d.Settle();
  EXPECT_EQ(s._superLuckyCoinValue, 5 * 1621);
  EXPECT_EQ(s._superLuckyStarValue, 4);
  EXPECT_EQ(s._coinDoubleValue, 1621 + 5 * 1621);
  EXPECT_EQ(s._totalStarValue, 7);
  EXPECT_TRUE(d.lucky._isComplete);
  EXPECT_TRUE(Has(s, "DailyMission LUCKY_BONUS 1"));
  // The star mission moves twice: once with the stars, once as the win's own line.
  EXPECT_TRUE(Has(s, "DailyMission COLLECT_KLONDIKE_STAR 4"));
  EXPECT_TRUE(Has(s, "DailyMission COLLECT_KLONDIKE_STAR 1"));
}

TEST(ResultSettlement, SuperLuckyWithHugePrizesClampsInsteadOfWrapping) {
  Deal d;
  d.record.score = 1'000'000;
  d.lucky._gameMode = GAME_MODE::KLONDIKE;
  d.lucky._isSuperLucky = true;
  d.lucky._superLuckyPrize = {{ITEM_TYPE::COIN, 100000, 0}, {ITEM_TYPE::COIN, 100000, 0}};
  const ResultSettlement s = d.Settle();
  EXPECT_EQ(s._superLuckyCoinValue, INT_MAX);
  EXPECT_EQ(s._coinDoubleValue, INT_MAX);
  EXPECT_GT(s._totalCoinValue, 0);
}

TEST(ResultSettlement, NormalLuckyCoinOfOnePaysNothing) {
  Deal d;
  d.lucky._gameMode = GAME_MODE::KLONDIKE;
  d.lucky._itemType = ITEM_TYPE::COIN;
  d.lucky._bonusCount = 1;
  const ResultSettlement s = d.Settle();
  EXPECT_EQ(s._luckyBonusValue, 0);
  EXPECT_TRUE(Has(s, "PassMission LUCKYBONUS_WIN_COUNT 0"));
  EXPECT_TRUE(Has(s, "PetMission WIN_LUCKYBONUS 1"));
  EXPECT_FALSE(Has(s, "DailyMission LUCKY_BONUS 1"));
  EXPECT_FALSE(Has(s, "Achievement WIN_LUCKYBONUS 1"));
  EXPECT_TRUE(d.lucky._isComplete);
}

TEST(ResultSettlement, HooksInTheirOrder) {
  Deal d;
  d.ctx.weekendEventOn = true;
  d.record.getGoldCardCount = 0;
  d.ctx.localHour = 7;
  const ResultSettlement s = d.Settle();
  const std::vector<std::string> order = {
      "Weekend SetAddPercent 5", "Prefs WINSINAROW 0", "EarnStar result 3 2", "PetUnlock KLONEDIKE_SCORE 1621 5",
      "Currency stage_reward 1000", "AddItem COIN 1621", "CurrencyStar stage_combo 3", "AddItem STAR 3",
      "DailyMission WIN_KLONDIKE 1", "Attribution ClearCardGame 0", "ZooMission WIN_COUNT 1",
      "PetMission WIN_COUNT 1", "DailyMission NO_ITEM 1", "PassMission GAME_WIN_COUNT 0", "WinBox WinAdd 1",
      "Achievement PLAYGAME_MORNING 1"};
  int last = -1;
  for (const std::string& call : order) {
    const int at = IndexOf(s, call);
    EXPECT_GT(at, last) << call;
    last = at;
  }
}

TEST(ResultSettlement, NotClearedBranch) {
  Deal d;
  PlayRecords(d.play).SetWinningStreak(GAME_MODE::KLONDIKE, 4);
  d.record.isGameClear = false;
  const ResultSettlement s = d.Settle();
  EXPECT_EQ(s.getExp, 10);
  EXPECT_EQ(PlayRecords(d.play).WinningStreak(GAME_MODE::KLONDIKE), 0);
  EXPECT_EQ(s._totalCoinValue, 1000);
  EXPECT_TRUE(Has(s, "WinBox WinZero 0"));
  EXPECT_FALSE(Has(s, "Prefs WINSINAROW 0"));
}

TEST(ResultSettlement, BadInputSettlesAsZero) {
  Deal d;
  d.record.score = -50;
  d.record.playTime = -3.0f;
  d.ctx.winExp = -1;
  const ResultSettlement s = d.Settle();
  EXPECT_EQ(s._getCoinValue, 0);
  EXPECT_EQ(s._timeBonusValue, 1000);  // a play time below 0 settles as 0 s
  EXPECT_EQ(s._totalCoinValue, 1000);
  EXPECT_EQ(s.getExp, 0);
}

TEST(ResultSettlement, PlayDayStreak) {
  struct Case {
    int lastDayOffset;  // days before now; -1 for never
    int before, after;
  };
  for (const Case& c : {Case{1, 4, 5}, Case{0, 4, 4}, Case{3, 4, 1}, Case{-1, 0, 1}}) {
    Deal d;
    d.play.continueAttendence = c.before;
    d.play.lastPlayDate = c.lastDayOffset < 0 ? 0 : d.ctx.now - c.lastDayOffset * kTicksPerDay;
    d.Settle();
    EXPECT_EQ(d.play.continueAttendence, c.after) << c.lastDayOffset;
    EXPECT_EQ(d.play.lastPlayDate, d.ctx.now);
  }
}

}  // namespace

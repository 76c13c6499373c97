#include "ingame/result/result_settlement.h"

#include <algorithm>
#include <cmath>

#include "app/hub/play_records.h"
#include "foundation/date_time.h"

namespace cardstead {

std::string ResultCall::ToString() const {
  std::string s = what + " " + std::to_string(value);
  if (target != 0) s += " " + std::to_string(target);
  return s;
}

int32_t HalfToEven(int32_t base) { return static_cast<int32_t>(std::nearbyint(static_cast<double>(base) / 2.0)); }

const char* ModeLetterName(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return "KLONDIKE";
    case GAME_MODE::SPIDER: return "SPIDER";
    case GAME_MODE::PYRAMID: return "PYRAMID";
    case GAME_MODE::FREECELL: return "FREECELL";
    default: return "NONE";
  }
}

namespace {

int32_t Score(const CGRecordData& r) { return std::max(0, r.score); }
float PlayTime(const CGRecordData& r) { return std::isfinite(r.playTime) ? std::max(0.0f, r.playTime) : 0.0f; }
bool UsedNoItem(const CGRecordData& r) { return r.itemHint + r.itemUndo + r.itemMagic <= 0; }

int PlacementOf(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return 2;
    case GAME_MODE::SPIDER: return 3;
    case GAME_MODE::PYRAMID: return 4;
    case GAME_MODE::FREECELL: return 5;
    default: return 2;
  }
}
int PetScoreKind(GAME_MODE mode) { return 5 + static_cast<int>(mode); }  // KLONEDIKE_SCORE 5 ... FREECELL_SCORE 8

std::string StarMission(GAME_MODE mode) { return std::string("DailyMission COLLECT_") + ModeLetterName(mode) + "_STAR"; }

// Step 3o: the lucky bonus of this mode, when not yet taken. S is the coin base of a lucky factor.
void LuckyBonus(ResultSettlement& s, const ResultContext& ctx, PlayRecords& rec, UserLuckyBonus& lucky, int64_t S) {
  if (lucky._gameMode != ctx.gameMode || lucky._isComplete) return;
  s.luckyApplied = true;
  s._isSuperLucky = lucky._isSuperLucky;
  s.luckyItemType = lucky._itemType;
  lucky._isComplete = true;
  s.Call("LuckyBonus SetComplete", 1);
  s.Call("PassMission LUCKYBONUS_WIN_COUNT", 0);
  if (s._isSuperLucky) {
    s.Call("PetMission WIN_LUCKYBONUS", 1);
    s.Call("PetMission WIN_SUPER_LUCKYBONUS", 1);
    int64_t factor = 0, stars = 0;
    for (const SuperLuckyPrizeRate& p : lucky._superLuckyPrize) {
      if (p.type == ITEM_TYPE::STAR) stars += p.count;
      else if (p.type == ITEM_TYPE::COIN) factor = factor == 0 ? p.count : std::min<int64_t>(factor * p.count, INT32_MAX);
    }
    s._superLuckyStarValue = ClampGrant(stars);
    if (factor >= 1) {
      s._superLuckyCoinValue = ClampGrant((factor - 1) * S);
      s._luckyBestEnable = rec.SetBestLuckyCoinBonus(s._superLuckyCoinValue);
    }
    if (s._superLuckyStarValue >= 1) {
      s._luckyBestEnable2 = rec.SetBestLuckyStarBonus(s._superLuckyStarValue);
      s.Call("EarnStar luckybonus_result", s._superLuckyStarValue, 6);
      s.Call(StarMission(ctx.gameMode), s._superLuckyStarValue);
    }
    return;
  }
  s.Call("PetMission WIN_LUCKYBONUS", 1);
  if (lucky._itemType == ITEM_TYPE::STAR) {
    s._luckyBonusValue = lucky._bonusCount;
    s._luckyBestEnable = rec.SetBestLuckyStarBonus(s._luckyBonusValue);
    s.Call("EarnStar luckybonus_result", s._luckyBonusValue, 6);
    s.Call(StarMission(ctx.gameMode), s._luckyBonusValue);
  } else if (lucky._itemType == ITEM_TYPE::COIN) {
    s._luckyBonusValue = ClampGrant((static_cast<int64_t>(lucky._bonusCount) - 1) * S);
    s._luckyBestEnable = rec.SetBestLuckyCoinBonus(s._luckyBonusValue);
  }
}

void Cleared(ResultSettlement& s, CGRecordData& r, const ResultContext& ctx, const ResultBonusTables& tables,
             UserPlayData& play, UserLuckyBonus& lucky) {
  PlayRecords rec(play);
  const GAME_MODE mode = ctx.gameMode;
  const int32_t score = Score(r);
  // a. statistics
  rec.InitWinsinarowKeep();
  rec.AddTotalGameCount(mode);
  rec.AddTotalWinGame(mode);
  if (ctx.isChance) rec.AddChancePlay(mode);
  s._coinBestEnable = rec.SetBestIngameCoin(mode, score);
  // b-d. experience, streak, pending notice
  s.getExp = std::max(0, ctx.winExp);
  rec.SetWinningStreak(mode, 1);
  s.Call("Prefs WINSINAROW", static_cast<int>(mode));
  // e. level bonus
  if (ctx.gameLevel == GAME_LEVEL::HARD) {
    s.Call("PetUnlock HARDMODE", 1);
    s._hardModeCoinValue = CeilBonus(0.5f, score);
    s._hardModeCoinBestEnable = rec.SetBestHardmodeBonusCoin(mode, s._hardModeCoinValue);
    s.Call("DailyMission EXPERT_MODE", 1);
    s.Call("Achievement WIN_HARDMODE", 1);
    rec.AddHardmodePlay(mode);
  } else if (ctx.gameLevel == GAME_LEVEL::MASTER) {
    s._hardModeCoinValue = score;
    s._hardModeCoinBestEnable = rec.SetBestMastermodeBonusCoin(mode, s._hardModeCoinValue);
    r.starMaster = 1;
    s._hardModeStarValue = 1;
    s._hardModeStarBestEnable = rec.SetBestMastermodeBonusStar(mode, 1);
    s.Call("Achievement WIN_MASTERMODE", 1);
    rec.AddMasterModePlay(mode);
    s.Call("PetUnlock MASTERMODE_FIRST_CLEAR", 1);
    s.Call("PetUnlock MASTERMODE_ALLCLEAR", 1);
    s._noitemBonusValue = UsedNoItem(r) ? CeilBonus(0.3f, score) : 0;
  }
  // f. coin buff
  if (ctx.coinBuffOpen) {
    const float factor = ctx.gameLevel == GAME_LEVEL::MASTER ? 2.0f : ctx.gameLevel == GAME_LEVEL::HARD ? 1.7f : 1.3f;
    s._coinBuffBonusValue = CeilBonus(factor, score);
  }
  // g-k. no item, combo, time, streak, collect bonuses
  if (s._noitemBonusValue > 0) s._noItemBestEnable = rec.SetBestNoItemBonus(s._noitemBonusValue);
  s._getComboValue = r.star;
  s._comboBestEnable = rec.SetBestComboBonusStar(mode, s._getComboValue);
  s._timeBonusValue = tables.GetTimeBonus(mode, PlayTime(r));
  s._timeBestEnable = rec.SetBestTimeBonusCoin(mode, s._timeBonusValue);
  if (rec.CanOpenStreakKeepPopup(mode)) {
    s._streakBonusValue = CeilBonus(ResultBonusTables::GetWinningStreakPercent(rec.WinningStreak(mode)), score);
    s._streakBestEnable = rec.SetBestStreakBonusCoin(mode, s._streakBonusValue);
  }
  s._deckBonusValue += std::max(0, ctx.collectBonus);
  s._deckBestEnable = rec.SetBestCarddeckBonus(s._deckBonusValue);
  s._collectionBonusValue += std::max(0, ctx.collectionBonus);
  s._collectionBestEnable = rec.SetBestCollectionBonus(s._collectionBonusValue);
  // l-m. stars
  s._getComboValue = std::max(0, s._getComboValue);
  s._hardModeStarValue = std::max(0, s._hardModeStarValue);
  s._totalStarValue += s._getComboValue + s._hardModeStarValue;
  s.Call("EarnStar result", s._getComboValue, PlacementOf(mode));
  // n. event coins
  if (ctx.eventMoneyOn) {
    const int32_t base = ClampGrant(static_cast<int64_t>(std::max(0, ctx.rewardEventCoin)) + std::max(0, r.eventCoin));
    s._eventCoinValue = s.baseEventCoinValue = base;
    s.pkgBonusEventCoinValue = HalfToEven(base);
    s._totalEventCoinValue = ctx.hasPackage178 ? ClampGrant(static_cast<int64_t>(base) + s.pkgBonusEventCoinValue) : base;
    s.Call("AddItem EVENTCOIN", s._totalEventCoinValue);
    s.Call("SeasonEvent AddGameEventCoin", s._totalEventCoinValue);
  }
  // o. lucky bonus; S leaves the coin buff out
  const int64_t S = static_cast<int64_t>(score) + s._hardModeCoinValue + s._streakBonusValue + s._deckBonusValue +
                    s._timeBonusValue + s._noitemBonusValue + s._collectionBonusValue;
  LuckyBonus(s, ctx, rec, lucky, S);
}

bool SameDay(int64_t a, int64_t b) { return a / kTicksPerDay == b / kTicksPerDay; }

void AfterCleared(ResultSettlement& s, const CGRecordData& r, const ResultContext& ctx, UserPlayData& play) {
  const GAME_MODE mode = ctx.gameMode;
  s.Call(std::string("DailyMission WIN_") + ModeLetterName(mode), 1);
  if (s.luckyStars > 0) s.Call(StarMission(mode), 1);
  if (!ctx.isTutorial) s.Call("Attribution ClearCardGame", static_cast<int>(mode));
  s.Call("ZooMission WIN_COUNT", 1);
  s.Call("PetMission WIN_COUNT", 1);
  if (ctx.gameLevel == GAME_LEVEL::HARD) {
    s.Call("PetMission WIN_COUNT_HARD", 1);
  } else if (ctx.gameLevel == GAME_LEVEL::MASTER) {
    s.Call("PetMission WIN_COUNT_MASTER", 1);
    s.Call("PetMission MASTER_GET_STAR", s._totalStarValue);
  }
  s.Call("PetMission GAME_ADD_COIN", s._coinDoubleValue);
  s.Call("PetMission GAME_ADD_STAR", s._totalStarValue);
  s.Call("PetMission CLEAR_SCORE", s._coinDoubleValue);
  s.Call("PetMission CLEAR_TIME", static_cast<int64_t>(PlayTime(r)));
  s.Call("PetMission WIN_GET_COMBO", r.star);
  if (ctx.deckChanged) s.Call("DailyMission CHANGE_CARD_DECK", 1);
  s.Call("DailyMission WIN_ALL_GAME", 1, static_cast<int>(mode));
  s.Call("DailyMission PLAY_GAME", 1);
  s.Call("DailyMission WIN_STREAK", 1);
  if (UsedNoItem(r)) {
    s.Call("DailyMission NO_ITEM", 1);
    if (ctx.gameLevel == GAME_LEVEL::MASTER) s.Call("PetMission MASTER_NOITEM", 1);
  }
  const bool luckyPaid = s._isSuperLucky ? (s._superLuckyCoinValue > 0 || s._superLuckyStarValue >= 1)
                                         : s._luckyBonusValue >= 1;
  if (s.luckyApplied && luckyPaid) {
    s.Call("DailyMission LUCKY_BONUS", 1);
    s.Call("Achievement WIN_LUCKYBONUS", 1);
    if (ctx.gameLevel == GAME_LEVEL::MASTER) s.Call("PetMission MASTER_GET_LUCKYBONUS", 1);
  }
  // Play-day streak: yesterday continues it, another day than today starts it again.
  if (SameDay(play.lastPlayDate, ctx.now - kTicksPerDay)) play.continueAttendence += 1;
  else if (!SameDay(play.lastPlayDate, ctx.now)) play.continueAttendence = 1;
  play.lastPlayDate = ctx.now;
  s.Call("PassMission GAME_WIN_COUNT", static_cast<int>(mode));
  s.Call("PassMission GAME_WIN_STREAK", 1);
  s.Call("WinBox WinAdd", 1);
}

}  // namespace

ResultSettlement SettleTutorial(const CGRecordData& record, const ResultContext& ctx) {
  ResultSettlement s;
  s._getCoinValue = Score(record);
  s._preUserCoin = ctx.userCoin;
  s._preUserStar = ctx.userStar;
  s.Call("Currency stage_reward", s._getCoinValue);
  s.Call("AddItem COIN", s._getCoinValue);
  s._totalCoinValue = s._getCoinValue;
  s._coinDoubleValue = s._getCoinValue;
  return s;
}

ResultSettlement ScoreDataProc(CGRecordData& r, const ResultContext& ctx, const ResultBonusTables& tables,
                               UserPlayData& play, UserLuckyBonus& lucky) {
  ResultSettlement s;
  PlayRecords rec(play);
  const GAME_MODE mode = ctx.gameMode;
  const int32_t score = Score(r);
  s._getCoinValue = score;
  // 1. weekend gold-card chance
  if (ctx.weekendEventOn && r.getGoldCardCount <= 0) s.Call("Weekend SetAddPercent", 5, static_cast<int>(mode));
  // 2. play time
  rec.AddTotalTimePerGame(mode, static_cast<int64_t>(PlayTime(r)), r.isGameClear);
  // 3-4. cleared or not
  if (r.isGameClear) {
    Cleared(s, r, ctx, tables, play, lucky);
  } else {
    s.getExp = std::max(0, ctx.loseExp);
    rec.InitWinningStreak(mode);
  }
  // 5. totals
  s._preUserCoin = ctx.userCoin;
  s._preUserStar = ctx.userStar;
  const int64_t total = static_cast<int64_t>(score) + s._hardModeCoinValue + s._streakBonusValue + s._deckBonusValue +
                        s._timeBonusValue + s._noitemBonusValue + s._collectionBonusValue + s._coinBuffBonusValue;
  s._totalCoinValue = ClampGrant(total);
  // 6. pet score
  s.Call(std::string("PetUnlock ") + (mode == GAME_MODE::KLONDIKE ? "KLONEDIKE" : ModeLetterName(mode)) + "_SCORE",
         s._totalCoinValue, PetScoreKind(mode));
  // 7. lucky coins
  s.luckyCoins = s._isSuperLucky                       ? s._superLuckyCoinValue
                 : s.luckyItemType == ITEM_TYPE::COIN ? s._luckyBonusValue
                                                      : 0;
  if (!s.luckyApplied) s.luckyCoins = 0;
  s._coinDoubleValue = ClampGrant(static_cast<int64_t>(s._totalCoinValue) + s.luckyCoins);
  // 8. coins only while the farm has a construction to fill
  if (ctx.hasNextBuild) {
    const std::pair<const char*, int32_t> lines[] = {
        {"stage_reward", score},
        {"stage_bonus_level", s._hardModeCoinValue},
        {"stage_bonus_time", s._timeBonusValue},
        {"stage_bonus_wins", s._streakBonusValue},
        {"stage_bonus_deck", s._deckBonusValue},
        {"stage_bonus_collection", s._collectionBonusValue},
        {"stage_bonus_noitem", s._noitemBonusValue},
        {"stage_bonus_lucky", s.luckyCoins},
    };
    for (const auto& [name, value] : lines)
      if (value > 0) s.Call(std::string("Currency ") + name, value);
    s.Call("AddItem COIN", s._coinDoubleValue);
  }
  // 9. stars
  s.luckyStars = !s.luckyApplied                      ? 0
                 : s._isSuperLucky                    ? s._superLuckyStarValue
                 : s.luckyItemType == ITEM_TYPE::STAR ? s._luckyBonusValue
                                                      : 0;
  if (s._hardModeStarValue > 0) s.Call("CurrencyStar stage_bonus_level", s._hardModeStarValue);
  if (s._getComboValue > 0) s.Call("CurrencyStar stage_combo", s._getComboValue);
  if (s.luckyStars > 0) s.Call("CurrencyStar stage_bonus_lucky", s.luckyStars);
  s._totalStarValue = std::max(0, ClampGrant(static_cast<int64_t>(s._totalStarValue) + s.luckyStars));
  s.Call("AddItem STAR", s._totalStarValue);
  // 10. per-game coin statistic, also on a finished farm
  rec.AddTotalCoinPerGame(mode, s._coinDoubleValue);
  // 11-12.
  if (r.isGameClear) {
    AfterCleared(s, r, ctx, play);
  } else {
    s.Call("DailyMission WIN_STREAK reset", 0);
    s.Call("PassMission GAME_WIN_STREAK", 0);
    s.Call("WinBox WinZero", 0);
  }
  // 13. always
  if (ctx.localHour >= 6 && ctx.localHour <= 8) s.Call("Achievement PLAYGAME_MORNING", 1);
  else if (ctx.localHour >= 0 && ctx.localHour <= 3) s.Call("Achievement PLAYGAME_DAWN", 1);
  s.Call("Achievement PLAYGAME_CARD_FRONT", 1, ctx.cardFront);
  s.Call("Achievement PLAYGAME_CARD_BACK", 1, ctx.cardBack);
  return s;
}

}  // namespace cardstead

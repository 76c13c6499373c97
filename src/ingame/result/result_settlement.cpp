/*
 * Turns a finished deal's record into a settlement and books it on the way: statistics, missions,
 * achievements, analytics, coins and stars. ScoreDataProc drives the normal path. A won deal first
 * goes through Cleared, which works out the bonuses, then LuckyBonus, which multiplies their sum;
 * the totals are then paid, and AfterCleared reports them to the missions. A lost deal skips the
 * bonuses and resets the streaks. SettleTutorial is a separate short path that pays the score
 * alone. The steps share one settlement and one Hooks, and later steps read what earlier ones
 * wrote, so their order matters.
 */
#include "ingame/result/result_settlement.h"

#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "app/hub/play_records.h"
#include "foundation/date_time.h"
#include "foundation/reward_box_rules.h"
#include "foundation/secure_int_prefs.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"

namespace cardstead {

// In the default rounding mode nearbyint sends a tie to the even neighbour: 5 gives 2.5 and then
// 2, while 7 gives 3.5 and then 4.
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

void CheckWinningStreak(GAME_MODE mode) {
  // The configuration always answers a record; whether a reward is due is the lobby's question.
  if (FirebaseDatabaseManager* db = FirebaseDatabaseManager::Instance()) (void)db->GetWinsinarowReward(mode);
  // Each call overwrites the mode of the call before, so two wins in a row leave just the second
  // one's mode here.
  SecureIntPrefs::SetInt(kWinsinarowPref, static_cast<int>(mode));
}

namespace {

int32_t Score(const CGRecordData& r) { return std::max(0, r.score); }
// A NaN or infinite time counts as 0 seconds, because callers convert the result to integers and
// that conversion is undefined for such values. Zero also lands in the first, highest step of the
// time bonus.
float PlayTime(const CGRecordData& r) { return std::isfinite(r.playTime) ? std::max(0.0f, r.playTime) : 0.0f; }
bool UsedNoItem(const CGRecordData& r) { return r.itemHint + r.itemUndo + r.itemMagic <= 0; }

// This switch and the three below it send every mode other than Spider, Pyramid and FreeCell to
// the Klondike value, while ModeLetterName answers NONE for an unknown mode.
VIRTUALCURRENCY_PLACEMENT PlacementOf(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::SPIDER: return VIRTUALCURRENCY_PLACEMENT::spider_result;
    case GAME_MODE::PYRAMID: return VIRTUALCURRENCY_PLACEMENT::pyramid_result;
    case GAME_MODE::FREECELL: return VIRTUALCURRENCY_PLACEMENT::freecell_result;
    default: return VIRTUALCURRENCY_PLACEMENT::klondike_result;
  }
}
PET_UNLOCK_TYPE PetScoreKind(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::SPIDER: return PET_UNLOCK_TYPE::SPIDER_SCORE;
    case GAME_MODE::PYRAMID: return PET_UNLOCK_TYPE::PYRAMID_SCORE;
    case GAME_MODE::FREECELL: return PET_UNLOCK_TYPE::FREECELL_SCORE;
    default: return PET_UNLOCK_TYPE::KLONEDIKE_SCORE;
  }
}
DAILYMISSION_TYPE StarMission(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::SPIDER: return DAILYMISSION_TYPE::COLLECT_SPIDER_STAR;
    case GAME_MODE::PYRAMID: return DAILYMISSION_TYPE::COLLECT_PYRAMID_STAR;
    case GAME_MODE::FREECELL: return DAILYMISSION_TYPE::COLLECT_FREECELL_STAR;
    default: return DAILYMISSION_TYPE::COLLECT_KLONDIKE_STAR;
  }
}
DAILYMISSION_TYPE WinMission(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::SPIDER: return DAILYMISSION_TYPE::WIN_SPIDER;
    case GAME_MODE::PYRAMID: return DAILYMISSION_TYPE::WIN_PYRAMID;
    case GAME_MODE::FREECELL: return DAILYMISSION_TYPE::WIN_FREECELL;
    default: return DAILYMISSION_TYPE::WIN_KLONDIKE;
  }
}

// The neighbours a settlement reports to, taken once from the hub.
struct Hooks {
  AppManager& app;
  UserInfoData& user;
  // May be null; EarnStar and Currency then send nothing, and the settlement goes on unchanged.
  FirebaseAnalyticsManager* analytics;
  GAME_MODE mode;

  void Daily(DAILYMISSION_TYPE kind, int count) { user.dailyMission.UpdateDailyMission(kind, count); }
  void Pet(PET_MISSION kind, int value) { app.PetMissionUpdate(mode, kind, value); }
  void Achieve(ACHIEVE_TYPE kind, int target = 0) { app.AchievementUpdate(kind, 1, target); }
  void Unlock(PET_UNLOCK_TYPE kind, int value, bool save) { user.petCollection.UpdateData(kind, value, save); }
  void EarnStar(int stars, VIRTUALCURRENCY_PLACEMENT placement) {
    if (analytics) analytics->SendEarnVirtualCurrencyStar(stars, placement, VIRTUALCURRENCY_SOURCE::free);
  }
  void Currency(const char* line, int coins, int stars) {
    if (analytics) analytics->SendCurrency(line, true, coins, stars, 0, 0);
  }
};

// Step 3o: the lucky bonus of this mode, when not yet taken. S is the coin base of a lucky factor.
void LuckyBonus(ResultSettlement& s, Hooks& h, PlayRecords& rec, int64_t S) {
  UserLuckyBonus& lucky = h.user.luckyBonus;
  if (lucky._gameMode != h.mode || lucky._isComplete) return;
  // Set before any amount is known, so it stays true for a bonus that pays 0. ScoreDataProc uses
  // it to admit the lucky amounts, and AfterCleared checks separately that something was paid.
  s.luckyApplied = true;
  // Read before SetComplete clears it. A ticket gained over a pending normal bonus arms the flag
  // for the next pick; the pending one still pays as the badge shows it.
  s._isSuperLucky = lucky._isSuperLucky && !lucky._isNormalLucky;
  s.luckyItemType = lucky._itemType;
  LuckyBonusRules::SetComplete(lucky, true);
  h.app.PassMissionUpdate(PASS_MISSION::LUCKYBONUS_WIN_COUNT, 0);
  if (s._isSuperLucky) {
    h.Pet(PET_MISSION::WIN_LUCKYBONUS, 1);
    h.Pet(PET_MISSION::WIN_SUPER_LUCKYBONUS, 1);
    int64_t factor = 0, stars = 0;
    // Star prizes add up while coin prizes multiply: coin counts of 2 and 3 make a factor of 6.
    // The product is capped at INT32_MAX after each multiplication, and a factor still at 0 means
    // there was no coin prize.
    for (const SuperLuckyPrizeRate& p : lucky._superLuckyPrize) {
      if (p.type == ITEM_TYPE::STAR) stars += p.count;
      else if (p.type == ITEM_TYPE::COIN) factor = factor == 0 ? p.count : std::min<int64_t>(factor * p.count, INT32_MAX);
    }
    s._superLuckyStarValue = ClampGrant(stars);
    if (factor >= 1) {
      // S itself is paid with the ordinary total, so just the extra part is booked here: factor 6
      // on an S of 1000 gives 5000, and factor 1 gives 0.
      s._superLuckyCoinValue = ClampGrant((factor - 1) * S);
      s._luckyBestEnable = rec.SetBestLuckyCoinBonus(s._superLuckyCoinValue);
    }
    if (s._superLuckyStarValue >= 1) {
      s._luckyBestEnable2 = rec.SetBestLuckyStarBonus(s._superLuckyStarValue);
      h.EarnStar(s._superLuckyStarValue, VIRTUALCURRENCY_PLACEMENT::luckybonus_result);
      h.Daily(StarMission(h.mode), s._superLuckyStarValue);
    }
    return;
  }
  h.Pet(PET_MISSION::WIN_LUCKYBONUS, 1);
  // The count means two things: for stars it is the amount itself, for coins it is a multiplier of
  // S, of which one share is already in the total. A coin count of 3 on an S of 1000 books 2000.
  if (lucky._itemType == ITEM_TYPE::STAR) {
    s._luckyBonusValue = lucky._bonusCount;
    s._luckyBestEnable = rec.SetBestLuckyStarBonus(s._luckyBonusValue);
    h.EarnStar(s._luckyBonusValue, VIRTUALCURRENCY_PLACEMENT::luckybonus_result);
    h.Daily(StarMission(h.mode), s._luckyBonusValue);
  } else if (lucky._itemType == ITEM_TYPE::COIN) {
    s._luckyBonusValue = ClampGrant((static_cast<int64_t>(lucky._bonusCount) - 1) * S);
    s._luckyBestEnable = rec.SetBestLuckyCoinBonus(s._luckyBonusValue);
  }
}

// Fills in the bonuses of a won deal. Ordinary coins and stars are only computed here and are
// added to the user later by ScoreDataProc; event coins are the exception and are paid on the
// spot. The record is not const because a master win writes its star back into it.
void Cleared(ResultSettlement& s, CGRecordData& r, const ResultContext& ctx, const ResultBonusTables& tables,
             Hooks& h, PlayRecords& rec) {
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
  // Has to come before the streak bonus further down, which reads the streak back and expects this
  // win to be counted in it.
  rec.SetWinningStreak(mode, 1);
  CheckWinningStreak(mode);
  // e. level bonus
  if (ctx.gameLevel == GAME_LEVEL::HARD) {
    h.Unlock(PET_UNLOCK_TYPE::HARDMODE, 1, false);
    // Half the score, rounded up: a score of 501 gives 251.
    s._hardModeCoinValue = CeilBonus(0.5f, score);
    s._hardModeCoinBestEnable = rec.SetBestHardmodeBonusCoin(mode, s._hardModeCoinValue);
    h.Daily(DAILYMISSION_TYPE::EXPERT_MODE, 1);
    h.Achieve(ACHIEVE_TYPE::WIN_HARDMODE);
    rec.AddHardmodePlay(mode);
  } else if (ctx.gameLevel == GAME_LEVEL::MASTER) {
    // A master win pays the whole score a second time, where a hard win adds half of it.
    s._hardModeCoinValue = score;
    s._hardModeCoinBestEnable = rec.SetBestMastermodeBonusCoin(mode, s._hardModeCoinValue);
    r.starMaster = 1;
    s._hardModeStarValue = 1;
    s._hardModeStarBestEnable = rec.SetBestMastermodeBonusStar(mode, 1);
    h.Achieve(ACHIEVE_TYPE::WIN_MASTERMODE);
    rec.AddMasterModePlay(mode);
    h.Unlock(PET_UNLOCK_TYPE::MASTERMODE_FIRST_CLEAR, 1, false);
    h.Unlock(PET_UNLOCK_TYPE::MASTERMODE_ALLCLEAR, 1, false);
    // The no-item bonus is assigned in the master branch alone: a score of 1000 without hint, undo
    // or magic gives 300.
    s._noitemBonusValue = UsedNoItem(r) ? CeilBonus(0.3f, score) : 0;
  }
  // f. coin buff
  if (ctx.coinBuffOpen) s._coinBuffBonusValue = CeilBonus(ctx.coinBuffFactor, score);
  // g-k. no item, combo, time, streak, collect bonuses
  if (s._noitemBonusValue > 0) s._noItemBestEnable = rec.SetBestNoItemBonus(s._noitemBonusValue);
  s._getComboValue = r.star;
  s._comboBestEnable = rec.SetBestComboBonusStar(mode, s._getComboValue);
  s._timeBonusValue = tables.GetTimeBonus(mode, PlayTime(r));
  s._timeBestEnable = rec.SetBestTimeBonusCoin(mode, s._timeBonusValue);
  // Without this permission from the records the streak bonus keeps its initial value, even if the
  // streak is long.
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
  // Both star parts are floored at 0 before they are summed, so a negative count in the record
  // cannot lower the total.
  s._hardModeStarValue = std::max(0, s._hardModeStarValue);
  s._totalStarValue += s._getComboValue + s._hardModeStarValue;
  h.EarnStar(s._getComboValue, PlacementOf(mode));
  // n. event coins
  if (ctx.eventMoneyOn) {
    // Each part is floored at 0 and the sum is made in 64 bits, so two large amounts clamp instead
    // of wrapping.
    const int32_t base = ClampGrant(static_cast<int64_t>(std::max(0, ctx.rewardEventCoin)) + std::max(0, r.eventCoin));
    s._eventCoinValue = s.baseEventCoinValue = base;
    s.pkgBonusEventCoinValue = HalfToEven(base);
    // The half share is stored in any case but joins the total just with the package: a base of 7
    // has a share of 4 and pays 11 with it, 7 without.
    s._totalEventCoinValue = ctx.hasPackage178 ? ClampGrant(static_cast<int64_t>(base) + s.pkgBonusEventCoinValue) : base;
    h.app.AddItem(ITEM_TYPE::EVENTCOIN, s._totalEventCoinValue, false);
    h.user.seasonEvent.AddGameEventCoin(s._totalEventCoinValue);
  }
  // o. lucky bonus; S leaves the coin buff out
  const int64_t S = static_cast<int64_t>(score) + s._hardModeCoinValue + s._streakBonusValue + s._deckBonusValue +
                    s._timeBonusValue + s._noitemBonusValue + s._collectionBonusValue;
  // Must follow all the bonuses that S sums up; one computed after this call would not be
  // multiplied.
  LuckyBonus(s, h, rec, S);
}

// Integer division drops the time of day, so two moments a second apart on either side of midnight
// are different days.
bool SameDay(int64_t a, int64_t b) { return a / kTicksPerDay == b / kTicksPerDay; }

// Reports a won deal to the missions. It reads the doubled coins, the star total and the lucky
// stars, so it may run only once ScoreDataProc has settled these.
void AfterCleared(ResultSettlement& s, const CGRecordData& r, const ResultContext& ctx, Hooks& h) {
  const GAME_MODE mode = ctx.gameMode;
  UserPlayData& play = h.user.playData;
  h.Daily(WinMission(mode), 1);
  if (s.luckyStars > 0) h.Daily(StarMission(mode), 1);
  if (!ctx.isTutorial) h.user.appsFlyerLog.ClearCardGame(mode);
  h.user.farmZoo.UpdateZooMission(ZOO_MISSION::WIN_COUNT, 1);
  h.Pet(PET_MISSION::WIN_COUNT, 1);
  if (ctx.gameLevel == GAME_LEVEL::HARD) {
    h.Pet(PET_MISSION::WIN_COUNT_HARD, 1);
  } else if (ctx.gameLevel == GAME_LEVEL::MASTER) {
    h.Pet(PET_MISSION::WIN_COUNT_MASTER, 1);
    h.Pet(PET_MISSION::MASTER_GET_STAR, s._totalStarValue);
  }
  h.Pet(PET_MISSION::GAME_ADD_COIN, s._coinDoubleValue);
  h.Pet(PET_MISSION::GAME_ADD_STAR, s._totalStarValue);
  h.Pet(PET_MISSION::CLEAR_SCORE, s._coinDoubleValue);
  h.Pet(PET_MISSION::CLEAR_TIME, static_cast<int>(PlayTime(r)));
  h.Pet(PET_MISSION::WIN_GET_COMBO, r.star);
  if (ctx.deckChanged) h.Daily(DAILYMISSION_TYPE::CHANGE_CARD_DECK, 1);
  // Passes the mode as an extra argument, which the two-argument Daily helper cannot carry.
  h.user.dailyMission.UpdateDailyMission(DAILYMISSION_TYPE::WIN_ALL_GAME, static_cast<int>(mode), 1);
  h.Daily(DAILYMISSION_TYPE::PLAY_GAME, 1);
  h.Daily(DAILYMISSION_TYPE::WIN_STREAK, 1);
  if (UsedNoItem(r)) {
    h.Daily(DAILYMISSION_TYPE::NO_ITEM, 1);
    if (ctx.gameLevel == GAME_LEVEL::MASTER) h.Pet(PET_MISSION::MASTER_NOITEM, 1);
  }
  // A bonus that was taken but paid nothing does not count: a coin multiplier of 1 books 0 and
  // leaves the lucky missions alone.
  const bool luckyPaid = s._isSuperLucky ? (s._superLuckyCoinValue > 0 || s._superLuckyStarValue >= 1)
                                         : s._luckyBonusValue >= 1;
  if (s.luckyApplied && luckyPaid) {
    h.Daily(DAILYMISSION_TYPE::LUCKY_BONUS, 1);
    h.Achieve(ACHIEVE_TYPE::WIN_LUCKYBONUS);
    if (ctx.gameLevel == GAME_LEVEL::MASTER) h.Pet(PET_MISSION::MASTER_GET_LUCKYBONUS, 1);
  }
  // Play-day streak: yesterday continues it, another day than today starts it again.
  if (SameDay(play.lastPlayDate, ctx.now - kTicksPerDay)) play.continueAttendence += 1;
  else if (!SameDay(play.lastPlayDate, ctx.now)) play.continueAttendence = 1;
  // Written after both comparisons, which need the old date. With the last date on day 10, a win
  // on day 11 adds one, a second win that day changes nothing, and a win on day 13 starts again at
  // 1.
  play.lastPlayDate = ctx.now;
  h.app.PassMissionUpdate(PASS_MISSION::GAME_WIN_COUNT, static_cast<int>(mode));
  h.app.PassMissionUpdate(PASS_MISSION::GAME_WIN_STREAK, 1);
  h.user.userWinBox.WinAdd();
}

}  // namespace

// Pays the bare score with no bonuses, records, streaks or missions. The coins are added without
// asking for a next build, unlike in ScoreDataProc.
ResultSettlement SettleTutorial(const CGRecordData& record, const ResultContext& ctx, AppManager& app) {
  ResultSettlement s;
  s._getCoinValue = Score(record);
  s._preUserCoin = ctx.userCoin;
  s._preUserStar = ctx.userStar;
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendCurrency("stage_reward", true, s._getCoinValue, 0, 0, 0);
  app.AddItem(ITEM_TYPE::COIN, s._getCoinValue, false);
  s._totalCoinValue = s._getCoinValue;
  s._coinDoubleValue = s._getCoinValue;
  return s;
}

// Settles one deal and should run once for it: each call adds items, counters and mission progress
// again. The settlement it returns describes what has already been booked.
ResultSettlement ScoreDataProc(CGRecordData& r, const ResultContext& ctx, const ResultBonusTables& tables,
                               AppManager& app) {
  ResultSettlement s;
  Hooks h{app, app.UserInfo(), FirebaseAnalyticsManager::Instance(), ctx.gameMode};
  PlayRecords rec(h.user.playData, h.user.petMission);
  const GAME_MODE mode = ctx.gameMode;
  const int32_t score = Score(r);
  s._getCoinValue = score;
  // 1. weekend gold-card chance
  if (ctx.weekendEventOn && r.getGoldCardCount <= 0) h.user.weekendEvent.CurrentData().SetAddPercent(5, mode);
  // 2. play time
  rec.AddTotalTimePerGame(mode, static_cast<int64_t>(PlayTime(r)), r.isGameClear);
  // 3-4. cleared or not
  if (r.isGameClear) {
    Cleared(s, r, ctx, tables, h, rec);
  } else {
    // A lost deal keeps its score as coins; it misses the bonuses, and its winning streak for the
    // mode ends.
    s.getExp = std::max(0, ctx.loseExp);
    rec.InitWinningStreak(mode);
  }
  // 5. totals
  s._preUserCoin = ctx.userCoin;
  s._preUserStar = ctx.userStar;
  // The same sum as S in Cleared plus the coin buff. A hard win with score 1000, time bonus 245
  // and a buff of 200 makes 1000 + 500 + 245 + 200 = 1945.
  const int64_t total = static_cast<int64_t>(score) + s._hardModeCoinValue + s._streakBonusValue + s._deckBonusValue +
                        s._timeBonusValue + s._noitemBonusValue + s._collectionBonusValue + s._coinBuffBonusValue;
  s._totalCoinValue = ClampGrant(total);
  // 6. pet score, saved by the pet record when it changes
  h.Unlock(PetScoreKind(mode), s._totalCoinValue, true);
  // 7. lucky coins
  s.luckyCoins = s._isSuperLucky                       ? s._superLuckyCoinValue
                 : s.luckyItemType == ITEM_TYPE::COIN ? s._luckyBonusValue
                                                      : 0;
  if (!s.luckyApplied) s.luckyCoins = 0;
  // In that example S is 1745, so a lucky coin count of 3 adds 3490 and the result is 5435; the
  // buff is paid once and not multiplied.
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
    for (const auto& line : lines)
      if (line.second > 0) h.Currency(line.first, line.second, 0);
    // Paid as one sum, after the analytics lines by source. With no next build neither happens,
    // yet the settlement keeps its coin values and the statistic below still counts them.
    app.AddItem(ITEM_TYPE::COIN, s._coinDoubleValue, false);
  }
  // 9. stars
  s.luckyStars = !s.luckyApplied                      ? 0
                 : s._isSuperLucky                    ? s._superLuckyStarValue
                 : s.luckyItemType == ITEM_TYPE::STAR ? s._luckyBonusValue
                                                      : 0;
  if (s._hardModeStarValue > 0) h.Currency("stage_bonus_level", 0, s._hardModeStarValue);
  if (s._getComboValue > 0) h.Currency("stage_combo", 0, s._getComboValue);
  if (s.luckyStars > 0) h.Currency("stage_bonus_lucky", 0, s.luckyStars);
  // Until here the total holds combo and level stars; the lucky ones join now. Combo 4, master 1
  // and lucky 3 make 8.
  s._totalStarValue = std::max(0, ClampGrant(static_cast<int64_t>(s._totalStarValue) + s.luckyStars));
  // Unlike the coins, stars are added whether or not a build is left.
  app.AddItem(ITEM_TYPE::STAR, s._totalStarValue, false);
  // 10. per-game coin statistic, also on a finished farm
  rec.AddTotalCoinPerGame(mode, s._coinDoubleValue);
  // 11-12.
  if (r.isGameClear) {
    AfterCleared(s, r, ctx, h);
  } else {
    // The losing counterpart of AfterCleared: the daily streak mission, the pass streak and the
    // win box start over. The mode's own streak was already reset above.
    h.user.dailyMission.ResetDailyMission(DAILYMISSION_TYPE::WIN_STREAK);
    app.PassMissionUpdate(PASS_MISSION::GAME_WIN_STREAK, 0);
    h.user.userWinBox.WinZero();
  }
  // 13. always
  if (ctx.localHour >= 6 && ctx.localHour <= 8) h.Achieve(ACHIEVE_TYPE::PLAYGAME_MORNING);
  else if (ctx.localHour >= 0 && ctx.localHour <= 3) h.Achieve(ACHIEVE_TYPE::PLAYGAME_DAWN);
  // The card face and back numbers go in as achievement targets, each with a count of 1, for won
  // and lost deals alike.
  h.Achieve(ACHIEVE_TYPE::PLAYGAME_CARD_FRONT, ctx.cardFront);
  h.Achieve(ACHIEVE_TYPE::PLAYGAME_CARD_BACK, ctx.cardBack);
  return s;
}

}  // namespace cardstead

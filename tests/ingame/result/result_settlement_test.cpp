/*
 * Settles finished deals against a test hub and checks both the returned figures and what the
 * settlement wrote: balances, play records, missions, achievements, prefs and the analytics
 * ledger. Each test starts from Deal, an ordinary won game, changes the few fields it is about and
 * calls Settle, which runs ScoreDataProc; the tutorial test calls SettleTutorial instead. Settling
 * changes the hub, so starting balances and counters are read beforehand, and a second call
 * carries on from the first. Some state sits in process-wide instances, so tests that need several
 * deals keep them in separate scopes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/hub/hub_fixture.h"
#include "app/hub/play_records.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/secure_int_prefs.h"
#include "ingame/result/result_settlement.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"

using namespace cardstead;

namespace {

// A won EASY Klondike deal: score 1,000, no item, 3 combo stars, 45 s, first win of the mode, on
// a fresh player; the analytics on the recording fake.
struct Deal : hub_test::HubFixture {
  // Shared with the analytics manager; the deal keeps its own handle so that Currency can read the
  // events afterwards.
  std::shared_ptr<platform::FakeAnalytics> reports = std::make_shared<platform::FakeAnalytics>();
  // Input and output at once: settling writes starMaster back into it.
  CGRecordData record;
  ResultContext ctx;
  ResultBonusTables tables;

  Deal() {
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    // Removes a value left by an earlier deal, so that reading with default -1 tells "never
    // written" from a stored 0.
    SecureIntPrefs::DeleteKey(kWinsinarowPref);
    record.score = 1000;
    record.star = 3;
    record.playTime = 45.0f;
    record.isGameClear = true;
    // A found gold card keeps the weekend event's chance out of the default deal; the test of that
    // event sets it to 0.
    record.getGoldCardCount = 1;
    // With the bonus tied to SPIDER, a Klondike deal neither pays nor completes it. Lucky tests
    // switch the mode to KLONDIKE first.
    lucky()._gameMode = GAME_MODE::SPIDER;  // another mode's: untouched
    // A fixed moment, so day comparisons do not depend on the real clock.
    ctx.now = CivilToTicks(2026, 12, 27, 12);
  }
  UserPlayData& play() { return app().UserPlay(); }
  UserLuckyBonus& lucky() { return app().UserLuckyBonus(); }
  UserInfoData& user() { return app().UserInfo(); }
  // Not repeatable without effect: every call pays into the same hub and extends the same records.
  ResultSettlement Settle() { return ScoreDataProc(record, ctx, tables, app()); }
  // The ledger lines sent, as "<line> <coins> <stars>".
  std::vector<std::string> Currency() const {
    std::vector<std::string> out;
    for (const auto& e : reports->events) {
      if (e.name != "currency_log") continue;
      std::string line, coins, stars;
      // Parameters are matched by key, so their order in the event does not matter. The order of
      // the events is kept, which lets the tests pin the order of the ledger.
      for (const auto& [key, value] : e.params) {
        // get gives the bare text, where dump would put quotes around it; the amounts below are
        // numbers, so dump suits them.
        if (key == "in_out") line = value.get<std::string>();
        if (key == "delta_coin") coins = value.dump();
        if (key == "delta_star") stars = value.dump();
      }
      out.push_back(line + " " + coins + " " + stars);
    }
    return out;
  }
};

// The counters the hub's progress hooks keep, to compare two settlements.
struct Reports {
  int daily, achievements, pets, passes, unlocks;
  // Copies the numbers, so a snapshot stays as it was when the deal settles again or is gone. The
  // values are positional and must follow the order of the fields.
  static Reports Of(Deal& d) {
    return {d.user().dailyMission.dailyMissionUpdates, d.app().achievementUpdates, d.app().petMissionUpdates,
            d.app().passMissionUpdates, d.user().petCollection.unlockUpdates};
  }
};

// The total is 1000 for the score, 521 for 45 s and 100 for a streak of one (10 % of the score),
// which makes 1621. The other tests build on this figure.
TEST(ResultSettlement, WorkedExample) {
  Deal d;
  // Read first, so the checks hold whatever balance a fresh player starts with.
  const int coins = d.app().UserItem().coins, stars = d.app().UserItem().star;
  const ResultSettlement s = d.Settle();
  EXPECT_EQ(s._hardModeCoinValue, 0);
  EXPECT_EQ(s._timeBonusValue, 521);
  EXPECT_EQ(s._streakBonusValue, 100);
  EXPECT_EQ(s._totalCoinValue, 1621);
  EXPECT_EQ(s._coinDoubleValue, 1621);
  EXPECT_EQ(s._totalStarValue, 3);
  EXPECT_EQ(s.getExp, 100);
  EXPECT_EQ(d.app().UserItem().coins, coins + 1621);
  EXPECT_EQ(d.app().UserItem().star, stars + 3);
  // The pref was deleted in the constructor, so 0 rather than -1 proves that the win wrote it.
  EXPECT_EQ(SecureIntPrefs::GetInt(kWinsinarowPref, -1), 0);
  // The three coin lines add up to the 1621 paid. Bonuses worth 0, such as the level bonus here,
  // send no line.
  EXPECT_EQ(d.Currency(), (std::vector<std::string>{"stage_reward 1000 0", "stage_bonus_time 521 0",
                                                    "stage_bonus_wins 100 0", "stage_combo 0 3"}));
  EXPECT_FALSE(d.lucky()._isComplete);
  PlayRecords rec(d.play());
  EXPECT_EQ(rec.WinningStreak(GAME_MODE::KLONDIKE), 1);
  EXPECT_EQ(rec.GetTotalWinGame(GAME_MODE::KLONDIKE), 1);
  EXPECT_EQ(rec.GetTotalGetCoin(GAME_MODE::KLONDIKE), 1621);
  EXPECT_TRUE(s._coinBestEnable && s._timeBestEnable && s._streakBestEnable && s._comboBestEnable);
  // The pet record hears the coin total under the mode's score kind, to be saved.
  const auto& unlock = d.user().petCollection.lastUnlock;
  EXPECT_EQ(unlock.kind, PET_UNLOCK_TYPE::KLONEDIKE_SCORE);
  EXPECT_EQ(unlock.value, 1621);
  EXPECT_TRUE(unlock.isSave);
  // A second equal deal sets no new best on the score row.
  const ResultSettlement s2 = d.Settle();
  // A best has to be beaten; equalling it does not count.
  EXPECT_FALSE(s2._coinBestEnable);
  EXPECT_EQ(s2._streakBonusValue, 100);  // streak 2 is still 10 %
}

TEST(ResultSettlement, LevelBonuses) {
  struct Case {
    GAME_LEVEL level;
    int hints;
    bool buff;
    // Expected amounts in coins and stars. HARD adds half the score and MASTER the whole score;
    // the streak bonus stays at 10 % of the plain score, so MASTER without items totals 1621 +
    // 1000 + 300 = 2921.
    int levelCoins, levelStar, noItem, buffCoins, total, stars;
    int unlocks, achievements;  // reports beyond the score kind and the two card-deck achievements
  };
  for (const Case& c : {Case{GAME_LEVEL::HARD, 0, false, 500, 0, 0, 0, 2121, 3, 1, 1},
                        Case{GAME_LEVEL::MASTER, 0, false, 1000, 1, 300, 0, 2921, 4, 2, 1},
                        Case{GAME_LEVEL::MASTER, 1, false, 1000, 1, 0, 0, 2621, 4, 2, 1},
                        Case{GAME_LEVEL::EASY, 0, true, 0, 0, 0, 1300, 2921, 3, 0, 0}}) {
    // A fresh hub for each row, or the streak and records of one row would change the next.
    Deal d;
    d.ctx.gameLevel = c.level;
    d.ctx.coinBuffOpen = c.buff;
    // A single hint is enough to lose the no-item bonus: the MASTER total falls from 2921 to 2621.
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
    const Reports r = Reports::Of(d);
    // The 1 is the score kind, which each of these wins reports; the row gives what its level
    // adds.
    EXPECT_EQ(r.unlocks, 1 + c.unlocks) << at;
    EXPECT_EQ(r.achievements, 2 + c.achievements) << at;
  }
}

TEST(ResultSettlement, MasterNoItemBonusIsASinglePrecisionProduct) {
  Deal d;
  d.ctx.gameLevel = GAME_LEVEL::MASTER;
  d.record.score = 100;
  // 0.3f times 100 lands just above 30 in single precision and is rounded up to 31. With a score
  // of 1000 the product rounds to exactly 300, so the level table cannot show this; computing in
  // double could change the result.
  EXPECT_EQ(d.Settle()._noitemBonusValue, 31);
}

TEST(ResultSettlement, FinishedFarmGrantsNoCoinsButCountsThem) {
  Deal d;
  // With nothing left to build, coins are neither paid nor logged, but stars are, and the play
  // record still adds the full 1621.
  d.ctx.hasNextBuild = false;
  const int coins = d.app().UserItem().coins, stars = d.app().UserItem().star;
  d.Settle();
  EXPECT_EQ(d.app().UserItem().coins, coins);
  EXPECT_EQ(d.app().UserItem().star, stars + 3);
  EXPECT_EQ(d.Currency(), std::vector<std::string>{"stage_combo 0 3"});
  EXPECT_EQ(PlayRecords(d.play()).GetTotalGetCoin(GAME_MODE::KLONDIKE), 1621);
}

TEST(ResultSettlement, TutorialPaysItsScoreOnly) {
  Deal d;
  d.ctx.isTutorial = true;
  // Unlike a normal deal, the tutorial pays its coins even in this state.
  d.ctx.hasNextBuild = false;
  const int coins = d.app().UserItem().coins, stars = d.app().UserItem().star;
  const Reports before = Reports::Of(d);
  const ResultSettlement s = SettleTutorial(d.record, d.ctx, d.app());
  EXPECT_EQ(d.app().UserItem().coins, coins + 1000);
  EXPECT_EQ(d.app().UserItem().star, stars);
  EXPECT_EQ(d.Currency(), std::vector<std::string>{"stage_reward 1000 0"});
  // The record holds 3 combo stars, yet none are paid; there is no experience, mission progress or
  // counted win either.
  EXPECT_EQ(s._totalStarValue, 0);
  EXPECT_EQ(s.getExp, 0);
  EXPECT_EQ(Reports::Of(d).daily, before.daily);
  EXPECT_EQ(Reports::Of(d).achievements, before.achievements);
  EXPECT_EQ(PlayRecords(d.play()).GetTotalWinGame(GAME_MODE::KLONDIKE), 0);
}

TEST(ResultSettlement, EventCoinsAndThePackageBonus) {
  struct Case {
    // `configured` is the event's reward and `deal` what was picked up during play; the two are
    // added.
    int configured, deal;
    bool package;
    int bonus, total;
  };
  // The package bonus is half the sum, with halves going to the even number: 5 + 2 = 7 gives 3.5
  // and so 4, while 5 gives 2.5 and so 2. Without the package the bonus is still reported but not
  // added, hence 4 beside a total of 7. A negative configured reward counts as 0, leaving the 5
  // from the deal.
  for (const Case& c : {Case{5, 2, true, 4, 11}, Case{5, 0, true, 2, 7}, Case{7, 0, false, 4, 7}, Case{-3, 5, true, 2, 7}}) {
    Deal d;
    d.ctx.eventMoneyOn = true;
    d.ctx.rewardEventCoin = c.configured;
    d.ctx.hasPackage178 = c.package;
    d.record.eventCoin = c.deal;
    const int balance = d.app().UserSeasonEvent().eventMoney;
    const ResultSettlement s = d.Settle();
    EXPECT_EQ(s.pkgBonusEventCoinValue, c.bonus) << c.configured << "+" << c.deal;
    EXPECT_EQ(s._totalEventCoinValue, c.total) << c.configured << "+" << c.deal;
    EXPECT_EQ(d.app().UserSeasonEvent().eventMoney, balance + c.total);
    EXPECT_EQ(d.app().UserSeasonEvent().getEventMoney, c.total) << "the lobby flies them in";
  }
}

TEST(ResultSettlement, SuperLuckyMultipliesItsCoinPrizes) {
  // One hub at a time: each deal is settled and read inside its own scope.
  auto settle = [](std::vector<SuperLuckyPrizeRate> prizes) {
    Deal d;
    // The bonus applies only when its mode is the mode of the deal.
    d.lucky()._gameMode = GAME_MODE::KLONDIKE;
    d.lucky()._isSuperLucky = true;
    d.lucky()._superLuckyPrize = std::move(prizes);
    const ResultSettlement s = d.Settle();
    EXPECT_TRUE(s._isSuperLucky);
    EXPECT_TRUE(d.lucky()._isComplete);
    EXPECT_FALSE(d.lucky()._isSuperLucky) << "completing clears the flag";
    // Returned by value, because the deal and its hub end with this scope.
    return std::make_pair(s, Reports::Of(d));
  };
  const auto [s, withStars] = settle({{ITEM_TYPE::COIN, 2, 0}, {ITEM_TYPE::COIN, 3, 0}, {ITEM_TYPE::STAR, 4, 0}});
  // The counts 2 and 3 add up to five times the deal's total of 1621. The deal's own coins come on
  // top in _coinDoubleValue, and the 4 lucky stars join the 3 combo stars.
  EXPECT_EQ(s._superLuckyCoinValue, 5 * 1621);
  EXPECT_EQ(s._superLuckyStarValue, 4);
  EXPECT_EQ(s._coinDoubleValue, 1621 + 5 * 1621);
  EXPECT_EQ(s._totalStarValue, 7);
  // The star mission moves twice when lucky stars pay: once with the stars, once as the win's own.
  const auto [coinsOnly, withoutStars] = settle({{ITEM_TYPE::COIN, 2, 0}});
  // A lone COIN 2 adds the total once, not twice, so it doubles the payout; several coin prizes go
  // by their sum, as above.
  EXPECT_EQ(coinsOnly._superLuckyCoinValue, 1621);
  EXPECT_EQ(withStars.daily, withoutStars.daily + 2);
}

TEST(ResultSettlement, SuperLuckyWithHugePrizesClampsInsteadOfWrapping) {
  Deal d;
  d.record.score = 1'000'000;
  d.lucky()._gameMode = GAME_MODE::KLONDIKE;
  d.lucky()._isSuperLucky = true;
  // The deal totals about 1.1 million and the factors sum to 200,000, far beyond int. Both the
  // lucky value and the sum that includes it must stop at INT_MAX.
  d.lucky()._superLuckyPrize = {{ITEM_TYPE::COIN, 100000, 0}, {ITEM_TYPE::COIN, 100000, 0}};
  const ResultSettlement s = d.Settle();
  EXPECT_EQ(s._superLuckyCoinValue, INT_MAX);
  EXPECT_EQ(s._coinDoubleValue, INT_MAX);
  EXPECT_GT(s._totalCoinValue, 0);
}

TEST(ResultSettlement, NormalLuckyCoinOfOnePaysNothing) {
  // count 1 pays nothing: the pass and pet missions still move, the lucky daily mission and
  // achievement do not (count 2 pays and moves both); another mode's bonus moves nothing.
  auto settle = [](GAME_MODE luckyMode, int count) {
    // The deal is destroyed when the lambda returns, so the three calls below never have two hubs
    // alive at once.
    auto d = std::make_unique<Deal>();
    d->lucky()._gameMode = luckyMode;
    d->lucky()._itemType = ITEM_TYPE::COIN;
    d->lucky()._bonusCount = count;
    const ResultSettlement s = d->Settle();
    return std::make_tuple(s._luckyBonusValue, d->lucky()._isComplete, Reports::Of(*d));
  };
  // The baseline: a bonus of another mode, against which the counters of the other two settlements
  // are compared.
  const auto [noneValue, noneComplete, none] = settle(GAME_MODE::SPIDER, 2);
  const auto [oneValue, oneComplete, one] = settle(GAME_MODE::KLONDIKE, 1);
  const auto [twoValue, twoComplete, two] = settle(GAME_MODE::KLONDIKE, 2);
  EXPECT_EQ(noneValue, 0);
  EXPECT_FALSE(noneComplete);
  EXPECT_EQ(oneValue, 0);
  EXPECT_TRUE(oneComplete);
  // Count 2 pays the deal's total one extra time, where count 1 adds nothing.
  EXPECT_EQ(twoValue, 1621);
  EXPECT_EQ(one.passes, none.passes + 1);
  EXPECT_EQ(one.pets, none.pets + 1);
  EXPECT_EQ(one.daily, none.daily);
  EXPECT_EQ(one.achievements, none.achievements);
  EXPECT_EQ(two.daily, one.daily + 1);
  EXPECT_EQ(two.achievements, one.achievements + 1);
}

TEST(ResultSettlement, AWinReachesEveryRecordItMoves) {
  {
    // The braces end this deal before the next one is built.
    Deal d;
    d.ctx.weekendEventOn = true;
    // No gold card in the deal is what lets the weekend event add its K.
    d.record.getGoldCardCount = 0;
    d.ctx.localHour = 7;
    d.ctx.cardBack = 4;
    d.user().appsFlyerLog.Init(false);  // inside the first week
    // Taken after the setup, so only the settlement's own updates are counted.
    const int achievements = d.app().achievementUpdates;
    DataManager::Instance()->exportZooMissionList = {{1, ZOO_MISSION::WIN_COUNT, 10}};
    d.user().farmZoo.zooDataList = {ZooData(AnimalType::HORSE)};
    d.Settle();
    EXPECT_EQ(d.user().weekendEvent.CurrentData().addedK, 5);
    EXPECT_EQ(d.user().appsFlyerLog.clearCount, 1);
    EXPECT_EQ(d.user().farmZoo.zooDataList[0].missionValue[0], 1) << "the win counts for the animal farm";
    EXPECT_EQ(d.user().userWinBox.winningStreak, 1);
    EXPECT_TRUE(d.user().userWinBox.winboxOn && d.user().userWinBox.restoratChance);
    // The last... fields hold just the latest update, so these checks also fix which report comes
    // last in each group. A new report added after it would break them.
    EXPECT_EQ(d.app().lastPassMission.kind, PASS_MISSION::GAME_WIN_STREAK);
    EXPECT_EQ(d.app().lastPassMission.target, 1);
    EXPECT_EQ(d.app().lastPetMission.type, PET_MISSION::WIN_GET_COMBO);
    EXPECT_EQ(d.app().lastPetMission.value, 3);
    EXPECT_EQ(d.user().dailyMission.lastDailyMission.kind, DAILYMISSION_TYPE::NO_ITEM);
    EXPECT_EQ(d.app().achievementUpdates, achievements + 3) << "morning, card front, card back";
    EXPECT_EQ(d.app().lastAchievement.type, ACHIEVE_TYPE::PLAYGAME_CARD_BACK);
    EXPECT_EQ(d.app().lastAchievement.target, 4);
  }
  // A deal that found a gold card leaves the weekend's chance alone.
  Deal gold;
  gold.ctx.weekendEventOn = true;
  gold.Settle();
  EXPECT_EQ(gold.user().weekendEvent.CurrentData().addedK, 0);
}

TEST(ResultSettlement, NotClearedBranch) {
  Deal d;
  // Seeds a streak in both places that keep one, so the zeros checked below are real resets and
  // not starting values.
  PlayRecords(d.play()).SetWinningStreak(GAME_MODE::KLONDIKE, 4);
  d.user().userWinBox.winningStreak = 4;
  d.record.isGameClear = false;
  const ResultSettlement s = d.Settle();
  EXPECT_EQ(s.getExp, 10);
  EXPECT_EQ(PlayRecords(d.play()).WinningStreak(GAME_MODE::KLONDIKE), 0);
  // The score alone: a deal that was not cleared gets neither the time nor the streak bonus.
  // Experience is 10 instead of 100.
  EXPECT_EQ(s._totalCoinValue, 1000);
  EXPECT_EQ(d.user().userWinBox.winningStreak, 0);
  EXPECT_EQ(d.user().dailyMission.dailyMissionResets, 1);
  EXPECT_EQ(d.app().lastPassMission.kind, PASS_MISSION::GAME_WIN_STREAK);
  EXPECT_EQ(d.app().lastPassMission.target, 0);
  // Still absent, so the default comes back; a loss does not touch this pref.
  EXPECT_EQ(SecureIntPrefs::GetInt(kWinsinarowPref, -1), -1);
}

TEST(ResultSettlement, BadInputSettlesAsZero) {
  Deal d;
  d.record.score = -50;
  d.record.playTime = -3.0f;
  d.ctx.winExp = -1;
  const ResultSettlement s = d.Settle();
  // A negative score counts as 0, so its streak bonus is 0 as well and the whole total is the time
  // bonus. Negative experience is also held at 0.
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
  // Played yesterday continues the run (4 becomes 5), the same day leaves it, a gap of three days
  // restarts at 1, and a first play starts at 1.
  for (const Case& c : {Case{1, 4, 5}, Case{0, 4, 4}, Case{3, 4, 1}, Case{-1, 0, 1}}) {
    Deal d;
    d.play().continueAttendence = c.before;
    // A stored date of 0 stands for a player who has never played.
    d.play().lastPlayDate = c.lastDayOffset < 0 ? 0 : d.ctx.now - c.lastDayOffset * kTicksPerDay;
    d.Settle();
    EXPECT_EQ(d.play().continueAttendence, c.after) << c.lastDayOffset;
    EXPECT_EQ(d.play().lastPlayDate, d.ctx.now);
  }
}

}  // namespace

TEST(ResultSettlement, SuperLuckyPrizeSumsAndAPendingNormalBonusUnderAnArmedFlag) {
  struct Case {
    const char* what;
    std::vector<SuperLuckyPrizeRate> prizes;
    // `stars` is the sum of the star prizes, and `coinFactor` the multiple of the deal's 1621
    // coins, 0 when no coin prize is present.
    int stars, coinFactor;
  };
  const Case cases[] = {
      {"STAR 4, 5, COIN 2, 3", {{ITEM_TYPE::STAR, 4, 0}, {ITEM_TYPE::STAR, 5, 0}, {ITEM_TYPE::COIN, 2, 0}, {ITEM_TYPE::COIN, 3, 0}}, 9, 5},
      {"STAR 4 to 7", {{ITEM_TYPE::STAR, 4, 0}, {ITEM_TYPE::STAR, 5, 0}, {ITEM_TYPE::STAR, 6, 0}, {ITEM_TYPE::STAR, 7, 0}}, 22, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deal d;
    d.lucky()._gameMode = GAME_MODE::KLONDIKE;
    d.lucky()._isSuperLucky = true;
    d.lucky()._superLuckyPrize = c.prizes;
    const ResultSettlement s = d.Settle();
    EXPECT_EQ(s._superLuckyStarValue, c.stars);
    EXPECT_EQ(s._superLuckyCoinValue, c.coinFactor * 1621);
  }
  // A ticket gained while a normal STAR 3 waited: the flag is armed for the next pick, the
  // pending bonus pays as its badge shows.
  Deal d;
  d.lucky()._gameMode = GAME_MODE::KLONDIKE;
  // Both flags at once: the normal bonus wins, paying its 3 stars, and the super prizes set below
  // must stay unpaid.
  d.lucky()._isSuperLucky = d.lucky()._isNormalLucky = true;
  d.lucky()._itemType = ITEM_TYPE::STAR;
  d.lucky()._bonusCount = 3;
  d.lucky()._superLuckyPrize = cases[0].prizes;
  const ResultSettlement s = d.Settle();
  EXPECT_FALSE(s._isSuperLucky);
  EXPECT_EQ(s._luckyBonusValue, 3);
  EXPECT_EQ(s._superLuckyStarValue, 0);
}

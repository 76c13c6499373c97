/*
 * Pins down the lucky bonus rules on a hub with a frozen clock and a seeded random source: which
 * table row may be drawn, when a pick becomes super lucky, and what a new day does to the record.
 * Tests set fields of the hub's UserLuckyBonus directly, pass it through LuckyBonusRules and read
 * the fields back. The record carries its state from one call to the next, so the order of calls
 * within a test is part of what is tested.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/hub/hub_fixture.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/data_manager.h"
#include "foundation/reward_box_rules.h"
#include "online/firebase_database_manager.h"

using namespace cardstead;

namespace {

// The hub with the shipped bonus table and the default remote lists, on a frozen clock.
class LuckyHub : public hub_test::HubFixture {
 public:
  static constexpr int64_t kUtc = 639000000000000000;  // Saturday 2025-11-29 08:00 UTC
  LuckyHub() {
    Clock::FreezeUtcForTests(kUtc);
    engine::Random::InitState(11);
  }
  // The frozen time is static state that outlives the fixture, so it is released here. Otherwise
  // later tests in the same process would run at kUtc.
  ~LuckyHub() { Clock::FreezeUtcForTests(std::nullopt); }
  UserLuckyBonus& lucky() { return app().UserLuckyBonus(); }
  FirebaseDatabaseManager& remote() { return *FirebaseDatabaseManager::Instance(); }
  DataManager& tables() { return *DataManager::Instance(); }
  // Activation never wins by the rates (tickets and the third-pick rule still apply).
  void NeverByRate() { remote()._superLuckyActiveRate = {{1, 0}}; }
};

// Only the type and count that a draw compares against are set; the rest of the record keeps its
// defaults.
UserLuckyBonus Current(ITEM_TYPE type, int count) {
  UserLuckyBonus b;
  b._itemType = type;
  b._bonusCount = count;
  return b;
}

}  // namespace

TEST(LuckyBonusDraw, TheFarmRuleChoosesWhichRowsMayFollow) {
  LuckyHub f;
  ASSERT_EQ(f.tables().exportLuckyBonusList.size(), 8u);
  std::set<std::pair<int, int>> afterCoin3, afterStar3, finished;
  // Results are gathered into sets because a single draw proves little. A forbidden row must stay
  // away in all 400 draws, while an allowed one has to turn up just once.
  for (int i = 0; i < 400; ++i) {
    const auto a = LuckyBonusRules::GetLuckyBonus(f.tables(), Current(ITEM_TYPE::COIN, 3), true);
    const auto b = LuckyBonusRules::GetLuckyBonus(f.tables(), Current(ITEM_TYPE::STAR, 3), true);
    const auto c = LuckyBonusRules::GetLuckyBonus(f.tables(), Current(ITEM_TYPE::STAR, 3), false);
    ASSERT_TRUE(a && b && c);
    afterCoin3.insert({int(a->type), a->count});
    afterStar3.insert({int(b->type), b->count});
    finished.insert({int(c->type), c->count});
  }
  const std::pair<int, int> star3{int(ITEM_TYPE::STAR), 3}, coin3{int(ITEM_TYPE::COIN), 3};
  EXPECT_TRUE(afterCoin3.count(star3)) << "STAR 3 may follow COIN 3";
  EXPECT_FALSE(afterCoin3.count(coin3));
  EXPECT_FALSE(afterStar3.count(star3));
  EXPECT_TRUE(afterStar3.count(coin3));
  // Type 2 is STAR. The table holds STAR 1, 2, 3, 5 and 7 plus three coin rows; dropping the coins
  // and the current STAR 3 leaves these four.
  EXPECT_EQ(finished, (std::set<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 5}, {2, 7}}))
      << "a finished farm: no coins, never the last count";

  // With a single row equal to the current bonus, the rule against repeats can't be met, so the
  // draw has to fall back on that row.
  f.tables().exportLuckyBonusList = {{1, ITEM_TYPE::STAR, 3}};
  const auto only = LuckyBonusRules::GetLuckyBonus(f.tables(), Current(ITEM_TYPE::STAR, 3), true);
  ASSERT_TRUE(only) << "nothing qualifies: any row rather than no end";
  EXPECT_EQ(only->count, 3);
  // An empty table gives an empty result, so a caller has to test it before reading the row.
  f.tables().exportLuckyBonusList.clear();
  EXPECT_FALSE(LuckyBonusRules::GetLuckyBonus(f.tables(), Current(ITEM_TYPE::STAR, 3), true));
}

TEST(LuckyBonusPick, ThirdPickOnceInALifeAndTheTenthNormalPickIsCertain) {
  LuckyHub f;
  // Rates are switched off so that the third-pick rule alone can produce the super pick below.
  f.NeverByRate();
  UserLuckyBonus& l = f.lucky();
  LuckyBonusRules::AdsReset(l, true);
  LuckyBonusRules::AdsReset(l, true);
  EXPECT_FALSE(l._isSuperLucky);
  EXPECT_EQ(l._receiveCountCheck4SuperLucky, 2);
  LuckyBonusRules::AdsReset(l, true);
  EXPECT_TRUE(l._isSuperLucky) << "the third pick";
  EXPECT_TRUE(l._isFirstTimeThirdSuperLucky);
  EXPECT_FALSE(l._isNormalLucky);
  EXPECT_EQ(l._superLuckyPrize.size(), 4u);
  EXPECT_EQ(l._receiveCountCheck4SuperLucky, 0);
  EXPECT_EQ(l._receiveCount, 3);
  LuckyBonusRules::SetComplete(l, true);
  // Puts the count back to 2 so the next counted pick is a third one again. The flag set by the
  // first super pick is then what holds the rule back.
  l._receiveCount = 2;
  LuckyBonusRules::AdsReset(l, true);
  EXPECT_FALSE(l._isSuperLucky) << "once in a life";

  f.remote()._superLuckyActiveRate = {{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}, {6, 15}, {7, 25}, {8, 50}, {9, 75}, {10, 100}};
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(uint32_t(seed));
    // Cleared for each seed, or the result of the previous round would satisfy the check.
    l._isSuperLucky = false;
    // From 9, this pick is the tenth and meets the 100 percent row. Any lower row could lose for
    // some of the 20 seeds.
    l._receiveCountCheck4SuperLucky = 9;
    LuckyBonusRules::AdsReset(l, false);
    EXPECT_TRUE(l._isSuperLucky) << seed;
  }
  EXPECT_EQ(l._receiveCount, 3) << "a pick not counted";
}

TEST(LuckyBonusPick, ATicketMakesThePickSuperAndTheFreeCountFollowsTheWallet) {
  LuckyHub f;
  f.NeverByRate();
  UserLuckyBonus& l = f.lucky();
  // Marks the third-pick rule as already used. With the count at 2, the next pick would otherwise
  // turn super without a ticket.
  l._isFirstTimeThirdSuperLucky = true;
  l._receiveCount = 2;
  EXPECT_FALSE(LuckyBonusRules::IsFirst(l));
  LuckyBonusRules::AdsReset(l, true);
  EXPECT_TRUE(l._isNormalLucky);
  l._isReceive = true;  // accepted: pending
  f.app().AddItem(ITEM_TYPE::SUPERLUCKYTICKET, 1);
  EXPECT_TRUE(l._isSuperLucky) << "armed at once";
  EXPECT_TRUE(l._isNormalLucky) << "the pending bonus is still the normal one";
  EXPECT_TRUE(LuckyBonusRules::IsFirst(l)) << "a ticket makes the pick free";
  // The armed state takes effect at the next draw: the normal mark goes and the four prizes are
  // filled in.
  LuckyBonusRules::AdsReset(l, false);
  EXPECT_FALSE(l._isNormalLucky);
  EXPECT_EQ(l._superLuckyPrize.size(), 4u);
}

TEST(LuckyBonusDay, TheDayRuleKeepsAPendingBonusAndDropsAnUnacceptedOne) {
  LuckyHub f;
  f.NeverByRate();
  UserLuckyBonus& l = f.lucky();
  l._isFirstTimeThirdSuperLucky = true;
  const int64_t today = LuckyBonusRules::DayStart(Clock::LocalNowTicks());
  LuckyBonusRules::AdsReset(l, true);
  LuckyBonusRules::AdsReset(l, true);
  l._isReceive = true;
  // The stored time is the midnight after the given moment: one hour into today gives today plus
  // one day. The second call would give a later day but is ignored.
  LuckyBonusRules::SetResetTime(l, today + kTicksPerHour);
  EXPECT_EQ(l._resetTime, today + kTicksPerDay);
  LuckyBonusRules::SetResetTime(l, today + 2 * kTicksPerDay);
  EXPECT_EQ(l._resetTime, today + kTicksPerDay) << "once a day";

  LuckyBonusRules::IsReset(l, today + kTicksPerDay + kTicksPerHour);
  EXPECT_TRUE(LuckyBonusRules::IsPending(l)) << "pending past midnight";
  EXPECT_EQ(l._receiveCount, 2);

  LuckyBonusRules::SetComplete(l, true);  // won
  EXPECT_TRUE(f.app().userInfo.tutorial._luckyBonus);
  // Same moment as the reset above that was held back. With the bonus paid, the count now clears
  // and a new reset time may be stored.
  LuckyBonusRules::IsReset(l, today + kTicksPerDay + kTicksPerHour);
  EXPECT_FALSE(l._isReceive);
  EXPECT_TRUE(l._isComplete);
  EXPECT_EQ(l._receiveCount, 0) << "the picks come back once it is paid";
  EXPECT_FALSE(l._isSaveResetTime);

  LuckyBonusRules::AdsReset(l, true);  // drawn, never accepted
  LuckyBonusRules::SetResetTime(l, today + kTicksPerDay);
  // The stored reset is now a day later, so this moment is still before it. The unaccepted draw is
  // dropped, yet the count of 1 survives.
  LuckyBonusRules::IsReset(l, today + kTicksPerDay + 2 * kTicksPerHour);
  EXPECT_TRUE(l._isComplete) << "dropped: idle";
  EXPECT_EQ(l._receiveCount, 1) << "not a new day yet";

  // The record is fetched again after the restart, since l was bound before it.
  f.Restart();
  EXPECT_TRUE(f.lucky()._isComplete) << "saved";
}

TEST(LuckyBonusDay, TheLobbyRedrawsAtMostEveryTenSeconds) {
  LuckyHub f;
  f.remote()._superLuckyActiveRate = {{1, 100}};  // certain by rate
  UserLuckyBonus& l = f.lucky();
  // Pretends a check has just been made. The rate is certain, so only the ten-second wait can stop
  // the first call.
  f.app().SuperLuckyCheckTime = engine::Time::time();
  LuckyBonusRules::CheckSuperLucky(l);
  EXPECT_FALSE(l._isSuperLucky) << "within 10 s";
  f.Run(10.5f);
  LuckyBonusRules::CheckSuperLucky(l);
  EXPECT_TRUE(l._isSuperLucky);
  EXPECT_FLOAT_EQ(f.app().SuperLuckyCheckTime, engine::Time::time());
}

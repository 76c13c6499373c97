/*
 * Checks the UserStarBank record alone, with each moment passed in as ticks, so no clock or hub is
 * needed. A cycle runs from Wednesday to Sunday, may be extended to Tuesday, and restarts at its
 * reset time. IsStarBankValidate does more than answer: it can also start the next cycle or grant
 * the extension. Tests therefore call it in time order and read the fields after it. Banking, hot
 * time, popup openings and the reward rows are covered on the same record.
 */
#include <gtest/gtest.h>

#include "foundation/json_helper.h"
#include "foundation/records_rewards.h"

using namespace cardstead;

namespace {

int64_t At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return CivilToTicks(y, mo, d, h, mi, s); }

// A bank first computed at `now`, as a new player's record is.
UserStarBank NewBank(int64_t now) {
  UserStarBank bank;
  bank.Init(now);
  return bank;
}

}  // namespace

TEST(StarBankCycle, ANewPlayersCycleIsTheRunningWednesdayToSundayOrWaitsForTheNext) {
  struct Case {
    const char* what;
    int64_t now;
    int64_t start, end, reset;
    bool valid;
  };
  // Friday lies inside the running cycle. Monday keeps the dates of the one that has just ended
  // and is invalid until the reset on 3 December. The 2021 case differs: Monday already gets the
  // coming cycle's dates, and its reset equals its start.
  const Case cases[] = {
      {"Friday", At(2025, 11, 28, 10), At(2025, 11, 26), At(2025, 11, 30, 23, 59, 59), At(2025, 12, 3), true},
      {"Monday", At(2025, 12, 1, 10), At(2025, 11, 26), At(2025, 11, 30, 23, 59, 59), At(2025, 12, 3), false},
      {"Wednesday 00:00", At(2025, 11, 26), At(2025, 11, 26), At(2025, 11, 30, 23, 59, 59), At(2025, 12, 3), true},
      {"before the 2021 rule ends, a Monday waits for the coming Wednesday", At(2021, 5, 24, 9), At(2021, 5, 26),
       At(2021, 5, 30, 23, 59, 59), At(2021, 5, 26), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserStarBank bank = NewBank(c.now);
    // The dates are compared before IsStarBankValidate is called, because that call may move them
    // on.
    EXPECT_EQ(bank.startDate, c.start);
    EXPECT_EQ(bank.endDate, c.end);
    EXPECT_EQ(bank.buyEndDate, c.end);
    EXPECT_EQ(bank.chargeEndTime, c.end);
    EXPECT_EQ(bank.resetTime, c.reset);
    EXPECT_EQ(bank.IsStarBankValidate(c.now), c.valid);
    ASSERT_TRUE(bank.rewardList);
    EXPECT_EQ(bank.rewardList->size(), 7u);
  }
  UserStarBank monday = NewBank(At(2025, 12, 1, 10));
  EXPECT_FALSE(monday.IsStarBankValidate(At(2025, 12, 2, 23, 59, 59)));
  // Reaching the reset time starts the new cycle within this very call, which is why the next
  // reset has moved from 3 to 10 December.
  EXPECT_TRUE(monday.IsStarBankValidate(At(2025, 12, 3))) << "valid from Wednesday 00:00:00";
  EXPECT_EQ(monday.resetTime, At(2025, 12, 10));
}

TEST(StarBankCycle, TheResetClearsTheCycleButKeepsTheLifeLongFlags) {
  UserStarBank bank = NewBank(At(2025, 11, 28, 10));
  // Each field gets a value other than its default, so a field the reset forgets or wrongly clears
  // shows up.
  bank.saveStar = 700;
  bank.lastStarAdd = 9;
  bank.lastStarGage = 600;
  bank.currentTier = 2;
  bank.buyTier = 1;
  bank.isView = bank.isBuyableTime = bank.openMaxStar = true;
  bank.forceOpenTier = {true, true, false};
  (*bank.rewardList)[0].isPlayCheck = true;
  bank.CanSaveStar = false;
  // Eight hours after the reset time of Wednesday 3 December, so this call performs the reset and
  // then finds the new cycle valid.
  EXPECT_TRUE(bank.IsStarBankValidate(At(2025, 12, 3, 8)));
  EXPECT_EQ(bank.saveStar, 0);
  EXPECT_EQ(bank.lastStarAdd, 0);
  EXPECT_EQ(bank.lastStarGage, 0);
  EXPECT_EQ(bank.currentTier, 0);
  // Minus one stands for no tier bought, since 0 is the first tier.
  EXPECT_EQ(bank.buyTier, -1);
  EXPECT_FALSE(bank.isView);
  EXPECT_FALSE(bank.isBuyableTime);
  EXPECT_FALSE((*bank.rewardList)[0].isPlayCheck);
  EXPECT_TRUE(bank.openMaxStar);
  EXPECT_EQ(bank.forceOpenTier, (std::array<bool, 3>{true, true, false}));
  // The reset doesn't lift the payment lock either.
  EXPECT_FALSE(bank.CanSaveStar);
}

TEST(StarBankBanking, GainsAreDoubledInHotTimeCappedAtAThousandAndTheFlightCountAtThirtyTwo) {
  struct Case {
    const char* what;
    int saveStar, lastAdd, gain;
    int64_t at;
    int wantSave, wantLastAdd;
  };
  // At 19:00 a gain of 10 doubles to 20, but only 5 fit between 995 and 1000, and lastStarAdd
  // records those 5. Outside hot time 40 are banked in full while lastStarAdd stops at 32. A full
  // bank leaves the earlier lastStarAdd of 3 as it was.
  const Case cases[] = {
      {"995 + 10 in hot time", 995, 0, 10, At(2025, 11, 28, 19), 1000, 5},
      {"500 + 40 outside hot time", 500, 0, 40, At(2025, 11, 28, 10), 540, 32},
      {"full", 1000, 3, 10, At(2025, 11, 28, 10), 1000, 3},
      {"a spend banks nothing", 10, 0, -5, At(2025, 11, 28, 10), 10, 0},
      {"after Sunday 23:59:59, in the extension", 10, 0, 10, At(2025, 12, 1, 10), 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserStarBank bank = NewBank(At(2025, 11, 28, 9));
    bank.saveStar = c.saveStar;
    bank.lastStarAdd = c.lastAdd;
    // Keeps the bank open for buying past Sunday, so the last case shows that banking ends with
    // endDate and not with buyEndDate.
    bank.buyEndDate = bank.endDate + 2 * kTicksPerDay;  // an extension granted
    bank.AddStarBank(c.gain, c.at);
    EXPECT_EQ(bank.saveStar, c.wantSave);
    EXPECT_EQ(bank.lastStarAdd, c.wantLastAdd);
  }
  UserStarBank paying = NewBank(At(2025, 11, 28, 9));
  paying.CanSaveStar = false;
  paying.AddStarBank(50, At(2025, 11, 28, 10));
  EXPECT_EQ(paying.saveStar, 0) << "nothing is banked while a main row is being paid";
  UserStarBank off = NewBank(At(2025, 11, 28, 9));
  off.isOn = false;
  off.AddStarBank(50, At(2025, 11, 28, 10));
  EXPECT_EQ(off.saveStar, 0);
}

TEST(StarBankHotTime, TheWindowEndsAtItsHourAnd24MeansTheLastSecond) {
  struct Case {
    int start, end;
    int h, m, s;
    bool hot;
  };
  // The end hour itself is outside the window: 18-22 is hot at 21:59:59 and over at 22:00:00. An
  // end of 24 stands for 23:59:59, so the last second of the day is already out. Equal hours give
  // an empty window.
  const Case cases[] = {{18, 24, 23, 59, 58, true}, {18, 24, 23, 59, 59, false}, {18, 24, 17, 59, 59, false},
                        {18, 24, 18, 0, 0, true},    {18, 22, 21, 59, 59, true},  {18, 22, 22, 0, 0, false},
                        {20, 20, 20, 30, 0, false}};
  for (const Case& c : cases) {
    UserStarBank bank;
    bank.hotTimeStart = c.start;
    bank.hotTimeEnd = c.end;
    EXPECT_EQ(bank.IsHotTimeNow(At(2025, 11, 28, c.h, c.m, c.s)), c.hot)
        << c.start << "-" << c.end << " at " << c.h << ":" << c.m << ":" << c.s;
  }
  UserStarBank bank;
  // Overrides the hours: 03:00 is outside the default window of 18 to 24.
  bank.editorHotTime = true;
  EXPECT_TRUE(bank.IsHotTimeNow(At(2025, 11, 28, 3)));
}

TEST(StarBankHotTime, RemoteHoursThatCannotFormAWindowKeepTheOnesBefore) {
  UserStarBank bank;
  // 25 is no hour of the day, so the start stays at 18. The two ends tried next are refused as
  // well, one below and one above the range, and the end stays at 24.
  bank.SetHotTimeStart(25);
  bank.SetHotTimeEnd(-1);
  bank.SetHotTimeEnd(25);
  EXPECT_EQ(bank.hotTimeStart, 18);
  EXPECT_EQ(bank.hotTimeEnd, 24);
  bank.SetHotTimeStart(0);
  // Each hour is checked only against its own range, not against the other. The pair 0 and 0 is
  // accepted, although such a window is never hot.
  bank.SetHotTimeEnd(0);
  EXPECT_EQ(bank.hotTimeStart, 0);
  EXPECT_EQ(bank.hotTimeEnd, 0) << "an end not after the start is applied as given";
  bank.SetStartDay(5);
  bank.SetProgressDay(1);
  bank.SetBuyableDay(0);
  EXPECT_EQ(bank.startDay, 5);
  EXPECT_EQ(bank.progressDay, 1);
  EXPECT_EQ(bank.buyableDay, 0);
}

TEST(StarBankExtension, ARowObtainedByTheLastDayExtendsToTuesdayAndTheNextObtainedRowEndsIt) {
  UserStarBank bank = NewBank(At(2025, 11, 28, 9));
  (*bank.rewardList)[1].isPlayUnlock = (*bank.rewardList)[1].isPlayCheck = true;  // obtained on Saturday
  EXPECT_TRUE(bank.IsStarBankValidate(At(2025, 11, 29, 12)));
  EXPECT_FALSE(bank.isBuyableTime) << "only on the last filling day";
  // Sunday is the last filling day. With a row already obtained, this call grants the extension
  // and moves buyEndDate two days on, to Tuesday 23:59:59.
  EXPECT_TRUE(bank.IsStarBankValidate(At(2025, 11, 30, 12)));
  EXPECT_TRUE(bank.isBuyableTime);
  EXPECT_EQ(bank.buyEndDate, At(2025, 12, 2, 23, 59, 59));
  EXPECT_TRUE(bank.IsStarBankValidate(At(2025, 12, 1, 10)));
  // Obtaining a further row during the extension closes it, so the check that passed for this same
  // moment one line earlier now fails.
  bank.CheckBuyableTime(At(2025, 12, 1, 10));  // another row obtained on Monday
  EXPECT_FALSE(bank.IsStarBankValidate(At(2025, 12, 1, 10)));
  EXPECT_FALSE(bank.IsStarBankValidate(At(2025, 12, 2, 10)));

  UserStarBank none = NewBank(At(2025, 11, 28, 9));
  EXPECT_TRUE(none.IsStarBankValidate(At(2025, 11, 30, 23)));
  EXPECT_FALSE(none.isBuyableTime) << "nothing obtained: no extension";
  // Without an extension the bank closes after Sunday 23:59:59, two seconds before this.
  EXPECT_FALSE(none.IsStarBankValidate(At(2025, 12, 1, 0, 0, 1)));
}

TEST(StarBankOpenings, TheFirstDayAndEachTierOpenThePopupOnce) {
  UserStarBank bank = NewBank(At(2025, 11, 26, 9));
  EXPECT_TRUE(bank.IsForceOpen(At(2025, 11, 26, 9), true));
  EXPECT_FALSE(bank.IsForceOpen(At(2025, 11, 26, 9), false)) << "only in the lobby";
  // Midnight already counts as the second day.
  EXPECT_FALSE(bank.IsForceOpen(At(2025, 11, 27, 0), true)) << "the first day only";
  bank.isView = true;
  EXPECT_FALSE(bank.IsForceOpen(At(2025, 11, 26, 9), true));

  // One star short of the first tier's 300.
  bank.saveStar = 299;
  EXPECT_FALSE(bank.IsCanBuyOpen());
  EXPECT_FALSE(bank.IsOpenMaxStar());
  bank.saveStar = 300;
  EXPECT_TRUE(bank.IsOpenMaxStar());
  EXPECT_TRUE(bank.IsCanBuyOpen());
  // IsCanBuyOpen remembers that it said yes for this tier, so asking is not free of effect.
  // IsOpenMaxStar leaves no such mark, and the test sets openMaxStar itself.
  EXPECT_FALSE(bank.IsCanBuyOpen()) << "once per tier";
  bank.openMaxStar = true;
  EXPECT_FALSE(bank.IsOpenMaxStar());
  // Tiers are numbered 0 to 2, so 3 means none is left. The lookup then gives null, which callers
  // have to expect.
  bank.currentTier = 3;  // every tier obtained
  bank.openMaxStar = false;
  EXPECT_FALSE(bank.IsCanBuyOpen());
  EXPECT_EQ(bank.GetRewardInappData(3), nullptr);
  // The bank still holds 300 stars, which no longer suffices: with no tier left the limit is the
  // full 1000.
  EXPECT_FALSE(bank.IsOpenMaxStar());
  bank.saveStar = 1000;
  EXPECT_TRUE(bank.IsOpenMaxStar()) << "against 1000 with no tier left";
}

TEST(StarBankRows, TheSevenBuiltInRowsAndTheirLookups) {
  UserStarBank bank = NewBank(At(2025, 11, 28, 9));
  const auto& rows = *bank.rewardList;
  // The three arrays are read by row index. Rows 0 to 2 belong to the first tier, 3 and 4 to the
  // second, 5 and 6 to the third. The first row of each tier is the paid one and the only one with
  // a product id.
  const int stars[] = {300, 300, 300, 500, 500, 1000, 1000};
  const int counts[] = {300, 10, 1, 500, 5, 1000, 10};
  const int products[] = {31, 0, 0, 41, 0, 42, 0};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(rows[size_t(i)].id, i);
    EXPECT_EQ(rows[size_t(i)].starValue, stars[i]);
    EXPECT_EQ(rows[size_t(i)].itemCount, counts[i]);
    EXPECT_EQ(rows[size_t(i)].inappID, products[i]);
  }
  EXPECT_EQ(bank.GetRewardInappData(1)->id, 3);
  // Bonus rows leave out the paid row, so the first tier has 2 of its 3. GetRewardGroup counts the
  // paid row too.
  EXPECT_EQ(bank.GetRewardBonusData(0).size(), 2u);
  EXPECT_EQ(bank.GetRewardGroup(2).size(), 2u);
  // An index outside the list is clamped to its nearest end: -3 gives row 0 and 99 gives row 6.
  EXPECT_EQ(bank.GetRewardData(-3)->id, 0);
  EXPECT_EQ(bank.GetRewardData(99)->id, 6);
}

TEST(StarBankRows, ASavedListOfOtherThanSevenRowsIsRebuiltAndSevenStayAsSaved) {
  UserStarBank saved = NewBank(At(2025, 11, 28, 9));
  (*saved.rewardList)[4].isPlayCheck = true;
  auto kept = JsonHelper::DeserializeObject<UserStarBank>(JsonHelper::SerializeObject(saved));
  ASSERT_TRUE(kept);
  // Init runs again on a loaded record, and with seven rows it must keep the claims the player has
  // made.
  kept->Init(At(2025, 11, 28, 10));
  EXPECT_TRUE((*kept->rewardList)[4].isPlayCheck);

  // Six rows no longer match the built-in list, so Init builds it anew. The claim on row 4 was
  // saved, but is lost with the old list.
  saved.rewardList->pop_back();
  auto shortList = JsonHelper::DeserializeObject<UserStarBank>(JsonHelper::SerializeObject(saved));
  ASSERT_TRUE(shortList);
  shortList->Init(At(2025, 11, 28, 10));
  ASSERT_EQ(shortList->rewardList->size(), 7u);
  EXPECT_FALSE((*shortList->rewardList)[4].isPlayCheck);
}

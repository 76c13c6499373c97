/*
 * Checks the daily harvest record by itself: how a share becomes a decile, how a decile bounds the
 * random bonuses, and how crop, card and pet parts combine into coins. The record reaches its hub
 * through EventBroadcast, so a stub in the test's scope supplies the shares and counts the saves.
 * A part that is missing or out of its table is rolled on InitData, and a reset sets all three
 * back to -1.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/random.h"
#include "foundation/json_helper.h"
#include "foundation/records_farm.h"

namespace cardstead {
namespace {

// The hub's answers, held fixed, and its saves counted.
struct HostStub : IFarmingRecordHandler {
  float cardPercent = 0.0f;
  float petPercent = 0.0f;
  int saves = 0;
  // Registration lasts as long as the stub, so a test without one runs the record with no hub at
  // all.
  HostStub() { EventBroadcast::RegisterEvent<IFarmingRecordHandler>(this); }
  ~HostStub() override { EventBroadcast::UnregisterEvent<IFarmingRecordHandler>(this); }
  float FarmingCardPercent() override { return cardPercent; }
  float FarmingPetPercent() override { return petPercent; }
  void FarmingSave() override { ++saves; }
};

TEST(FarmingRecord, DecileTruncatesInSinglePrecisionAndClampsBothEnds) {
  struct Case {
    float percent;
    int decile;
  };
  // 89.9 gives 8 because the fraction is dropped, and 100 would give 10 but is held at 9. NaN
  // needs its own answer, since converting it to an integer is undefined.
  for (const Case c : {Case{90.0f, 9}, {89.9f, 8}, {100.0f, 9}, {0.0f, 0}, {9.99f, 0}, {10.0f, 1}, {-5.0f, 0},
                       {250.0f, 9}, {std::numeric_limits<float>::quiet_NaN(), 0}})
    EXPECT_EQ(UserFarmingData::Decile(c.percent), c.decile) << c.percent;
}

TEST(FarmingRecord, TotalsRoundUpAndTheAdDoubles) {
  // Crop 2 has a base of 2000: (2000 + 2300) * 2.25 = 9675, and the ad doubles that to 19350.
  EXPECT_EQ(UserFarmingData::TotalCoin(2, 2300, 2.25f, false), 9675);
  EXPECT_EQ(UserFarmingData::TotalCoin(2, 2300, 2.25f, true), 19350);
  EXPECT_EQ(UserFarmingData::TotalCoin(0, 1000, 2.0f, false), 4000);
  // The highest harvest there is: (3000 + 5900) * 5 = 44500, doubled to 89000. The draw test below
  // uses both as its upper limits.
  EXPECT_EQ(UserFarmingData::TotalCoin(3, 5900, 5.0f, true), 89000);
  // A share that does not come out whole is rounded up, not down.
  EXPECT_EQ(UserFarmingData::TotalCoin(0, 1001, 2.25f, false), 4503);
}

TEST(FarmingRecord, EveryDrawStaysWithinItsTables) {
  HostStub host;
  engine::Random::InitState(7);
  // These shares land in deciles 0, 3, 8 and 9, covering both ends of the tables.
  for (float share : {0.0f, 35.0f, 89.9f, 100.0f}) {
    host.cardPercent = share;
    host.petPercent = share;
    const auto d = static_cast<size_t>(UserFarmingData::Decile(share));
    for (int i = 0; i < 400; ++i) {
      UserFarmingData r;
      r.InitData();
      ASSERT_TRUE(r.IsCropRolled());
      // Card entries count hundreds and pet entries count quarters: 20 means 2000 coins and 10
      // means a factor of 2.5. The lower entry can be drawn, the upper one cannot.
      ASSERT_GE(r._todayCardBonus, UserFarmingData::cardBonusFrom[d] * 100);
      ASSERT_LT(r._todayCardBonus, UserFarmingData::cardBonusTo[d] * 100);
      ASSERT_GE(r._todayPetBonus, UserFarmingData::petBonusFrom[d] * 0.25f);
      ASSERT_LT(r._todayPetBonus, UserFarmingData::petBonusTo[d] * 0.25f);
      const int total = UserFarmingData::TotalCoin(r._cropsType, r._todayCardBonus, r._todayPetBonus, false);
      // The least is crop 0 with the smallest bonuses: (1000 + 1000) * 2 = 4000.
      ASSERT_GE(total, 4000);
      ASSERT_LE(total, 44500);
      ASSERT_LE(UserFarmingData::TotalCoin(r._cropsType, r._todayCardBonus, r._todayPetBonus, true), 89000);
    }
  }
}

TEST(FarmingRecord, InitDataRollsOnlyWhatIsMissingAndSavesOnce) {
  HostStub host;
  engine::Random::InitState(3);
  UserFarmingData r;
  r.InitData();
  EXPECT_EQ(host.saves, 1);
  const UserFarmingData first = r;
  r.InitData();  // the same day's second opening
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(r._cropsType, first._cropsType);
  EXPECT_EQ(r._todayCardBonus, first._todayCardBonus);
  EXPECT_EQ(r._todayPetBonus, first._todayPetBonus);

  // -1 marks a part not rolled yet. Only this part may change, and it costs one more save.
  r._todayPetBonus = -1.0f;
  r.InitData();
  EXPECT_EQ(host.saves, 2);
  EXPECT_EQ(r._cropsType, first._cropsType);
  EXPECT_EQ(r._todayCardBonus, first._todayCardBonus);
  EXPECT_TRUE(r.IsPetBonusRolled());
}

TEST(FarmingRecord, PartsOutsideTheirTablesAreRolledAgain) {
  HostStub host;
  engine::Random::InitState(5);
  struct Case {
    int crop, card;
    float pet;
  };
  // Each case spoils one part: a crop outside 0 to 3, a card bonus off the hundreds or out of
  // range, a pet factor off the quarters, too large or infinite.
  for (const Case c : {Case{4, 2000, 2.5f}, {-2, 2000, 2.5f}, {1, 2050, 2.5f}, {1, 900, 2.5f}, {1, 6000, 2.5f},
                       {1, 2000, 2.1f}, {1, 2000, 9.0f}, {1, 2000, std::numeric_limits<float>::infinity()}}) {
    UserFarmingData r;
    r._cropsType = c.crop;
    r._todayCardBonus = c.card;
    r._todayPetBonus = c.pet;
    // The stub is shared by all cases, so the count is compared with its value before the call.
    const int before = host.saves;
    r.InitData();
    EXPECT_EQ(host.saves, before + 1) << c.crop << " " << c.card << " " << c.pet;
    EXPECT_TRUE(r.IsCropRolled() && r.IsCardBonusRolled() && r.IsPetBonusRolled());
  }
}

TEST(FarmingRecord, TakingAndTheDailyResetClearTheRolledParts) {
  HostStub host;
  UserFarmingData r;
  r.InitData();
  // True means the harvest was taken: it closes the day and raises the count. False, further down,
  // opens a new day and leaves the count alone. Both save once.
  r.ResetFarmingCoin(true);
  EXPECT_FALSE(r._isCanReceive);
  EXPECT_EQ(r._rewardCount, 1);
  EXPECT_EQ(r._cropsType, -1);
  EXPECT_EQ(r._todayCardBonus, -1);
  EXPECT_EQ(r._todayPetBonus, -1.0f);
  EXPECT_EQ(host.saves, 2);
  r.InitData();
  r.ResetFarmingCoin(false);  // a new day: the untaken harvest is not kept
  EXPECT_TRUE(r._isCanReceive);
  EXPECT_EQ(r._rewardCount, 1);
  EXPECT_EQ(r._cropsType, -1);
  EXPECT_EQ(host.saves, 4);
}

TEST(FarmingRecord, TheCardBonusFollowsTheShareAndSaves) {
  HostStub host;
  engine::Random::InitState(11);
  UserFarmingData r;
  // A share of 5 falls in decile 0 and 95 in decile 9. The second call replaces a bonus that was
  // already valid, which InitData would have kept.
  host.cardPercent = 5.0f;
  r.SetCardBonus();
  EXPECT_LT(r._todayCardBonus, 1500);
  host.cardPercent = 95.0f;
  r.SetCardBonus();
  EXPECT_GE(r._todayCardBonus, 5300);
  EXPECT_EQ(host.saves, 2);
  r._todayPetBonus = -1.0f;
  r.SetPetBonus();
  EXPECT_EQ(host.saves, 2) << "the pet roll leaves the save to its caller";
}

TEST(FarmingRecord, AvailableFromQuestTwentyWhileAConstructionIsNext) {
  UserFarmingData r;
  // The second argument tells whether a construction is next; at 238 the chain is over.
  EXPECT_FALSE(r.IsIconValidate(19, true));
  EXPECT_TRUE(r.IsIconValidate(20, true));
  EXPECT_FALSE(r.IsIconValidate(238, false));
  r._isCanReceive = false;
  EXPECT_FALSE(r.IsIconValidate(30, true));
}

TEST(FarmingRecord, AStoredRecordWithoutItsPartsLoadsReceivableWithNothingRolled) {
  // Only F1 and F6 are stored, so the rest must keep their defaults. A missing crop has to load as
  // -1, because 0 is a real crop.
  auto loaded = JsonHelper::DeserializeObject<UserFarmingData>(R"({"F1":true,"F6":4})");
  ASSERT_TRUE(loaded.ok());
  const UserFarmingData r = loaded.value();
  EXPECT_TRUE(r._isShowScenario);
  EXPECT_EQ(r._rewardCount, 4);
  EXPECT_TRUE(r._isCanReceive);
  EXPECT_EQ(r._cropsType, -1);
  EXPECT_EQ(r._todayCardBonus, -1);
  EXPECT_EQ(r._todayPetBonus, -1.0f);
}

TEST(FarmingRecord, WithoutTheHubTheRollsStillHappenUnsaved) {
  UserFarmingData r;
  r.InitData();
  EXPECT_TRUE(r.IsCropRolled() && r.IsCardBonusRolled() && r.IsPetBonusRolled());
  EXPECT_LT(r._todayCardBonus, 1500) << "no share known: decile 0";
}

}  // namespace
}  // namespace cardstead

/*
 * Tests the delivery record without any UI: the daily reset, order generation, prices, material
 * amounts, sending, claiming, stock and the repair of loaded data. The fixture holds a
 * RecordingHost, which supplies the record with time, quest progress and event state and notes its
 * saves and outgoing calls. Tests set fields on a local record, call a step and compare the state,
 * the growth of the save count or the noted lines. Some replace the reward table in the shared
 * DataManager; the fixture copies it before a test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "delivery_test_host.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/json_helper.h"
#include "foundation/records_farm.h"
#include "support/test_engine.h"

using namespace cardstead;
using delivery_test::RecordingHost;
using K = DELIVERY_REWARD_KIND;

namespace {

class DeliveryRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    data = DataManager::Instance();
    // A failure here skips the test body but still runs TearDown, which is why that checks `data`
    // again.
    ASSERT_NE(data, nullptr);
    // A copy, as tests overwrite the list in the shared instance; the shape test also reads the
    // table from here.
    shipped = data->exportDeliveryRewardList;
    engine::Random::InitState(7);
  }
  void TearDown() override {
    if (data) data->exportDeliveryRewardList = shipped;
  }
  static ExportDeliveryReward Row(int id, K kind, int tier, std::vector<int> amount, float value,
                                  DELIVERY_REWARD_SEASON season = DELIVERY_REWARD_SEASON::ALL) {
    ExportDeliveryReward r;
    r.id = id;
    r.itemtype = kind;
    r.tier = tier;
    r.seasontype = season;
    r.amount = std::move(amount);
    r.value = value;
    r.npcid = "name_01";
    return r;
  }
  // Every row's amounts are the same, so an order's amount is known before the roll.
  void UseFlatTable() {
    std::vector<ExportDeliveryReward> rows;
    int id = 1;
    for (K k : {K::DELIVERY_TOMATO, K::DELIVERY_POTATO, K::DELIVERY_CARROT, K::DELIVERY_LETTUCE})
      rows.push_back(Row(id++, k, 0, {10, 10, 10, 10, 10}, 1.0f));
    // Four crop rows in tier 0 and five other kinds in each of tiers 1 and 2 make 14 rows with ids
    // 1 to 14.
    for (int tier : {1, 2})
      for (K k : {K::STAR, K::ITEMSET, K::SLB_TICKET, K::FEED_HORSE, K::FEED_CHICKEN})
        rows.push_back(Row(id++, k, tier, {10, 10, 10, 10, 10}, 2.0f));
    data->exportDeliveryRewardList = rows;
  }

  testing_support::TestEngine engine;
  DataManager* data = nullptr;
  std::vector<ExportDeliveryReward> shipped;
  // The tests never hand this host to a record; having it as a member is enough for the records'
  // calls to reach it.
  RecordingHost host;
};

TEST_F(DeliveryRecord, ANewRecordIsMigratedAndItsFirstDayResetsAtOnce) {
  UserFarmDelivery d;
  d.VersionCheck();
  EXPECT_EQ(d.rewardList.size(), 8u);
  EXPECT_EQ(d.versionCount, 3);
  EXPECT_GE(host.saves, 1);
  for (const auto& o : d.rewardList) ASSERT_TRUE(o.rewardData.has_value());

  EXPECT_TRUE(d.CheckNextDay()) << "refreshTime 0 is due at once";
  EXPECT_EQ(d.refreshTime, CivilToTicks(2026, 12, 29));
  EXPECT_EQ(d.myCard, 10);
  EXPECT_FALSE(d.CheckNextDay());
  // Exactly at refreshTime: the moment itself already counts as the new day.
  host.now = CivilToTicks(2026, 12, 29);
  EXPECT_TRUE(d.CheckNextDay()) << "local midnight turns the day";

  // The first refresh after the reset regenerates every order; the second returns them untouched.
  d.rewardList[0].curState = DeliveryRewardState::ADD_ORDER;
  const int saves = host.saves;
  d.SetReward();
  EXPECT_EQ(d.rewardList[0].curState, DeliveryRewardState::NONE);
  EXPECT_EQ(host.saves, saves + 1);
  d.rewardList[0].curState = DeliveryRewardState::ADD_ORDER;
  d.SetReward();
  EXPECT_EQ(d.rewardList[0].curState, DeliveryRewardState::ADD_ORDER);
}

TEST_F(DeliveryRecord, TheRewardSequenceIsTakenInOrder) {
  host.quest = 10;
  UserFarmDelivery d;
  d.MakeRewardSequence();
  // Copied, because CheckRewardData uses the sequence up and leaves it empty.
  const std::vector<K> seq = d.rewardSeq;
  ASSERT_EQ(seq.size(), 5u);
  EXPECT_EQ(seq[0], K::STAR);
  EXPECT_TRUE(seq[1] == K::ITEMSET || seq[1] == K::SLB_TICKET);
  // The last three may come in any order. A set of size 3 shows that no crop repeats.
  const std::set<K> crops(seq.begin() + 2, seq.end());
  EXPECT_EQ(crops.size(), 3u);
  for (K c : crops) EXPECT_TRUE(UserFarmDelivery::IsCropsItem(c, true));
  d.CheckRewardData();
  for (size_t i = 0; i < seq.size(); ++i) EXPECT_EQ(d.rewardList[i].rewardData->itemtype, seq[i]) << i;
  EXPECT_TRUE(d.rewardSeq.empty());

  host.quest = 26;  // one animal farm: both feed entries are hay
  d.MakeRewardSequence();
  ASSERT_EQ(d.rewardSeq.size(), 7u);
  EXPECT_EQ(d.rewardSeq[0], K::FEED_HORSE);
  EXPECT_EQ(d.rewardSeq[1], K::FEED_HORSE);
}

TEST_F(DeliveryRecord, PricesStayInTheirSetsAndAreRolledOnceADay) {
  // The index is the game. Comparing whole sets checks both ways: no price outside its set, and
  // each allowed price turned up within the 300 rolls.
  const std::vector<std::set<int>> allowed{{6, 8, 12}, {8, 12, 16}, {12, 16, 20}, {16, 20, 24}};
  std::vector<std::set<int>> seen(4);
  for (int i = 0; i < 300; ++i)
    for (int g = 0; g < 4; ++g) seen[static_cast<size_t>(g)].insert(UserFarmDelivery::GetPlayCost(g));
  EXPECT_EQ(seen, allowed);

  UserFarmDelivery d;
  const auto first = d.SetPlayCost();
  const int saves = host.saves;
  EXPECT_EQ(d.SetPlayCost(), first);
  EXPECT_EQ(host.saves, saves) << "the day's prices are neither rolled nor saved again";
  // With a game index the price is rolled again although the day's prices are set, at the cost of
  // one save.
  d.SetPlayCost(2);
  EXPECT_EQ(host.saves, saves + 1);
  EXPECT_TRUE(allowed[2].contains(d.playCost[2]));
}

TEST_F(DeliveryRecord, EveryTwelfthOrderIsABigDealWithTheUndoubledMaterials) {
  UseFlatTable();
  UserFarmDelivery d;
  d.rewardList.resize(8);
  for (auto& o : d.rewardList) o.curState = DeliveryRewardState::ADD_ORDER;
  for (int n = 1; n <= 24; ++n) {
    FarmDeliveryRewardData& o = d.rewardList[0];
    // AddOrder acts only on a slot in ADD_ORDER, and the previous pass left this one filled, so
    // the state is set back each time.
    o.curState = DeliveryRewardState::ADD_ORDER;
    d.AddOrder(0);
    const bool big = n % 12 == 0;
    ASSERT_EQ(o.isBigDealItem, big) << n;
    EXPECT_EQ(o.amount, big ? 20 : 10) << n;
    const int count = static_cast<int>(o.materialIDs.size());
    // The materials are worked out from 10 even when the reward is 20. A value of 2 with two
    // materials asks for 2 x 10 / 2 = 10 of each, not 20.
    for (int m : o.materialAmount)
      EXPECT_EQ(m, FarmDeliveryRewardData::MaterialAmount(o.rewardData->value, 10, count, 1.0f)) << n;
  }
  EXPECT_EQ(d.bigDealCount, 0);
}

TEST_F(DeliveryRecord, MaterialAmountsAreFlooredTwiceInSinglePrecision) {
  struct Case {
    float value;
    int amount, count;
    float material;
    int expected;
  };
  // The product is divided by the number of materials, floored, divided by `material` and floored
  // again: 10 x 30 / 2 = 150, and 150 / 7 = 21.4 gives 21. In the third case 1 / 3 is floored to 0
  // at once. A `material` of 0 gives 0 instead of a division.
  for (const Case& c : {Case{10, 30, 2, 7, 21}, Case{10, 30, 2, 3, 50}, Case{1, 1, 3, 2, 0}, Case{0.1f, 30, 1, 1, 3},
                        Case{10, 30, 1, 0, 0}})
    EXPECT_EQ(FarmDeliveryRewardData::MaterialAmount(c.value, c.amount, c.count, c.material), c.expected)
        << c.value << " x " << c.amount << " / " << c.count << " / " << c.material;
}

TEST_F(DeliveryRecord, TierEventsGoAtTheirMarksOnly) {
  UserFarmDelivery d;
  // Six rewards in tier 2 report only the first and the fifth, while the count goes on to 6. The
  // event name ends in the tier and that count.
  for (int n = 1; n <= 6; ++n) d.AddEarnTierReward(2);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"event DELEVERY_REWARD_TIER_2_1", "event DELEVERY_REWARD_TIER_2_5"}));
  EXPECT_EQ(*d.tierRewardEarnData.Get(2), 6);
}

TEST_F(DeliveryRecord, AClaimRunsItsStepsInOrder) {
  UserFarmDelivery d;
  d.rewardList.resize(8);
  FarmDeliveryRewardData& o = d.rewardList[3];
  o.rewardData = Row(9, K::STAR, 1, {5, 5, 5, 5, 5}, 2.0f);
  o.tier = 2;  // the row's tier counts, not the order's
  o.amount = 10;
  o.curState = DeliveryRewardState::GET_REWARD;
  d.ClaimReward(3);
  // The whole list is compared, so a missing, extra or reordered call fails. The 10s show that the
  // order's amount is used and not the row's 5s.
  EXPECT_EQ(host.calls, (std::vector<std::string>{
                            "achieve 29 1", "event DELEVERY_REWARD_TIER_1_1", "currency delivery_reward 10 0",
                            "item 2 10", "earn 10", "pet 47 10", "pet 63 1", "gift", "log delivery_exchage_star"}));
  EXPECT_TRUE(d.cropsInventory.empty()) << "stars are granted, not stocked";

  // Emptied so that the counts cover the second claim only. The state is not set again: leaving
  // GET_REWARD is the work of FinishClaim.
  host.calls.clear();
  o.rewardData = Row(1, K::DELIVERY_CARROT, 0, {5, 5, 5, 5, 5}, 1.0f);
  d.ClaimReward(3);
  EXPECT_EQ(d.GetCropsCount(K::DELIVERY_CARROT), 10);
  EXPECT_EQ(host.Count("pet 46 10"), 1);
  EXPECT_EQ(host.Count("log delivery_exchage_crop"), 1);
}

TEST_F(DeliveryRecord, AfterTheFlightAMarkedOrderIsReplacedElseTheSlotWaits) {
  UserFarmDelivery d;
  d.VersionCheck();
  d.rewardList[0].curState = DeliveryRewardState::GET_REWARD;
  d.rewardList[1].curState = DeliveryRewardState::IN_DELIVERY;
  d.setReward = false;
  d.SetReward();  // the day's regeneration keeps both and marks them
  EXPECT_TRUE(d.rewardList[0].refreshItem);
  EXPECT_EQ(d.rewardList[1].curState, DeliveryRewardState::IN_DELIVERY);
  const int saves = host.saves;
  d.FinishClaim(0);
  EXPECT_EQ(d.rewardList[0].curState, DeliveryRewardState::NONE);
  EXPECT_FALSE(d.rewardList[0].refreshItem);
  d.rewardList[2].curState = DeliveryRewardState::GET_REWARD;
  d.FinishClaim(2);
  EXPECT_EQ(d.rewardList[2].curState, DeliveryRewardState::ADD_ORDER);
  // One save for each finished claim, the marked order 0 and the unmarked order 2.
  EXPECT_EQ(host.saves, saves + 2);
  d.FinishClaim(2);  // no longer GET_REWARD: nothing
  EXPECT_EQ(host.saves, saves + 2);
  d.AddOrder(9);
  d.AddOrder(1);  // out of range, or not ADD_ORDER: nothing
  EXPECT_EQ(host.saves, saves + 2);
}

TEST_F(DeliveryRecord, StockNeverGoesBelowZeroAndOnlyPositiveFeedReportsTheMission) {
  UserFarmDelivery d;
  d.AddCropsCount(K::DELIVERY_TOMATO, 5);
  d.AddCropsCount(K::DELIVERY_TOMATO, -9);
  EXPECT_EQ(d.GetCropsCount(K::DELIVERY_TOMATO), 0);
  d.AddCropsCount(K::FEED_HORSE, 250);
  d.AddCropsCount(K::FEED_CHICKEN, 3);
  d.AddCropsCount(K::FEED_CHICKEN, -1);
  EXPECT_EQ(host.Count("pet 50 250"), 1);
  EXPECT_EQ(host.Count("pet 51 3"), 1);
  // The bare prefix counts all pet lines, so the tomatoes and the -1 feed reported none.
  EXPECT_EQ(host.Count("pet "), 2);
  EXPECT_EQ(d.GetCropsCount(15), 2);

  host.calls.clear();
  d.AddCropsCount(K::STAR, 10);
  EXPECT_EQ(host.Count("item 2 10"), 1);
  d.AddCropsCount(K::EVENT_COIN, 4);
  EXPECT_EQ(host.calls.back(), "item 500 4");
  EXPECT_EQ(host.Count("currency delivery_limited 0 4"), 1);
  EXPECT_EQ(d.GetCropsCount(K::STAR), 0);
  EXPECT_EQ(d.cropsInventory.Get(K::STAR), nullptr);
}

TEST_F(DeliveryRecord, SendingChecksEveryMaterialBeforePaying) {
  UserFarmDelivery d;
  d.rewardList.resize(8);
  FarmDeliveryRewardData& o = d.rewardList[1];
  o.rewardData = Row(9, K::STAR, 1, {5, 5, 5, 5, 5}, 2.0f);
  o.tier = 1;
  o.materialIDs = {K::DELIVERY_TOMATO, K::DELIVERY_POTATO};
  o.materialAmount = {4, 6};
  // Enough for the first material. If payment ran along with the check, 4 tomatoes would be gone
  // before the shortage of potatoes showed.
  d.cropsInventory[K::DELIVERY_TOMATO] = 9;
  d.cropsInventory[K::DELIVERY_POTATO] = 5;
  EXPECT_FALSE(d.SendOrder(1, true)) << "the second material is short";
  EXPECT_EQ(d.GetCropsCount(K::DELIVERY_TOMATO), 9) << "nothing is paid";
  EXPECT_EQ(o.curState, DeliveryRewardState::NONE);
  EXPECT_FALSE(d.IsCollectable());

  d.cropsInventory[K::DELIVERY_POTATO] = 6;
  EXPECT_TRUE(d.IsCollectable());
  const int saves = host.saves;
  ASSERT_TRUE(d.SendOrder(1, true));
  EXPECT_EQ(d.GetCropsCount(K::DELIVERY_TOMATO), 5);
  EXPECT_EQ(d.GetCropsCount(K::DELIVERY_POTATO), 0);
  EXPECT_EQ(o.curState, DeliveryRewardState::IN_DELIVERY);
  EXPECT_EQ(o.finishTime, host.now + 20 * kTicksPerMinute);
  EXPECT_EQ(d.quinnDeliveryIndex, 1);
  EXPECT_TRUE(d.IsQuinnOut());
  EXPECT_EQ(host.saves, saves + 1);
  EXPECT_TRUE(d.AllRiderIdle()) << "only the bike is out";

  // This order lists no materials, so the bike being out is the only shortage that can refuse it.
  FarmDeliveryRewardData& other = d.rewardList[2];
  other.rewardData = o.rewardData;
  EXPECT_FALSE(d.SendOrder(2, true)) << "the bike carries one order";
  EXPECT_TRUE(d.SendOrder(2, false)) << "a hired rider takes it";
  EXPECT_FALSE(d.AllRiderIdle());
  d.QuinnReturnCheck(1);
  EXPECT_EQ(d.quinnDeliveryIndex, -1);
}

TEST_F(DeliveryRecord, AOneRowTableStillEnds) {
  // With one row the eight orders cannot all differ, so the search for a distinct one must give up
  // at some point; rerollLimits counts that.
  data->exportDeliveryRewardList = {Row(1, K::DELIVERY_TOMATO, 0, {3, 3, 3, 3, 3}, 1.0f)};
  UserFarmDelivery d;
  d.VersionCheck();
  ASSERT_EQ(d.rewardList.size(), 8u);
  for (const auto& o : d.rewardList) {
    ASSERT_TRUE(o.rewardData.has_value());
    EXPECT_EQ(o.rewardData->itemtype, K::DELIVERY_TOMATO);
  }
  EXPECT_GT(d.rerollLimits, 0);

  // Without rows the list still gets its eight slots, but they hold no row, and sending has to
  // refuse such a slot.
  data->exportDeliveryRewardList.clear();
  UserFarmDelivery empty;
  empty.VersionCheck();
  EXPECT_EQ(empty.rewardList.size(), 8u);
  EXPECT_FALSE(empty.rewardList[0].rewardData.has_value());
  EXPECT_FALSE(empty.SendOrder(0, false)) << "a blank order cannot be sent";
}

TEST_F(DeliveryRecord, TheShippedTableNeedsNoFallback) {
  for (int quest : {16, 30, 50, 70}) {
    for (bool money : {false, true}) {
      host.quest = quest;
      host.eventMoney = money;
      UserFarmDelivery d;
      d.VersionCheck();
      for (int day = 0; day < 40; ++day) {
        // The reset comes first, since SetReward leaves the orders alone when the day already has
        // them.
        d.ResetDaily();
        d.SetReward();
        for (int i = 0; i < 8; ++i) {
          // no other order has the same materials in the same order
          for (int j = 0; j < 8; ++j)
            if (i != j) {
              EXPECT_NE(d.rewardList[i].materialIDs, d.rewardList[j].materialIDs);
            }
        }
      }
      EXPECT_EQ(d.rerollLimits, 0) << quest << " " << money;
    }
  }
}

TEST_F(DeliveryRecord, TheShippedTableHasItsShape) {
  const auto& rows = shipped;
  ASSERT_EQ(rows.size(), 32u);
  std::set<int> ids;
  std::map<int, std::multiset<int>> byTier;
  const std::set<int> designs{1001, 1002, 1003, 2001, 2002, 2003, 2004, 1, 2, 3};
  for (const auto& r : rows) {
    ids.insert(r.id);
    ASSERT_TRUE(r.amount && r.amount->size() == 5u) << r.id;
    // The material amounts are multiples of this value, so at 0 an order would cost nothing.
    EXPECT_GT(r.value, 0.0f) << r.id;
    ASSERT_TRUE(r.npcid.has_value());
    // Text comparison alone would let a longer name such as name_012 through, hence the length of
    // 7.
    EXPECT_TRUE(*r.npcid >= "name_01" && *r.npcid <= "name_09" && r.npcid->size() == 7) << r.id;
    byTier[r.tier].insert(static_cast<int>(r.itemtype));
    const bool design = r.itemtype == K::CARD_BACK || r.itemtype == K::CARD_FRONT || r.itemtype == K::CARD_TABLE;
    if (design) {
      for (int a : *r.amount) EXPECT_TRUE(designs.contains(a)) << r.id;
    }
    if (r.itemtype == K::EVENT_COIN) {
      EXPECT_EQ(r.seasontype, DELIVERY_REWARD_SEASON::SEASON);
    }
    if (r.itemtype == K::COIN) {
      EXPECT_EQ(r.seasontype, DELIVERY_REWARD_SEASON::NONE_SEASON);
    }
  }
  EXPECT_EQ(ids.size(), 32u);
  EXPECT_EQ(byTier[0], (std::multiset<int>{0, 1, 2, 3}));
  // 14 kinds in each upper tier and 4 crops in tier 0 add up to the 32 rows, so no row lies in
  // another tier.
  const std::multiset<int> upper{5, 7, 6, 14, 15, 0, 1, 2, 3, 4, -1, 13, 11, 12};
  EXPECT_EQ(byTier[1], upper);
  EXPECT_EQ(byTier[2], upper);
}

TEST_F(DeliveryRecord, BadStockAndOrdersAreRepairedAtLoad) {
  UserFarmDelivery d;
  d.VersionCheck();
  Json j = JsonHelper::ToJson(d);
  // Text that fails to load gives a fresh record, and the stock of 12 expected below would expose
  // that.
  auto load = [](const std::string& text) {
    auto r = JsonHelper::DeserializeObject<UserFarmDelivery>(text);
    return r ? r.value() : UserFarmDelivery{};
  };
  // FD3 is the stock. The negative count comes back as 0, the entries BANANA and 99 are dropped
  // and the 12 stays, which leaves two entries.
  j["FD3"] = {{"DELIVERY_TOMATO", -4}, {"BANANA", 7}, {"99", 3}, {"FEED_HORSE", 12}};
  j["FD66"][2]["rewardData"]["itemtype"] = 77;
  j["FD66"][5]["amount"] = -3;
  // FD66 is the order list. Two copies make ten orders, which VersionCheck must cut back to eight.
  j["FD66"].push_back(j["FD66"][0]);
  j["FD66"].push_back(j["FD66"][0]);
  j["FD8"] = 4;  // the bike is not out with order 4
  UserFarmDelivery loaded = load(j.dump());
  // Started after the parsing, so only messages from VersionCheck are counted.
  testing_support::LogCapture log;
  loaded.VersionCheck();
  EXPECT_EQ(loaded.rewardList.size(), 8u);
  EXPECT_EQ(loaded.GetCropsCount(K::DELIVERY_TOMATO), 0);
  EXPECT_EQ(loaded.GetCropsCount(K::FEED_HORSE), 12);
  EXPECT_EQ(loaded.cropsInventory.size(), 2u);
  EXPECT_NE(loaded.rewardList[2].rewardData->itemtype, static_cast<K>(77));
  EXPECT_GE(loaded.rewardList[5].amount, 0);
  EXPECT_EQ(loaded.quinnDeliveryIndex, -1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "made anew"), 1);
}

TEST_F(DeliveryRecord, CustomerPortraits) {
  EXPECT_EQ(DataManager::GetDeliveryCharSprName("name_03"), "icon_chara_giana");
  EXPECT_EQ(DataManager::GetDeliveryCharSprName("name_09"), "icon_chara_james");
  EXPECT_EQ(DataManager::GetDeliveryCharSprName("name_07"), "icon_chara_bob");
  // An unknown name falls back to the portrait that name_07 has.
  EXPECT_EQ(DataManager::GetDeliveryCharSprName("anyone"), "icon_chara_bob");
}

}  // namespace

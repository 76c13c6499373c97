/*
 * Tests the player's inventory: currencies, owned designs, rotations, collections, purchases and
 * ad passes. The inventory reaches the rest of the program through a shared set of service
 * callbacks, which the fixture fills with stubs that point at its own root record. Calls on item()
 * therefore also change counts and passes in root, and achievement reports end up in a list. The
 * clock is frozen, so that pass lengths and expiry can be compared to the tick. Several tests
 * replace or clear single services to show how the inventory behaves without them.
 */
#include "foundation/user_item_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/core/random.h"
#include "foundation/foundation_tables.h"
#include "foundation/user_info_data.h"

using namespace cardstead;

namespace {

// A root record held by a stand-in app hub, with recorded achievement reports.
class UserItemDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = UserItemData::Services();
    s = {};
    // The inventory under test is a member of this same record, so changes made through the hub
    // and through item() meet in one place.
    s.rootRecord = [this] { return &root; };
    s.achievementUpdate = [this](ACHIEVE_TYPE t, int add) { achievements.emplace_back(t, add); };
    Clock::FreezeUtcForTests(CivilToTicks(2026, 3, 1, 12, 0, 0));
  }
  void TearDown() override {
    // The stubs capture the fixture, which is destroyed after this. Leaving them set would give
    // the next user of the shared services dangling pointers.
    UserItemData::Services() = {};
    FoundationTables::Clear();
    Clock::FreezeUtcForTests(std::nullopt);
  }
  UserItemData& item() { return root.item; }
  // Local time, to match the DateTimeKind::Local of the passes built from it.
  int64_t Now() { return Clock::LocalNowTicks(); }

  UserInfoData root;
  std::vector<std::pair<ACHIEVE_TYPE, int>> achievements;
};

}  // namespace

TEST_F(UserItemDataTest, CurrenciesAreSignedAndTicketsNeverGoBelowZero) {
  item().AddCoin(50);
  item().AddCoin(-80);
  EXPECT_EQ(item().coins, -30);
  // Only gains count towards the total: 50 stays 50 after the loss of 80, although the balance
  // falls to -30.
  EXPECT_EQ(item().totalCoins, 50);
  item().AddStar(-3);
  EXPECT_EQ(item().star, -3);
  EXPECT_EQ(item().totalGetStar, 0);
  item().AddSuperLuckyTicket(1);
  item().AddSuperLuckyTicket(-3);
  // 1 - 3 would be -2, but tickets stop at zero, unlike coins and stars.
  EXPECT_EQ(item().superLuckyTicket, 0);
}

TEST_F(UserItemDataTest, SumsStopAtTheEndsOfEachFieldsRange) {
  constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
  UserItemData& w = item();
  w.coins = kMax - 1;
  w.totalCoins = INT64_MAX - 1;
  w.AddCoin(kMax);
  // kMax - 1 + kMax does not fit in 32 bits and stops at kMax instead of wrapping round to a
  // negative balance.
  EXPECT_EQ(w.coins, kMax);
  EXPECT_EQ(w.totalCoins, INT64_MAX);
  w.AddCoin(kMin);
  // kMax + kMin is exactly -1 and needs no limit. The next loss would go below kMin and stops
  // there, and the coin after that counts normally again.
  EXPECT_EQ(w.coins, -1);
  w.AddCoin(kMin);
  EXPECT_EQ(w.coins, kMin);
  w.AddCoin(1);
  EXPECT_EQ(w.coins, kMin + 1);

  w.star = kMin + 2;
  w.totalGetStar = kMax - 2;
  w.AddStar(kMin);
  EXPECT_EQ(w.star, kMin);
  EXPECT_EQ(w.totalGetStar, kMax - 2) << "a loss adds nothing to the total";
  w.AddStar(kMax);
  EXPECT_EQ(w.star, -1);
  // The star itself lands on -1 while its total, only 2 below the limit, stops at kMax.
  EXPECT_EQ(w.totalGetStar, kMax);

  w.superLuckyTicket = kMax;
  w.AddSuperLuckyTicket(kMax);
  EXPECT_EQ(w.superLuckyTicket, kMax);
  w.AddSuperLuckyTicket(kMin);
  // The sum is -1, within the range of the type, but the floor of zero still applies.
  EXPECT_EQ(w.superLuckyTicket, 0);

  // Pairs each add method with the field it changes, so four counters share one check. These may
  // go negative: at kMin a further loss leaves them there, not at zero.
  for (auto [add, field] : {std::pair{&UserItemData::AddItemHint, &UserItemData::hint},
                            std::pair{&UserItemData::AddItemUndo, &UserItemData::undo},
                            std::pair{&UserItemData::AddItemMagic, &UserItemData::magic},
                            std::pair{&UserItemData::AddMoon, &UserItemData::moon}}) {
    w.*field = kMax;
    (w.*add)(1);
    EXPECT_EQ(w.*field, kMax);
    w.*field = kMin;
    (w.*add)(-1);
    EXPECT_EQ(w.*field, kMin);
  }
}

TEST_F(UserItemDataTest, OwningADesignOnceCountsOnce) {
  EXPECT_TRUE(item().AddCardDeckOwnID(1500, false));
  // A second add of the same design returns false, leaves the delivery count at 1 and reports no
  // achievement, even with the flag set. The first add reported none because its flag was false.
  EXPECT_FALSE(item().AddCardDeckOwnID(1500, true));
  EXPECT_EQ(root.farmDelivery.myCard, 1);
  EXPECT_TRUE(achievements.empty());
  EXPECT_TRUE(item().AddCardDeckOwnID(2100, true));
  EXPECT_EQ(item().backOwnDeck, std::vector<int32_t>{2100});
  EXPECT_EQ(achievements.back().first, ACHIEVE_TYPE::COLLECT_CARD_BACK);
  EXPECT_TRUE(item().AddTableOwnID(5));
  EXPECT_EQ(achievements.back().first, ACHIEVE_TYPE::COLLECT_TABLE);
  // Two cards and one table make 3: tables count here, but not in the card count of 2 below.
  EXPECT_EQ(root.farmDelivery.myCard, 3);
  EXPECT_EQ(item().CardDeckOwnCount(CARD_DATA_KIND::ALL), 2);
  EXPECT_EQ(item().CardDeckOwnCount(static_cast<CARD_DATA_KIND>(7)), 0);
  item().RemoveCard(1500);
  EXPECT_TRUE(item().RemoveTableOwnID(5));
  // Removing what is not owned returns false and must not lower the count again; 3 less the card
  // and the table is 1.
  EXPECT_FALSE(item().RemoveTableOwnID(5));
  EXPECT_EQ(root.farmDelivery.myCard, 1);

  // Without a root record held by the hub the delivery count is left alone.
  UserItemData::Services().rootRecord = nullptr;
  UserItemData loose;
  EXPECT_TRUE(loose.AddTableOwnID(9));
  EXPECT_EQ(root.farmDelivery.myCard, 1);
}

TEST_F(UserItemDataTest, RotationsNeverEmptyThroughRemoval) {
  item().AddCardDeckOwnID(1001, false);
  item().AddCardDeckOwnID(1002, false);
  // After the reset only 1001 is in rotation, although 1002 is owned as well. That makes 1001 the
  // last entry, which the removal below refuses to take out.
  item().ResetUsedCardFront();
  EXPECT_EQ(item().frontUsedDeck, std::vector<int32_t>{1001});
  EXPECT_FALSE(item().RemoveUsedCardDeckFront(1001));
  EXPECT_EQ(item().frontUsedDeck, std::vector<int32_t>{1001});
  EXPECT_FALSE(item().AddUsedCardDeckFront(1003));  // not owned
  EXPECT_TRUE(item().AddUsedCardDeckFront(1002));
  EXPECT_EQ(item().currentFrontDeck, 1002);
  item().EquipCard(1001);
  EXPECT_FALSE(item().AddUsedCardDeckFront(1002));  // already in rotation, but made current
  EXPECT_EQ(item().currentFrontDeck, 1002);
  EXPECT_TRUE(item().RemoveUsedCardDeckFront(1002));
  // Removing the design in use makes the remaining one current, so the current design is not left
  // outside the rotation.
  EXPECT_EQ(item().currentFrontDeck, 1001);
}

TEST_F(UserItemDataTest, RandomPicksComeFromTheRotationOrTheDefault) {
  EXPECT_TRUE(item().AddTableOwnID(1));
  EXPECT_EQ(item().GetTableIdRandom(), 1);  // empty rotation: table 1 added and current
  EXPECT_EQ(item().usedTableList, std::vector<int32_t>{1});
  for (int t : {2, 3}) {
    item().AddTableOwnID(t);
    item().AddUsedTables(t);
  }
  engine::Random::InitState(3);
  std::set<int> seen;
  // With three tables, 60 draws miss one of them with a chance below one in a billion, and the
  // fixed seed makes the outcome repeatable. Each pick must also become the current table.
  for (int i = 0; i < 60; ++i) {
    const int t = item().GetTableIdRandom();
    EXPECT_EQ(t, item().currentTable);
    seen.insert(t);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(UserItemDataTest, SetRandomCardSetUsesAMatchingSetOnlyWhenItIsInRotation) {
  for (int d : {1001, 2001, 2002}) item().AddCardDeckOwnID(d, false);
  for (int t : {1, 7}) item().AddTableOwnID(t);
  // Leaves 1001 as the only front in rotation, so the random pick has to choose it and the stub
  // below always finds its set.
  item().ResetUsedCardFront();
  item().ResetUsedCardBack();
  item().ResetUsedTable();
  item().AddUsedCardDeckBack(2002);
  // The one set joins front 1001 with back 2002 and table 7; any other front has no set.
  UserItemData::Services().findCardSetsByFront = [](int front) {
    return front == 1001 ? std::vector<CardSetRef>{{1001, 2002, 7}} : std::vector<CardSetRef>{};
  };
  item().SetRandomCardSet();
  EXPECT_NE(item().currentTable, 7);  // table 7 is owned but not in rotation
  item().AddUsedTables(7);
  item().SetRandomCardSet();
  // With all three parts in rotation the set is taken whole, so back and table are no longer left
  // to chance.
  EXPECT_EQ(item().currentBackDeck, 2002);
  EXPECT_EQ(item().currentTable, 7);
}

TEST_F(UserItemDataTest, CollectionCompletesOnceWithTheLastDesign) {
  // A collection mixes card and table ids. Collection 10 needs two cards and table 40, so adding
  // the table completes it. Collection 11 needs 99, which is not added, and stays open.
  FoundationTables::CardCollections() = {{10, 0, 0, {1001, 2005, 40}}, {11, 0, 0, {1001, 99}}};
  item().AddCardDeckOwnID(1001, false);
  item().AddCardDeckOwnID(2005, false);
  EXPECT_FALSE(item().IsCardCollectionOwn(10));
  item().AddTableOwnID(40);
  EXPECT_EQ(item().ownCollection, std::vector<int32_t>{10});
  EXPECT_EQ(item().ownCollectionNoti, std::vector<int32_t>{10});
  EXPECT_TRUE(item().IsNewCollection());
  // Filtered by type, because adding the table reports an achievement of its own.
  const auto steps = std::count_if(achievements.begin(), achievements.end(), [](auto& a) {
    return a.first == ACHIEVE_TYPE::COLLECT_CARD_COLLECTION;
  });
  EXPECT_EQ(steps, 1);
  item().AllCollectionCheck();
  // Scanning all collections again must not enter a completed one twice.
  EXPECT_EQ(item().ownCollection.size(), 1u);
}

TEST_F(UserItemDataTest, PurchasesGrantNoAdsPasses) {
  bool bannerRefreshed = false;
  auto& s = UserItemData::Services();
  s.onNoBannerOn = [&] { bannerRefreshed = true; };
  // The second number of a shop item is the store product by which storePrice is asked: item 10
  // leads to product 5, priced 4.99 below. Item 302 has product 0 and gets its passes before any
  // price stub is set.
  s.findShopItem = [](int id, bool) -> std::optional<ShopItemRef> {
    if (id == 302) return ShopItemRef{302, 0};
    if (id == 10) return ShopItemRef{10, 5};
    return std::nullopt;
  };
  EXPECT_TRUE(item().AddPurchaseItem(302, false));
  EXPECT_TRUE(item().FindNoAdsPass(NoAdsType::BannerInter));
  EXPECT_TRUE(item().FindNoAdsPass(NoAdsType::Reward));
  EXPECT_TRUE(item().hasNoBanner);
  EXPECT_TRUE(bannerRefreshed);

  // Cleared so that the passes from item 302 cannot satisfy the check for item 10.
  root.dictNoAdsPass.clear();
  item().hasNoBanner = false;
  s.storePrice = [](int iab) -> std::optional<double> { return iab == 5 ? 4.99 : iab == 2 ? 2.99 : 0.0; };
  item().AddPurchaseItem(10, false);
  EXPECT_TRUE(item().FindNoAdsPass(NoAdsType::BannerInter));
  item().AddPurchaseItem(777, false);  // no shop row: recorded, no pass
  EXPECT_EQ(item().purchaseList, (std::vector<int32_t>{302, 10, 777}));
}

TEST_F(UserItemDataTest, PassesExtendAndStayUnlimited) {
  const int64_t day = kTicksPerDay;
  root.dictNoAdsPass.Set(NoAdsType::BannerInter, {NoAdsType::BannerInter, {Now(), DateTimeKind::Local},
                                                  {Now() + 10 * day, DateTimeKind::Local}});
  item().AddNoAdsPass({NoAdsType::BannerInter, {Now(), DateTimeKind::Local}, {Now() + 30 * day, DateTimeKind::Local}});
  // The new 30 days are added to the end of the running pass, not counted from now: 10 + 30 = 40.
  EXPECT_EQ(root.dictNoAdsPass.Get(NoAdsType::BannerInter)->endDate.ticks, Now() + 40 * day);

  item().AddNoAdsPass(NoAdsType::Reward);
  item().AddNoAdsPass({NoAdsType::Reward, {Now(), DateTimeKind::Local}, {Now() + day, DateTimeKind::Local}});
  // A pass added by type alone has no end here, and a further day must leave it at the maximum
  // date instead of running past it.
  EXPECT_EQ(root.dictNoAdsPass.Get(NoAdsType::Reward)->endDate, DateTime::MaxValue());

  item().AddNoAdsPass(NoAdsType::Base);
  // Takes a copy, since the next call could change the entry in the map and the comparison needs
  // the earlier date.
  const UserNoAdsPass base = *root.dictNoAdsPass.Get(NoAdsType::Base);
  EXPECT_EQ(base.endDate, DateTime::MinValue());
  item().AddNoAdsPass({NoAdsType::Base, {Now(), DateTimeKind::Local}, {Now() + day, DateTimeKind::Local}});
  // The base pass carries the minimum date as its end, and a dated pass does not extend it.
  EXPECT_EQ(root.dictNoAdsPass.Get(NoAdsType::Base)->endDate, base.endDate);
}

TEST_F(UserItemDataTest, LoadRepairDerivesPassesFromOldPurchases) {
  auto& s = UserItemData::Services();
  s.findShopItem = [](int id, bool) -> std::optional<ShopItemRef> {
    if (id == 10) return ShopItemRef{10, 5};
    if (id == 11) return ShopItemRef{11, 0};  // bought with coins, not a real product
    return std::nullopt;
  };
  s.isIabProduct = [](int id) { return id == 3; };
  item().purchaseList = {11, 10, 3, 404};
  item().VersionCheck();
  // 11 is dropped because its product is 0, and 404 because neither stub knows it. 10 stays
  // through its product 5, and 3 stays through isIabProduct alone.
  EXPECT_EQ(item().purchaseList, (std::vector<int32_t>{10, 3}));
  EXPECT_TRUE(item().FindNoAdsPass(NoAdsType::Base));
  EXPECT_TRUE(item().FindNoAdsPass(NoAdsType::BannerInter));
  EXPECT_TRUE(item().hasNoBanner);

  // Without the shop tables nothing is dropped from the history.
  UserInfoData other;
  other.item.purchaseList = {11, 404};
  UserItemData::Services().findShopItem = nullptr;
  other.VersionCheck();
  EXPECT_EQ(other.item.purchaseList, (std::vector<int32_t>{11, 404}));
  // The passes are still derived here, even though the shop lookup is gone.
  EXPECT_TRUE(other.dictNoAdsPass.Contains(NoAdsType::BannerInter));
  EXPECT_EQ(root.dictNoAdsPass.size(), 2u);  // the repair acted on `other`, not on the hub's record
}

TEST_F(UserItemDataTest, ExpiredBannerPassIsRemovedAtLoad) {
  root.dictNoAdsPass.Set(NoAdsType::BannerInter, {NoAdsType::BannerInter, {Now() - 2 * kTicksPerDay, DateTimeKind::Local},
                                                  {Now() - kTicksPerDay, DateTimeKind::Local}});
  // Set opposite to the expected result, so the check shows that loading works the flag out anew.
  // The second half starts from false for the same reason.
  item().hasNoBanner = true;
  item().VersionCheck();
  EXPECT_FALSE(item().hasNoBanner);
  EXPECT_FALSE(item().FindNoAdsPass(NoAdsType::BannerInter));
  // A base pass is present after loading although none was set and nothing was bought.
  EXPECT_TRUE(item().FindNoAdsPass(NoAdsType::Base));

  root.dictNoAdsPass.Set(NoAdsType::BannerInter, {NoAdsType::BannerInter, {Now(), DateTimeKind::Local},
                                                  DateTime::MaxValue()});
  item().hasNoBanner = false;
  item().VersionCheck();
  EXPECT_TRUE(item().hasNoBanner);
}

TEST_F(UserItemDataTest, LimitedPackagesAndWelcomeDeck) {
  // Packages 125 and 126 began 100 hours ago with a length of 72, so their time is over, while 101
  // begins now and is the open one.
  item().AddLimitPackage(UserLimitPackageData(125, 72, Now() - 100 * kTicksPerHour));
  item().AddLimitPackage(UserLimitPackageData(126, 72, Now() - 100 * kTicksPerHour));
  EXPECT_TRUE(item().SpecialRecommandCheck());
  item().AddLimitPackage(UserLimitPackageData(101, 72, Now()));
  ASSERT_NE(item().GetOpenLimitPackage(), nullptr);
  EXPECT_EQ(item().GetOpenLimitPackage()->itemID, 101);
  item().purchaseList.push_back(101);
  // A package that is in the purchase list is no longer offered, even though its time is still
  // running.
  EXPECT_EQ(item().GetOpenLimitPackage(), nullptr);
  item().AddLimitPackage(UserLimitPackageData(130, 72, Now()));
  EXPECT_FALSE(item().SpecialRecommandCheck());

  EXPECT_FALSE(item().IsGetWelcomeDeck());
  item().AddCardDeckOwnID(2019, false);
  // The answer is true for card 2019 alone and false again once card 1065 and table 74 are owned
  // too, so it does not mean that the full set is owned.
  EXPECT_TRUE(item().IsGetWelcomeDeck());
  item().AddCardDeckOwnID(1065, false);
  item().AddTableOwnID(74);
  EXPECT_FALSE(item().IsGetWelcomeDeck());
}

// The challenge shop's catalogue: what is offered, names, the owned and locked rules, the shipped
// rows, the countdown texts and the page orders.
#include <gtest/gtest.h>

#include <set>

#include "challenge/shop/challenge_shop_rules.h"
#include "challenge_screen_kit.h"
#include "foundation/user_info_data.h"

using namespace cardstead;
using challenge_test::ScreenScene;
using Row = ExportChallengeShopItemProperty;

namespace {

// Gives a row that passes the offer rules by default: in use, with a price, no start date and no
// parent. A test then changes just the field it is about.
Row Make(int id, ITEM_TYPE kind, ITEM_CATEGORY cat, int itemid = 0, int sort = 0) {
  Row r;
  r.id = id;
  r.kind = kind;
  r.category = cat;
  r.itemid = itemid;
  r.sort = sort;
  r.use = true;
  r.price = 10;
  return r;
}

// Keeps the order of the rows, so one comparison checks both which rows were picked and how they
// were sorted.
std::vector<int> Ids(const std::vector<Row*>& rows) {
  std::vector<int> ids;
  for (const Row* r : rows) ids.push_back(r->id);
  return ids;
}

// Ticks for a local wall-clock hour, with no offset applied, because the start dates are compared
// with the local clock.
int64_t Local(int y, int mo, int d, int h) { return CivilToTicks(y, mo, d, h); }

}  // namespace

TEST(ChallengeShopCatalogue, OfferedRowsFollowUseStartDateAndSortThenId) {
  ScreenScene s;
  DataManager& data = *DataManager::Instance();
  // Removes the shipped rows, so the expected lists hold only rows added here.
  data.exportChallengeShopItemList.clear();
  auto add = [&](int id, int sort, bool use, std::string sdate) {
    Row r = Make(id, ITEM_TYPE::HINT, ITEM_CATEGORY::ITEM, 0, sort);
    r.use = use;
    r.sdate = std::move(sdate);
    data.exportChallengeShopItemList.push_back(r);
  };
  add(5, 2, true, "");
  add(4, 2, true, "not a date");          // no start date
  add(3, 1, false, "");                   // never
  add(2, 1, true, "2999-01-01 00:00:00");  // ahead, space form
  add(1, 3, true, "2999-01-01T00:00:00");  // ahead, ISO form
  add(6, 0, true, "2000-01-01 00:00:00");  // passed
  // Row 3 is switched off and rows 1 and 2 start in 2999, which leaves 5, 4 and 6. Sorting puts 6
  // first with sort 0, then 4 before 5, since both have sort 2 and the lower id wins. Without
  // sorting they keep table order.
  EXPECT_EQ(Ids(data.GetChallengeShopItemPropertyData(ITEM_CATEGORY::ITEM, true)), (std::vector<int>{6, 4, 5}));
  EXPECT_EQ(Ids(data.GetChallengeShopItemPropertyData(ITEM_CATEGORY::ITEM, false)), (std::vector<int>{5, 4, 6}));
  // Both forms read; once the local clock has passed them the rows show in a new list.
  const Row& space = data.exportChallengeShopItemList[3];
  // Indexes follow the order of the add calls: 3 is the row with id 2, and 4 the one with id 1.
  // Both references rely on the list not growing after this point.
  const Row& iso = data.exportChallengeShopItemList[4];
  for (const Row* r : {&space, &iso}) {
    EXPECT_FALSE(r->IsUsed(Local(2998, 12, 31, 23)));
    // The start is inclusive: the row is on sale at midnight itself and was not an hour earlier.
    EXPECT_TRUE(r->IsUsed(Local(2999, 1, 1, 0)));
  }
  EXPECT_FALSE(data.exportChallengeShopItemList[2].IsUsed(Local(3000, 1, 1, 0))) << "use false whatever the date";
}

TEST(ChallengeShopCatalogue, NamesComeFromTheTextRowAndTheFirstRowSellingAnItem) {
  ScreenScene s;
  DataManager& data = *DataManager::Instance();
  // Two rows sell item 77, so a lookup by item has to choose, and it takes the one listed first. A
  // lookup by row id tells them apart.
  data.exportChallengeShopItemList = {Make(10, ITEM_TYPE::PET, ITEM_CATEGORY::PET, 77), Make(11, ITEM_TYPE::PET, ITEM_CATEGORY::PET, 77)};
  data.exportChallengeShopItemTextDic.clear();
  ExportChallengeShopItemText first{10, std::vector<std::string>(12, "first"), {}};
  ExportChallengeShopItemText second{11, std::vector<std::string>(12, "second"), {}};
  data.exportChallengeShopItemTextDic[10] = first;
  data.exportChallengeShopItemTextDic[11] = second;
  EXPECT_EQ(data.GetChallengeShopItemNameByItemID(77), "first");
  EXPECT_EQ(data.GetChallengeShopItemName(11), "second");
  // No text has id 12 and no row sells item 78, so both lookups give an empty optional rather than
  // an empty name.
  EXPECT_EQ(data.GetChallengeShopItemName(12), std::nullopt);
  EXPECT_EQ(data.GetChallengeShopItemNameByItemID(78), std::nullopt);
}

TEST(ChallengeShopCatalogue, OwnedByKindAndLockedUntilTheParentIsBuilt) {
  ScreenScene s;
  DataManager& data = *DataManager::Instance();
  UserInfoData& user = s.app().UserInfo();
  ExportCardProperty card;
  card.id = 1002;
  data.exportCardProperty = {card};
  // Pairs a row with the action that makes the user own it. Each row is checked before and after
  // its action, which shows that every one of these kinds looks in the right part of the user's
  // data.
  struct Case {
    Row row;
    std::function<void()> own;
  } cases[] = {
      {Make(1, ITEM_TYPE::TABLE, ITEM_CATEGORY::CARD, 2), [&] { user.item.AddTableOwnID(2); }},
      {Make(2, ITEM_TYPE::FRONT_CARD, ITEM_CATEGORY::CARD, 1002), [&] { user.item.AddCardDeckOwnID(1002, false); }},
      {Make(3, ITEM_TYPE::FARM_CONSTRUCT, ITEM_CATEGORY::BUILDING, 11001),
       [&] { user.userFarm.GetObjectData(data.GetFarmStepById(11001)->oid, true)->step = 1; }},
      {Make(4, ITEM_TYPE::PET, ITEM_CATEGORY::PET, 101), [&] { user.userFarm.AddPetsItem(101); }},
      {Make(21, ITEM_TYPE::FARM_SKIN, ITEM_CATEGORY::BUILDING), [&] { user.userFarm.AddSkinItem(21); }},
  };
  // The farm skin row has item id 0 and is owned through its own row id, 21, while the other four
  // are owned through the item they sell. A construction is first mapped from its step to the farm
  // object, and is owned once that object reaches step 1.
  for (auto& c : cases) {
    SCOPED_TRACE(c.row.id);
    EXPECT_FALSE(data.IsChallengeShopItemOwned(c.row, user));
    c.own();
    EXPECT_TRUE(data.IsChallengeShopItemOwned(c.row, user));
  }
  // A hint is used up rather than collected, so it can be bought again and does not count as
  // owned.
  EXPECT_FALSE(data.IsChallengeShopItemOwned(Make(5, ITEM_TYPE::HINT, ITEM_CATEGORY::ITEM), user));

  Row locked = Make(6, ITEM_TYPE::FARM_CONSTRUCT, ITEM_CATEGORY::BUILDING, 11004);
  // The parent is named by farm step id, not by shop row id, so the lock has to go through the
  // step table to find the object that must be built.
  locked.unlock = 11003;
  EXPECT_TRUE(data.IsChallengeShopItemLocked(locked, user));
  UserObjectInfo* parent = user.userFarm.GetObjectData(data.GetFarmStepById(11003)->oid, true);
  EXPECT_TRUE(data.IsChallengeShopItemLocked(locked, user)) << "a record at step 0 is not built";
  parent->step = 1;
  EXPECT_FALSE(data.IsChallengeShopItemLocked(locked, user));
  locked.unlock = 99999;
  EXPECT_TRUE(data.IsChallengeShopItemLocked(locked, user)) << "a parent no table holds stays locked";
  // The unknown parent is still set here, so the category alone lifts the lock.
  locked.category = ITEM_CATEGORY::PET;
  EXPECT_FALSE(data.IsChallengeShopItemLocked(locked, user)) << "only buildings lock";
}

TEST(ChallengeShopCatalogue, RowsTheShopCannotSellAreListedNowhere) {
  ScreenScene s;
  DataManager& data = *DataManager::Instance();
  // The sound row, and the only one expected in the list. Each row after it has one flaw: a kind
  // the shop does not sell, a negative count, a negative price, an item id its table lacks, or a
  // category outside the enum.
  Row good = Make(1, ITEM_TYPE::HINT, ITEM_CATEGORY::ITEM);
  Row kind = Make(2, ITEM_TYPE::MOON, ITEM_CATEGORY::ITEM);
  Row negative = Make(3, ITEM_TYPE::HINT, ITEM_CATEGORY::ITEM);
  negative.count = -1;
  Row price = Make(4, ITEM_TYPE::HINT, ITEM_CATEGORY::ITEM);
  price.price = -5;
  Row step = Make(5, ITEM_TYPE::FARM_CONSTRUCT, ITEM_CATEGORY::ITEM, 424242);
  Row pet = Make(6, ITEM_TYPE::PET, ITEM_CATEGORY::ITEM, 424242);
  Row design = Make(7, ITEM_TYPE::TABLE, ITEM_CATEGORY::ITEM, 424242);
  Row category = Make(8, ITEM_TYPE::HINT, static_cast<ITEM_CATEGORY>(7));
  data.exportChallengeShopItemList = {good, kind, negative, price, step, pet, design, category};
  EXPECT_EQ(Ids(data.GetChallengeShopItemPropertyData(ITEM_CATEGORY::ITEM, true)), (std::vector<int>{1}));
  // Asking for the unknown category directly must not bring up the row that carries it.
  EXPECT_TRUE(data.GetChallengeShopItemPropertyData(static_cast<ITEM_CATEGORY>(7), true).empty());
}

// Pins the shipped tables, so any row added, removed or moved to another category needs the
// numbers here changed with it.
TEST(ChallengeShopCatalogue, ShippedRowsAndTexts) {
  ScreenScene s;
  DataManager& data = *DataManager::Instance();
  ASSERT_EQ(data.exportChallengeShopItemList.size(), 46u);
  std::map<ITEM_CATEGORY, int> rows;
  int dated = 0, unused = 0, locked = 0;
  for (const Row& r : data.exportChallengeShopItemList) {
    ++rows[r.category];
    dated += !r.sdate.empty();
    unused += !r.use;
    locked += r.unlock != 0;
    const auto it = data.exportChallengeShopItemTextDic.find(r.id);
    // An assertion rather than an expectation, because the iterator is dereferenced right after
    // it.
    ASSERT_NE(it, data.exportChallengeShopItemTextDic.end()) << r.id;
    EXPECT_EQ(it->second.name.size(), 12u) << r.id;
    EXPECT_EQ(it->second.info.size(), 12u) << r.id;
    if (r.kind == ITEM_TYPE::CHALLENGE_POINT) {
      EXPECT_EQ(r.price, 0);
    }
    if (r.kind == ITEM_TYPE::FARM_CONSTRUCT) {
      EXPECT_NE(data.GetFarmStepById(r.itemid), nullptr) << r.itemid;
      EXPECT_GE(r.price, 120);
      EXPECT_LE(r.price, 600);
    }
    if (r.kind == ITEM_TYPE::PET) {
      ASSERT_NE(data.GetFarmPetsById(r.itemid), nullptr) << r.itemid;
      EXPECT_EQ(data.GetFarmPetsById(r.itemid)->unlock, PET_UNLOCK_TYPE::CHALLENGE_REWARD);
    }
  }
  // The five categories add up to 1 + 26 + 6 + 7 + 6 = 46, the size of the whole table, so no
  // shipped row lies outside them.
  EXPECT_EQ(rows[ITEM_CATEGORY::POINT], 1);
  EXPECT_EQ(rows[ITEM_CATEGORY::BUILDING], 26);
  EXPECT_EQ(rows[ITEM_CATEGORY::PET], 6);
  EXPECT_EQ(rows[ITEM_CATEGORY::ITEM], 7);
  EXPECT_EQ(rows[ITEM_CATEGORY::CARD], 6);
  EXPECT_EQ(dated, 2);
  EXPECT_EQ(unused, 1);
  EXPECT_EQ(locked, 8);

  // The design rows sell exactly the looks the collection tables price in this shop, each as its kind.
  std::set<int> sold, priced;
  for (const Row& r : data.exportChallengeShopItemList) {
    if (r.category != ITEM_CATEGORY::CARD) continue;
    sold.insert(r.itemid);
    // The id range decides the kind: below 1000 a table, 1000 to 1999 a front card, from 2000 a
    // back card. Item 1002, for example, must be sold as a front card.
    const ITEM_TYPE kind = r.itemid < 1000 ? ITEM_TYPE::TABLE : r.itemid < 2000 ? ITEM_TYPE::FRONT_CARD : ITEM_TYPE::BACK_CARD;
    EXPECT_EQ(r.kind, kind) << r.id;
  }
  for (const ExportCardProperty& c : data.exportCardProperty)
    if (c.pricekind == CARD_PRICE_KIND::CHALLENGESHOP) priced.insert(c.id);
  for (const ExportTableProperty& t : data.exportTableProperty)
    if (t.pricekind == CARD_PRICE_KIND::CHALLENGESHOP) priced.insert(t.id);
  // Equality works in both directions: it fails for a look sold here but priced elsewhere, and for
  // one priced for this shop that no row sells. Sets ignore duplicates, so a look sold twice would
  // not show.
  EXPECT_EQ(sold, priced);
}

TEST(ChallengeShopRules, CountdownTextsAndTitleBands) {
  using namespace challenge_shop;
  EXPECT_EQ(BannerCountdownText(90 * kTicksPerMinute), "01:30:00");
  // The package form prints hours and minutes while more than a minute is left and changes to
  // minutes and seconds from one minute down. The banner form keeps all three parts.
  EXPECT_EQ(PackageCountdownText(90 * kTicksPerMinute), "01h 30m");
  EXPECT_EQ(PackageCountdownText(59 * kTicksPerSecond), "00m 59s");
  EXPECT_EQ(PackageCountdownText(kTicksPerMinute), "01m 00s") << "one minute exactly is not above a minute";
  for (int64_t past : {int64_t{0}, -kTicksPerSecond}) {
    EXPECT_EQ(PackageCountdownText(past), "00m 00s");
    EXPECT_EQ(BannerCountdownText(past), "00:00:00");
  }
  EXPECT_EQ(AdCountdownText(3 * kTicksPerHour + 4 * kTicksPerMinute + 5 * kTicksPerSecond), "03:04:05");
  Row building = Make(1, ITEM_TYPE::FARM_CONSTRUCT, ITEM_CATEGORY::BUILDING);
  // The values sit on both sides of each border: 11010 ends the first band, 11011 to 11022 form
  // the second, and 11023 begins the third.
  for (auto [step, band] : {std::pair{11010, 0}, {11011, 1}, {11022, 1}, {11023, 2}}) {
    building.itemid = step;
    EXPECT_EQ(TitleColorIndex(building), band) << step;
  }
  // The item id lies beyond the last border, yet the result is 0, since the bands apply to
  // buildings and not to pets.
  Row pet = Make(2, ITEM_TYPE::PET, ITEM_CATEGORY::PET, 11030);
  EXPECT_EQ(TitleColorIndex(pet), 0);
  // The count is the difference between the two amounts, 70 - 10 = 60, so equal amounts send
  // nothing flying.
  EXPECT_EQ(FreePointFlightCount(10, 70), 60);
  EXPECT_EQ(FreePointFlightCount(70, 70), 0);
}

TEST(ChallengeShopRules, PageOrders) {
  using namespace challenge_shop;
  Row b1 = Make(1, ITEM_TYPE::FARM_CONSTRUCT, ITEM_CATEGORY::BUILDING), b2 = Make(2, ITEM_TYPE::FARM_CONSTRUCT, ITEM_CATEGORY::BUILDING),
      b3 = Make(3, ITEM_TYPE::FARM_CONSTRUCT, ITEM_CATEGORY::BUILDING), p = Make(9, ITEM_TYPE::CHALLENGE_POINT, ITEM_CATEGORY::POINT);
  // A predicate takes the place of the user's data, so the orders can be checked without a scene.
  auto builtIs2 = [](const Row& r) { return r.id == 2; };
  // The free points row leads, then the buildings still to be built by id, and the built one goes
  // last although its id is lower than 3.
  EXPECT_EQ(Ids(ConstructOrder({&b2, &b3, &b1}, {&p}, builtIs2)), (std::vector<int>{9, 1, 3, 2}));
  EXPECT_EQ(Ids(ConstructOrder({&b2, &b3, &b1}, {}, builtIs2)), (std::vector<int>{1, 3, 2})) << "no free points: a building first";
  EXPECT_EQ(Ids(PetOrder({&b2, &b3, &b1}, builtIs2)), (std::vector<int>{1, 3, 2}));
  Row i1 = Make(11, ITEM_TYPE::HINT, ITEM_CATEGORY::ITEM), i2 = Make(12, ITEM_TYPE::UNDO, ITEM_CATEGORY::ITEM);
  Row c1 = Make(21, ITEM_TYPE::TABLE, ITEM_CATEGORY::CARD), c2 = Make(22, ITEM_TYPE::TABLE, ITEM_CATEGORY::CARD),
      c3 = Make(23, ITEM_TYPE::TABLE, ITEM_CATEGORY::CARD);
  auto owned22 = [](const Row& r) { return r.id == 22; };
  // Cards not yet owned come first, the items follow, and the owned card 22 moves behind them all.
  EXPECT_EQ(Ids(ItemOrder({&i1, &i2}, {&c1, &c2, &c3}, owned22)), (std::vector<int>{21, 23, 11, 12, 22}));
}

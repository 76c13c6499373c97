#include <gtest/gtest.h>

#include "shop_test_kit.h"

using namespace shop_test;
using cardstead::AppLanguage;
using cardstead::DateTime;
using cardstead::kTicksPerMinute;

namespace {

std::vector<int> Ids(const std::vector<ExportShopItem>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r.id);
  return out;
}

std::string LocalText(int64_t localTicks) {
  DateTime t{localTicks, cardstead::DateTimeKind::Unspecified};
  std::string iso = t.ToIso();  // "yyyy-MM-ddTHH:mm:ss"
  iso[10] = ' ';
  return iso.substr(0, 19);
}

TEST(ShopCatalogue, SortsByOrderThenIdAndKeepsForcedAndUnknownKindsOut) {
  ShopFixture f;
  f.items = {Item(3, Category::Package, 5), Item(7, Category::Package, 5), Item(1, Category::Package, 9),
             Item(8, Category::Package, 99), Item(9, Category::Package, 1), Item(10, Category::Star, 50)};
  f.items[3].used = Used::AOS_FORCE;
  f.items[4].used = static_cast<Used>(7);  // a kind this build does not know
  f.Lay();
  EXPECT_EQ(Ids(f.tables().GetShopItemByCategory(Category::Package, true)), (std::vector<int>{1, 7, 3}));
  EXPECT_EQ(Ids(f.tables().GetShopItemByCategory(Category::Package, false)), (std::vector<int>{3, 7, 1}));
  EXPECT_EQ(Ids(f.tables().GetShopItemByCategoryAll(Category::Package)), (std::vector<int>{3, 7, 1, 8}));
}

TEST(ShopCatalogue, StartDateInEitherFormShowsTheItemOnceThePlayerClockPassesIt) {
  ShopFixture f;
  const int64_t now = cardstead::Clock::LocalNowTicks();
  std::string ahead = LocalText(now + kTicksPerMinute);
  std::string aheadT = ahead;
  aheadT[10] = 'T';
  f.items = {Item(1, Category::Star), Item(2, Category::Star), Item(3, Category::Star), Item(4, Category::Star)};
  f.items[0].sdate = ahead;
  f.items[1].sdate = aheadT;
  f.items[2].sdate = "next spring";  // does not read: no start date
  f.items[3].sdate = LocalText(now - kTicksPerMinute);
  f.Lay();
  EXPECT_EQ(Ids(f.tables().GetShopItemByCategory(Category::Star, false)), (std::vector<int>{3, 4}));
  cardstead::Clock::FreezeUtcForTests(ShopFixture::kNoon + 2 * kTicksPerMinute);
  EXPECT_EQ(Ids(f.tables().GetShopItemByCategory(Category::Star, false)), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ShopCatalogue, UnlockChainsAndOneTimeItems) {
  ShopFixture f;
  ExportShopItem successor = Item(1, Category::Package), follower = Item(2, Category::Package),
                 once = Item(3, Category::Package);
  successor.unlock = 10105;
  follower.unlock = 105;
  once.once = true;
  EXPECT_TRUE(successor.IsUnlock());
  EXPECT_FALSE(follower.IsUnlock());
  EXPECT_TRUE(once.IsUnlock());
  f.wallet().purchaseList = {105, 3};
  EXPECT_FALSE(successor.IsUnlock());
  EXPECT_TRUE(follower.IsUnlock());
  EXPECT_FALSE(once.IsUnlock());
}

TEST(ShopCatalogue, PricesInWonOrDollars) {
  struct Case {
    float dollars;
    int won;
    AppLanguage system;
    const char* text;
  };
  const Case cases[] = {
      {9.99f, 12000, AppLanguage::KOR, "\uFFE6 12,000"}, {9.99f, 12000, AppLanguage::ENG, "$ 9.99"},
      {10.0f, 12000, AppLanguage::GER, "$ 10"},          {1.5f, 900, AppLanguage::ENG, "$ 1.5"},
      {99.99f, 1200000, AppLanguage::KOR, "\uFFE6 1,200,000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Product(1, "p", c.dollars, c.won).PriceString(c.system), c.text);
}

TEST(ShopCatalogue, RemoteOverrideSkipsBrokenElementsAndAppliesTheRest) {
  ShopFixture f;
  f.items = {Item(1, Category::Star), Item(2, Category::Star), Item(3, Category::Star)};
  f.Lay();
  EXPECT_TRUE(f.tables().ApplyShopItemOverride(2, Used::NONE, "2030-01-01 00:00:00"));
  EXPECT_FALSE(f.tables().ApplyShopItemOverride(99, Used::NONE, ""));
  EXPECT_EQ(Ids(f.tables().GetShopItemByCategory(Category::Star, false)), (std::vector<int>{1, 3}));
  EXPECT_EQ(f.tables().GetShopItemById(2)->sdate, "2030-01-01 00:00:00");
}

TEST(ShopCatalogue, SeasonCardPackageOnlyInsideTheFestivalWindow) {
  ShopFixture f;
  f.items = {Item(178, Category::PackageHide)};
  f.Lay();
  EXPECT_EQ(f.tables().GetShopCardPackage(false), nullptr);
  ASSERT_NE(f.tables().GetShopCardPackage(true), nullptr);
  EXPECT_EQ(f.tables().GetShopCardPackage(true)->id, 178);
}

}  // namespace

/*
 * These tests lay a small table of packages over the shop fixture and check what BuildPackageLists
 * and GetResalePackageItem offer the wallet. Each block builds its own PackageTab, so an edited
 * item list or a resale draw stored in one wallet does not reach the next case. The draw test then
 * moves the frozen clock and restarts the app to follow one offer from its start to its end. The
 * last test needs no tables: it passes remaining ticks and row counts straight to the text and
 * height helpers.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "shop/shop_package_list.h"
#include "shop_test_kit.h"

using namespace shop_test;
using cardstead::BuildPackageLists;
using cardstead::kTicksPerHour;

namespace {

std::vector<int> PackageIds(const std::vector<ExportShopItem>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r.id);
  return out;
}

// A filled res_spr is the only thing that sets such a row apart from a plain Item, and it is
// enough to bring 140 (sort 390) in front of 101 (sort 399) in the featured list.
ExportShopItem Pictured(int id, Category cate, int sort) {
  ExportShopItem row = Item(id, cate, sort);
  row.res_spr = "shop_pkg_" + std::to_string(id);
  return row;
}

// Current packages 101 and 140 (pictured), the season package, and one older package for resale.
class PackageTab : public ShopFixture {
 public:
  PackageTab() {
    // 150 is the only PackagePast row, so the resale draw has a single candidate and the tests can
    // name its id.
    items = {Item(101, Category::Package, 399), Pictured(140, Category::Package, 390), Item(178, Category::Package, 322),
             Item(141, Category::Package, 100), Item(150, Category::PackagePast, 300)};
    // The base constructor has already laid down its still empty lists, so the items filled here
    // reach the tables only through this second call.
    Lay();
  }
};

TEST(PackageTab, ResaleIsFeaturedUnlessAForcedOrSeasonPackageIsAndPicturesLead) {
  {
    PackageTab t;
    const auto lists = BuildPackageLists(t.wallet(), false);
    ASSERT_TRUE(lists.resale);
    EXPECT_EQ(lists.resale->id, 150);
    // resale, then 101; two or fewer: the best pictured package goes in front.
    EXPECT_EQ(PackageIds(lists.featured), (std::vector<int>{140, 150, 101}));
    EXPECT_EQ(PackageIds(lists.remaining), (std::vector<int>{141}));
  }
  {
    PackageTab t;
    // With the season flag on, 178 takes the place 150 had among the featured, and 150 moves to
    // the remaining list.
    const auto lists = BuildPackageLists(t.wallet(), true);
    EXPECT_EQ(PackageIds(lists.featured), (std::vector<int>{140, 178, 101}));
    EXPECT_EQ(PackageIds(lists.remaining), (std::vector<int>{150, 141})) << "the resale heads the show-more list";
  }
  {
    PackageTab t;
    t.items.push_back(Item(145, Category::Package, 395));
    t.items.back().used = Used::AOS_FORCE;
    t.items.erase(t.items.begin());  // no 101
    // Lay copies the vectors into the tables, so neither the forced 145 nor the removal of 101
    // counts until it is called again.
    t.Lay();
    const auto lists = BuildPackageLists(t.wallet(), false);
    EXPECT_EQ(PackageIds(lists.featured), (std::vector<int>{140, 145}));
    EXPECT_EQ(PackageIds(lists.remaining), (std::vector<int>{150, 141}));
  }
}

TEST(PackageTab, SeasonPackageOutsideItsWindowIsListedNowhere) {
  PackageTab t;
  const auto lists = BuildPackageLists(t.wallet(), false);
  for (const auto* list : {&lists.featured, &lists.remaining})
    for (const auto& r : *list) EXPECT_NE(r.id, 178);
}

TEST(PackageTab, ResaleDrawLastsSevenDaysClearsTheNoticeAndEndsWhenAllAreOwned) {
  PackageTab t;
  auto& resale = t.wallet().shopResale;
  resale.noti = true;
  ASSERT_TRUE(cardstead::GetResalePackageItem(t.wallet()));
  EXPECT_EQ(resale.shopId, 150);
  // Exact equality holds because the fixture froze the clock: the draw and this line read the same
  // instant.
  EXPECT_EQ(resale.expires, cardstead::AppManager::NowUTC() + 7 * 24 * kTicksPerHour);
  EXPECT_FALSE(resale.noti) << "a new draw shows its notice again";
  // From here on the test goes through t.wallet() again, since the reference above was taken in
  // the run before the restart.
  t.RestartApp();
  EXPECT_EQ(t.wallet().shopResale.shopId, 150) << "the draw was saved";
  EXPECT_FALSE(t.wallet().shopResale.noti);

  t.wallet().shopResale.noti = true;
  ASSERT_TRUE(cardstead::GetResalePackageItem(t.wallet()));
  EXPECT_TRUE(t.wallet().shopResale.noti) << "a live offer is kept with its flag";

  t.wallet().purchaseList.push_back(150);
  // Eight days is one past the seven-day expiry, so the old offer is over, and with 150 owned
  // there is no candidate left for a new draw.
  cardstead::Clock::FreezeUtcForTests(ShopFixture::kNoon + 8 * 24 * kTicksPerHour);
  EXPECT_FALSE(cardstead::GetResalePackageItem(t.wallet()));
  EXPECT_FALSE(t.wallet().shopResale.HasResaleData());
}

TEST(PackageTab, CountdownTextsAndTheShowMoreHeight) {
  const int64_t minute = kTicksPerHour / 60, second = minute / 60;
  struct Case {
    int64_t left;
    const char* cell;
    const char* notice;
  };
  // 51 hours are 2 days and 3 hours, and from a day on only the whole days are shown. At zero the
  // two texts part: the cell keeps its hours, the notice drops to minutes and seconds.
  const Case cases[] = {{51 * kTicksPerHour, "(2 Days)", "2 Days"},
                        {59 * minute + 5 * second, "(00:59:05)", "00:59:05"},
                        {0, "(00:00:00)", "00m 00s"}};
  for (const Case& c : cases) {
    EXPECT_EQ(cardstead::ResaleCountdownText(c.left), c.cell);
    EXPECT_EQ(cardstead::ResaleNoticeTimeText(c.left), c.notice);
  }
  EXPECT_FLOAT_EQ(cardstead::MoreCollectHeight(3), 1075.0f);
  EXPECT_FLOAT_EQ(cardstead::MoreCollectHeight(0), 0.0f);
  EXPECT_EQ(cardstead::GetBoostString(cardstead::SEASON_EVENT_TYPE::HALLOWEEN), "eventcoin_boost_halloween");
  EXPECT_EQ(cardstead::GetBoostString(cardstead::SEASON_EVENT_TYPE::MOON), "");
}

}  // namespace

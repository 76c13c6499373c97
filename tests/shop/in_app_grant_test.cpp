#include <gtest/gtest.h>

#include "shop_test_kit.h"

using namespace shop_test;
using cardstead::DateTime;
using cardstead::ITEM_TYPE;
using cardstead::NoAdsType;

namespace {

cardstead::ExportShopPackage Row(int id, int sid, ITEM_TYPE type, int val) { return {id, sid, type, val}; }

TEST(InAppGrant, StarPackGivesValueAndBonusWithBothEvents) {
  ShopFixture f;
  ExportShopItem pack = Item(201, Category::Star);
  pack.val = 100;
  pack.bonus = 20;
  f.items = {pack};
  f.packages = {Row(1, 201, ITEM_TYPE::HINT, 3)};  // a Star item with rows gives both
  f.Lay();
  const int stars = f.wallet().star, hints = f.wallet().hint;
  f.shop().GiveItmeFromShopDataById(201);
  EXPECT_EQ(f.wallet().star, stars + 120);
  EXPECT_EQ(f.wallet().hint, hints + 3);
  EXPECT_EQ(f.wallet().purchaseList, std::vector<int32_t>{201});
  EXPECT_EQ(f.Count("currency_log"), 1);
  ASSERT_EQ(f.Count("earn_virtual_currency"), 1);
  for (const auto& e : f.analytics->events)
    if (e.name == "earn_virtual_currency") {
      bool saw120 = false;
      for (const auto& [k, v] : e.params) saw120 |= k == "value" && v == 120;
      EXPECT_TRUE(saw120);
    }
}

TEST(InAppGrant, OneTimeItemGrantsOnceAndPassTrackOnce) {
  ShopFixture f;
  ExportShopItem once = Item(101, Category::Package), pass = Item(400, Category::Pass);
  once.once = true;
  f.items = {once, pass};
  f.packages = {Row(1, 101, ITEM_TYPE::STAR, 300), Row(2, 400, ITEM_TYPE::UNDO, 2)};
  f.Lay();
  const int stars = f.wallet().star, undo = f.wallet().undo;
  f.shop().GiveItmeFromShopDataById(101);
  f.shop().GiveItmeFromShopDataById(101);
  EXPECT_EQ(f.wallet().star, stars + 300);
  EXPECT_EQ(f.wallet().purchaseList, std::vector<int32_t>{101});

  f.shop().GiveItmeFromShopDataById(400);
  f.shop().GiveItmeFromShopDataById(400);
  EXPECT_EQ(f.wallet().undo, undo + 4) << "the rows come each time";
  EXPECT_TRUE(f.app().UserInfo().userPassEvent.HasPassIAP());
  EXPECT_EQ(f.app().UserInfo().userPassEvent.info.pointWait, 500);
}

TEST(InAppGrant, UnknownRowKindsAndMissingItemsGrantNothing) {
  ShopFixture f;
  f.items = {Item(120, Category::Package)};
  f.packages = {Row(1, 120, static_cast<ITEM_TYPE>(999), 50)};
  f.Lay();
  const cardstead::UserItemData before = f.wallet();
  f.shop().GiveItmeFromShopDataById(120);
  f.shop().GiveItmeFromShopDataById(555);
  f.shop().GiveItmeFromShopData(nullptr);
  EXPECT_EQ(f.wallet().star, before.star);
  EXPECT_EQ(f.wallet().coins, before.coins);
  EXPECT_EQ(f.wallet().purchaseList, std::vector<int32_t>{120}) << "recorded, nothing given";
}

TEST(InAppGrant, NoAdsItemWithBothPassesKeepsThemUnlimitedAndTheyReload) {
  ShopFixture f;
  f.items = {Item(302, Category::Package, 0, 8)};
  f.products = {Product(8, "noads", 4.99f, 6000), Product(2, "special", 9.99f, 12000)};
  f.Lay();
  f.shop().GiveItmeFromShopDataById(302);
  f.shop().GiveItmeFromShopDataById(302);
  for (NoAdsType kind : {NoAdsType::BannerInter, NoAdsType::Reward}) {
    const cardstead::UserNoAdsPass* pass = f.app().UserInfo().dictNoAdsPass.Get(kind);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->endDate, DateTime::MaxValue());
  }
  EXPECT_TRUE(f.wallet().hasNoBanner);
  f.RestartApp();
  EXPECT_TRUE(f.wallet().hasNoBanner);
  ASSERT_NE(f.app().UserInfo().dictNoAdsPass.Get(NoAdsType::Reward), nullptr);
  EXPECT_EQ(f.app().UserInfo().dictNoAdsPass.Get(NoAdsType::Reward)->endDate, DateTime::MaxValue());
  EXPECT_EQ(f.wallet().purchaseList, (std::vector<int32_t>{302, 302}));
}

TEST(InAppGrant, PriceAtLeastTheReferenceProductGivesTheBannerPass) {
  struct Case {
    float price;
    bool pass;
  };
  for (const Case& c : {Case{9.99f, true}, Case{19.99f, true}, Case{4.99f, false}}) {
    ShopFixture f;
    f.items = {Item(150, Category::Package, 0, 20)};
    f.products = {Product(20, "pkg", c.price, 0), Product(2, "special", 9.99f, 12000)};
    f.Lay();
    f.shop().GiveItmeFromShopDataById(150);
    EXPECT_EQ(f.wallet().FindNoAdsPass(NoAdsType::BannerInter), c.pass) << c.price;
  }
}

TEST(InAppGrant, ResaleOfferKeptForAnotherPackageClearedForItsOwnOrWhenExpired) {
  struct Case {
    const char* name;
    int resaleShop;
    int64_t expiresFromNow;
    int bought;
    bool kept;
  };
  const int64_t hour = cardstead::kTicksPerHour;
  const Case cases[] = {
      {"live offer of another package", 110, hour, 111, true},
      {"the offered package itself", 110, hour, 110, false},
      {"expired offer", 110, -hour, 111, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopFixture f;
    f.items = {Item(110, Category::Package), Item(111, Category::PackagePast)};
    f.Lay();
    f.wallet().shopResale.SetData(c.resaleShop, cardstead::AppManager::NowUTC() + c.expiresFromNow);
    f.shop().GiveItmeFromShopDataById(c.bought);
    EXPECT_EQ(f.wallet().shopResale.HasResaleData(), c.kept);
  }
}

}  // namespace

/*
 * The shipped tables are checked against one another: the text keys are collected first, then the
 * loaded items and packages are matched with those keys, with the products and with each other.
 * The remaining lines pin chosen ids to their categories and fix how many rows some categories
 * hold.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "foundation/data_manager.h"
#include "shop_test_kit.h"

using namespace shop_test;

namespace {

nlohmann::json Shipped(const char* table) {
  // A file that can't be opened leaves the text empty, and parsing empty text throws, so a missing
  // table fails the test instead of passing as an empty one.
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/" + table + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

TEST(ShopTables, ShippedCatalogueIsWholeAndItsTextKeysUnique) {
  std::set<std::string> keys;
  for (const auto& row : Shipped("ExportShopText")) {
    EXPECT_TRUE(keys.insert(row["id"].get<std::string>()).second) << "duplicate " << row["id"];
    EXPECT_EQ(row["text"].size(), 12u) << row["id"];
  }
  // The plain hub fixture is used because ShopFixture would replace the loaded tables with its own
  // lists.
  hub_test::HubFixture hub;
  const cardstead::DataManager& tables = *cardstead::DataManager::Instance();
  std::set<int> ids;
  for (const ExportShopItem& item : tables.GetShopItemListAll()) {
    EXPECT_TRUE(ids.insert(item.id).second) << item.id;
    EXPECT_TRUE(item.IsKnownKind()) << item.id;
    // Star packs are the one category allowed to have no title text.
    EXPECT_TRUE(keys.count("title_" + std::to_string(item.id)) || item.cate == Category::Star) << item.id;
    // An iabid of 0 means the item names no product, so there is nothing to look up.
    if (item.iabid) {
      EXPECT_NE(tables.GetIABById(item.iabid), nullptr) << item.id;
    }
  }
  for (const cardstead::ExportShopPackage& row : tables.GetShopPackageList()) {
    EXPECT_TRUE(keys.count("pkg_" + std::to_string(row.id))) << row.id;
    EXPECT_NE(tables.GetShopItemById(row.sid), nullptr) << row.id;
  }
  for (int id : {101, 107, 130, 302, 178}) EXPECT_EQ(tables.GetShopItemById(id)->cate, Category::Package) << id;
  for (int id : {125, 126, 173, 176, 179, 301}) EXPECT_EQ(tables.GetShopItemById(id)->cate, Category::PackageHide) << id;
  for (int id : {2, 31, 41, 42}) EXPECT_NE(tables.GetIABById(id), nullptr) << id;
  EXPECT_EQ(tables.GetShopItemByCategoryAll(Category::PackagePast).size(), 8u);
  int forced = 0;
  for (const ExportShopItem& item : tables.GetShopItemByCategoryAll(Category::Package)) forced += item.used == Used::AOS_FORCE;
  EXPECT_EQ(forced, 1);
  EXPECT_EQ(tables.GetShopItemByCategoryAll(Category::Pass).size(), 1u);
}

}  // namespace

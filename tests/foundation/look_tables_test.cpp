#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "foundation/card_table_rows.h"
#include "foundation/game_text_table.h"
#include "foundation/shop_table_rows.h"
#include "foundation/table_rows.h"

using namespace cardstead;

namespace {

template <class Row>
std::vector<Row> Shipped(const std::string& name) {
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/" + name + ".json", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  auto rows = ParseTableRows<Row>(name, s.str());
  EXPECT_TRUE(rows.has_value()) << name;
  return rows.value_or(std::vector<Row>{});
}

template <class Row>
void PricesAreSane(const Row& r) {
  using PK = CARD_PRICE_KIND;
  EXPECT_GE(r.price, 0) << r.id;
  const bool moons = r.pricekind == PK::PASS || r.pricekind == PK::MOON;
  if (r.price > 0 && moons) {
    EXPECT_TRUE(r.price >= 20 && r.price <= 80) << r.id;
  }
}

}  // namespace

// Every look has one row, texts in every language and a kind of its own number range; sets and
// collections name looks that exist; IAP looks are sold in a package, and every look a package
// holds exists as a look of its kind.
TEST(LookTables, ShippedLooksAreCompleteAndConsistent) {
  const auto cards = Shipped<ExportCardProperty>("ExportCardProperty");
  const auto tables = Shipped<ExportTableProperty>("ExportTableProperty");
  const auto cardText = Shipped<ExportCardText>("ExportCardText");
  const auto tableText = Shipped<ExportTableText>("ExportTableText");
  const auto packages = Shipped<ExportShopPackage>("ExportShopPackage");
  EXPECT_EQ(cards.size(), 84u);
  EXPECT_EQ(tables.size(), 54u);

  std::set<int> looks, packaged;
  for (const auto& p : packages) packaged.insert(p.val);
  for (const auto& r : cards) {
    EXPECT_TRUE(looks.insert(r.id).second) << "repeated " << r.id;
    EXPECT_NE(r.id, 2000);
    EXPECT_GE(r.id, 1000);
    PricesAreSane(r);
    if (r.pricekind == CARD_PRICE_KIND::IAP) {
      EXPECT_TRUE(packaged.count(r.id)) << r.id;
    }
  }
  for (const auto& r : tables) {
    EXPECT_TRUE(looks.insert(r.id).second) << "repeated " << r.id;
    EXPECT_LT(r.id, 1000);
    PricesAreSane(r);
    if (r.pricekind == CARD_PRICE_KIND::IAP) {
      EXPECT_TRUE(packaged.count(r.id)) << r.id;
    }
  }
  std::set<int> named;
  for (const auto* list : {&cardText, &tableText})
    for (const auto& t : *list) {
      named.insert(t.id);
      EXPECT_EQ(t.name.size(), 12u) << t.id;
      EXPECT_EQ(t.info.size(), 12u) << t.id;
    }
  for (int id : looks) EXPECT_TRUE(named.count(id)) << "no text for " << id;
  // The fronts, backs and tables a package holds are looks of that kind (the art test draws every
  // look); a table id is never taken for a card's, nor a front's for a back's.
  std::set<int> tableIds;
  for (const auto& r : tables) tableIds.insert(r.id);
  for (const auto& p : packages) {
    if (p.type == ITEM_TYPE::FRONT_CARD) {
      EXPECT_TRUE(p.val < 2000 && looks.count(p.val)) << "package " << p.sid << " front " << p.val;
    } else if (p.type == ITEM_TYPE::BACK_CARD) {
      EXPECT_TRUE(p.val > 2000 && looks.count(p.val)) << "package " << p.sid << " back " << p.val;
    } else if (p.type == ITEM_TYPE::TABLE) {
      EXPECT_TRUE(tableIds.count(p.val)) << "package " << p.sid << " table " << p.val;
    }
  }

  for (const auto& s : Shipped<ExportCardSet>("ExportCardSet"))
    EXPECT_TRUE(looks.count(s.front) && looks.count(s.back) && looks.count(s.table)) << "set " << s.id;
  const auto collections = Shipped<ExportCardCollection>("ExportCardCollection");
  EXPECT_EQ(collections.size(), 20u);
  std::set<std::string> collectionNames;
  for (const auto& t : Shipped<ExportCollectionText>("ExportCardCollectionText")) collectionNames.insert(t.id);
  for (const auto& c : collections) {
    EXPECT_GE(c.card.size(), 3u);
    EXPECT_LE(c.card.size(), 5u);
    for (int m : c.card) EXPECT_TRUE(looks.count(m)) << "collection " << c.id << " member " << m;
    EXPECT_TRUE(collectionNames.count("collection_name_" + std::to_string(c.id))) << c.id;
  }
  const auto steps = Shipped<ExportCardCollectBonus>("ExportCardCollect");
  ASSERT_EQ(steps.size(), looks.size()) << "one collect step per owned count";
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].count, static_cast<int>(i) + 1);
}

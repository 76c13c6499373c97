/*
 * Checks the shipped win box and lucky bonus tables against the limits the reward rules rely on,
 * so that a bad edit to the data fails here. Both tests read the tables through DataManager after
 * the fixture has loaded an empty scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "foundation/data_manager.h"
#include "foundation/reward_box_rules.h"
#include "foundation/records_rewards.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

class ShippedRewardTables : public ::testing::Test {
 protected:
  void SetUp() override {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
  }
  const DataManager& data() { return *DataManager::Instance(); }
  testing_support::TestEngine engine;
};

// Rewards 31 to 33 are the timed ones; their count is a number of minutes.
bool Timed(int id) { return id >= 31 && id <= 33; }

}  // namespace

TEST_F(ShippedRewardTables, EveryWinBoxKindCanFillItsDrawsAndPrizesGrowWithTheKind) {
  const auto& rows = data().exportWinBoxList;
  // Five kinds with seven rows each.
  ASSERT_EQ(rows.size(), 35u);
  // Shared by all kinds, so an id used twice fails even when the two rows belong to different
  // boxes.
  std::set<int> ids;
  std::map<int, int> maxCoin, maxStar, maxMinutes;
  for (int kind = 1; kind <= 5; ++kind) {
    SCOPED_TRACE(kind);
    const auto rates = WinBoxRules::GetBoxRates(data(), kind);
    ASSERT_EQ(rates.size(), 7u);
    int weight = 0, plain = 0;
    std::map<int, int> timedKinds;
    for (const ExportWinBox& r : rates) {
      EXPECT_TRUE(ids.insert(r.id).second) << "id " << r.id;
      EXPECT_GT(r.rate, 0);
      EXPECT_GT(r.count, 0);
      weight += r.rate;
      if (Timed(r.reward_id)) {
        // A second row for the same timed reward would raise this to 2.
        EXPECT_EQ(++timedKinds[r.reward_id], 1) << "one row per timed kind";
        EXPECT_GE(r.count, 10);
        EXPECT_LE(r.count, 30);
        maxMinutes[kind] = std::max(maxMinutes[kind], r.count);
      } else {
        ++plain;
        const std::set<int> known = {1, 2, 20, 21, 22, 23};
        EXPECT_TRUE(known.count(r.reward_id)) << r.reward_id;
      }
      if (r.reward_id == 1) {
        EXPECT_GE(r.count, 100);
        EXPECT_LE(r.count, 2000);
        maxCoin[kind] = std::max(maxCoin[kind], r.count);
      }
      if (r.reward_id == 2) {
        EXPECT_GE(r.count, 2);
        EXPECT_LE(r.count, 30);
        maxStar[kind] = std::max(maxStar[kind], r.count);
      }
    }
    EXPECT_EQ(weight, 100);
    // Only plain rows are held against the number of draws, so a box can be filled without
    // counting on a timed reward.
    EXPECT_GE(plain, WinBoxRules::DrawCount(kind)) << "the draws always complete";
    EXPECT_EQ(WinBoxRules::GetBoxResult(data(), kind, WinBoxRules::DrawCount(kind)).size(),
              size_t(WinBoxRules::DrawCount(kind)));
  }
  // Starts at 2 because each kind is compared with the one below. Coins must rise at every step,
  // while stars and minutes may stay level.
  for (int kind = 2; kind <= 5; ++kind) {
    EXPECT_GT(maxCoin[kind], maxCoin[kind - 1]) << kind;
    EXPECT_GE(maxStar[kind], maxStar[kind - 1]) << kind;
    EXPECT_GE(maxMinutes[kind], maxMinutes[kind - 1]) << kind;
  }
  EXPECT_EQ(maxCoin[5], 2000);
  EXPECT_EQ(maxStar[5], 30);
  EXPECT_EQ(maxMinutes[5], 30);
}

TEST_F(ShippedRewardTables, TheLuckyBonusRowsAreTheFiveStarAndThreeCoinBonuses) {
  // A multiset, so a row entered twice fails too. The pairs are type and count, with 1 for coins
  // and 2 for stars.
  std::multiset<std::pair<int, int>> rows;
  for (const ExportLuckyBonus& r : data().exportLuckyBonusList) rows.insert({int(r.type), r.count});
  EXPECT_EQ(rows, (std::multiset<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 3}, {2, 5}, {2, 7}, {1, 2}, {1, 3}, {1, 4}}));
}

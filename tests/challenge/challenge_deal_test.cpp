/*
 * Checks how a challenge deal is chosen by win rate and what the shipped tables must hold for that
 * choice to work. Rows are sorted into ten buckets of ten rates, a draw picks a bucket from the
 * window it is given, and an empty bucket falls back to the level's other rows. The first two
 * tests feed hand-made rows through Init with a fixed random seed. The later ones load a scene on
 * a test engine and read the real tables through CGDealSource and DataManager.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cardgame/data/cg_deal_source.h"
#include "engine/core/random.h"
#include "foundation/card_game_no_odds.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

// Makes each row's number from its rate, 65 giving 1065, so rows of different rates never share
// one. An empty list gives a table that is present but holds no rows.
std::vector<ExportGameOdds> RowsAt(std::initializer_list<int> rates) {
  std::vector<ExportGameOdds> rows;
  for (int rate : rates) rows.push_back({1000 + rate, rate, 2});
  return rows;
}

TEST(ChallengeDealChoice, RowsSortByRateMinusOneAndPicksDrawBucketRByTen) {
  // The bucket is (rate - 1) / 10: 10 gives 0, 11 gives 1 and 100 gives 9. For rate 0 the division
  // -1 / 10 truncates to 0 in C++, so it joins bucket 0.
  const auto buckets = ChallengeGameNoOdds::Sort(RowsAt({0, 10, 11, 100}));
  EXPECT_EQ(buckets[0].size(), 2u);  // 0 and 10
  EXPECT_EQ(buckets[1].size(), 1u);
  EXPECT_EQ(buckets[9].size(), 1u);

  // One row per bucket of the easy window: r in 61..99 weighs buckets 6..9 as 9 : 10 : 10 : 10.
  ChallengeGameNoOdds odds;
  // These rates fall in buckets 6, 7, 8 and 9, one row each, so the rate that comes back tells
  // which bucket was drawn.
  odds.Init(GAME_MODE::KLONDIKE, RowsAt({65, 75, 85, 95}), std::nullopt, std::nullopt);
  engine::Random::InitState(11);
  std::map<int, int> seen;
  // The window has 39 values of r, so 39000 draws give each about 1000: 9000 for 61 to 69 and
  // 10000 for each full ten.
  constexpr int kDraws = 39000;
  for (int i = 0; i < kDraws; ++i) ++seen[odds.GetGameLevelData(GAME_LEVEL::EASY, 61, 100)->winRate];
  EXPECT_NEAR(seen[65], 9000, 450);
  for (int rate : {75, 85, 95}) EXPECT_NEAR(seen[rate], 10000, 450) << rate;
}

TEST(ChallengeDealChoice, AnEmptyBucketGivesWayToAnyFilledOne) {
  ChallengeGameNoOdds odds;
  // The rates fill buckets 3, 6, 8 and 9. The hard table is present without rows and the master
  // table is absent, two cases that must both answer with nothing.
  odds.Init(GAME_MODE::SPIDER, RowsAt({35, 65, 85, 95}), RowsAt({}), std::nullopt);
  engine::Random::InitState(3);
  std::set<int> seen;
  // With the upper end left out, r runs from 70 to 79 and r / 10 is 7 each time, so every draw
  // here meets the empty bucket.
  for (int i = 0; i < 400; ++i) seen.insert(odds.GetGameLevelData(GAME_LEVEL::EASY, 70, 80)->winRate);
  EXPECT_EQ(seen, (std::set<int>{35, 65, 85, 95})) << "bucket 7 is empty: the whole level, window or not";
  EXPECT_FALSE(odds.GetGameLevelData(GAME_LEVEL::HARD, 0, 100)) << "an empty level has nothing";
  EXPECT_FALSE(odds.GetGameLevelData(GAME_LEVEL::MASTER, 0, 100)) << "a missing table has nothing";
}

TEST(ChallengeDealChoice, CardEngineMapsTheLevelAndAnswersZeroForAnEmptyLevel) {
  testing_support::TestEngine engine;
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  engine::Random::InitState(5);
  // The two enums are one step apart: a challenge's NORMAL draws from the HARD table and its HARD
  // from MASTER. EASY alone deals one card at a time.
  struct Case {
    CHALLENGE_GAME_LEVEL level;
    GAME_LEVEL drawMode;
    bool three;
  } cases[] = {{CHALLENGE_GAME_LEVEL::EASY, GAME_LEVEL::EASY, false},
               {CHALLENGE_GAME_LEVEL::NORMAL, GAME_LEVEL::HARD, true},
               {CHALLENGE_GAME_LEVEL::HARD, GAME_LEVEL::MASTER, true}};
  for (const auto& c : cases) {
    const ChallengeGameNoInfo info = CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE::KLONDIKE, c.level, 31, 60);
    EXPECT_EQ(info.drawMode, c.drawMode);
    EXPECT_EQ(info.is3draw, c.three);
    EXPECT_EQ(info.level, c.level);
    EXPECT_GT(info.gameNo, 0);
    EXPECT_EQ(info.point, 0);
  }
  // No game mode means no table to draw from. The answer is then an info with zeros, not an empty
  // optional, so a caller has to test gameNo.
  const ChallengeGameNoInfo none =
      CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE::NONE, CHALLENGE_GAME_LEVEL::EASY, 61, 100);
  EXPECT_EQ(none.gameNo, 0);
  EXPECT_EQ(none.winRate, 0);

  const ChallengeGameNoOdds* klondike = DataManager::Instance()->GetChallengeOdds(GAME_MODE::KLONDIKE);
  // Lookup by deal number answers empty for a number no row has, below or above the real ones.
  EXPECT_FALSE(klondike->GetGameMasterLevelData(-1));
  EXPECT_FALSE(klondike->GetGameMasterLevelData(999999999));
}

TEST(ChallengeTables, ShippedTablesHoldWhatTheRoundsDraw) {
  testing_support::TestEngine engine;
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  DataManager& data = *DataManager::Instance();
  // The buckets the group games' windows reach, per level.
  struct Level {
    const char* name;
    // A pointer to member lets one loop visit the three tables of each game's odds.
    const std::optional<ChallengeGameNoOdds::Buckets> ChallengeGameNoOdds::*table;
    int first, last;
  } levels[] = {{"Easy", &ChallengeGameNoOdds::easyTable, 3, 9},
                {"Hard", &ChallengeGameNoOdds::hardTable, 0, 9},
                {"Master", &ChallengeGameNoOdds::masterTable, 0, 2}};
  for (GAME_MODE mode : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL}) {
    const ChallengeGameNoOdds* odds = data.GetChallengeOdds(mode);
    for (const auto& level : levels) {
      const auto& table = odds->*level.table;
      // ASSERT, since the loops below dereference the table.
      ASSERT_TRUE(table) << int(mode) << " " << level.name;
      for (int b = 0; b < ChallengeGameNoOdds::kBuckets; ++b)
        for (const ExportGameOdds& row : (*table)[size_t(b)])
          ASSERT_TRUE(row.winRate >= 0 && row.winRate <= 100) << int(mode) << " " << level.name << " " << row.gameNo;
      // Both ends are included. Easy needs buckets 3 to 9, rates 31 to 100; a bucket outside the
      // range may be empty.
      for (int b = level.first; b <= level.last; ++b)
        EXPECT_FALSE((*table)[size_t(b)].empty()) << int(mode) << " " << level.name << " bucket " << b;
    }
  }

  ASSERT_EQ(data.exportChallengeMissionList.size(), 3u);
  std::set<CHALLENGE_MISSION_TYPE> types;
  for (const ExportChallengeMission& row : data.exportChallengeMissionList) {
    // insert reports false for a type already in the set, so three rows must mean three different
    // missions.
    EXPECT_TRUE(types.insert(row.type).second) << "type " << int(row.type) << " twice";
    EXPECT_GT(row.val, 0);
    EXPECT_GT(row.reward, 0);
    // A goal above the number of games in the group could never be reached.
    if (row.type == CHALLENGE_MISSION_TYPE::CHALLENGE1_CLEAR) {
      EXPECT_LE(row.val, 4) << "group 0 has four games";
    }
    // Compares addresses: the lookup returns the row inside the list, not a copy.
    EXPECT_EQ(data.GetChallengeMissionData(row.id), &row);
    // Languages run from 0 to 11, and 12 is the first value refused below. Each text needs the {0}
    // mark, where the goal is filled in.
    for (int language = 0; language < 12; ++language) {
      const auto text = data.GetChallengeMissionText(int(row.type), language);
      ASSERT_TRUE(text) << int(row.type) << " in " << language;
      EXPECT_NE(text->find("{0}"), std::string::npos) << *text;
    }
  }
  EXPECT_EQ(data.GetChallengeMissionData(999), nullptr);
  EXPECT_EQ(data.GetChallengeMissionText(999), std::nullopt);
  EXPECT_EQ(data.GetChallengeMissionText(1, 12), std::nullopt);
  EXPECT_EQ(data.GetChallengeMissionText(1, int(AppLanguage::ENG)), "Win {0} challenge games");
}

}  // namespace

/*
 * Checks how game rows are chosen from easy, hard and master lists, first by play count and grade,
 * then by rate bucket for challenges. The tests hand the pickers small lists whose row numbers
 * reveal the source list, then compare the picks with fixed patterns. A picker carries its play
 * count from call to call, so the order and number of calls decide what comes back. The last test
 * goes through the data manager instead, which it reaches after starting an engine and loading a
 * scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "foundation/card_game_no_odds.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

// Numbers run on from first_no, so Rows(200, 3) gives 200, 201 and 202. Keep count at 100 or less,
// or the numbers enter the next list's range and Picks reports the wrong letter.
std::vector<ExportGameOdds> Rows(int first_no, int count, int rate = 50, int division = 2) {
  std::vector<ExportGameOdds> rows;
  for (int i = 0; i < count; ++i) rows.push_back({first_no + i, rate, division});
  return rows;
}

// Which list each pick came from: easy rows are numbered from 100, hard from 200, master from 300.
std::string Picks(CardGameNoOdds& odds, Grade grade, GAME_LEVEL level, int n) {
  // Each call moves the picker's play count on, so letter i stands for play i + 1; R marks a call
  // that returned no row.
  std::string out;
  for (int i = 0; i < n; ++i) {
    auto row = odds.GetGameOddsData(grade, level);
    out += !row ? 'R' : row->gameNo < 200 ? 'E' : row->gameNo < 300 ? 'H' : 'M';
  }
  return out;
}

TEST(CardGameNoOddsTest, PicksListsByGradeLevelAndPlayCount) {
  // At SILVER the second pick is hard and the fifth is empty; at GOLD the fourth turns hard as
  // well. MASTER reads the master list even for BRONZE.
  struct Case {
    GAME_MODE mode;
    Grade grade;
    GAME_LEVEL level;
    bool master_rows;
    std::string picks;
  } cases[] = {
      {GAME_MODE::KLONDIKE, Grade::BRONZE, GAME_LEVEL::EASY, true, "EEEEEEEEEE"},
      {GAME_MODE::KLONDIKE, Grade::SILVER, GAME_LEVEL::HARD, true, "EHEERE"},
      {GAME_MODE::FREECELL, Grade::GOLD, GAME_LEVEL::EASY, true, "EHEHRE"},
      {GAME_MODE::KLONDIKE, Grade(5), GAME_LEVEL::HARD, true, "EHEHRE"},  // above GOLD counts as GOLD
      {GAME_MODE::KLONDIKE, Grade::BRONZE, GAME_LEVEL::MASTER, true, "MMMMMM"},
      {GAME_MODE::KLONDIKE, Grade::GOLD, GAME_LEVEL::MASTER, false, "HHHHHH"},  // empty master list
  };
  for (const auto& c : cases) {
    // A fresh picker for each case keeps the previous play count from shifting the pattern.
    CardGameNoOdds odds;
    auto master = c.master_rows ? Rows(300, 3) : std::vector<ExportGameOdds>{};
    odds.InitGameOddsList(c.mode, Rows(100, 3), Rows(200, 3), master);
    EXPECT_EQ(Picks(odds, c.grade, c.level, int(c.picks.size())), c.picks) << int(c.mode) << " " << int(c.grade);
    // Empty picks count too: EHEERE is six plays although one gave no row.
    EXPECT_EQ(odds.playCount, int(c.picks.size()));
  }
}

TEST(CardGameNoOddsTest, PyramidRestsEveryFiftiethPickAndTheIndexFormEveryTwentieth) {
  CardGameNoOdds odds;
  odds.InitGameOddsList(GAME_MODE::PYRAMID, Rows(100, 3), Rows(200, 3), std::nullopt);
  std::string picks = Picks(odds, Grade::GOLD, GAME_LEVEL::EASY, 50);
  // Position 49 is the fiftieth pick, and find returns the first R, so none of the 49 before it
  // was empty.
  EXPECT_EQ(picks.find('R'), 49u);
  EXPECT_EQ(picks.substr(0, 5), "EHEHE");

  CardGameNoOdds indexed;
  indexed.InitGameOddsList(GAME_MODE::PYRAMID, Rows(100, 3), Rows(200, 3), std::nullopt);
  for (int p = 1; p <= 20; ++p) {
    // The third argument is a zero-based row index: 2 means row 102 in the easy list and 202 in
    // the hard one.
    auto row = indexed.GetGameOddsData(Grade::SILVER, GAME_LEVEL::EASY, 2);
    if (p == 20) {
      EXPECT_FALSE(row);
    } else {
      ASSERT_TRUE(row) << p;
      // SILVER goes to the hard list on plays 2, 5, 8 and so on. Play 20 also leaves remainder 2,
      // but there the rest comes first.
      EXPECT_EQ(row->gameNo, p % 3 == 2 ? 202 : 102) << p;
    }
  }
  // This call and the next do not fall on a twentieth play, so the empty result comes from the
  // index: the last valid one is 2.
  EXPECT_FALSE(indexed.GetGameOddsData(Grade::BRONZE, GAME_LEVEL::EASY, 3));   // past the list
  EXPECT_FALSE(indexed.GetGameOddsData(Grade::BRONZE, GAME_LEVEL::EASY, -1));
}

TEST(CardGameNoOddsTest, MissingOrEmptyListGivesNoRow) {
  CardGameNoOdds odds;
  odds.InitGameOddsList(GAME_MODE::SPIDER, std::nullopt);
  EXPECT_FALSE(odds.GetGameOddsData(Grade::BRONZE, GAME_LEVEL::EASY));
  odds.InitGameOddsList(GAME_MODE::SPIDER, std::vector<ExportGameOdds>{});
  EXPECT_FALSE(odds.GetGameOddsData(Grade::BRONZE, GAME_LEVEL::EASY));
}

TEST(ChallengeGameNoOddsTest, RowsComeFromTheBucketOfTheDrawnRate) {
  // A fixed seed makes the draws below repeat from run to run.
  engine::Random::InitState(7);
  std::vector<ExportGameOdds> easy = {{1, 5, 2}, {2, 15, 2}, {3, 55, 2}, {4, 100, 2}, {5, 0, 2}};
  ChallengeGameNoOdds odds;
  odds.Init(GAME_MODE::KLONDIKE, easy, Rows(200, 1, 45), std::vector<ExportGameOdds>{{300, 30, 1}, {301, 90, 3}});
  ASSERT_TRUE(odds.easyTable);
  EXPECT_EQ((*odds.easyTable)[0].size(), 2u);  // 5 and 0: (0 - 1) / 10 truncates to bucket 0
  // Rate 100 goes to (100 - 1) / 10 = 9, so the top rate still falls inside the table.
  EXPECT_EQ((*odds.easyTable)[9].size(), 1u);
  struct Case {
    GAME_LEVEL level;
    // max is exclusive: 20 to 30 draws at most 29, which gives bucket 2, where rate 30 is stored
    // because (30 - 1) / 10 = 2.
    int min, max;
    std::set<int> allowed;
  } cases[] = {
      {GAME_LEVEL::EASY, 50, 60, {3}},        // r / 10: bucket 5 only
      {GAME_LEVEL::EASY, 90, 100, {4}},
      {GAME_LEVEL::EASY, 10, 20, {2}},
      {GAME_LEVEL::EASY, 31, 41, {1, 2, 3, 4, 5}},  // empty bucket: any filled one
      {GAME_LEVEL::EASY, 200, 300, {1, 2, 3, 4, 5}},  // out of range
      {GAME_LEVEL::HARD, 0, 100, {200}},
      {GAME_LEVEL::MASTER, 20, 30, {300}},
      {GAME_LEVEL::NONE, 80, 90, {301}},  // other levels read the master table
  };
  for (const auto& c : cases)
    for (int i = 0; i < 20; ++i) {
      auto row = odds.GetGameLevelData(c.level, c.min, c.max);
      ASSERT_TRUE(row);
      EXPECT_TRUE(c.allowed.count(row->gameNo)) << c.min << " gave " << row->gameNo;
    }
  // Passing false in place of a level reads the hard list, whose sole row is 200.
  EXPECT_EQ(odds.GetGameLevelData(false, 0, 100)->gameNo, 200);

  ASSERT_TRUE(odds.GetGameMasterLevelData(301));
  EXPECT_EQ(odds.GetGameMasterLevelData(301)->division, 3);
  EXPECT_FALSE(odds.GetGameMasterLevelData(302));
  EXPECT_FALSE(odds.GetGameMasterLevelData(-1));
  ChallengeGameNoOdds no_master;
  no_master.Init(GAME_MODE::SPIDER, easy, std::nullopt, std::nullopt);
  EXPECT_FALSE(no_master.GetGameMasterLevelData(1));
  EXPECT_FALSE(no_master.GetGameLevelData(GAME_LEVEL::HARD, 0, 100));
}

TEST(ChallengeGameNoOddsTest, TableStoreReadsTheShippedChallengeTablesOncePerGame) {
  testing_support::TestEngine engine;
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);
  for (GAME_MODE mode : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL}) {
    const ChallengeGameNoOdds* odds = data->GetChallengeOdds(mode);
    ASSERT_NE(odds, nullptr);
    // The same pointer on a second request shows that the tables are kept, not built again.
    EXPECT_EQ(odds, data->GetChallengeOdds(mode));
    ASSERT_TRUE(odds->easyTable && odds->hardTable && odds->masterTable) << int(mode);
    auto row = odds->GetGameLevelData(GAME_LEVEL::EASY, 61, 100);
    ASSERT_TRUE(row);
    ASSERT_TRUE(odds->masterRows && !odds->masterRows->empty());
    const ExportGameOdds& first = odds->masterRows->front();
    EXPECT_EQ(odds->GetGameMasterLevelData(first.gameNo)->division, first.division);
  }
  const ChallengeGameNoOdds* none = data->GetChallengeOdds(GAME_MODE::NONE);
  ASSERT_NE(none, nullptr) << "no game reads an empty index";
  EXPECT_FALSE(none->easyTable || none->hardTable || none->masterTable);

  // Spider picks from the 5-set tables at EASY and the 6-set ones above; no picker for NONE.
  EXPECT_EQ(data->GetGameOdds(GAME_MODE::SPIDER, GAME_LEVEL::EASY), &data->spider5SetNoOdds);
  EXPECT_EQ(data->GetGameOdds(GAME_MODE::SPIDER, GAME_LEVEL::MASTER), &data->spider6SetNoOdds);
  EXPECT_EQ(data->GetGameOdds(GAME_MODE::NONE, GAME_LEVEL::EASY), nullptr);
  EXPECT_EQ(data->GetGameNoByOdds(GAME_MODE::NONE, GAME_LEVEL::EASY), 0);
  // Replaces the lists with one row each, so the number returned tells which list was read.
  data->spider6SetNoOdds.InitGameOddsList(GAME_MODE::SPIDER, std::vector<ExportGameOdds>{{77, 50, 2}},
                                          std::vector<ExportGameOdds>{{88, 50, 2}}, std::nullopt);
  EXPECT_EQ(data->GetGameNoByOdds(GAME_MODE::SPIDER, GAME_LEVEL::MASTER), 88);  // no master list: hard
  // 77 was just put in the six-set easy list, so HARD uses that picker too and this BRONZE pick is
  // an easy one.
  EXPECT_EQ(data->GetGameOddsData(GAME_MODE::SPIDER, GAME_LEVEL::HARD, Grade::BRONZE)->gameNo, 77);
}

}  // namespace

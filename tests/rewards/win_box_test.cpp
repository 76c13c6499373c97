/*
 * Checks the win box rules without a popup: the streak picks a kind, the kind fixes the number of
 * draws, and weighted rows of that kind supply the prizes. The tests replace the shared table in
 * DataManager and pass plain UserWinBoxData records to the WinBoxRules functions. Timed items and
 * the restore after a loss are tested on such records too. Time moves only where a test freezes
 * the clock at a later tick, and the seed keeps the random draws repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/reward_box_rules.h"
#include "foundation/records_rewards.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

ExportWinBox BoxRow(int id, int kind, int rate, ITEM_TYPE type, int count) {
  return {id, kind, rate, static_cast<int>(type), count};
}

// Tables replaced by each test, on a loaded scene; the clock frozen.
class WinBoxTables : public ::testing::Test {
 protected:
  static constexpr int64_t kNow = 639000000000000000;
  void SetUp() override {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    Clock::FreezeUtcForTests(kNow);
    engine::Random::InitState(7);
  }
  // The clock setting outlives the fixture object, so it's released here or later tests would run
  // at the frozen time.
  void TearDown() override { Clock::FreezeUtcForTests(std::nullopt); }
  DataManager& data() { return *DataManager::Instance(); }
  int CountOf(const std::vector<ExportWinBox>& rows, ITEM_TYPE type) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                          [&](const ExportWinBox& r) { return r.reward_id == int(type); }));
  }
  // Shares its name with the engine namespace. Inside the fixture, engine-> reaches this member,
  // while engine::Random still finds the namespace, because a name before :: is never looked up as
  // a variable.
  testing_support::TestEngine engine;
};

}  // namespace

TEST_F(WinBoxTables, TheStreakChoosesTheKindTheDrawsAndTheRestorePrice) {
  struct Case {
    int streak, kind, draws, price;
    float scale, marker;
  };
  // Pairs such as 1 and 3, or 7 and 9, pin the ends of a range that shares one kind. The price is
  // 25 * (kind - 1), so kind 4 costs 75, and the marker drops by 30 per kind, from 50 to -70.
  // Draws stop rising at 4, which is why kinds 4 and 5 have the same number.
  const Case cases[] = {{0, 1, 1, 0, 0.5f, 50}, {1, 2, 2, 25, 0.7f, 20}, {3, 2, 2, 25, 0.7f, 20},
                        {4, 3, 3, 50, 0.85f, -10}, {7, 4, 4, 75, 1.0f, -40}, {9, 4, 4, 75, 1.0f, -40},
                        {10, 5, 4, 100, 1.2f, -70}, {250, 5, 4, 100, 1.2f, -70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.streak);
    EXPECT_EQ(WinBoxRules::GetWinCase(c.streak), c.kind);
    EXPECT_EQ(WinBoxRules::DrawCount(c.kind), c.draws);
    UserWinBoxData box;
    // The price is taken from the streak before the loss, not from the current one, which is 0 in
    // this new record.
    box.pre_winningStreak = c.streak;
    EXPECT_EQ(WinBoxRules::GetRestoratPrice(box), c.price);
    EXPECT_FLOAT_EQ(WinBoxRules::BoxScale(c.kind), c.scale);
    EXPECT_FLOAT_EQ(WinBoxRules::MarkerY(c.kind), c.marker);
  }
  EXPECT_FLOAT_EQ(WinBoxRules::BoxScale(0), 0.5f) << "any level outside 2 to 5";
}

TEST_F(WinBoxTables, OpeningDrawsTheStreaksKindOncePerBox) {
  data().exportWinBoxList = {BoxRow(1, 1, 100, ITEM_TYPE::COIN, 100), BoxRow(2, 4, 50, ITEM_TYPE::STAR, 10),
                             BoxRow(3, 4, 50, ITEM_TYPE::COIN, 800)};
  UserWinBoxData box;
  // Grants a box without touching the streak, so streak 0 gives kind 1 and one draw. The second
  // WinBoxOpen returns an empty optional, which differs from a box that was opened and held no
  // prizes.
  box.WinBoxOn();  // a deal left: streak 0
  auto prizes = WinBoxRules::WinBoxOpen(box);
  ASSERT_TRUE(prizes);
  ASSERT_EQ(prizes->size(), 1u);
  EXPECT_EQ((*prizes)[0].id, 1);
  EXPECT_FALSE(WinBoxRules::WinBoxOpen(box)) << "the box is gone once opened";

  for (int i = 0; i < 7; ++i) box.WinAdd();
  EXPECT_EQ(box.winningStreak, 7);
  prizes = WinBoxRules::WinBoxOpen(box);
  ASSERT_TRUE(prizes);
  ASSERT_EQ(prizes->size(), 4u);
  for (const ExportWinBox& p : *prizes) EXPECT_EQ(p.boxtype, 4);
}

TEST_F(WinBoxTables, ATimedKindComesAtMostOnceAndDrawsEndWhenNothingIsLeft) {
  // In kind 5 the timed row has 1000 of the 1002 weight points and would fill nearly all draws if
  // it could repeat. Once drawn it drops out, and the coin row, which may repeat, keeps the total
  // at four.
  data().exportWinBoxList = {BoxRow(1, 5, 1000, ITEM_TYPE::HINTTIME, 30), BoxRow(2, 5, 1, ITEM_TYPE::COIN, 1500),
                             BoxRow(3, 5, 1, ITEM_TYPE::MAGICTIME, 30),
                             // only timed rows, and weights 0
                             BoxRow(10, 2, 10, ITEM_TYPE::HINTTIME, 10), BoxRow(11, 2, 10, ITEM_TYPE::UNDOTIME, 10),
                             BoxRow(12, 3, 0, ITEM_TYPE::COIN, 400), BoxRow(13, 3, 0, ITEM_TYPE::STAR, 5)};
  for (int round = 0; round < 50; ++round) {
    const auto heavy = WinBoxRules::GetBoxResult(data(), 5, 4);
    ASSERT_EQ(heavy.size(), 4u);
    EXPECT_EQ(CountOf(heavy, ITEM_TYPE::HINTTIME), 1) << "the heavy row comes first, once";
    EXPECT_LE(CountOf(heavy, ITEM_TYPE::MAGICTIME), 1);
  }
  // Four draws are asked for, but both rows are timed and each can come once, so the result holds
  // two. Callers can't rely on getting the number they asked for.
  const auto timed = WinBoxRules::GetBoxResult(data(), 2, 4);
  EXPECT_EQ(timed.size(), 2u) << "each timed kind once, then the draws end";
  EXPECT_TRUE(WinBoxRules::GetBoxResult(data(), 3, 3).empty()) << "weights 0";
  EXPECT_TRUE(WinBoxRules::GetBoxResult(data(), 4, 4).empty()) << "no rows of the kind";
  EXPECT_EQ(WinBoxRules::GetBoxRates(data(), 2).size(), 2u);
}

TEST_F(WinBoxTables, DrawsFollowTheWeights) {
  data().exportWinBoxList = {BoxRow(1, 1, 70, ITEM_TYPE::COIN, 100), BoxRow(2, 1, 20, ITEM_TYPE::STAR, 2),
                             BoxRow(3, 1, 10, ITEM_TYPE::HINT, 1)};
  std::map<int, int> seen;
  // The weights add up to 100, so 10000 single draws should give about 7000, 2000 and 1000. The
  // allowed gaps are over six standard deviations wide (about 46, 40 and 30), so they catch wrong
  // weights and not ordinary scatter. at(0) throws if a draw comes back empty.
  for (int i = 0; i < 10000; ++i) ++seen[WinBoxRules::GetBoxResult(data(), 1, 1).at(0).id];
  EXPECT_NEAR(seen[1], 7000, 300);
  EXPECT_NEAR(seen[2], 2000, 250);
  EXPECT_NEAR(seen[3], 1000, 200);
}

TEST_F(WinBoxTables, TimedItemsOnlyExtend) {
  UserWinBoxData box;
  WinBoxRules::SetTimeItem(box, ITEM_TYPE::HINTTIME, 30);
  EXPECT_EQ(WinBoxRules::GetItemRemainTime(box, ITEM_TYPE::HINTTIME), 30 * kTicksPerMinute);
  // The later end time wins and minutes aren't added up: 10 against 30 left stays 30. At 25
  // minutes only 5 are left, so 10 replaces them and gives 10, not 15.
  WinBoxRules::SetTimeItem(box, ITEM_TYPE::HINTTIME, 10);
  EXPECT_EQ(WinBoxRules::GetItemRemainTime(box, ITEM_TYPE::HINTTIME), 30 * kTicksPerMinute) << "10 minutes at 30 left";
  Clock::FreezeUtcForTests(kNow + 25 * kTicksPerMinute);
  WinBoxRules::SetTimeItem(box, ITEM_TYPE::HINTTIME, 10);
  EXPECT_EQ(WinBoxRules::GetItemRemainTime(box, ITEM_TYPE::HINTTIME), 10 * kTicksPerMinute) << "10 minutes at 5 left";
  EXPECT_TRUE(box.HaveTimeItem(ITEM_TYPE::HINTTIME));
  EXPECT_FALSE(box.HaveTimeItem(ITEM_TYPE::UNDOTIME));
  EXPECT_EQ(WinBoxRules::GetItemRemainTime(box, ITEM_TYPE::HINT), 0);
  WinBoxRules::SetTimeItem(box, ITEM_TYPE::COIN, 10);
  // The last extension was made at minute 25 for 10 minutes and ended at minute 35. At minute 40
  // the remainder is therefore negative, so callers must treat values below zero as expired.
  Clock::FreezeUtcForTests(kNow + 40 * kTicksPerMinute);
  EXPECT_FALSE(box.HaveTimeItem(ITEM_TYPE::HINTTIME));
  EXPECT_LT(WinBoxRules::GetItemRemainTime(box, ITEM_TYPE::HINTTIME), 0);
}

TEST_F(WinBoxTables, TheRestoreIsOfferedOnlyAtTheFirstOpeningAfterTheBreak) {
  UserWinBoxData box;
  for (int i = 0; i < 3; ++i) box.WinAdd();
  box.WinZero();
  EXPECT_TRUE(WinBoxRules::HaveRestoratChance(box));
  EXPECT_EQ(WinBoxRules::GetRestoratPrice(box), 25);
  // Restoring copies the remembered 3 back and uses up the chance, so the second call below leaves
  // the streak at 3.
  WinBoxRules::WinRestorat(box);
  EXPECT_EQ(box.winningStreak, 3);
  EXPECT_FALSE(WinBoxRules::HaveRestoratChance(box));
  WinBoxRules::WinRestorat(box);
  EXPECT_EQ(box.winningStreak, 3);

  UserWinBoxData twice;
  for (int i = 0; i < 5; ++i) twice.WinAdd();
  twice.WinZero();
  // The second loss removes the chance but doesn't overwrite the remembered 5 with the current 0,
  // and the box stays available. A remembered streak alone therefore doesn't mean that a restore
  // may be offered.
  twice.WinZero();
  EXPECT_FALSE(WinBoxRules::HaveRestoratChance(twice)) << "two losses";
  EXPECT_TRUE(twice.winboxOn);
  EXPECT_EQ(twice.pre_winningStreak, 5);
}

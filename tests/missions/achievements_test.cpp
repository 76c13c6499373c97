/*
 * Checks the achievement rules against a small table that replaces the loaded one. Progress goes
 * through Update, which raises a detail's value and flags it complete at the target of its current
 * level; SetRewardComplete takes the flag back and moves to the next level, and Complete then
 * tests that level. CompleteCount spans the categories while PlayCompleteCount and
 * FarmCompleteCount follow one each, so the cases watch them together. Account levels, the repair
 * of old records, category ids and reading from JSON are covered as well.
 */
#include <gtest/gtest.h>

#include "foundation/achievement_rules.h"
#include "foundation/json_helper.h"
#include "missions_fixture.h"

using namespace cardstead;
using missions_test::MissionsTest;
using A = ACHIEVE_TYPE;

namespace {

// One achievement of a kind with the given level targets, each worth 10 points.
ExportAchieveMain Row(int aid, A kind, std::vector<int> targets, int target = 0) {
  ExportAchieveMain row;
  row.aid = aid;
  row.tid = 1;
  row.atype = kind;
  row.target = target;
  // Levels are numbered from 0 and level i pays 10 * (i + 1): targets {3, 9} give 10 points for
  // reaching 3 and 20 for reaching 9.
  for (size_t i = 0; i < targets.size(); ++i)
    row.AchieveLevelList.push_back({aid, static_cast<int>(i), targets[i], 10 * static_cast<int>(i + 1)});
  return row;
}

class AchievementsTest : public MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    data->exportAchieveMainList = {Row(3, A::WIN_TOTAL, {3, 9}), Row(12, A::PLAYGAME_DAILY_STREAK, {5, 10}),
                                   Row(10, A::GET_FARMCOIN_COUNT, {2}), Row(100000, A::PLAYGAME_CARD_FRONT, {2}, 1003)};
    // The flat level list is rebuilt from the rows so that both tables describe the same levels.
    data->exportAchieveLevelList.clear();
    for (const auto& row : data->exportAchieveMainList)
      data->exportAchieveLevelList.insert(data->exportAchieveLevelList.end(), row.AchieveLevelList.begin(),
                                          row.AchieveLevelList.end());
    // Leaving level 1 takes 100 experience and leaving level 2 takes 200; level 3 has no row.
    data->exportAchieveRewardList = {{1, 100, ITEM_TYPE::STAR, 10}, {2, 200, ITEM_TYPE::BACK_CARD, 2005}};
  }
  UserInfoData user;
  // Refers into user, so it has to be declared after it; a recount on user and a direct call on
  // record work on the same data.
  UserAchievementData& record = user.achieve;
};

TEST_F(AchievementsTest, AReportCompletesOnceAndAClaimCanCompleteTheNextLevelAtOnce) {
  record.GetDetail(3).val = 3;
  EXPECT_TRUE(achievements::Update(record, *data, A::WIN_TOTAL, 0, 0)) << "amount 0 only re-checks";
  EXPECT_EQ(record.CompleteCount, 1);
  // The value becomes 10 but the level is still unclaimed, so the call reports true without
  // raising the counts again.
  EXPECT_TRUE(achievements::Update(record, *data, A::WIN_TOTAL, 7, 0));
  EXPECT_EQ(record.CompleteCount, 1) << "counted once";
  EXPECT_EQ(record.PlayCompleteCount, 1);
  EXPECT_FALSE(achievements::Update(record, *data, A::WIN_HARDMODE, 1, 0)) << "no row";
  EXPECT_TRUE(record.CheckNoti());

  // Claim: level 1 is already reached (10 of 9): complete again, the count went down and up.
  ASSERT_TRUE(record.SetRewardComplete(3));
  EXPECT_EQ(record.CompleteCount, 0);
  EXPECT_TRUE(achievements::Complete(record, *data->GetAchieveMainById(3)));
  EXPECT_EQ(record.GetDetail(3).lv, 1);
  EXPECT_TRUE(record.GetDetail(3).complete);
  EXPECT_EQ(record.CompleteCount, 1);
  ASSERT_TRUE(record.SetRewardComplete(3));
  // Both levels are claimed, so lv is 2 and points past the last row.
  EXPECT_FALSE(achievements::Update(record, *data, A::WIN_TOTAL, 50, 0)) << "finished: no level row";
  EXPECT_FALSE(record.SetRewardComplete(3));
  EXPECT_FALSE(record.SetRewardComplete(77));

  // Farm ids count in FARM; the card kinds only for a card with its own row.
  EXPECT_TRUE(achievements::Update(record, *data, A::GET_FARMCOIN_COUNT, 2, 0));
  EXPECT_EQ(record.FarmCompleteCount, 1);
  // Card 1004 has no row. Card 1003 needs two reports: the first leaves it at 1 of 2, the second
  // completes it.
  EXPECT_FALSE(achievements::Update(record, *data, A::PLAYGAME_CARD_FRONT, 1, 1004));
  EXPECT_FALSE(achievements::Update(record, *data, A::PLAYGAME_CARD_FRONT, 1, 1003));
  EXPECT_TRUE(achievements::Update(record, *data, A::PLAYGAME_CARD_FRONT, 1, 1003));
  EXPECT_EQ(record.CompleteCount, 2);
}

TEST_F(AchievementsTest, TheRecountOnlyRaisesExceptTheDayStreak) {
  user.playData.k_winGameCount = 2;
  user.playData.s_winGameCount = 2;
  user.playData.continueAttendence = 6;
  record.GetDetail(3).val = 50;  // a larger lifetime count stays
  // The play data holds 2 + 2 wins, less than the stored 50, which therefore stays. The day streak
  // is copied as it is, 6 here, and passes its target of 5.
  achievements::UpdateAll(user, *data);
  EXPECT_EQ(record.GetDetail(3).val, 50);
  EXPECT_EQ(record.GetDetail(12).val, 6);
  EXPECT_TRUE(record.GetDetail(12).complete);
  EXPECT_EQ(record.CompleteCount, 2);

  // The day streak falls: its flag is kept but not counted; a claim takes no count below 0.
  user.playData.continueAttendence = 1;
  achievements::UpdateAll(user, *data);
  EXPECT_EQ(record.GetDetail(12).val, 1);
  EXPECT_TRUE(record.GetDetail(12).complete);
  EXPECT_EQ(record.PlayCompleteCount, 1);
  // Claiming the fallen streak takes the play count from 1 to 0, and the claim after it must leave
  // it at 0.
  EXPECT_TRUE(record.SetRewardComplete(12));
  EXPECT_TRUE(record.SetRewardComplete(3));
  EXPECT_EQ(record.PlayCompleteCount, 0);
  EXPECT_EQ(record.CompleteCount, 0);
}

TEST_F(AchievementsTest, LevelUpKeepsTheSurplusAndHandsBackTheLeftLevelsReward) {
  record.AddAchieveExp(130);
  ExportAchieveReward left;
  // 130 experience less the 100 needed leaves 30. The row handed back belongs to level 1, the
  // level left behind, and 30 is too little for the next step.
  ASSERT_TRUE(record.AchieveLevelUp(&left));
  EXPECT_EQ(record.achieveLevel, 2);
  EXPECT_EQ(record.achieveExp, 30);
  EXPECT_EQ(left.rtype, ITEM_TYPE::STAR);
  EXPECT_FALSE(record.AchieveLevelUp());
  record.achieveLevel = 3;  // no reward row: no level-up, no badge
  record.achieveExp = 1000;
  EXPECT_FALSE(record.AchieveLevelUp());
  EXPECT_FALSE(record.CheckNoti());
}

TEST_F(AchievementsTest, OldRecordsGetTheirClaimedLevelsPointsOnce) {
  record.GetDetail(3).lv = 2;
  record.GetDetail(10).lv = 1;
  record.CheckOldData();
  // lv counts claimed levels: id 3 at lv 2 gives 10 + 20 and id 10 at lv 1 gives 10.
  EXPECT_EQ(record.achieveExp, 10 + 20 + 10);
  record.CheckOldData();
  EXPECT_EQ(record.achieveExp, 40) << "a record with experience is left alone";
  UserAchievementData higher;
  higher.achieveLevel = 2;
  higher.GetDetail(3).lv = 2;
  higher.CheckOldData();
  // A record already above account level 1 gets nothing, even with no experience.
  EXPECT_EQ(higher.achieveExp, 0);
}

TEST(AchievementCategories, AreFixedByTheId) {
  using C = ACHIEVE_CATEGORY;
  const std::vector<std::pair<int, C>> cases = {{10, C::FARM},    {28, C::FARM},    {33, C::FARM},  {15, C::COLLECT},
                                                {16, C::COLLECT}, {34, C::COLLECT}, {38, C::COLLECT}, {11, C::PLAY},
                                                {99, C::PLAY},    {100000, C::PLAY}};
  for (const auto& [id, cate] : cases)
    EXPECT_EQ(UserAchievementData::GetAchieveCategory(id), cate) << id;
}

TEST(AchievementRecord, ReadsAKeyThatIsNoNumberAsSkipped) {
  auto read = JsonHelper::DeserializeObject<UserAchievementData>(
      R"({"UA1": {"3": {"AD1": 3, "AD3": 4}, "x": {"AD1": 9}}, "UA10": 2})");
  ASSERT_TRUE(read.ok());
  UserAchievementData record = read.value();
  // The entry "x" is dropped while the read as a whole still succeeds; AD3 ends up in val and UA10
  // in achieveLevel.
  EXPECT_EQ(record.completeData.size(), 1u);
  EXPECT_EQ(record.GetDetail(3).val, 4);
  EXPECT_EQ(record.achieveLevel, 2);
}

}  // namespace

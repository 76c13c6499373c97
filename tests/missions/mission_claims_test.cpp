/*
 * Checks the functions that claim daily missions, reward boxes and achievements and pay them into
 * the app's records. The app object is a shared instance that may carry values from elsewhere, so
 * items and counters are read before a claim and compared as differences, while lists and points
 * are set outright. Each kind of claim is also tried again, or tried too early, to show that it
 * then pays nothing.
 */
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "missions/mission_claims.h"
#include "missions_fixture.h"

using namespace cardstead;
using missions_test::Mission;
using missions_test::MissionsTest;

namespace {

class MissionClaims : public MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    app = AppManager::Instance();
    ASSERT_NE(app, nullptr);
    // Installed after Instance() has been called, so the fixture's host is the one in force when a
    // case starts.
    SetMissionsHost(&host);
  }
  // Borrowed from Instance(); the fixture does not delete it.
  AppManager* app = nullptr;
};

TEST_F(MissionClaims, TheTabClaimsEveryFinishedMissionForPointsAndTheWidgetOneForItsItem) {
  UserDailyMissionData& daily = app->UserDailyMission();
  daily.currentDailyMission = {Mission(DAILYMISSION_TYPE::PLAY_GAME, 3, 3), Mission(DAILYMISSION_TYPE::GET_COMBO, 5, 5),
                               Mission(DAILYMISSION_TYPE::USE_HINT, 1, 2)};
  // The finished missions are worth 10 and 15, which makes the expected total of 25 differ from
  // two equal ones.
  daily.currentDailyMission[1].pointValue = 15;
  daily._dailyPoint = 0;
  const int achievements = app->achievementUpdates, pets = app->petMissionUpdates;
  const int gifts = app->UserSeasonEvent().giftMissionUpdates;
  const int coins = app->UserItem().coins;
  const auto claimed = mission_claims::ClaimAllDailyMissions(*app);
  EXPECT_EQ(claimed.claimed, 2);
  EXPECT_EQ(daily._dailyPoint, 25);
  EXPECT_EQ(app->achievementUpdates - achievements, 2);
  EXPECT_EQ(app->lastAchievement.type, ACHIEVE_TYPE::COMPLETE_DAILYMISSION);
  EXPECT_EQ(app->petMissionUpdates - pets, 2);
  EXPECT_EQ(app->UserSeasonEvent().giftMissionUpdates - gifts, 2);
  EXPECT_EQ(app->UserItem().coins, coins) << "the tab pays no item";
  // 1 of 2 is unfinished, so claiming everything passes it over.
  EXPECT_FALSE(daily.currentDailyMission[2].getReward);
  EXPECT_EQ(mission_claims::ClaimAllDailyMissions(*app).claimed, 0);

  // A reference into the list, so the claim below marks the stored mission and not a copy.
  DailyMissionData& hint = daily.currentDailyMission[2];
  hint.currentCount = 2;
  hint.type = ITEM_TYPE::COIN;
  hint.rewardCount = 125;
  // This road pays the mission's own item, 125 coins, and leaves the points alone, the reverse of
  // the claim above.
  EXPECT_EQ(mission_claims::ClaimDailyMission(*app, hint).claimed, 1);
  EXPECT_TRUE(hint.getReward);
  EXPECT_EQ(app->UserItem().coins, coins + 125);
  EXPECT_EQ(daily._dailyPoint, 25) << "the widget adds no points";
  EXPECT_EQ(mission_claims::ClaimDailyMission(*app, hint).claimed, 0);
}

TEST_F(MissionClaims, BoxesPayTheirPairsInOrder) {
  UserDailyMissionData& daily = app->UserDailyMission();
  daily.currentDailyReward = {{ITEM_TYPE::UNDO, 2}, {ITEM_TYPE::STAR, 3}, {{ITEM_TYPE::DELIVERY_TOMATO, ITEM_TYPE::DELIVERY_CARROT}, 10},
                              {ITEM_TYPE::HINT, 2}, {ITEM_TYPE::MAGIC, 1}};
  // 45 points reach boxes 1 and 2 but not box 3, which needs 60.
  daily._dailyPoint = 45;
  const int stars = app->UserItem().star;
  EXPECT_FALSE(mission_claims::ClaimDailyBox(*app, 1)) << "box 1 first";
  EXPECT_TRUE(mission_claims::ClaimDailyBox(*app, 0));
  EXPECT_TRUE(mission_claims::ClaimDailyBox(*app, 1));
  EXPECT_EQ(app->UserItem().star, stars + 3);
  EXPECT_FALSE(mission_claims::ClaimDailyBox(*app, 2)) << "60 points";
  EXPECT_FALSE(mission_claims::ClaimDailyBox(*app, 1)) << "claimed";
}

TEST_F(MissionClaims, AnAchievementClaimPaysItsPointsAndALevelUpItsRewardInOneStep) {
  UserAchievementData& record = app->UserAchieve();
  // Assigning a blank record keeps the reference valid and removes whatever the shared app held.
  record = UserAchievementData{};
  app->UserAchieve().GetDetail(3).val = 60;  // WIN_TOTAL: 10, then 50
  // Amount 0 adds nothing; it makes the rules look at the stored 60 again.
  ASSERT_TRUE(app->AchievementUpdate(ACHIEVE_TYPE::WIN_TOTAL, 0, 0));
  // Read before the claim, which moves the detail on to level 1.
  const int first = data->GetAchieveLevel(3, 0)->reward;
  ASSERT_TRUE(mission_claims::ClaimAchievement(*app, 3));
  EXPECT_EQ(record.achieveExp, first);
  EXPECT_EQ(record.GetDetail(3).lv, 1);
  EXPECT_TRUE(record.GetDetail(3).complete) << "60 already reaches the next level";
  EXPECT_EQ(record.CompleteCount, 1);
  EXPECT_FALSE(mission_claims::ClaimAchievement(*app, 4)) << "not complete";

  const ExportAchieveReward* need = data->GetAchieveReward(1);
  ASSERT_NE(need, nullptr);
  // 30 more than level 1 needs, so exactly 30 must remain after the step to level 2, too little
  // for another one.
  record.achieveExp = need->exp + 30;
  const int stars = app->UserItem().star;
  const auto left = mission_claims::LevelUpAchievement(*app);
  ASSERT_TRUE(left.has_value());
  EXPECT_EQ(record.achieveLevel, 2);
  EXPECT_EQ(record.achieveExp, 30);
  // The reward's kind comes from the loaded table, so the star count is compared when that kind is
  // STAR.
  if (left->rtype == ITEM_TYPE::STAR) {
    EXPECT_EQ(app->UserItem().star, stars + left->amount);
  }
  EXPECT_FALSE(mission_claims::LevelUpAchievement(*app).has_value());
}

}  // namespace

/*
 * Checks how stored level ids, winning streaks and keep counts turn into reward descriptions and
 * star prices. Each test writes those numbers straight into the user's data and then asks the
 * FirebaseDatabaseManager singleton. The getters take only a game mode, so the rest of their input
 * is that stored state and the manager's own reward lists, which one test replaces with shorter
 * ones.
 */
#include <gtest/gtest.h>

#include "app_popup_fixture.h"
#include "online/firebase_database_manager.h"

namespace cardstead {
namespace {

using app_popup_test::AppPopupScene;

TEST(GradeRewardRules, DescriptionsFollowTheGradeOfTheLevelId) {
  struct Case {
    GAME_MODE mode;
    int levelId;
    std::optional<GradeReward> reward;
    const char* name;  // the grade-up name key; null: none
    const char* levelupName;
    int itemCount;
    const char* texture;
    const char* logo;
    int level;
    Grade grade;
  };
  // Levels count down inside a band of five ids. Id 14 is the fourth id of the gold band that
  // starts at 11, so its level is 5 - 3 = 2, while ids 1, 6 and 31 open their bands at level 5.
  const Case cases[] = {
      {GAME_MODE::KLONDIKE, 1, std::nullopt, nullptr, "bronze", 1, "bg_1", "k_1", 5, Grade::BRONZE},
      {GAME_MODE::SPIDER, 6, GradeReward{3, 20}, "silver", "silver", 2, "bg_2", "s_2", 5, Grade::SILVER},
      {GAME_MODE::PYRAMID, 14, GradeReward{5, 100}, "gold", "gold", 3, "bg_3", "p_3", 2, Grade::GOLD},
      {GAME_MODE::FREECELL, 31, GradeReward{25, 1000}, "ace", "ace", 3, "bg_7", "f_7", 5, Grade::ACE},
      {GAME_MODE::KLONDIKE, 36, std::nullopt, nullptr, "bronze", 1, "bg_1", "k_1", 0, Grade::BRONZE},  // past the table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    AppPopupScene s;
    UserGrade& grades = s.app().UserGrade();
    // The four modes share one id, so the mode of the case only decides which field is read.
    grades._klondikeLevelId = grades._spiderLevelId = grades._pyramidLevelId = grades._freecellLevelId = c.levelId;
    FirebaseDatabaseManager& remote = *FirebaseDatabaseManager::Instance();

    const GradeRewardPopupInfo grade = remote.GetGradeReward(c.mode);
    ASSERT_EQ(grade.data.has_value(), c.reward.has_value());
    if (c.reward) {
      EXPECT_EQ(grade.data->Item, c.reward->Item);
      EXPECT_EQ(grade.data->Star, c.reward->Star);
      EXPECT_EQ(grade.gradeName, AppPopupScene::Text(c.name));
      EXPECT_EQ(grade.textureId, c.texture);
      EXPECT_EQ(grade.logoId, c.logo);
      EXPECT_EQ(grade.levelId, c.level);
      EXPECT_EQ(grade.grade, c.grade);
    } else {
      EXPECT_FALSE(grade.textureId.has_value()) << "no row leaves the description empty";
    }

    const GradeLevelupRewardPopupInfo up = remote.GetGradeLevelupReward(c.mode);
    EXPECT_EQ(up.itemCount, c.itemCount);
    EXPECT_EQ(up.gradeName, AppPopupScene::Text(c.levelupName));
    EXPECT_EQ(up.textureId, c.texture);
    // Dropping the three characters of "bg_" leaves the number, so bg_7 expects level_7.
    EXPECT_EQ(up.levelbgId, std::string("level_") + std::string(c.texture).substr(3));
    EXPECT_EQ(up.levelId, c.level);
  }
}

TEST(GradeRewardRules, ShortRemoteListsGiveNoReward) {
  AppPopupScene s;
  FirebaseDatabaseManager& remote = *FirebaseDatabaseManager::Instance();
  remote._gradeReward = {{3, 20}};
  // Bronze and silver use up these two entries, so gold, the third grade, finds none and its count
  // falls to 0.
  remote._gradeLevelReward = {1, 2};
  s.app().UserGrade()._klondikeLevelId = 11;  // gold
  EXPECT_FALSE(remote.GetGradeReward(GAME_MODE::KLONDIKE).data.has_value());
  EXPECT_EQ(remote.GetGradeLevelupReward(GAME_MODE::KLONDIKE).itemCount, 0);
  EXPECT_EQ(remote.GetGradeLevelupReward(GAME_MODE::KLONDIKE).textureId, "bg_3") << "the card is still described";
}

TEST(GradeRewardRules, StreakRewardsAndTheStreakKeepingPrice) {
  AppPopupScene s;
  FirebaseDatabaseManager& remote = *FirebaseDatabaseManager::Instance();
  UserPlayData& play = s.app().UserPlay();
  struct Streak {
    int streak;
    std::optional<int> star;
  };
  // A streak between two steps pays nothing: 25 gives 5 stars and 50 gives 10, but 30 gives no
  // reward.
  for (const Streak& c : {Streak{25, 5}, Streak{50, 10}, Streak{200, 20}, Streak{30, std::nullopt}, Streak{0, std::nullopt}}) {
    SCOPED_TRACE(c.streak);
    play.s_winningStreak = c.streak;
    const WinsinarowRewardPopupInfo info = remote.GetWinsinarowReward(GAME_MODE::SPIDER);
    ASSERT_EQ(info.data.has_value(), c.star.has_value());
    if (c.star) {
      EXPECT_EQ(info.data->Star, *c.star);
      EXPECT_EQ(info.winsInaRow, c.streak);
    }
  }

  struct Price {
    GAME_MODE mode;
    int streak, keeps, stars;
  };
  // A price step includes its upper end: streak 10 costs 25 and 11 costs 50. The keep count raises
  // the price too, from 500 to 800 when streak 101 goes from 2 keeps to 3. NONE costs 25 even with
  // the four streaks at 500.
  const Price prices[] = {
      {GAME_MODE::KLONDIKE, 10, 0, 25}, {GAME_MODE::KLONDIKE, 11, 0, 50}, {GAME_MODE::PYRAMID, 60, 1, 150},
      {GAME_MODE::FREECELL, 100, 2, 400}, {GAME_MODE::SPIDER, 101, 2, 500}, {GAME_MODE::SPIDER, 101, 3, 800},
      {GAME_MODE::NONE, 500, 0, 25},
  };
  for (const Price& c : prices) {
    // Folds both inputs into one number that tells the rows apart, such as 1013 for streak 101
    // with 3 keeps.
    SCOPED_TRACE(c.streak * 10 + c.keeps);
    play.k_winningStreak = play.s_winningStreak = play.p_winningStreak = play.f_winningStreak = c.streak;
    play.winsinarowKeepCount = c.keeps;
    EXPECT_EQ(remote.GetWinsinarowKeepStarCount(c.mode), c.stars);
  }
}

}  // namespace
}  // namespace cardstead

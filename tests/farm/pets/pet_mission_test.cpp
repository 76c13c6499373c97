/*
 * Drives one pet mission record through reports, recounts and rewards against a small hand-made
 * set of tables. MissionTables fills the mission, goal and animal lists of the shared store, and
 * At puts a new record on a chain and a place in it. The tests then feed the record through
 * Update, UpdateAll or RewardComplete and read back its progress array, whose slots follow the
 * order of the mission's goal rows. The zoo record is passed into each report, because zoo goals
 * are counted from it and not from the reported value.
 */
#include <gtest/gtest.h>

#include "farm/pets/pet_fixture.h"

namespace cardstead {
namespace {

using pets_test::PetTables;

// Chain 1: mission 11 (win 10 any + Spider score 5000), 12 (time 300, add 5), 13 (streak 5 Klondike,
// zoo horses 2); chain 2: mission 21 alone, then a gap at num 2 before num 3.
struct MissionTables : PetTables {
  MissionTables() {
    // Chain 3 has a row at num 0 and none at num 1, so a record moved to its first place finds no
    // mission. The reward test uses this to run past the end.
    data->exportPetMissionMainList = {Mission(11, 1, 1), Mission(12, 1, 2), Mission(13, 1, 3), Mission(21, 2, 1),
                                      Mission(23, 2, 3), Mission(31, 3, 0)};
    // Row order decides the slot: goals 1 and 2 of mission 11 are read back as slots 0 and 1.
    data->exportPetMissionDataList = {
        Goal(1, 11, PET_MISSION::WIN_COUNT, 10), Goal(2, 11, PET_MISSION::CLEAR_SCORE, 5000, GAME_MODE::SPIDER),
        Goal(3, 12, PET_MISSION::CLEAR_TIME, 300), Goal(4, 12, PET_MISSION::GAME_ADD_COIN, 5),
        Goal(5, 13, PET_MISSION::WIN_STREAK_COUNT, 5, GAME_MODE::KLONDIKE),
        Goal(6, 13, PET_MISSION::ZOO_COLLECT_ACHIEVE_HORSE, 2), Goal(7, 21, PET_MISSION::WIN_COUNT, 1),
        Goal(8, 23, static_cast<PET_MISSION>(99), 1)};
    data->exportZooAnimalList = {{101, AnimalType::HORSE, 0, 0, "foal"}, {103, AnimalType::HORSE, 70, 300, "bay"},
                                 {104, AnimalType::HORSE, 30, 900, "grey"}, {105, AnimalType::HORSE, 10, 900, "black"}};
  }
  UserPetMissionData At(int gid, int num) {
    UserPetMissionData m;
    m.NewMissionData(gid, num);
    return m;
  }
};

TEST(PetMission, AReportCountsOnlyGoalsOfItsKindAndMode) {
  MissionTables t;
  UserFarmZoo zoo;
  UserPetMissionData m = t.At(1, 1);
  // Goal leaves the mode at NONE unless told otherwise, and such a goal takes a report from any
  // game.
  EXPECT_FALSE(m.Update(GAME_MODE::KLONDIKE, PET_MISSION::WIN_COUNT, 1, zoo));
  EXPECT_EQ(*m.data, (std::vector<int32_t>{1, 0})) << "a Klondike win advances only the any-game goal";
  EXPECT_FALSE(m.Update(GAME_MODE::NONE, PET_MISSION::CLEAR_SCORE, 9000, zoo));
  EXPECT_EQ((*m.data)[1], 0) << "a report with no mode never reaches the Spider goal";
  EXPECT_FALSE(m.Update(GAME_MODE::SPIDER, PET_MISSION::CLEAR_SCORE, 4999, zoo));
  // 6000 passes the target and the slot then holds 5000, the target and not the score. The answer
  // is still false, as the win goal stands at 1 of 10.
  EXPECT_FALSE(m.Update(GAME_MODE::SPIDER, PET_MISSION::CLEAR_SCORE, 6000, zoo));
  EXPECT_EQ((*m.data)[1], 5000);
  EXPECT_FALSE(m.Update(GAME_MODE::SPIDER, PET_MISSION::WIN_COUNT, 8, zoo));
  // Wins so far are 1 + 8 = 9, and 5 more would make 14, but the slot stops at 10.
  EXPECT_TRUE(m.Update(GAME_MODE::PYRAMID, PET_MISSION::WIN_COUNT, 5, zoo)) << "the call meeting the last goal completes";
  EXPECT_EQ(*m.data, (std::vector<int32_t>{10, 5000}));
  EXPECT_TRUE(m.complete);
  EXPECT_FALSE(m.Update(GAME_MODE::PYRAMID, PET_MISSION::WIN_COUNT, 5, zoo)) << "a complete mission takes no reports";
}

TEST(PetMission, TimeAtOrBelowAndAddClampedAndAFailedThresholdDoesNotCountThisCall) {
  MissionTables t;
  UserFarmZoo zoo;
  UserPetMissionData m = t.At(1, 2);
  EXPECT_FALSE(m.Update(GAME_MODE::KLONDIKE, PET_MISSION::CLEAR_TIME, 301, zoo));
  EXPECT_EQ((*m.data)[0], 0) << "301 seconds misses a 300 target";
  // A time goal is met from above downwards, and its slot stores the target. The call answers
  // false because the coin goal is still at 0.
  EXPECT_FALSE(m.Update(GAME_MODE::KLONDIKE, PET_MISSION::CLEAR_TIME, 300, zoo));
  EXPECT_EQ((*m.data)[0], 300);
  m.Update(GAME_MODE::NONE, PET_MISSION::GAME_ADD_COIN, 4, zoo);
  // The time goal was met before, but this slow win fails it, so the mission waits.
  EXPECT_FALSE(m.Update(GAME_MODE::NONE, PET_MISSION::CLEAR_TIME, 400, zoo));
  // This report is of another kind, so the time goal is judged by its stored 300, which the slow
  // win of 400 left in place.
  EXPECT_TRUE(m.Update(GAME_MODE::NONE, PET_MISSION::GAME_ADD_COIN, 3, zoo));
  EXPECT_EQ(*m.data, (std::vector<int32_t>{300, 5})) << "4 + 3 against 5 stores 5";
}

TEST(PetMission, StreakGoalsFollowTheStreakUntilMetAndZooGoalsRecount) {
  MissionTables t;
  UserFarmZoo zoo;
  UserPetMissionData m = t.At(1, 3);
  // AddGameWinStreak does not move the slot by itself. After the fourth win below it still reads
  // 3, until UpdateAll copies the streak over.
  for (int i = 0; i < 3; ++i) m.AddGameWinStreak(GAME_MODE::KLONDIKE);
  EXPECT_FALSE(m.UpdateAll(zoo));
  EXPECT_EQ((*m.data)[0], 3);
  m.AddGameWinStreak(GAME_MODE::KLONDIKE);
  EXPECT_FALSE(m.Update(GAME_MODE::KLONDIKE, PET_MISSION::WIN_STREAK_COUNT, 9, zoo)) << "streaks are only recounted";
  EXPECT_EQ((*m.data)[0], 3);
  m.UpdateAll(zoo);
  EXPECT_EQ((*m.data)[0], 4);
  m.InitGameWinStreak(GAME_MODE::KLONDIKE);
  m.UpdateAll(zoo);
  EXPECT_EQ((*m.data)[0], 0) << "a lost streak goes down";
  for (int i = 0; i < 7; ++i) m.AddGameWinStreak(GAME_MODE::KLONDIKE);
  m.UpdateAll(zoo);
  EXPECT_EQ((*m.data)[0], 7) << "stored as it stands, past the target";
  // The live streak returns to 0, but 7 had already passed the target of 5, so the slot no longer
  // follows it.
  m.InitGameWinStreak(GAME_MODE::KLONDIKE);
  EXPECT_FALSE(m.UpdateAll(zoo)) << "no horse farm: the zoo goal is not met";
  EXPECT_EQ((*m.data)[0], 7) << "a met streak stays met";
  EXPECT_EQ(m.k_bestWinStreak, 7);

  // The returned reference must lead into zoo itself, since the recounts below read the horses
  // through zoo.
  ZooData& horses = zoo.OpenFarmZoo(AnimalType::HORSE);
  horses.adultAnimalDic.Set(103, 1);
  EXPECT_FALSE(m.UpdateAll(zoo));
  EXPECT_EQ((*m.data)[1], 1);
  horses.adultAnimalDic.Set(104, 0);
  horses.adultAnimalDic.Set(105, 2);
  // The recount completes the mission although the live streak is 0, because the streak slot stays
  // met at 7.
  EXPECT_TRUE(m.UpdateAll(zoo));
  EXPECT_EQ((*m.data)[1], 2) << "three kinds clamped at 2";
}

TEST(PetMission, RewardAdvancesInTheChainThenToTheNextAndPastTheLast) {
  MissionTables t;
  UserFarmZoo zoo;
  UserPetMissionData m = t.At(1, 3);
  EXPECT_FALSE(m.RewardComplete()) << "not complete: nothing moves";
  EXPECT_EQ(m.num, 3);
  // The flags are set by hand to skip the goals. Chain 1 has no num 4, so the reward moves on to
  // chain 2 at num 1.
  m.complete = m.is_view = true;
  EXPECT_TRUE(m.RewardComplete());
  EXPECT_EQ(std::make_pair(m.gid, m.num), std::make_pair(2, 1));
  EXPECT_FALSE(m.is_view);
  EXPECT_TRUE(m.IsPlayOpenAni());
  EXPECT_TRUE(m.Update(GAME_MODE::KLONDIKE, PET_MISSION::WIN_COUNT, 1, zoo));
  EXPECT_TRUE(m.RewardComplete());
  EXPECT_EQ(std::make_pair(m.gid, m.num), std::make_pair(3, 1)) << "the gap at num 2 ends chain 2";
  EXPECT_TRUE(m.IsPetMissionEnd()) << "chain 3 has no num 1";
  EXPECT_FALSE(m.Update(GAME_MODE::KLONDIKE, PET_MISSION::WIN_COUNT, 1, zoo));
  EXPECT_FALSE(m.UpdateAll(zoo));
  // The array filled for mission 21 went with its reward, and reports without a mission must not
  // start a new one.
  EXPECT_FALSE(m.data.has_value()) << "past the last chain nothing is written";
  EXPECT_TRUE(m.IsShowNoti());
}

TEST(PetMission, ASavedShortArrayIsPaddedALongOneKeptAndUnknownKindsNeverMatch) {
  MissionTables t;
  UserFarmZoo zoo;
  UserPetMissionData m = t.At(1, 1);
  // Mission 11 has two goals, so a second slot of 0 is added before 5000 is written there. The
  // kept 9 is one short of 10, which leaves the mission open.
  m.data = std::vector<int32_t>{9};
  EXPECT_FALSE(m.Update(GAME_MODE::SPIDER, PET_MISSION::CLEAR_SCORE, 5000, zoo));
  EXPECT_EQ(*m.data, (std::vector<int32_t>{9, 5000})) << "padded before the walk";
  UserPetMissionData longer = t.At(1, 2);
  // Mission 12 has two goals, and the surplus 7 in the third slot must survive the report.
  longer.data = std::vector<int32_t>{0, 0, 7};
  longer.Update(GAME_MODE::NONE, PET_MISSION::GAME_ADD_COIN, 1, zoo);
  EXPECT_EQ(*longer.data, (std::vector<int32_t>{0, 1, 7}));
  UserPetMissionData odd = t.At(2, 3);
  EXPECT_FALSE(odd.Update(GAME_MODE::NONE, static_cast<PET_MISSION>(99), 5, zoo));
  EXPECT_EQ(*odd.data, (std::vector<int32_t>{0}));
  UserPetMissionData fresh;
  EXPECT_FALSE(fresh.Update(GAME_MODE::NONE, PET_MISSION::WIN_COUNT, 1, zoo));
  EXPECT_EQ(std::make_pair(fresh.gid, fresh.num), std::make_pair(1, 1)) << "the hooks repair chain and place 0";
}

}  // namespace
}  // namespace cardstead

/*
 * Checks that the shipped pet and pet mission tables agree with each other and with the farm steps
 * they point to. ShippedTables starts an engine and reads the data manager's rows as loaded,
 * without replacing them. The tests then walk the rows and follow the ids stored in them, so a
 * table edit that breaks a reference fails here with the row's id.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "farm/farm_test_kit.h"
#include "foundation/data_manager.h"
#include "foundation/records_zoo.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// Members are built in the order written, so the engine must stay first: the stage and the data
// manager are fetched while it runs.
struct ShippedTables {
  testing_support::TestEngine engine;
  engine::GameObject* stage = farm_test::EnglishPopupStage(1080, 1920);
  DataManager& data = *DataManager::Instance();
};

TEST(PetTables, ThePetTableHoldsEveryKindWhereItsReadersLookForIt) {
  ShippedTables t;
  const auto& pets = t.data.GetFarmPetsList();
  ASSERT_EQ(pets.size(), 60u);
  std::map<PET_TYPE, int> lanes;
  std::set<PET_UNLOCK_TYPE> kinds;
  std::set<int> animals, seasons, ids;
  for (const auto& p : pets) {
    EXPECT_TRUE(ids.insert(p.id).second) << "repeated id " << p.id;
    ++lanes[p.type];
    kinds.insert(p.unlock);
    EXPECT_FALSE(p.Name().empty()) << p.id;
    EXPECT_FALSE(p.Description().empty()) << p.id;
    EXPECT_FALSE(p.UnlockDescription().empty()) << p.id;
    // For a quest pet, val is the id of a farm step, which must lie on the quest chain and not
    // beyond its end.
    if (p.unlock == PET_UNLOCK_TYPE::QUEST) {
      const ExportFarmStep* step = t.data.GetFarmStepById(p.val);
      ASSERT_NE(step, nullptr) << p.id;
      EXPECT_NE(step->cate, FARM_CATE::EVENT) << "a step of the quest chain";
      EXPECT_LE(step->id, UserFarmZoo::FARM_END_ID);
    }
    // The season field does double duty: for this unlock kind it holds an animal number, so it
    // goes into a set of its own.
    if (p.unlock == PET_UNLOCK_TYPE::ALL_ANIMAL_COLLECT) animals.insert(static_cast<int>(p.season_type));
    if (p.unlock == PET_UNLOCK_TYPE::SEASONEVENT_REWARD) seasons.insert(static_cast<int>(p.season_type));
    // The link must hold both ways: val names a mission, and that mission's reward names this pet.
    if (p.unlock == PET_UNLOCK_TYPE::ETC) {
      const ExportPetMissionMain* m = t.data.GetPetMissionMainById(p.val);
      ASSERT_NE(m, nullptr) << p.id;
      EXPECT_EQ(m->reward_type, REWARD_TYPE::PETS);
      EXPECT_EQ(m->reward_val, p.id);
    }
  }
  // 44 + 8 + 8 = 60, the full table, so no row can sit in a further lane.
  EXPECT_EQ(lanes[PET_TYPE::FARM], 44);
  EXPECT_EQ(lanes[PET_TYPE::SEA], 8);
  EXPECT_EQ(lanes[PET_TYPE::SKY], 8);
  EXPECT_EQ(kinds.size(), 23u) << "every unlock kind but NONE";
  EXPECT_EQ(animals, (std::set<int>{1, 2, 3, 4}));
  for (int season = 0; season <= 5; ++season) EXPECT_TRUE(seasons.count(season)) << "season " << season;
  EXPECT_EQ(t.data.GetFarmPetsById(4)->unlock, PET_UNLOCK_TYPE::LUCKY_BONUS) << "the lucky-bonus tutorial reads pet 4";
  EXPECT_NE(t.data.GetFarmPetsById(5)->unlock, PET_UNLOCK_TYPE::NONE) << "the pet-collection tutorial lists pet 5";
}

TEST(PetTables, FourChainsOfFiveMissionsWithGoalsAndTexts) {
  ShippedTables t;
  for (int gid = 1; gid <= 4; ++gid) {
    const auto chain = t.data.GetPetMissionMainList(gid);
    ASSERT_EQ(chain.size(), 5u) << gid;
    // The places must run from 1 without a gap, because a record leaves its chain at the first
    // missing num.
    for (int num = 1; num <= 5; ++num) {
      const ExportPetMissionMain* m = t.data.GetPetMissionMainByNum(gid, num);
      ASSERT_NE(m, nullptr);
      EXPECT_TRUE(m->Title().has_value() && m->Subject().has_value() && m->ItemName().has_value());
      const auto goals = t.data.GetPetMissionDataList(m->id);
      EXPECT_FALSE(goals.empty()) << m->id;
      for (const auto& g : goals) {
        EXPECT_GT(g.val, 0);
        EXPECT_TRUE(t.data.GetPetMissionText(g.subject).has_value()) << g.subject;
      }
      if (m->reward_type == REWARD_TYPE::OBJECT) {
        EXPECT_NE(t.data.GetFarmStepById(m->reward_val), nullptr);
      }
    }
  }
  EXPECT_EQ(t.data.GetPetMissionMainByNum(5, 1), nullptr);
  EXPECT_EQ(t.data.GetPetMissionText("no_such_key"), std::nullopt);
  EXPECT_EQ(t.data.GetPetMissionText("title1", static_cast<int>(AppLanguage::ENG)), std::optional<std::string>("Buddy's First Walk"));
}

}  // namespace
}  // namespace cardstead

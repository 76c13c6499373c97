/*
 * Checks the saved zoo record and the table lookups behind it, without any popup: missions,
 * babies, growth, the herd and its four outdoor slots, the forced guide, saving and repair on
 * load. ZooTables replaces the animal and mission rows with a small known set and carries a
 * ZooRecorder, which takes the place of the zoo host and counts saves and icon notices. The last
 * test leaves the shipped tables as they are and checks that their rows fit together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/json_helper.h"
#include "foundation/records_farm.h"
#include "foundation/zoo_host.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// What the record asks of the layers above it, written down.
struct ZooRecorder final : IZooHost, IZooNoticeHandler {
  ZooRecorder() {
    // The host is one for the whole program, so the former one is kept and put back when the
    // recorder goes.
    previous = SetZooHost(this);
    EventBroadcast::RegisterEvent<IZooNoticeHandler>(this);
  }
  ~ZooRecorder() override {
    SetZooHost(previous);
    EventBroadcast::UnregisterEvent<IZooNoticeHandler>(this);
  }
  // Saving the whole record and saving a single farm are separate calls and are counted apart.
  void Save(const UserFarmZoo&) override { ++recordSaves; }
  void Save(const ZooData&) override { ++farmSaves; }
  void CheckDeliveryIcon() override { ++badges; }
  IZooHost* previous = nullptr;
  int recordSaves = 0, farmSaves = 0, badges = 0;
};

// Two horse babies, adults A (70) and B (30), one chicken adult; missions of every kind.
struct ZooTables {
  static constexpr int kFoal = 101, kA = 103, kB = 104, kHen = 203;
  testing_support::TestEngine engine;
  DataManager* data = nullptr;
  ZooRecorder recorder;
  ZooTables() {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    // A scene is loaded before DataManager is asked for; the shipped tables test keeps the same
    // order.
    engine->scenes().LoadNow(0);
    data = DataManager::Instance();
    data->exportZooAnimalList = {{101, AnimalType::HORSE, 0, 0, "foal_brown"}, {102, AnimalType::HORSE, 0, 0, "foal_white"},
                                 {kA, AnimalType::HORSE, 70, 300, "horse_bay"},  {kB, AnimalType::HORSE, 30, 900, "horse_grey"},
                                 {201, AnimalType::CHICKEN, 0, 0, "chick"},       {kHen, AnimalType::CHICKEN, 100, 200, "hen"}};
    // Rebuilt from the new list. Left as it was, lookups by id would still find the shipped
    // animals.
    data->exportZooAnimalDic.clear();
    for (const auto& row : data->exportZooAnimalList) data->exportZooAnimalDic[row.id] = row;
    data->exportZooMissionList = {{1, ZOO_MISSION::WIN_COUNT, 10}, {2, ZOO_MISSION::CLEAR_DAILY_MISSION, 3},
                                  {3, ZOO_MISSION::ADD_STAR, 100}};
    engine::Random::InitState(11);
  }
};

TEST(ZooRecord, OpenFarmCountFollowsTheQuest) {
  // Both sides of each step are covered: farms open at quests 26, 47, 68 and 69.
  const std::vector<std::pair<int, int>> cases = {{25, 0}, {26, 1}, {46, 1}, {47, 2}, {67, 2}, {68, 3}, {69, 4}};
  for (const auto& [quest, farms] : cases) EXPECT_EQ(UserFarmZoo::OpenZooCount(quest), farms) << "quest " << quest;
}

TEST(ZooRecord, MissionsCapCountOnlyWithoutABabyAndReachEveryFarm) {
  ZooTables t;
  UserFarmZoo zoo;
  ZooData& horse = zoo.OpenFarmZoo(AnimalType::HORSE);
  EXPECT_EQ(t.recorder.recordSaves, 1) << "a new farm is saved";
  // Opening a farm that exists returns the same object and does not save again.
  EXPECT_EQ(&zoo.OpenFarmZoo(AnimalType::HORSE), &horse);
  EXPECT_EQ(t.recorder.recordSaves, 1);
  ZooData& hens = zoo.OpenFarmZoo(AnimalType::CHICKEN);
  // References such as `horse` are held across this call, so adding a farm must not move those
  // already there.
  EXPECT_EQ(zoo.GetZooData(AnimalType::HORSE), &horse) << "opening another farm keeps the first in place";
  EXPECT_EQ(zoo.GetZooData(AnimalType::COW), nullptr);

  zoo.UpdateZooMission(ZOO_MISSION::WIN_COUNT, 8);
  // 8 + 5 = 13 is held at the mission's 10.
  zoo.UpdateZooMission(ZOO_MISSION::WIN_COUNT, 5);
  EXPECT_EQ(horse.missionValue, (std::vector<int32_t>{10, 0, 0})) << "8 + 5 of 10";
  EXPECT_EQ(hens.missionValue, (std::vector<int32_t>{10, 0, 0})) << "one report advances every farm";
  EXPECT_EQ(t.recorder.badges, 4);

  hens.babyType = 201;
  zoo.UpdateZooMission(ZOO_MISSION::ADD_STAR, 100);
  zoo.UpdateZooMission(ZOO_MISSION::CLEAR_DAILY_MISSION, 3);
  EXPECT_EQ(hens.missionValue, (std::vector<int32_t>{10, 0, 0})) << "a farm raising a baby counts nothing";
  EXPECT_TRUE(horse.IsGetable());
  EXPECT_FALSE(hens.IsGetable());
  // One farm ready to adopt is enough for the whole zoo to answer yes.
  EXPECT_TRUE(zoo.IsGetable());
  EXPECT_EQ(t.recorder.recordSaves + t.recorder.farmSaves, 2) << "two farms made; the reporter saves progress";

  // A slot whose row is missing counts nothing and keeps the farm from adopting.
  t.data->exportZooMissionList.pop_back();
  EXPECT_EQ(horse.GetZooMissionDataByIndex(2), nullptr);
  // Index 3 is past the three missions and gives null, like a missing row.
  EXPECT_EQ(horse.GetZooMissionDataByIndex(3), nullptr);
  EXPECT_FALSE(horse.IsGetable());

  horse.ResetMission();
  horse.SetRandomBaby();
  EXPECT_TRUE(horse.babyType == 101 || horse.babyType == 102);
  EXPECT_EQ(horse.missionValue, (std::vector<int32_t>{0, 0, 0}));
  // The baby grows at 300: 299 is one short, and the next point completes it.
  EXPECT_FALSE(horse.AddBabyExp(299));
  EXPECT_TRUE(horse.AddBabyExp(1));
}

TEST(ZooRecord, AStarGainReachesTheFarmsThroughTheHubAndZeroReportsNothing) {
  ZooTables t;
  AppManager* app = AppManager::Instance();
  ZooData& horse = app->UserFarmZoo().OpenFarmZoo(AnimalType::HORSE);
  // Goes through AppManager rather than the record, so the way from a star gain to the mission is
  // covered as well. Stars are the third mission, hence index 2.
  app->AddStar(0, false, false);
  EXPECT_EQ(horse.missionValue[2], 0);
  app->AddStar(40, false, false);
  EXPECT_EQ(horse.missionValue[2], 40);
}

TEST(ZooRecord, TheWeightedWalkSkipsTheLastAdultAndAlwaysAnswersAnAdult) {
  const std::vector<ExportZooAnimalData> adults = {{1, AnimalType::HORSE, 70, 0, "a"}, {2, AnimalType::HORSE, 30, 0, "b"}};
  // Covers each roll from 1 to 100. With A skipped just B's weight of 30 is left, so higher rolls
  // run past the end and must still answer B.
  for (int roll = 1; roll <= 100; ++roll) {
    EXPECT_EQ(DataManager::PickAdultByRoll(adults, 1, roll), 2) << "A grown last, roll " << roll;
    EXPECT_EQ(DataManager::PickAdultByRoll(adults, 2, roll), 1) << "B grown last, roll " << roll;
    // With nobody to skip, rolls 1 to 70 fall to A and 71 to 100 to B.
    EXPECT_EQ(DataManager::PickAdultByRoll(adults, -1, roll), roll <= 70 ? 1 : 2);
  }
  const std::vector<ExportZooAnimalData> one = {{5, AnimalType::COW, 100, 0, "c"}};
  // Skipping the last adult gives way when there is no other to choose.
  EXPECT_EQ(DataManager::PickAdultByRoll(one, 5, 50), 5) << "the only adult";
}

TEST(ZooRecord, TheTenthGrowthPicksANewAdultUntilAllAreCollected) {
  ZooTables t;
  ZooData horse(AnimalType::HORSE);
  horse.adultAnimalDic.Set(ZooTables::kA, 1);
  horse.lastAdultID = ZooTables::kA;
  // Nine growths are counted, so this is the tenth, the one that looks for an adult not yet
  // collected. A is owned, which leaves B.
  horse.feedingCount = 9;
  EXPECT_EQ(t.data->GetRandomAdultAnimalID(AnimalType::HORSE, horse), ZooTables::kB);
  EXPECT_EQ(horse.feedingCount, 0);
  EXPECT_EQ(horse.lastAdultID, ZooTables::kB);

  // The herd entry is written by hand, as it was for A, so that no uncollected adult is left.
  horse.adultAnimalDic.Set(ZooTables::kB, 1);
  horse.feedingCount = 9;
  const int id = t.data->GetRandomAdultAnimalID(AnimalType::HORSE, horse);
  EXPECT_EQ(id, ZooTables::kA) << "all collected: the walk, skipping B grown last";
  // The count starts over even though the tenth growth found nothing new.
  EXPECT_EQ(horse.feedingCount, 0);

  ZooData cows(AnimalType::COW);
  EXPECT_EQ(t.data->GetRandomAdultAnimalID(AnimalType::COW, cows), -1) << "a kind without adults";
}

TEST(ZooRecord, TheHerdAndItsOutdoorSlots) {
  ZooTables t;
  ZooData horse(AnimalType::HORSE);
  horse.AddAdultAnimal(ZooTables::kA, 1);
  // The list of new animals takes one entry for each growth, repeats included, whereas the
  // collected count goes by kind.
  horse.AddAdultAnimal(ZooTables::kA, 1);
  EXPECT_EQ(horse.newAnimalList, (std::vector<int32_t>{ZooTables::kA, ZooTables::kA}));
  EXPECT_EQ(horse.adoptCount, 2);
  EXPECT_EQ(horse.GetCollectTypeCount(), 1);

  // The answer tells whether an animal was replaced, not whether the call worked. A refusal is
  // false too, so the slot has to be read to tell them apart.
  EXPECT_FALSE(horse.AddOutDoor(ZooTables::kA, 0)) << "an empty slot answers false";
  EXPECT_EQ(horse.GetOutDoorSlot(0), ZooTables::kA);
  // At home is owned less outdoors: 2 - 1 = 1 here, and 0 after the next call.
  EXPECT_EQ(horse.GetHomeAdultAnimal(ZooTables::kA), 1);
  // Without a slot the animal takes the first free one, and the answer is that slot's index.
  EXPECT_EQ(horse.AddOutDoor(ZooTables::kA), 1);
  EXPECT_EQ(horse.GetHomeAdultAnimal(ZooTables::kA), 0);
  EXPECT_FALSE(horse.AddOutDoor(ZooTables::kA, 2)) << "both are out already";
  EXPECT_EQ(horse.GetOutDoorSlot(2), -1);
  EXPECT_FALSE(horse.AddOutDoor(ZooTables::kB, 3)) << "none owned";

  horse.AddAdultAnimal(ZooTables::kB, 1);
  EXPECT_TRUE(horse.AddOutDoor(ZooTables::kB, 1)) << "B replaces the A standing there";
  EXPECT_TRUE(horse.DeleteOutDoor(1));
  EXPECT_FALSE(horse.DeleteOutDoor(1));
  // A slot past the four is refused with false, like an empty one.
  EXPECT_FALSE(horse.DeleteOutDoor(7));

  // Selling both A: the key stays at 0, its slot empties.
  horse.AddAdultAnimal(ZooTables::kA, -1);
  EXPECT_FALSE(horse.CheckOutDoorAnimal(ZooTables::kA)) << "one left, still out";
  horse.AddAdultAnimal(ZooTables::kA, -1);
  // True means a slot had to be emptied because more stood outdoors than are owned.
  EXPECT_TRUE(horse.CheckOutDoorAnimal(ZooTables::kA));
  EXPECT_EQ(horse.outSlot, (std::vector<int32_t>{-1, -1, -1, -1}));
  // A key left at 0 still marks A as collected, which keeps the kind count at 2.
  EXPECT_FALSE(horse.IsNoneCollectAnimal(ZooTables::kA));
  EXPECT_EQ(horse.GetAdultAnimalCount(ZooTables::kA), 0);
  EXPECT_TRUE(horse.HasAdultAnimal());
  EXPECT_EQ(horse.GetCollectTypeCount(), 2);
  EXPECT_EQ(horse.adoptCount, 3) << "sales do not count as growths";
}

TEST(ZooRecord, ForcedGuideIsDueFarmByFarm) {
  struct Case {
    int quest;
    std::vector<std::pair<int, int>> steps;
    bool startFlowDone;
    // The object id of the farm to build next, or -1 when no guide is due.
    int due;
  };
  // For the horse farm the road's own id counts: 30001 at step 1 is the bare road, and from step 2
  // the farm stands. The others are due as soon as their object is missing and the quest is
  // reached.
  const std::vector<Case> cases = {
      {90, {{30001, 1}}, false, -1},                             // start flow still running
      {26, {{30001, 1}}, true, 30001},                           // road built, horse farm due
      {47, {{30001, 2}}, true, 30011},                           // chicken farm missing
      {68, {{30001, 2}, {30011, 1}}, true, 30021},               // sheep
      {69, {{30001, 2}, {30011, 1}, {30021, 1}}, true, 30031},   // cow
      {25, {{30001, 1}}, true, -1},                              // quest too early
      {90, {{30001, 2}, {30011, 1}, {30021, 1}, {30031, 1}}, true, -1},
  };
  UserFarmZoo zoo;
  for (const Case& c : cases) {
    UserFarmData farm;
    farm.lastBuildID = c.quest;
    // Passing true makes the entry when the new record has none.
    for (const auto& [oid, step] : c.steps) farm.GetObjectData(oid, true)->step = step;
    EXPECT_EQ(zoo.IsPlayForceGuide(farm, c.startFlowDone), c.due) << "quest " << c.quest;
  }
}

TEST(ZooRecord, TheRecordWritesItsFieldsInOrderAndLoadRepairsBrokenFarms) {
  ZooTables t;
  const std::string json = JsonHelper::SerializeObject(ZooData(AnimalType::SHEEP));
  // Compared as exact text, so a field that is renamed, moved or given another default fails here.
  EXPECT_EQ(json,
            R"({"missionID":[1,2,3],"missionValue":[0,0,0],"babyExp":0,"expMax":300,"adoptCount":0,"babyType":-1,)"
            R"("outSlot":[-1,-1,-1,-1],"adultAnimalDic":{},"aType":3,"newAnimalList":[],"isFirstAdopt":true,)"
            R"("npcID":"name_03","lastAdultID":-1,"feedingCount":0})");

  UserFarmZoo zoo;
  ZooData horse(AnimalType::HORSE);
  // One A is owned, so the second has no animal behind it; 999 has no row, and the fourth slot is
  // missing. The repair keeps the first A and fills up with -1.
  horse.outSlot = {ZooTables::kA, ZooTables::kA, 999};
  horse.adultAnimalDic.Set(ZooTables::kA, 1);
  horse.babyType = ZooTables::kA;  // an adult row cannot be a baby
  horse.expMax = 0;
  zoo.zooDataList = {horse, ZooData(AnimalType::CHICKEN)};
  testing_support::LogCapture log;
  zoo.Init();
  const ZooData& fixed = zoo.zooDataList[0];
  EXPECT_EQ(fixed.outSlot, (std::vector<int32_t>{ZooTables::kA, -1, -1, -1}));
  EXPECT_EQ(fixed.babyType, -1);
  EXPECT_EQ(fixed.expMax, 300);
  EXPECT_EQ(fixed.GetAdultAnimalCount(ZooTables::kA), 1) << "the herd is kept";
  EXPECT_EQ(t.recorder.recordSaves, 1);
  // Several repairs in one record still give one warning and one save.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "animal farms"), 1);
  // The second run finds nothing to repair, so the save count must stand still.
  zoo.Init();
  EXPECT_EQ(t.recorder.recordSaves, 1) << "a sound record is left alone";
}

// The shipped tables: per kind two babies and eight adults whose weights make 100, the mission
// rows, and every name in every language.
TEST(ZooRecord, ShippedTablesAreWhole) {
  // A plain engine instead of ZooTables, which would overwrite the very rows under test.
  testing_support::TestEngine engine;
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);
  // Four kinds with two babies and eight adults each: 4 * 10 = 40.
  ASSERT_EQ(data->exportZooAnimalList.size(), 40u);
  for (AnimalType kind : {AnimalType::HORSE, AnimalType::CHICKEN, AnimalType::SHEEP, AnimalType::COW}) {
    const auto adults = data->GetZooAnimalDataList(kind, true);
    EXPECT_EQ(data->GetZooBabyAnimalDataList(kind).size(), 2u);
    ASSERT_EQ(adults.size(), 8u);
    int weight = 0;
    for (const auto& row : adults) {
      weight += row.percent;
      EXPECT_GT(row.price, 0) << row.id;
    }
    // The pick rolls from 1 to 100, so a smaller sum would leave rolls that no weight covers.
    EXPECT_EQ(weight, 100);
    EXPECT_FALSE(data->GetAnimalTypeName(kind).empty());
    EXPECT_FALSE(data->GetZooBabyName(kind).empty());
  }
  // A repeated id would fold two rows into one entry and make this smaller than the list.
  EXPECT_EQ(data->exportZooAnimalDic.size(), 40u) << "ids are unique";
  for (int lang = 0; lang < kLanguageCount; ++lang)
    for (const auto& row : data->exportZooAnimalList) {
      EXPECT_FALSE(row.res.empty());
      const auto name = data->GetGameText("zoo_animal_name_" + std::to_string(row.id), lang);
      EXPECT_TRUE(name && !name->empty()) << row.id << " in " << lang;
    }
  const std::vector<std::pair<int, ZOO_MISSION>> missions = {
      {1, ZOO_MISSION::WIN_COUNT}, {2, ZOO_MISSION::CLEAR_DAILY_MISSION}, {3, ZOO_MISSION::ADD_STAR}};
  // The feed name below is compared in English, so the language is set first.
  DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
  for (const auto& [id, kind] : missions) {
    const ExportZooMissionData* row = data->GetZooMissionData(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->atype, kind);
    // The text must name the table's own target, so a changed value cannot leave an old number in
    // it.
    EXPECT_NE(data->GetZooMissionSubject(*row).find(std::to_string(row->val)), std::string::npos);
  }
  // Unknown mission ids and animal kinds answer with an empty text.
  EXPECT_EQ(data->GetZooMissionText(9), "");
  EXPECT_EQ(data->GetZooFeedName(AnimalType::CHICKEN), "Bird feed");
  EXPECT_EQ(data->GetZooFeedName(static_cast<AnimalType>(9)), "");
  // The row's `res` of horse_bay is the shared part of the icon and prefab names.
  EXPECT_EQ(data->GetAnimalIconSpriteName(103), "animalfarm_icon_horse_bay");
  EXPECT_EQ(data->GetAnimalPrefabName(103), "pet_zoo_horse_bay");
  EXPECT_EQ(DataManager::GetFeedSprName(AnimalType::CHICKEN, true), "animalfarm_icon_birdsfeed_big");
}

}  // namespace
}  // namespace cardstead

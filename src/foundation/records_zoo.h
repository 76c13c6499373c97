#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/feature_table_rows.h"
#include "foundation/json_helper.h"
#include "foundation/ordered_map.h"
#include "foundation/record_enums.h"

// The animal farms' saved state: one ZooData per opened farm, held by UserFarmZoo.
namespace cardstead {

struct UserFarmData;

struct ZooData {
  static constexpr int kMissionCount = 3;
  static constexpr int kOutSlots = 4;
  static constexpr int kExpMax = 300;
  // Every tenth grown adult is one not collected yet, while one is left.
  static constexpr int kNewAdultEvery = 10;

  std::vector<int32_t> missionID;
  std::vector<int32_t> missionValue;
  int32_t babyExp = 0;
  int32_t expMax = kExpMax;
  int32_t adoptCount = 0;
  int32_t babyType = -1;
  std::vector<int32_t> outSlot;
  OrderedMap<int32_t, int32_t> adultAnimalDic;
  AnimalType aType = AnimalType::NONE;
  std::vector<int32_t> newAnimalList;
  bool isFirstAdopt = true;
  std::optional<std::string> npcID;
  int32_t lastAdultID = -1;
  int32_t feedingCount = 0;

  static constexpr auto JsonFields() {
    using T = ZooData;
    return std::make_tuple(Field("missionID", &T::missionID), Field("missionValue", &T::missionValue),
                           Field("babyExp", &T::babyExp), Field("expMax", &T::expMax),
                           Field("adoptCount", &T::adoptCount), Field("babyType", &T::babyType),
                           Field("outSlot", &T::outSlot), Field("adultAnimalDic", &T::adultAnimalDic),
                           Field("aType", &T::aType), Field("newAnimalList", &T::newAnimalList),
                           Field("isFirstAdopt", &T::isFirstAdopt), Field("npcID", &T::npcID),
                           Field("lastAdultID", &T::lastAdultID), Field("feedingCount", &T::feedingCount));
  }

  ZooData() = default;
  // A new farm: missions 1..3 at 0, no baby, four empty slots, its keeper.
  explicit ZooData(AnimalType animal);

  // Adoption missions. Progress counts only while no baby is raised; nothing is saved here.
  void UpdateZooMission(ZOO_MISSION mission, int value);
  void ResetMission();
  bool IsGetable() const;
  // The mission row of slot 0..2; none outside the list or when the row is missing.
  const ExportZooMissionData* GetZooMissionDataByIndex(int index) const;
  int GetMissionValue(int index) const;

  // The baby. None of these saves.
  void SetRandomBaby();
  bool HasBabyAnimal() const { return babyType != -1; }
  // Answers whether the baby has reached expMax.
  bool AddBabyExp(int exp);
  void ResetBabyAnimal();
  int LackExp() const { return std::max(0, expMax - babyExp); }

  // The herd. A key stays at count 0 once its last one is sold: the kind stays collected.
  void AddAdultAnimal(int id, int value);
  bool HasAdultAnimal() const { return adultAnimalDic.size() > 0; }
  bool IsNoneCollectAnimal(int id) const { return !adultAnimalDic.Contains(id); }
  int GetAdultAnimalCount(int id) const;
  int GetHomeAdultAnimal(int id) const;
  int GetCollectTypeCount() const;

  // Outdoor slots: an adult id or -1. The callers save after them.
  int GetOutDoorSlot(int index) const;
  // The player places `id` in `slot`: false without change when every owned one is already out;
  // otherwise answers whether the slot held an adult (the caller takes its model out).
  bool AddOutDoor(int id, int slot);
  // A newly grown adult takes the first empty slot; answers that slot, or -1 when all are full.
  int AddOutDoor(int id);
  bool DeleteOutDoor(int index);
  // After a sale: keeps as many slots with `id` as are still owned; answers whether one emptied.
  bool CheckOutDoorAnimal(int id);

  std::string GetNpcID();
  static std::string NpcIDOf(AnimalType animal);

  // Load repair of one farm; answers whether anything was changed.
  bool Repair();
  // Saves the root record when this farm is one the hub holds.
  void Save() const;
};

struct UserFarmZoo {
  static constexpr int32_t ANIMAL_FARM_OBJECT_ID = 30001;
  static constexpr int32_t ANIMAL_FARM_ROAD_STEP_ID = 30001;
  static constexpr int32_t ANIMAL_FARM_HORSE_STEP_ID = 30002;
  static constexpr int32_t ANIMAL_FARM_CHICKEN_STEP_ID = 30011;
  static constexpr int32_t ANIMAL_FARM_SHEEP_STEP_ID = 30021;
  static constexpr int32_t ANIMAL_FARM_COW_STEP_ID = 30031;
  static constexpr int32_t FARM_ROAD_OPEN_ID = 16;
  static constexpr int32_t FARM_HORSE_OPEN_ID = 26;
  static constexpr int32_t FARM_CHICKEN_OPEN_ID = 47;
  static constexpr int32_t FARM_SHEEP_OPEN_ID = 68;
  static constexpr int32_t FARM_COW_OPEN_ID = 69;
  static constexpr int32_t FARM_END_ID = 238;
  static constexpr int32_t ROAD_OBJECT_ID = ANIMAL_FARM_OBJECT_ID;

  std::vector<ZooData> zooDataList;
  bool isPlayForceTutorial = false;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("zooDataList", &UserFarmZoo::zooDataList),
                           Field("isPlayForceTutorial", &UserFarmZoo::isPlayForceTutorial));
  }

  // The farm's record, made (and saved) on first opening. The list never holds more than one
  // farm per kind and keeps room for all of them, so the answer stays valid while farms open.
  ZooData& OpenFarmZoo(AnimalType animal);
  ZooData* GetZooData(AnimalType animal);
  const ZooData* GetZooData(AnimalType animal) const;
  // The progress hook: every open farm in order. The reporter's save writes it.
  void UpdateZooMission(ZOO_MISSION mission, int value);
  bool IsGetable() const;

  // Farms opened by the quest number.
  static int OpenZooCount(int32_t lastBuildID);
  static bool IsPlayMakeRoad(UserFarmData& farm);
  // The farm object whose forced guide is due, or -1; -1 while the start flow runs.
  int IsPlayForceGuide(UserFarmData& farm, bool startFlowFinished) const;

  // Load repair: slots, unknown babies, broken experience targets; saved once when it changed.
  void Init();
  void Save() const;
};

}  // namespace cardstead

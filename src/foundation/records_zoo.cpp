// The animal farms' record: missions, the baby, the herd, the outdoor slots and the load repair.
#include "foundation/records_zoo.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/farm_gates.h"
#include "foundation/records_farm.h"
#include "foundation/zoo_host.h"

namespace cardstead {

namespace {

// The function-local static exists from the first call on, so a host can be registered during
// static initialisation too. It starts null, and both Save methods then do nothing.
IZooHost*& RegisteredZooHost() {
  static IZooHost* host = nullptr;
  return host;
}

const DataManager* ZooTables() { return DataManager::Instance(); }

}  // namespace

IZooHost* ZooHost() { return RegisteredZooHost(); }
// Hands back the previous host, so a caller that swaps one in for a while can put the old one
// back.
IZooHost* SetZooHost(IZooHost* host) { return std::exchange(RegisteredZooHost(), host); }

// --- ZooData ---

ZooData::ZooData(AnimalType animal) : aType(animal) {
  missionID = {1, 2, 3};
  missionValue = {0, 0, 0};
  outSlot.assign(kOutSlots, -1);
  npcID = NpcIDOf(animal);
}

// Kinds without a case of their own, NONE included, share the default keeper.
std::string ZooData::NpcIDOf(AnimalType animal) {
  switch (animal) {
    case AnimalType::CHICKEN: return "name_04";
    case AnimalType::SHEEP: return "name_03";
    case AnimalType::COW: return "name_06";
    default: return "name_01";
  }
}

// Works the keeper out from aType again on each call, so a missing or outdated npcID from a save
// is overwritten here.
std::string ZooData::GetNpcID() {
  npcID = NpcIDOf(aType);
  return *npcID;
}

void ZooData::Save() const {
  if (IZooHost* host = RegisteredZooHost()) host->Save(*this);
}

const ExportZooMissionData* ZooData::GetZooMissionDataByIndex(int index) const {
  // Both limits matter: the list comes from the save and may be shorter than kMissionCount or
  // longer.
  if (index < 0 || index >= static_cast<int>(missionID.size()) || index >= kMissionCount) return nullptr;
  const DataManager* data = ZooTables();
  return data ? data->GetZooMissionData(missionID[static_cast<size_t>(index)]) : nullptr;
}

// Reads 0 outside the list, so a value list shorter than the mission list counts as no progress.
int ZooData::GetMissionValue(int index) const {
  return index >= 0 && index < static_cast<int>(missionValue.size()) ? missionValue[static_cast<size_t>(index)] : 0;
}

void ZooData::UpdateZooMission(ZOO_MISSION mission, int value) {
  if (HasBabyAnimal()) return;
  if (missionValue.size() < missionID.size()) missionValue.resize(missionID.size(), 0);
  bool changed = false;
  for (size_t i = 0; i < missionID.size(); ++i) {
    const ExportZooMissionData* row = GetZooMissionDataByIndex(static_cast<int>(i));
    if (!row || row->atype != mission) continue;
    // Progress stops at the row's target: at 4 of 5, a value of 3 gives min(7, 5) = 5.
    missionValue[i] = std::min(missionValue[i] + value, row->val);
    // Marks a matching mission, not a different number, so the notice also goes out when the
    // mission was already full.
    changed = true;
  }
  if (changed) EventBroadcast::Execute<IZooNoticeHandler>([](IZooNoticeHandler& h) { h.CheckDeliveryIcon(); });
}

void ZooData::ResetMission() { std::fill(missionValue.begin(), missionValue.end(), 0); }

bool ZooData::IsGetable() const {
  // Without this check the loop would have nothing to refuse and an empty list would count as
  // complete.
  if (missionID.empty()) return false;
  for (size_t i = 0; i < missionID.size(); ++i) {
    const ExportZooMissionData* row = GetZooMissionDataByIndex(static_cast<int>(i));
    // A missing table row counts as unmet, so adoption stays closed while the tables are absent.
    if (!row || GetMissionValue(static_cast<int>(i)) < row->val) return false;
  }
  return true;
}

void ZooData::SetRandomBaby() {
  const DataManager* data = ZooTables();
  // Without tables the type is -1, which HasBabyAnimal reads as no baby.
  babyType = data ? data->GetRandomBabyAnimalID(aType) : -1;
}

// The sum is not cut at expMax: 290 plus 20 leaves 310 and answers true against 300. LackExp does
// its own clamping to 0.
bool ZooData::AddBabyExp(int exp) {
  babyExp += exp;
  return babyExp >= expMax;
}

void ZooData::ResetBabyAnimal() {
  babyExp = 0;
  babyType = -1;
}

// One entry for gains and sales: a value below 1 only adjusts the count, while a gain also goes
// through the adoption bookkeeping at the end. Every path saves.
void ZooData::AddAdultAnimal(int id, int value) {
  if (int32_t* count = adultAnimalDic.Get(id)) {
    *count += value;
    if (value < 1) {
      Save();
      return;
    }
  } else {
    // Selling a kind that has no key must not create one, or IsNoneCollectAnimal would report it
    // as collected.
    if (value < 1) {
      Save();
      return;
    }
    adultAnimalDic.Set(id, value);
  }
  newAnimalList.push_back(id);
  // Counts calls, not animals: a gain of 3 raises the herd by 3 but adoptCount by 1.
  ++adoptCount;
  Save();
}

int ZooData::GetAdultAnimalCount(int id) const {
  const int32_t* count = adultAnimalDic.Get(id);
  return count ? *count : 0;
}

// Owned minus shown outdoors: with 3 owned and the id in two slots, 1 is at home.
int ZooData::GetHomeAdultAnimal(int id) const {
  return GetAdultAnimalCount(id) - static_cast<int>(std::count(outSlot.begin(), outSlot.end(), id));
}

int ZooData::GetCollectTypeCount() const {
  const DataManager* data = ZooTables();
  if (!data) return 0;
  int n = 0;
  for (const auto& row : data->GetZooAnimalDataList(aType, true))
    if (!IsNoneCollectAnimal(row.id)) ++n;
  return n;
}

int ZooData::GetOutDoorSlot(int index) const {
  return index >= 0 && index < static_cast<int>(outSlot.size()) ? outSlot[static_cast<size_t>(index)] : -1;
}

bool ZooData::AddOutDoor(int id, int slot) {
  if (slot < 0 || slot >= static_cast<int>(outSlot.size())) return false;
  // The count includes the target slot. With one owned and standing in slot 0, placing it in slot
  // 2 is refused until slot 0 is emptied.
  if (std::count(outSlot.begin(), outSlot.end(), id) >= GetAdultAnimalCount(id)) return false;
  const bool occupied = outSlot[static_cast<size_t>(slot)] != -1;
  outSlot[static_cast<size_t>(slot)] = id;
  return occupied;
}

int ZooData::AddOutDoor(int id) {
  // Slots fill from the left: {5, -1, 7, -1} yields index 1.
  const auto empty = std::find(outSlot.begin(), outSlot.end(), -1);
  if (empty == outSlot.end()) return -1;
  if (std::count(outSlot.begin(), outSlot.end(), id) < GetAdultAnimalCount(id)) *empty = id;
  return static_cast<int>(empty - outSlot.begin());
}

// A bad index and an already empty slot both answer false, so true means there is a model to
// remove.
bool ZooData::DeleteOutDoor(int index) {
  if (index < 0 || index >= static_cast<int>(outSlot.size())) return false;
  const bool held = outSlot[static_cast<size_t>(index)] != -1;
  outSlot[static_cast<size_t>(index)] = -1;
  return held;
}

// Reads the current count, so the sale must be booked through AddAdultAnimal first. The leftmost
// slots survive: with 1 left, {5, 5, -1, 5} becomes {5, -1, -1, -1}.
bool ZooData::CheckOutDoorAnimal(int id) {
  int keep = GetAdultAnimalCount(id);
  bool emptied = false;
  for (int32_t& slot : outSlot) {
    if (slot != id) continue;
    if (keep > 0) {
      --keep;
      continue;
    }
    slot = -1;
    emptied = true;
  }
  return emptied;
}

bool ZooData::Repair() {
  bool changed = false;
  if (outSlot.size() != static_cast<size_t>(kOutSlots)) {
    outSlot.resize(kOutSlots, -1);
    changed = true;
  }
  // A slot may only show adults the farm owns, no more of one than are owned.
  for (size_t i = 0; i < outSlot.size(); ++i) {
    const int id = outSlot[i];
    if (id == -1) continue;
    // Counts only earlier slots, which are already repaired. With one 7 owned, {7, 7, -1, 7} keeps
    // the first; the second and the last each find one before them and are emptied.
    const int before = static_cast<int>(std::count(outSlot.begin(), outSlot.begin() + static_cast<long>(i), id));
    if (before >= GetAdultAnimalCount(id)) {
      outSlot[i] = -1;
      changed = true;
    }
  }
  const DataManager* data = ZooTables();
  // An unloaded or empty animal table proves nothing about the baby, so it is kept then instead of
  // being wiped.
  if (babyType != -1 && data && !data->exportZooAnimalList.empty()) {
    const ExportZooAnimalData* row = data->GetZooAnimalData(babyType);
    // A baby must be a known row of this farm's own kind whose percent is not above 0.
    if (!row || row->aType != aType || row->percent > 0) {
      ResetBabyAnimal();
      changed = true;
    }
  }
  if (expMax < 1) {
    expMax = kExpMax;
    changed = true;
  }
  if (missionID.empty()) {
    missionID = {1, 2, 3};
    changed = true;
  }
  // Must follow the mission list's repair, because the values are sized to match it.
  if (missionValue.size() != missionID.size()) {
    missionValue.resize(missionID.size(), 0);
    changed = true;
  }
  for (int32_t& v : missionValue)
    if (v < 0) {
      v = 0;
      changed = true;
    }
  return changed;
}

// --- UserFarmZoo ---

void UserFarmZoo::Save() const {
  if (IZooHost* host = RegisteredZooHost()) host->Save(*this);
}

ZooData* UserFarmZoo::GetZooData(AnimalType animal) {
  for (ZooData& z : zooDataList)
    if (z.aType == animal) return &z;
  return nullptr;
}

const ZooData* UserFarmZoo::GetZooData(AnimalType animal) const {
  for (const ZooData& z : zooDataList)
    if (z.aType == animal) return &z;
  return nullptr;
}

ZooData& UserFarmZoo::OpenFarmZoo(AnimalType animal) {
  // Looking first keeps one farm per kind and makes a repeated opening free of a save.
  if (ZooData* z = GetZooData(animal)) return *z;
  // Growing moves the farms and invalidates references to them, so it happens only when the list
  // is full, and then with spare room.
  if (zooDataList.size() == zooDataList.capacity()) zooDataList.reserve(zooDataList.size() + 5);
  zooDataList.emplace_back(animal);
  Save();
  return zooDataList.back();
}

void UserFarmZoo::UpdateZooMission(ZOO_MISSION mission, int value) {
  for (ZooData& z : zooDataList) z.UpdateZooMission(mission, value);
}

bool UserFarmZoo::IsGetable() const {
  return std::any_of(zooDataList.begin(), zooDataList.end(), [](const ZooData& z) { return z.IsGetable(); });
}

// Tested from the highest threshold down, in step with the FARM_..._OPEN_ID constants: 67 gives 2,
// 68 gives 3 and 69 gives 4.
int UserFarmZoo::OpenZooCount(int32_t lastBuildID) {
  if (lastBuildID > 68) return 4;
  if (lastBuildID == 68) return 3;
  if (lastBuildID > 46) return 2;
  if (lastBuildID > 25) return 1;
  return 0;
}

bool UserFarmZoo::IsPlayMakeRoad(UserFarmData& farm) {
  const UserObjectInfo* road = farm.GetObjectData(ROAD_OBJECT_ID, false);
  // A missing road object counts as not begun, just like step 0.
  if (road && road->step > 0) return false;
  return farm.lastBuildID >= FARM_ROAD_OPEN_ID;
}

// The farms form a chain: each guide needs its quest number and progress on the object before it.
// At quest 68 with 30001 at step 2, 30011 at step 1 and 30021 at step 0, the answer is 30021. At
// quest 50 with 30001 still at step 1 it is 30001, because the chicken guide wants step 2.
int UserFarmZoo::IsPlayForceGuide(UserFarmData& farm, bool startFlowFinished) const {
  if (!startFlowFinished) return -1;
  const int quest = farm.lastBuildID;
  const auto step = [&farm](int32_t oid) {
    const UserObjectInfo* info = farm.GetObjectData(oid, false);
    return info ? info->step : 0;
  };
  if (step(30001) == 1 && quest >= FARM_HORSE_OPEN_ID) return 30001;
  if (step(30001) >= 2 && quest >= FARM_CHICKEN_OPEN_ID && step(30011) < 1) return 30011;
  if (step(30011) >= 1 && quest >= FARM_SHEEP_OPEN_ID && step(30021) < 1) return 30021;
  if (step(30021) >= 1 && quest >= FARM_COW_OPEN_ID && step(30031) < 1) return 30031;
  return -1;
}

void UserFarmZoo::Init() {
  bool changed = false;
  for (ZooData& z : zooDataList)
    if (z.Repair()) changed = true;
  // Room for every kind: a farm held by a popup stays put while another one opens.
  zooDataList.reserve(zooDataList.size() + 5);
  if (!changed) return;
  engine::Log::Warning("animal farms: a saved farm had broken slots, baby or target; repaired");
  Save();
}

}  // namespace cardstead

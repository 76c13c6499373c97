/*
 * Keeps what the player's farm owns: objects with their build step, pets, skins and the skin
 * chosen per object. Lookups scan plain vectors, so the Add methods test for an id before they
 * append it. GetObjectData is the shared way to an object's record and may move one out of the
 * older map, so even IsBuildComplete can change the data. New pets and skins are reported through
 * the hook in Services, and VersionCheck fills the New-Year list from built objects.
 */
#include "foundation/records_farm.h"

#include <algorithm>

#include "foundation/data_manager.h"
#include "foundation/secure_int_prefs.h"

namespace cardstead {

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }
void Achieve(ACHIEVE_TYPE type) {
  if (auto& hook = UserFarmData::Services().achievementUpdate) hook(type, 1);
}
}  // namespace

// The saved farm.

UserFarmServices& UserFarmData::Services() {
  static UserFarmServices services;
  return services;
}

UserObjectInfo* UserFarmData::GetObjectData(int32_t oid, bool is_create) {
  for (auto& info : objInfoList)
    if (info.oid == oid) return &info;
  if (const UserObjectInfo* old = objInfoData.Get(oid)) {
    // The record is copied before Remove, because old points into the map entry that goes away.
    UserObjectInfo moved = *old;
    moved.oid = oid;  // the map's key names the object
    objInfoData.Remove(oid);
    objInfoList.push_back(moved);
    return &objInfoList.back();
  }
  if (!is_create) return nullptr;
  UserObjectInfo created;
  created.oid = oid;
  objInfoList.push_back(created);
  return &objInfoList.back();
}

void UserFarmData::AddObjectData(const std::optional<UserObjectInfo>& info) {
  if (!info) return;
  if (UserObjectInfo* held = GetObjectData(info->oid, false)) {
    // A grant can't undo progress: held step 3 stays 3 when step 1 is granted and becomes 5 when
    // step 5 is.
    held->step = std::max(held->step, info->step);
    return;
  }
  objInfoList.push_back(*info);
}

bool UserFarmData::IsBuildComplete(int32_t oid, int32_t step) {
  const UserObjectInfo* info = GetObjectData(oid, false);
  return info && info->step >= step;
}

bool UserFarmData::IsFirstAddPet() { return SecureIntPrefs::GetInt(FIRST_PET_KEY, 0) == 1; }
void UserFarmData::SetFirstAddPet(bool value) { SecureIntPrefs::SetInt(FIRST_PET_KEY, value ? 1 : 0); }

bool UserFarmData::AddPetsItem(int32_t pets_id) {
  if (pets_id == 0 || hasPetsItem(pets_id)) return false;
  // Set before push_back, since an empty list is what marks the first pet.
  if (petList.empty()) SetFirstAddPet(true);
  petList.push_back(pets_id);
  Achieve(ACHIEVE_TYPE::COLLECT_PET);
  return true;
}
bool UserFarmData::hasPetsItem(int32_t pets_id) const { return Contains(petList, pets_id); }

bool UserFarmData::AddSkinItem(int32_t skin_id) {
  if (HasSkinItem(skin_id)) return false;
  hasSkinList.push_back(skin_id);
  Achieve(ACHIEVE_TYPE::COLLECT_SKIN);
  return true;
}
bool UserFarmData::HasSkinItem(int32_t skin_id) const { return Contains(hasSkinList, skin_id); }

UserObjectSkin* UserFarmData::GetSkinObject(int32_t obj_id, bool is_crate) {
  for (auto& choice : objSkinList)
    if (choice.oid == obj_id) return &choice;
  if (!is_crate) return nullptr;
  objSkinList.push_back({obj_id, 0});
  return &objSkinList.back();
}
void UserFarmData::SetSkinObject(int32_t obj_id, int32_t skin_id) {
  // Without an earlier choice record nothing is stored; GetSkinObject with is_crate true makes
  // one, with skin 0.
  if (UserObjectSkin* choice = GetSkinObject(obj_id, false)) choice->skinId = skin_id;
}

int UserFarmData::GetEventSkinCount(int season) const {
  DataManager* data = DataManager::Instance();
  if (!data) return 0;
  int count = 0;
  for (int32_t id : hasSkinList) {
    const ExportFarmSkin* row = data->GetFarmSkinData(id);
    // An owned id without a table row is skipped, not counted.
    if (row && static_cast<int>(row->eventType) == season) ++count;
  }
  return count;
}
int UserFarmData::GetEventSkinCount(const std::optional<std::string>& season) const {
  return GetEventSkinCount(DataManager::GetSeasonEventType(season));
}

void UserFarmData::AddNewYearObject(int32_t sid) {
  if (!Contains(hasNewYearObjList, sid)) hasNewYearObjList.push_back(sid);
}

void UserFarmData::VersionCheck() {
  for (int32_t id : {NEW_YEAR_FIRST_ID, NEW_YEAR_FIRST_ID + 1}) {
    // Ids already owned are passed over, so running this on each load adds no duplicates.
    if (Contains(hasNewYearObjList, id)) continue;
    for (const auto& info : objInfoList)
      if (info.oid == id && info.step == 1) {
        hasNewYearObjList.push_back(id);
        break;
      }
  }
}

}  // namespace cardstead

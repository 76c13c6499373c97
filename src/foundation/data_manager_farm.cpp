// The farm tables' lookups.
#include <algorithm>

#include "foundation/data_manager.h"

namespace cardstead {

// Answers lookups over the farm, pet, chat and story lists by scanning them in table order.
// Single-row lookups return a pointer into the loaded list, or null, and the first match wins;
// list lookups return copies that outlive the tables. UserFarmDataApply is the one step that
// writes, putting the player's progress onto the farm objects. Unloading here empties just the
// tile and object lists, which ends any pointer GetFarmObject gave out.
void DataManager::UnloadFarmData() {
  exportFarmTileList.clear();
  exportFarmObjectList.clear();
}

// Each object gets its own copy of the player's record, so later changes to the player's data show
// only after another call. Objects without a record are reset to nullopt, which clears what an
// earlier call left. A null argument changes nothing.
void DataManager::UserFarmDataApply(UserFarmData* userFarmData) {
  if (!userFarmData) return;
  for (auto& object : exportFarmObjectList) {
    const UserObjectInfo* info = userFarmData->GetObjectData(object.oid, false);
    object.SetUserObjectInfo(info ? std::optional<UserObjectInfo>(*info) : std::nullopt);
  }
}

const ExportFarmText* DataManager::GetFarmTextData(std::string_view id) const {
  auto it = exportFarmTextDic.find(std::string(id));
  return it == exportFarmTextDic.end() ? nullptr : &it->second;
}

// Unlike the shop names, an index outside the row's texts gives nullopt, the same answer as an
// unknown id.
std::optional<std::string> DataManager::GetFarmText(std::string_view id, int index) const {
  const ExportFarmText* row = GetFarmTextData(id);
  if (!row || index < 0 || static_cast<size_t>(index) >= row->text.size()) return std::nullopt;
  return row->text[static_cast<size_t>(index)];
}
std::optional<std::string> DataManager::GetFarmText(std::string_view id) const {
  return GetFarmText(id, exportTextDic().LanguageCode());
}

const ExportFarmStep* DataManager::GetFarmStepById(int id) const {
  for (const auto& row : exportFarmStepList)
    if (row.id == id) return &row;
  return nullptr;
}
// Matches the step number within one object; GetFarmStepById takes the row's own id instead, so
// the two numbers are not interchangeable.
const ExportFarmStep* DataManager::GetFarmStep(int oid, int step) const {
  for (const auto& row : exportFarmStepList)
    if (row.oid == oid && row.step == step) return &row;
  return nullptr;
}
std::vector<ExportFarmStep> DataManager::GetFarmStepList(int oid) const {
  std::vector<ExportFarmStep> rows;
  for (const auto& row : exportFarmStepList)
    if (row.oid == oid) rows.push_back(row);
  return rows;
}
// Steps of the two event categories are left out; the rest keep table order.
std::vector<ExportFarmStep> DataManager::GetFarmObjStepListAll() const {
  std::vector<ExportFarmStep> rows;
  for (const auto& row : exportFarmStepList)
    if (row.cate != FARM_CATE::EVENT && row.cate != FARM_CATE::EVENT_SKIN) rows.push_back(row);
  return rows;
}

// The pointer is writable and refers to the shared row, so a change through it is seen by every
// later lookup.
ExportFarmObject* DataManager::GetFarmObject(int oid) {
  for (auto& row : exportFarmObjectList)
    if (row.oid == oid) return &row;
  return nullptr;
}

const ExportFarmSkin* DataManager::GetFarmSkinData(int id) const {
  for (const auto& row : exportFarmSkinList)
    if (row.id == id) return &row;
  return nullptr;
}
// The sort is by event type and stable: types 2, 1, 2 become 1, 2, 2, with the two 2s still in
// table order.
std::vector<ExportFarmSkin> DataManager::GetFarmSkinList(int oid, bool sort) const {
  std::vector<ExportFarmSkin> rows;
  for (const auto& row : exportFarmSkinList)
    if (row.oid == oid) rows.push_back(row);
  if (sort)
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ExportFarmSkin& a, const ExportFarmSkin& b) { return a.eventType < b.eventType; });
  return rows;
}

std::vector<ExportFarmReward> DataManager::GetFarmRewardList(int gid) const {
  std::vector<ExportFarmReward> rows;
  for (const auto& row : exportFarmRewardList)
    if (row.gid == gid) rows.push_back(row);
  return rows;
}

const ExportFarmPets* DataManager::GetFarmPetsById(int id) const {
  for (const auto& row : exportFarmPetsList)
    if (row.id == id) return &row;
  return nullptr;
}
// Finds the pet tied to a farm step; if several pets share the step, the first in the table is
// returned.
const ExportFarmPets* DataManager::GetFarmPetsByStepId(int step_id) const {
  for (const auto& row : exportFarmPetsList)
    if (row.step_id == step_id) return &row;
  return nullptr;
}
// Pets whose unlock type is NONE are left out, though GetFarmPetsById still finds them.
std::vector<ExportFarmPets> DataManager::GetTotalFarmPets() const {
  std::vector<ExportFarmPets> rows;
  for (const auto& row : exportFarmPetsList)
    if (row.unlock != PET_UNLOCK_TYPE::NONE) rows.push_back(row);
  return rows;
}

std::vector<ExportNpcChat> DataManager::GetNpcChatList(std::string_view spriteName) const {
  std::vector<ExportNpcChat> rows;
  // The row's category is searched for inside the sprite name, not the other way round: category
  // "cat" matches sprite "npc_cat_01". One sprite can collect rows of several categories, and an
  // empty category matches every sprite.
  for (const auto& row : exportNpcChatList)
    if (spriteName.find(row.category) != std::string_view::npos) rows.push_back(row);
  return rows;
}

// --- stories ---

const ExportScenarioName* DataManager::GetScenarioNameData(std::string_view _id) const {
  for (const auto& row : exportScenarioNameList)
    if (row.id == _id) return &row;
  return nullptr;
}

// Gives nullopt for an unknown id and for an index that is negative or past the last text.
std::optional<std::string> DataManager::GetScenarioNameText(std::string_view _id, int _index) const {
  const ExportScenarioName* row = GetScenarioNameData(_id);
  if (!row || _index < 0 || static_cast<size_t>(_index) >= row->text.size()) return std::nullopt;
  return row->text[static_cast<size_t>(_index)];
}

// Lines come back in table order with no sorting, so the table must list a story's lines in the
// order they are to be read. An unknown sid gives an empty list.
std::vector<ExportScenarioScript> DataManager::GetScenarioScript(int sid) const {
  std::vector<ExportScenarioScript> lines;
  for (const auto& row : exportScenarioScriptList)
    if (row.sid == sid) lines.push_back(row);
  return lines;
}

}  // namespace cardstead

// The collection book's rows: names, pictures and the owned rule over the farm record.
#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "foundation/collect_book.h"
#include "foundation/data_manager.h"
#include "foundation/user_info_data.h"

namespace cardstead {

std::string ExportCollectFarm::Title() const {
  DataManager* data = DataManager::Instance();
  return data ? data->GetFarmText("ctitle_" + std::to_string(id)).value_or("") : std::string();
}

namespace collect_book {
namespace {

// A broken entry is said once per run, not on every redraw of the book.
void SayOnce(const ExportCollectObject& e) {
  // The whole message is the key, so the same broken id in two collections is reported once for
  // each.
  static std::unordered_set<std::string> told;
  const std::string line = "collection " + std::to_string(e.cid) + ": entry " + std::to_string(e.tid) + " names no " +
                           (e.type == COLLECT_TYPE::SKIN ? "farm skin" : "farm step") +
                           "; it has no name and is not for sale";
  if (told.insert(line).second) engine::Log::Warning(line);
}

// Null without a data manager, for another type or for an unknown id. SkinOf tests for the other
// type, so at most one of the two answers for an entry.
const ExportFarmStep* StepOf(const ExportCollectObject& e) {
  DataManager* data = DataManager::Instance();
  return data && e.type == COLLECT_TYPE::OBJECT ? data->GetFarmStepById(e.tid) : nullptr;
}

const ExportFarmSkin* SkinOf(const ExportCollectObject& e) {
  DataManager* data = DataManager::Instance();
  return data && e.type == COLLECT_TYPE::SKIN ? data->GetFarmSkinData(e.tid) : nullptr;
}

}  // namespace

// The list is built on the first call and shared by reference. LoadCollectFarm replaces its
// contents, so pointers to rows must not be kept across a load.
std::vector<ExportCollectFarm>& exportCollectFarmList() {
  static std::vector<ExportCollectFarm> rows;
  return rows;
}

void LoadCollectFarm(const std::vector<ExportCollectFarm>& rows) { exportCollectFarmList() = rows; }

bool HasRow(const ExportCollectObject& e) {
  const bool has = StepOf(e) || SkinOf(e);
  // An entry of type NONE names nothing to look up, so it gets no warning.
  if (!has && e.type != COLLECT_TYPE::NONE) SayOnce(e);
  return has;
}

std::string Name(const ExportCollectObject& e) {
  if (const ExportFarmStep* step = StepOf(e)) return step->Name().value_or("");
  if (const ExportFarmSkin* skin = SkinOf(e)) return skin->GetSkinName(true);
  // Called only for its warning; the result is not needed here.
  HasRow(e);
  return {};
}

std::string ResUI(const ExportCollectObject& e) {
  if (const ExportFarmStep* step = StepOf(e)) return "FarmUI/" + step->res_ui;
  if (const ExportFarmSkin* skin = SkinOf(e)) return skin->res_ui;
  return {};
}

bool IsOwn(ExportCollectObject& e, UserFarmData& farm) {
  const bool newYear = e.type == COLLECT_TYPE::OBJECT && UserFarmData::IsNewYearObject(e.tid);
  auto inNewYearList = [&] {
    for (int32_t id : farm.hasNewYearObjList)
      if (id == e.tid) return true;
    return false;
  };
  // The ETC collection's New-Year objects can be taken back, so they are read afresh.
  if (newYear && e.cid == kEtcCollectionId) return e.isOwn = inNewYearList();
  // Only a true answer is cached. An entry not yet owned is looked up again on each call, so a new
  // purchase shows at once.
  if (e.isOwn) return true;
  switch (e.type) {
    // A New-Year step outside the ETC collection is also judged by the list, but once found there
    // it stays owned.
    case COLLECT_TYPE::OBJECT: e.isOwn = newYear ? inNewYearList() : farm.IsBuildComplete(e.tid, 1); break;
    case COLLECT_TYPE::SKIN: e.isOwn = farm.HasSkinItem(e.tid); break;
    default: return false;
  }
  return e.isOwn;
}

bool IsOwn(ExportCollectObject& e) {
  // The record source is a callable that may be unset, so it is tested before it is called.
  const auto& root = UserItemData::Services().rootRecord;
  UserInfoData* user = root ? root() : nullptr;
  return user ? IsOwn(e, user->userFarm) : e.isOwn;
}

std::vector<ExportCollectObject*> GetCollectObjectList(DataManager& data, int cid) {
  std::vector<ExportCollectObject*> list;
  // The loop must bind by reference: the pointers lead to the table's own entries, and they hold
  // only until that table is reloaded or resized.
  for (ExportCollectObject& e : data.exportCollectObjectList)
    if (e.cid == cid) list.push_back(&e);
  return list;
}

}  // namespace collect_book
}  // namespace cardstead

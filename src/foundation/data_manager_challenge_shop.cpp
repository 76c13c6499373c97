// The challenge-point shop's catalogue: which rows are offered, their names, and the owned and
// locked rules the shop's pages and entries share.
#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/user_info_data.h"

namespace cardstead {
namespace {

// Picks the shop rows a page may show and answers whether the player owns one or is still barred
// from it. GetChallengeShopItemPropertyData takes a row only if its category matches, its start
// date has come and IsChallengeShopItemSold finds no fault in it, beginning with the kinds listed
// here. The owned and locked rules both go through IsFarmStepBuilt, so a quest step is judged the
// same way in each. Rows are handed out as pointers into the loaded list, so they must not be kept
// past UnloadChallengeShopItemData.
bool KnownKind(ITEM_TYPE kind) {
  switch (kind) {
    case ITEM_TYPE::COIN: case ITEM_TYPE::STAR: case ITEM_TYPE::TABLE: case ITEM_TYPE::FRONT_CARD:
    case ITEM_TYPE::BACK_CARD: case ITEM_TYPE::ITEM_SET: case ITEM_TYPE::HINT: case ITEM_TYPE::UNDO:
    case ITEM_TYPE::MAGIC: case ITEM_TYPE::FARM_SKIN: case ITEM_TYPE::FARM_CONSTRUCT:
    case ITEM_TYPE::SUPERLUCKYTICKET: case ITEM_TYPE::PET: case ITEM_TYPE::CHALLENGE_POINT:
      return true;
    default:
      return false;
  }
}

// Three outcomes: nullopt when no text row has the id, an empty string when the row has no entry
// for the current language, otherwise the name. With three names, language 2 gives the last one
// and language 3 gives the empty string.
std::optional<std::string> TextIn(const std::unordered_map<int32_t, ExportChallengeShopItemText>& dic, int id) {
  auto it = dic.find(id);
  if (it == dic.end()) return std::nullopt;
  const int language = FoundationTables::GameText().LanguageCode();
  if (language < 0 || static_cast<size_t>(language) >= it->second.name.size()) return std::string();
  return it->second.name[static_cast<size_t>(language)];
}

}  // namespace

bool ExportChallengeShopItemProperty::IsUsed() const { return IsUsed(Clock::LocalNowTicks()); }

// The use flag outranks the date. A row with an empty start date, or one that does not parse,
// counts as started; otherwise it is on from the exact start tick.
bool ExportChallengeShopItemProperty::IsUsed(int64_t localNowTicks) const {
  if (!use) return false;
  if (sdate.empty()) return true;
  const std::optional<DateTime> from = DateTime::ParseTableDate(sdate);
  return !from || localNowTicks >= from->ticks;
}

// The first fault in the chain is the one reported. The farm and card lists must be loaded before
// this runs, because a lookup in an empty list fails and turns the row away.
bool DataManager::IsChallengeShopItemSold(const ExportChallengeShopItemProperty& row) const {
  const char* fault = nullptr;
  const int category = static_cast<int>(row.category);
  if (!KnownKind(row.kind)) fault = "a kind the shop does not sell";
  else if (category < 0 || category > 4) fault = "a category outside 0 to 4";
  else if (row.price < 0 || row.count < 0) fault = "a negative price or count";
  else if (row.kind == ITEM_TYPE::FARM_CONSTRUCT && !GetFarmStepById(row.itemid)) fault = "a quest step no table holds";
  else if (row.kind == ITEM_TYPE::PET && !GetFarmPetsById(row.itemid)) fault = "a pet no table holds";
  else if (row.kind == ITEM_TYPE::FARM_SKIN && !GetFarmSkinData(row.id)) fault = "a skin no table holds";
  else if (row.kind == ITEM_TYPE::TABLE && !GetTableProperty(row.itemid)) fault = "a table design no table holds";
  else if ((row.kind == ITEM_TYPE::FRONT_CARD || row.kind == ITEM_TYPE::BACK_CARD) &&
           std::none_of(exportCardProperty.begin(), exportCardProperty.end(),
                        [&](const ExportCardProperty& c) { return c.id == row.itemid; }))
    fault = "a card design no table holds";
  if (!fault) return true;
  // Lives as long as the program and is keyed by row id, so a page redrawn many times logs a bad
  // row once, even after the tables are unloaded and loaded again.
  static std::set<int> told;
  if (told.insert(row.id).second)
    engine::Log::Warning("challenge shop row " + std::to_string(row.id) + " is not offered: " + fault);
  return false;
}

std::vector<ExportChallengeShopItemProperty*> DataManager::GetChallengeShopItemPropertyData(ITEM_CATEGORY category,
                                                                                           bool is_sort) {
  std::vector<ExportChallengeShopItemProperty*> rows;
  // One clock reading serves the whole pass, so two rows with the same start date cannot be judged
  // differently.
  const int64_t now = Clock::LocalNowTicks();
  for (auto& row : exportChallengeShopItemList)
    if (row.category == category && row.IsUsed(now) && IsChallengeShopItemSold(row)) rows.push_back(&row);
  if (is_sort)
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
      // The id settles equal sort values: (sort 2, id 9), (sort 2, id 4), (sort 1, id 7) come out
      // as ids 7, 4, 9. Without is_sort the rows keep table order.
      return a->sort != b->sort ? a->sort < b->sort : a->id < b->id;
    });
  return rows;
}

std::optional<std::string> DataManager::GetChallengeShopItemName(int id) const {
  return TextIn(exportChallengeShopItemTextDic, id);
}

// The first row in table order with this itemid decides, whether or not it is on offer; its own id
// then finds the text.
std::optional<std::string> DataManager::GetChallengeShopItemNameByItemID(int id) const {
  for (const auto& row : exportChallengeShopItemList)
    if (row.itemid == id) return GetChallengeShopItemName(row.id);
  return std::nullopt;
}

// Goes from the step to its object id, then to the player's record of that object. An unknown
// step, a missing record or a recorded step of 0 all give false.
bool DataManager::IsFarmStepBuilt(int step_id, UserInfoData& user) const {
  const ExportFarmStep* step = GetFarmStepById(step_id);
  if (!step) return false;
  const UserObjectInfo* info = user.userFarm.GetObjectData(step->oid, false);
  return info && info->step > 0;
}

bool DataManager::IsChallengeShopItemOwned(const ExportChallengeShopItemProperty& row, UserInfoData& user) const {
  switch (row.kind) {
    case ITEM_TYPE::TABLE: return user.item.IsTableOwnID(row.itemid);
    case ITEM_TYPE::FRONT_CARD:
    case ITEM_TYPE::BACK_CARD: return user.item.IsCardDeckOwn(row.itemid);
    // Skins are looked up by the row's own id, not itemid, matching the GetFarmSkinData check in
    // IsChallengeShopItemSold.
    case ITEM_TYPE::FARM_SKIN: return user.userFarm.HasSkinItem(row.id);
    case ITEM_TYPE::FARM_CONSTRUCT: return IsFarmStepBuilt(row.itemid, user);
    case ITEM_TYPE::PET: return user.userFarm.hasPetsItem(row.itemid);
    // Kinds such as coins, hints and undos never count as owned.
    default: return false;
  }
}

// Only building rows with a nonzero unlock step can be locked. An unlock id that no farm step has
// keeps the row locked, since IsFarmStepBuilt then returns false.
bool DataManager::IsChallengeShopItemLocked(const ExportChallengeShopItemProperty& row, UserInfoData& user) const {
  if (row.category != ITEM_CATEGORY::BUILDING || row.unlock == 0) return false;
  return !IsFarmStepBuilt(row.unlock, user);
}

void DataManager::UnloadChallengeShopItemData() {
  exportChallengeShopItemList.clear();
  exportChallengeShopItemTextDic.clear();
}

}  // namespace cardstead

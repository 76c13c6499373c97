/*
 * Moves a saved mission record along chains, where gid picks the chain and num the place in it,
 * counted from 1. Update and UpdateAll both begin in PrepareGoals, which finds the table row for
 * gid and num and pairs each goal with the slot of the same index in data. When a pass finds every
 * goal met, complete is set and PrepareGoals refuses further progress until RewardComplete steps
 * to the next mission. Win streaks are kept apart from the slots and reach a goal only through
 * UpdateAll.
 */
#include <algorithm>

#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "foundation/records_farm.h"

// The special mission chain: its lookups, texts, streaks and the two progress hooks.
namespace cardstead {

namespace {

// Records are also read and repaired where no engine runs (tools, plain tests): no tables then.
DataManager* PetMissionTables() { return engine::World::current() ? DataManager::Instance() : nullptr; }

std::optional<std::string> MissionText(const std::string& key) {
  DataManager* data = PetMissionTables();
  return data ? data->GetPetMissionText(key) : std::nullopt;
}

// The result points into d, so callers change the saved counter in place. Null means the mode
// keeps no streak; a mode with a current counter also has a best one, so one check covers both.
int32_t* StreakOf(UserPetMissionData& d, GAME_MODE mode, bool best) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return best ? &d.k_bestWinStreak : &d.k_winStreakCount;
    case GAME_MODE::SPIDER: return best ? &d.s_bestWinStreak : &d.s_winStreakCount;
    case GAME_MODE::PYRAMID: return best ? &d.p_bestWinStreak : &d.p_winStreakCount;
    case GAME_MODE::FREECELL: return best ? &d.f_bestWinStreak : &d.f_winStreakCount;
    default: return nullptr;
  }
}

bool IsZooCollect(PET_MISSION kind) {
  const int k = static_cast<int>(kind);
  // Holds only while the zoo kinds sit side by side in the enum.
  return k >= static_cast<int>(PET_MISSION::ZOO_COLLECT_ACHIEVE_HORSE) && k <= static_cast<int>(PET_MISSION::ZOO_COLLECT_ACHIEVE_CATTLE);
}

// Kinds no report counts: outside 1..63, the streak (recounted only) and the unused numbers.
bool IsIgnored(PET_MISSION kind) {
  const int k = static_cast<int>(kind);
  if (k < 1 || k > 63 || kind == PET_MISSION::WIN_STREAK_COUNT) return true;
  return k == 10 || (k >= 14 && k <= 20) || k == 24 || k == 25 || k == 59 || k == 60;
}

// The zoo recount: the collected kinds of the goal's animal, clamped at the target; nullopt
// without a zoo record of that animal.
std::optional<bool> ZooRecount(const ExportPetMissionData& g, int32_t& slot, const UserFarmZoo& zoo) {
  // Maps goal kind to animal by distance: the horse kind gives 0 + 1 = 1, the next kind 2. Both
  // enums must keep the same animal order.
  const auto animal = static_cast<AnimalType>(static_cast<int>(g.atype) - static_cast<int>(PET_MISSION::ZOO_COLLECT_ACHIEVE_HORSE) + 1);
  const ZooData* farm = zoo.GetZooData(animal);
  if (!farm) return std::nullopt;
  // The slot is overwritten, not added to, so repeated calls cannot count an animal twice. With a
  // target of 5, a count of 3 stores 3 and gives false; 7 stores 5 and gives true.
  slot = farm->GetCollectTypeCount();
  if (slot < g.val) return false;
  slot = g.val;
  return true;
}

}  // namespace

const ExportPetMissionMain* DataManager::GetPetMissionMainById(int id) const {
  for (const auto& row : exportPetMissionMainList)
    if (row.id == id) return &row;
  return nullptr;
}
const ExportPetMissionMain* DataManager::GetPetMissionMainByNum(int gid, int num) const {
  for (const auto& row : exportPetMissionMainList)
    if (row.gid == gid && row.num == num) return &row;
  return nullptr;
}
std::vector<ExportPetMissionMain> DataManager::GetPetMissionMainList(int gid) const {
  std::vector<ExportPetMissionMain> rows;
  for (const auto& row : exportPetMissionMainList)
    if (row.gid == gid) rows.push_back(row);
  return rows;
}
// Rows keep table order, and that order ties each goal to its saved slot; reordering a mission's
// goals would hand progress to the wrong one.
std::vector<ExportPetMissionData> DataManager::GetPetMissionDataList(int mid) const {
  std::vector<ExportPetMissionData> rows;
  for (const auto& row : exportPetMissionDataList)
    if (row.mid == mid) rows.push_back(row);
  return rows;
}
std::optional<std::string> DataManager::GetPetMissionText(const std::string& id, int index) const {
  auto it = exportPetMissionTextDic.find(id);
  if (it == exportPetMissionTextDic.end() || index < 0 || size_t(index) >= it->second.text.size()) return std::nullopt;
  return it->second.text[size_t(index)];
}
std::optional<std::string> DataManager::GetPetMissionText(const std::string& id) const {
  // The language code serves as the index into the row's texts, so their order must follow the
  // codes.
  return GetPetMissionText(id, exportTextDic().LanguageCode());
}

// The title is keyed by chain and the other texts by mission: gid 2 with id 14 reads "title2" but
// "subject14".
std::optional<std::string> ExportPetMissionMain::Title() const { return MissionText("title" + std::to_string(gid)); }
std::optional<std::string> ExportPetMissionMain::Subject() const { return MissionText("subject" + std::to_string(id)); }
std::optional<std::string> ExportPetMissionMain::ItemName() const { return MissionText("item_name" + std::to_string(id)); }
std::optional<std::string> ExportPetMissionMain::ItemDesc() const { return MissionText("item_desc" + std::to_string(id)); }

// Dropping data instead of zeroing it lets PrepareGoals size the slots for the new mission's
// goals.
void UserPetMissionData::NewMissionData(int32_t chain, int32_t position) {
  gid = chain;
  num = position;
  data.reset();
  complete = false;
  scenario = false;
}

void UserPetMissionData::InitGameWinStreak(GAME_MODE mode) {
  if (int32_t* streak = StreakOf(*this, mode, false)) *streak = 0;
}

void UserPetMissionData::AddGameWinStreak(GAME_MODE mode) {
  int32_t* streak = StreakOf(*this, mode, false);
  if (!streak) return;
  ++*streak;
  int32_t* best = StreakOf(*this, mode, true);
  *best = std::max(*best, *streak);
}

int32_t UserPetMissionData::WinStreak(GAME_MODE mode) const {
  // StreakOf wants a mutable record; the cast holds because the pointer is only read.
  const int32_t* streak = StreakOf(const_cast<UserPetMissionData&>(*this), mode, false);
  return streak ? *streak : 0;
}

// RewardComplete moves to mission 1 of the next chain without checking that it exists, so a
// missing first mission marks the end. No tables also reads as ended.
bool UserPetMissionData::IsPetMissionEnd() const {
  DataManager* d = PetMissionTables();
  return !d || !d->GetPetMissionMainByNum(gid, 1);
}

const ExportPetMissionMain* UserPetMissionData::CurrentMission() const {
  DataManager* d = PetMissionTables();
  return d ? d->GetPetMissionMainByNum(gid, num) : nullptr;
}

const std::vector<ExportPetMissionData>* UserPetMissionData::PrepareGoals() {
  Init();
  if (complete) return nullptr;
  const ExportPetMissionMain* mission = CurrentMission();
  if (!mission) return nullptr;
  // Goal rows are fetched once and kept on the shared table row. The tables cannot be null here,
  // since CurrentMission just found a row in them.
  if (!mission->missonDataList) mission->missonDataList = PetMissionTables()->GetPetMissionDataList(mission->id);
  const auto& goals = *mission->missonDataList;
  // With no goals, met and the goal count would both be 0 and the mission would complete at once.
  if (goals.empty()) return nullptr;
  if (!data) data.emplace();
  // A save from before the goal table grew is padded, so no goal reads past the array.
  if (data->size() < goals.size()) data->resize(goals.size(), 0);
  return &goals;
}

bool UserPetMissionData::Update(GAME_MODE mode, PET_MISSION type, int value, const UserFarmZoo& zoo) {
  const auto* goals = PrepareGoals();
  if (!goals) return false;
  auto& progress = *data;
  size_t met = 0;
  for (size_t i = 0; i < goals->size(); ++i) {
    const ExportPetMissionData& g = (*goals)[i];
    int32_t& slot = progress[i];
    const bool matches = g.atype == type && (g.mode == GAME_MODE::NONE || g.mode == mode);
    if (!matches) {
      // Goals this report does not concern still count when already full, so a mission can be
      // finished over several reports.
      if (slot >= g.val) ++met;
      continue;
    }
    if (IsIgnored(g.atype)) continue;
    switch (g.atype) {
      case PET_MISSION::CLEAR_TIME:
        // The target is an upper limit and the slot takes the target, not the time: with 120, a
        // value of 95 stores 120.
        if (value <= g.val) slot = g.val, ++met;
        break;
      case PET_MISSION::CLEAR_SCORE:
      case PET_MISSION::CLEAR_CARD_COUNT:
      case PET_MISSION::WIN_GET_COMBO:
      case PET_MISSION::CHALLENGE_CLASSIC_GROUP_CLEAR:
        // One report must reach the target alone: with 500, two reports of 300 leave the slot
        // unchanged.
        if (value >= g.val) slot = g.val, ++met;
        break;
      default:
        if (IsZooCollect(g.atype)) {
          if (ZooRecount(g, slot, zoo).value_or(false)) ++met;
          break;
        }
        // Reports add up and are cut at the target: slot 8 plus 5 with a target of 10 stores 10.
        slot += value;
        if (slot >= g.val) slot = g.val, ++met;
        break;
    }
  }
  if (met != goals->size()) return false;
  complete = true;
  return true;
}

// Recounts what can be read from saved state, the streaks and the zoo, without a report; other
// goals are only checked.
bool UserPetMissionData::UpdateAll(const UserFarmZoo& zoo) {
  const auto* goals = PrepareGoals();
  if (!goals) return false;
  auto& progress = *data;
  size_t met = 0;
  for (size_t i = 0; i < goals->size(); ++i) {
    const ExportPetMissionData& g = (*goals)[i];
    int32_t& slot = progress[i];
    if (g.atype == PET_MISSION::WIN_STREAK_COUNT) {
      // An unmet slot follows the streak down as well as up, while a met one is frozen: with a
      // target of 3, a loss after two wins returns it to 0, but after three wins it stays met.
      if (slot < g.val) slot = WinStreak(g.mode);
      if (slot >= g.val) ++met;
    } else if (IsZooCollect(g.atype)) {
      if (ZooRecount(g, slot, zoo).value_or(false)) ++met;
    } else if (slot >= g.val) {
      ++met;
    }
  }
  if (met != goals->size()) return false;
  complete = true;
  return true;
}

// Acts once per completed mission, because NewMissionData clears complete. Without a following
// number it goes to the next chain, so gid 2 becomes gid 3, num 1.
bool UserPetMissionData::RewardComplete() {
  if (!complete) return false;
  DataManager* d = PetMissionTables();
  if (d && d->GetPetMissionMainByNum(gid, num + 1))
    NewMissionData(gid, num + 1);
  else
    NewMissionData(gid + 1, 1);
  is_view = false;
  return true;
}

}  // namespace cardstead

// Daily-mission draws and achievement lookups on the loaded tables.
#include <algorithm>

#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/missions_host.h"

namespace cardstead {

namespace {

// The host's clock takes precedence, so mission times follow it; the local clock serves only when
// there is no host.
int64_t LocalNow() {
  IMissionsHost* host = MissionsHost();
  return host ? host->Now() : Clock::LocalNowTicks();
}
// The division drops the time of day. Noon of day 5 gives the start of day 6, and so does exact
// midnight of day 5, so the result lies after the input for any tick count from 0 up.
int64_t NextMidnight(int64_t ticks) { return (ticks / kTicksPerDay + 1) * kTicksPerDay; }

// An unknown id gives no value, while a known id with an index out of range gives an empty string,
// so callers can tell the two apart.
template <class Map>
std::optional<std::string> TextOf(const Map& dic, int id, int index) {
  auto it = dic.find(id);
  if (it == dic.end()) return std::nullopt;
  const auto& texts = it->second.text;
  if (index < 0 || static_cast<size_t>(index) >= texts.size()) return std::string();
  return texts[static_cast<size_t>(index)];
}

std::string ReplaceAll(std::string text, const std::string& token, const std::string& value) {
  // The search goes on behind the inserted value, so a value that itself contains the token is not
  // replaced again and the loop ends.
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

bool Holds(const UserDailyMissionData& record, DAILYMISSION_TYPE kind) {
  return std::ranges::any_of(record.currentDailyMission, [kind](const DailyMissionData& m) { return m.id == kind; });
}

}  // namespace

// The first row with this id decides. If it lacks the current language the result is empty, and
// later rows are not tried.
std::string DataManager::GetDailyMissionText(int id) const {
  const int language = exportTextDic().LanguageCode();
  for (const auto& row : exportDailyMissionTextList) {
    if (row.id != id) continue;
    if (language >= 0 && static_cast<size_t>(language) < row.text.size()) return row.text[static_cast<size_t>(language)];
    return "";
  }
  return "";
}

// Draws one mission of a kind the record does not hold yet. The mission is returned but not added
// to the record; the caller has to do that, or the next draw may pick the same kind. Only the shop
// count and its reset time are changed here.
std::optional<DailyMissionData> DataManager::GetDailyMission(UserDailyMissionData& record) const {
  IMissionsHost* host = MissionsHost();
  const int64_t now = LocalNow();
  // Without a host the player counts as online but not as expert, so reward missions stay possible
  // and expert ones do not.
  const bool online = !host || host->IsNetworkConnected();
  const bool expert = host && host->AnyGradeAboveBronze();
  // The shop count is cleared once its reset time has passed, and the next reset is set to the
  // coming midnight. This must run before the pool is built, which reads the count.
  if (record._visitStoreCount > 0 && record._visitStoreInitTime < now) {
    record._visitStoreCount = 0;
    record._visitStoreInitTime = NextMidnight(now);
  }
  // Picking among the rows of kinds not drawn yet gives the odds of drawing again on a repeat,
  // and always ends.
  std::vector<const ExportDailyMission*> pool;
  for (const auto& row : exportDailyMissionList) {
    switch (row.mid) {
      case DAILYMISSION_TYPE::WIN_ALL_GAME: continue;
      case DAILYMISSION_TYPE::WATCH_REWARD:
        if (!online) continue;
        break;
      case DAILYMISSION_TYPE::EXPERT_MODE:
        if (!expert) continue;
        break;
      case DAILYMISSION_TYPE::VISIT_SHOP:
        if (record._visitStoreCount > 0) continue;
        break;
      default: break;
    }
    // A kind with several rows enters once for each, so it is drawn more often: two rows in a pool
    // of ten give two chances in ten.
    if (!Holds(record, row.mid)) pool.push_back(&row);
  }
  // Nothing is left when each eligible kind is already held; the draw below needs a pool of at
  // least one.
  if (pool.empty()) return std::nullopt;
  const ExportDailyMission& row = *pool[MissionRandom().Below(static_cast<uint32_t>(pool.size()))];
  DailyMissionData mission;
  mission.id = row.mid;
  mission.titleId = row.tid;
  mission.contentId = row.cid;
  mission.time = now;
  if (row.mid == DAILYMISSION_TYPE::WIN_ALL_GAME) mission.parms = std::vector<int32_t>{0, 0, 0, 0};
  mission.SetDescCount(GetDescCount(row));
  if (row.mid == DAILYMISSION_TYPE::CHANGE_CARD_DECK && host) host->InitCheckDailyMissionDiffrentDeck();
  // Keeps shop missions out of later pools until the count is cleared above.
  if (row.mid == DAILYMISSION_TYPE::VISIT_SHOP) ++record._visitStoreCount;
  return mission;
}

// Rolls a reward band, low, middle or high, and takes goal, points and reward from it. An empty
// property table works with a default row.
DailyMissionRewardData DataManager::GetDescCount(const ExportDailyMission& row) const {
  IMissionsHost* host = MissionsHost();
  const ExportDailyMissionProperty p =
      exportDailyMissionPropertyList.empty() ? ExportDailyMissionProperty{} : exportDailyMissionPropertyList.front();
  const int q = host ? host->LastBuildID() : 0;
  // The chance for a band counts only from its build threshold on; before that its share is 0 and
  // falls to the low band.
  const int a = q >= p.hterms ? p.hpercent : 0;
  const int b = q >= p.mterms ? p.mpercent : 0;
  const int c = MissionRandom().Range(0, 100);
  std::vector<ITEM_TYPE> kinds{ITEM_TYPE::COIN, ITEM_TYPE::MAGIC, ITEM_TYPE::HINT, ITEM_TYPE::UNDO};
  // The erase relies on coins standing first in the list.
  if (host && !host->HasNextBuild()) kinds.erase(kinds.begin());
  ITEM_TYPE d = kinds[MissionRandom().Below(static_cast<uint32_t>(kinds.size()))];

  int band = -1;
  // With a = 20 and b = 30, a roll of 80 or more is high, 50 to 79 middle and below 50 low. A high
  // roll that fails its gate of 15 does not drop to middle, as that branch needs a roll below 80.
  if (c >= 100 - a && q >= 15)
    band = 2;
  else if (c >= 100 - a - b && c < 100 - a && q >= 10)
    band = 1;
  else if (c < 100 - a - b)
    band = 0;
  DailyMissionRewardData result;
  if (band < 0) return result;  // the empty mission of a band whose quest gate fails
  static constexpr int kPoints[] = {10, 15, 20};
  const int coin[] = {p.lcoin, p.mcoin, p.hcoin}, magic[] = {p.lmagic, p.mmagic, p.hmagic};
  const int hint[] = {p.lhint, p.mhint, p.hhint}, undo[] = {p.lundo, p.mundo, p.hundo};
  // A row with too few levels gives a goal of 0 instead of reading past its end.
  result.descCount = static_cast<size_t>(band) < row.level.size() ? row.level[static_cast<size_t>(band)] : 0;
  result.point = kPoints[band];
  // Missions about using hints, undos or magic pay coins whatever was drawn, even when coins were
  // taken out of the draw above.
  if (row.mid == DAILYMISSION_TYPE::USE_HINT || row.mid == DAILYMISSION_TYPE::USE_UNDO ||
      row.mid == DAILYMISSION_TYPE::USE_MAGIC)
    d = ITEM_TYPE::COIN;
  result.type = d;
  switch (d) {
    case ITEM_TYPE::COIN: result.rewardCount = coin[band]; break;
    case ITEM_TYPE::MAGIC: result.rewardCount = magic[band]; break;
    case ITEM_TYPE::HINT: result.rewardCount = hint[band]; break;
    default: result.rewardCount = undo[band]; break;
  }
  return result;
}

std::vector<ExportAchieveMain> DataManager::GetAchieveMainList(int cate) const {
  std::vector<ExportAchieveMain> rows;
  for (const auto& row : exportAchieveMainList)
    if (static_cast<int>(row.category) == cate) rows.push_back(row);
  return rows;
}
// The achievement lookups return the first match as a pointer into the loaded table, or null; it
// holds only while that table is unchanged.
const ExportAchieveMain* DataManager::GetAchieveMainById(int achieve_id) const {
  for (const auto& row : exportAchieveMainList)
    if (row.aid == achieve_id) return &row;
  return nullptr;
}
const ExportAchieveMain* DataManager::GetAchieveMainByType(ACHIEVE_TYPE atype, int target_id) const {
  for (const auto& row : exportAchieveMainList)
    if (row.atype == atype && row.target == target_id) return &row;
  return nullptr;
}
std::vector<ExportAchieveLevel> DataManager::GetAchieveLevelList(int achieve_id) const {
  std::vector<ExportAchieveLevel> rows;
  for (const auto& row : exportAchieveLevelList)
    if (row.aid == achieve_id) rows.push_back(row);
  return rows;
}
const ExportAchieveLevel* DataManager::GetAchieveLevel(int achieve_id, int level) const {
  for (const auto& row : exportAchieveLevelList)
    if (row.aid == achieve_id && row.lv == level) return &row;
  return nullptr;
}
// The argument is compared with the row's rid, not with an achievement id.
const ExportAchieveReward* DataManager::GetAchieveReward(int level) const {
  for (const auto& row : exportAchieveRewardList)
    if (row.rid == level) return &row;
  return nullptr;
}
std::optional<std::string> DataManager::GetAchievementText(int id) const {
  return TextOf(exportAchieveTextDic, id, exportTextDic().LanguageCode());
}
std::optional<std::string> DataManager::GetAchievementText(int id, int index) const {
  return TextOf(exportAchieveTextDic, id, index);
}
std::string DataManager::TextFormat(const ExportAchieveMain& row) const {
  // A missing text becomes empty, and only the two card achievements have "{1}" replaced, by the
  // name of their target card.
  std::string text = GetAchievementText(row.tid).value_or("");
  if (row.atype == ACHIEVE_TYPE::PLAYGAME_CARD_FRONT || row.atype == ACHIEVE_TYPE::PLAYGAME_CARD_BACK)
    text = ReplaceAll(text, "{1}", GetCardName(row.target).value_or(""));
  return text;
}

}  // namespace cardstead

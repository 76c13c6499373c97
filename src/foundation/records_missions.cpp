// The daily missions' rollover, progress and checks, and the achievement record's operations.
#include "foundation/records_missions.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/missions_host.h"

namespace cardstead {

namespace {

// Hands out the slot by reference so that SetMissionsHost can replace its content. The pointer is
// not owned and is never deleted here, so the host must be unregistered before it goes away.
IMissionsHost*& RegisteredMissionsHost() {
  static IMissionsHost* host = nullptr;
  return host;
}
// The host's clock comes first, so the day changes by the host's time whenever one is registered.
int64_t LocalNow() {
  IMissionsHost* host = RegisteredMissionsHost();
  return host ? host->Now() : Clock::LocalNowTicks();
}
bool KnownKind(DAILYMISSION_TYPE kind) {
  const int k = static_cast<int>(kind);
  return k >= 1 && k <= 21;
}

using Box = DailyMissionPointRewardData;

// Starts a new day once initTime is reached and does nothing before that. Boxes, missions and
// points are replaced together, so unclaimed ones from the day before are lost. Without tables the
// mission list stays empty, yet the day still counts as started; DataCheck can force another try.
void RollOver(UserDailyMissionData& r) {
  const int64_t now = LocalNow();
  if (now < r.initTime) return;
  r.SetDailyReward();
  r.currentDailyMission.clear();
  DataManager* tables = DataManager::Instance();
  for (int i = 0; i < UserDailyMissionData::kMissionCount && tables; ++i) {
    std::optional<DailyMissionData> mission = tables->GetDailyMission(r);
    if (!mission) {
      engine::Log::Warning("daily missions: only " + std::to_string(i) + " kinds can be drawn today");
      break;
    }
    // The id is noted before the next draw because GetDailyMission receives this record and can
    // see what has been taken.
    r.AddDailyId(mission->id);
    r.currentDailyMission.push_back(std::move(*mission));
  }
  r._dailyPoint = 0;
  // Whole-number division drops the time of day, so any moment in day 100 gives the start of day
  // 101.
  r.initTime = (now / kTicksPerDay + 1) * kTicksPerDay;
}

// One milestone box from its pool: the entries of every column the quest has reached.
Box DrawBox(const std::vector<Box>& pool) { return pool[MissionRandom().Below(static_cast<uint32_t>(pool.size()))]; }

}  // namespace

engine::RandomSource& MissionRandom() {
  // The seed is taken once, on first use. Folding the upper half of the tick count into the lower
  // keeps its bits in play when it is cut to 32.
  static engine::RandomSource source([] {
    const auto ticks = static_cast<uint64_t>(Clock::UtcNowTicks());
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
  }());
  return source;
}

IMissionsHost* MissionsHost() { return RegisteredMissionsHost(); }
// Returns the host that was registered before, so a caller can put it back; null unregisters.
IMissionsHost* SetMissionsHost(IMissionsHost* host) { return std::exchange(RegisteredMissionsHost(), host); }

// A full list is left alone even when its day is over. A short one sets initTime to 0 so that
// RollOver cannot refuse, which also redraws the boxes and clears the day's points.
void UserDailyMissionData::DataCheck() {
  ++dataCheckCount;
  if (currentDailyMission.size() >= static_cast<size_t>(kMissionCount)) return;
  initTime = 0;
  RollOver(*this);
}

// The counter notes the rollover requests of the arrival and the screens, not the start's check.
void UserDailyMissionData::InitDailyMission() {
  ++initDailyMissionCount;
  RollOver(*this);
}

// Builds five milestone boxes, one draw for each. The last building id, the event and the
// challenge tutorial decide what the pools hold; without a host it is treated as building 0 with
// neither open.
void UserDailyMissionData::SetDailyReward() {
  IMissionsHost* host = RegisteredMissionsHost();
  const int q = host ? host->LastBuildID() : 0;
  const bool season = host && host->IsEventDateValidate();
  const bool challenge = host && host->IsChallengeTutorialClear();
  const int bonus = host ? host->CoinCollectBonus() : 0;
  // Keeps every entry whose threshold is reached, not just the highest, so q = 12 draws between
  // the 0 and 10 entries. The entry at 0 keeps a pool from being empty for q of 0 or more, which
  // DrawBox needs to pick an index.
  auto pool = [q](std::initializer_list<std::pair<int, Box>> entries) {
    std::vector<Box> held;
    for (const auto& [from, box] : entries)
      if (q >= from) held.push_back(box);
    return held;
  };
  using I = ITEM_TYPE;
  std::vector<Box> boxes;
  // The whole list is built before it is filtered, so GetRandomCrops uses up random numbers even
  // when q is below 16.
  boxes.push_back(DrawBox(pool({{0, {I::UNDO, 2}}, {10, {I::UNDO, 3}}, {15, {I::UNDO, 5}}, {16, {GetRandomCrops(1), 20}}})));
  boxes.push_back(DrawBox(pool({{0, {I::STAR, 3}}, {10, {I::STAR, 5}}, {15, {I::STAR, 7}}, {16, {I::STAR, 10}}})));
  // During the event the third box is fixed, with no draw at all.
  if (season)
    boxes.emplace_back(I::EVENTCOIN, 50);
  else
    boxes.push_back(DrawBox(pool({{0, {I::COIN, bonus + 500}},
                                  {10, {I::COIN, bonus + 1000}},
                                  {15, {I::COIN, bonus + 3000}},
                                  {16, {I::COIN, bonus + 5000}},
                                  {26, {I::FEED_HORSE, 20}},
                                  {47, {I::SUPERLUCKYTICKET, 1}}})));
  std::vector<Box> four = pool({{0, {I::HINT, 2}}, {10, {I::HINT, 3}}, {15, {I::HINT, 5}}, {16, {GetRandomCrops(2), 10}},
                                {26, {I::FEED_HORSE, 25}}, {47, {I::FEED_CHICKEN, 15}}});
  // A cleared challenge tutorial adds one more candidate and so lowers the odds of the rest; it
  // does not guarantee the ticket.
  if (challenge) four.emplace_back(I::SUPERLUCKYTICKET, 1);
  boxes.push_back(DrawBox(four));
  std::vector<Box> five = pool({{0, {I::MAGIC, 1}}, {10, {I::MAGIC, 2}}, {15, {I::MAGIC, 3}}, {16, {GetRandomCrops(4), 5}},
                                {26, {I::FEED_HORSE, 30}}, {47, {I::FEED_HORSE, 40}}});
  if (challenge) five.emplace_back(I::CHALLENGE_POINT, 5);
  boxes.push_back(DrawBox(five));
  currentDailyReward = std::move(boxes);
}

DailyMissionData* UserDailyMissionData::Find(DAILYMISSION_TYPE kind) {
  for (auto& mission : currentDailyMission)
    if (mission.id == kind) return &mission;
  return nullptr;
}

// The call is noted before the lookup, even for a kind that is not on today's list. The answer
// tells whether the mission is on the list, not whether it moved.
bool UserDailyMissionData::UpdateDailyMission(DAILYMISSION_TYPE kind, int count) {
  lastDailyMission = {kind, -1, count};
  ++dailyMissionUpdates;
  DailyMissionData* mission = KnownKind(kind) ? Find(kind) : nullptr;
  if (!mission) return false;
  if (mission->CanPlay()) {
    mission->currentCount += count;
    // Progress stops at the goal: with a goal of 5, going from 4 by 3 stores 5, and the pass is
    // told of the completion.
    if (mission->currentCount >= mission->descCount) {
      mission->currentCount = mission->descCount;
      if (IMissionsHost* host = RegisteredMissionsHost()) host->PassMissionUpdate(PASS_MISSION::DAILY_MISSION_COMPLETE, 0);
    }
  }
  return true;
}

// Tracks a mission made of four parts, each with its own counter in parms. A call adds one to the
// part at listIndex; count is only noted in lastDailyMission. With a goal of 1, the call that
// fills the fourth part sets currentCount to 1 and informs the pass.
bool UserDailyMissionData::UpdateDailyMission(DAILYMISSION_TYPE kind, int listIndex, int count) {
  lastDailyMission = {kind, listIndex, count};
  ++dailyMissionUpdates;
  DailyMissionData* mission = KnownKind(kind) ? Find(kind) : nullptr;
  if (!mission) return false;
  // The counters are created on first use, four zeros, so the all_of test below cannot pass on an
  // empty list.
  if (!mission->parms) mission->parms = std::vector<int32_t>(4, 0);
  auto& parms = *mission->parms;
  if (listIndex >= 0 && static_cast<size_t>(listIndex) < parms.size() && parms[static_cast<size_t>(listIndex)] < mission->descCount)
    ++parms[static_cast<size_t>(listIndex)];
  const bool all = std::ranges::all_of(parms, [&](int32_t v) { return v == mission->descCount; });
  // Requiring currentCount to be 0 keeps later calls from reporting the same completion again.
  if (all && mission->currentCount == 0) {
    mission->currentCount = 1;
    if (mission->currentCount >= mission->descCount)
      if (IMissionsHost* host = RegisteredMissionsHost()) host->PassMissionUpdate(PASS_MISSION::DAILY_MISSION_COMPLETE, 0);
  }
  return true;
}

void UserDailyMissionData::ResetDailyMission(DAILYMISSION_TYPE kind) {
  lastDailyMission = {kind, -1, 0};
  ++dailyMissionResets;
  DailyMissionData* mission = Find(kind);
  // A finished streak keeps its claim and is not reported to the pass a second time.
  if (mission && mission->CanPlay() && !mission->getReward) mission->currentCount = 0;
}

// Sets the claim mark and nothing else: it neither tests that the mission is finished nor adds
// points, so the caller must do both.
void UserDailyMissionData::GetReward(DAILYMISSION_TYPE kind) {
  if (DailyMissionData* mission = Find(kind)) mission->getReward = true;
}

// Keeps the list free of duplicates, which is why RemoveDailyId can stop after erasing one entry.
void UserDailyMissionData::AddDailyId(DAILYMISSION_TYPE kind) {
  if (std::ranges::find(_dailyMissionList, kind) == _dailyMissionList.end()) _dailyMissionList.push_back(kind);
}

bool UserDailyMissionData::RemoveDailyId(DAILYMISSION_TYPE kind) {
  auto it = std::ranges::find(_dailyMissionList, kind);
  if (it == _dailyMissionList.end()) return false;
  _dailyMissionList.erase(it);
  return true;
}

// Draws until enough different crops are found. The clamp to 4 is essential, since a fifth
// different crop does not exist and the loop would not end.
std::vector<ITEM_TYPE> UserDailyMissionData::GetRandomCrops(int count) {
  static constexpr ITEM_TYPE kCrops[] = {ITEM_TYPE::DELIVERY_TOMATO, ITEM_TYPE::DELIVERY_POTATO, ITEM_TYPE::DELIVERY_CARROT,
                                         ITEM_TYPE::DELIVERY_LETTUCE};
  std::vector<ITEM_TYPE> crops;
  count = std::clamp(count, 0, 4);
  while (static_cast<int>(crops.size()) < count) {
    const ITEM_TYPE pick = kCrops[MissionRandom().Below(4)];
    if (std::ranges::find(crops, pick) == crops.end()) crops.push_back(pick);
  }
  return crops;
}

// An empty mission list answers true, as all_of does on an empty range.
bool UserDailyMissionData::DailyMissionAllclearCheck() const {
  return std::ranges::all_of(currentDailyMission, [](const DailyMissionData& m) { return m.CanGetReward() && m.getReward; });
}

// True for a finished mission not yet claimed, or for an unopened box whose points are reached:
// the third box needs three times kPointsPerBox. Order is not tested here, because an earlier
// unopened box needs fewer points and is then claimable itself.
bool UserDailyMissionData::CheckCanReward() const {
  if (std::ranges::any_of(currentDailyMission, [](const DailyMissionData& m) { return m.CanGetReward() && !m.getReward; }))
    return true;
  for (size_t i = 0; i < currentDailyReward.size(); ++i)
    if (!currentDailyReward[i].isGetReward && _dailyPoint >= kPointsPerBox * static_cast<int>(i + 1)) return true;
  return false;
}

// Boxes open strictly in order: enough points for the third do not help while the first or second
// is unopened.
bool UserDailyMissionData::CanClaimBox(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= currentDailyReward.size()) return false;
  if (currentDailyReward[static_cast<size_t>(index)].isGetReward || _dailyPoint < kPointsPerBox * (index + 1)) return false;
  for (int i = 0; i < index; ++i)
    if (!currentDailyReward[static_cast<size_t>(i)].isGetReward) return false;
  return true;
}

std::vector<DAILYMISSION_TYPE> UserDailyMissionData::GetCompleteDailyIdList() const {
  std::vector<DAILYMISSION_TYPE> kinds;
  for (const auto& m : currentDailyMission)
    if (m.CanGetReward() && !m.getReward) kinds.push_back(m.id);
  return kinds;
}

// Tells whether a given deal could advance the mission. Kinds tied to one game need that game,
// EXPERT_MODE takes any level but EASY, and a changed deck does not come from a deal. Other known
// kinds pass; a value outside the known range does not.
bool UserDailyMissionData::CanCompleteMission(const DailyMissionData& data, const DailyMissionDeal& deal) {
  using D = DAILYMISSION_TYPE;
  switch (data.id) {
    case D::WIN_KLONDIKE:
    case D::COLLECT_KLONDIKE_STAR: return deal.mode == GAME_MODE::KLONDIKE;
    case D::WIN_SPIDER:
    case D::COLLECT_SPIDER_STAR: return deal.mode == GAME_MODE::SPIDER;
    case D::WIN_PYRAMID:
    case D::COLLECT_PYRAMID_STAR: return deal.mode == GAME_MODE::PYRAMID;
    case D::WIN_FREECELL:
    case D::COLLECT_FREECELL_STAR: return deal.mode == GAME_MODE::FREECELL;
    case D::CHANGE_CARD_DECK: return false;
    case D::EXPERT_MODE: return deal.level != GAME_LEVEL::EASY;
    case D::LUCKY_BONUS: return deal.luckyBonusOpen;
    default: return KnownKind(data.id);
  }
}

// --- achievements ---

UserAchieveDetail& UserAchievementData::GetDetail(int achieve_id) {
  // Asking for an unknown id adds an entry and stamps it with that id, because CheckOldData looks
  // up levels by aid and not by the map key. Code that must not add entries uses find, as
  // SetRewardComplete does.
  auto it = completeData.find(achieve_id);
  if (it != completeData.end()) return it->second;
  UserAchieveDetail& detail = completeData[achieve_id];
  detail.aid = achieve_id;
  return detail;
}

// The count goes down only after the detail accepts the claim, so a refused or unknown claim
// leaves the totals alone.
bool UserAchievementData::SetRewardComplete(int achieve_id) {
  auto it = completeData.find(achieve_id);
  if (it == completeData.end() || !it->second.SetRewardComplete()) return false;
  SetCompleteCount(achieve_id, -1);
  return true;
}

// Moves up one level per call, so a caller with plenty of experience repeats it until it answers
// false. The row is fetched before the level changes, so the cost and the copy in left belong to
// the level being left: 130 experience against a cost of 100 leaves 30.
bool UserAchievementData::AchieveLevelUp(ExportAchieveReward* left) {
  const DataManager* tables = DataManager::Instance();
  const ExportAchieveReward* row = tables ? tables->GetAchieveReward(achieveLevel) : nullptr;
  if (!row || achieveExp < row->exp) return false;
  if (left) *left = *row;
  ++achieveLevel;
  achieveExp -= row->exp;
  return true;
}

// Besides unclaimed achievements this applies the same test as AchieveLevelUp, so the notice stays
// on while a level-up is waiting.
bool UserAchievementData::CheckNoti() const {
  if (CompleteCount > 0) return true;
  const DataManager* tables = DataManager::Instance();
  const ExportAchieveReward* row = tables ? tables->GetAchieveReward(achieveLevel) : nullptr;
  return row && achieveExp >= row->exp;
}

// An id of -1 clears all four counters and ignores value. Otherwise value is added to the id's
// category, and the total is summed again from the three parts so that it cannot drift from them.
void UserAchievementData::SetCompleteCount(int id, int value) {
  if (id == -1) {
    CompleteCount = PlayCompleteCount = FarmCompleteCount = CollectCompleteCount = 0;
    return;
  }
  int32_t* count = &PlayCompleteCount;
  switch (GetAchieveCategory(id)) {
    case ACHIEVE_CATEGORY::FARM: count = &FarmCompleteCount; break;
    case ACHIEVE_CATEGORY::COLLECT: count = &CollectCompleteCount; break;
    default: break;
  }
  // A claim of a flag the recount left uncounted takes nothing below 0.
  *count = std::max(0, *count + value);
  CompleteCount = PlayCompleteCount + FarmCompleteCount + CollectCompleteCount;
}

// Ids outside the listed ones, unknown ones included, count as PLAY.
ACHIEVE_CATEGORY UserAchievementData::GetAchieveCategory(int id) {
  if (id == 10 || (id >= 28 && id <= 33)) return ACHIEVE_CATEGORY::FARM;
  if (id == 15 || id == 16 || (id >= 34 && id <= 38)) return ACHIEVE_CATEGORY::COLLECT;
  return ACHIEVE_CATEGORY::PLAY;
}

std::vector<int32_t> UserAchievementData::GetCompleteAchieveIdList() const {
  std::vector<int32_t> ids;
  for (const auto& [id, detail] : completeData)
    if (detail.complete) ids.push_back(id);
  return ids;
}

// Fills in experience for a record that has achievements but still holds the starting level and no
// experience. An achievement at lv 3 adds the rewards of level rows 0, 1 and 2. Any sum other than
// 0 stops a second run from adding it again. The level itself is not raised here; that is left to
// AchieveLevelUp.
void UserAchievementData::CheckOldData() {
  if (completeData.empty() || achieveExp != 0 || achieveLevel != 1) return;
  const DataManager* tables = DataManager::Instance();
  if (!tables) return;
  for (const auto& [id, detail] : completeData)
    for (int index = 0; index < detail.lv; ++index)
      if (const ExportAchieveLevel* level = tables->GetAchieveLevel(detail.aid, index)) achieveExp += level->reward;
}

}  // namespace cardstead

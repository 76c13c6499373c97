// The star bank record: its rows, its weekly cycle, hot time and the banking of star gains.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "foundation/records_rewards.h"

namespace cardstead {

namespace {

IStarBankHost*& RegisteredStarBankHost() {
  static IStarBankHost* host = nullptr;
  return host;
}

// Cuts the time of day off by dropping the remainder of a whole day.
int64_t DayStart(int64_t ticks) { return ticks - ticks % kTicksPerDay; }
constexpr int64_t kLastSecond = kTicksPerDay - kTicksPerSecond;  // 23:59:59 of a day
// Before this instant the first cycle waits for the coming start day instead of the last one.
const int64_t kFirstCycleRuleEnd = CivilToTicks(2021, 5, 26);

}  // namespace

IStarBankHost* StarBankHost() { return RegisteredStarBankHost(); }
IStarBankHost* SetStarBankHost(IStarBankHost* host) { return std::exchange(RegisteredStarBankHost(), host); }

void UserStarBank::Save() const {
  if (IStarBankHost* host = RegisteredStarBankHost()) host->Save(*this);
}

std::vector<StarBankReward> UserStarBank::BuiltInRows() {
  struct Row {
    int id;
    bool inapp;
    int starValue;
    ITEM_TYPE type;
    int count, tier, inappID;
  };
  // Three tiers at 300, 500 and 1000 stars, each with one inapp row and its bonus rows. ResetCheck
  // and CheckRewardItem both rebuild from this table.
  static constexpr Row kRows[kRowCount] = {
      {0, true, 300, ITEM_TYPE::STAR, 300, 0, 31},      {1, false, 300, ITEM_TYPE::STAR, 10, 0, 0},
      {2, false, 300, ITEM_TYPE::ITEM_SET, 1, 0, 0},    {3, true, 500, ITEM_TYPE::STAR, 500, 1, 41},
      {4, false, 500, ITEM_TYPE::ITEM_SET, 5, 1, 0},    {5, true, 1000, ITEM_TYPE::STAR, 1000, 2, 42},
      {6, false, 1000, ITEM_TYPE::ITEM_SET, 10, 2, 0},
  };
  // The play and set flags stay at their false defaults, so a rebuilt list has nothing unlocked or
  // checked.
  std::vector<StarBankReward> rows;
  for (const Row& r : kRows) {
    StarBankReward row;
    row.id = r.id;
    row.inapp = r.inapp;
    row.starValue = r.starValue;
    row.itemType = r.type;
    row.itemCount = r.count;
    row.parentTier = r.tier;
    row.inappID = r.inappID;
    rows.push_back(row);
  }
  return rows;
}

void UserStarBank::CheckRewardItem() {
  if (!rewardList || rewardList->empty()) rewardList = BuiltInRows();
  // Missing or empty rows are filled without a word; any other count, such as 5, is logged and the
  // saved rows are dropped along with their flags.
  if (rewardList->size() != size_t(kRowCount)) {
    engine::Log::Warning("star bank: " + std::to_string(rewardList->size()) + " saved rows; rebuilt");
    rewardList = BuiltInRows();
  }
}

void UserStarBank::Init(int64_t localNow) {
  HotTimeCheck(localNow);
  CheckRewardItem();
  ResetCheck(localNow);
}

void UserStarBank::HotTimeCheck(int64_t localNow) {
  const int64_t today = DayStart(localNow);
  // The window is worked out once per local day, so hours changed after that count from the next
  // day on.
  if (today == DayStart(hotTimeWindowStart)) return;
  hotTimeWindowStart = today + hotTimeStart * kTicksPerHour;
  // An end of 24 becomes 23:59:59 to stay within the day. Hours 18 and 24 give a window from
  // 18:00:00 up to, but not including, 23:59:59.
  hotTimeWindowEnd = hotTimeEnd == 24 ? today + kLastSecond : today + hotTimeEnd * kTicksPerHour;
}

bool UserStarBank::IsHotTimeNow(int64_t localNow) {
  HotTimeCheck(localNow);
  return editorHotTime || (hotTimeWindowStart <= localNow && localNow < hotTimeWindowEnd);
}

void UserStarBank::ResetCheck(int64_t localNow) {
  // A new record has resetTime 0 and therefore starts its first cycle on the first check.
  if (localNow < resetTime) return;
  const int d = Weekday(localNow);
  int offset = startDay - d;
  // Moves a start day still ahead back to last week's, so the cycle is already running. With start
  // day 3, Friday (5) gives -2 and Monday (1) gives 2, then -5: both land on the Wednesday just
  // past.
  if (offset > 0 && localNow >= kFirstCycleRuleEnd) offset -= 7;
  isBuyableTime = false;
  lastStarGage = 0;
  saveStar = 0;
  lastStarAdd = 0;
  buyTier = -1;
  currentTier = 0;
  isView = false;
  rewardList = BuiltInRows();
  const int64_t today = DayStart(localNow);
  startDate = today + offset * kTicksPerDay;
  // The start day comes on top of progressDay: a Wednesday start with 4 days ends on Sunday at
  // 23:59:59.
  endDate = startDate + progressDay * kTicksPerDay + kLastSecond;
  buyEndDate = chargeEndTime = endDate;
  const int ahead = startDay - d;
  // Always later than today, or each check on the start day would wipe the bank again. With start
  // day 3, Monday waits 2 days, Friday 5 and Wednesday itself 7.
  resetTime = today + (ahead > 0 ? ahead : ahead < 0 ? ahead + 7 : 7) * kTicksPerDay;
  Save();
}

void UserStarBank::BuyableCheck(int64_t localNow) {
  const int64_t left = endDate - localNow;
  // The extension can only be granted in the last 24 hours before endDate, and a cycle already
  // over is too late for it.
  if (left <= 0 || left >= kTicksPerDay || !rewardList) return;
  const bool obtained = std::any_of(rewardList->begin(), rewardList->end(),
                                    [](const StarBankReward& r) { return r.isPlayUnlock && r.isPlayCheck; });
  if (!obtained || isBuyableTime) return;
  isBuyableTime = true;
  // With 2 days, an end on Sunday at 23:59:59 moves to Tuesday at 23:59:59. Only claiming is
  // extended: chargeEndTime stays, so no stars are banked in those days.
  buyEndDate = endDate + buyableDay * kTicksPerDay;
  Save();
}

bool UserStarBank::IsStarBankValidate(int64_t localNow) {
  // The reset comes first so that the extension and the dates below are judged on the current
  // cycle, not on one that has run out.
  ResetCheck(localNow);
  BuyableCheck(localNow);
  return isOn && startDate <= localNow && (localNow <= endDate || localNow <= buyEndDate);
}

void UserStarBank::AddStarBank(int value, int64_t localNow) {
  // The validity check may start a new cycle and zero saveStar, so it has to run before the gain
  // is added.
  if (!CanSaveStar || value <= 0 || !IsStarBankValidate(localNow)) return;
  if (localNow >= chargeEndTime || currentTier > MAX_TIER_INDEX) return;
  // Capping a large value before doubling rules out an overflow and loses nothing, since the room
  // left is never above MAX_STAR.
  if (IsHotTimeNow(localNow)) value = value > MAX_STAR ? MAX_STAR : value * 2;
  if (saveStar >= MAX_STAR) return;
  // At 990 stars a hot-time gain of 15 becomes 30, but only 10 fit and the bank stops at 1000.
  const int added = std::min(value, MAX_STAR - saveStar);
  saveStar += added;
  // Adds up what was really banked, not what was offered, and holds at 32.
  lastStarAdd = std::clamp(lastStarAdd + added, 0, 32);
}

bool UserStarBank::IsCanBuyOpen() {
  const StarBankReward* main = GetRewardInappData(currentTier);
  // Tiers run from 0 to 2 here, so after the last TierUp there is no slot to mark and the answer
  // is false.
  if (!main || currentTier < 0 || currentTier >= static_cast<int>(forceOpenTier.size())) return false;
  // A reference into the record, so marking it changes saved state and the caller has to save.
  // ResetCheck does not clear these marks.
  bool& marked = forceOpenTier[size_t(currentTier)];
  if (marked || saveStar < main->starValue) return false;
  marked = true;
  return true;
}

bool UserStarBank::IsOpenMaxStar() const {
  if (openMaxStar) return false;
  const StarBankReward* main = GetRewardInappData(currentTier);
  // Without an inapp row for the tier, the full bank of MAX_STAR is the threshold.
  return saveStar >= (main ? main->starValue : MAX_STAR);
}

void UserStarBank::CheckBuyableTime(int64_t localNow) {
  // One tick before now, so the claim test in IsStarBankValidate fails at once; the bank stays
  // valid only while endDate has not passed.
  if (isBuyableTime) buyEndDate = localNow - 1;
}

// The pointer leads into rewardList and dangles once the rows are rebuilt, so fetch it again after
// any call that may reset the cycle.
const StarBankReward* UserStarBank::GetRewardInappData(int tier) const {
  if (!rewardList) return nullptr;
  for (const StarBankReward& row : *rewardList)
    if (row.parentTier == tier && row.inapp) return &row;
  return nullptr;
}
StarBankReward* UserStarBank::GetRewardInappData(int tier) {
  // std::as_const picks the const overload; without it this method would call itself without end.
  return const_cast<StarBankReward*>(std::as_const(*this).GetRewardInappData(tier));
}

// Tier 0 of the built-in rows gives the rows with ids 1 and 2, whereas GetRewardGroup also
// includes the inapp row 0.
std::vector<StarBankReward*> UserStarBank::GetRewardBonusData(int tier) {
  std::vector<StarBankReward*> rows;
  if (rewardList)
    for (StarBankReward& row : *rewardList)
      if (row.parentTier == tier && !row.inapp) rows.push_back(&row);
  return rows;
}

std::vector<StarBankReward*> UserStarBank::GetRewardGroup(int tier) {
  std::vector<StarBankReward*> rows;
  if (rewardList)
    for (StarBankReward& row : *rewardList)
      if (row.parentTier == tier) rows.push_back(&row);
  return rows;
}

StarBankReward* UserStarBank::GetRewardData(int index) {
  if (!rewardList || rewardList->empty()) return nullptr;
  // An index out of range gives the nearest row: with seven rows, -1 gives the first and 99 the
  // last. Null comes back only when there are no rows.
  return &(*rewardList)[size_t(std::clamp(index, 0, static_cast<int>(rewardList->size()) - 1))];
}

void UserStarBank::SetBuyableDay(int value) {
  if (buyableDay != value) buyableDay = value;
}
// Read when a cycle starts, so the running cycle keeps its end date; the start day works the same
// way.
void UserStarBank::SetProgressDay(int value) {
  if (progressDay != value) progressDay = value;
}
void UserStarBank::SetStartDay(int value) {
  if (startDay != value) startDay = value;
}
void UserStarBank::SetHotTimeStart(int value) {
  // 24 is refused because it would put the window's start on the next day, and HotTimeCheck uses
  // that start to tell which day the window belongs to.
  if (value < 0 || value > 23) {
    engine::Log::Warning("star bank: hot time start " + std::to_string(value) + " is no hour; kept " +
                         std::to_string(hotTimeStart));
    return;
  }
  if (hotTimeStart != value) hotTimeStart = value;
}
void UserStarBank::SetHotTimeEnd(int value) {
  // Unlike the start, the end may be 24, which HotTimeCheck turns into the last second of the day.
  if (value < 0 || value > 24) {
    engine::Log::Warning("star bank: hot time end " + std::to_string(value) + " is no hour; kept " +
                         std::to_string(hotTimeEnd));
    return;
  }
  if (hotTimeEnd != value) hotTimeEnd = value;
}

}  // namespace cardstead

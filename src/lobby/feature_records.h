#pragma once
#include <cstdint>

#include "engine/core/prefs.h"
#include "foundation/date_time.h"
#include "foundation/user_info_data.h"

// least bodies until the features these records belong to are built (features): the rules of
// their saved records that the lobby's switches and guides read. Each moves onto its record when
// its feature lands.
namespace cardstead::feature_records {

// The farm object's saved record exists with at least that step.
inline bool IsBuildComplete(const UserFarmData& farm, int32_t oid, int32_t step) {
  auto it = farm.objInfoData.find(oid);
  return it != farm.objInfoData.end() && it->second.step >= step;
}

// The animal-farm guide due now, or -1; -1 while the start flow runs.
inline int IsPlayForceGuide(const UserFarmData& farm, bool startFlowFinished) {
  if (!startFlowFinished) return -1;
  const int quest = farm.lastBuildID;
  if (IsBuildComplete(farm, 30001, 1) && !IsBuildComplete(farm, 30001, 2) && quest > 25) return 30001;
  if (IsBuildComplete(farm, 30001, 2) && quest >= 47 && !IsBuildComplete(farm, 30011, 1)) return 30011;
  if (IsBuildComplete(farm, 30011, 1) && quest >= 68 && !IsBuildComplete(farm, 30021, 1)) return 30021;
  if (IsBuildComplete(farm, 30021, 1) && quest >= 69 && !IsBuildComplete(farm, 30031, 1)) return 30031;
  return -1;
}

// The family event (id 21) within its dates on the local clock.
inline bool IsValidHolidayEvent(const UserHolidayEvent& h, int64_t localNow) {
  return h.eventId == 21 && h.startTick <= localNow && localNow < h.endTick;
}

// Shown on a fresh record or once the next opening has come.
inline bool IsShowRandomBox(const UserRandomBox& box, int64_t localNow) {
  return box._nextOpenTick == -1 || (box._nextOpenTick > 0 && box._nextOpenTick <= localNow);
}
// A taken reward schedules the next box an hour on.
inline void SetRandomBoxCondition(UserRandomBox& box, bool isReward, int64_t localNow) {
  if (!isReward) return;
  box._clearCount = 0;
  box._nextOpenTick = localNow + 60 * kTicksPerMinute;
}

inline bool IsQuinnOut(const UserFarmDelivery& d) {
  return d.quinnDeliveryIndex >= 0 && d.quinnDeliveryIndex < static_cast<int>(d.rewardList.size()) &&
         d.rewardList[static_cast<size_t>(d.quinnDeliveryIndex)].curState == DeliveryRewardState::IN_DELIVERY;
}
// No order other than the Quinn bike's is out.
inline bool AllRiderIdle(const UserFarmDelivery& d) {
  for (size_t i = 0; i < d.rewardList.size(); ++i)
    if (static_cast<int>(i) != d.quinnDeliveryIndex && d.rewardList[i].curState == DeliveryRewardState::IN_DELIVERY)
      return false;
  return true;
}

// The pass's running states: START, PLAY and SETTLE.
inline bool IsOnPassEventButton(const UserPassEvent& pass) {
  return pass.state == PASS_STATE::START || pass.state == PASS_STATE::PLAY || pass.state == PASS_STATE::SETTLE;
}
// The pass validity check's state step once a date has passed: START and PLAY settle at
// settleDate, SETTLE ends at endDate.
inline void AdvancePassState(UserPassEvent& pass, int64_t now) {
  if ((pass.state == PASS_STATE::START || pass.state == PASS_STATE::PLAY) && pass.settleDate.ticks <= now)
    pass.state = PASS_STATE::SETTLE;
  if (pass.state == PASS_STATE::SETTLE && pass.endDate.ticks <= now) pass.state = PASS_STATE::END;
}

// The album button: opened once ("OpenQuinnAlbum") and the album running, settling or ended.
inline bool IsOnAlbumEventButton(const UserAlbumData& album) {
  const AlbumEventState s = album.albumEventState;
  return engine::Prefs::GetInt("OpenQuinnAlbum") != 0 &&
         (s == AlbumEventState::PLAY || s == AlbumEventState::SETTLE || s == AlbumEventState::END);
}

// The bank is on, its start has passed and its end or its buy end has not.
inline bool IsStarBankValid(const UserStarBank& bank, int64_t localNow) {
  return bank.isOn && bank.startDate <= localNow && (localNow < bank.endDate || localNow < bank.buyEndDate);
}
// The bank's hot time: from hotTimeStart to hotTimeEnd o'clock, local time.
inline bool IsHotTimeNow(const UserStarBank& bank, int64_t localNow) {
  if (bank.editorHotTime) return true;
  const int hour = static_cast<int>((localNow % kTicksPerDay) / kTicksPerHour);
  return hour >= bank.hotTimeStart && hour < bank.hotTimeEnd;
}
// Answers once when the saved stars have reached the current tier's price; the tiers come with
// the star bank, so no tier is due yet.
inline bool IsCanBuyOpen(const UserStarBank& /*bank*/) { return false; }

}  // namespace cardstead::feature_records

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"

// Saved records of daily missions, achievements and the season pass.
namespace cardstead {

struct DailyMissionData {
  int32_t titleId = 0;
  int32_t contentId = 0;
  DAILYMISSION_TYPE id = DAILYMISSION_TYPE::NONE;
  int32_t currentCount = 0;
  int32_t descCount = 0;
  bool getReward = false;
  int32_t pointValue = 0;
  int64_t time = 0;
  int32_t rewardCount = 0;
  ITEM_TYPE type = ITEM_TYPE::NONE;
  std::optional<std::string> charIcon;
  std::optional<std::vector<int32_t>> parms;

  bool CanGetReward() const { return currentCount >= descCount; }
  bool CanPlay() const { return currentCount < descCount; }

  static constexpr auto JsonFields() {
    using T = DailyMissionData;
    return std::make_tuple(Field("titleId", &T::titleId), Field("contentId", &T::contentId), Field("id", &T::id),
                           Field("currentCount", &T::currentCount), Field("descCount", &T::descCount),
                           Field("getReward", &T::getReward), Field("pointValue", &T::pointValue),
                           Field("time", &T::time), Field("rewardCount", &T::rewardCount), Field("type", &T::type),
                           Field("charIcon", &T::charIcon), Field("parms", &T::parms));
  }
};

struct DailyMissionPointRewardData {
  std::vector<ITEM_TYPE> type;
  std::vector<int32_t> amount;
  bool isGetReward = false;

  static constexpr auto JsonFields() {
    using T = DailyMissionPointRewardData;
    return std::make_tuple(Field("type", &T::type), Field("amount", &T::amount),
                           Field("isGetReward", &T::isGetReward));
  }
};

struct UserDailyMissionData {
  std::vector<DailyMissionData> currentDailyMission;
  int64_t initTime = 0;
  std::vector<DAILYMISSION_TYPE> _dailyMissionList;
  int64_t _visitStoreInitTime = 0;
  int32_t _visitStoreCount = 0;
  int32_t _dailyPoint = 0;
  std::vector<DailyMissionPointRewardData> currentDailyReward;
  std::vector<DailyMissionData> ingameShowList;

  // Adds progress to today's mission of that kind; the missions feature fills this, until then no
  // mission of any kind is held.
  bool UpdateDailyMission(DAILYMISSION_TYPE kind, int count) {
    NoteDailyMission(kind, -1, count);
    return false;
  }
  // Rebuilds the day's missions when fewer than ten are held; the missions feature fills this.
  void DataCheck() { ++dataCheckCount; }
  // Whether the running deal can advance the mission; least body until the missions are built:
  // every mission can.
  bool CanCompleteMission(const DailyMissionData&) const { return true; }
  int dataCheckCount = 0;  // not saved

  static constexpr auto JsonFields() {
    using T = UserDailyMissionData;
    return std::make_tuple(Field("D1", &T::currentDailyMission), Field("D2", &T::initTime),
                           Field("D3", &T::_dailyMissionList), Field("D4", &T::_visitStoreInitTime),
                           Field("D5", &T::_visitStoreCount), Field("D9", &T::_dailyPoint),
                           Field("D10", &T::currentDailyReward), Field("D11", &T::ingameShowList));
  }

  // least body until the daily missions are built (result): the multi-part WIN_ALL_GAME by slot, the
  // streak reset, and the last report kept for the callers' tests (not saved).
  bool UpdateDailyMission(DAILYMISSION_TYPE kind, int listIndex, int count) {
    NoteDailyMission(kind, listIndex, count);
    return false;
  }
  void ResetDailyMission(DAILYMISSION_TYPE kind) {
    lastDailyMission = {kind, -1, 0};
    ++dailyMissionResets;
  }
  struct DailyMissionNote {
    DAILYMISSION_TYPE kind = DAILYMISSION_TYPE::NONE;
    int listIndex = -1;
    int count = 0;
  };
  DailyMissionNote lastDailyMission;
  int dailyMissionUpdates = 0, dailyMissionResets = 0;
  void NoteDailyMission(DAILYMISSION_TYPE kind, int listIndex, int count) {
    lastDailyMission = {kind, listIndex, count};
    ++dailyMissionUpdates;
  }

  // least body until the missions are built (arrival): the day's rebuild is counted.
  void InitDailyMission() { ++initDailyMissionCount; }
  int initDailyMissionCount = 0;  // not saved
};

struct UserAchieveDetail {
  int32_t aid = 0;
  int32_t lv = 0;
  int32_t val = 0;
  bool complete = false;

  static constexpr auto JsonFields() {
    using T = UserAchieveDetail;
    return std::make_tuple(Field("AD1", &T::aid), Field("AD2", &T::lv), Field("AD3", &T::val),
                           Field("AD4", &T::complete));
  }
};

struct UserAchievementData {
  OrderedMap<int32_t, UserAchieveDetail> completeData;
  int32_t achieveLevel = 1;
  int32_t achieveExp = 0;
  bool isPlayGaugeAni = false;
  int32_t CompleteCount = 0;
  int32_t PlayCompleteCount = 0;
  int32_t FarmCompleteCount = 0;
  int32_t CollectCompleteCount = 0;

  // Conversion of old achievement data, run by the root record's repair; owned by the missions feature.
  void CheckOldData() {}

  static constexpr auto JsonFields() {
    using T = UserAchievementData;
    return std::make_tuple(Field("UA1", &T::completeData), Field("UA10", &T::achieveLevel),
                           Field("UA11", &T::achieveExp), Field("UA12", &T::isPlayGaugeAni),
                           Field("CompleteCount", &T::CompleteCount), Field("PlayCompleteCount", &T::PlayCompleteCount),
                           Field("FarmCompleteCount", &T::FarmCompleteCount),
                           Field("CollectCompleteCount", &T::CollectCompleteCount));
  }
};

struct UserPassInfo {
  bool iap = false;
  int32_t stepComplete = 0;
  int32_t pointTotal = 0;
  int32_t pointRepeat = 0;
  int32_t pointWait = 0;
  int32_t repeatRewardId = 0;
  int32_t repeatRecieveCount = 0;

  void AddPointWait(int point) { pointWait += point; }

  static constexpr auto JsonFields() {
    using T = UserPassInfo;
    return std::make_tuple(Field("PI01", &T::iap), Field("PI02", &T::stepComplete), Field("PI03", &T::pointTotal),
                           Field("PI04", &T::pointRepeat), Field("PI05", &T::pointWait),
                           Field("PI06", &T::repeatRewardId), Field("PI07", &T::repeatRecieveCount));
  }
};

struct UserPassRecord {
  std::vector<int32_t> missionComplete;
  static constexpr auto JsonFields() { return std::make_tuple(Field("PR01", &UserPassRecord::missionComplete)); }
};

struct UserPassMission {
  int32_t mid = 0;
  PASS_MISSION type = PASS_MISSION::NONE;
  int32_t val = 0;
  int32_t valMax = 0;
  int32_t completeCount = 0;
  int64_t expired = 0;

  static constexpr auto JsonFields() {
    using T = UserPassMission;
    return std::make_tuple(Field("PM01", &T::mid), Field("PM02", &T::type), Field("PMD3", &T::val),
                           Field("PMD4", &T::valMax), Field("PM06", &T::completeCount), Field("PM07", &T::expired));
  }
};

struct UserPassStep {
  int32_t step = 0;
  int32_t pointNow = 0;
  int32_t pointMax = 0;
  std::vector<bool> receive;

  static constexpr auto JsonFields() {
    using T = UserPassStep;
    return std::make_tuple(Field("PS01", &T::step), Field("PS02", &T::pointNow), Field("PS03", &T::pointMax),
                           Field("PS09", &T::receive));
  }
};

struct UserPassEvent {
  int32_t passId = 0;
  int32_t gid = 0;
  PASS_STATE state = PASS_STATE::NONE;
  DateTime startDate;
  DateTime settleDate;
  DateTime endDate;
  UserPassInfo info;
  UserPassRecord record;
  std::vector<UserPassMission> missionList;
  std::vector<UserPassStep> stepList;

  // The premium track of the season pass is owned.
  bool HasPassIAP() const { return info.iap; }
  void SetPassIAP() { info.iap = true; }

  static constexpr auto JsonFields() {
    using T = UserPassEvent;
    return std::make_tuple(Field("PE01", &T::passId), Field("PE02", &T::gid), Field("PE03", &T::state),
                           Field("PE11", &T::startDate), Field("PE12", &T::settleDate), Field("PE13", &T::endDate),
                           Field("PE21", &T::info), Field("PE22", &T::record), Field("PE23", &T::missionList),
                           Field("PE24", &T::stepList));
  }
};

}  // namespace cardstead

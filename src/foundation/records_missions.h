#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"
#include "cardgame/rules/card_enums.h"

// Saved records of daily missions, achievements and the season pass.
namespace cardstead {

// The difficulty roll's result: target, the mission's own reward and its points.
struct DailyMissionRewardData {
  int32_t descCount = 0;
  ITEM_TYPE type = ITEM_TYPE::NONE;
  int32_t rewardCount = 0;
  int32_t point = 0;
};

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
  void SetDescCount(const DailyMissionRewardData& roll) {
    descCount = roll.descCount;
    type = roll.type;
    rewardCount = roll.rewardCount;
    pointValue = roll.point;
  }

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

  DailyMissionPointRewardData() = default;
  DailyMissionPointRewardData(ITEM_TYPE kind, int32_t value) : type{kind}, amount{value} {}
  // Every kind gets the same amount (the crop entries).
  DailyMissionPointRewardData(const std::vector<ITEM_TYPE>& kinds, int32_t value)
      : type(kinds), amount(kinds.size(), value) {}
  DailyMissionPointRewardData(std::vector<ITEM_TYPE> kinds, std::vector<int32_t> values)
      : type(std::move(kinds)), amount(std::move(values)) {}

  static constexpr auto JsonFields() {
    using T = DailyMissionPointRewardData;
    return std::make_tuple(Field("type", &T::type), Field("amount", &T::amount),
                           Field("isGetReward", &T::isGetReward));
  }
};

// What a running deal tells the in-game shading of missions.
struct DailyMissionDeal {
  GAME_MODE mode = GAME_MODE::NONE;
  GAME_LEVEL level = GAME_LEVEL::NONE;
  bool luckyBonusOpen = false;  // the lucky bonus is not complete and its count is above 0
};

struct UserDailyMissionData {
  static constexpr int kMissionCount = 10;
  static constexpr int kBoxCount = 5;
  static constexpr int kPointsPerBox = 20;

  std::vector<DailyMissionData> currentDailyMission;
  int64_t initTime = 0;
  std::vector<DAILYMISSION_TYPE> _dailyMissionList;
  int64_t _visitStoreInitTime = 0;
  int32_t _visitStoreCount = 0;
  int32_t _dailyPoint = 0;
  std::vector<DailyMissionPointRewardData> currentDailyReward;
  std::vector<DailyMissionData> ingameShowList;

  static constexpr auto JsonFields() {
    using T = UserDailyMissionData;
    return std::make_tuple(Field("D1", &T::currentDailyMission), Field("D2", &T::initTime),
                           Field("D3", &T::_dailyMissionList), Field("D4", &T::_visitStoreInitTime),
                           Field("D5", &T::_visitStoreCount), Field("D9", &T::_dailyPoint),
                           Field("D10", &T::currentDailyReward), Field("D11", &T::ingameShowList));
  }

  // Redraws at once when fewer than ten missions are held.
  void DataCheck();
  // The daily rollover: boxes, ten missions, points 0, next local midnight; nothing before it.
  void InitDailyMission();
  void SetDailyReward();
  // Adds progress to today's mission of that kind (cut at its target); false when none is held.
  bool UpdateDailyMission(DAILYMISSION_TYPE kind, int count);
  // The multi-part WIN_ALL_GAME progress, one counter per game.
  bool UpdateDailyMission(DAILYMISSION_TYPE kind, int listIndex, int count);
  // A lost deal's streak reset; a finished or claimed mission keeps what it earned.
  void ResetDailyMission(DAILYMISSION_TYPE kind);
  void GetReward(DAILYMISSION_TYPE kind);
  void AddDailyPoint(int value) { _dailyPoint += value; }
  void AddDailyId(DAILYMISSION_TYPE kind);
  bool RemoveDailyId(DAILYMISSION_TYPE kind);
  static std::vector<ITEM_TYPE> GetRandomCrops(int count);
  bool DailyMissionAllclearCheck() const;
  bool CheckCanReward() const;
  // Box `index` (0 to 4) has its points, is unclaimed and every box before it is claimed.
  bool CanClaimBox(int index) const;
  std::vector<DAILYMISSION_TYPE> GetCompleteDailyIdList() const;
  // Whether the running deal can advance the mission.
  static bool CanCompleteMission(const DailyMissionData& data, const DailyMissionDeal& deal);
  void SetIngameMission(std::vector<DailyMissionData> list) { ingameShowList = std::move(list); }
  const std::vector<DailyMissionData>& GetIngameMission() const { return ingameShowList; }
  DailyMissionData* Find(DAILYMISSION_TYPE kind);

  // Reports kept for the callers' tests (not saved).
  struct DailyMissionNote {
    DAILYMISSION_TYPE kind = DAILYMISSION_TYPE::NONE;
    int listIndex = -1;
    int count = 0;
  };
  DailyMissionNote lastDailyMission;
  int dailyMissionUpdates = 0, dailyMissionResets = 0;
  int dataCheckCount = 0, initDailyMissionCount = 0;
};

struct UserAchieveDetail {
  int32_t aid = 0;
  int32_t lv = 0;
  int32_t val = 0;
  bool complete = false;

  // The claim step on the row alone: false unless complete.
  bool SetRewardComplete() {
    if (!complete) return false;
    complete = false;
    ++lv;
    return true;
  }

  static constexpr auto JsonFields() {
    using T = UserAchieveDetail;
    return std::make_tuple(Field("AD1", &T::aid), Field("AD2", &T::lv), Field("AD3", &T::val),
                           Field("AD4", &T::complete));
  }
};

struct ExportAchieveReward;

struct UserAchievementData {
  OrderedMap<int32_t, UserAchieveDetail> completeData;
  int32_t achieveLevel = 1;
  int32_t achieveExp = 0;
  bool isPlayGaugeAni = false;
  int32_t CompleteCount = 0;
  int32_t PlayCompleteCount = 0;
  int32_t FarmCompleteCount = 0;
  int32_t CollectCompleteCount = 0;

  bool IsComplete() const { return CompleteCount > 0; }
  bool IsCompletePlay() const { return PlayCompleteCount > 0; }
  bool IsCompleteFarm() const { return FarmCompleteCount > 0; }
  bool IsCompleteCollect() const { return CollectCompleteCount > 0; }

  // The progress row of an id, made empty when absent.
  UserAchieveDetail& GetDetail(int achieve_id);
  bool SetRewardComplete(int achieve_id);
  void AddAchieveExp(int value) { achieveExp += value; }
  // Leaves the level when its need is reached, keeping the surplus; `left` gets the level's
  // reward row. The caller grants the reward and saves.
  bool AchieveLevelUp(ExportAchieveReward* left = nullptr);
  bool CheckNoti() const;
  void SetCompleteCount(int id, int value);
  static ACHIEVE_CATEGORY GetAchieveCategory(int id);
  std::vector<int32_t> GetCompleteAchieveIdList() const;
  // Old records: experience from levels claimed before experience was kept, once.
  void CheckOldData();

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

/*
 * Turns finished missions, point boxes and achievement levels into saved rewards. Each claim first
 * asks the user's record whether anything is due and returns empty-handed if not, so a refused
 * claim neither grants nor saves. An accepted claim marks the record, grants what it owes and ends
 * with one UserInfoSave, which keeps the mark and the grant in the same save. The two daily
 * mission claims share ReportClaim and PetMission.
 */
#include "missions/mission_claims.h"

#include "app/app_manager.h"
#include "foundation/achievement_rules.h"
#include "foundation/data_manager.h"

namespace cardstead::mission_claims {

namespace {

// The reports every claimed mission owes, but the achievement and the points.
void ReportClaim(AppManager& app) {
  app.userInfo.petCollection.UpdateData(PET_UNLOCK_TYPE::DAILY_MISSION, 1, false);
  app.UserSeasonEvent().UpdateGiftMission(SEASON_GIFT_MISSION_TYPE::DAILY_MISSION);
  app.userInfo.farmZoo.UpdateZooMission(ZOO_MISSION::CLEAR_DAILY_MISSION, 1);
}

bool PetMission(AppManager& app) { return app.PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::CLEAR_DAILY_MISSION, 1); }

}  // namespace

ClaimResult ClaimAllDailyMissions(AppManager& app) {
  ClaimResult result;
  UserDailyMissionData& daily = app.UserDailyMission();
  for (DailyMissionData& mission : daily.currentDailyMission) {
    // A mission already paid has getReward set, so pressing the button twice claims nothing more
    // and leaves claimed at 0.
    if (!mission.CanGetReward() || mission.getReward) continue;
    mission.getReward = true;
    ReportClaim(app);
    app.AchievementUpdate(ACHIEVE_TYPE::COMPLETE_DAILYMISSION, 1, 0);
    // The |= evaluates its right side on every pass, so each mission is reported even after an
    // earlier one returned true, and one true is enough to keep the flag.
    result.petMissionChanged |= PetMission(app);
    daily.AddDailyPoint(mission.pointValue);
    ++result.claimed;
  }
  if (result.claimed > 0) app.UserInfoSave();
  return result;
}

ClaimResult ClaimDailyMission(AppManager& app, DailyMissionData& mission) {
  ClaimResult result;
  if (!mission.CanGetReward() || mission.getReward) return result;
  // The widget reports first and pays after the flag, as its flight shows.
  ReportClaim(app);
  result.petMissionChanged = PetMission(app);
  mission.getReward = true;
  app.AddItem(mission.type, mission.rewardCount, false);
  app.AchievementUpdate(ACHIEVE_TYPE::COMPLETE_DAILYMISSION, 1, 0);
  app.UserInfoSave();
  result.claimed = 1;
  return result;
}

bool ClaimDailyBox(AppManager& app, int index) {
  UserDailyMissionData& daily = app.UserDailyMission();
  // The index goes straight into currentDailyReward below, so this test has to come first.
  if (!daily.CanClaimBox(index)) return false;
  DailyMissionPointRewardData& box = daily.currentDailyReward[static_cast<size_t>(index)];
  box.isGetReward = true;
  // The shorter of the two lists sets the count: three types with two amounts grant two items.
  for (size_t i = 0; i < box.type.size() && i < box.amount.size(); ++i) app.AddItem(box.type[i], box.amount[i], false);
  app.UserInfoSave();
  return true;
}

bool ClaimAchievement(AppManager& app, int aid) {
  DataManager* tables = DataManager::Instance();
  const ExportAchieveMain* row = tables ? tables->GetAchieveMainById(aid) : nullptr;
  if (!row) return false;
  UserAchievementData& record = app.UserAchieve();
  // The points belong to the level being claimed, so they are read before SetRewardComplete and
  // Complete can change the record. A level without a row is worth 0 points, but the claim still
  // goes through.
  const ExportAchieveLevel* level = row->GetAchieveLevel(record.GetDetail(aid).lv);
  const int points = level ? level->reward : 0;
  if (!record.SetRewardComplete(aid)) return false;
  achievements::Complete(record, *row);
  record.AddAchieveExp(points);
  app.UserInfoSave();
  return true;
}

std::optional<ExportAchieveReward> LevelUpAchievement(AppManager& app) {
  ExportAchieveReward left;
  if (!app.UserAchieve().AchieveLevelUp(&left)) return std::nullopt;
  app.AddItem(left.rtype, left.amount, false);
  app.UserInfoSave();
  return left;
}

std::optional<ExportAchieveReward> LevelUpAchievementWhole(AppManager& app) {
  ExportAchieveReward left;
  if (!app.UserAchieve().AchieveLevelUp(&left)) return std::nullopt;
  app.AddItem(left.rtype, left.amount, false);
  // For these two kinds the amount is an id, not a quantity: a farm step's id here, a pet's id
  // below. A step id the table does not know adds no object, while the level-up itself is still
  // saved.
  if (left.rtype == ITEM_TYPE::FARM_CONSTRUCT) {
    DataManager* tables = DataManager::Instance();
    if (const ExportFarmStep* step = tables ? tables->GetFarmStepById(left.amount) : nullptr) {
      UserObjectInfo built;
      built.oid = step->oid;
      built.step = step->step;
      app.UserFarm().AddObjectData(built);
    }
  } else if (left.rtype == ITEM_TYPE::PET) {
    app.userInfo.petCollection.ForceComplete(left.amount, false);
  }
  app.UserInfoSave();
  return left;
}

}  // namespace cardstead::mission_claims

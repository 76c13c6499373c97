#pragma once
#include <optional>

#include "foundation/feature_table_rows.h"
#include "foundation/records_missions.h"

namespace cardstead {

class AppManager;

// The claims the mission manager and the lobby widget make, with the reports they owe the pets,
// the season event, the zoo and the achievements, and the one save after them.
namespace mission_claims {

struct ClaimResult {
  int claimed = 0;                 // missions claimed
  bool petMissionChanged = false;  // the lobby's badges want a refresh
};

// The DAILY tab's claim of every complete, unclaimed mission: points, no item; one save.
ClaimResult ClaimAllDailyMissions(AppManager& app);
// The lobby widget's claim of one mission: the mission's own item, no points; saved.
ClaimResult ClaimDailyMission(AppManager& app, DailyMissionData& mission);
// Box `index` when it can be claimed: its pairs are granted in order and saved.
bool ClaimDailyBox(AppManager& app, int index);
// Claims one achievement's level: the next may be reached at once; its points go to the
// experience. False when it was not complete. Saved.
bool ClaimAchievement(AppManager& app, int aid);
// Leaves the achievement level when its need is reached and grants the left level's reward in the
// same step and save (an interrupted animation loses nothing). The reward row, or none.
std::optional<ExportAchieveReward> LevelUpAchievement(AppManager& app);
// As LevelUpAchievement, and a farm object or a pet the level leaves is granted in the same step
// and save as well (the mission manager's level-up button; the lobby only announces them).
std::optional<ExportAchieveReward> LevelUpAchievementWhole(AppManager& app);

}  // namespace mission_claims
}  // namespace cardstead

#pragma once
#include "foundation/data_manager.h"
#include "foundation/user_info_data.h"

// The achievements' progress hook and recount, on the record and the loaded tables.
namespace cardstead::achievements {

// Adds `add_val` (when above 0) to the achievement of that kind and target; true when its
// current level is reached. False when no row matches.
bool Update(UserAchievementData& record, const DataManager& tables, ACHIEVE_TYPE atype, int add_val, int target_id);
// The same check without adding (after a claim).
bool Complete(UserAchievementData& record, const ExportAchieveMain& row);
// Recounts the kinds kept in the saved statistics and the category counts; it does not save.
void UpdateAll(UserInfoData& user, const DataManager& tables);
// The recount value of a kind; 0 for kinds that are reported.
int RecountValue(const UserInfoData& user, ACHIEVE_TYPE atype);

}  // namespace cardstead::achievements

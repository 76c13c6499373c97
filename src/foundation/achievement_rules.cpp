/*
 * Keeps achievement progress in the user's record, in two ways. Update adds to a reported kind as
 * events happen and passes the row to Complete, while UpdateAll works the values out again from
 * saved statistics. Both mark a level complete once its value reaches the target.
 */
#include "foundation/achievement_rules.h"

#include <algorithm>

namespace cardstead::achievements {

bool Update(UserAchievementData& record, const DataManager& tables, ACHIEVE_TYPE atype, int add_val, int target_id) {
  const ExportAchieveMain* row = tables.GetAchieveMainByType(atype, target_id);
  if (!row) return false;
  // An amount of 0 or less adds nothing, but the level is still checked.
  if (add_val > 0) record.GetDetail(row->aid).val += add_val;
  return Complete(record, *row);
}

// False when there is no row for the current level or the value is short of it.
bool Complete(UserAchievementData& record, const ExportAchieveMain& row) {
  UserAchieveDetail& detail = record.GetDetail(row.aid);
  const ExportAchieveLevel* level = row.GetAchieveLevel(detail.lv);
  if (!level || detail.val < level->val) return false;
  // Already marked, so the answer is true without reporting it to the count again.
  if (detail.complete) return true;
  detail.complete = true;
  record.SetCompleteCount(row.aid, 1);
  return true;
}

int RecountValue(const UserInfoData& user, ACHIEVE_TYPE atype) {
  const UserPlayData& p = user.playData;
  using A = ACHIEVE_TYPE;
  switch (atype) {
    // Whole units only: a totalGameTime of 150 gives 2.
    case A::PLAY_TIME: return static_cast<int>(p.totalGameTime / 60);
    // The best single streak of the four games, not their sum.
    case A::WINNING_STREAK: return std::max({p.k_winningStreak, p.s_winningStreak, p.p_winningStreak, p.f_winningStreak});
    case A::WIN_TOTAL: return p.k_winGameCount + p.s_winGameCount + p.p_winGameCount + p.f_winGameCount;
    case A::WIN_KLONEDIKE: return p.k_winGameCount;
    case A::WIN_SPIDER: return p.s_winGameCount;
    case A::WIN_PYRAMID: return p.p_winGameCount;
    case A::WIN_FREECELL: return p.f_winGameCount;
    case A::PLAYGAME_DAILY_STREAK: return p.continueAttendence;
    case A::COLLECT_CARD_FRONT: return user.item.CardDeckOwnCount(CARD_DATA_KIND::FRONT);
    case A::COLLECT_CARD_BACK: return user.item.CardDeckOwnCount(CARD_DATA_KIND::BACK);
    case A::WIN_CHANCEMODE: return p.k_chancePlay + p.s_chancePlay + p.p_chancePlay + p.f_chancePlay;
    case A::COLLECT_PET: return static_cast<int>(user.userFarm.petList.size());
    case A::COLLECT_TABLE: return static_cast<int>(user.item.tableOwn.size());
    case A::COLLECT_SKIN: return static_cast<int>(user.userFarm.hasSkinList.size());
    case A::COLLECT_CARD_COLLECTION: return static_cast<int>(user.item.ownCollection.size());
    default: return 0;
  }
}

void UpdateAll(UserInfoData& user, const DataManager& tables) {
  UserAchievementData& record = user.achieve;
  // Reset before the loop reports the reached rows afresh.
  record.SetCompleteCount(-1, 0);
  for (const ExportAchieveMain& row : tables.GetAchieveMainListAll()) {
    UserAchieveDetail& detail = record.GetDetail(row.aid);
    const int value = RecountValue(user, row.atype);
    // A daily streak may fall, so it is overwritten: 5 becomes 1 after a break. Other kinds keep
    // the larger value, so 12 stays 12 when the recount finds 9, and a reported kind survives its
    // recount of 0.
    if (row.atype == ACHIEVE_TYPE::PLAYGAME_DAILY_STREAK)
      detail.val = value;
    else
      detail.val = std::max(detail.val, value);
    const ExportAchieveLevel* level = row.GetAchieveLevel(detail.lv);
    // A flag whose value fell below the target stays set but is not counted.
    if (level && detail.val >= level->val) {
      detail.complete = true;
      record.SetCompleteCount(row.aid, 1);
    }
  }
}

}  // namespace cardstead::achievements

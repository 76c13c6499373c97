/*
 * Orders, filters and describes achievement rows from table data and the player's record, keeping
 * no state between calls. SortList runs SortAchieveMainList through a stable sort, so the record
 * is asked for both rows' details at each comparison. RowFor turns one achievement and its detail
 * into display values, while GaugeFor and BubbleText prepare the experience gauge and a coloured
 * count.
 */
#include "missions/manage/achieve_tab_rules.h"

#include <algorithm>

namespace cardstead::achieve_tab {

namespace {

// Not capped, so 50 of 40 gives 1.25. A level without a positive target counts as 1, which also
// avoids dividing by zero.
float AchieveRatio(const UserAchieveDetail& d, const ExportAchieveLevel& level) {
  return level.val > 0 ? static_cast<float>(d.val) / static_cast<float>(level.val) : 1.0f;
}

}  // namespace

bool SortAchieveMainList(const ExportAchieveMain& a, const ExportAchieveMain& b, UserAchievementData& record) {
  const UserAchieveDetail da = record.GetDetail(a.aid);
  const UserAchieveDetail db = record.GetDetail(b.aid);
  if (da.complete && db.complete) {
    if (da.lv != db.lv) return da.lv > db.lv;
    return a.aid < b.aid;
  }
  const ExportAchieveLevel* p = a.GetAchieveLevel(da.lv);
  const ExportAchieveLevel* q = b.GetAchieveLevel(db.lv);
  // A row without a level entry goes behind one that has it. With both missing neither comes
  // first, and the stable sort keeps their order.
  if (!p || !q) return p != nullptr;
  const float ra = AchieveRatio(da, *p), rb = AchieveRatio(db, *q);
  if (ra != rb) return ra > rb;
  return a.aid < b.aid;
}

void SortList(std::vector<ExportAchieveMain>& list, UserAchievementData& record) {
  std::stable_sort(list.begin(), list.end(), [&record](const ExportAchieveMain& a, const ExportAchieveMain& b) {
    return SortAchieveMainList(a, b, record);
  });
}

std::vector<ExportAchieveMain> FilterFarm(const std::vector<ExportAchieveMain>& list, bool deliveriesOpen,
                                          const std::function<bool(int)>& hasZoo) {
  std::vector<ExportAchieveMain> kept;
  for (const ExportAchieveMain& row : list) {
    const int kind = static_cast<int>(row.atype);
    if (kind == static_cast<int>(ACHIEVE_TYPE::DELIVERY_COMPLETED) && !deliveriesOpen) continue;
    // Kinds 30 to 33 map to farms 1 to 4, so 32 asks hasZoo(3). An empty hasZoo counts as no farm,
    // because calling it would throw.
    if (kind >= 30 && kind <= 33 && !(hasZoo && hasZoo(kind - 29))) continue;
    kept.push_back(row);
  }
  return kept;
}

ItemInfo SetItemInfo(ITEM_TYPE type, int amount) {
  switch (type) {
    case ITEM_TYPE::SUPERLUCKYTICKET:
      return {amount <= 10 ? "missionmanage_mission_item_06" : "missionmanage_mission_item_07", "superluckybonus"};
    case ITEM_TYPE::ITEM_SET: return {"missionmanage_mission_item_01", "itemset"};
    case ITEM_TYPE::STAR:
      // The bounds are inclusive: 150 stars take the 02 sprite, 151 the 03 one.
      return {amount <= 150   ? "missionmanage_mission_item_02"
              : amount <= 500 ? "missionmanage_mission_item_03"
              : amount <= 900 ? "missionmanage_mission_item_04"
                              : "missionmanage_mission_item_05",
              "stars"};
    default: return {};
  }
}

Gauge GaugeFor(int exp, int need, bool zero) {
  Gauge g;
  g.need = need;
  // std::clamp needs an upper bound no lower than the lower one, so a negative need is raised to 0
  // here.
  g.shown = zero ? 0 : std::clamp(exp, 0, std::max(need, 0));
  g.fraction = need > 0 ? std::clamp(static_cast<float>(g.shown) / static_cast<float>(need), 0.0f, 1.0f) : 0.0f;
  return g;
}

std::string BubbleText(int shown, int need) {
  return "[FEE33A]" + std::to_string(shown) + "[-]/" + std::to_string(need);
}

Row RowFor(const ExportAchieveMain& main, const UserAchieveDetail& detail) {
  Row row;
  row.level = main.GetAchieveLevel(detail.lv);
  if (row.level) {
    row.target = row.level->val;
    row.claimable = detail.complete;
    row.shown = detail.complete ? row.target : std::min(detail.val, row.target);
    row.points = row.level->reward;
    return row;
  }
  // With no level entry left, the last level is shown full, with points at 0 and nothing to claim.
  // The pointer leads into main's own list, so main must outlive the row.
  row.finished = true;
  if (!main.AchieveLevelList.empty()) row.level = &main.AchieveLevelList.back();
  row.target = row.level ? row.level->val : 0;
  row.shown = row.target;
  return row;
}

bool IsFlyingItem(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::TABLE:
    case ITEM_TYPE::FRONT_CARD:
    case ITEM_TYPE::BACK_CARD:
    case ITEM_TYPE::FARM_CONSTRUCT:
    case ITEM_TYPE::PET: return false;
    default: return true;
  }
}

}  // namespace cardstead::achieve_tab

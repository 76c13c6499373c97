#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/feature_table_rows.h"
#include "foundation/records_missions.h"

// What the ACHIEVE page shows, worked out from the tables and the record alone.
namespace cardstead::achieve_tab {

// Whether `a` lists before `b`: both complete, the higher level first; a finished one sinks;
// else the higher progress ratio first; ties by the lower id.
bool SortAchieveMainList(const ExportAchieveMain& a, const ExportAchieveMain& b, UserAchievementData& record);
void SortList(std::vector<ExportAchieveMain>& list, UserAchievementData& record);

// The FARM sub-tab keeps the delivery achievement only with deliveries open and each animal
// farm's only when that farm exists (`hasZoo(1..4)`: horse, chicken, sheep, cow).
std::vector<ExportAchieveMain> FilterFarm(const std::vector<ExportAchieveMain>& list, bool deliveriesOpen,
                                          const std::function<bool(int)>& hasZoo);

// A reward icon's sprite and its name's text key by kind and amount; empty for other kinds.
struct ItemInfo {
  std::string sprite, textKey;
};
ItemInfo SetItemInfo(ITEM_TYPE type, int amount);

// The gauge: the shown experience (capped at the need, 0 when `zero`) and its fill.
struct Gauge {
  int shown = 0, need = 0;
  float fraction = 0;
};
Gauge GaugeFor(int exp, int need, bool zero);
// "[FEE33A]shown[-]/need".
std::string BubbleText(int shown, int need);

// One row: its level row (the last once finished), the shown value and whether it can be claimed.
struct Row {
  const ExportAchieveLevel* level = nullptr;
  int shown = 0, target = 0, points = 0;
  bool claimable = false, finished = false;
};
Row RowFor(const ExportAchieveMain& main, const UserAchieveDetail& detail);

// Rewards the ACHIEVE page hands to the lobby (closing the manager) instead of flying them.
bool IsFlyingItem(ITEM_TYPE type);

}  // namespace cardstead::achieve_tab

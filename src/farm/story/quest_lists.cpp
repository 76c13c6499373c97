/*
 * Turns the step table into the rows of the quest and story lists and works out which row to focus
 * and what its figures read. Steps, LastBuildID and HasNextBuild read the live state; the other
 * functions use only their arguments, so callers pass that state in.
 */
#include "farm/story/quest_lists.h"

#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "ui/ui_number_format.h"

namespace cardstead::quest_lists {

// The static empty list gives the returned reference something lasting to point at when there is
// no data manager.
const std::vector<ExportFarmStep>& Steps() {
  static const std::vector<ExportFarmStep> none;
  const DataManager* data = DataManager::Instance();
  return data ? data->GetFarmStepListAll() : none;
}

int LastBuildID() {
  if (const FarmManager* farm = FarmManager::Instance()) return farm->lastBuildID;
  AppManager* app = AppManager::Instance();
  return app ? app->UserFarm().lastBuildID : 0;
}

bool HasNextBuild() {
  const FarmManager* farm = FarmManager::Instance();
  return farm && farm->nextBuildObject;
}

ExportFarmStep ClosingRow() {
  ExportFarmStep row;
  row.id = kClosingRowId;
  return row;
}

std::vector<ExportFarmStep> QuestRows(const std::vector<ExportFarmStep>& steps, bool appendClosing) {
  std::vector<ExportFarmStep> rows;
  for (const ExportFarmStep& s : steps)
    if (s.cate != FARM_CATE::EVENT && s.cate != FARM_CATE::EVENT_SKIN) rows.push_back(s);
  if (appendClosing) rows.push_back(ClosingRow());
  return rows;
}

std::vector<ExportFarmStep> StoryRows(const std::vector<ExportFarmStep>& steps, int lastBuildID) {
  std::vector<ExportFarmStep> rows;
  for (const ExportFarmStep& s : steps)
    if (s.cate != FARM_CATE::EVENT && s.id <= lastBuildID) rows.push_back(s);
  // The rows are copies, so changing the story id here leaves the step table as it was.
  if (!rows.empty()) rows.front().scenario_id = kFirstStoryId;
  rows.push_back(ClosingRow());
  return rows;
}

// With rows 10, 20, 30 and the closing row, a last built id of 20 gives position 2, the row of 30,
// while a next step waits. An id that is not listed gives row 0.
int CurrentQuestRow(const std::vector<ExportFarmStep>& rows, int lastBuildID, bool hasNextBuild) {
  const int last = std::max(0, static_cast<int>(rows.size()) - 1);
  if (!hasNextBuild) return last;
  int position = 0;
  if (lastBuildID >= 1)
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].id == lastBuildID) {
        position = static_cast<int>(i) + 1;
        break;
      }
  return std::min(position, last);
}

int RowAfter(const std::vector<ExportFarmStep>& rows, int id) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id == id) return std::min(static_cast<int>(i) + 1, static_cast<int>(rows.size()) - 1);
  return 0;
}

std::string PriceText(int64_t current, int64_t dest) {
  const std::string held = FormatN0(current), cost = FormatN0(dest);
  if (current < dest) return "[E34B5F]" + held + "[-][4C4C4C]/" + cost + "[-]";
  return "[4C4C4C]" + held + "[-][4C4C4C]/" + cost + "[-]";
}

// Not capped here: 150 coins for a cost of 100 give 1.5, which ProgressPercent cuts to 100.
float ProgressFill(int64_t coins, int64_t cost) {
  if (cost <= 0) return 1.0f;
  return static_cast<float>(coins) / static_cast<float>(cost);
}

int ProgressPercent(int64_t coins, int64_t cost) {
  return static_cast<int>(std::floor(std::min(ProgressFill(coins, cost), 1.0f) * 100.0f));
}

// Icon 3 is in the second column and second row, at -75, 85.
engine::Vector3 SkinIconPosition(int i) {
  return {static_cast<float>(i % 2) * -75.0f, static_cast<float>(i / 2) * 75.0f + 10.0f, 0};
}

engine::Vector2 ConstructSize(const std::string& res_plant) {
  return res_plant == "obj_00_construction" ? engine::Vector2{140, 110} : engine::Vector2{128, 124};
}

}  // namespace cardstead::quest_lists

#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/farm_table_rows.h"

namespace cardstead {

// The rows of the quest viewer's two lists, made from the step table.
namespace quest_lists {

inline constexpr int kClosingRowId = -1000;
inline constexpr int kFirstStoryId = 1;  // the first farm tutorial's story opens the story list

ExportFarmStep ClosingRow();
// Every step of the chain (neither EVENT nor EVENT_SKIN) in table order, then the closing row
// when asked.
std::vector<ExportFarmStep> QuestRows(const std::vector<ExportFarmStep>& steps, bool appendClosing);
// Every built step that is not EVENT, the first showing the first story, then the closing row.
std::vector<ExportFarmStep> StoryRows(const std::vector<ExportFarmStep>& steps, int lastBuildID);
// The row of the quest being built: the row after the last built step, at most the last row;
// the last row (the closing one) once the chain is done.
int CurrentQuestRow(const std::vector<ExportFarmStep>& rows, int lastBuildID, bool hasNextBuild);
// The row after the step `id`, at most the last row; row 0 for an id not in the list.
int RowAfter(const std::vector<ExportFarmStep>& rows, int id);

// What the lists are made from, read live: the step table (empty without one), the last built
// step (the farm's, else the saved record's) and whether a next step waits to be built.
const std::vector<ExportFarmStep>& Steps();
int LastBuildID();
bool HasNextBuild();

// The quest row's figures.
// "[E34B5F]held[-][4C4C4C]/cost[-]" while short, all grey once the coins cover the cost.
std::string PriceText(int64_t current, int64_t dest);
// The whole percent of the coins over the cost, cut and capped at 100; 100 for a free step.
int ProgressPercent(int64_t coins, int64_t cost);
float ProgressFill(int64_t coins, int64_t cost);
// Skin icon i: two columns 75 apart, the second to the left, rows 75 apart going up from 10.
engine::Vector3 SkinIconPosition(int i);
// The construction sprite's size for its name.
engine::Vector2 ConstructSize(const std::string& res_plant);

}  // namespace quest_lists
}  // namespace cardstead

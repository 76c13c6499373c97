/*
 * Keeps the parsed music rows and answers lookups by scanning them in file order. The name and bid
 * lookups both go through GetBgmData, so an unknown id comes back as an empty string or 0.
 */
#include "foundation/bgm_list_table.h"

namespace cardstead {

void BgmListTable::Load(const std::optional<std::string>& text) {
  // When parsing yields nothing, the rows of an earlier load stay in place.
  if (auto rows = ParseTableRows<ExportBgmList>("ExportBgmList", text)) rows_ = std::move(*rows);
}

int BgmListTable::SeasonGroup(SEASON_EVENT_TYPE type) {
  switch (type) {
    case SEASON_EVENT_TYPE::VALENTINES: return 4;
    case SEASON_EVENT_TYPE::SPRING: return 5;
    case SEASON_EVENT_TYPE::FESTIVAL: return 6;
    case SEASON_EVENT_TYPE::VACANCE: return 7;
    case SEASON_EVENT_TYPE::HALLOWEEN: return 2;
    case SEASON_EVENT_TYPE::CHRISTMAS: return 3;
    default: return 0;
  }
}

std::vector<ExportBgmList> BgmListTable::GetDefaultBgmList(const std::optional<SeasonWindow>& season,
                                                           int64_t nowLocalTicks) const {
  int group = 0;
  // The end is exclusive: at delayTime itself the season's group is no longer added, and group 0
  // adds nothing new below.
  if (season && nowLocalTicks >= season->startTime && nowLocalTicks < season->delayTime)
    group = SeasonGroup(season->type);
  std::vector<ExportBgmList> out;
  for (const auto& row : rows_)
    if (row.gid == 0 || row.gid == 1 || row.gid == group) out.push_back(row);
  return out;
}

std::string BgmListTable::BgmName(int id) const {
  const auto* row = GetBgmData(id);
  return row ? row->title : std::string();
}

int BgmListTable::GetBgmId(int id) const {
  const auto* row = GetBgmData(id);
  return row ? static_cast<int>(row->bid) : 0;
}

// The pointer reaches into rows_, so a later Load or Clear invalidates it. With duplicate ids the
// first row wins.
const ExportBgmList* BgmListTable::GetBgmData(int id) const {
  for (const auto& row : rows_)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace cardstead

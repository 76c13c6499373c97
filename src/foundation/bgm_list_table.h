#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/table_rows.h"

namespace cardstead {

// The window of the season event as the season schedule record holds it (local ticks).
struct SeasonWindow {
  SEASON_EVENT_TYPE type = SEASON_EVENT_TYPE::NONE;
  int64_t startTime = 0;
  int64_t delayTime = 0;
};

// The music list table ("JsonData/ExportBgmList"), in file order.
class BgmListTable {
 public:
  void Load(const std::optional<std::string>& text);
  void Clear() { rows_.clear(); }

  const std::vector<ExportBgmList>& GetBgmList() const { return rows_; }
  // The tracks offered to a player who never chose any: groups 0 and 1, plus the running
  // season's group while `nowLocalTicks` is inside the season window.
  std::vector<ExportBgmList> GetDefaultBgmList(const std::optional<SeasonWindow>& season, int64_t nowLocalTicks) const;
  // Music group of a season kind: VALENTINES 4, SPRING 5, FESTIVAL 6, VACANCE 7, HALLOWEEN 2,
  // CHRISTMAS 3; 0 for any other kind.
  static int SeasonGroup(SEASON_EVENT_TYPE type);

  std::string BgmName(int id) const;
  int GetBgmId(int id) const;
  const ExportBgmList* GetBgmData(int id) const;
  bool isLast(int id) const { return !rows_.empty() && rows_.back().id == id; }

 private:
  std::vector<ExportBgmList> rows_;
};

}  // namespace cardstead

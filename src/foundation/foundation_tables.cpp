/*
 * Holds the shared tables as function-local statics, built on first call and handed out by
 * reference, so callers read and change the same instances.
 */
#include "foundation/foundation_tables.h"

#include "foundation/date_time.h"

namespace cardstead {

GameTextTable& FoundationTables::GameText() {
  static GameTextTable table;
  return table;
}

BgmListTable& FoundationTables::BgmList() {
  static BgmListTable table;
  return table;
}

std::vector<ExportCardCollection>& FoundationTables::CardCollections() {
  static std::vector<ExportCardCollection> rows;
  return rows;
}

std::function<std::optional<SeasonWindow>()>& FoundationTables::SeasonWindowSource() {
  static std::function<std::optional<SeasonWindow>()> source;
  return source;
}

std::optional<SeasonWindow> FoundationTables::CurrentSeasonWindow() {
  auto& source = SeasonWindowSource();
  // Calling an empty std::function throws, so an unset source counts as no window.
  return source ? source() : std::nullopt;
}

std::vector<ExportBgmList> FoundationTables::DefaultBgmList() {
  return BgmList().GetDefaultBgmList(CurrentSeasonWindow(), Clock::LocalNowTicks());
}

// Leaves the season window source in place, so it survives an unload.
void FoundationTables::Clear() {
  GameText().Clear();
  BgmList().Clear();
  CardCollections().clear();
}

}  // namespace cardstead

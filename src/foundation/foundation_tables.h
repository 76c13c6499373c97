#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "foundation/bgm_list_table.h"
#include "foundation/game_text_table.h"
#include "foundation/table_rows.h"

namespace cardstead {

// The loaded tables that the foundation's records read. The table store fills them when it loads
// and clears them when it unloads; until then they are empty and every lookup answers its default.
class FoundationTables {
 public:
  static GameTextTable& GameText();
  static BgmListTable& BgmList();
  static std::vector<ExportCardCollection>& CardCollections();

  // The season window of the app hub's season schedule record, when it holds one.
  static std::function<std::optional<SeasonWindow>()>& SeasonWindowSource();
  static std::optional<SeasonWindow> CurrentSeasonWindow();

  // The default music list now, by the device's local clock.
  static std::vector<ExportBgmList> DefaultBgmList();

  static void Clear();
};

}  // namespace cardstead

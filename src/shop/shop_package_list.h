#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/shop_table_rows.h"
#include "foundation/user_item_data.h"

namespace cardstead {

// The package tab's lists: what shows in the featured column, and what the show-more bar unfolds.
struct PackageLists {
  std::vector<ExportShopItem> featured;
  std::vector<ExportShopItem> remaining;
  std::optional<ExportShopItem> resale;
};

// The resale offer: the live one, or a new draw among the older packages not yet obtained (seven
// days, UTC). A new draw clears the notice flag in the same save, so a stop cannot lose the notice.
std::optional<ExportShopItem> GetResalePackageItem(UserItemData& items);
std::optional<ExportShopItem> NewResalePackageItem(UserItemData& items);
// The featured column and the rest, in the tab's order; `festivalOpen` lets the season package in.
PackageLists BuildPackageLists(UserItemData& items, bool festivalOpen);
// "(2 Days)", "(00:59:05)", "(00:00:00)" once it ran out.
std::string ResaleCountdownText(int64_t remainingTicks);
// The notice's form of the same: "2 Days", "00:59:05", "00m 00s".
std::string ResaleNoticeTimeText(int64_t remainingTicks);
// The game-text key of the season's coin boost line; empty outside the six seasons.
std::string GetBoostString(SEASON_EVENT_TYPE season);
// The shader of a package's glow, the touch picture of the table it holds: additive, but table
// 52's, whose picture draws with plain alpha (empty: the default shader).
inline const char* PackageGlowShader(int tableId) {
  return tableId == 52 ? "" : "Unlit/Transparent Colored Additive";
}
// The package's first table, whose touch picture is its glow; 0 without one.
int PackageGlowTable(const std::vector<ExportShopPackage>& rows);
// Height of the show-more column of `n` cells.
inline float MoreCollectHeight(int n) { return n > 0 ? 350.0f * static_cast<float>(n) + 25.0f : 0.0f; }

}  // namespace cardstead

#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/feature_table_rows.h"

namespace cardstead::challenge_shop {

using Row = ExportChallengeShopItemProperty;

// Title colour of an entry: 0, or for buildings 1 from quest step 11011 and 2 from 11023.
int TitleColorIndex(const Row& row);

// The free-points wait: "{0:00}:{1:00}:{2:00}" of a span's hours, minutes and seconds.
std::string AdCountdownText(int64_t spanTicks);
// The banner's countdown: "{0:D2}:{1:D2}:{2:D2}", "00:00:00" at or past the end.
std::string BannerCountdownText(int64_t remainingTicks);
// The package popup's countdown: "00m 00s" below one tick; "{0:D2}h {1:D2}m" above a minute in
// all, else "{0:D2}m {1:D2}s".
std::string PackageCountdownText(int64_t remainingTicks);
// A span's clock parts as a time span shows them (hours within the day).
struct SpanParts {
  int64_t hours, minutes, seconds;
};
SpanParts Parts(int64_t spanTicks);

// Free points fly one icon per point the wallet is ahead of the shown counter; none when it is not.
int FreePointFlightCount(int shownPoint, int wallet);

// The page orders. `owned` answers the owned rule of a row.
using Owned = std::function<bool(const Row&)>;
// Buildings not yet built first, then by id; the first free-points row (if any) at the head.
std::vector<Row*> ConstructOrder(std::vector<Row*> buildings, const std::vector<Row*>& points, const Owned& built);
// Pets not yet owned first, then by id.
std::vector<Row*> PetOrder(std::vector<Row*> pets, const Owned& owned);
// Items, with each design not owned inserted before the items (after the designs already put
// there) and each owned design appended at the end.
std::vector<Row*> ItemOrder(std::vector<Row*> items, const std::vector<Row*>& cards, const Owned& owned);

}  // namespace cardstead::challenge_shop

/*
 * Builds the package tab's two lists and the texts of the resale countdown. BuildPackageLists
 * moves rows from the remaining list to the featured one in a fixed order of steps, each depending
 * on what the earlier ones left. It asks GetResalePackageItem for the resale offer, which may draw
 * a new one and save, so building the lists can change user data.
 */
#include "shop/shop_package_list.h"

#include <algorithm>
#include <cstdio>

#include "app/app_manager.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"

namespace cardstead {
namespace {

using Category = ExportShopItem::Category;
constexpr int kSeasonPackage = 178;
constexpr int64_t kResaleTicks = 7 * 24 * kTicksPerHour;

std::string Clock3(int64_t ticks) {
  // The divisor is the ticks in one second. Hours are not wrapped at 24; both callers pass less
  // than a day.
  const int64_t s = ticks / (kTicksPerHour / 3600);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
  return buf;
}

}  // namespace

// Changes the resale record but does not save; GetResalePackageItem does that after clearing the
// notice flag.
std::optional<ExportShopItem> NewResalePackageItem(UserItemData& items) {
  DataManager* tables = DataManager::Instance();
  std::vector<ExportShopItem> candidates;
  if (tables)
    for (const ExportShopItem& row : tables->GetShopItemByCategory(Category::PackagePast, false))
      if (!items.hasPurchaseItem(row.id)) candidates.push_back(row);
  if (candidates.empty()) {
    // With nothing left to offer the record is cleared, so an ended offer's id does not linger.
    items.shopResale.SetData(0, 0);
    return std::nullopt;
  }
  const ExportShopItem& pick = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  items.shopResale.SetData(pick.id, AppManager::NowUTC() + kResaleTicks);
  return pick;
}

std::optional<ExportShopItem> GetResalePackageItem(UserItemData& items) {
  UserResaleData& resale = items.shopResale;
  // While the offer is live its row is returned, or nothing if the tables do not know the id; a
  // new draw waits for expiry.
  if (resale.HasResaleData() && !resale.IsExpires(AppManager::NowUTC())) {
    DataManager* tables = DataManager::Instance();
    const ExportShopItem* row = tables ? tables->GetShopItemById(resale.shopId) : nullptr;
    if (row) return *row;
    return std::nullopt;
  }
  std::optional<ExportShopItem> drawn = NewResalePackageItem(items);
  resale.noti = false;
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  return drawn;
}

PackageLists BuildPackageLists(UserItemData& items, bool festivalOpen) {
  PackageLists out;
  DataManager* tables = DataManager::Instance();
  if (!tables) return out;
  out.remaining = tables->GetShopItemByCategory(Category::Package, true);
  for (const ExportShopItem& row : tables->GetShopItemListAll())
    if (row.used == ExportShopItem::STORE_USED::AOS_FORCE) out.featured.push_back(row);
  auto season = std::find_if(out.remaining.begin(), out.remaining.end(),
                             [](const ExportShopItem& r) { return r.id == kSeasonPackage; });
  if (season != out.remaining.end() && season->IsUnlock(items)) {
    if (festivalOpen) out.featured.push_back(*season);
    // An unlocked season package leaves the remaining list even when the festival is closed, and
    // then shows in neither list.
    out.remaining.erase(season);
  }
  out.resale = GetResalePackageItem(items);
  if (out.resale) {
    // Must run before the fixed ids are moved up: the resale leads the featured column only when
    // nothing was featured so far, else it heads the remaining list.
    if (out.featured.empty())
      out.featured.push_back(*out.resale);
    else
      out.remaining.insert(out.remaining.begin(), *out.resale);
  }
  // The order written here is the order of display; locked packages stay in the remaining list.
  for (int id : {101, 302, 107, 130}) {
    auto it = std::find_if(out.remaining.begin(), out.remaining.end(), [&](const ExportShopItem& r) { return r.id == id; });
    if (it != out.remaining.end() && it->IsUnlock(items)) {
      out.featured.push_back(*it);
      out.remaining.erase(it);
    }
  }
  // With two or fewer featured, the unlocked package with a picture and the highest `sort` goes to
  // the top. On equal `sort` the earlier row wins.
  if (out.featured.size() <= 2) {
    auto best = out.remaining.end();
    for (auto it = out.remaining.begin(); it != out.remaining.end(); ++it)
      if (!it->res_spr.empty() && it->IsUnlock(items) && (best == out.remaining.end() || it->sort > best->sort)) best = it;
    if (best != out.remaining.end()) {
      // Copied before the erase, which would invalidate `best`.
      out.featured.insert(out.featured.begin(), *best);
      out.remaining.erase(best);
    }
  }
  return out;
}

std::string ResaleCountdownText(int64_t remainingTicks) {
  if (remainingTicks < 1) return "(00:00:00)";
  const int64_t day = 24 * kTicksPerHour;
  // Whole days, rounded down: 47 hours read "1 Days", 23 hours go to the clock form.
  if (remainingTicks >= day) return "(" + std::to_string(remainingTicks / day) + " Days)";
  return "(" + Clock3(remainingTicks) + ")";
}

std::string ResaleNoticeTimeText(int64_t remainingTicks) {
  if (remainingTicks < 1) return "00m 00s";
  const int64_t day = 24 * kTicksPerHour;
  if (remainingTicks >= day) return std::to_string(remainingTicks / day) + " Days";
  return Clock3(remainingTicks);
}

int PackageGlowTable(const std::vector<ExportShopPackage>& rows) {
  for (const ExportShopPackage& row : rows)
    if (row.type == ITEM_TYPE::TABLE) return row.val;
  return 0;
}

std::string GetBoostString(SEASON_EVENT_TYPE season) {
  switch (season) {
    case SEASON_EVENT_TYPE::VALENTINES: return "eventcoin_boost_valentines";
    case SEASON_EVENT_TYPE::SPRING: return "eventcoin_boost_spring";
    case SEASON_EVENT_TYPE::FESTIVAL: return "eventcoin_boost_festival";
    case SEASON_EVENT_TYPE::VACANCE: return "eventcoin_boost_vacance";
    case SEASON_EVENT_TYPE::HALLOWEEN: return "eventcoin_boost_halloween";
    case SEASON_EVENT_TYPE::CHRISTMAS: return "eventcoin_boost_christmas";
    default: return "";
  }
}

}  // namespace cardstead

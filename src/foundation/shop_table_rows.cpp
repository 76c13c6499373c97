/*
 * Answers what a shop row needs to be listed: its texts, whether it is unlocked, whether it is on
 * sale now, and its price as text. Texts come from the table store under a prefix joined to the
 * row's id. Unlocking depends on the player's purchases and selling on the local clock; for both,
 * one overload fetches the live value and passes it to another that takes it as an argument and
 * decides.
 */
#include "foundation/shop_table_rows.h"

#include <cstdio>
#include <string>

#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/user_info_data.h"
#include "foundation/user_item_data.h"

namespace cardstead {
namespace {

// While no table store exists the answer is none, the same as the header promises for a missing
// text.
std::optional<std::string> ShopText(const char* prefix, int id) {
  const DataManager* tables = DataManager::Instance();
  if (!tables) return std::nullopt;
  return tables->GetShopText(std::string(prefix) + std::to_string(id));
}

std::string Grouped(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in when the digits still to come are a multiple of three: 12000 gets one before
    // its third digit, giving 12,000. The test on i keeps 120000 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace

std::optional<std::string> ExportShopItem::Title() const { return ShopText("title_", id); }
std::optional<std::string> ExportShopItem::Info() const { return ShopText("info_", id); }
std::optional<std::string> ExportShopPackage::Name() const { return ShopText("pkg_", id); }

bool ExportShopItem::IsUnlock() const {
  static const UserItemData nothing;
  const auto& root = UserItemData::Services().rootRecord;
  // With no record source, or no record yet, the player counts as having bought nothing.
  const UserInfoData* user = root ? root() : nullptr;
  return IsUnlock(user ? user->item : nothing);
}

bool ExportShopItem::IsUnlock(const UserItemData& items) const {
  // Comes before the unlock test, so a one-time item already bought stays closed even if it needs
  // no unlocking.
  if (once && items.hasPurchaseItem(id)) return false;
  if (unlock == 0) return true;
  // Above 9999 the condition is reversed: 12 opens the row once item 12 is bought, while 10012
  // keeps it open until item 12 is bought.
  if (unlock > 9999) return !items.hasPurchaseItem(unlock % 10000);
  return items.hasPurchaseItem(unlock);
}

bool ExportShopItem::IsUsedShop() const { return IsUsedShop(Clock::LocalNowTicks()); }

bool ExportShopItem::IsUsedShop(int64_t localNowTicks) const {
  if (used != STORE_USED::ALL && used != STORE_USED::AOS) return false;
  if (sdate.empty()) return true;
  const std::optional<DateTime> from = DateTime::ParseTableDate(sdate);
  // A start date that cannot be read does not hold the row back.
  return !from || localNowTicks >= from->ticks;
}

bool ExportShopItem::IsKnownKind() const {
  const bool category = cate >= Category::Magic && cate <= Category::Pass;
  switch (used) {
    case STORE_USED::NONE:
    case STORE_USED::ALL:
    case STORE_USED::AOS:
    case STORE_USED::IOS:
    case STORE_USED::AOS_FORCE:
    case STORE_USED::IOS_FORCE: return category;
  }
  return false;
}

std::string ExportIAB::PriceString(AppLanguage systemLanguage) const {
  if (systemLanguage == AppLanguage::KOR) return "\uFFE6 " + Grouped(aos_price_kr);
  // "{0:0.##}": at most two decimals, trailing zeros dropped.
  char buf[48];
  // Two decimals are always printed first, so the stripping stops at the point: 10.00 becomes
  // "10." and then "10", never "1", and 9.50 becomes "9.5".
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(aos_price));
  std::string text(buf);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative price such as -0.001 prints as "-0.00" and is stripped to "-0".
  if (text == "-0") text = "0";
  return "$ " + text;
}

}  // namespace cardstead

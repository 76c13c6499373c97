#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

// Rows of the common tables: the shop catalogue, the product price list, the shop texts, the
// grade levels, and the deal-odds rows.
namespace cardstead {

struct UserItemData;

struct ExportShopItem {
  enum class Category : int32_t { None = 0, Magic = 1, Undo = 2, Hint = 3, Star = 4, Package = 5, PackagePast = 6, PackageHide = 7, Pass = 8 };
  enum class STORE_USED : int32_t { NONE = 0, ALL = 1, AOS = 2, IOS = 3, AOS_FORCE = 12, IOS_FORCE = 13 };
  enum class LABEL_TYPE : int32_t { NONE = 0, VALUE = 1, BEST_DEAL = 2, LIMITED = 3 };

  int32_t id = 0;
  Category cate = Category::None;
  STORE_USED used = STORE_USED::NONE;
  std::string sdate;
  int32_t sort = 0;
  int32_t unlock = 0;
  bool once = false;
  int32_t iabid = 0;
  int32_t cost = 0;
  int32_t val = 0;
  int32_t bonus = 0;
  std::string res_spr;
  std::string res_pop;
  LABEL_TYPE label_type = LABEL_TYPE::NONE;
  int32_t label_value = 0;

  int32_t TotalCount() const { return val + bonus; }
  // Texts "title_{id}" and "info_{id}" in the current language; none when missing.
  std::optional<std::string> Title() const;
  std::optional<std::string> Info() const;
  // The unlock chain over the player's purchase history (the live record's unless given).
  bool IsUnlock() const;
  bool IsUnlock(const UserItemData& items) const;
  // Shown on this platform and its start date (if it reads) has come on the local clock.
  bool IsUsedShop() const;
  bool IsUsedShop(int64_t localNowTicks) const;
  // A category and platform kind this build knows; rows of others are listed nowhere.
  bool IsKnownKind() const;

  static constexpr auto JsonFields() {
    using T = ExportShopItem;
    return std::make_tuple(Field("id", &T::id), Field("cate", &T::cate), Field("used", &T::used), Field("sdate", &T::sdate),
                           Field("sort", &T::sort), Field("unlock", &T::unlock), Field("once", &T::once),
                           Field("iabid", &T::iabid), Field("cost", &T::cost), Field("val", &T::val), Field("bonus", &T::bonus),
                           Field("res_spr", &T::res_spr), Field("res_pop", &T::res_pop),
                           Field("label_type", &T::label_type), Field("label_value", &T::label_value));
  }
};

// One content line of a package shop item.
struct ExportShopPackage {
  int32_t id = 0;
  int32_t sid = 0;  // the shop item it belongs to
  ITEM_TYPE type = ITEM_TYPE::NONE;
  int32_t val = 0;  // amount, or the design id for designs and card sets

  // Text "pkg_{id}" in the current language.
  std::optional<std::string> Name() const;

  static constexpr auto JsonFields() {
    using T = ExportShopPackage;
    return std::make_tuple(Field("id", &T::id), Field("sid", &T::sid), Field("type", &T::type), Field("val", &T::val));
  }
};

// One product of the price list.
struct ExportIAB {
  int32_t id = 0;
  std::string aos_pid;
  std::string ios_pid;
  bool consume = false;
  float aos_price = 0;
  int32_t aos_price_kr = 0;
  float ios_price = 0;
  int32_t ios_price_kr = 0;

  const std::string& ProductID() const { return aos_pid; }
  float Price() const { return aos_price; }
  int32_t Price_kr() const { return aos_price_kr; }
  // "\uFFE6 12,000" for a Korean system language, else "$ 9.99" ("$ 10" with no decimals).
  std::string PriceString(AppLanguage systemLanguage) const;

  static constexpr auto JsonFields() {
    using T = ExportIAB;
    return std::make_tuple(Field("id", &T::id), Field("aos_pid", &T::aos_pid), Field("ios_pid", &T::ios_pid),
                           Field("consume", &T::consume), Field("aos_price", &T::aos_price),
                           Field("aos_price_kr", &T::aos_price_kr), Field("ios_price", &T::ios_price),
                           Field("ios_price_kr", &T::ios_price_kr));
  }
};

// One shop text ("title_{0}", "info_{0}", "pkg_{0}"), one entry per language.
struct ExportShopText {
  std::string id;
  std::vector<std::string> text;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("id", &ExportShopText::id), Field("text", &ExportShopText::text));
  }
};

// One grade level: `exp` is the experience from the level with id - 1 to this one.
struct ExportUserLevel {
  int32_t id = 0;
  int32_t lv = 0;
  int32_t exp = 0;

  static constexpr auto JsonFields() {
    using T = ExportUserLevel;
    return std::make_tuple(Field("id", &T::id), Field("lv", &T::lv), Field("exp", &T::exp));
  }
};

// One deal of a deal-odds table.
struct ExportGameOdds {
  int32_t gameNo = 0;
  int32_t winRate = 0;   // percent
  int32_t division = 2;  // stock-recycle limit at MASTER

  static constexpr auto JsonFields() {
    using T = ExportGameOdds;
    return std::make_tuple(Field("no", &T::gameNo), Field("wr", &T::winRate), Field("dv", &T::division));
  }
};

}  // namespace cardstead

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "online/protocol/api_records.h"  // MAILBOX_ITEM

// The shapes of the remote configuration's JSON values; field names are the JSON keys.
namespace cardstead {

struct GAME_RATE {
  float klondike = 0.7f, spider = 0.7f, pyramid = 0.7f, freecell = 0.7f;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("klondike", &GAME_RATE::klondike), Field("spider", &GAME_RATE::spider),
                           Field("pyramid", &GAME_RATE::pyramid), Field("freecell", &GAME_RATE::freecell));
  }
};

struct GradeReward {
  int32_t Item = 0, Star = 0;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("Item", &GradeReward::Item), Field("Star", &GradeReward::Star));
  }
};

struct WinsInaRowReward {
  int32_t Win = 0, Item = 0, Star = 0;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("Win", &WinsInaRowReward::Win), Field("Item", &WinsInaRowReward::Item),
                           Field("Star", &WinsInaRowReward::Star));
  }
};

struct SuperLuckyActiveRate {
  int32_t index = 0, rate = 0;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("index", &SuperLuckyActiveRate::index), Field("rate", &SuperLuckyActiveRate::rate));
  }
};

struct CWinsInaRowKeep {
  int32_t one = 0, two = 0, three = 0, four = 0, five = 0, increase = 0, max = 0;
  static CWinsInaRowKeep Defaults() { return {25, 50, 75, 100, 125, 2, 800}; }
  // The price for a streak of `streak` kept `keepCount` times before: the start value of its
  // band doubled (by `increase`) per earlier keep, capped at `max`.
  int32_t GetStartValue(int32_t streak, int32_t keepCount) const {
    int64_t value = streak <= 10 ? one : streak <= 30 ? two : streak <= 60 ? three : streak <= 100 ? four : five;
    for (int32_t i = 0; i < keepCount; ++i) {
      value *= increase;
      if (value > max) {
        value = max;
        break;
      }
    }
    // A negative price would grant stars when it is spent.
    return value < 0 ? 0 : static_cast<int32_t>(value);
  }
  static constexpr auto JsonFields() {
    using T = CWinsInaRowKeep;
    return std::make_tuple(Field("one", &T::one), Field("two", &T::two), Field("three", &T::three),
                           Field("four", &T::four), Field("five", &T::five), Field("increase", &T::increase),
                           Field("max", &T::max));
  }
};

enum class STORE_USED : int32_t { NONE = 0, ALL = 1, AOS = 2, IOS = 3, AOS_FORCE = 12, IOS_FORCE = 13 };

struct CShopItemInfo {
  int32_t id = 0;
  std::optional<std::string> ver;
  std::optional<std::string> sdate;
  STORE_USED sused = STORE_USED::NONE;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("id", &CShopItemInfo::id), Field("ver", &CShopItemInfo::ver),
                           Field("sdate", &CShopItemInfo::sdate), Field("sused", &CShopItemInfo::sused));
  }
};

struct SeasonEventItem {
  int32_t index = 0;
  ITEM_TYPE type = ITEM_TYPE::NONE;
  int32_t id = 0, price = 0, count = 0;
  bool operator==(const SeasonEventItem&) const = default;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("index", &SeasonEventItem::index), Field("type", &SeasonEventItem::type),
                           Field("id", &SeasonEventItem::id), Field("price", &SeasonEventItem::price),
                           Field("count", &SeasonEventItem::count));
  }
};

// A one-time gift of the "MailBox" list.
struct MailBox {
  DateTime DtStart;
  DateTime DtEnd;
  int32_t MailBoxId = 0;
  REWARD_KIND IsPresent = REWARD_KIND::REWARD;
  std::vector<std::string> UserIds;
  std::vector<MAILBOX_ITEM> ItemIds;
  std::vector<int32_t> ItemCnt;

  // `now` is the local clock; `saved_id` the highest gift number already handed out.
  bool IsValidMail(const std::string& user_id, int32_t saved_id, int64_t now) const;

  static constexpr auto JsonFields() {
    using T = MailBox;
    return std::make_tuple(Field("DtStart", &T::DtStart), Field("DtEnd", &T::DtEnd), Field("MailBoxId", &T::MailBoxId),
                           Field("IsPresent", &T::IsPresent), Field("UserIds", &T::UserIds),
                           Field("ItemIds", &T::ItemIds), Field("ItemCnt", &T::ItemCnt));
  }
};

// A weekly gift of the "MailBoxRepeat" list. Times of day are seconds since midnight; in JSON
// they are "hh:mm:ss" text.
struct MailBoxRepeat {
  bool Used = false;
  int32_t RID = 0;
  int32_t DayWeek = 0;  // Sunday 0 to Saturday 6
  int32_t TmStart = 0, TmEnd = 0;
  REWARD_KIND IsPresent = REWARD_KIND::REWARD;
  std::vector<std::string> UserIds;
  std::vector<MAILBOX_ITEM> ItemIds;
  std::vector<int32_t> ItemCnt;

  // `ids` are the player's games-service and social-network ids (either may be empty).
  bool IsValidMail(int64_t now, const std::string& gamesId, const std::string& socialId) const;
  static int32_t GetDateToInt(int64_t ticks);
};

// "All" or "Android" in any letter case as the first addressee: everybody.
bool MailForEverybody(const std::vector<std::string>& userIds);
// "hh:mm:ss" (or "hh:mm") as seconds since midnight; none for anything else.
std::optional<int32_t> ParseTimeOfDay(const std::string& text);
// One list entry read into a weekly gift; false when a field is missing its shape.
bool ReadMailBoxRepeat(const Json& j, MailBoxRepeat& out);

}  // namespace cardstead

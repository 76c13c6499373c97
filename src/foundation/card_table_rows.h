#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

// Rows of the design tables (card fronts and backs, table designs), the reward-box tables and the
// lucky bonus, as the shop, collection and reward features read them.
namespace cardstead {

enum class CARD_PRICE_KIND : int32_t {
  FREE = 0, COIN = 1, STAR = 2, ATTENDANCE = 3, IAP = 4, EVENTMISSION = 5, WEEKENDEVENT = 6,
  SEASONEVENT = 7, HOLIDAYEVENT = 8, CHALLENGESHOP = 9, ACHIEVE = 10, PASS = 11, MOON = 12,
};

enum class CARD_UNLOCK_KIND : int32_t {
  NONE = 0, DOWNLOAD = 1, OBJECT_COMPLETE = 2, OWN_FRONT = 3, OWN_BACK = 4, ATTEDANCE_CHECK = 5,
  OBJECT_GET_COIN_COUNT = 6, OWN_TABLE = 7, GET_STAR = 8, PURCHASE_CARD = 9, WINSINAROW = 10,
  EVENTMISSION = 11, SUPERLUCKY_GETCOUNT = 12, USE_HINT = 13, USE_UNDO = 14, USE_MAGIC = 15,
  KLONDIKE_HARDMODE = 16, SPIDER_HARDMODE = 17, PYRAMID_HARDMODE = 18, FREECELL_HARDMODE = 19,
  KLONDIKE_COMBO = 20, SPIDER_COMBO = 21, PYRAMID_COMBO = 22, FREECELL_COMBO = 23,
  WEEKEND_EVENT_ALLCLEAR = 24, DAILYMISSION_CLEAR_COUNT = 25, GET_TREASUREBOX_COUNT = 26,
  JOIN_CHALLENGE = 27, CHALLENGE_TOP_RANK = 28, STAGE_CHALLENGE_WIN = 29, SPECIAL_STAGE_CHALLENGE_WIN = 30,
  GET_RANDOMBOX = 31, GET_FARMING_REWARD = 32, GET_EVENT_OBJECT_SKIN = 33,
  ALL_GAME_GRADE = 100, KLONDIKE_GRADE = 101, SPIDER_GRADE = 102, PYRAMID_GRADE = 103, FREECELL_GRADE = 104,
  WEEKEND_EVENT_REWARD = 200, SEASON_EVENT_REWARD = 201, STRING_EVENT_REWARD = 202, FIRST_ANNIVERSARY_REWARD = 203,
};

// One card front or back.
struct ExportCardProperty {
  int32_t id = 0;
  int32_t price = 0;
  CARD_PRICE_KIND pricekind = CARD_PRICE_KIND::FREE;
  std::string priceinfo;
  CARD_UNLOCK_KIND unlockkind = CARD_UNLOCK_KIND::NONE;
  int32_t unlockvalue = 0;
  std::string unlocketc;
  int32_t sort = 0;
  int32_t newcard = 0;
  std::string sdate;
  bool use = false;

  // In the catalogue: `use`, and `sdate` (ISO date and time, local) reached or not a date.
  bool IsUsed() const;

  static constexpr auto JsonFields() {
    using T = ExportCardProperty;
    return std::make_tuple(Field("id", &T::id), Field("price", &T::price), Field("pricekind", &T::pricekind),
                           Field("priceinfo", &T::priceinfo), Field("unlockkind", &T::unlockkind),
                           Field("unlockvalue", &T::unlockvalue), Field("unlocketc", &T::unlocketc), Field("sort", &T::sort),
                           Field("newcard", &T::newcard), Field("sdate", &T::sdate), Field("use", &T::use));
  }
};

// One table design.
struct ExportTableProperty {
  int32_t id = 0;
  int32_t price = 0;
  CARD_PRICE_KIND pricekind = CARD_PRICE_KIND::FREE;
  std::string priceinfo;
  CARD_UNLOCK_KIND unlockkind = CARD_UNLOCK_KIND::NONE;
  int32_t unlockvalue = 0;
  std::string unlocketc;
  int32_t sort = 0;
  int32_t newtable = 0;
  bool usedeco = false;
  bool showlogo = false;
  std::string color;  // "r,g,b,a", each 0 to 1
  std::string effect;
  std::string sdate;
  bool use = false;

  bool IsUsed() const;

  static constexpr auto JsonFields() {
    using T = ExportTableProperty;
    return std::make_tuple(Field("id", &T::id), Field("price", &T::price), Field("pricekind", &T::pricekind),
                           Field("priceinfo", &T::priceinfo), Field("unlockkind", &T::unlockkind),
                           Field("unlockvalue", &T::unlockvalue), Field("unlocketc", &T::unlocketc), Field("sort", &T::sort),
                           Field("newtable", &T::newtable), Field("usedeco", &T::usedeco), Field("showlogo", &T::showlogo),
                           Field("color", &T::color), Field("effect", &T::effect), Field("sdate", &T::sdate), Field("use", &T::use));
  }
};

// Name and description of a design, one entry per language.
struct ExportCardText {
  int32_t id = 0;
  std::vector<std::string> name;
  std::vector<std::string> info;

  static constexpr auto JsonFields() {
    using T = ExportCardText;
    return std::make_tuple(Field("id", &T::id), Field("name", &T::name), Field("info", &T::info));
  }
};
using ExportTableText = ExportCardText;

// A matching front, back and table.
struct ExportCardSet {
  int32_t id = 0;
  int32_t front = 0;
  int32_t back = 0;
  int32_t table = 0;

  static constexpr auto JsonFields() {
    using T = ExportCardSet;
    return std::make_tuple(Field("id", &T::id), Field("front", &T::front), Field("back", &T::back), Field("table", &T::table));
  }
};

// One collect-bonus step ("ExportCardCollect", "ExportTableCollect").
struct ExportCardCollectBonus {
  int32_t id = 0;
  int32_t count = 0;
  int32_t bonus = 0;
  ITEM_TYPE type = ITEM_TYPE::NONE;

  static constexpr auto JsonFields() {
    using T = ExportCardCollectBonus;
    return std::make_tuple(Field("id", &T::id), Field("count", &T::count), Field("bonus", &T::bonus), Field("type", &T::type));
  }
};
using ExportTableCollectBonus = ExportCardCollectBonus;

// A text keyed by text, one entry per language ("collection_name_{0}").
struct ExportCollectionText {
  std::string id;
  std::vector<std::string> text;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("id", &ExportCollectionText::id), Field("text", &ExportCollectionText::text));
  }
};

// One prize of a win box kind.
struct ExportWinBox {
  int32_t id = 0;
  int32_t boxtype = 0;
  int32_t rate = 0;
  int32_t reward_id = 0;  // an ITEM_TYPE number
  int32_t count = 0;

  static constexpr auto JsonFields() {
    using T = ExportWinBox;
    return std::make_tuple(Field("id", &T::id), Field("boxtype", &T::boxtype), Field("rate", &T::rate),
                           Field("reward_id", &T::reward_id), Field("count", &T::count));
  }
};

// One possible normal lucky bonus: stars added, or the coin multiplier.
struct ExportLuckyBonus {
  int32_t id = 0;
  ITEM_TYPE type = ITEM_TYPE::NONE;
  int32_t count = 0;

  static constexpr auto JsonFields() {
    using T = ExportLuckyBonus;
    return std::make_tuple(Field("id", &T::id), Field("type", &T::type), Field("count", &T::count));
  }
};

}  // namespace cardstead

/*
 * Declares the rows of several feature tables as plain structs with default member values, along
 * with the enumerations their columns use. Each row type has a JsonFields function that pairs a
 * column name with a member pointer, and that tuple is what ties the struct to its JSON form. A
 * member missing from the tuple is run-time state that other code must fill, as with the goal rows
 * of a mission and the level rows of an achievement. Text rows keep one string per language, and
 * the aliases let tables of the same shape share one struct. The few methods either search rows
 * already attached or are only declared here.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"

// Rows of the zoo, pet-mission, challenge-mission and challenge-shop tables.
namespace cardstead {

// Kind of target that an adoption mission counts. The row's `val` goes with it, so neither column
// means much without the other.
enum class ZOO_MISSION : int32_t { NONE = 0, WIN_COUNT = 1, CLEAR_DAILY_MISSION = 2, ADD_STAR = 3 };
// There is no "none" value: 0 is BUILDING, so a shop row whose category was never set reads as a
// building.
enum class ITEM_CATEGORY : int32_t { BUILDING = 0, PET = 1, ITEM = 2, POINT = 3, CARD = 4 };
// TABLE, CARD_FRONT and CARD_BACK share the numbers 8, 9 and 10 with TABLE, FRONT_CARD and
// BACK_CARD of ITEM_TYPE, but the rest does not line up: PETS is 0 here while ITEM_TYPE::PET is
// 150. Convert case by case rather than with a cast.
enum class REWARD_TYPE : int32_t { PETS = 0, OBJECT = 1, TABLE = 8, CARD_FRONT = 9, CARD_BACK = 10 };
enum class MISSION_ACTION : int32_t { NONE = 0, GAME = 1, CHALLENGE = 2 };
// The numbers have gaps (10, 14 to 20, 24 and 25, 59 and 60), so the value cannot serve as a dense
// array index and the last value is not a count. Rows carry it in `atype`; renumbering an entry
// would change what existing rows mean.
enum class PET_MISSION : int32_t {
  NONE = 0, WIN_COUNT = 1, WIN_STREAK_COUNT = 2, GAME_ADD_COIN = 3, GAME_ADD_STAR = 4, CLEAR_TIME = 5, CLEAR_SCORE = 6,
  CLEAR_CARD_COUNT = 7, WIN_GET_COMBO = 8, WIN_COUNT_HARD = 9, WIN_LUCKYBONUS = 11, WIN_SUPER_LUCKYBONUS = 12,
  GET_TREASUREBOX_ITEM = 13, GET_FARM_COIN = 21, CLEAR_DAILY_MISSION = 22, BOB_GIFT_COUNT = 23,
  CHALLENGE_CLASSIC1_WIN_COUNT = 26, CHALLENGE_CLASSIC2_WIN_COUNT = 27, CHALLENGE_CLASSIC3_WIN_COUNT = 28,
  CHALLENGE_WEEKLY_MISSION_CLEAR = 29, CHALLENGE_SHOP_BUY = 30, CHALLENGE_CLASSIC_GROUP_CLEAR = 31,
  CHALLENGE_WIN_COUNT = 32, CHALLENGE_WIN_SPECIAL = 33, CHALLENGE_WIN_RATE30_ALL = 34, WIN_COUNT_MASTER = 35,
  MASTER_USE_MAGIC = 36, MASTER_USE_HINT = 37, MASTER_USE_UNDO = 38, ITEM_BUY_STAR = 39, MASTER_TREASUREBOX = 40,
  MASTER_GET_STAR = 41, MASTER_GET_LUCKYBONUS = 42, MASTER_NOITEM = 43, DELIVERY_ADD_CROPS = 44,
  DELIVERY_ADD_RIDER = 45, DELIVERY_REWARD_CROPS = 46, DELIVERY_REWARD_STAR = 47, ZOO_HORSE_ADOPT = 48,
  ZOO_CHICKEN_ADOPT = 49, ZOO_GET_HAY = 50, ZOO_GET_BIRDFEED = 51, ZOO_SHEEP_ADOPT = 52, ZOO_CATTLE_ADOPT = 53,
  ZOO_SELL_ANIMAL = 54, ZOO_COLLECT_ACHIEVE_HORSE = 55, ZOO_COLLECT_ACHIEVE_CHICKEN = 56,
  ZOO_COLLECT_ACHIEVE_SHEEP = 57, ZOO_COLLECT_ACHIEVE_CATTLE = 58, QUINN_GARDEN_REWARD_COUNT = 61,
  WEEKENDEVENT_CLEAR = 62, DELIVERY_REWARD_COMPLETE = 63,
};

// A text keyed by number, one entry per language.
struct ExportIdText {
  int32_t id = 0;
  // Indexed by AppLanguage, so KOR is at 0 and ENG at 1. Nothing in this type enforces the length,
  // so check the size before indexing.
  std::vector<std::string> text;

  // The strings are the column names and must match the data; a member can be renamed freely as
  // long as its string stays.
  static constexpr auto JsonFields() { return std::make_tuple(Field("id", &ExportIdText::id), Field("text", &ExportIdText::text)); }
};
using ExportZooMissionText = ExportIdText;
using ExportChallengeMissionText = ExportIdText;

// A name and a description keyed by number, one entry per language.
struct ExportNameInfoText {
  int32_t id = 0;
  // `name` and `info` are parallel lists: the same language index must be used for both.
  std::vector<std::string> name;
  std::vector<std::string> info;

  static constexpr auto JsonFields() {
    using T = ExportNameInfoText;
    return std::make_tuple(Field("id", &T::id), Field("name", &T::name), Field("info", &T::info));
  }
};
using ExportChallengeShopItemText = ExportNameInfoText;

// One animal of the animal farm: a baby when `percent` is below 1.
struct ExportZooAnimalData {
  int32_t id = 0;
  AnimalType aType = AnimalType::NONE;
  // A whole number, so "below 1" means 0 or less; the default of 0 therefore describes a baby.
  int32_t percent = 0;
  int32_t price = 0;
  std::string res;

  static constexpr auto JsonFields() {
    using T = ExportZooAnimalData;
    return std::make_tuple(Field("id", &T::id), Field("aType", &T::aType), Field("percent", &T::percent),
                           Field("price", &T::price), Field("res", &T::res));
  }
};

// One adoption mission.
struct ExportZooMissionData {
  int32_t id = 0;
  // Several row types have a column called `atype`, each with its own enumeration: ZOO_MISSION
  // here, PET_MISSION and ACHIEVE_TYPE further down. Equal numbers in two of them are unrelated.
  ZOO_MISSION atype = ZOO_MISSION::NONE;
  int32_t val = 0;

  static constexpr auto JsonFields() {
    using T = ExportZooMissionData;
    return std::make_tuple(Field("id", &T::id), Field("atype", &T::atype), Field("val", &T::val));
  }
};

// One goal of a special mission.
struct ExportPetMissionData {
  int32_t id = 0;
  int32_t mid = 0;
  std::string subject;
  MISSION_ACTION action = MISSION_ACTION::NONE;
  // Starts at NONE, which is -1, because 0 is already KLONDIKE; a zeroed value would tie the goal
  // to that game.
  GAME_MODE mode = GAME_MODE::NONE;
  PET_MISSION atype = PET_MISSION::NONE;
  int32_t val = 0;
  int32_t ui_val = 0;

  static constexpr auto JsonFields() {
    using T = ExportPetMissionData;
    return std::make_tuple(Field("id", &T::id), Field("mid", &T::mid), Field("subject", &T::subject), Field("action", &T::action),
                           Field("mode", &T::mode), Field("atype", &T::atype), Field("val", &T::val), Field("ui_val", &T::ui_val));
  }
};

// One special (pet) mission of a chain.
struct ExportPetMissionMain {
  int32_t id = 0;
  int32_t gid = 0;
  int32_t num = 0;
  int32_t scenario = 0;
  // PETS is 0 and no value stands for "no reward", so a default-built row already names a pet
  // reward with `reward_val` 0.
  REWARD_TYPE reward_type = REWARD_TYPE::PETS;
  int32_t reward_val = 0;
  std::string res;
  std::string res_ui;
  int32_t unlock = 0;
  // The mission's goal rows, filled on first use by the hooks; not part of the table.
  mutable std::optional<std::vector<ExportPetMissionData>> missonDataList;
  // These four texts come back as optionals, so a caller has to decide what to show when there is
  // none.
  std::optional<std::string> Title() const;
  std::optional<std::string> Subject() const;
  std::optional<std::string> ItemName() const;
  std::optional<std::string> ItemDesc() const;

  // missonDataList is left out on purpose, as it is a cache and not a column. Being an optional,
  // it can tell "not looked up yet" from "looked up, no goals". It is also mutable, so a const row
  // can still change when it is first used, and a copied row takes along whatever was cached by
  // then.
  static constexpr auto JsonFields() {
    using T = ExportPetMissionMain;
    return std::make_tuple(Field("id", &T::id), Field("gid", &T::gid), Field("num", &T::num), Field("scenario", &T::scenario),
                           Field("reward_type", &T::reward_type), Field("reward_val", &T::reward_val), Field("res", &T::res),
                           Field("res_ui", &T::res_ui), Field("unlock", &T::unlock));
  }
};

// A special-mission text keyed by text.
struct ExportPetMissionText {
  // The key is a string here, unlike the numeric key of ExportIdText, which is why this table
  // cannot use that shared type.
  std::string id;
  std::vector<std::string> text;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("id", &ExportPetMissionText::id), Field("text", &ExportPetMissionText::text));
  }
};

// One weekly challenge mission.
struct ExportChallengeMission {
  int32_t id = 0;
  CHALLENGE_MISSION_TYPE type = CHALLENGE_MISSION_TYPE::NONE;
  // The target that goes with `type`, and the number shown in the title.
  int32_t val = 0;
  int32_t reward = 0;

  // The text of the mission's type in the current language, "{0}" filled with the target.
  std::string GetTitle() const;

  static constexpr auto JsonFields() {
    using T = ExportChallengeMission;
    return std::make_tuple(Field("id", &T::id), Field("type", &T::type), Field("val", &T::val), Field("reward", &T::reward));
  }
};

// One offer of the challenge-point shop.
struct ExportChallengeShopItemProperty {
  int32_t id = 0;
  int32_t price = 0;
  ITEM_TYPE kind = ITEM_TYPE::NONE;
  ITEM_CATEGORY category = ITEM_CATEGORY::BUILDING;
  int32_t itemid = 0;
  int32_t count = 0;
  int32_t sort = 0;
  int32_t newitem = 0;
  std::string sdate;
  // False by default, so a row is not offered until its data says so, whatever its start date.
  bool use = false;
  int32_t unlock = 0;
  std::string ui_res;

  // Offered: `use`, and a start date that does not read or has come on the local clock.
  bool IsUsed() const;
  // Takes the moment as an argument, so a whole list can be judged against one instant. The ticks
  // must be local time: on a device at UTC+9, passing UTC ticks would open an offer nine hours
  // late.
  bool IsUsed(int64_t localNowTicks) const;

  static constexpr auto JsonFields() {
    using T = ExportChallengeShopItemProperty;
    return std::make_tuple(Field("id", &T::id), Field("price", &T::price), Field("kind", &T::kind),
                           Field("category", &T::category), Field("itemid", &T::itemid), Field("count", &T::count),
                           Field("sort", &T::sort), Field("newitem", &T::newitem), Field("sdate", &T::sdate), Field("use", &T::use),
                           Field("unlock", &T::unlock), Field("ui_res", &T::ui_res));
  }
};


// One level of an achievement.
struct ExportAchieveLevel {
  int32_t aid = 0;
  int32_t lv = 0;
  int32_t val = 0;
  int32_t reward = 0;

  static constexpr auto JsonFields() {
    using T = ExportAchieveLevel;
    return std::make_tuple(Field("aid", &T::aid), Field("lv", &T::lv), Field("val", &T::val), Field("reward", &T::reward));
  }
};

// One achievement, with its level rows attached at load.
struct ExportAchieveMain {
  int32_t aid = 0;
  int32_t tid = 0;
  // The empty braces give 0, which is ACHIEVE_TYPE::NONE.
  ACHIEVE_TYPE atype{};
  int32_t target = 0;
  ACHIEVE_CATEGORY category = ACHIEVE_CATEGORY::PLAY;
  std::vector<ExportAchieveLevel> AchieveLevelList;  // not a table column

  // Searches by the `lv` column, not by position, so the rows may be in any order; with duplicates
  // the first one wins. For rows with lv 1, 2 and 3, level 2 gives the second row and level 4
  // gives null. The pointer refers into AchieveLevelList and is good only while that list is
  // neither changed nor destroyed.
  const ExportAchieveLevel* GetAchieveLevel(int level) const {
    for (const auto& row : AchieveLevelList)
      if (row.lv == level) return &row;
    return nullptr;
  }
  // The number of attached rows, 0 before they are attached. It equals the highest level only when
  // levels run from 1 without gaps.
  int AchieveLevelCount() const { return static_cast<int>(AchieveLevelList.size()); }

  static constexpr auto JsonFields() {
    using T = ExportAchieveMain;
    return std::make_tuple(Field("aid", &T::aid), Field("tid", &T::tid), Field("atype", &T::atype), Field("target", &T::target),
                           Field("category", &T::category));
  }
};

// One achievement level of the player and its reward.
struct ExportAchieveReward {
  int32_t rid = 0;
  int32_t exp = 0;
  // Uses ITEM_TYPE, so `amount` is counted in units of that item; NONE is the default.
  ITEM_TYPE rtype = ITEM_TYPE::NONE;
  int32_t amount = 0;

  static constexpr auto JsonFields() {
    using T = ExportAchieveReward;
    return std::make_tuple(Field("rid", &T::rid), Field("exp", &T::exp), Field("rtype", &T::rtype), Field("amount", &T::amount));
  }
};
using ExportAchieveText = ExportIdText;

// One daily mission variant; `level` holds the low, medium and high targets.
struct ExportDailyMission {
  int32_t tid = 0;
  int32_t cid = 0;
  // Here `mid` is the kind of mission, while in ExportPetMissionData the column of the same name
  // is a plain number.
  DAILYMISSION_TYPE mid = DAILYMISSION_TYPE::NONE;
  // Positions 0, 1 and 2 are the low, medium and high targets. The length comes from the data, so
  // a reader must not assume three entries.
  std::vector<int32_t> level;
  int32_t unlock = 0;

  static constexpr auto JsonFields() {
    using T = ExportDailyMission;
    return std::make_tuple(Field("tid", &T::tid), Field("cid", &T::cid), Field("mid", &T::mid), Field("level", &T::level),
                           Field("unlock", &T::unlock));
  }
};
using ExportDailyMissionText = ExportIdText;

// The odds and rewards of daily missions (the first row is read).
struct ExportDailyMissionProperty {
  // Only the m and h columns have a percent and a terms value; there is no matching l column for
  // either.
  int32_t mpercent = 0, hpercent = 0, mterms = 0, hterms = 0;
  // From here on each reward has an l, an m and an h column, so a new kind of reward needs three
  // members and three entries in JsonFields.
  int32_t lcoin = 0, mcoin = 0, hcoin = 0;
  int32_t lmagic = 0, mmagic = 0, hmagic = 0;
  int32_t lhint = 0, mhint = 0, hhint = 0;
  int32_t lundo = 0, mundo = 0, hundo = 0;

  static constexpr auto JsonFields() {
    using T = ExportDailyMissionProperty;
    return std::make_tuple(Field("mpercent", &T::mpercent), Field("hpercent", &T::hpercent), Field("mterms", &T::mterms),
                           Field("hterms", &T::hterms), Field("lcoin", &T::lcoin), Field("mcoin", &T::mcoin),
                           Field("hcoin", &T::hcoin), Field("lmagic", &T::lmagic), Field("mmagic", &T::mmagic),
                           Field("hmagic", &T::hmagic), Field("lhint", &T::lhint), Field("mhint", &T::mhint),
                           Field("hhint", &T::hhint), Field("lundo", &T::lundo), Field("mundo", &T::mundo),
                           Field("hundo", &T::hundo));
  }
};

}  // namespace cardstead

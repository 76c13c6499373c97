/*
 * Fixes the integer values of the enumerations shared by the games, items, music, achievements and
 * deliveries, and adds a few lookups between values and text. Most enumerations spell out their
 * numbers; AppLanguage and BGM count up from 0, so a value inserted in the middle shifts those
 * after it. The lookups for language codes and control states rely on arrays written in the same
 * order as their enumeration, so the two must be changed together.
 */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cardgame/rules/card_enums.h"
#include "foundation/json_helper.h"

namespace cardstead {

// UI languages; texts hold one entry per value in this order.
enum class AppLanguage : int32_t { KOR = 0, ENG, JPN, CHI, TAI, SPA, GER, THA, VNM, IDN, PRT, FRA, MAX };
// FRA is 11, so MAX and this count are 12. A language added before MAX also enlarges
// kLanguageCodes, and a code left out there becomes an empty view without a compile error.
inline constexpr int kLanguageCount = static_cast<int>(AppLanguage::MAX);
// The short code of each language ("ko", "en", ...), as scripts and tools name them.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes{"ko", "en", "ja", "zh", "tw", "es",
                                                                           "de", "th", "vi", "id", "pt", "fr"};
// The language of a short code; none for a code that names none.
inline std::optional<AppLanguage> AppLanguageNamed(std::string_view code) {
  // The match is exact and case-sensitive: "tw" is found at index 4 and gives TAI, while "EN" or
  // "en-US" gives none.
  for (size_t i = 0; i < kLanguageCodes.size(); ++i)
    if (code == kLanguageCodes[i]) return static_cast<AppLanguage>(i);
  return std::nullopt;
}

// The games run from 0 to 3 and MAX is their count, so a game can index an array of MAX entries;
// NONE is -1 and must be ruled out first.
enum class GAME_MODE : int32_t { NONE = -1, KLONDIKE = 0, SPIDER = 1, PYRAMID = 2, FREECELL = 3, MAX = 4 };
CARDSTEAD_ENUM_NAMES(GAME_MODE, {GAME_MODE::NONE, "NONE"}, {GAME_MODE::KLONDIKE, "KLONDIKE"},
                     {GAME_MODE::SPIDER, "SPIDER"}, {GAME_MODE::PYRAMID, "PYRAMID"},
                     {GAME_MODE::FREECELL, "FREECELL"});

// Card engine types shared by the card tree, the deal data and the four games.
// Suits in the deck's sort order; MAX also means "any suit" in target-card lists.
enum class CGCARD_COLOR : int32_t { BLACK = 0, RED = 1 };
enum class GAME_TYPE : int32_t { GENERAL = 0, CHALLENGE = 1 };
// The order is the reverse of KLONDIKE_DRAW_MODE, where One is 0 and Three is 1. A cast between
// the two would swap the draw rules.
enum class CARD_DRAW : int32_t { THREE = 0, ONE = 1 };
enum class CONTROL_STATE : int32_t {
  NONE = 0,
  LOAD = 1,
  TAPTOPLAY = 2,
  CHANCE_MODE = 3,
  PREVIEW = 4,
  READY = 5,
  PLAY = 6,
  COMPLETE = 7,
  FINISH = 8,
  EXIT = 9,
  POPUP = 10,
  FAIL = 11,
  PAUSE = 12,
};
// The state's name as written above ("?" for a value outside them), for dumps and logs.
inline std::string_view ControlStateName(CONTROL_STATE state) {
  // Indexed by the state's number, so a new state needs its name at the same position and a larger
  // array size.
  static constexpr std::array<std::string_view, 13> kNames{"NONE",     "LOAD",   "TAPTOPLAY", "CHANCE_MODE", "PREVIEW",
                                                           "READY",    "PLAY",   "COMPLETE",  "FINISH",      "EXIT",
                                                           "POPUP",    "FAIL",   "PAUSE"};
  // A negative value becomes a huge unsigned one, so the single comparison below covers both ends:
  // 12 gives "PAUSE", while 13 and -1 give "?".
  const auto at = static_cast<std::size_t>(state);
  return at < kNames.size() ? kNames[at] : "?";
}
enum class PAUSE_KIND : int32_t { NONE = 0, RESUME = 1, EXIT = 2, RETRY = 3, NEWGAME = 4 };
enum class USE_ITEM_RESULT : int32_t { SUCCESS = 0, CAN_NOT_USED = 1, CAN_NOT_EXECUTE = 2 };

enum class ITEM_TYPE : int32_t {
  NONE = 0,
  COIN = 1,
  STAR = 2,
  MOON = 3,
  TABLE = 8,
  FRONT_CARD = 9,
  BACK_CARD = 10,
  ITEM_SET = 20,
  HINT = 21,
  UNDO = 22,
  MAGIC = 23,
  // Each timed item is ten above its plain one: HINT 21 and HINTTIME 31, UNDO 22 and 32, MAGIC 23
  // and 33.
  HINTTIME = 31,
  UNDOTIME = 32,
  MAGICTIME = 33,
  FARM_SKIN = 50,
  FARM_CONSTRUCT = 60,
  SUPERLUCKYTICKET = 100,
  PET = 150,
  EVENTCOIN = 500,
  CHALLENGE_POINT = 1000,
  CARD_SET = 2000,
  FEED_HORSE = 3000,
  FEED_CHICKEN = 3001,
  // The four crops follow the order of DELIVERY_REWARD_KIND, offset by 3010. The offset holds for
  // nothing else: FEED_HORSE is 3000 here and 14 there.
  DELIVERY_TOMATO = 3010,
  DELIVERY_POTATO = 3011,
  DELIVERY_CARROT = 3012,
  DELIVERY_LETTUCE = 3013,
};

enum class NoAdsType : int32_t { Base = 0, BannerInter = 1, Reward = 2 };
CARDSTEAD_ENUM_NAMES(NoAdsType, {NoAdsType::Base, "Base"}, {NoAdsType::BannerInter, "BannerInter"},
                     {NoAdsType::Reward, "Reward"});

enum class PLATFORM_KIND : int32_t { NONE = 0, FACEBOOK = 1, GoogleGames = 2, GameCenter = 3, Apple = 4 };
// The value is a position, not a number of cards: Three is stored as 1.
enum class KLONDIKE_DRAW_MODE : int32_t { One = 0, Three = 1 };
enum class SPIDER_DRAW_MODE : int32_t { One = 0, Two = 1 };
enum class TABLE_LAYOUT_POSITION : int32_t { Right = 0, Left = 1 };
enum class CARD_DATA_KIND : int32_t { ALL = 0, FRONT = 1, BACK = 2 };
enum class REWARD_KIND : int32_t { REWARD = 0, PRESENT = 1, ERROR = 2, COMPENSATION = 3 };

// NONE is -1 and VALENTINES is 0, so a member initialised with empty braces starts as VALENTINES,
// not as NONE. MOON at 99 stands outside the run, so these values do not suit a small array.
enum class SEASON_EVENT_TYPE : int32_t {
  NONE = -1,
  VALENTINES = 0,
  SPRING = 1,
  FESTIVAL = 2,
  VACANCE = 3,
  HALLOWEEN = 4,
  CHRISTMAS = 5,
  MOON = 99,
};

enum class BGM_KIND : int32_t { LOBBY = 0, INGAME = 1, BOTH = 2 };
enum class BGM_ITS_NEW : int32_t { OLD = 0, NEW = 1 };

// Music tracks; each value's clip is the built-in resource "BGM/<name>".
enum class BGM : int32_t {
  MAIN_THEME = 0,
  MAIN_THEME2,
  KLONDIKE,
  SPIDER,
  PYRAMID,
  FREECELL,
  // The enumerator's spelling is part of the clip's resource path, so it can change only together
  // with the resource.
  MAIN_THEME_HOLLWEEN,
  MAIN_THEME_CHRISTMAS,
  MAIN_THEME_CHRISTMAS2,
  MAIN_THEME_CHRISTMAS3,
  MAIN_THEME_VALENTINE1,
  MAIN_THEME_VALENTINE2,
  MAIN_THEME_VALENTINE3,
  MAIN_THEME_VALENTINE4,
  MAIN_THEME_SPRING1,
  MAIN_THEME_SPRING2,
  MAIN_THEME_SPRING3,
  MAIN_THEME_SPRING4,
  MAIN_THEME_FESTIVAL1,
  MAIN_THEME_FESTIVAL2,
  MAIN_THEME_FESTIVAL3,
  MAIN_THEME_FESTIVAL4,
  MAIN_THEME_VACANCE1,
  MAIN_THEME_VACANCE2,
  MAIN_THEME_VACANCE3,
  MAIN_THEME_VACANCE4,
  // These two get 26 and 27, after the seasonal tracks; adding at the end keeps the earlier
  // numbers unchanged.
  MAIN_THEME3,
  MAIN_THEME4,
};

// Achievement kinds the wallet and the farm report.
enum class ACHIEVE_CATEGORY : int32_t { PLAY = 0, FARM = 1, COLLECT = 2 };
enum class ACHIEVE_TYPE : int32_t {
  NONE = 0,
  PLAY_TIME = 1,
  WINNING_STREAK = 2,
  WIN_TOTAL = 3,
  WIN_KLONEDIKE = 4,
  WIN_SPIDER = 5,
  WIN_PYRAMID = 6,
  WIN_FREECELL = 7,
  WIN_LUCKYBONUS = 8,
  WIN_HARDMODE = 9,
  GET_FARMCOIN_COUNT = 10,
  COMPLETE_DAILYMISSION = 11,
  PLAYGAME_DAILY_STREAK = 12,
  PLAYGAME_MORNING = 13,
  PLAYGAME_DAWN = 14,
  // Listed out of numeric order: 20 stands before 15, so go by the written number and not by the
  // position.
  OPEN_TREASURE_BOX = 20,
  COLLECT_CARD_FRONT = 15,
  COLLECT_CARD_BACK = 16,
  USED_ITEM_MAGIC = 17,
  USED_ITEM_HINT = 18,
  USED_ITEM_UNDO = 19,
  PLAYGAME_CARD_FRONT = 21,
  PLAYGAME_CARD_BACK = 22,
  WIN_CHANCEMODE = 23,
  WIN_CHALLENGE_WEEK = 24,
  WIN_CHALLENGE_SPECIAL = 25,
  GET_RANDOMBOX = 26,
  WIN_MASTERMODE = 27,
  DELIVERY_CROPS = 28,
  DELIVERY_COMPLETED = 29,
  ADOPT_HORSE = 30,
  ADOPT_CHICKEN = 31,
  ADOPT_SHEEP = 32,
  ADOPT_CATTLE = 33,
  COLLECT_PET = 34,
  COLLECT_TABLE = 35,
  COLLECT_SKIN = 36,
  CHANGE_SEASON_ITEM = 37,
  COLLECT_CARD_COLLECTION = 38,
  // Set apart at 99, while the other values fill 0 to 38 without a gap.
  SAVE_DATASYNC = 99,
};

// Delivery inventory and reward kinds; inventory maps are keyed by these names.
enum class DELIVERY_REWARD_KIND : int32_t {
  // Coins are -1, below the crops that start at 0, so this kind cannot be used directly as an
  // array index.
  COIN = -1,
  DELIVERY_TOMATO = 0,
  DELIVERY_POTATO = 1,
  DELIVERY_CARROT = 2,
  DELIVERY_LETTUCE = 3,
  EVENT_COIN = 4,
  STAR = 5,
  SLB_TICKET = 6,
  ITEMSET = 7,
  DELIVERY_MILK = 8,
  DELIVERY_CHEESE = 9,
  DELIVERY_EMERALD = 10,
  CARD_BACK = 11,
  CARD_TABLE = 12,
  CARD_FRONT = 13,
  FEED_HORSE = 14,
  FEED_CHICKEN = 15,
};
// All 17 kinds are named. Since inventory maps use these names as keys, renaming one would leave
// entries stored under the old name unmatched.
CARDSTEAD_ENUM_NAMES(DELIVERY_REWARD_KIND, {DELIVERY_REWARD_KIND::COIN, "COIN"},
                     {DELIVERY_REWARD_KIND::DELIVERY_TOMATO, "DELIVERY_TOMATO"},
                     {DELIVERY_REWARD_KIND::DELIVERY_POTATO, "DELIVERY_POTATO"},
                     {DELIVERY_REWARD_KIND::DELIVERY_CARROT, "DELIVERY_CARROT"},
                     {DELIVERY_REWARD_KIND::DELIVERY_LETTUCE, "DELIVERY_LETTUCE"},
                     {DELIVERY_REWARD_KIND::EVENT_COIN, "EVENT_COIN"}, {DELIVERY_REWARD_KIND::STAR, "STAR"},
                     {DELIVERY_REWARD_KIND::SLB_TICKET, "SLB_TICKET"}, {DELIVERY_REWARD_KIND::ITEMSET, "ITEMSET"},
                     {DELIVERY_REWARD_KIND::DELIVERY_MILK, "DELIVERY_MILK"},
                     {DELIVERY_REWARD_KIND::DELIVERY_CHEESE, "DELIVERY_CHEESE"},
                     {DELIVERY_REWARD_KIND::DELIVERY_EMERALD, "DELIVERY_EMERALD"},
                     {DELIVERY_REWARD_KIND::CARD_BACK, "CARD_BACK"},
                     {DELIVERY_REWARD_KIND::CARD_TABLE, "CARD_TABLE"},
                     {DELIVERY_REWARD_KIND::CARD_FRONT, "CARD_FRONT"},
                     {DELIVERY_REWARD_KIND::FEED_HORSE, "FEED_HORSE"},
                     {DELIVERY_REWARD_KIND::FEED_CHICKEN, "FEED_CHICKEN"});

}  // namespace cardstead

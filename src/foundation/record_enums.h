/*
 * Fixes the numbers behind the features' states, kinds and grades, with no logic of its own. Every
 * enumerator is written with its value on an int32_t, so lines may be reordered freely, but
 * renumbering one would change what existing saves mean. These types can also hold a saved number
 * that matches no enumerator, so code that loads one has to range-check it, as
 * CChallengeGameData::IsBroken does.
 */
#pragma once
#include <cstdint>

#include "cardgame/rules/card_enums.h"

// Enumerations that the saved records of later features hold. They are stored as numbers; the
// features that own them add the rest of their values here.
namespace cardstead {

enum class DAILYMISSION_TYPE : int32_t {
  NONE = 0, WIN_KLONDIKE = 1, WIN_SPIDER = 2, WIN_PYRAMID = 3, WIN_FREECELL = 4, PLAY_GAME = 5, WIN_STREAK = 6,
  GET_COMBO = 7, USE_HINT = 8, USE_UNDO = 9, WATCH_REWARD = 10, CHANGE_CARD_DECK = 11, EXPERT_MODE = 12,
  VISIT_SHOP = 13, LUCKY_BONUS = 14, WIN_ALL_GAME = 15, USE_MAGIC = 16, COLLECT_KLONDIKE_STAR = 17,
  COLLECT_SPIDER_STAR = 18, COLLECT_PYRAMID_STAR = 19, COLLECT_FREECELL_STAR = 20, NO_ITEM = 21,
};
enum class PASS_STATE : int32_t { NONE = 0, READY = 1, START = 2, PLAY = 3, SETTLE = 4, END = 5 };
// The values jump from 8 to 21, so a loop or random draw over the whole span would hit numbers
// without a name.
enum class PASS_MISSION : int32_t {
  NONE = 0, GAME_WIN_COUNT = 1, CHALLENGE_WIN_COUNT = 2, USE_ITEM_HINT = 3, USE_ITEM_UNDO = 4, USE_ITEM_MAGIC = 5,
  USE_ITEM_ANY = 6, GAME_WIN_STREAK = 7, LUCKYBONUS_WIN_COUNT = 8, DELIVERY_RUN = 21, SECRET_GARDEN_RECIEVE = 22,
  SECRET_GARDEN_STEVE = 23, BOB_GIFT_COUNT = 24, OPEN_TREASUREBOX = 25, DAILY_MISSION_COMPLETE = 26, ATTEND_COUNT = 27,
};
enum class PASS_CATEGORY : int32_t { RANDOM = 0, FIX = 1, IAP = 9 };
enum class PASS_MISSION_REFRESH : int32_t { NONE = 0, ON_DAY_00 = 1, ADD_HOUR_24 = 2 };
enum class SEASON_ROUND_STATE : int32_t { NONE = 0, JOIN = 1, WAIT_REWARD = 2, REWARDED = 3 };
enum class SEASON_GIFT_MISSION_TYPE : int32_t {
  FREE = 0,
  DELIVERY = 1,
  DAILY_MISSION = 2,
  CHALLENGE = 3,
  BUY_SEASON_ITEM = 4,
  INAPP = 5,
  GET_FARM_PRODUCT = 6,
};
enum class CHALLENGE_GROUP : int32_t { CLASSIC = 0, SPECIAL = 1, ROTATION = 2, MASTER = 3 };
// Zero is LOCK and NONE comes last, so a default-made state reads as locked.
enum class CHALLENGE_GROUP_STATE : int32_t { LOCK = 0, UNLOCK = 1, JOIN = 2, COMPLETE = 3, NONE = 4 };
// IsBroken accepts 0 to 2 here and for the level below; a value added to either needs that range
// widened, or slots holding it count as won.
enum class CHALLENGE_GAME_STATE : int32_t { LOCK = 0, UNLOCK = 1, COMPLETE = 2 };
enum class CHALLENGE_GAME_LEVEL : int32_t { EASY = 0, NORMAL = 1, HARD = 2 };
// A player's grade in one game, five level ids each.
enum class Grade : int32_t { BRONZE = 0, SILVER = 1, GOLD = 2, PLATINUM = 3, DIAMOND = 4, KINGOFCARD = 5, ACE = 6 };
// Where challenge points were earned (UserChallenge::AddChallengePoint).
enum class CHALLENGE_POINT_EARN : int32_t {
  // CLASSIC and INFINITI gains also enter the running round's totals; the others reach just the
  // wallet and the lifetime total.
  NONE = 0, CLASSIC = 1, INFINITI = 2, REWARDBOX = 3, ADS = 4, WEEK_REWARD = 5, PACKAGE = 6, WEEK_MISSION = 7
};
enum class CHALLENGE_MISSION_TYPE : int32_t { NONE = 0, GAME_WIN_COUNT = 1, GET_POINT_COUNT = 2, CHALLENGE1_CLEAR = 3 };
enum class IS_NEW_GET_GOLDCARD : int32_t { NONE = 0, NEW = 1, CHECK = 2 };
enum class AnimalType : int32_t { NONE = 0, HORSE = 1, CHICKEN = 2, SHEEP = 3, COW = 4 };
enum class AlbumEventState : int32_t { NONE = 0, READY = 1, PLAY = 2, SETTLE = 3, END = 4 };
enum class START_FLOW_STEP : int32_t {
  FINISH = 0,
  FIRST_TUTORIAL_END = 1,
  FOUR_GAME_TUTORIAL_END = 2,
  FIVE_GAME_END = 3,
};
enum class DeliveryRewardState : int32_t { NONE = 0, IN_DELIVERY = 1, GET_REWARD = 2, ADD_ORDER = 3 };
enum class DELIVERY_REWARD_SEASON : int32_t { ALL = 0, SEASON = 1, NONE_SEASON = 2 };

}  // namespace cardstead

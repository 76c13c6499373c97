/*
 * Gives the sound code its effect, jingle and mixer enumerations together with tables that turn
 * values into asset names and back. A value is used directly as an index into its table, so each
 * enumeration here runs from 0 without gaps and its table lists the names in the same order. Going
 * out, a name becomes the last part of a clip path or a piece of a mixer parameter; coming in, the
 * name of a loaded mixer or group is parsed to the value that keys the sound manager's maps.
 * Values and names outside the tables give an empty result, which callers must handle.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/game_enums.h"

namespace cardstead {

// The three mixers, named as their assets under "AudioMixer/".
enum class AUDIO_MIXER : int32_t { BGM = 0, EFFECT = 1, PRELISTENING = 2 };
// Groups inside a mixer; music and preview mixers have only Master.
enum class AUDIO_MIXER_CHILD : int32_t { Master = 0, Effect = 1, CardEffect = 2, InsertEffect = 3 };

// Short music pieces played over the silenced music.
enum class SHORTBGM : int32_t { YOUWIN = 0, CHALLENGE_WIN = 1, CHALLENGE_FAIL = 2, FARMING_POPUP = 3 };

// Sound effects; each value's clip is "EFFECT/<name>".
enum class EFFECT : int32_t {
  // The eight notes must stay consecutive and in rising order: the note cycle adds an index of 0
  // to 7 to NOTE_1, so index 3 has to land on NOTE_4.
  NOTE_1 = 0, NOTE_2 = 1, NOTE_3 = 2, NOTE_4 = 3,
  NOTE_5 = 4, NOTE_6 = 5, NOTE_7 = 6, NOTE_8 = 7,
  CARD_LOCK = 8, CARD_MOVE = 9, CARD_OVER = 10, COIN_INSERT = 11,
  STAR_INSERT = 12, ELEMENT_INSERT = 13, COMBO_START = 14, COMBO_SUCCESS = 15,
  GAME_CLEAR = 16, GET_REWARD = 17, ITEM_USE = 18, NO_HINT = 19,
  OBJ_POP = 20, QUEST_CLEAR = 21, BUTTON_CLICK = 22, CARD_DEAL = 23,
  CHANCE_ACTIVE = 24, TREASURE_TOUCH = 25, TREASURE_ITEM_GET = 26, GAGE_FULL = 27,
  LUCKY_BONUS_GET = 28, LEVEL_UP = 29, COIN_TOUCH = 30, LAMB_BAH = 31,
  COW_MOO = 32, UNDER_CONTRUCTION = 33, FIRE = 34, OBJECT_APPEAR = 35,
  TREASURE_GET = 36, TEXT_TYPE = 37, CHANCE_TADA = 38, RESULT_COIN = 39,
  RESULT_STAR = 40, POPUP_OPEN = 41, CARD_BUYING = 42, LEVEL_UP_GRADE = 43,
  LUCKY_POPUP = 44, LEVELUP_REWARD = 45, LARRY_PIG = 46, ROYCE_CAT = 47,
  SAM_DOG = 48, CAMERA_TAKE = 49, SUPERLUCKY_BONUS_GET = 50, SUPERLUCKY_BUFF_GET = 51,
  DAISY_DUCK = 52, KLONDIKE_CHANCE_CLICK = 53, PYRAMID_ROWCLEAR = 54, GOLDCARD_FIND = 55,
  GOLDCARD_INSERT = 56, CHALLENGE_BUILD = 57, CHALLENGE_COMPLETE = 58, CHALLENGE_OPEN = 59,
  CHALLENGE_GAMEGOAL = 60, CHALLENGE_CLASSIC_OPEN = 61, CHALLENGE_INFINITI_OPEN = 62, CHALLENGE_POINT_INSERT = 63,
  CHALLENGE_COUNT = 64, RANDOMBOX_OPEN = 65, CardDrop = 66, LUCKY_BONUS_INGAME = 67,
  FARMING_CARD_SELECT = 68, FARMING_FINISH = 69, FARMING_GROWING_CROPS = 70, FARMING_GROWING_SPROUT = 71,
  FARMING_MAGIC = 72, FARMING_SET_BONUS = 73, FARMING_STEVE_GEN = 74, PIGGY_GAGE = 75,
  PIGGY_GAGE_FULL = 76, EVENT_COIN_GET = 77, DELIVERY_CARD_SPREAD_1 = 78, DELIVERY_CARD_SPREAD_2 = 79,
  DELIVERY_CARD_SPREAD_3 = 80, DELIVERY_MATCH_WRONG = 81, DELIVERY_MATCH_SUCCESS = 82, DELIVERY_GAME_WIN = 83,
  DELIVERY_SEND = 84, DELIVERY_CARD_CLICK = 85, DELIVERY_BASKET_TOUCH = 86, DELIVERY_CARD_MINUS = 87,
  DELIVERY_ORDER_ADDED = 88, DELIVERY_CYCLE_1 = 89, DELIVERY_CYCLE_2 = 90, DELIVERY_CYCLE_3 = 91,
  DELIVERY_FLIP_REWARD_CARD = 92, ZOO_ADOPT = 93, ZOO_FEEDING = 94, DING = 95,
  FARMING_SET_POSITION = 96, COLLECTION_COMPLETE = 97,
};

// Highest value plus one: COLLECTION_COMPLETE is 97, so there are 98. The count sizes the name
// table and bounds the preload loop in SoundManager::Init, so a new effect needs its value, this
// count and its name changed together.
inline constexpr int kEffectCount = 98;
// Also the range of the random first track and of the wrap-around when all music is played in
// turn, so each number below it is cast to a BGM value.
inline constexpr int kBgmCount = 28;
inline constexpr int kShortBgmCount = 4;

// Position is the only link between a name and its value: entry 8 must be CARD_LOCK because
// EFFECT::CARD_LOCK is 8. Too many names fail to compile, but too few leave empty entries at the
// end, and an empty name loads no clip. The spelling is part of the asset path, so the mixed case
// of CardDrop matters.
inline constexpr std::array<std::string_view, kEffectCount> kEffectNames = {
    "NOTE_1", "NOTE_2", "NOTE_3", "NOTE_4", "NOTE_5", "NOTE_6", "NOTE_7", "NOTE_8", "CARD_LOCK", "CARD_MOVE",
    "CARD_OVER", "COIN_INSERT", "STAR_INSERT", "ELEMENT_INSERT", "COMBO_START", "COMBO_SUCCESS", "GAME_CLEAR",
    "GET_REWARD", "ITEM_USE", "NO_HINT", "OBJ_POP", "QUEST_CLEAR", "BUTTON_CLICK", "CARD_DEAL", "CHANCE_ACTIVE",
    "TREASURE_TOUCH", "TREASURE_ITEM_GET", "GAGE_FULL", "LUCKY_BONUS_GET", "LEVEL_UP", "COIN_TOUCH", "LAMB_BAH",
    "COW_MOO", "UNDER_CONTRUCTION", "FIRE", "OBJECT_APPEAR", "TREASURE_GET", "TEXT_TYPE", "CHANCE_TADA",
    "RESULT_COIN", "RESULT_STAR", "POPUP_OPEN", "CARD_BUYING", "LEVEL_UP_GRADE", "LUCKY_POPUP",
    "LEVELUP_REWARD", "LARRY_PIG", "ROYCE_CAT", "SAM_DOG", "CAMERA_TAKE", "SUPERLUCKY_BONUS_GET",
    "SUPERLUCKY_BUFF_GET", "DAISY_DUCK", "KLONDIKE_CHANCE_CLICK", "PYRAMID_ROWCLEAR", "GOLDCARD_FIND",
    "GOLDCARD_INSERT", "CHALLENGE_BUILD", "CHALLENGE_COMPLETE", "CHALLENGE_OPEN", "CHALLENGE_GAMEGOAL",
    "CHALLENGE_CLASSIC_OPEN", "CHALLENGE_INFINITI_OPEN", "CHALLENGE_POINT_INSERT", "CHALLENGE_COUNT",
    "RANDOMBOX_OPEN", "CardDrop", "LUCKY_BONUS_INGAME", "FARMING_CARD_SELECT", "FARMING_FINISH",
    "FARMING_GROWING_CROPS", "FARMING_GROWING_SPROUT", "FARMING_MAGIC", "FARMING_SET_BONUS",
    "FARMING_STEVE_GEN", "PIGGY_GAGE", "PIGGY_GAGE_FULL", "EVENT_COIN_GET", "DELIVERY_CARD_SPREAD_1",
    "DELIVERY_CARD_SPREAD_2", "DELIVERY_CARD_SPREAD_3", "DELIVERY_MATCH_WRONG", "DELIVERY_MATCH_SUCCESS",
    "DELIVERY_GAME_WIN", "DELIVERY_SEND", "DELIVERY_CARD_CLICK", "DELIVERY_BASKET_TOUCH", "DELIVERY_CARD_MINUS",
    "DELIVERY_ORDER_ADDED", "DELIVERY_CYCLE_1", "DELIVERY_CYCLE_2", "DELIVERY_CYCLE_3",
    "DELIVERY_FLIP_REWARD_CARD", "ZOO_ADOPT", "ZOO_FEEDING", "DING", "FARMING_SET_POSITION",
    "COLLECTION_COMPLETE",
};
// The BGM values are looked up here by position, so they must number the tracks from 0 to 27 in
// this order.
inline constexpr std::array<std::string_view, kBgmCount> kBgmNames = {
    "MAIN_THEME", "MAIN_THEME2", "KLONDIKE", "SPIDER", "PYRAMID", "FREECELL", "MAIN_THEME_HOLLWEEN",
    "MAIN_THEME_CHRISTMAS", "MAIN_THEME_CHRISTMAS2", "MAIN_THEME_CHRISTMAS3", "MAIN_THEME_VALENTINE1",
    "MAIN_THEME_VALENTINE2", "MAIN_THEME_VALENTINE3", "MAIN_THEME_VALENTINE4", "MAIN_THEME_SPRING1",
    "MAIN_THEME_SPRING2", "MAIN_THEME_SPRING3", "MAIN_THEME_SPRING4", "MAIN_THEME_FESTIVAL1",
    "MAIN_THEME_FESTIVAL2", "MAIN_THEME_FESTIVAL3", "MAIN_THEME_FESTIVAL4", "MAIN_THEME_VACANCE1",
    "MAIN_THEME_VACANCE2", "MAIN_THEME_VACANCE3", "MAIN_THEME_VACANCE4", "MAIN_THEME3", "MAIN_THEME4",
};
// Each entry is the last part of a path under "SHORTBGM/", in the order of the SHORTBGM values.
inline constexpr std::array<std::string_view, kShortBgmCount> kShortBgmNames = {"YOUWIN", "CHALLENGE_WIN",
                                                                               "CHALLENGE_FAIL", "FARMING_POPUP"};
// Compared with the names of the loaded mixer assets; a mixer with any other name is skipped.
inline constexpr std::array<std::string_view, 3> kAudioMixerNames = {"BGM", "EFFECT", "PRELISTENING"};
// Compared with group names in their exact case, then put in upper case when a mixer parameter
// name is built from them.
inline constexpr std::array<std::string_view, 4> kAudioMixerChildNames = {"Master", "Effect", "CardEffect",
                                                                          "InsertEffect"};

// The value's name; empty for a value outside the enumeration.
template <class E, size_t N>
std::string_view SoundEnumName(E value, const std::array<std::string_view, N>& names) {
  // Widening to a signed 64-bit number keeps a negative value negative, so the range test below
  // rejects it before it can become a huge index. For the effects, 97 gives COLLECTION_COMPLETE,
  // while 98 and -1 give an empty view.
  const auto i = static_cast<int64_t>(value);
  return i >= 0 && i < static_cast<int64_t>(N) ? names[static_cast<size_t>(i)] : std::string_view();
}
inline std::string_view EffectName(EFFECT v) { return SoundEnumName(v, kEffectNames); }
inline std::string_view BgmName(BGM v) { return SoundEnumName(v, kBgmNames); }
inline std::string_view ShortBgmName(SHORTBGM v) { return SoundEnumName(v, kShortBgmNames); }
inline std::string_view MixerName(AUDIO_MIXER v) { return SoundEnumName(v, kAudioMixerNames); }
inline std::string_view MixerChildName(AUDIO_MIXER_CHILD v) { return SoundEnumName(v, kAudioMixerChildNames); }

// A name read back as its value (exact match); none for an unknown name.
template <class E, size_t N>
std::optional<E> SoundEnumParse(std::string_view name, const std::array<std::string_view, N>& names) {
  // The index of the first equal name is the value, so "CardEffect" among the group names gives 2.
  // Case counts: "master" matches nothing.
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace cardstead

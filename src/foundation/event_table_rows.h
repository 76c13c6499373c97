/*
 * Describes table rows as plain structs, each with a JsonFields tuple that pairs a JSON key with
 * the member it belongs to. The JSON helper works from that tuple, so a new member needs an entry
 * there as well as a declaration. The rows only hold data and do not check it; ExportPassStep
 * alone adds logic, reading its reward lists with bounds checks.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"

// Rows of the season pass, album and attendance tables.
namespace cardstead {

// One pass season.
struct ExportPassConfig {
  int32_t id = 0;
  int32_t gid = 0;
  // Nothing here enforces an order among the three dates, so code that compares them depends on
  // the table's data.
  DateTime start_date;
  DateTime settle_date;
  DateTime end_date;
  int32_t mission_max = 0;

  static constexpr auto JsonFields() {
    using T = ExportPassConfig;
    // The quoted names are the keys of the table data; a renamed member must keep its old string
    // or existing rows stop matching.
    return std::make_tuple(Field("id", &T::id), Field("gid", &T::gid), Field("start_date", &T::start_date),
                           Field("settle_date", &T::settle_date), Field("end_date", &T::end_date),
                           Field("mission_max", &T::mission_max));
  }
};

// One step of a step group; index 0 of the reward lists is the free track, 1 the bought one.
struct ExportPassStep {
  // The track constants index both reward and reward_val, so position i of one list belongs to
  // position i of the other.
  static constexpr int PASS_REWARD_NORMAL = 0;
  static constexpr int PASS_REWARD_IAP = 1;

  int32_t gid = 0;
  int32_t step = 0;
  int32_t point = 0;
  // The two lists are filled separately and may differ in length. With two rewards and one value,
  // GetRewardTypeIAP gives the second type while GetRewardValueIAP gives 0.
  std::vector<ITEM_TYPE> reward;
  std::vector<int32_t> reward_val;

  // Counts the reward types only, so it is not a valid bound for indexing reward_val directly.
  int GetRewardSize() const { return static_cast<int>(reward.size()); }
  ITEM_TYPE GetRewardTypeNormal() const { return TypeAt(PASS_REWARD_NORMAL); }
  int32_t GetRewardValueNormal() const { return ValueAt(PASS_REWARD_NORMAL); }
  ITEM_TYPE GetRewardTypeIAP() const { return TypeAt(PASS_REWARD_IAP); }
  int32_t GetRewardValueIAP() const { return ValueAt(PASS_REWARD_IAP); }

  static constexpr auto JsonFields() {
    using T = ExportPassStep;
    return std::make_tuple(Field("gid", &T::gid), Field("step", &T::step), Field("point", &T::point),
                           Field("reward", &T::reward), Field("reward_val", &T::reward_val));
  }

 private:
  // A row shorter than the track index gives no reward.
  ITEM_TYPE TypeAt(int i) const { return i < GetRewardSize() ? reward[static_cast<size_t>(i)] : ITEM_TYPE::NONE; }
  // Checks against its own list rather than GetRewardSize, because reward_val can be the shorter
  // one. Only the upper bound is tested, so the index must not be negative; the accessors pass 0
  // and 1.
  int32_t ValueAt(int i) const { return i < static_cast<int>(reward_val.size()) ? reward_val[static_cast<size_t>(i)] : 0; }
};

// A repeating reward after the last step.
struct ExportPassRepeat {
  int32_t id = 0;
  int32_t gid = 0;
  int32_t point = 0;
  // A single reward rather than a list, so this row has no split into free and bought tracks.
  ITEM_TYPE reward = ITEM_TYPE::NONE;
  int32_t reward_val = 0;

  static constexpr auto JsonFields() {
    using T = ExportPassRepeat;
    return std::make_tuple(Field("id", &T::id), Field("gid", &T::gid), Field("point", &T::point), Field("reward", &T::reward),
                           Field("reward_val", &T::reward_val));
  }
};

// One pass mission.
struct ExportPassMission {
  int32_t id = 0;
  std::string tkey;
  int32_t group = 0;
  // The default is RANDOM, not a NONE value as for type and refresh, so a row built without a
  // category counts as a random one.
  PASS_CATEGORY cate = PASS_CATEGORY::RANDOM;
  PASS_MISSION type = PASS_MISSION::NONE;
  int32_t target = 0;
  int32_t val = 0;
  int32_t repeat = 0;
  PASS_MISSION_REFRESH refresh = PASS_MISSION_REFRESH::NONE;
  // A plain number here, unlike the ITEM_TYPE reward of the step and repeat rows.
  int32_t reward = 0;

  static constexpr auto JsonFields() {
    using T = ExportPassMission;
    return std::make_tuple(Field("id", &T::id), Field("tkey", &T::tkey), Field("group", &T::group), Field("cate", &T::cate),
                           Field("type", &T::type), Field("target", &T::target), Field("val", &T::val),
                           Field("repeat", &T::repeat), Field("refresh", &T::refresh), Field("reward", &T::reward));
  }
};

// One album season.
struct ExportAlbumConfig {
  int32_t sId = 0;
  DateTime start_date;
  DateTime settle_date;
  DateTime end_date;

  static constexpr auto JsonFields() {
    using T = ExportAlbumConfig;
    return std::make_tuple(Field("sId", &T::sId), Field("start_date", &T::start_date), Field("settle_date", &T::settle_date),
                           Field("end_date", &T::end_date));
  }
};

// One album board.
struct ExportAlbumInfo {
  int32_t sId = 0;
  int32_t id = 0;
  int32_t boardID = 0;
  int32_t piece = 0;
  // Held as an integer, so it has to be cast before use where an ITEM_TYPE is expected.
  int32_t rewardID = 0;  // ITEM_TYPE number: COIN or STAR
  int32_t rewardCount = 0;

  static constexpr auto JsonFields() {
    using T = ExportAlbumInfo;
    return std::make_tuple(Field("sId", &T::sId), Field("id", &T::id), Field("boardID", &T::boardID), Field("piece", &T::piece),
                           Field("rewardID", &T::rewardID), Field("rewardCount", &T::rewardCount));
  }
};

// One day of an attendance group.
struct ExportAttendReward {
  int32_t id = 0;
  int32_t gid = 0;
  int32_t day = 0;
  // The defaults NONE and 0 are the same pair that ExportPassStep answers for a missing reward, so
  // "nothing to give" looks alike in both rows.
  ITEM_TYPE item = ITEM_TYPE::NONE;
  int32_t val = 0;

  static constexpr auto JsonFields() {
    using T = ExportAttendReward;
    return std::make_tuple(Field("id", &T::id), Field("gid", &T::gid), Field("day", &T::day), Field("item", &T::item),
                           Field("val", &T::val));
  }
};

}  // namespace cardstead

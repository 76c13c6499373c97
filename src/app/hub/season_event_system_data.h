#pragma once
#include <cstdint>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

namespace cardstead {

struct UserInfoData;

// The build's season-event schedule (entry "UserSeasonEvent"), saved apart from the player's
// progress. The season feature fills in its item list and dates; the hub only loads, versions and
// saves it.
struct UserSeasonEventSystemData {
  static constexpr int kInitCount = 49;

  int32_t initCount = 0;
  SEASON_EVENT_TYPE type = SEASON_EVENT_TYPE::FESTIVAL;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t delayTime = 0;
  int32_t rewardEventCoin = 0;

  // A record older than this build's schedule is reset to it, and the player's season start flag is
  // cleared so the season starts anew; answers whether it was reset.
  bool Init(UserInfoData& root);

  static constexpr auto JsonFields() {
    using T = UserSeasonEventSystemData;
    return std::make_tuple(Field("initCount", &T::initCount), Field("type", &T::type),
                           Field("startTime", &T::startTime), Field("endTime", &T::endTime),
                           Field("delayTime", &T::delayTime), Field("rewardEventCoin", &T::rewardEventCoin));
  }
};

}  // namespace cardstead

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/records_events.h"
#include "foundation/records_farm.h"
#include "foundation/records_game.h"
#include "foundation/records_missions.h"
#include "foundation/records_rewards.h"
#include "foundation/records_shop.h"
#include "foundation/user_item_data.h"
#include "foundation/user_play_data.h"
#include "foundation/user_system_data.h"

namespace cardstead {

// What the app hub knows of the device when it makes a new player's record.
struct NewPlayerInfo {
  std::string version;
  std::string model;
  std::string os;
  AppLanguage systemLanguage = AppLanguage::ENG;
};

// The root of the player's saved progress: identity fields and one sub-record per feature, saved
// whole as the entry "UserInfo" and as the cloud copy.
struct UserInfoData {
  std::optional<std::string> oid;
  std::optional<std::string> uid;
  int64_t sid = 0;
  std::optional<std::string> pid;
  std::optional<std::string> version;
  std::optional<std::string> model;
  std::optional<std::string> os;
  int64_t fbLastUpdateTime = 0;
  UserItemData item;
  UserOptionData option;
  UserPlayData playData;
  UserDailyMissionData dailyMission;
  UserLuckyBonus luckyBonus;
  UserGrade userGrade;
  UserAchievementData achieve;
  UserTutorialInfo tutorial;
  UserAttendanceData attendance;
  UserPetMissionData petMission;
  UserPetCollectionData petCollection;
  UserWeekendEvent weekendEvent;
  UserSeasonEvent seasonEvent;
  UserHolidayEvent holidayEvent;
  UserChallenge userChallenge;
  UserRandomBox userRandomBox;
  UserAttendEvent attendEvent;
  UserFarmingData farming;
  UserStarBank starBank;
  UserFarmDelivery farmDelivery;
  UserAppsFlyerLog appsFlyerLog;
  UserFarmZoo farmZoo;
  UserRecordData userRecord;
  UserWinBoxData userWinBox;
  UserAlbumData userAlbum;
  UserPassEvent userPassEvent;
  UserFarmData userFarm;
  bool signUp = false;  // not saved: set when VersionCheck makes a new uid
  OrderedMap<NoAdsType, UserNoAdsPass> dictNoAdsPass;

  // "S" + UTC yyMMddHHmmss + a random two-digit number from 10 to 99: 15 characters.
  static std::string CreateUserID();
  // `version` read as a dotted version of two to four integer parts; none otherwise.
  std::optional<std::vector<int>> GetVersion() const;
  // Repairs the record and its sub-records to the current version, in a fixed order; answers false.
  bool VersionCheck();

  // A new player's record, before its first VersionCheck (which gives it a uid).
  static UserInfoData NewPlayer(const NewPlayerInfo& device);

  static constexpr auto JsonFields() {
    using T = UserInfoData;
    return std::make_tuple(
        Field("US9", &T::oid), Field("US0", &T::uid), Field("US1", &T::sid), Field("US2", &T::pid),
        Field("US11", &T::version), Field("US12", &T::model), Field("US13", &T::os),
        Field("US14", &T::fbLastUpdateTime), Field("U1", &T::item), Field("U2", &T::option),
        Field("U3", &T::playData), Field("U5", &T::dailyMission), Field("U6", &T::luckyBonus),
        Field("U7", &T::userGrade), Field("U8", &T::achieve), Field("U9", &T::tutorial), Field("U11", &T::attendance),
        Field("U12", &T::petMission), Field("U13", &T::petCollection), Field("U14", &T::weekendEvent),
        Field("U15", &T::seasonEvent), Field("U16", &T::holidayEvent), Field("U17", &T::userChallenge),
        Field("U18", &T::userRandomBox), Field("U19", &T::attendEvent), Field("U20", &T::farming),
        Field("U22", &T::starBank), Field("U23", &T::farmDelivery), Field("U24", &T::appsFlyerLog),
        Field("U26", &T::farmZoo), Field("U27", &T::userRecord), Field("U28", &T::userWinBox),
        Field("U29", &T::userAlbum), Field("U91", &T::userPassEvent), Field("U99", &T::userFarm),
        Field("U92", &T::dictNoAdsPass));
  }
};

CARDSTEAD_JSON_EXTERN(UserInfoData)

}  // namespace cardstead

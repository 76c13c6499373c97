#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/shared_records.h"

namespace cardstead {

// Logical names of the encrypted record entries. "GameVersion" and "UserFarm" name no entry.
struct PrefsDefine {
  static constexpr const char* GameVersion = "GameVersion";
  static constexpr const char* UserInfo = "UserInfo";
  static constexpr const char* UserFarm = "UserFarm";
  static constexpr const char* UserSystem = "UserSystem";
  static constexpr const char* UserSeason = "UserSeasonEvent";
  static constexpr const char* GameControl = "GameControl";
};

// An empty settings class kept for the stored format's sake; nothing uses it.
struct AppGameSetting {};

// Device and system state saved apart from the player's progress (entry "UserSystem"); not part
// of the cloud copy.
struct UserSystemData {
  std::optional<std::string> updateVer;
  PLATFORM_KIND syncPlatform = PLATFORM_KIND::NONE;
  std::optional<std::string> syncID;
  int64_t syncCount = 0;
  int64_t syncDate = 0;
  int32_t appSummary = 0;
  int32_t mailBoxId = 0;
  std::optional<std::vector<int32_t>> newBgmList;
  std::vector<KeyPair<int32_t, int32_t>> mailRepeatKeys;
  OrderedMap<std::string, std::optional<std::string>> readKey;

  std::optional<std::string> GetSyncUserId() const {
    return syncPlatform != PLATFORM_KIND::NONE ? syncID : std::nullopt;
  }
  // The automatic cloud sync runs when the root record's save counter is above this.
  int64_t GetSyncCountExecute() const { return syncCount + 7; }
  void SetMailBoxId(int id) { mailBoxId = id; }

  bool HasReadKey(const std::string& _key) const { return readKey.Contains(_key); }
  std::optional<std::string> GetReadKey(const std::string& _key) const;
  // The value as an integer; 0 when absent or not a number.
  int GetReadKeyInt(const std::string& _key) const;
  void SetReadKey(const std::string& _key, std::optional<std::string> _value) { readKey.Set(_key, std::move(_value)); }
  void SetReadKeyInt(const std::string& _key, int _value) { readKey.Set(_key, std::to_string(_value)); }
  bool RemoveReadKey(const std::string& _key) { return readKey.Remove(_key); }

  void AddNewBgm(int id);
  bool IsAddedNewBgm(int id) const;

  static constexpr auto JsonFields() {
    using T = UserSystemData;
    return std::make_tuple(Field("US90", &T::updateVer), Field("US0", &T::syncPlatform), Field("US1", &T::syncID),
                           Field("US3", &T::syncCount), Field("US4", &T::syncDate), Field("US8", &T::appSummary),
                           Field("US9", &T::mailBoxId), Field("US10", &T::newBgmList),
                           Field("US11", &T::mailRepeatKeys), Field("US99", &T::readKey));
  }
};

// The player's options.
struct UserOptionData {
  bool bgm = true;
  bool effect = true;
  bool effectCard = true;
  AppLanguage language = AppLanguage::ENG;
  std::array<TABLE_LAYOUT_POSITION, 4> game_layout{};
  KLONDIKE_DRAW_MODE game_mode = KLONDIKE_DRAW_MODE::One;
  bool isLocalNotiOn = false;
  bool confirmPolicy = false;
  SPIDER_DRAW_MODE spider_game_mode = SPIDER_DRAW_MODE::One;
  bool vibrate = true;
  bool showCardRoute = true;
  bool cardMargin = true;
  bool sleep = false;
  std::optional<std::vector<int32_t>> bgmList;
  float bgm_volume = 1.0f;
  float effect_volume = 1.0f;
  float card_volume = 1.0f;

  void SetLanguage(AppLanguage value) { language = value; }
  // Makes the playlist the default music list when there is none; an existing list (even an empty
  // one) is left alone.
  void CheckBgmList();
  void AddBgm(int id);
  void SubtractionBgm(int id);
  bool IsBgmSelect(int id) const;
  bool CheckBgmSelected(int id);
  bool IsBgmSelectedAll() const;
  void AllClearBgmList();
  std::vector<BGM> GetLobbyBgm();
  std::vector<BGM> GetGameBgm() const;

  static constexpr auto JsonFields() {
    using T = UserOptionData;
    return std::make_tuple(Field("O0", &T::bgm), Field("O1", &T::effect), Field("O2", &T::effectCard),
                           Field("O3", &T::language), Field("O4", &T::game_layout), Field("O5", &T::game_mode),
                           Field("O7", &T::isLocalNotiOn), Field("O9", &T::confirmPolicy),
                           Field("11", &T::spider_game_mode), Field("12", &T::vibrate), Field("13", &T::showCardRoute),
                           Field("14", &T::cardMargin), Field("O15", &T::sleep), Field("O16", &T::bgmList),
                           Field("O17", &T::bgm_volume), Field("O18", &T::effect_volume),
                           Field("O19", &T::card_volume));
  }
};

// The app's accumulated foreground time, in whole seconds.
struct UserRecordData {
  float appRunningTime = 0.0f;
  float appStartTime = 0.0f;  // not saved: real time since start-up when this foreground period began

  void AppRunningTimeStart(float realtimeSinceStartup) { appStartTime = realtimeSinceStartup; }
  void AppRunningTimeProc(float realtimeSinceStartup);

  static constexpr auto JsonFields() { return std::make_tuple(Field("RD01", &UserRecordData::appRunningTime)); }
};

}  // namespace cardstead

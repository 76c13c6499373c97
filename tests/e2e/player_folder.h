#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/hub/season_event_system_data.h"
#include "foundation/crypt_util.h"
#include "foundation/json_helper.h"
#include "foundation/test_settings.h"
#include "foundation/user_info_data.h"
#include "foundation/user_system_data.h"
#include "support/run_program.h"

namespace testing_support {

inline const std::string& PlayerRecordKey() {
  static const std::string key = cardstead::CryptUtil::GetMD5HashString("UserInfo");
  return key;
}

inline nlohmann::json PlayerPrefs(const std::filesystem::path& data) {
  std::ifstream in(data / "prefs.json");
  return nlohmann::json::parse(in, nullptr, false);
}

// The player's saved record in `data`, or none.
inline std::optional<cardstead::UserInfoData> ReadPlayer(const std::filesystem::path& data) {
  const nlohmann::json prefs = PlayerPrefs(data);
  if (!prefs.is_object() || !prefs.contains(PlayerRecordKey())) return std::nullopt;
  auto text = cardstead::CryptUtil::AesDecryptBase64(prefs[PlayerRecordKey()].get<std::string>(),
                                                     ShippedSettings().CryptDataKey);
  if (!text || !text.value()) return std::nullopt;
  auto record = cardstead::JsonHelper::DeserializeObject<cardstead::UserInfoData>(*text.value());
  if (!record) return std::nullopt;
  return std::move(record).value();
}

// A player back after the first-start tour: its farm tutorial told the first story, so the
// lobby's build check does not tell it again, and the pets' tour is behind it, so the lobby takes
// a game card's tap (and a scripted deal) once it has opened.
inline void PastTheFirstTour(cardstead::UserInfoData& player) {
  player.tutorial._start = true;
  player.tutorial._petCollection = true;
  if (player.userFarm.scenarioID < 1) player.userFarm.scenarioID = 1;
  // Nor does a week's star bank open over the lobby, or a first treasure box start its tour.
  player.starBank.isOn = false;
  player.tutorial._treasureBox = true;
}

// A player at quest `quest` past the first tour, the backup tour and the review: every chain
// object at the step the quest reached, the four animal farms built (no farm guide is due) and the
// depot's first show and tutorial behind them.
inline void FarmAtQuest(cardstead::UserInfoData& player, int quest) {
  PastTheFirstTour(player);
  player.tutorial._backup = true;
  player.playData.nextReviewOpenQuest = 1000;
  player.userFarm.lastBuildID = quest;
  std::ifstream steps(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmStep.json");
  std::map<int, int> reached;
  for (const nlohmann::json& row : nlohmann::json::parse(steps)) {
    const int id = row["id"], cate = row["cate"];
    if (id > quest || (cate != 0 && cate != 1)) continue;
    reached[row["oid"]] = std::max(reached[row["oid"]], row["step"].get<int>());
  }
  for (const auto& [oid, step] : reached) player.userFarm.objInfoList.push_back({oid, step, 0, 0, 0});
  for (const auto& [oid, step] : std::map<int, int>{{30001, 2}, {30011, 1}, {30021, 1}, {30031, 1}})
    player.userFarm.objInfoList.push_back({oid, step, 0, 0, 0});
  player.farmDelivery.isAniShow = true;
  player.farmDelivery.isShowTutorial = true;
}

// Starts the game `program` once on `data` so it stores a new player, then rewrites that player's
// record with `change`. False (with the reason in `why`) when the record could not be read or written.
inline bool WritePlayer(const std::string& program, const std::filesystem::path& data,
                        const std::function<void(cardstead::UserInfoData&)>& change, std::string* why) {
  const ProgramRun first = RunProgram(program, {"--headless", "--frames", "30", "--data-dir", data.string()});
  if (first.exitCode != 0) {
    if (why) *why = "the first start failed: " + first.output;
    return false;
  }
  std::optional<cardstead::UserInfoData> player = ReadPlayer(data);
  if (!player) {
    if (why) *why = "no player record in " + (data / "prefs.json").string();
    return false;
  }
  change(*player);
  auto sealed = cardstead::CryptUtil::AesEncryptBase64(cardstead::JsonHelper::SerializeObject(*player),
                                                       ShippedSettings().CryptDataKey);
  if (!sealed) {
    if (why) *why = "the record could not be sealed";
    return false;
  }
  nlohmann::json prefs = PlayerPrefs(data);
  prefs[PlayerRecordKey()] = *sealed;
  std::ofstream(data / "prefs.json") << prefs.dump();
  return true;
}

// Links the player in `data` to the games-service account `id`, as a finished sign-in leaves it.
inline void LinkAccount(const std::filesystem::path& data, const std::string& id) {
  const std::string key = cardstead::CryptUtil::GetMD5HashString(cardstead::PrefsDefine::UserSystem);
  const std::string cipher = ShippedSettings().CryptDataKey;
  nlohmann::json prefs = testing_support::PlayerPrefs(data);
  cardstead::UserSystemData system;
  if (prefs.contains(key)) {
    auto text = cardstead::CryptUtil::AesDecryptBase64(prefs[key].get<std::string>(), cipher);
    ASSERT_TRUE(text && text.value());
    auto stored = cardstead::JsonHelper::DeserializeObject<cardstead::UserSystemData>(*text.value());
    ASSERT_TRUE(stored);
    system = std::move(stored).value();
  }
  system.syncPlatform = cardstead::PLATFORM_KIND::GoogleGames;
  system.syncID = id;
  auto sealed = cardstead::CryptUtil::AesEncryptBase64(cardstead::JsonHelper::SerializeObject(system), cipher);
  ASSERT_TRUE(sealed);
  prefs[key] = *sealed;
  std::ofstream(data / "prefs.json") << prefs.dump();
}

// Puts the player in `data` inside a season of `type` from `start` to `end` (ticks, as the season
// record keeps them). The season has its own prefs entry, apart from the player's record, and is
// marked as already set up so the first start keeps it.
inline void WriteSeason(const std::filesystem::path& data, cardstead::SEASON_EVENT_TYPE type, int64_t start, int64_t end) {
  cardstead::UserSeasonEventSystemData season;
  season.initCount = cardstead::UserSeasonEventSystemData::kInitCount;
  season.type = type;
  season.startTime = start;
  season.endTime = end;
  season.delayTime = end;
  auto sealed = cardstead::CryptUtil::AesEncryptBase64(cardstead::JsonHelper::SerializeObject(season),
                                                       ShippedSettings().CryptDataKey);
  ASSERT_TRUE(sealed);
  nlohmann::json prefs = PlayerPrefs(data);
  ASSERT_TRUE(prefs.is_object()) << "write the player first";
  prefs[cardstead::CryptUtil::GetMD5HashString(cardstead::PrefsDefine::UserSeason)] = *sealed;
  std::ofstream(data / "prefs.json") << prefs.dump();
}

}  // namespace testing_support

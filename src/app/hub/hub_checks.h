#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_enums.h"

namespace cardstead {

struct UserInfoData;

// Small questions the hub answers for the lobby and the features.
struct HubChecks {
  // Two to four dot-separated numbers; none otherwise.
  static std::optional<std::vector<int>> ParseVersion(const std::string& text);
  // True when both parse and cur_ver is lower than new_ver.
  static bool IsAppUpdateCheck(const std::string& cur_ver, const std::string& new_ver);
  // -1 when either does not parse; else negative / 0 / positive as `app` is older, equal, newer.
  static int AppBuildVersionCompare(const std::string& app, const std::string& check_ver);
  static std::string GetSeasonEventLogo(SEASON_EVENT_TYPE season);
  // True when the equipped deck or table differs from the remembered one, which then follows it.
  static bool CheckDailyMissionDifferentDeck(UserInfoData& user);
  static void InitCheckDailyMissionDiffrentDeck(UserInfoData& user);
  static bool IsPackagePanelValidate(const UserInfoData& user);
};

}  // namespace cardstead

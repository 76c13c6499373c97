/*
 * Answers stateless questions about versions, the season logo and the package panel, and tracks
 * the equipped deck in the player's play record. Both version checks go through ParseVersion and
 * then Compare, so malformed text never counts as an update. The deck check compares three
 * remembered ids with the equipped ones and overwrites them when they differ; neither deck
 * function saves the record.
 */
#include "app/hub/hub_checks.h"

#include <sstream>

#include "foundation/user_info_data.h"

namespace cardstead {

std::optional<std::vector<int>> HubChecks::ParseVersion(const std::string& text) {
  std::vector<int> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, '.');) {
    // At most nine digits per part keeps std::stoi within int, since 999999999 still fits.
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 9)
      return std::nullopt;
    parts.push_back(std::stoi(part));
  }
  // getline yields no empty last part for "1.2.", so the trailing dot has to be tested on the text
  // itself.
  if (text.empty() || text.back() == '.' || parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

namespace {
// Missing trailing parts count as 0, so "1.2" equals "1.2.0".
int Compare(std::vector<int> a, std::vector<int> b) {
  const size_t n = std::max(a.size(), b.size());
  a.resize(n, 0);
  b.resize(n, 0);
  // Vectors compare part by part as numbers, so 1.9 is older than 1.10.
  return a < b ? -1 : a == b ? 0 : 1;
}
}  // namespace

bool HubChecks::IsAppUpdateCheck(const std::string& cur_ver, const std::string& new_ver) {
  const auto cur = ParseVersion(cur_ver), next = ParseVersion(new_ver);
  return cur && next && Compare(*cur, *next) < 0;
}

int HubChecks::AppBuildVersionCompare(const std::string& app, const std::string& check_ver) {
  const auto a = ParseVersion(app), c = ParseVersion(check_ver);
  if (!a || !c) return -1;
  return Compare(*a, *c);
}

std::string HubChecks::GetSeasonEventLogo(SEASON_EVENT_TYPE season) {
  switch (static_cast<int>(season)) {
    case 0: return "logotitle_valentine";
    case 1: return "logotitle_spring";
    case 2: return "logotitle_festival";
    case 3: return "logotitle_vacance";
    case 4: return "logotitle_halloween";
    case 5: return "logotitle_christmas";
    default: return "";
  }
}

bool HubChecks::CheckDailyMissionDifferentDeck(UserInfoData& user) {
  auto& play = user.playData;
  const auto& item = user.item;
  if (play.preFrontCardId == item.currentFrontDeck && play.preBackCardId == item.currentBackDeck &&
      play.preTableId == item.currentTable)
    return false;
  // Remembering the new ids here means a second call without a change of deck or table returns
  // false.
  play.preFrontCardId = item.currentFrontDeck;
  play.preBackCardId = item.currentBackDeck;
  play.preTableId = item.currentTable;
  return true;
}

void HubChecks::InitCheckDailyMissionDiffrentDeck(UserInfoData& user) {
  // With -1 in all three, the next check reports a difference as long as the equipped ids are real
  // ones.
  user.playData.preFrontCardId = user.playData.preBackCardId = user.playData.preTableId = -1;
}

bool HubChecks::IsPackagePanelValidate(const UserInfoData& user) { return !user.item.hasPurchaseItem(178); }

}  // namespace cardstead

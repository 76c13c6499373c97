// Small questions the hub answers for the lobby and the features: review, seasons, offers,
// notices, daily missions and the consent region.
#include <algorithm>
#include <array>
#include <string_view>

#include "app/app_manager.h"
#include "foundation/data_manager.h"
#include "app/device/native_manager.h"
#include "app/hub/hub_checks.h"
#include "app/hub/hub_event_handlers.h"
#include "engine/core/world.h"
#include "foundation/farm_gates.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_popup_push.h"
#include "online/firebase_database_manager.h"

namespace cardstead {
namespace {

// The challenge round in play: the first or second data by the record's index; none before the
// player has a round.
const CChallengeData* CurrentChallenge(const UserChallenge& challenge) {
  const CChallengeData* data = challenge.currentDataIndex == 0   ? &challenge.firstData
                               : challenge.currentDataIndex == 1 ? &challenge.secondData
                                                                 : nullptr;
  // A round without groups counts as no round, so callers need only the null check.
  return data && !data->groupList.empty() ? data : nullptr;
}

// The start belongs to the window and the end does not, so a window whose start equals its end
// matches no time.
bool InWindow(int64_t now, int64_t start, int64_t end) { return now >= start && now < end; }

}  // namespace

// A true answer also moves the threshold, so ask only when the review prompt will follow. With
// nextReviewOpenQuest at 6 and the farm at build 7 the answer is true and the threshold becomes
// 10; the next calls give false until build 10. An open REVIEW_HELD gate holds the prompt back.
bool AppManager::CheckOpenReview() {
  UserPlayData& play = UserPlay();
  if (play.isReviewComplete || FarmGateOpen(FarmGate::REVIEW_HELD, UserFarm().lastBuildID)) return false;
  const IFarmEventHandler* farm = FirstHandler<IFarmEventHandler>();
  if (!farm || !farm->HasNextBuild()) return false;
  if (farm->FarmLastBuildID() < play.nextReviewOpenQuest) return false;
  play.nextReviewOpenQuest += 4;
  return true;
}

bool AppManager::IsAppUpdateCheck(const std::string& cur_ver, const std::string& new_ver) {
  return HubChecks::IsAppUpdateCheck(cur_ver, new_ver);
}

int AppManager::AppBuildVersionCompare(const std::string& check_ver) {
  return HubChecks::AppBuildVersionCompare(AppBuildVersion(), check_ver);
}

SEASON_EVENT_TYPE AppManager::CurrentSeasonEvent() const {
  const FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  // Without the remote object there are no season dates, and outside them the type held in the
  // system data is not reported.
  if (!remote || !InWindow(Now(), remote->SeasonStart, remote->SeasonEnd)) return SEASON_EVENT_TYPE::NONE;
  return userSeasonEventSystemData.type;
}

bool AppManager::IsGetEventMoney() const {
  const FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  return remote && userSeasonEventSystemData.type == SEASON_EVENT_TYPE::FESTIVAL &&
         InWindow(Now(), remote->SeasonStart, remote->SeasonEnd);
}

// More than a query, since it also prepares the player's season record. The window here ends at
// SeasonDelayTime, while IsGetEventMoney uses SeasonEnd. The first call inside the window resets
// the record and saves it; later calls find isEventInit set and leave the money alone.
bool AppManager::IsEventDateValidate() {
  const FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  if (!remote) return false;
  cardstead::UserSeasonEvent& mine = UserSeasonEvent();
  if (userSeasonEventSystemData.type == SEASON_EVENT_TYPE::FESTIVAL &&
      InWindow(Now(), remote->SeasonStart, remote->SeasonDelayTime)) {
    if (!mine.isEventInit || mine.type != SEASON_EVENT_TYPE::FESTIVAL) {
      // The record's own start; its rounds are set up by the season feature.
      mine.type = SEASON_EVENT_TYPE::FESTIVAL;
      mine.isSkinTutorial = false;
      mine.isEventInit = true;
      mine.eventMoney = 0;
      UserInfoSave();
    }
    return true;
  }
  // Clearing the flag makes the next window start again with a reset record and no event money.
  mine.isEventInit = false;
  return false;
}

std::string AppManager::GetSeasonEventLogo(SEASON_EVENT_TYPE season) { return HubChecks::GetSeasonEventLogo(season); }

std::string AppManager::GetSeasonEventCoinName() {
  return FoundationTables::GameText().GetGameText("eventcoin").value_or("eventcoin");
}

bool AppManager::IsOpenChallengeTimeOver() const {
  // The settlement window is the lobby's (it holds the tuning it reads); the reward time is ours.
  const auto* lobby = FirstHandler<ILobbyEventHandler>();
  // With no lobby handler registered, the reward time alone decides. At exactly that tick the
  // challenge is not yet over.
  return (lobby && lobby->IsChallengeCalcTime()) || NowUTCtoKorea() > userInfo.userChallenge.isExistRewardFxTime;
}

// Decides whether the offer shows and starts its countdown on the first call that allows it. The
// deadline is held in ChallengePackageLimitedTimeUTC, where 0 means not loaded, and as text under
// ChallengeLimitedTimeKey, so the countdown goes on after a restart. A forced call skips the
// classic group check and allows 12 hours instead of 2, but only when it starts the countdown: a
// deadline that already exists is kept.
bool AppManager::IsChallengePackageVisible(bool is_force) {
  if (UserItem().hasPurchaseItem(CHALLENGE_PACKAGE_ID)) return false;
  const CChallengeData* current = CurrentChallenge(UserChallenge());
  if (!current) return false;
  int64_t hours = 12;
  if (!is_force) {
    // While the classic group is unfinished, any old deadline is dropped, so finishing it starts a
    // full 2 hours. The save happens only if a key was really removed, which keeps repeated calls
    // from writing each time.
    if (!current->IsChallengeGroupComplete(CHALLENGE_GROUP::CLASSIC, 0)) {
      if (userSystem.RemoveReadKey(ChallengeLimitedTimeKey)) UserSystemSave();
      ChallengePackageLimitedTimeUTC = 0;
      return false;
    }
    hours = 2;
  }
  if (ChallengePackageLimitedTimeUTC == 0) {
    const std::optional<std::string> stored = userSystem.GetReadKey(ChallengeLimitedTimeKey);
    if (!stored || stored->empty()) {
      ChallengePackageLimitedTimeUTC = NowUTC() + hours * kTicksPerHour;
      userSystem.SetReadKey(ChallengeLimitedTimeKey, std::to_string(ChallengePackageLimitedTimeUTC));
      UserSystemSave();
    } else {
      // A stored deadline is taken over even when it has passed; the offer then stays hidden
      // instead of starting again.
      ChallengePackageLimitedTimeUTC = CultureNumericLong(*stored);
    }
  }
  return ChallengePackageLimitedTimeUTC - NowUTC() >= 0;
}

bool AppManager::IsPackagePanelValidate() const { return !userInfo.item.hasPurchaseItem(SEASON_PACK_ID); }

int AppManager::GetExistFreeLuckyCount() const {
  const FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  const int free = remote ? remote->FreeLuckyCount : 0;
  // The remote count may be lower than what the player has already received: 2 allowed and 3
  // received would give -1, which is held at 0.
  return std::max(0, free - userInfo.luckyBonus._receiveCount);
}

bool AppManager::IsGradeAllSilver() const {
  const auto& g = userInfo.userGrade;
  // Anything but BRONZE passes, so higher grades count as well, and a single BRONZE among the four
  // games makes the answer false.
  return std::ranges::all_of(std::array{g._klondikeLevelId, g._spiderLevelId, g._pyramidLevelId, g._freecellLevelId},
                             [](int id) { return DataManager::CalcGrade(id) != Grade::BRONZE; });
}

UIPopupNoads* AppManager::OpenNoAds(NOADS_CALL_FROM where) { return OpenWarringMsg(where, NOADS_MSG_TYPE::NOADS); }

UIPopupNoads* AppManager::OpenWarringMsg(NOADS_CALL_FROM where, NOADS_MSG_TYPE type) {
  UIPopupNoads* notice = PushAppPopup<UIPopupNoads>("ui_popup_noads");
  if (!notice) return nullptr;
  notice->Init(where, type);
  // This default only closes the popup. A caller can replace it on the returned pointer, after
  // checking that for null.
  notice->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
  return notice;
}

void AppManager::RefreshNobannerItem() {
  // Read once before the broadcast, so each screen is told the same value.
  const bool hasNoBanner = HasNoBannerItem();
  EventBroadcast::Execute<INoBannerEventHandler>([hasNoBanner](INoBannerEventHandler& screen) {
    screen.OnChangeNoBanner(hasNoBanner);
  });
}

bool AppManager::CheckDailyMissionDifferentDeck() { return HubChecks::CheckDailyMissionDifferentDeck(userInfo); }
void AppManager::InitCheckDailyMissionDiffrentDeck() { HubChecks::InitCheckDailyMissionDiffrentDeck(userInfo); }

// Returns positions in currentDailyMission, not mission ids. Reported positions are remembered in
// _dailyList, so a mission that stays finished is not returned again on the next call.
std::vector<int32_t> AppManager::OpenDailyMission() {
  std::vector<int32_t> fresh;
  const auto& missions = UserDailyMission().currentDailyMission;
  for (int32_t i = 0; i < static_cast<int32_t>(missions.size()); ++i) {
    const DailyMissionData& m = missions[static_cast<size_t>(i)];
    // Announced once: a finished mission whose reward has not been taken.
    if (std::ranges::find(_dailyList, i) != _dailyList.end() || !m.CanGetReward() || m.getReward) continue;
    fresh.push_back(i);
    _dailyList.push_back(i);
  }
  return fresh;
}

bool AppManager::OpenMissionPopup() {
  std::vector<int32_t> completed;
  for (const auto& [id, detail] : UserAchieve().completeData)
    if (detail.complete) completed.push_back(id);
  // Only ids missing from achieveList count as news. With 3 and 5 remembered and 3, 5 and 8
  // complete, the answer is true and all three are remembered, so the same call straight after
  // gives false.
  const bool anyNew = std::ranges::any_of(
      completed, [&](int32_t id) { return std::ranges::find(achieveList, id) == achieveList.end(); });
  if (anyNew) achieveList = std::move(completed);
  return anyNew;
}

bool AppManager::CheckEnglish(const std::string& letter) {
  // One ASCII letter anywhere is enough, and an empty string passes too: "12a" is true, "123" is
  // false.
  return letter.empty() || std::ranges::any_of(letter, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool AppManager::IsGdprCountry(const std::string& country) {
  static constexpr std::array<std::string_view, 28> kEu = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                                           "FR", "GB", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                                           "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};
  // The match is exact, so the code has to be two upper-case letters: "DE" is found, "de" is not.
  return std::ranges::find(kEu, country) != kEu.end();
}

bool AppManager::IsOpenGdpr() const {
  const NativeManager* native = NativeManager::Instance();
  return native && IsGdprCountry(native->GetCountry());
}

}  // namespace cardstead

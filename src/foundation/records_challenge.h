#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/c_challenge_base_data.h"
#include "foundation/c_challenge_reward_data.h"
#include "foundation/challenge_game_no_info.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"

// Saved records of the challenge mode: one round (groups of game slots, missions, the board's
// numbers) and the player's record with its two round slots and point wallet.
namespace cardstead {

struct ExportChallengeMission;

struct CChallengeGameData {
  GAME_MODE gameMode = GAME_MODE::KLONDIKE;
  bool isGetReward = false;
  int32_t index = 0;
  int32_t gameNo = 0;
  int32_t rewardPoint = 0;
  bool isStageGame = false;
  CHALLENGE_GAME_LEVEL gameLevel = CHALLENGE_GAME_LEVEL::EASY;
  GAME_LEVEL draw_mode = GAME_LEVEL::EASY;
  int32_t winRate = 0;
  int32_t cost = 0;
  CHALLENGE_GAME_STATE state = CHALLENGE_GAME_STATE::LOCK;

  CChallengeGameData() = default;
  CChallengeGameData(int idx, GAME_MODE mode, CHALLENGE_GAME_LEVEL level, int no, bool isStage, GAME_LEVEL drawMode,
                     int rate, int points, int price)
      : gameMode(mode), index(idx), gameNo(no), rewardPoint(points), isStageGame(isStage), gameLevel(level),
        draw_mode(drawMode), winRate(rate), cost(price) {}

  // Free to start: no price, or paid already (not LOCK).
  bool IsGameFree() const { return cost < 1 || state != CHALLENGE_GAME_STATE::LOCK; }
  // A slot whose saved values name no game, level or state, or sit at another position, is kept
  // as it is but counts as won and cannot be started.
  bool IsBroken(int position) const;
  bool CanStart(int position) const { return !IsBroken(position) && state != CHALLENGE_GAME_STATE::COMPLETE; }

  static constexpr auto JsonFields() {
    using T = CChallengeGameData;
    return std::make_tuple(Field("gameMode", &T::gameMode), Field("isGetReward", &T::isGetReward),
                           Field("index", &T::index), Field("gameNo", &T::gameNo), Field("rewardPoint", &T::rewardPoint),
                           Field("isStageGame", &T::isStageGame), Field("gameLevel", &T::gameLevel),
                           Field("draw_mode", &T::draw_mode), Field("winRate", &T::winRate), Field("cost", &T::cost),
                           Field("state", &T::state));
  }
};

struct CChallengeGroup {
  int32_t idx = 0;
  CHALLENGE_GROUP group = CHALLENGE_GROUP::CLASSIC;
  CHALLENGE_GROUP_STATE state = CHALLENGE_GROUP_STATE::LOCK;
  std::vector<CChallengeGameData> gameList;
  // The group that must be complete first; derived (CChallengeData::InitGroupTarget), not saved.
  const CChallengeGroup* unlockTarget = nullptr;

  CChallengeGroup() = default;
  // A copy stands outside its round, so it drops the target; the round's copy rebuilds its chain.
  CChallengeGroup(const CChallengeGroup& o) : idx(o.idx), group(o.group), state(o.state), gameList(o.gameList) {}
  CChallengeGroup& operator=(const CChallengeGroup& o) {
    idx = o.idx, group = o.group, state = o.state, gameList = o.gameList;
    unlockTarget = nullptr;
    return *this;
  }
  CChallengeGroup(CChallengeGroup&&) noexcept = default;
  CChallengeGroup& operator=(CChallengeGroup&&) noexcept = default;

  bool IsUnlockCheck() const;
  bool IsCompleteCheck() const;
  bool IsGameStageComplete() const;
  int GetGameCompleteCount() const;
  // The first game's mode for a ROTATION group (analytics); -1 otherwise.
  int GetRotationGameMode() const;

  static constexpr auto JsonFields() {
    using T = CChallengeGroup;
    return std::make_tuple(Field("idx", &T::idx), Field("group", &T::group), Field("state", &T::state),
                           Field("gameList", &T::gameList));
  }
};

struct CChallengeMissionValue {
  int32_t id = 0;
  CHALLENGE_MISSION_TYPE type = CHALLENGE_MISSION_TYPE::NONE;
  int32_t val = 0;
  int32_t valMax = 0;
  bool complete = false;
  bool reward = false;
  int32_t rewardCount = 0;

  static constexpr auto JsonFields() {
    using T = CChallengeMissionValue;
    return std::make_tuple(Field("id", &T::id), Field("type", &T::type), Field("val", &T::val),
                           Field("valMax", &T::valMax), Field("complete", &T::complete), Field("reward", &T::reward),
                           Field("rewardCount", &T::rewardCount));
  }
};

// What a round's layout asks of the layers above the records: the card engine's deal choice and
// the point table. The app fills them at start-up; unset, deals are 0 and points 0.
struct ChallengeRoundServices {
  std::function<ChallengeGameNoInfo(GAME_MODE mode, CHALLENGE_GAME_LEVEL level, int min, int max)> pickDeal;
  std::function<int(CHALLENGE_GAME_LEVEL row, int oddsStep)> point;
  // The mission table rows; unset reads the table store's.
  std::function<const std::vector<ExportChallengeMission>*()> missionRows;
};

struct CChallengeData {
  static constexpr int CHALLENGE_VERSION = 3;
  int32_t version = 0;
  std::vector<CChallengeGroup> groupList;
  int32_t totalGetStagePoint = 0;
  int32_t totalGetStageCount = 0;
  int32_t totalGetSpecialStagePoint = 0;
  int32_t totalGetSpecialStageCount = 0;
  int32_t totalUserCount = 0;
  int32_t myRank = 0;
  std::optional<std::vector<CChallengeMissionValue>> missionList;
  // Kept empty in rounds of this version (they serve a group kind these rounds do not have).
  std::optional<CChallengeGameData> specialStageData;
  Json winInfo;  // always null
  bool isRewardStageGaugeBonus = false;
  bool IsShowSpecialGenAnimation = false;

  CChallengeData() = default;
  // The unlock chain points into groupList, so a copy rebuilds its own.
  CChallengeData(const CChallengeData& other);
  CChallengeData& operator=(const CChallengeData& other);
  CChallengeData(CChallengeData&&) noexcept = default;
  CChallengeData& operator=(CChallengeData&&) noexcept = default;

  static ChallengeRoundServices& Services();

  // Lays out a new round: three groups of four games and the extra game, chained, with missions.
  void Init();
  // After a load: an older layout is laid out anew, missing missions are made, the chain rebuilt.
  bool VersionCheck(int round);
  void InitGroupTarget();
  void InitChallengeMission();
  // A new extra game for slot `index`: any game and level, 2 to 6 points, cost 10.
  static CChallengeGameData CreateInfinityRandom(int index);

  // The group at `index`; none when out of range.
  CChallengeGroup* GetChallengeGroup(int index) {
    return index < 0 || size_t(index) >= groupList.size() ? nullptr : &groupList[size_t(index)];
  }
  // The group whose game list holds that very game record; none when no group does.
  CChallengeGroup* FindChallengeGroup(const CChallengeGameData* game_data);
  CChallengeGroup* GetChallengeGroupByUnlockTarget(const CChallengeGroup* target);
  // The slot a copy was taken from (same kind, position, game, level and deal), or null.
  CChallengeGameData* FindSlot(const CChallengeGameData& copy);
  bool IsChallengeGroupComplete(CHALLENGE_GROUP kind, int idx) const;
  bool IsChallengeMissionComplete() const;
  // Advances the missions of a type that are not complete (CHALLENGE1_CLEAR reads group 0's won
  // games); true when one became complete. It does not save.
  bool ChallengeMissionUpdate(CHALLENGE_MISSION_TYPE type, int value);

  void AddTotalPointStage(int value) { totalGetStagePoint += value; }
  void AddTotalPointSpecialStage(int value) { totalGetSpecialStagePoint += value; }
  int TotalGetPoint() const { return totalGetStagePoint + totalGetSpecialStagePoint; }
  int GetMyRankPercent() const;

  // The server's numbers for the running round; a negative number from a reply stores 0.
  void SetServerStagePoint(int point, int count) {
    totalGetStagePoint = std::max(0, point);
    totalGetStageCount = std::max(0, count);
  }
  void SetServerSpecialStagePoint(int point, int count) {
    totalGetSpecialStagePoint = std::max(0, point);
    totalGetSpecialStageCount = std::max(0, count);
  }
  void SetRankInfo(int totalCount, int my) {
    totalUserCount = std::max(0, totalCount);
    myRank = std::max(0, my);
  }

  static constexpr auto JsonFields() {
    using T = CChallengeData;
    return std::make_tuple(
        Field("version", &T::version), Field("groupList", &T::groupList),
        Field("totalGetStagePoint", &T::totalGetStagePoint), Field("totalGetStageCount", &T::totalGetStageCount),
        Field("totalGetSpecialStagePoint", &T::totalGetSpecialStagePoint),
        Field("totalGetSpecialStageCount", &T::totalGetSpecialStageCount), Field("totalUserCount", &T::totalUserCount),
        Field("myRank", &T::myRank), Field("missionList", &T::missionList),
        Field("specialStageData", &T::specialStageData), Field("winInfo", &T::winInfo),
        Field("isRewardStageGaugeBonus", &T::isRewardStageGaugeBonus),
        Field("IsShowSpecialGenAnimation", &T::IsShowSpecialGenAnimation));
  }

 private:
  void LogBrokenSlots() const;
};

// The rank change a won game shows: the rank before (the board size while unranked) and after.
struct CRank_Compare {
  int32_t currentRank = 0, updateRank = 0, totalCount = 0;
  bool isUpdateExist = false;
  CRank_Compare() = default;
  CRank_Compare(const CChallengeData* current, int up, int total);
};

// A won game's score update the board has not answered: kept so a later opening of the screen
// can settle it, with the round's board counts from before it was sent.
struct ChallengePendingScore {
  int32_t round = 0;
  std::string boardId;
  CChallengeGameData game;
  int32_t points = 0;
  int32_t count1 = 0, count2 = 0;
  static constexpr auto JsonFields() {
    using T = ChallengePendingScore;
    return std::make_tuple(Field("round", &T::round), Field("boardId", &T::boardId), Field("game", &T::game),
                           Field("points", &T::points), Field("count1", &T::count1), Field("count2", &T::count2));
  }
};

// Last week's result as the lobby found it, kept until it is paid and its claim accepted.
struct ChallengeWeekResult {
  CChallengeRewardData data;
  bool paid = false;
  bool claimed = false;
  static constexpr auto JsonFields() {
    using T = ChallengeWeekResult;
    return std::make_tuple(Field("data", &T::data), Field("paid", &T::paid), Field("claimed", &T::claimed));
  }
};

struct UserChallenge {
  int32_t gameRound = 0;
  CChallengeData firstData;
  CChallengeData secondData;
  int32_t currentDataIndex = 0;
  int32_t challengePoint = 0;
  int32_t totalPoints = 0;
  int32_t bestWeekGetPoints = 0;
  int32_t totalWeekClear = 0;
  int32_t totalDailyClear = 0;
  int32_t k_totalPlayCount = 0, s_totalPlayCount = 0, p_totalPlayCount = 0, f_totalPlayCount = 0;
  int32_t k_totalWinCount = 0, s_totalWinCount = 0, p_totalWinCount = 0, f_totalWinCount = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  bool isTutorialStart = false;
  bool isTutorialClear = false;
  bool isShowScenario = false;
  bool isShowHelpPopup = false;
  int32_t showAdsCount = 0;
  int64_t nextInitAdsTime = 0;
  bool isShowFirstAppearDirection = false;
  bool isCanJoinChallengeFirstTimeChecked = false;
  int64_t isExistRewardFxTime = 0;
  std::optional<std::string> myBoardId;
  std::optional<std::string> userId;
  int32_t lastTotalUser = 0, lastMyRank = 0, lastMyGetPoint = 0;
  int32_t topRanking = 0;
  bool isJoinComplete = false;
  bool isExistRewardFx = false;
  int32_t bestWeekRank = 0;
  bool isShowSelectEffect = false;
  bool isInit = false;
  int32_t shopSummary = -1;
  std::optional<ChallengePendingScore> pendingScore;
  std::optional<ChallengeWeekResult> weekResult;

  // The current round: firstData at index 0, secondData at 1, none otherwise.
  CChallengeData* GetCurrentChallengeData() {
    return currentDataIndex == 0 ? &firstData : currentDataIndex == 1 ? &secondData : nullptr;
  }
  const CChallengeData* GetCurrentChallengeData() const {
    return currentDataIndex == 0 ? &firstData : currentDataIndex == 1 ? &secondData : nullptr;
  }

  static constexpr auto JsonFields() {
    using T = UserChallenge;
    return std::make_tuple(
        Field("gameRound", &T::gameRound), Field("firstData", &T::firstData), Field("secondData", &T::secondData),
        Field("currentDataIndex", &T::currentDataIndex), Field("challengePoint", &T::challengePoint),
        Field("totalPoints", &T::totalPoints), Field("bestWeekGetPoints", &T::bestWeekGetPoints),
        Field("totalWeekClear", &T::totalWeekClear), Field("totalDailyClear", &T::totalDailyClear),
        Field("k_totalPlayCount", &T::k_totalPlayCount), Field("s_totalPlayCount", &T::s_totalPlayCount),
        Field("p_totalPlayCount", &T::p_totalPlayCount), Field("f_totalPlayCount", &T::f_totalPlayCount),
        Field("k_totalWinCount", &T::k_totalWinCount), Field("s_totalWinCount", &T::s_totalWinCount),
        Field("p_totalWinCount", &T::p_totalWinCount), Field("f_totalWinCount", &T::f_totalWinCount),
        Field("startTime", &T::startTime), Field("endTime", &T::endTime), Field("isTutorialStart", &T::isTutorialStart),
        Field("isTutorialClear", &T::isTutorialClear), Field("isShowScenario", &T::isShowScenario),
        Field("isShowHelpPopup", &T::isShowHelpPopup), Field("showAdsCount", &T::showAdsCount),
        Field("nextInitAdsTime", &T::nextInitAdsTime),
        Field("isShowFirstAppearDirection", &T::isShowFirstAppearDirection),
        Field("isCanJoinChallengeFirstTimeChecked", &T::isCanJoinChallengeFirstTimeChecked),
        Field("isExistRewardFxTime", &T::isExistRewardFxTime), Field("myBoardId", &T::myBoardId),
        Field("userId", &T::userId), Field("lastTotalUser", &T::lastTotalUser), Field("lastMyRank", &T::lastMyRank),
        Field("lastMyGetPoint", &T::lastMyGetPoint), Field("topRanking", &T::topRanking),
        Field("isJoinComplete", &T::isJoinComplete), Field("isExistRewardFx", &T::isExistRewardFx),
        Field("bestWeekRank", &T::bestWeekRank), Field("isShowSelectEffect", &T::isShowSelectEffect),
        Field("isInit", &T::isInit), Field("shopSummary", &T::shopSummary),
        Field("pendingScore", &T::pendingScore), Field("weekResult", &T::weekResult));
  }

  // The linked account id is the caller's: the record does not know the account.
  bool IsDifferentId(const std::string& linkedId) const { return !userId || userId->empty() || *userId != linkedId; }
  void SetChallengeOpenTime(int64_t start, int64_t end) {
    startTime = start;
    endTime = end;
  }

  // Points: negative spends (callers check the wallet); a gain also counts to the lifetime total
  // and, won in a game, to the current round's total of its kind.
  void AddChallengePoint(int point, CHALLENGE_POINT_EARN earnPlace);

  // The week's reward time (UTC+9 ticks): stored once, true when it was.
  bool SetExistRewardFxTick(const CChallengeBaseData& tuning, int64_t nowKst);
  // Drops a reward time that has been reached, with its flag; true when it did, so the caller saves.
  bool ShowCompleteRewardFx(int64_t nowKst);
  void SetExistRewardFx() { isExistRewardFx = true; }

  // Rewarded-ad points of the day; the count resets at the next local midnight.
  void InitShowAdsCount(int64_t nowLocal);
  bool IsCanShowAds(const CChallengeBaseData& tuning) const { return showAdsCount < tuning.freePointCount; }
  void ResultShowAds() { ++showAdsCount; }

  void AddPlayCount(GAME_MODE mode);
  void AddClearCount(GAME_MODE mode);
  void AddChallengeClearCount() { ++totalWeekClear; }
  void AddSpecialClearCount() { ++totalDailyClear; }
  void SetBestRanking(int rank) {
    if (topRanking == 0 || rank < topRanking) topRanking = rank;
  }
  void SetBestEarnPoint(int point) { bestWeekGetPoints = std::max(bestWeekGetPoints, point); }
  void SetLastChallengeInfo(int myPoint, int myRank, int totalUser) {
    lastMyGetPoint = myPoint;
    lastMyRank = myRank;
    lastTotalUser = totalUser;
  }
  void SetJoinComplete() { isJoinComplete = true; }
  void ShowHelpPopup() { isShowHelpPopup = true; }
  void SetShowFirstAppearDirection() { isShowFirstAppearDirection = true; }
  void SetCanJoinChallengeFirstTime() { isCanJoinChallengeFirstTimeChecked = true; }

  // The server's entry for the player in a board reply (a player named), or none.
  template <class Notify>
  static const auto* PlayerEntry(const Notify& notify) {
    const auto& e = notify.UserRank;
    return e && e->UserID && !e->UserID->empty() ? &*e : nullptr;
  }
  // Copies the player's entry of a board reply into the running round.
  template <class Entry>
  void SetServerRound(const Entry& entry, int totalCount) {
    if (CChallengeData* round = GetCurrentChallengeData()) {
      round->SetServerStagePoint(entry.Point1, entry.Count1);
      round->SetServerSpecialStagePoint(entry.Point2, entry.Count2);
      round->SetRankInfo(totalCount, entry.No);
    }
  }
  // A new round on board `bid` from a board reply (a template: the records sit below the online
  // layer) in the other slot, laid out anew; the slot it leaves keeps last round.
  template <class Notify>
  bool Init(const Notify& notify, const std::string& bid, const std::string& linkedId, int64_t nowLocal) {
    if (nextInitAdsTime == 0) InitShowAdsCount(nowLocal);
    currentDataIndex = currentDataIndex == 0 ? 1 : 0;
    myBoardId = bid;
    gameRound = notify.Round;
    userId = linkedId;
    CChallengeData& round = *GetCurrentChallengeData();
    round.Init();
    // An unanswered update of the round that ended goes with it.
    pendingScore.reset();
    if (const auto* entry = PlayerEntry(notify)) {
      SetServerRound(*entry, notify.TotalCount);
    } else {
      round.SetServerStagePoint(0, 0);
      round.SetServerSpecialStagePoint(0, 0);
      round.SetRankInfo(notify.TotalCount, 0);
    }
    return true;
  }
};

}  // namespace cardstead

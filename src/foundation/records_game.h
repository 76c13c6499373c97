#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/farm_gates.h"
#include "foundation/game_enums.h"
#include "foundation/grade_info.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"

// Saved records of grades, tutorials and the challenge mode.
namespace cardstead {

struct UserGrade {
  int32_t _klondikeLevelId = 0;
  int32_t _spiderLevelId = 0;
  int32_t _pyramidLevelId = 0;
  int32_t _freecellLevelId = 0;
  int32_t _klondikeExp = 0;
  int32_t _spiderExp = 0;
  int32_t _pyramidExp = 0;
  int32_t _freecellExp = 0;

  // A new player's grades: every game at level id 1.
  void Init() { _klondikeLevelId = _spiderLevelId = _pyramidLevelId = _freecellLevelId = 1; }

  // The mode's value; 0 for a value that is no game.
  int GetLevelId(GAME_MODE mode) const;
  int GetExp(GAME_MODE mode) const;
  // The view of the mode's level id; a value that is no game reads FreeCell's.
  GradeInfo GetGradeInfo(GAME_MODE mode) const;
  // Adds experience and moves up at most one level: answers the experience carried over to the
  // new level, or -1 when there was no level-up.
  int AddExp(GAME_MODE mode, int exp);

  static constexpr auto JsonFields() {
    using T = UserGrade;
    return std::make_tuple(Field("_klondikeLevelId", &T::_klondikeLevelId), Field("_spiderLevelId", &T::_spiderLevelId),
                           Field("_pyramidLevelId", &T::_pyramidLevelId), Field("_freecellLevelId", &T::_freecellLevelId),
                           Field("_klondikeExp", &T::_klondikeExp), Field("_spiderExp", &T::_spiderExp),
                           Field("_pyramidExp", &T::_pyramidExp), Field("_freecellExp", &T::_freecellExp));
  }
};

struct UserTutorialInfo {
  std::vector<bool> _kIngame, _sIngame, _pIngame, _fIngame;
  bool _statistics = false;
  bool _cards = false;
  bool _start = false;
  bool _backup = false;
  bool _petCollection = false;
  bool _treasureBox = false;
  bool _winStreak = false;
  bool _useItem = false;
  bool _luckyBonus = false;
  bool _shopBonus = false;
  bool _isShowPlayMsg = false;
  bool _kGamePlay = false, _sGamePlay = false, _pGamePlay = false, _fGamePlay = false;
  int32_t _kDeckOne = 0, _kDeckThree = 0, _sDeckOne = 0, _sDeckThree = 0;
  int32_t _pDeckOne = 0, _pDeckThree = 0, _fDeckOne = 0, _fDeckThree = 0;
  bool _agree = false;
  int32_t _onboardingStep = -1;
  START_FLOW_STEP startFlow = START_FLOW_STEP::FINISH;

  // The mode's first-play flag; false (and nothing set) for a value that is no game.
  bool GetTutorialPlayMode(GAME_MODE mode) const;
  void SetTutorialPlayMode(GAME_MODE mode, bool is_val);
  bool IsTutorialPlayClearAll() const { return _kGamePlay && _sGamePlay && _pGamePlay && _fGamePlay; }
  // The mode's in-game help step list grows with false entries to hold `index`; a value that is
  // no game answers true so nothing is marked for it.
  bool GetIngameTutorialIndex(GAME_MODE mode, int index);
  void SetIngameTutorialIndex(GAME_MODE mode, int index);
  // Daily missions stay hidden during the first two unlock steps.
  bool ShowDailyMission() const {
    return startFlow != START_FLOW_STEP::FIRST_TUTORIAL_END && startFlow != START_FLOW_STEP::FOUR_GAME_TUTORIAL_END;
  }
  bool IsPlayBackupTutorial(int32_t lastBuildID) const { return !_backup && FarmGateOpen(FarmGate::BACKUP_TUTORIAL, lastBuildID); }
  bool IsPlayOnboarding() const { return _onboardingStep >= 0 && _onboardingStep <= 1299; }
  void SetStartFlow(START_FLOW_STEP step) { startFlow = step; }
  void SetStatistics(bool value) { _statistics = value; }
  void SetCards(bool value) { _cards = value; }

  // Repair after loading from the sibling records: a game past its first level was played, a
  // pet-collection step past 1 means the lucky bonus was met, a purchase means the shop bonus was
  // seen, a farm past its second building means the first play message went by. Answers false.
  bool VersionCheck(const UserGrade& grade, int32_t petDetail4, bool hasPurchase, int32_t lastBuildID);

  static constexpr auto JsonFields() {
    using T = UserTutorialInfo;
    return std::make_tuple(
        Field("_kIngame", &T::_kIngame), Field("_sIngame", &T::_sIngame), Field("_pIngame", &T::_pIngame),
        Field("_fIngame", &T::_fIngame), Field("_statistics", &T::_statistics), Field("_cards", &T::_cards),
        Field("_start", &T::_start), Field("_backup", &T::_backup), Field("_petCollection", &T::_petCollection),
        Field("_treasureBox", &T::_treasureBox), Field("_winStreak", &T::_winStreak), Field("_useItem", &T::_useItem),
        Field("_luckyBonus", &T::_luckyBonus), Field("_shopBonus", &T::_shopBonus),
        Field("_isShowPlayMsg", &T::_isShowPlayMsg), Field("_kGamePlay", &T::_kGamePlay),
        Field("_sGamePlay", &T::_sGamePlay), Field("_pGamePlay", &T::_pGamePlay), Field("_fGamePlay", &T::_fGamePlay),
        Field("_kDeckOne", &T::_kDeckOne), Field("_kDeckThree", &T::_kDeckThree), Field("_sDeckOne", &T::_sDeckOne),
        Field("_sDeckThree", &T::_sDeckThree), Field("_pDeckOne", &T::_pDeckOne), Field("_pDeckThree", &T::_pDeckThree),
        Field("_fDeckOne", &T::_fDeckOne), Field("_fDeckThree", &T::_fDeckThree), Field("_agree", &T::_agree),
        Field("_onboardingStep", &T::_onboardingStep), Field("startFlow", &T::startFlow));
  }
};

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
  // `unlockTarget` is derived after every load and not saved.

  // The game a ROTATION group plays. Least body until the challenge mode is built: its stages'
  // game, none for a group without stages.
  GAME_MODE GetRotationGameMode() const { return gameList.empty() ? GAME_MODE::NONE : gameList.front().gameMode; }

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
  std::vector<CChallengeMissionValue> missionList;
  // Kept empty in rounds of this version (they serve a group kind these rounds do not have).
  std::optional<CChallengeGameData> specialStageData;
  Json winInfo;  // always null
  bool isRewardStageGaugeBonus = false;
  bool IsShowSpecialGenAnimation = false;

  // The group at `index`; none when out of range.
  CChallengeGroup* GetChallengeGroup(int index) {
    return index < 0 || size_t(index) >= groupList.size() ? nullptr : &groupList[size_t(index)];
  }
  // The group whose stage list holds that very stage record; none when no group does.
  CChallengeGroup* FindChallengeGroup(const CChallengeGameData* game_data) {
    for (auto& group : groupList)
      for (const auto& game : group.gameList)
        if (&game == game_data) return &group;
    return nullptr;
  }

  // Layout upgrade and mission creation after a load; owned by the challenge feature.
  bool VersionCheck(int /*round*/) { return true; }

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

  // The server's numbers for the running round (lobby).
  void SetServerStagePoint(int point, int count) {
    totalGetStagePoint = point;
    totalGetStageCount = count;
  }
  void SetServerSpecialStagePoint(int point, int count) {
    totalGetSpecialStagePoint = point;
    totalGetSpecialStageCount = count;
  }
  void SetRankInfo(int totalCount, int my) {
    totalUserCount = totalCount;
    myRank = my;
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

  // The current challenge record: firstData at index 0, secondData at 1, none otherwise.
  CChallengeData* GetCurrentChallengeData() {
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
        Field("isInit", &T::isInit), Field("shopSummary", &T::shopSummary));
  }

  // The lobby's challenge entry (lobby). The linked account id is the caller's: the record does
  // not know the account.
  bool IsDifferentId(const std::string& linkedId) const { return !userId || userId->empty() || *userId != linkedId; }
  void ShowHelpPopup() { isShowHelpPopup = true; }
  void SetChallengeOpenTime(int64_t start, int64_t end) {
    startTime = start;
    endTime = end;
  }
  // Drops a reward-waiting time (UTC+9 ticks) that has passed, with its flag; true when it did, so
  // the caller saves.
  bool ShowCompleteRewardFx(int64_t nowKst) {
    if (isExistRewardFxTime == 0 || nowKst <= isExistRewardFxTime) return false;
    isExistRewardFxTime = 0;
    isExistRewardFx = false;
    return true;
  }
  // The server's entry for the player in a board reply (a board and a player named), or none.
  template <class Notify>
  static const auto* PlayerEntry(const Notify& notify) {
    const auto& e = notify.UserRank;
    return e && e->BID && !e->BID->empty() && e->UserID && !e->UserID->empty() ? &*e : nullptr;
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
  // layer): the other round slot, cleared, the reply's round, the linked account, and the player's
  // points and rank (zeros when the reply has no entry for the player).
  template <class Notify>
  bool Init(const Notify& notify, const std::string& bid, const std::string& linkedId) {
    currentDataIndex = currentDataIndex == 0 ? 1 : 0;
    *GetCurrentChallengeData() = CChallengeData{};
    myBoardId = bid;
    userId = linkedId;
    gameRound = notify.Round;
    isInit = true;
    if (const auto* entry = PlayerEntry(notify)) SetServerRound(*entry, notify.TotalCount);
    return true;
  }
};

}  // namespace cardstead

/*
 * Lays out a challenge round, answers questions about its progress and keeps the player's points
 * and counters around it. Init fills three groups with game slots through the hooks in Services,
 * so those have to be set first. Each CLASSIC group after the first points at the one before it,
 * and the unlock check follows that pointer. The pointers refer into groupList and are not saved,
 * so InitGroupTarget has to follow a layout, load or copy.
 */
#include "foundation/records_challenge.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/challenge_calendar.h"
#include "foundation/data_manager.h"
#include "foundation/list_extension.h"

namespace cardstead {

namespace {

// The win-rate window of an odds step: 0 is 61 to 100, 1 is 31 to 60, 2 is 0 to 30.
constexpr std::pair<int, int> kWindows[3] = {{61, 100}, {31, 60}, {0, 30}};

// min and max are the win-rate window handed to the hook. The slot's state stays at its default
// LOCK, which for a priced game means not yet paid.
CChallengeGameData MakeGame(int index, GAME_MODE mode, CHALLENGE_GAME_LEVEL level, int min, int max, bool isStage,
                            int points, int cost) {
  auto& pick = CChallengeData::Services().pickDeal;
  ChallengeGameNoInfo info;
  if (pick) info = pick(mode, level, min, max);
  return CChallengeGameData(index, mode, level, info.gameNo, isStage, info.drawMode, info.winRate, points, cost);
}

int Point(CHALLENGE_GAME_LEVEL row, int step) {
  auto& point = CChallengeData::Services().point;
  return point ? point(row, step) : 0;
}

CChallengeGroup MakeGroup(int idx) {
  CChallengeGroup group;
  group.idx = idx;
  group.group = CHALLENGE_GROUP::CLASSIC;
  group.state = CHALLENGE_GROUP_STATE::LOCK;
  return group;
}

struct LevelStep {
  CHALLENGE_GAME_LEVEL level;
  int step;
};

template <class T>
bool InRange(T value, int lo, int hi) {
  const int v = static_cast<int>(value);
  return v >= lo && v <= hi;
}

}  // namespace

// One instance serves the whole program. Deals and points are copied into the slots at layout, so
// changing a hook later leaves existing rounds as they are.
ChallengeRoundServices& CChallengeData::Services() {
  static ChallengeRoundServices services;
  return services;
}

// Tests raw numbers because a loaded enum may hold any int32_t. The index must match too: index 2
// found at position 3 is broken even if the rest is valid.
bool CChallengeGameData::IsBroken(int position) const {
  return !InRange(gameMode, 0, 3) || !InRange(gameLevel, 0, 2) || !InRange(draw_mode, 1, 3) ||
         !InRange(state, 0, 2) || index != position;
}

// --- groups ---

bool CChallengeGroup::IsUnlockCheck() const {
  // A group past LOCK stays open without asking its predecessor. A locked one without a target,
  // such as group 0, can open at once.
  return state != CHALLENGE_GROUP_STATE::LOCK || !unlockTarget || unlockTarget->IsCompleteCheck();
}

// Goes by game state, not by claimed rewards. A slot that is not a stage game ends the check with
// false, so the last group, which holds the extra game, passes only once its stored state is
// COMPLETE. Broken slots pass, or they would block the next group.
bool CChallengeGroup::IsCompleteCheck() const {
  if (state == CHALLENGE_GROUP_STATE::LOCK) return false;
  if (state == CHALLENGE_GROUP_STATE::COMPLETE) return true;
  for (size_t i = 0; i < gameList.size(); ++i) {
    const CChallengeGameData& game = gameList[i];
    if (!game.isStageGame) return false;
    if (game.state != CHALLENGE_GAME_STATE::COMPLETE && !game.IsBroken(int(i))) return false;
  }
  return true;
}

// Goes by isGetReward and skips the extra game, so it can be true while IsCompleteCheck is still
// false.
bool CChallengeGroup::IsGameStageComplete() const {
  for (size_t i = 0; i < gameList.size(); ++i)
    if (gameList[i].isStageGame && !gameList[i].isGetReward && !gameList[i].IsBroken(int(i))) return false;
  return true;
}

int CChallengeGroup::GetGameCompleteCount() const {
  if (state == CHALLENGE_GROUP_STATE::COMPLETE) return int(gameList.size());
  int count = 0;
  for (size_t i = 0; i < gameList.size(); ++i)
    if (gameList[i].isGetReward || gameList[i].IsBroken(int(i))) ++count;
  return count;
}

int CChallengeGroup::GetRotationGameMode() const {
  if (group != CHALLENGE_GROUP::ROTATION || gameList.empty()) return -1;
  return static_cast<int>(gameList.front().gameMode);
}

// --- round ---

CChallengeData::CChallengeData(const CChallengeData& other)
    : version(other.version), groupList(other.groupList), totalGetStagePoint(other.totalGetStagePoint),
      totalGetStageCount(other.totalGetStageCount), totalGetSpecialStagePoint(other.totalGetSpecialStagePoint),
      totalGetSpecialStageCount(other.totalGetSpecialStageCount), totalUserCount(other.totalUserCount),
      myRank(other.myRank), missionList(other.missionList), specialStageData(other.specialStageData),
      winInfo(other.winInfo), isRewardStageGaugeBonus(other.isRewardStageGaugeBonus),
      IsShowSpecialGenAnimation(other.IsShowSpecialGenAnimation) {
  InitGroupTarget();
}

CChallengeData& CChallengeData::operator=(const CChallengeData& other) {
  if (this != &other) {
    // The copy builds its own chain first; moving its vector then hands over the same storage, so
    // the pointers stay valid.
    CChallengeData copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void CChallengeData::Init() {
  // A round laid out here is current: left at 0, the next load would lay it out again.
  version = CHALLENGE_VERSION;
  isRewardStageGaugeBonus = false;
  groupList.clear();
  constexpr int kGames = 4;
  // Group 0: one game of the four in the middle window, the rest in the easy one.
  {
    CChallengeGroup group = MakeGroup(0);
    // Slot i plays mode i, so the shuffle decides which mode gets the harder window. With {0, 1,
    // 0, 0}, slot 1 draws from 31 to 60 and earns Point(EASY, 1).
    std::vector<int> steps = {1, 0, 0, 0};
    ListExtension::Shuffle(steps);
    for (int i = 0; i < kGames; ++i) {
      const int s = steps[size_t(i)];
      group.gameList.push_back(MakeGame(i, GAME_MODE(i), CHALLENGE_GAME_LEVEL::EASY, kWindows[s].first,
                                        kWindows[s].second, true, Point(CHALLENGE_GAME_LEVEL::EASY, s), 0));
    }
    groupList.push_back(std::move(group));
  }
  // Groups 1 and 2: a shuffle of four (level, window) pairs; points from the group's own row.
  static constexpr LevelStep kGroup1[kGames] = {{CHALLENGE_GAME_LEVEL::EASY, 0},
                                                {CHALLENGE_GAME_LEVEL::EASY, 1},
                                                {CHALLENGE_GAME_LEVEL::NORMAL, 0},
                                                {CHALLENGE_GAME_LEVEL::NORMAL, 1}};
  static constexpr LevelStep kGroup2[kGames] = {{CHALLENGE_GAME_LEVEL::EASY, 1},
                                                {CHALLENGE_GAME_LEVEL::NORMAL, 1},
                                                {CHALLENGE_GAME_LEVEL::NORMAL, 2},
                                                {CHALLENGE_GAME_LEVEL::HARD, 2}};
  struct Plan {
    const LevelStep* pairs;
    CHALLENGE_GAME_LEVEL row;
    int cost;
  };
  const Plan plans[2] = {{kGroup1, CHALLENGE_GAME_LEVEL::NORMAL, 10}, {kGroup2, CHALLENGE_GAME_LEVEL::HARD, 20}};
  for (int g = 0; g < 2; ++g) {
    CChallengeGroup group = MakeGroup(g + 1);
    // The shuffled indexes use each pair once. In group 2, draws[0] = 3 gives slot 0 a HARD deal
    // from window 0 to 30 for Point(HARD, 2); draws[0] = 0 gives an EASY deal, still paid from the
    // HARD row.
    std::vector<int> draws = {0, 1, 2, 3};
    ListExtension::Shuffle(draws);
    for (int i = 0; i < kGames; ++i) {
      const LevelStep pair = plans[g].pairs[draws[size_t(i)]];
      group.gameList.push_back(MakeGame(i, GAME_MODE(i), pair.level, kWindows[pair.step].first,
                                        kWindows[pair.step].second, true, Point(plans[g].row, pair.step),
                                        plans[g].cost));
    }
    groupList.push_back(std::move(group));
  }
  // Its index is 4, the position it takes after the four stage games, as IsBroken requires.
  groupList.back().gameList.push_back(CreateInfinityRandom(kGames));
  // Must come after the last push_back into groupList, since growth moves the groups and would
  // leave the targets dangling.
  InitGroupTarget();
  InitChallengeMission();
}

CChallengeGameData CChallengeData::CreateInfinityRandom(int index) {
  // Range leaves out its upper end. These draws use the shared source, so changing their number or
  // order shifts what a seeded run gets afterwards.
  const GAME_MODE mode = GAME_MODE(engine::Random::Range(0, 4));
  const auto level = CHALLENGE_GAME_LEVEL(engine::Random::Range(0, 3));
  const int points = engine::Random::Range(2, 7);
  return MakeGame(index, mode, level, 0, 100, false, points, 10);
}

bool CChallengeData::VersionCheck(int /*round*/) {
  if (version <= 2) {
    version = CHALLENGE_VERSION;
    Init();
  }
  if (!missionList || missionList->empty()) InitChallengeMission();
  InitGroupTarget();
  LogBrokenSlots();
  return true;
}

void CChallengeData::LogBrokenSlots() const {
  for (const auto& group : groupList)
    for (size_t i = 0; i < group.gameList.size(); ++i)
      if (group.gameList[i].IsBroken(int(i))) {
        engine::Log::Warning("challenge round: a saved game slot names no game, level or state, or sits at another "
                             "position; it is kept, counts as won and cannot be started");
        return;
      }
}

// Groups 0, 1 and 2 get the targets none, 0 and 1. A group of another kind waits for the last
// CLASSIC group before it but is no target itself.
void CChallengeData::InitGroupTarget() {
  const CChallengeGroup* last = nullptr;
  for (auto& group : groupList) {
    group.unlockTarget = last;
    if (group.group == CHALLENGE_GROUP::CLASSIC) last = &group;
  }
}

// Compares addresses, so a copied slot finds nothing; FindSlot handles copies.
CChallengeGroup* CChallengeData::FindChallengeGroup(const CChallengeGameData* game_data) {
  for (auto& group : groupList)
    for (const auto& game : group.gameList)
      if (&game == game_data) return &group;
  return nullptr;
}

// Passing a group gives the one it unlocks; passing null gives the first group without a target.
CChallengeGroup* CChallengeData::GetChallengeGroupByUnlockTarget(const CChallengeGroup* target) {
  for (auto& group : groupList)
    if (group.unlockTarget == target) return &group;
  return nullptr;
}

// State and reward flag are left out of the match, so a copy taken before a win still finds its
// slot. The first match in group order is returned.
CChallengeGameData* CChallengeData::FindSlot(const CChallengeGameData& copy) {
  for (auto& group : groupList)
    for (auto& game : group.gameList)
      if (game.isStageGame == copy.isStageGame && game.index == copy.index && game.gameMode == copy.gameMode &&
          game.gameLevel == copy.gameLevel && game.gameNo == copy.gameNo)
        return &game;
  return nullptr;
}

bool CChallengeData::IsChallengeGroupComplete(CHALLENGE_GROUP kind, int idx) const {
  for (const auto& group : groupList)
    if (group.group == kind && group.idx == idx) return group.IsCompleteCheck();
  return false;
}

int CChallengeData::GetMyRankPercent() const { return challenge_calendar::ChallengeRankPercent(myRank, totalUserCount); }

// --- rank change ---

CRank_Compare::CRank_Compare(const CChallengeData* current, int up, int total) : updateRank(up), totalCount(total) {
  if (current) currentRank = current->myRank != 0 ? current->myRank : current->totalUserCount;
  // Up to rank 100 a single place counts, so 40 to 39 is a change. From 101 on the percent must
  // drop, so 500 to 499 may show nothing.
  if (currentRank < 101) {
    isUpdateExist = up < currentRank;
  } else {
    // With nobody on the board there is no share to compare.
    isUpdateExist = total > 0 && challenge_calendar::ChallengeRankPercent(up, total) <
                                     challenge_calendar::ChallengeRankPercent(currentRank, total);
  }
}

// --- player record ---

void UserChallenge::AddChallengePoint(int point, CHALLENGE_POINT_EARN earnPlace) {
  // Comes before the sign check so that a negative value still spends from the wallet; the totals
  // below see gains only.
  challengePoint += point;
  if (point <= 0) return;
  totalPoints += point;
  CChallengeData* round = GetCurrentChallengeData();
  if (!round) return;
  if (earnPlace == CHALLENGE_POINT_EARN::INFINITI) round->AddTotalPointSpecialStage(point);
  else if (earnPlace == CHALLENGE_POINT_EARN::CLASSIC) round->AddTotalPointStage(point);
}

bool UserChallenge::SetExistRewardFxTick(const CChallengeBaseData& tuning, int64_t nowKst) {
  if (isExistRewardFxTime != 0) return false;
  isExistRewardFxTime = challenge_calendar::RewardTime(tuning, nowKst);
  return true;
}

// The exact reward tick counts as reached. Clearing the time to 0 lets SetExistRewardFxTick store
// the next one.
bool UserChallenge::ShowCompleteRewardFx(int64_t nowKst) {
  if (isExistRewardFxTime == 0 || nowKst < isExistRewardFxTime) return false;
  isExistRewardFxTime = 0;
  isExistRewardFx = false;
  return true;
}

void UserChallenge::InitShowAdsCount(int64_t nowLocal) {
  showAdsCount = 0;
  // Integer division drops the time of day: 2.75 days gives 2, and adding 1 gives the start of day
  // 3. A call exactly at midnight moves on a full day.
  nextInitAdsTime = (nowLocal / kTicksPerDay + 1) * kTicksPerDay;
}

void UserChallenge::AddPlayCount(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: ++k_totalPlayCount; break;
    case GAME_MODE::SPIDER: ++s_totalPlayCount; break;
    case GAME_MODE::PYRAMID: ++p_totalPlayCount; break;
    case GAME_MODE::FREECELL: ++f_totalPlayCount; break;
    default: break;
  }
}

void UserChallenge::AddClearCount(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: ++k_totalWinCount; break;
    case GAME_MODE::SPIDER: ++s_totalWinCount; break;
    case GAME_MODE::PYRAMID: ++p_totalWinCount; break;
    case GAME_MODE::FREECELL: ++f_totalWinCount; break;
    default: break;
  }
}

}  // namespace cardstead

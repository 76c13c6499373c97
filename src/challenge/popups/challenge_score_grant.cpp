/*
 * Turns an accepted score update into local progress, and builds and judges such updates.
 * ScoreRequest makes the message for the board, UpdateArrived tells from the board's counts
 * whether an earlier one got through, and ApplyScoreSuccess books the win. The booking changes the
 * round, the slot and the user's records together and saves them at the end, so it must run once
 * per won game.
 */
#include "challenge/popups/challenge_score_grant.h"

#include <algorithm>

#include "app/app_manager.h"
#include "engine/core/log.h"
#include "online/firebase_analytics_manager.h"
#include "online/network_manager.h"

namespace cardstead::challenge_result {

CRank_Compare ApplyScoreSuccess(CChallengeData& round, CChallengeGameData& slot, GAME_MODE clearMode, int totalCount,
                                const std::optional<UserRankBoard>& userRank) {
  // Without an AppManager the round and slot are still updated, but missions, points and the save
  // are skipped.
  AppManager* app = AppManager::Instance();
  const int total = std::max(0, totalCount);
  if (!userRank) engine::Log::Warning("challenge score: the board's answer names no entry; the round keeps its rank");
  // A negative rank from the board is taken as 0; with no entry the round's own rank stands, and
  // the comparison shows no change.
  const int rankAfter = userRank ? std::max(0, userRank->No) : round.myRank;
  // Built before SetRankInfo below overwrites the round's rank, which is the "before" side of the
  // comparison.
  CRank_Compare compare(&round, rankAfter, userRank ? total : round.totalUserCount);
  const int points = slot.rewardPoint;
  // DropStalePending treats a slot with this flag as paid, which keeps a held update for the same
  // game from being granted again.
  slot.isGetReward = true;
  CChallengeGroup* group = round.FindChallengeGroup(&slot);
  const GAME_MODE mode = slot.gameMode;
  if (app) {
    app->ChallengeMissionUpdate(CHALLENGE_MISSION_TYPE::GAME_WIN_COUNT, 1);
    app->ChallengeMissionUpdate(CHALLENGE_MISSION_TYPE::GET_POINT_COUNT, points);
    if (group && group->group == CHALLENGE_GROUP::CLASSIC && group->idx == 0)
      app->ChallengeMissionUpdate(CHALLENGE_MISSION_TYPE::CHALLENGE1_CLEAR, 0);
    app->PassMissionUpdate(PASS_MISSION::CHALLENGE_WIN_COUNT, static_cast<int>(mode));
    app->PetMissionUpdate(mode, PET_MISSION::CHALLENGE_WIN_COUNT, 1);
    if (slot.winRate <= 30) app->PetMissionUpdate(mode, PET_MISSION::CHALLENGE_WIN_RATE30_ALL, 1);
    if (group && group->group == CHALLENGE_GROUP::CLASSIC) {
      // The mission is found by adding the group's index to the first classic one, so the
      // enumerators for the classic groups must stay consecutive and in group order.
      const int kind = static_cast<int>(PET_MISSION::CHALLENGE_CLASSIC1_WIN_COUNT) + group->idx;
      app->PetMissionUpdate(GAME_MODE::NONE, static_cast<PET_MISSION>(kind), 1);
      if (group->IsGameStageComplete())
        app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::CHALLENGE_CLASSIC_GROUP_CLEAR, group->idx + 1);
    }
    if (!slot.isStageGame) app->PetMissionUpdate(mode, PET_MISSION::CHALLENGE_WIN_SPECIAL, 1);
  }
  UserChallenge* record = app ? &app->UserChallenge() : nullptr;
  if (record) record->SetExistRewardFx();
  const int groupIdx = group ? group->idx : 0;
  auto* analytics = FirebaseAnalyticsManager::Instance();
  if (analytics) analytics->SendCurrency("clear_classic" + std::to_string(groupIdx + 1), true, 0, 0, points, 0);
  if (app)
    app->AddChallengePoint(points, slot.isStageGame ? CHALLENGE_POINT_EARN::CLASSIC : CHALLENGE_POINT_EARN::INFINITI,
                           false);
  if (userRank) {
    round.SetServerStagePoint(userRank->Point1, userRank->Count1);
    round.SetServerSpecialStagePoint(userRank->Point2, userRank->Count2);
    round.SetRankInfo(total, userRank->No);
    // A round with nobody counted gets a rank far behind; a player without a rank among counted
    // ones is put last, so 0 among 500 becomes 500.
    if (round.totalUserCount == 0) round.myRank = 1000000;
    else if (round.myRank == 0) round.myRank = round.totalUserCount;
  }
  if (analytics)
    analytics->SendEarnVirtualCurrencyPoint(points,
                                            groupIdx == 0   ? VIRTUALCURRENCY_PLACEMENT::classic_challenge1
                                            : groupIdx == 1 ? VIRTUALCURRENCY_PLACEMENT::classic_challenge2
                                                            : VIRTUALCURRENCY_PLACEMENT::classic_challenge3,
                                            VIRTUALCURRENCY_SOURCE::ingame);
  // The held update is cleared before the save, so the stored record cannot carry both the granted
  // points and an update still waiting to be granted.
  if (record) {
    record->AddClearCount(clearMode);
    record->pendingScore.reset();
  }
  if (app) app->UserInfoSave();
  return compare;
}

// Only one of the two point fields is set, chosen by whether the game is a stage game. An unknown
// board or user is sent as an empty ID.
ApiBoardScoreUpdateRequest ScoreRequest(const UserChallenge& record, const CChallengeGameData& game, int points) {
  ApiBoardScoreUpdateRequest req;
  req.BID = record.myBoardId.value_or("");
  if (AppManager* app = AppManager::Instance()) req.UserID = app->UserSystem().syncID.value_or("");
  req.Round = record.gameRound;
  (game.isStageGame ? req.Point1 : req.Point2) = points;
  return req;
}

// The comparison is strict: with 4 held, an entry showing 4 means the update did not arrive, and 5
// means it did.
bool UpdateArrived(const UserRankBoard& entry, int count1, int count2) {
  return entry.Count1 > count1 || entry.Count2 > count2;
}

}  // namespace cardstead::challenge_result

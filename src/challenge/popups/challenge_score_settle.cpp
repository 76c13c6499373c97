// A score update kept for later: settled at the next openings of the challenge screen.
#include "app/app_manager.h"
#include "challenge/popups/challenge_score_grant.h"
#include "engine/core/log.h"
#include "online/network_manager.h"

namespace cardstead::challenge_result {
namespace {

// Stays set across both network requests, so each path that ends a settle has to clear it; one
// left set would block settling until the program restarts.
bool settling = false;

// Compares what identifies a game and leaves out its progress, so a held copy still matches its
// slot after flags such as isGetReward change.
bool SameGame(const CChallengeGameData& a, const CChallengeGameData& b) {
  return a.isStageGame == b.isStageGame && a.index == b.index && a.gameMode == b.gameMode &&
         a.gameLevel == b.gameLevel && a.gameNo == b.gameNo;
}

// Resetting destroys the held update, so a reference into it must not be used after this call.
void Drop(UserChallenge& record, const std::string& why) {
  engine::Log::Warning("challenge score: the held update is dropped: " + why);
  record.pendingScore.reset();
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

// Runs when an answer arrives, by which time the round may have changed, so the update is checked
// again. Passing DropStalePending also proves that the round and its slot exist, which is why
// neither pointer is tested below.
void Grant(int totalCount, const std::optional<UserRankBoard>& entry, const std::function<void()>& granted) {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  UserChallenge& record = app->UserChallenge();
  if (!DropStalePending(record)) return;
  CChallengeData* round = record.GetCurrentChallengeData();
  CChallengeGameData* slot = round->FindSlot(record.pendingScore->game);
  ApplyScoreSuccess(*round, *slot, slot->gameMode, totalCount, entry);
  engine::Log::Info("challenge score: the held update is settled");
  if (granted) granted();
}

}  // namespace

bool DropStalePending(UserChallenge& record) {
  if (!record.pendingScore) return false;
  const ChallengePendingScore& held = *record.pendingScore;
  CChallengeData* round = record.GetCurrentChallengeData();
  CChallengeGameData* slot = round ? round->FindSlot(held.game) : nullptr;
  // The round and board are tested before the slot, so a game that vanished with its round is
  // logged as a round change.
  if (held.round != record.gameRound || held.boardId != record.myBoardId.value_or("")) {
    Drop(record, "a new round began");
    return false;
  }
  if (!slot || slot->isGetReward) {
    Drop(record, "its game is gone or paid");
    return false;
  }
  return true;
}

bool IsPendingGame(const UserChallenge& record, const CChallengeGameData& game) {
  return record.pendingScore && SameGame(record.pendingScore->game, game);
}

// Does nothing while another settle is running or if no valid update is held. Asking the board
// first matters because an update may have arrived although its answer was lost; sending it again
// would then count the game twice.
void SettlePendingScore(std::function<void()> granted) {
  AppManager* app = AppManager::Instance();
  NetworkManager* net = NetworkManager::Instance();
  if (!app || !net || settling || !DropStalePending(app->UserChallenge())) return;
  settling = true;
  net->GetMyBoardId(
      [granted](const ApiResult& r, const std::optional<ApiBoardMyRankNotify>& n) {
        AppManager* app = AppManager::Instance();
        NetworkManager* net = NetworkManager::Instance();
        // The managers and the held update are checked anew, as time has passed since the request.
        // A failed answer only clears the flag, and the update stays for a later call.
        if (!app || !net || !r.success || !n || !DropStalePending(app->UserChallenge())) {
          settling = false;
          return;
        }
        const ChallengePendingScore held = *app->UserChallenge().pendingScore;
        const auto* entry = UserChallenge::PlayerEntry(*n);
        if (entry && UpdateArrived(*entry, held.count1, held.count2)) {
          // Cleared before Grant, so that a `granted` callback may itself start another settle.
          settling = false;
          Grant(n->TotalCount, *entry, granted);
          return;
        }
        net->ApiBoardScoreUpdate(ScoreRequest(app->UserChallenge(), held.game, held.points),
                                 [granted](const ApiResult& r2, const std::optional<ApiBoardScoreUpdateNotify>& n2) {
                                   // Comes before the early return and the outcome checks, so
                                   // success, failure and a vanished AppManager all release the
                                   // flag.
                                   settling = false;
                                   AppManager* app = AppManager::Instance();
                                   if (!app) return;
                                   if (r2.success) {
                                     // A success without details still grants the points;
                                     // ApplyScoreSuccess then keeps the stored rank.
                                     Grant(n2 ? n2->TotalCount : 0, n2 ? n2->UserRank : std::nullopt, granted);
                                   } else if (r2.code == static_cast<int>(ErrorType::NotTargetData)) {
                                     // The update may have been settled or dropped while the
                                     // request was under way, so it is tested before Drop. Other
                                     // errors leave it held.
                                     if (app->UserChallenge().pendingScore) Drop(app->UserChallenge(), "the round is over");
                                   }
                                 });
      },
      true, 0);
}

}  // namespace cardstead::challenge_result

#pragma once
#include <functional>
#include <optional>

#include "foundation/records_challenge.h"
#include "online/protocol/api_records.h"

namespace cardstead::challenge_result {

// The board took a won game's points: the game is marked rewarded, the missions, passes and
// special missions advance, the points are granted and the board's totals and rank stored, and
// the record is saved with any held update dropped. Answers the rank change to show.
// `clearMode` is the game mode whose win is counted.
CRank_Compare ApplyScoreSuccess(CChallengeData& round, CChallengeGameData& slot, GAME_MODE clearMode, int totalCount,
                                const std::optional<UserRankBoard>& userRank);

// The score update for a game of the current round, as the board expects it.
ApiBoardScoreUpdateRequest ScoreRequest(const UserChallenge& record, const CChallengeGameData& game, int points);

// Whether a board entry shows that an update sent from `pending` counts arrived: its Count1 or
// Count2 rose past them.
bool UpdateArrived(const UserRankBoard& entry, int count1, int count2);

}  // namespace cardstead::challenge_result

namespace cardstead::challenge_result {

// A held update of another round or board, or of a game gone or paid, is dropped (logged and
// saved); answers whether one is still held.
bool DropStalePending(UserChallenge& record);
// Settles a held update silently: the board is asked for the player's entry first and, when the
// counts show the update arrived, it is granted; otherwise it is sent again. A failure keeps it;
// the round being over (2005) drops it. `granted` runs after a grant. One settle at a time.
void SettlePendingScore(std::function<void()> granted);
// Whether the game is the one whose update is held (its card cannot start meanwhile).
bool IsPendingGame(const UserChallenge& record, const CChallengeGameData& game);

}  // namespace cardstead::challenge_result

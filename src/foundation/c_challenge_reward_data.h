/*
 * Carries one challenge round's figures as a plain value and pairs its members with JSON keys
 * through JsonFields.
 */
#pragma once
#include <cstdint>
#include <string>

#include "foundation/json_helper.h"

namespace cardstead {

// Last round's result as the challenge screen shows it once when a new round starts.
struct CChallengeRewardData {
  int32_t stageClearCount = 0, specialStageClearCount = 0, totalGetPoint = 0, rank = 0, challengeReward = 0,
          totalUser = 0, championPoint = 0;
  std::string boardId;
  int32_t round = 0;
  // Declaring the constructor below suppresses the implicit default one, so it is asked for here;
  // it leaves the numbers 0 and boardId empty.
  CChallengeRewardData() = default;
  // Seven int32_t arguments stand in a row, so the compiler accepts two swapped ones; callers must
  // keep this order.
  CChallengeRewardData(int32_t scc, int32_t sscc, int32_t totalPoint, int32_t myRank, int32_t reward,
                       int32_t totalUsr, int32_t cp, std::string bid, int32_t rnd)
      : stageClearCount(scc), specialStageClearCount(sscc), totalGetPoint(totalPoint), rank(myRank),
        challengeReward(reward), totalUser(totalUsr), championPoint(cp), boardId(std::move(bid)), round(rnd) {}
  static constexpr auto JsonFields() {
    using T = CChallengeRewardData;
    // The keys are separate strings: renaming a member leaves the JSON unchanged, while editing a
    // key changes it.
    return std::make_tuple(Field("stageClearCount", &T::stageClearCount),
                           Field("specialStageClearCount", &T::specialStageClearCount),
                           Field("totalGetPoint", &T::totalGetPoint), Field("rank", &T::rank),
                           Field("challengeReward", &T::challengeReward), Field("totalUser", &T::totalUser),
                           Field("championPoint", &T::championPoint), Field("boardId", &T::boardId),
                           Field("round", &T::round));
  }
};

}  // namespace cardstead

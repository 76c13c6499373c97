#include "challenge/challenge_services.h"

#include "cardgame/data/cg_deal_source.h"
#include "foundation/records_challenge.h"
#include "online/firebase_database_manager.h"

namespace cardstead {

void InstallChallengeServices() {
  auto& services = CChallengeData::Services();
  services.pickDeal = [](GAME_MODE mode, CHALLENGE_GAME_LEVEL level, int min, int max) {
    return CGDealSource::GetChallengeGameShuffleNoByOdds(mode, level, min, max);
  };
  services.point = [](CHALLENGE_GAME_LEVEL row, int step) { return FirebaseDatabaseManager::GetChallengePoint(row, step); };
}

namespace {
// The records are loaded before any scene starts, so the hook is in place from the start.
[[maybe_unused]] const bool kInstalled = (InstallChallengeServices(), true);
}  // namespace

}  // namespace cardstead

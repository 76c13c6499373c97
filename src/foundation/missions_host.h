#pragma once
#include <cstdint>

#include "engine/core/random.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"

// What the daily missions and achievements ask of the app hub above them: the clock, the
// player's progress elsewhere and the season pass. The hub registers one at start; without one
// the records run on the device clock, draw every kind and report nothing.
namespace cardstead {

class IMissionsHost {
 public:
  virtual ~IMissionsHost() = default;
  virtual int64_t Now() = 0;  // local ticks
  virtual bool IsNetworkConnected() = 0;
  // Some game's grade is above BRONZE (the hard-level mission can be drawn).
  virtual bool AnyGradeAboveBronze() = 0;
  virtual int LastBuildID() = 0;
  virtual bool HasNextBuild() = 0;
  // The coin collect bonus: the looks' step bonus plus the card collections' bonus.
  virtual int CoinCollectBonus() = 0;
  virtual bool IsEventDateValidate() = 0;
  virtual bool IsChallengeTutorialClear() = 0;
  virtual void PassMissionUpdate(PASS_MISSION kind, int target) = 0;
  virtual void InitCheckDailyMissionDiffrentDeck() = 0;
};

// The draws' own random source, seeded from the clock at first use, so that a day's draw never
// shifts the shared source that seeded deals replay.
engine::RandomSource& MissionRandom();

IMissionsHost* MissionsHost();
// Registers `host` (none to clear); answers the previous one.
IMissionsHost* SetMissionsHost(IMissionsHost* host);

}  // namespace cardstead

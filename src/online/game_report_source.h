#pragma once
#include "foundation/cg_record_data.h"
#include "foundation/event_broadcast.h"
#include "foundation/game_enums.h"
#include "foundation/records_game.h"

namespace cardstead {

// The card screen as the analytics reports ask it about the deal on the table. It registers for
// as long as it exists; reporting never makes one.
class IGameReportSource : public IEventHandler {
 public:
  // The deal on the table, if any.
  virtual const CGRecordData* ReportedRecord() = 0;
  virtual GAME_MODE ReportedGameMode() const = 0;
  virtual GAME_TYPE ReportedGameType() const = 0;
  virtual GAME_LEVEL ReportedGameLevel() const = 0;
  // The challenge group the deal belongs to, if any.
  virtual const CChallengeGroup* ReportedChallengeGroup() const = 0;
};

}  // namespace cardstead

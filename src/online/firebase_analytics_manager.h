#pragma once
#include <string>

#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "foundation/singleton.h"

namespace cardstead {

// The analytics service. Least body: no analytics layer is wired yet; the analytics work fills
// the sending, these counters only let a caller's test see what was reported.
class FirebaseAnalyticsManager : public ComponentSingleton<FirebaseAnalyticsManager> {
 public:
  void SendGameStart(GAME_MODE /*mode*/, GAME_LEVEL /*level*/) { ++gameStarts; }
  void SendLog(const std::string& event, int /*value*/) { lastEvent = event; }

  int gameStarts = 0;
  std::string lastEvent;

  // least body until the analytics events are built: the currency and earn-star events are
  // counted by place so that a caller's test sees what was sent.
  void SendCurrency(const std::string& inout, bool /*get*/, int /*star*/, int /*coin*/, int /*moon*/) {
    ++currencyEvents;
    lastCurrencyInout = inout;
  }
  void SendEarnStar(const std::string& placement, const std::string& /*source*/, int /*star*/) {
    ++earnStarEvents;
    lastEarnStarPlacement = placement;
  }
  int currencyEvents = 0, earnStarEvents = 0;
  std::string lastCurrencyInout, lastEarnStarPlacement;

 protected:
  void Init() override {}
};

}  // namespace cardstead

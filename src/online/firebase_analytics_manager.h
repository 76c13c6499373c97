#pragma once
#include <string>
#include <vector>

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

  // least body until analytics is built: the "EVENT_LOG" names are kept for the callers' tests.
  void SendEventLog(const std::string& name) { eventLogs.push_back(name); }
  std::vector<std::string> eventLogs;

 protected:
  void Init() override {}
};

}  // namespace cardstead

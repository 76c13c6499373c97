#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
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

 protected:
  void Init() override {}

 public:
  // least body until analytics is built: an event with its parameters in order, kept for tests.
  using EventParams = std::vector<std::pair<std::string, nlohmann::json>>;
  void SendLog(const std::string& eventName, const EventParams& params) {
    lastEvent = eventName;
    lastParams = params;
  }
  EventParams lastParams;
};

}  // namespace cardstead

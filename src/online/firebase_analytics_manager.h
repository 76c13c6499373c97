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

  // least body until analytics is built: the sign-up and the onboarding steps are counted.
  enum class FUNNEL_NAMES : int32_t { sign_up = 0 };
  void SendSignup() { ++signupCount; }
  void SendFunnel(FUNNEL_NAMES funnel, int page) {
    ++funnelCount;
    lastFunnelStep = static_cast<int>(funnel) + page;
  }
  int signupCount = 0, funnelCount = 0, lastFunnelStep = -1;

 protected:
  void Init() override {}
};

}  // namespace cardstead

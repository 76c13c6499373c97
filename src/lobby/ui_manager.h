#pragma once
#include "foundation/singleton.h"

namespace cardstead {

// The lobby controller. Only what the app hub asks of it is here until the lobby is built.
class UIManager : public SingletonBase<UIManager> {
 public:
  // Whether the weekly challenge settlement runs now; the challenge settings arrive with the
  // lobby, so no settlement is reported until then.
  bool IsChallengeCalcTime() const { return false; }
  // Re-places the top and bottom bars by the hub's screen margins; counted until the bars exist.
  void RefreshAnchor() { ++refreshAnchorCount; }
  int refreshAnchorCount = 0;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead

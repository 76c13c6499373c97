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

  // Shows or hides the lobby view. Least body: the lobby's view arrives with the lobby, so only
  // the last request is kept.
  void SwitchUI(bool show, bool /*instant*/, float /*duration*/) {
    lobbyShown = show;
    ++switchUICount;
  }
  bool lobbyShown = true;
  int switchUICount = 0;

  // Resumes the saved deal through the card-game manager; false when there is none to resume.
  bool LoadPlayGame();

 protected:
  void OnInit() override {}
};

}  // namespace cardstead

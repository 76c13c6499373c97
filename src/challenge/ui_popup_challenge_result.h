#pragma once
#include <optional>
#include <string>

#include "foundation/records_game.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The challenge deal's outcome popups. Least bodies until the challenge mode is built: they keep
// the stage they were given; their answers come through popupParam as for every popup.
class UIPopupChallengeResult : public UIPopupBase {
 public:
  void Init(const std::optional<CChallengeGameData>& data, const std::string& missionText) {
    stageData = data;
    mission = missionText;
  }
  std::optional<CChallengeGameData> stageData;
  std::string mission;
};

class UIPopupChallengeFail : public UIPopupBase {
 public:
  std::optional<CChallengeGameData> stageData;
};

}  // namespace cardstead

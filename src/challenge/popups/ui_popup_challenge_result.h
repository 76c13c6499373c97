#pragma once
#include <optional>
#include <string>

#include "foundation/records_game.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The won challenge deal's popup. least body until the result is built: it keeps the stage it
// was given; its answer comes through popupParam as for every popup.
class UIPopupChallengeResult : public UIPopupBase {
 public:
  void Init(const std::optional<CChallengeGameData>& data, const std::string& missionText) {
    stageData = data;
    mission = missionText;
  }
  std::optional<CChallengeGameData> stageData;
  std::string mission;
};

}  // namespace cardstead

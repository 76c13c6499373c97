#pragma once
#include <cstdint>

#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until the missions are built (features): the achievements-and-missions popup
// ("ui_popup_missionmanage") and what it collected while open, read by the lobby when it closes.
class UIPopupMissionManage : public UIPopupBase {
 public:
  int32_t AchievePet = 0;
  int32_t AchieveCard = 0;  // a card design above 999, else a table design
  int32_t AchieveObj = 0;
};

}  // namespace cardstead

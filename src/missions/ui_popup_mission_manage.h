#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "foundation/feature_table_rows.h"
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until the missions are built (features): the achievements-and-missions popup
// ("ui_popup_missionmanage") and what it collected while open, read by the lobby when it closes.
class UIPopupMissionManage : public UIPopupBase {
 public:
  // The manager's tabs; each page knows which one it is.
  enum class TabMenu : int32_t { NONE = 0, DAILY = 1, SCENARIO = 3, PET = 4 };

  // Base of the manager's pages: a page takes its transform and runs Init when it wakes, and
  // runs OnEnter when it is shown after being hidden.
  class UITabControlBase : public engine::Component {
   public:
    TabMenu TabMenuType = TabMenu::NONE;
    engine::Ref<UIPopupMissionManage> PopupParent;
    bool isInit = false;
    virtual void Init() {}
    virtual void OnEnter() {}

   protected:
    void Awake() override { Init(); }
  };

  // Refreshes the tabs' badges and the lobby's; until the popup is built, the lobby's only.
  void CheckNoti();
  int noticeChecks = 0;  // for the tabs' tests

  // A goal's play shortcut taken on the special mission tab, for the lobby when this closes.
  MISSION_ACTION directAction = MISSION_ACTION::NONE;
  GAME_MODE directMode = GAME_MODE::NONE;

  int32_t AchievePet = 0;
  int32_t AchieveCard = 0;  // a card design above 999, else a table design
  int32_t AchieveObj = 0;
};

}  // namespace cardstead

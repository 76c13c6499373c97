#pragma once
#include <cstdint>

#include "foundation/game_enums.h"
#include "foundation/feature_table_rows.h"
#include "foundation/record_enums.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/hub/ui_popup_farm_manage.h"
#include "farm/zoo/ui_popup_zoo.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until the pet missions are built (features): the pets-mission popup
// ("ui_popup_petsmission") and the game it asks for when it closes.
class UIPopupPetsMission : public UIPopupBase {
 public:
  MISSION_ACTION action = MISSION_ACTION::NONE;
  GAME_MODE gameMode = GAME_MODE::NONE;
};

}  // namespace cardstead

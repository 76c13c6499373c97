#pragma once
#include <cstdint>

#include "foundation/game_enums.h"
#include "foundation/feature_table_rows.h"
#include "foundation/record_enums.h"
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

// least body until the pets are built (features): the pet book ("ui_popup_collection"), opened
// by the lobby's Pets button; its stand-in names the pets.
class UIPopupCollection : public UIPopupBase {
 public:
  // The season building menu the book opens on; kept until the book is built.
  void OpenSelectSeasonBuilding(int season, int id) {
    selectSeason = season;
    selectId = id;
  }
  int selectSeason = -1, selectId = 0;
};

}  // namespace cardstead

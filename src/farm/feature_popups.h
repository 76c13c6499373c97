#pragma once
#include <cstdint>

#include "foundation/game_enums.h"
#include "foundation/feature_table_rows.h"
#include "foundation/record_enums.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/hub/ui_popup_farm_manage.h"
#include "farm/petmission/ui_popup_pets_mission.h"
#include "farm/zoo/ui_popup_zoo.h"
#include "ui/ui_popup_base.h"

#pragma once
#include "foundation/records_missions.h"

namespace cardstead {

// The running deal as the daily missions' shading reads it: game, level and the lucky bonus.
DailyMissionDeal RunningDailyMissionDeal();

}  // namespace cardstead

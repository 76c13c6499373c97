#include "app/hub/season_event_system_data.h"

#include "foundation/user_info_data.h"

namespace cardstead {

bool UserSeasonEventSystemData::Init(UserInfoData& root) {
  if (initCount >= kInitCount) return false;
  // The dates and items of the build's season come with the season feature; until then the
  // schedule is the type alone.
  *this = UserSeasonEventSystemData{};
  initCount = kInitCount;
  root.seasonEvent.isEventInit = false;
  return true;
}

}  // namespace cardstead

/*
 * Picks character pictures for the daily missions from a fixed list of eight, preferring one that
 * no given mission shows.
 */
#include <algorithm>

#include "foundation/missions_host.h"
#include "missions/widget/ui_daily_mission.h"

namespace cardstead {

const std::array<const char*, 8>& CDailyChar::Names() {
  static const std::array<const char*, 8> names{"icon_chara_alex",   "icon_chara_bob",   "icon_chara_donald",
                                                "icon_chara_frank",  "icon_chara_gianna", "icon_chara_lotte",
                                                "icon_chara_steve",  "icon_chara_quinn"};
  return names;
}

std::string CDailyChar::GetRandomName() {
  const auto& names = Names();
  // The bound is the size itself, so this relies on Range leaving its upper end out.
  return names[static_cast<size_t>(MissionRandom().Range(0, static_cast<int>(names.size())))];
}

std::string CDailyChar::GetName(const std::vector<DailyMissionData>& missions) {
  std::vector<std::string> free;
  for (const char* name : Names()) {
    // Compares the text, not the pointers; a mission without a picture blocks none. With two
    // different pictures in use, six names stay free.
    const bool taken = std::any_of(missions.begin(), missions.end(),
                                   [name](const DailyMissionData& m) { return m.charIcon && *m.charIcon == name; });
    if (!taken) free.emplace_back(name);
  }
  // With all eight taken the redraw would never end: any picture will do.
  if (free.empty()) return GetRandomName();
  return free[static_cast<size_t>(MissionRandom().Range(0, static_cast<int>(free.size())))];
}

}  // namespace cardstead
